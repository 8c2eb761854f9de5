/*
 * Keeps the bottom bar in step with the game and turns its taps into messages or opened windows.
 * The constructor only looks up the controls; OnOpen draws the current state, then attaches the
 * button listeners and the bus handlers, and OnClose detaches both. While open, a bus message
 * leads to the matching Refresh method, which reads the managers again instead of trusting the
 * message's arguments. The bar keeps no copy of game values, so a refresh can be repeated at no
 * risk to them.
 */
#include "game/ui/BottomPanelProxy.h"

#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/economy/FactoryMgr.h"
#include "game/frame/Send.h"
#include "game/progression/achievements/AchievementMgr.h"
#include "game/progression/missions/MissionMgr.h"
#include "game/progression/upgrades/UpgradeMgr.h"
#include "game/scene/Util.h"
#include "game/ui/HudEntry.h"
#include "game/ui/WindowMgr.h"

using engine::GameObject;
namespace ui = engine::ui;

BottomPanelProxy::BottomPanelProxy(GameObject* panel) : ItemGO(panel) {
    Trans = panel != nullptr ? &panel->transform() : nullptr;
    BgImage = Util::GetChildControl<ui::Image>(panel, "");
    btnShop = Util::GetChildControl<ui::Button>(panel, "btnShop");
    // The paths must match the child names letter for letter, including the spelling "btnMisson",
    // which the mission tip paths share.
    btnMission = Util::GetChildControl<ui::Button>(panel, "btnMisson");
    btnCollect = Util::GetChildControl<ui::Button>(panel, "btnCollect");
    btnNext = Util::GetChildControl<ui::Button>(panel, "btnNext");
    btnPre = Util::GetChildControl<ui::Button>(panel, "btnPre");
    btnUpgrade = Util::GetChildControl<ui::Button>(panel, "btnUpgrade");
    btnAchievement = Util::GetChildControl<ui::Button>(panel, "btnAchievement");
    txtCoin = Util::GetChildControl<ui::Label>(panel, "btnCollect/txtGold");
    achTipTR = Util::GetChild(panel, "btnAchievement/tip");
    txtAchTip = Util::GetChildControl<ui::Label>(panel, "btnAchievement/tip/Text");
    missionTipTR = Util::GetChild(panel, "btnMisson/tip");
    upgradeTipTR = Util::GetChild(panel, "btnUpgrade/tip");
    txtUpgradeTip = Util::GetChildControl<ui::Label>(panel, "btnUpgrade/tip/Text");
    txtMissionTip = Util::GetChildControl<ui::Label>(panel, "btnMisson/tip/Text");
    psCoin = Util::GetChildControl<engine::ParticleSystem>(panel, "btnCollect/FX_box_ui");
}

// The bus outlives the HUD; its objects may already be gone.
BottomPanelProxy::~BottomPanelProxy() {
    // After an OnClose this unregisters a second time, so unregistering has to accept handlers
    // that are already gone. The button listeners are left alone here because removing them would
    // touch the buttons.
    Subscribe(false);
}

// One table serves both directions, so a message added here is registered and unregistered alike.
// Several messages may share a handler, since the handlers ignore what the message carries.
void BottomPanelProxy::Subscribe(bool on) {
    using Handler = void (BottomPanelProxy::*)(const SendArgs&);
    const std::pair<SendType, Handler> table[] = {
        {SendType::WorldChange, &BottomPanelProxy::OnAchievementMsg},
        {SendType::WorldViewChange, &BottomPanelProxy::OnAchievementMsg},
        {SendType::MissionTip, &BottomPanelProxy::OnMissionMsg},
        {SendType::ResetWorldLevelChange, &BottomPanelProxy::OnMissionMsg},
        {SendType::FloorUnlock, &BottomPanelProxy::OnFloorUnlock},
        {SendType::FactoryChange, &BottomPanelProxy::OnFactoryChange},
        {SendType::UnlockAllView, &BottomPanelProxy::OnUnlockAllView},
        {SendType::FactoryCoinChange, &BottomPanelProxy::OnFactoryCoinChange},
        {SendType::AchievementCanComplete, &BottomPanelProxy::OnAchievementMsg},
        {SendType::AchievementProfitChange, &BottomPanelProxy::OnAchievementMsg},
        {SendType::ShowNextWorld, &BottomPanelProxy::OnShowNextWorld},
        // What the player can pay for changes with the balances and with every research level bought.
        {SendType::GoldChange, &BottomPanelProxy::OnUpgradeMsg},
        {SendType::DiamondChange, &BottomPanelProxy::OnUpgradeMsg},
        {SendType::UpgradeChange, &BottomPanelProxy::OnUpgradeMsg},
    };
    for (auto [type, handler] : table) {
        if (on)
            Send::RegisterMsg(type, this, handler);
        else
            Send::UnregisterMsg(type, this, handler);
    }
}

// The handle is stored for OnClose. The lambda holds this, which stays valid as long as the proxy
// lives because the class cannot be copied.
void BottomPanelProxy::Listen(ui::Button* button, void (BottomPanelProxy::*handler)()) {
    if (button == nullptr) return;
    m_listeners.emplace_back(button, button->onClick.AddListener([this, handler] { (this->*handler)(); }));
}

// Refresh comes first to catch up on changes whose messages were missed while the bar was closed.
// Each call needs an OnClose before the next one: a second OnOpen would add the click listeners
// again and one tap would act twice.
void BottomPanelProxy::OnOpen() {
    Refresh();
    Listen(btnPre, &BottomPanelProxy::OnBtnPreClick);
    Listen(btnNext, &BottomPanelProxy::OnBtnNextClick);
    Listen(btnShop, &BottomPanelProxy::OpenShop);
    Listen(btnMission, &BottomPanelProxy::OpenMissions);
    Listen(btnCollect, &BottomPanelProxy::OnBtnCollectClick);
    Listen(btnUpgrade, &BottomPanelProxy::OpenUpgrades);
    Listen(btnAchievement, &BottomPanelProxy::OpenAchievements);
    Subscribe(true);
}

void BottomPanelProxy::OnClose() {
    for (auto& [button, handle] : m_listeners)
        button->onClick.RemoveListener(handle);
    m_listeners.clear();
    Subscribe(false);
}

void BottomPanelProxy::OpenShop() {
    WindowMgr::Instance().OpenWindow(kShopWindow);
}
void BottomPanelProxy::OpenMissions() {
    WindowMgr::Instance().OpenWindow(kMissionWindow);
}
void BottomPanelProxy::OpenUpgrades() {
    WindowMgr::Instance().OpenWindow(kUpgradeWindow);
}
void BottomPanelProxy::OpenAchievements() {
    WindowMgr::Instance().OpenWindow(kAchievementWindow);
}

void BottomPanelProxy::OnAchievementMsg(const SendArgs&) {
    RefreshAchievement();
}
void BottomPanelProxy::OnMissionMsg(const SendArgs&) {
    RefreshMissionTip();
}
void BottomPanelProxy::OnFloorUnlock(const SendArgs&) {
    RefreshWorldBtn();
}
void BottomPanelProxy::OnFactoryCoinChange(const SendArgs&) {
    RefreshFactoryCoin();
}

// Both the bank and the arrows depend on which factory is current, so both are read again before
// the top panel is asked to show.
void BottomPanelProxy::OnFactoryChange(const SendArgs&) {
    RefreshFactoryCoin();
    RefreshWorldBtn();
    Send::SendMsg(SendType::ShowTopPanel);
}

void BottomPanelProxy::OnUnlockAllView(const SendArgs&) {
    // The buttons are shown first; Refresh then decides about the badges and arrows, which depend
    // on counts and on the factory.
    ShowBtn(true);
    Refresh();
}

void BottomPanelProxy::OnShowNextWorld(const SendArgs&) {
    RefreshNextBtn();
}

// The arrow needs both conditions of FactoryMgr to hold; either one alone keeps it hidden.
void BottomPanelProxy::RefreshNextBtn() {
    const FactoryMgr& mgr = FactoryMgr::Instance();
    if (btnNext != nullptr)
        Util::SetExpandActive(&btnNext->gameObject(), mgr.ShowNextWorld() && mgr.IsShowNextWorld());
}

void BottomPanelProxy::OnBtnPreClick() {
    Send::SendMsg(SendType::ShowTopPanel);
    Send::SendMsg(SendType::PreFactory);
}

void BottomPanelProxy::OnBtnNextClick() {
    Send::SendMsg(SendType::NextFactory);
}

// FactoryCoinCollect goes out on every tap, even with an empty bank or no current factory. Coins
// move and the particles play only when the bank holds something. The closing FactoryCoinChange
// carries the factory's id and, while the bar is subscribed, comes back through
// OnFactoryCoinChange to redraw the amount.
void BottomPanelProxy::OnBtnCollectClick() {
    Send::SendMsg(SendType::FactoryCoinCollect);
    FactoryInfo* factory = FactoryMgr::Instance().GetCurrentFactory();
    if (factory == nullptr) return;
    if (factory->Coin() > 0.0) {
        factory->CollectCoin();
        if (psCoin != nullptr) psCoin->Play();
    }
    Send::SendMsg(SendType::FactoryCoinChange, {std::any(factory->FactoryID)});
}

void BottomPanelProxy::Refresh() {
    RefreshMissionTip();
    RefreshUpgradeTip();
    RefreshFactoryCoin();
    RefreshWorldBtn();
    RefreshAchievement();
}

void BottomPanelProxy::RefreshFactoryCoin() {
    const FactoryInfo* factory = FactoryMgr::Instance().GetCurrentFactory();
    // Without a current factory the label shows zero, not the amount of the last one.
    Util::SetText(txtCoin, factory != nullptr ? factory->Coin() : 0.0);
}

void BottomPanelProxy::RefreshWorldBtn() {
    RefreshNextBtn();
    if (btnPre != nullptr)
        Util::SetExpandActive(&btnPre->gameObject(), FactoryMgr::Instance().IsShowPreWorld());
}

// With three missions to claim the badge shows 3. At zero the badge is hidden and its label keeps
// the old text, which is rewritten before a badge with a positive count is read again.
void BottomPanelProxy::RefreshMissionTip() {
    const int n = MissionMgr::Instance().CompleteCount();
    Util::SetExpandActive(missionTipTR, n > 0);
    if (n > 0 && txtMissionTip != nullptr) Util::SetText(txtMissionTip, static_cast<double>(n));
}

// Follows the same rule as the mission badge, but counts what can be bought now, which is why gold
// and diamond messages lead here too.
void BottomPanelProxy::RefreshUpgradeTip() {
    const int n = UpgradeMgr::Instance().GetCanUpgradeCount();
    Util::SetExpandActive(upgradeTipTR, n > 0);
    if (n > 0 && txtUpgradeTip != nullptr) txtUpgradeTip->SetText(std::to_string(n));
}

void BottomPanelProxy::RefreshAchievement() {
    const int n = AchievementMgr::Instance().GetCanCompleteCount();
    Util::SetExpandActive(achTipTR, n > 0);
    if (n > 0 && txtAchTip != nullptr) txtAchTip->SetText(std::to_string(n));
}

// The first four buttons are tied to a window, whose name goes to HudEntry along with the wish to
// show them. The collect button opens no window and is switched directly. The arrows are left out
// because RefreshWorldBtn decides on them.
void BottomPanelProxy::ShowBtn(bool isShow) {
    HudEntry::Show(btnShop, kShopWindow, isShow);
    HudEntry::Show(btnMission, kMissionWindow, isShow);
    HudEntry::Show(btnUpgrade, kUpgradeWindow, isShow);
    HudEntry::Show(btnAchievement, kAchievementWindow, isShow);
    if (btnCollect != nullptr) Util::SetExpandActive(&btnCollect->gameObject(), isShow);
    // Only the background image is switched off; the panel object stays active, so hiding the
    // buttons does not hide the arrows with them.
    if (BgImage != nullptr) BgImage->SetEnabled(isShow);
}
