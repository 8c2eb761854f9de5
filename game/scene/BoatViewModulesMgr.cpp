/*
 * Keeps one pier view in step with the factory on screen and turns game messages into calls on it.
 * Two messages, for building and clearing the factory view, stay registered from Init on; the rest
 * are registered only while a pier is shown. FactoryID is the switch between both conditions: 0
 * means no pier and no factory messages.
 */
#include "game/scene/BoatViewModulesMgr.h"

#include <any>

#include "engine/core/Log.h"
#include "game/economy/FactoryMgr.h"
#include "game/frame/ObjectPool.h"
#include "game/frame/Send.h"
#include "game/frame/ToolMgr.h"
#include "game/harbour/BoatModulesMgr.h"
#include "game/progression/levelgroups/LVMgr.h"
#include "game/progression/levelgroups/PlusUpgradeWindow.h"

namespace SampleView {

void BoatViewModulesMgr::Init() {
    if (!boatViewModule) boatViewModule = std::make_unique<BoatViewModule>();
    Send::RegisterMsg(SendType::ClearCurFactoryView, this, &BoatViewModulesMgr::OnClearCurFactoryView);
    Send::RegisterMsg(SendType::CreatCurFactoryView, this, &BoatViewModulesMgr::OnCreatCurFactoryView);
    // The current factory is built directly, because its creation message may have been sent
    // before this object was listening.
    Create(FactoryMgr::Instance().CurFactoryID());
}

void BoatViewModulesMgr::Update() {
    if (boatViewModule) boatViewModule->Update();
}

std::string BoatViewModulesMgr::GetPierPrefabNum(int factoryID) {
    return "Pier_" + std::to_string(ToolMgr::GetRemainder(factoryID, 3));
}

// One list serves both directions, so a message added here is also dropped when the pier is
// cleared.
void BoatViewModulesMgr::RegisterFactoryMsgs(bool on) {
    auto apply = [on](SendType type, const BroadcastCallBack& callback) {
        if (on)
            Send::RegisterMsg(type, callback);
        else
            Send::UnregisterMsg(type, callback);
    };
    apply(SendType::DealClickObj, BroadcastCallBack(this, &BoatViewModulesMgr::OnDealClickObj));
    apply(SendType::FactoryViewUISetAcive,
          BroadcastCallBack(this, &BoatViewModulesMgr::OnFactoryViewUISetAcive));
    apply(SendType::AddBoat, BroadcastCallBack(this, &BoatViewModulesMgr::OnAddBoat));
    apply(SendType::BoatGetCoin, BroadcastCallBack(this, &BoatViewModulesMgr::OnBoatGetCoin));
    apply(SendType::ShowBoatSpeedUp, BroadcastCallBack(this, &BoatViewModulesMgr::OnShowBoatSpeedUp));
    apply(SendType::ShowBoatPriceUp, BroadcastCallBack(this, &BoatViewModulesMgr::OnShowBoatPriceUp));
    apply(SendType::FloorUnlock, BroadcastCallBack(this, &BoatViewModulesMgr::OnFloorUnlock));
    apply(SendType::GoldChange, BroadcastCallBack(this, &BoatViewModulesMgr::OnGoldChange));
    apply(SendType::ResetWorldOver, BroadcastCallBack(this, &BoatViewModulesMgr::OnResetWorldOver));
}

void BoatViewModulesMgr::Create(int factoryID) {
    // The former pier goes first; otherwise its messages would be registered twice and its object
    // would not return to the pool.
    if (FactoryID != 0) ClearCurrent();
    BoatModule* module = BoatModulesMgr::Instance().GetBoatModulesByFactoryID(factoryID);
    // A factory without a boat module leaves FactoryID at 0, so nothing is registered and a later
    // clear does nothing.
    if (module == nullptr) return;
    Pier = ObjectPool::Instance().Get("Factory/Pier", GetPierPrefabNum(factoryID), false);
    if (Pier == nullptr) engine::LogError("no pier model " + GetPierPrefabNum(factoryID));
    FactoryID = factoryID;
    RegisterFactoryMsgs(true);
    boatViewModule->SetDataAndViews(Pier, module);
}

// Messages stop before the views are emptied, and the views let go of the pier's children before
// the pier returns to the pool.
void BoatViewModulesMgr::ClearCurrent() {
    RegisterFactoryMsgs(false);
    boatViewModule->ClearViews();
    if (Pier != nullptr) ObjectPool::Instance().Recycle(Pier, true);
    Pier = nullptr;
    FactoryID = 0;
}

void BoatViewModulesMgr::OnCreatCurFactoryView(const SendArgs& args) {
    Create(MsgArg<int>(args, 0));
}

void BoatViewModulesMgr::OnClearCurFactoryView(const SendArgs&) {
    if (FactoryID != 0) ClearCurrent();
}

void BoatViewModulesMgr::OnDealClickObj(const SendArgs& args) {
    const auto* clicked = MsgArg<engine::GameObject*>(args, 0);
    if (clicked == nullptr || Pier == nullptr) return;
    bool onPier = false;
    // The tap usually lands on a child object, so the parents are climbed until the pier or the
    // root is reached.
    for (const engine::GameObject* o = clicked; o != nullptr && !onPier; o = o->Parent())
        onPier = o == Pier;
    if (onPier)
        if (LVInfoWorld* world = LVMgr::Instance().GetLVInfoWorld(MsgArg<int>(args, 1)))
            if (PlusUpgradeWindow* window = PlusUpgradeWindow::Instance())
                window->Open(&world->TowBoadGroup, boatViewModule->PierFocusCenter, {0.5f, 0.65f},
                             PlusUpgradeWindow::PierFov, PierName);
    // This runs after the pier check whatever its outcome, so one tap can open the level window
    // and also buy a boat.
    boatViewModule->DealClick(clicked);
}

void BoatViewModulesMgr::OnFactoryViewUISetAcive(const SendArgs& args) {
    boatViewModule->SetUIActive(MsgArg<bool>(args, 0));
}

void BoatViewModulesMgr::OnAddBoat() {
    // The views are refreshed before the unlock effect and any new-model window appear.
    boatViewModule->AllRefresh();
    boatViewModule->OnUnlockBoat();
}

void BoatViewModulesMgr::OnBoatGetCoin(const SendArgs& args) {
    // The first argument is the gain, the second the boat that earned it.
    boatViewModule->ShowEarn(MsgArg<double>(args, 0), MsgArg<LittleBoatInfo*>(args, 1));
}

void BoatViewModulesMgr::OnShowBoatSpeedUp() {
    boatViewModule->OnSpeedUp();
}
void BoatViewModulesMgr::OnShowBoatPriceUp() {
    boatViewModule->OnShowBoatPriceUp();
}
void BoatViewModulesMgr::OnFloorUnlock() {
    boatViewModule->AllRefresh();
}
void BoatViewModulesMgr::OnGoldChange() {
    boatViewModule->AllRefreshAtMoneyChange();
}

void BoatViewModulesMgr::OnResetWorldOver() {
    // A new run sold every boat and took the levels back: the pier on screen starts over with them.
    boatViewModule->CurSteop = boatViewModule->NearSHowModleIndex();
    // CurSteop was just set directly, since the check only raises it and a reset lowers the
    // levels. With both now equal, this call only hands the starting model to the boats and opens
    // no window.
    boatViewModule->CheckNeedChangeBoatModle(true);
    boatViewModule->AllRefresh();
}

} // namespace SampleView
