/*
 * Fills the engine's component registry with the game's interface components and window classes,
 * so that a template naming one can create it. Helper components go in under names written out by
 * hand, while windows pass through a small template helper that takes the name from the C++ type
 * itself. The window manager runs this ahead of loading a window or UI prefab, and a static flag
 * turns the repeats into no-ops.
 */
#include "game/ui/UIComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UISystem.h"
#include "game/progression/achievements/AchievementWindow.h"
#include "game/progression/ceo/CEOWindow.h"
#include "game/progression/collection/IllustrationsWindow.h"
#include "game/progression/goldship/GoldItemWindow.h"
#include "game/progression/levelgroups/PlusUpgradeWindow.h"
#include "game/progression/missions/MissionWindow.h"
#include "game/progression/tips/TipGiftWindow.h"
#include "game/progression/tips/TipGuideWindow.h"
#include "game/progression/offline/OfflineWindow.h"
#include "game/progression/settings/LangProxy.h"
#include "game/progression/settings/LanguageWindow.h"
#include "game/progression/settings/RateWindow.h"
#include "game/progression/settings/SettingWindow.h"
#include "game/progression/shop/ShopWindow.h"
#include "game/progression/upgrades/UpgradeWindow.h"
#include "game/progression/wheel/SpinWindow.h"
#include "game/progression/worldreset/GameClearWindow.h"
#include "game/services/RewardPlusBtnProxy.h"
#include "game/ui/AdCardWindow.h"
#include "game/ui/BlackWindow.h"
#include "game/ui/BtnColorProxy.h"
#include "game/ui/FlyRewardWindow.h"
#include "game/ui/GameOverWindow.h"
#include "game/ui/GridLayout.h"
#include "game/ui/LoadingWindow.h"
#include "game/ui/MainWindow.h"
#include "game/ui/MsgTipWindow.h"
#include "game/ui/NewFloorWindow.h"
#include "game/ui/OrbGraphicRaycaster.h"
#include "game/ui/OrbMsgTipWindow.h"
#include "game/ui/PileOfStones.h"
#include "game/ui/ResetFloorWindow.h"
#include "game/ui/SafeAdapt.h"
#include "game/ui/TopDataWindow.h"
#include "game/ui/UIRootTwoD.h"
#include "game/ui/WindowInfo.h"

namespace {
// The registered name comes from WindowClassName, which demangles the type: ShopWindow is
// registered as "ShopWindow". WindowMgr uses the same string to open the window and load its
// resource, so renaming a class means renaming its resource and every string that opens it.
template <class T> void Window(engine::ComponentRegistry& r) {
    r.Register<T>(WindowClassName<T>());
}
} // namespace

void RegisterGameUIComponents() {
    static bool done = false;
    if (done) return;
    // Set before the registrations, so a nested call made while they run returns at once instead
    // of registering everything twice.
    done = true;
    engine::ui::RegisterUIComponents();
    auto& r = engine::ComponentRegistry::Instance();
    // These names are literals and do not follow a class rename; each has to match what the
    // resources write.
    r.Register<WindowInfo>("WindowInfo");
    r.Register<OrbGraphicRaycaster>("OrbGraphicRaycaster");
    r.Register<SafeAdapt>("SafeAdapt");
    r.Register<LangProxy>("LangProxy");
    r.Register<UIRootTwoD>("UIRootTwoD");
    r.Register<RewardPlusBtnProxy>("RewardPlusBtnProxy");
    r.Register<GridLayout>("GridLayout");
    r.Register<BtnColorProxy>("BtnColorProxy");
    r.Register<PileOfStones>("PileOfStones");
    // Windows: add each new window class here.
    Window<LoadingWindow>(r);
    Window<GameOverWindow>(r);
    Window<TopDataWindow>(r);
    Window<NewFloorWindow>(r);
    Window<ResetFloorWindow>(r);
    Window<BlackWindow>(r);
    Window<MsgTipWindow>(r);
    Window<OrbMsgTipWindow>(r);
    Window<SettingWindow>(r);
    Window<LanguageWindow>(r);
    Window<RateWindow>(r);
    Window<AdCardWindow>(r);
    Window<MainWindow>(r);
    Window<OfflineWindow>(r);
    Window<MissionWindow>(r);
    Window<UpgradeWindow>(r);
    Window<ShopWindow>(r);
    Window<SpinWindow>(r);
    Window<GameClearWindow>(r);
    Window<CEOWindow>(r);
    Window<FlyRewardWindow>(r);
    Window<AchievementWindow>(r);
    Window<IllustrationsWindow>(r);
    Window<TipGiftWindow>(r);
    Window<TipGuideWindow>(r);
    Window<GoldItemWindow>(r);
    Window<PlusUpgradeWindow>(r);
}
