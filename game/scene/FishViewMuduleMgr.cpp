/*
 * Connects the message system to the one fishing-ground view. Init subscribes for good to the two
 * messages that create and clear a factory's view; the other handlers are registered while a
 * fishing factory is shown and removed when it goes. Those handlers mostly unpack the message
 * argument and pass it on to fishModuleView. Visibility of ObsTow is decided here, from the number
 * of unlocked floors. Init has to run first, because it makes the view that the handlers test for.
 */
#include "game/scene/FishViewMuduleMgr.h"

#include <any>

#include "engine/scene/GameObject.h"
#include "game/economy/FactoryInfo.h"
#include "game/economy/FactoryMgr.h"
#include "game/frame/ObjectPool.h"
#include "game/frame/Send.h"
#include "game/harbour/FishInfo.h"
#include "game/harbour/FishModule.h"
#include "game/harbour/FishModuleMgr.h"
#include "game/harbour/FishShip.h"
#include "game/scene/FishMachineView.h"
#include "game/scene/FishModuleView.h"

FishViewMuduleMgr::FishViewMuduleMgr() = default;
FishViewMuduleMgr::~FishViewMuduleMgr() = default;

// May be called again: the view is kept, the scene object is fetched anew only when it is null or
// destroyed, and m_subscribed stops a second registration.
void FishViewMuduleMgr::Init() {
    if (!fishModuleView) fishModuleView = std::make_unique<FishModuleView>();
    if (ObsTow == nullptr || ObsTow->IsDestroyed()) ObsTow = ObjectPool::Instance().Get("Factory", "FishFactory", false);
    if (ObsTow != nullptr) ObsTow->SetActive(false);
    if (!m_subscribed) {
        m_subscribed = true;
        Send::RegisterMsg(SendType::ClearCurFactoryView, this, &FishViewMuduleMgr::OnClearCurFactoryView);
        Send::RegisterMsg(SendType::CreatCurFactoryView, this, &FishViewMuduleMgr::OnCreatCurFactoryView);
    }
    // Does by hand what the create message would do, for the factory that is already current.
    OnCreatCurFactoryView({std::any(FactoryMgr::Instance().CurFactoryID())});
}

void FishViewMuduleMgr::Update() {
    if (FishModuleMgr::HasFishSystem(FactoryMgr::Instance().CurFactoryID()) && fishModuleView) fishModuleView->Update();
}

// The view object outlives the factory it shows, so its fishModule, not its own existence, tells
// whether a ground is on show.
FishModuleView* FishViewMuduleMgr::CurView() const {
    return fishModuleView && fishModuleView->fishModule ? fishModuleView.get() : nullptr;
}

engine::GameObject* FishViewMuduleMgr::ObsTowCenter() const {
    const FishModuleView* view = CurView();
    return view ? view->ObsTowCenter : nullptr;
}

void FishViewMuduleMgr::RegisterViewMsg() {
    // The flag keeps each handler registered once, however many factories are created without a
    // clear in between.
    if (m_viewMsg) return;
    m_viewMsg = true;
    Send::RegisterMsg(SendType::DealClickObj, this, &FishViewMuduleMgr::OnDealClickObj);
    Send::RegisterMsg(SendType::AddFish, this, &FishViewMuduleMgr::OnAddFish);
    Send::RegisterMsg(SendType::AddFishShip, this, &FishViewMuduleMgr::OnAddFishShip);
    Send::RegisterMsg(SendType::FishAddMoney, this, &FishViewMuduleMgr::OnFishAddMoney);
    Send::RegisterMsg(SendType::FishPriceAdd, this, &FishViewMuduleMgr::OnFishPriceAdd);
    Send::RegisterMsg(SendType::FishMachineNumAdd, this, &FishViewMuduleMgr::OnFishMachineNumAdd);
    Send::RegisterMsg(SendType::FloorUnlock, this, &FishViewMuduleMgr::OnFloorUnlock);
    Send::RegisterMsg(SendType::ResetWorldOver, this, &FishViewMuduleMgr::OnResetWorldOver);
    Send::RegisterMsg(SendType::DiamondChange, this, &FishViewMuduleMgr::OnDiamondChange);
    // The levels are paid in coins: the hint follows the coin balance as well.
    Send::RegisterMsg(SendType::GoldChange, this, &FishViewMuduleMgr::OnDiamondChange);
}

// Has to mirror the list in RegisterViewMsg: a type added there and forgotten here would go on
// calling its handler after the view is cleared. OnDiamondChange appears twice because it serves
// two message types.
void FishViewMuduleMgr::UnregisterViewMsg() {
    if (!m_viewMsg) return;
    m_viewMsg = false;
    Send::UnregisterMsg(SendType::DealClickObj, this, &FishViewMuduleMgr::OnDealClickObj);
    Send::UnregisterMsg(SendType::AddFish, this, &FishViewMuduleMgr::OnAddFish);
    Send::UnregisterMsg(SendType::AddFishShip, this, &FishViewMuduleMgr::OnAddFishShip);
    Send::UnregisterMsg(SendType::FishAddMoney, this, &FishViewMuduleMgr::OnFishAddMoney);
    Send::UnregisterMsg(SendType::FishPriceAdd, this, &FishViewMuduleMgr::OnFishPriceAdd);
    Send::UnregisterMsg(SendType::FishMachineNumAdd, this, &FishViewMuduleMgr::OnFishMachineNumAdd);
    Send::UnregisterMsg(SendType::FloorUnlock, this, &FishViewMuduleMgr::OnFloorUnlock);
    Send::UnregisterMsg(SendType::ResetWorldOver, this, &FishViewMuduleMgr::OnResetWorldOver);
    Send::UnregisterMsg(SendType::DiamondChange, this, &FishViewMuduleMgr::OnDiamondChange);
    Send::UnregisterMsg(SendType::GoldChange, this, &FishViewMuduleMgr::OnDiamondChange);
}

void FishViewMuduleMgr::OnCreatCurFactoryView(const SendArgs& args) {
    if (args.empty()) return;
    const int factoryID = MsgArg<int>(args, 0);
    FishModule* module = FishModuleMgr::Instance().GetFishMachineModuleByFactoryID(factoryID);
    // A factory without a fish module leaves everything untouched: nothing is registered and the
    // ground is not shown.
    if (module == nullptr || fishModuleView == nullptr) return;
    // Covers a switch from one fishing factory straight to another, where the old module is still
    // bound.
    if (fishModuleView->fishModule != nullptr) fishModuleView->ClearView();
    RegisterViewMsg();
    // Active while the views are built; ShowObject below hides it again when the factory has a
    // single open floor.
    if (ObsTow != nullptr) ObsTow->SetActive(true);
    fishModuleView->SetDataAndViews(ObsTow, module);
    // The factory becomes the current one only after this message: show by the module's own factory.
    ShowObject(module->factoryInfo);
}

// Messages are cut off first, so none reaches the view once its data is gone. The object is only
// hidden, and the next fishing factory reuses it.
void FishViewMuduleMgr::OnClearCurFactoryView(const SendArgs&) {
    UnregisterViewMsg();
    if (fishModuleView) fishModuleView->ClearView();
    if (ObsTow != nullptr) ObsTow->SetActive(false);
}

void FishViewMuduleMgr::ShowObject(const FactoryInfo* factory) {
    // One unlocked floor hides the ground, two show it, and a null factory hides it.
    if (ObsTow != nullptr) ObsTow->SetActive(factory != nullptr && factory->HasUnlockFloorNum() > 1);
}

void FishViewMuduleMgr::OnDealClickObj(const SendArgs& args) {
    if (args.empty() || fishModuleView == nullptr) return;
    fishModuleView->DealClick(MsgArg<engine::GameObject*>(args, 0));
}

void FishViewMuduleMgr::OnAddFish(const SendArgs& args) {
    if (!args.empty() && fishModuleView) fishModuleView->AddFish(MsgArg<std::shared_ptr<FishInfo>>(args, 0));
}

void FishViewMuduleMgr::OnAddFishShip(const SendArgs& args) {
    if (!args.empty() && fishModuleView) fishModuleView->AddFishShip(MsgArg<std::shared_ptr<FishShip>>(args, 0));
}

void FishViewMuduleMgr::OnFishAddMoney(const SendArgs& args) {
    if (args.empty() || fishModuleView == nullptr) return;
    // Money is shown only while the current factory has a fish system; the same test gates Update.
    if (FishModuleMgr::HasFishSystem(FactoryMgr::Instance().CurFactoryID())) fishModuleView->ShowMoney(MsgArg<double>(args, 0));
}

void FishViewMuduleMgr::OnFishPriceAdd() {
    if (fishModuleView) fishModuleView->OnPriceAdd();
}

void FishViewMuduleMgr::OnFishMachineNumAdd() {
    if (fishModuleView == nullptr) return;
    fishModuleView->Refresh();
    fishModuleView->OnAddFishMash();
}

void FishViewMuduleMgr::OnFloorUnlock() {
    if (fishModuleView == nullptr) return;
    fishModuleView->OnFloorUnlock();
    // The unlock may have raised the count from one floor to two, so the visibility is worked out
    // again.
    if (fishModuleView->fishModule != nullptr) ShowObject(fishModuleView->fishModule->factoryInfo);
}

void FishViewMuduleMgr::OnResetWorldOver() {
    if (fishModuleView == nullptr) return;
    // Only the active state of the existing machine views is refreshed; no view is rebuilt.
    for (auto& machine : fishModuleView->FishMachineViews) machine->RefreshActive();
}

void FishViewMuduleMgr::OnDiamondChange() {
    if (fishModuleView) fishModuleView->OnDiamondChange();
}
