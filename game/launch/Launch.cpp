#include "game/launch/Launch.h"

#include <clocale>
#include <locale>

#include "engine/core/FrameTime.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "game/economy/CurrencyConsole.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/FactoryMgr.h"
#include "game/economy/IncomeMgr.h"
#include "game/frame/BattleMgr.h"
#include "game/frame/CoDelegator.h"
#include "game/frame/FrameConsole.h"
#include "game/frame/GameStateMgr.h"
#include "game/frame/GradeMgr.h"
#include "game/frame/LocalSave.h"
#include "game/frame/ObjectPool.h"
#include "game/frame/RefDataMgr.h"
#include "game/frame/Send.h"
#include "game/frame/TimeMgr.h"
#include "game/harbour/BoatModulesMgr.h"
#include "game/harbour/FishModuleMgr.h"
#include "game/harbour/PathDataTool.h"
#include "game/scene/CameraDragCTR.h"
#include "game/scene/BoatViewModulesMgr.h"
#include "game/scene/CameraMgr.h"
#include "game/scene/FactoryViewMgr.h"
#include "game/scene/FishViewMuduleMgr.h"
#include "game/scene/PlayerInputMgr.h"
#include "game/scene/SceneConsole.h"
#include "game/scene/TowobsViewMgr.h"
// Start-up includes: add the header of each manager listed below here.
#include "game/progression/boosts/BoostMgr.h"
#include "game/progression/collection/IllustrationsMgr.h"
#include "game/progression/goldship/GoldShipMgr.h"
#include "game/progression/levelgroups/LVMgr.h"
#include "game/progression/achievements/AchievementMgr.h"
#include "game/progression/ceo/CEOMgr.h"
#include "game/harbour/TowobsMgr.h"
#include "game/progression/missions/MissionMgr.h"
#include "game/progression/offline/OfflineMgr.h"
#include "game/progression/settings/LanguageMgr.h"
#include "game/progression/settings/RateMgr.h"
#include "game/progression/settings/SettingsMgr.h"
#include "game/progression/shop/ShopMgr.h"
#include "game/progression/tips/TipMgr.h"
#include "game/progression/upgrades/UpgradeMgr.h"
#include "game/progression/worldreset/ResetWorldMgr.h"
#include "game/progression/settings/SoundMgr.h"
#include "game/progression/wheel/SpinMgr.h"
#include "game/services/AdManager.h"
#include "game/services/MesUploadMgr.h"
#include "game/services/MyAdManager.h"
#include "game/services/NoAdsMgr.h"
#include "game/services/OrbSDKTime.h"
#include "game/services/SDKBundle.h"
#include "game/services/SDKBundleSettings.h"
#include "game/ui/GameWindows.h"
#include "game/ui/MsgTipWindow.h"
#include "game/ui/WindowMgr.h"
#include "game/ui/guide/GuideChainMgr.h"

void Launch::Awake() {
    engine::LogInfo(" Launch Awake Begin......");
    engine::LogInfo(" Factory Version:1.3.5");
    // Numbers and dates are written by the game's own "en-US" helpers; the process locale is kept neutral
    // so that nothing else formats with a decimal comma.
    std::setlocale(LC_ALL, "C");
    std::locale::global(std::locale::classic());
    if (!CoDelegator::HasInstance() && gameObject().GetComponent<CoDelegator>() == nullptr)
        gameObject().AddComponent<CoDelegator>();
    if (!SoundMgr::HasInstance() && gameObject().GetComponent<SoundMgr>() == nullptr)
        gameObject().AddComponent<SoundMgr>();
    // The platform shell keeps the screen awake and draws with vertical sync 1; the game runs in one scene.
    RegisterFrameConsole();
    RegisterCurrencyConsole();
    RegisterSceneConsole();
    // The state switch of the first frame already opens the loading window.
    ConnectGameWindows();
}

void Launch::Update() {
    if (!m_firstFrameDone) {
        m_firstFrameDone = true;
        CoDelegator::StartCoroutine(InitClient(), "InitClient");
    }
    TimeMgr::Instance().Update(engine::GetFrameTime().deltaTime(), engine::GetFrameTime().unscaledDeltaTime());
    // The ad layer, the play-time report and the windows run also while loading.
    AdManager::Instance().Update(engine::GetFrameTime().deltaTime(), engine::GetFrameTime().unscaledDeltaTime());
    OrbSDKTime::Instance().Update(engine::GetFrameTime().deltaTime());
    WindowMgr::Instance().Update(engine::GetFrameTime().deltaTime());
    if (BattleMgr::Instance().state == BattleState::Game) {
        // Per-frame list, in this order. Add each manager's Update at its place when it lands.
        GoldShipMgr::Instance().Update();
        CameraMgr::Instance().Update();
        FactoryMgr::Instance().Update();
        TowobsMgr::Instance().Update();
        FishModuleMgr::Instance().Update();
        BoatModulesMgr::Instance().Update();
        BoostMgr::Instance().Update(engine::GetFrameTime().deltaTime());
        TipMgr::Instance().Update();
        PlayerInputMgr::Instance().Update();
        IncomeMgr::Instance().Update(engine::GetFrameTime().deltaTime());
        GuideChainMgr::Instance().Update();
        if (!m_viewsIdle) UpdateView();
    }
    CoDelegator::Step();
}

void Launch::TellSaveNotice() {
    // What the player must hear about the saved game, once, when play begins.
    const auto notice = engine::GetPrefStore().TakeNotice();
    MsgTipWindow* tip = MsgTipWindow::Instance();
    if (!notice || !tip) return;
    switch (notice->kind) {
    case engine::StoreNotice::Kind::Restored:
        tip->ShowTip("Your save was damaged and was restored to {0} h {1} min ago",
                     {std::to_string(notice->secondsBack / 3600), std::to_string(notice->secondsBack / 60 % 60)});
        break;
    case engine::StoreNotice::Kind::InUse:
        tip->ShowTip("The game is open elsewhere: progress made here is not saved");
        break;
    case engine::StoreNotice::Kind::Unsaved:
        tip->ShowTip("Cannot save right now (storage full?): progress is kept and saved later");
        break;
    }
}

void Launch::EndOfFrame() {
    if (m_started) FactoryMgr::Instance().SaveChangedBanks();
}

engine::Routine Launch::InitClient() {
    GameStateMgr::Instance().SwitchState(GameState::Loading);
    // When play begins: a finished run resets now (an interrupted reset is finished), then the time the game
    // was closed is settled. In that order the earnings of a finished world are never paid into the next.
    BattleMgr::Instance().onStart = [] {
        ResetWorldMgr::Instance().StartBattle();
        OfflineMgr::Instance().OnPause(false);
        TellSaveNotice();
    };
    // No manager starts before every table has been read.
    co_await RefDataMgr::Instance().Init();
    InitLogic();
    m_started = true;
}

void Launch::InitLogic() {
    // Start-up list: every manager's Init, in this order. Add yours at its place when it lands.
    DataInit();
    LanguageMgr::Instance().Init();
    SettingsMgr::Instance().Init();
    ObjectPool::Instance().Init();
    TimeMgr::Instance().Init();
    ResetWorldMgr::Instance().Init();
    BattleMgr::Instance().Init();
    GradeMgr::Instance().Init();
    CurrencyMgr::Instance().Init();
    MissionMgr::Instance().Init();
    CEOMgr::Instance().Init();
    UpgradeMgr::Instance().Init();
    AchievementMgr::Instance().InitDic();
    AchievementMgr::Instance().InitMsg();
    BoostMgr::Instance().Init();
    SpinMgr::Instance().Init();
    OfflineMgr::Instance().Init();
    LVMgr::Instance().Init();
    FactoryMgr::Instance().Init();
    TowobsMgr::Instance().Init();
    FishModuleMgr::Instance().Init();
    BoatModulesMgr::Instance().Init();
    RateMgr::Instance().Init();
    TipMgr::Instance().Init();
    // No golden ship is under way at start: nothing of one is kept.
    GoldShipMgr::Instance().Init();
    NoAdsMgr::Instance().Init();
    // The ad layer under MyAdManager: its settings, the analytics services, play time, the mediation service.
    SDKBundleSettings::Load();
    SDKBundle::Init();
    OrbSDKTime::Instance().Start();
    AdManager::Instance().Init();
    MyAdManager::Instance().Init();
    // NotADPushMgr::Instance().init();
    ShopMgr::Instance().Init();
    PlayerInputMgr::Instance().Init();
    IncomeMgr::Instance().Init();
    InitView();
    GameStateMgr::Instance().StartGame();
    GuideChainMgr::Instance().init();
}

void Launch::DataInit() {
    // Data sets, in this order: IllustrationsMgr, then the path and position data, then MesUploadMgr.
    IllustrationsMgr::Instance().Init();
    PathDataTool::InitAll();
    MesUploadMgr::Instance().Init();
}

void Launch::InitView() {
    // Views, in this order: CameraMgr, FactoryViewMgr, TowobsViewMgr, FishViewMuduleMgr, BoatViewModulesMgr.
    CameraMgr::Instance().Init();
    SampleView::FactoryViewMgr::Instance().Init();
    TowobsViewMgr::Instance().Init();
    FishViewMuduleMgr::Instance().Init();
    SampleView::BoatViewModulesMgr::Instance().Init();
}

void Launch::UpdateView() {
    // View updates, in this order: FactoryViewMgr, TowobsViewMgr, FishViewMuduleMgr, BoatViewModulesMgr,
    // then the camera drag's drag update and zoom-input update when it has registered its instance.
    SampleView::FactoryViewMgr::Instance().Update();
    TowobsViewMgr::Instance().Update();
    FishViewMuduleMgr::Instance().Update();
    SampleView::BoatViewModulesMgr::Instance().Update();
    if (CameraDragCTR::HasInstance()) {
        CameraDragCTR::Instance().CameraDragUpdate();
        CameraDragCTR::Instance().CameraViewSizeInputUpdate();
    }
}

void Launch::SaveData() { Send::SendMsg(SendType::SaveGame); }

void Launch::OnApplicationFocus(bool focus) {
    if (!focus) {
        // The offline clock starts before the managers save.
        OfflineMgr::Instance().OnPause(true);
        SaveData();
        // The managers have written their unsaved values; make them durable before the app may be killed.
        LocalSave::SaveAll();
    } else {
        // The time away is settled before anyone hears of the focus.
        OfflineMgr::Instance().OnPause(false);
        Send::SendMsg(SendType::FocusOn);
    }
}

void Launch::OnApplicationQuit() {
    OfflineMgr::Instance().OnPause(true);
    SaveData();
    LocalSave::SaveAll();
}
