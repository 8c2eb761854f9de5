/*
 * Keeps one pooled tower object in the scene and points a single RoleModuleView at the factory on
 * screen. Init fetches the object, subscribes to the factory and world reset messages and shows
 * the current factory; later messages lead back to ShowFor, which clears the view before binding
 * the next factory's module. The tower's own messages are registered when such a module is found
 * and dropped on ClearCurFactoryView, with m_viewMsgs recording which state holds. The handlers
 * use roleModuleView without a null check, so Init has to run before messages arrive.
 */
#include "game/scene/TowobsViewMgr.h"

#include "engine/core/FrameTime.h"
#include "engine/core/Log.h"
#include "game/economy/FactoryInfo.h"
#include "game/economy/FactoryMgr.h"
#include "game/frame/ObjectPool.h"
#include "game/frame/Send.h"
#include "game/frame/ToolMgr.h"
#include "game/harbour/TowobsMgr.h"
#include "game/progression/levelgroups/PlusUpgradeWindow.h"

namespace {

// A tap usually lands on a part of the model, so ancestry is tested and not equality. A null on
// either side gives false, so a tower part that was not found in the template matches no tap.
bool IsOrUnder(const engine::GameObject* clicked, const engine::GameObject* target) {
    return clicked != nullptr && target != nullptr && clicked->IsChildOf(*target);
}

} // namespace

// Deck level 1 and lower give 80 * 1.6 = 128, level 2 gives 90 * 1.6 = 144, and level 3 and higher
// give 160.
float TowobsViewMgr::LevelWindowFov(int deckLevel) {
    // 80, 90 and 100 in the steps of the game camera's zoom, whose closest is 110: the taller the tower, the
    // wider the view, so that its top deck stays above the window.
    const float step = deckLevel <= 1 ? 80.0f : deckLevel == 2 ? 90.0f : 100.0f;
    return step * FovToZoom;
}

// Can be called again: the view, the tower object and the subscriptions are each guarded, so a
// second call places the tower anew and shows the current factory without fetching or registering
// twice.
void TowobsViewMgr::Init() {
    if (!roleModuleView) roleModuleView = std::make_unique<RoleModuleView>();
    if (ObsTow == nullptr) {
        ObsTow = ObjectPool::Instance().Get("Factory", "ObservationDeck", false);
        if (ObsTow == nullptr) engine::LogError("TowobsViewMgr: no Factory/ObservationDeck");
    }
    if (ObsTow != nullptr) {
        // It stands in the scene for the whole run, not among the pool's idle objects.
        ObsTow->SetParent(nullptr, false);
        ObsTow->transform().SetPosition(pos);
        // Stays hidden until ShowFor finds a factory with a tower module.
        ObsTow->SetActive(false);
        ObsTowCollider = ObsTow->Find("Unlock");
        ObsTowReward = ObsTow->Find("Unlock/RewardClick");
        ObsTowCenter = ObsTow->Find("ObservationDeckCenter");
    }
    // These three subscriptions stay in place across factory changes, unlike those of
    // RegisterViewMsgs, because they are what starts the next view.
    if (!m_subscribed) {
        m_subscribed = true;
        Send::RegisterMsg(SendType::ClearCurFactoryView, this, &TowobsViewMgr::OnClearCurFactoryView);
        Send::RegisterMsg(SendType::CreatCurFactoryView, this, &TowobsViewMgr::OnCreatCurFactoryView);
        // A world reset lets every visitor go and shuts the towers: the view starts again from the tower.
        Send::RegisterMsg(SendType::ResetWorldOver, this, &TowobsViewMgr::OnResetWorldOver);
    }
    // Shows the current factory at once, without waiting for a CreatCurFactoryView message.
    ShowFor(FactoryMgr::Instance().CurFactoryID());
}

void TowobsViewMgr::Update() {
    // Factories for which GetRemainder gives 2 skip the frame step altogether, whatever
    // shownFactory holds.
    if (ToolMgr::GetRemainder(FactoryMgr::Instance().CurFactoryID(), 3) == 2) return;
    if (roleModuleView && shownFactory != 0) roleModuleView->Update(engine::GetFrameTime().deltaTime());
}

void TowobsViewMgr::OnCreatCurFactoryView(const SendArgs& args) {
    if (!args.empty()) ShowFor(MsgArg<int>(args, 0));
}

// Cuts off the tower's messages but leaves the view's contents and shownFactory as they are; the
// next ShowFor clears both.
void TowobsViewMgr::OnClearCurFactoryView(const SendArgs&) {
    UnregisterViewMsgs();
}

void TowobsViewMgr::OnResetWorldOver() {
    ShowFor(FactoryMgr::Instance().CurFactoryID());
}

// Clears the old view and zeroes shownFactory before looking at the new module, so a factory
// without a tower ends with an empty view, id 0 and a hidden object.
void TowobsViewMgr::ShowFor(int factoryID) {
    RoleModule* module = TowobsMgr::Instance().GetRoleModuleByFactoryID(factoryID);
    roleModuleView->ClearView();
    shownFactory = 0;
    if (module == nullptr || ObsTow == nullptr) {
        if (ObsTow) ObsTow->SetActive(false);
        return;
    }
    RegisterViewMsgs();
    shownFactory = factoryID;
    // The object is active while the view binds to it; SetTowerShown then decides whether it stays
    // so. A factory with one canal therefore has a bound view under a hidden tower, ready for the
    // next unlock.
    ObsTow->SetActive(true);
    roleModuleView->SetDataAndViews(ObsTow, module, ObsTowReward);
    SetTowerShown();
}

// Runs after binding and again after each canal unlock, so the tower appears when the count goes
// from 1 to 2. An id of 0 or one without factory info hides it.
void TowobsViewMgr::SetTowerShown() {
    // The hill stays bare until the factory has a second canal and the tower can be built.
    const FactoryInfo* factory = FactoryMgr::Instance().GetFacotryInfoFromID(shownFactory);
    if (ObsTow)
        ObsTow->SetActive(shownFactory != 0 && factory != nullptr && factory->HasUnlockFloorNum() > 1);
}

// ShowFor comes here on each switch to a tower factory and after a world reset; the flag keeps the
// handlers from being registered a second time.
void TowobsViewMgr::RegisterViewMsgs() {
    if (m_viewMsgs) return;
    m_viewMsgs = true;
    Send::RegisterMsg(SendType::DealClickObj, this, &TowobsViewMgr::OnDealClickObj);
    Send::RegisterMsg(SendType::RoleAdd, this, &TowobsViewMgr::OnRoleAdd);
    Send::RegisterMsg(SendType::RoleInTowAdd, this, &TowobsViewMgr::OnRoleInTowAdd);
    Send::RegisterMsg(SendType::AddObsTowCoin, this, &TowobsViewMgr::OnAddObsTowCoin);
    Send::RegisterMsg(SendType::ObservationDeckAdd, this, &TowobsViewMgr::OnObservationDeckAdd);
    Send::RegisterMsg(SendType::ObservationDeckPreceUp, this, &TowobsViewMgr::OnObservationDeckPreceUp);
    Send::RegisterMsg(SendType::FloorUnlock, this, &TowobsViewMgr::OnFloorUnlock);
    Send::RegisterMsg(SendType::DiamondChange, this, &TowobsViewMgr::OnDiamondChange);
    // Gold and diamonds share one handler, so a change of either balance refreshes the view in the
    // same way.
    Send::RegisterMsg(SendType::GoldChange, this, &TowobsViewMgr::OnDiamondChange);
}

// Mirrors the list in RegisterViewMsgs. A message added there must be added here too, or its
// handler stays registered after the factory view is cleared.
void TowobsViewMgr::UnregisterViewMsgs() {
    if (!m_viewMsgs) return;
    m_viewMsgs = false;
    Send::UnregisterMsg(SendType::DealClickObj, this, &TowobsViewMgr::OnDealClickObj);
    Send::UnregisterMsg(SendType::RoleAdd, this, &TowobsViewMgr::OnRoleAdd);
    Send::UnregisterMsg(SendType::RoleInTowAdd, this, &TowobsViewMgr::OnRoleInTowAdd);
    Send::UnregisterMsg(SendType::AddObsTowCoin, this, &TowobsViewMgr::OnAddObsTowCoin);
    Send::UnregisterMsg(SendType::ObservationDeckAdd, this, &TowobsViewMgr::OnObservationDeckAdd);
    Send::UnregisterMsg(SendType::ObservationDeckPreceUp, this, &TowobsViewMgr::OnObservationDeckPreceUp);
    Send::UnregisterMsg(SendType::FloorUnlock, this, &TowobsViewMgr::OnFloorUnlock);
    Send::UnregisterMsg(SendType::DiamondChange, this, &TowobsViewMgr::OnDiamondChange);
    Send::UnregisterMsg(SendType::GoldChange, this, &TowobsViewMgr::OnDiamondChange);
}

void TowobsViewMgr::OnDealClickObj(const SendArgs& args) {
    if (args.empty()) return;
    engine::GameObject* clicked = nullptr;
    // The pointer form of any_cast yields null for an argument of another type instead of
    // throwing; clicked then stays null and DealClick does nothing.
    if (const auto* p = std::any_cast<engine::GameObject*>(&args[0])) clicked = *p;
    DealClick(clicked);
}

void TowobsViewMgr::DealClick(engine::GameObject* clicked) {
    // A tower hidden for want of a second canal takes no taps, although its view is already bound.
    if (shownFactory == 0 || ObsTow == nullptr || !ObsTow->ActiveInHierarchy()) return;
    // The booth stands inside the tower's box: the nearer, smaller target is asked first.
    if (IsOrUnder(clicked, ObsTowReward))
        roleModuleView->Collect();
    else if (IsOrUnder(clicked, ObsTowCollider))
        OpenLevelWindow();
}

// Reads the module at the moment of the tap, so the zoom fits the current deck level. Without a
// module, its level group or the centre object nothing opens.
void TowobsViewMgr::OpenLevelWindow() {
    RoleModule* module = roleModuleView->roleModule;
    if (module == nullptr || module->lVInfoGroup == nullptr || ObsTowCenter == nullptr) return;
    if (PlusUpgradeWindow* window = PlusUpgradeWindow::Instance())
        window->Open(module->lVInfoGroup, ObsTowCenter, engine::Vec2(0.5f, 0.55f),
                     LevelWindowFov(module->DeckLevel()), ObservationName);
}

void TowobsViewMgr::OnRoleAdd(const SendArgs& args) {
    if (!args.empty()) roleModuleView->AddRoleWalk(MsgArg<std::shared_ptr<RoleWalkInfo>>(args, 0));
}

void TowobsViewMgr::OnRoleInTowAdd(const SendArgs& args) {
    if (!args.empty()) roleModuleView->AddRoleInTow(MsgArg<std::shared_ptr<RoleInTowInfo>>(args, 0));
}

void TowobsViewMgr::OnAddObsTowCoin(const SendArgs& args) {
    if (args.size() < 2) return;
    // The raw pointer is borrowed for this call; the shared pointer in the message keeps the
    // visitor alive meanwhile.
    roleModuleView->ShowCoin(MsgArg<std::shared_ptr<RoleInTowInfo>>(args, 0).get(), MsgArg<double>(args, 1));
}

void TowobsViewMgr::OnObservationDeckAdd() {
    roleModuleView->RefreshLayer();
    roleModuleView->OnAddLayer();
}

void TowobsViewMgr::OnObservationDeckPreceUp() {
    roleModuleView->OnPriceUp();
}

void TowobsViewMgr::OnFloorUnlock() {
    roleModuleView->OnFloorUnlock();
    // The unlocked canal may be the second one, so the tower's visibility is decided again.
    SetTowerShown();
}

void TowobsViewMgr::OnDiamondChange() {
    roleModuleView->OnDiamondChange();
}
