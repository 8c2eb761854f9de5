/*
 * Keeps the picture of the current factory in step with the economy. Init builds the first view
 * and then subscribes the handlers, which look up the floor or product a message names and hand
 * the change to its view, the overlay or the camera. A change of factory runs from GoFactory
 * through the curtain to SwitchFactoryNow, while Update reads the next models ahead. These paths
 * share currentFactoryView, which points into the map that owns the views, and lastFactoryInfo,
 * which stops CreateView from building the same factory twice in a row.
 */
#include "game/scene/FactoryViewMgr.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FrameTime.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "game/economy/FactoryInfo.h"
#include "game/economy/FactoryMgr.h"
#include "game/economy/FloorInfo.h"
#include "game/economy/ProductInfo.h"
#include "game/frame/ObjectPool.h"
#include "game/frame/Send.h"
#include "game/frame/ToolMgr.h"
#include "game/harbour/FloorUIPosData.h"
#include "game/scene/BoatViewModulesMgr.h"
#include "game/scene/CameraMgr.h"
#include "game/scene/ClickMesWithUI.h"
#include "game/scene/CycleSelfProxy.h"
#include "game/scene/FactoryView.h"
#include "game/scene/FloorView.h"
#include "game/scene/FxEarnProxy.h"
#include "game/scene/ProductView.h"
#include "game/scene/SceneComponents.h"
#include "game/scene/Tool.h"
#include "game/scene/Util.h"
#include "game/ui/BlackWindow.h"
#include "game/ui/FactoryUI.h"
#include "game/ui/FloorUI.h"

namespace SampleView {

namespace {

// Pointer arguments arrive as the sender had them, with or without const.
template <class T>
const T* PtrArg(const SendArgs& args, size_t index) {
    // The pointer form of any_cast yields null on a type mismatch instead of throwing, and it
    // matches exact types only. A FloorInfo* and a const FloorInfo* are therefore two separate
    // tries, and a missing or foreign argument ends as a plain null for the caller to check.
    if (index >= args.size()) return nullptr;
    if (const auto* p = std::any_cast<T*>(&args[index])) return *p;
    if (const auto* p = std::any_cast<const T*>(&args[index])) return *p;
    return nullptr;
}

} // namespace

// Constructor and destructor are defined here because the header only forward-declares FactoryView
// and FactoryUI, and the unique_ptr members need the complete types to delete them.
FactoryViewMgr::FactoryViewMgr() = default;
FactoryViewMgr::~FactoryViewMgr() = default;

std::string FactoryViewMgr::GetWorldModelName(int FactoryID) {
    return "World_" + std::to_string(ToolMgr::GetRemainder(FactoryID, 3));
}

FactoryView* FactoryViewMgr::GetFactoryViewByFactoryID(int factoryID) const {
    auto it = factoryViewDic.find(factoryID);
    return it == factoryViewDic.end() ? nullptr : it->second.get();
}

void FactoryViewMgr::Init() {
    RegisterSceneComponents();
    // The overlay has to exist before InitFactory, because CreateView hands it the factory only if
    // it is already there. Inside the class the member FactoryUI hides the type of the same name,
    // hence the leading colons below.
    if (!FactoryUI) {
        if (engine::GameObject* overlay = ObjectPool::Instance().Get("FactoryUI", "FactoryUI", false))
            FactoryUI = std::make_unique<::FactoryUI>(overlay);
    }
    InitFactory();
    InitMsg();
}

void FactoryViewMgr::InitMsg() {
    // A second Init must not register the handlers again, or one message could run the same
    // handler twice.
    if (m_subscribed) return;
    m_subscribed = true;
    Send::RegisterMsg(SendType::PreFactory, this, &FactoryViewMgr::OnPreFactory);
    Send::RegisterMsg(SendType::NextFactory, this, &FactoryViewMgr::OnNextFactory);
    Send::RegisterMsg(SendType::GoldChange, this, &FactoryViewMgr::RefreshUI);
    Send::RegisterMsg(SendType::DiamondChange, this, &FactoryViewMgr::RefreshUI);
    Send::RegisterMsg(SendType::WorldChange, this, &FactoryViewMgr::OnWorldChange);
    Send::RegisterMsg(SendType::FloorUnlock, this, &FactoryViewMgr::OnFloorUnlock);
    Send::RegisterMsg(SendType::FloorUpgrade, this, &FactoryViewMgr::OnFloorUpgrade);
    Send::RegisterMsg(SendType::UnlockAllView, this, &FactoryViewMgr::OnUnlockAllView);
    Send::RegisterMsg(SendType::FloorEarnCoin, this, &FactoryViewMgr::OnFloorEarnCoin);
    Send::RegisterMsg(SendType::FactoryChange, this, &FactoryViewMgr::InitFactory);
    Send::RegisterMsg(SendType::RefreshFloorView, this, &FactoryViewMgr::OnRefreshFloorView);
    Send::RegisterMsg(SendType::ProductInfoChange, this, &FactoryViewMgr::OnProductInfoChange);
    Send::RegisterMsg(SendType::FloorPrestigeUpgrade, this, &FactoryViewMgr::OnFloorPrestigeUpgrade);
    Send::RegisterMsg(SendType::CheckUnlockTimeChange, this, &FactoryViewMgr::OnCheckUnlockTimeChange);
    Send::RegisterMsg(SendType::RefreshAllFloorGain, this, &FactoryViewMgr::OnRefreshAllFloorGain);
    Send::RegisterMsg(SendType::PlayerClickUp, this, &FactoryViewMgr::OnPlayerClickUp);
    Send::RegisterMsg(SendType::UpgradeChange, this, &FactoryViewMgr::OnRefreshFloorUIs);
    Send::RegisterMsg(SendType::CEOUpgrade, this, &FactoryViewMgr::OnRefreshFloorUIs);
    Send::RegisterMsg(SendType::PlusReward, this, &FactoryViewMgr::OnPlusReward);
    Send::RegisterMsg(SendType::ProductInfoChangeModel, this, &FactoryViewMgr::OnProductInfoChangeModel);
}

// Advances the read-ahead first, then the view on show, then the effects.
void FactoryViewMgr::Update() {
    const float dt = engine::GetFrameTime().deltaTime();
    PrepareNextModels();
    if (currentFactoryView) currentFactoryView->Update(dt);
    // The earn labels and bursts belong to the factory on show; they run out on their own.
    const auto& labels = FxEarnProxy::Working();
    // Walks backwards by index over the live list, since a label may leave it during Step. The
    // second bounds test covers a step that removes more than one: if five labels shrink to two
    // while index 4 runs, indices 3 and 2 are skipped.
    for (size_t i = labels.size(); i-- > 0;)
        if (i < labels.size()) labels[i]->Step(dt);
    CycleSelfProxy::StepAll(dt);
}

void FactoryViewMgr::PrepareNextModels() {
    // Works only between GoFactory and the moment the curtain calls back; m_preparing at 0 means
    // that nothing is left to read.
    if (!Switching || m_preparing == 0) return;
    // A factory model is some 2,400 objects: in slices of 128 (well under a millisecond) it is ready after
    // twenty frames, within the second the curtain takes to close even at 30 frames a second, and the frame
    // that shows the factory only copies it.
    constexpr int kObjectsPerFrame = 128;
    ObjectPool& pool = ObjectPool::Instance();
    // The pier is asked for only once the factory model reports ready, and m_preparing drops to 0
    // when both are. If the curtain closes first, SwitchFactoryNow resets it and the reading ahead
    // stops there.
    if (pool.Prepare("Factory", GetWorldModelName(m_preparing), kObjectsPerFrame) &&
        pool.Prepare("Factory/Pier", BoatViewModulesMgr::GetPierPrefabNum(m_preparing), kObjectsPerFrame))
        m_preparing = 0;
}

// Serves both start-up and the FactoryChange message, so it must tolerate being called for the
// factory already on show: CreateView then returns null, and neither the view pointer nor the
// camera is touched.
void FactoryViewMgr::InitFactory() {
    FactoryInfo* info = FactoryMgr::Instance().GetCurrentFactory();
    if (info == nullptr) return;
    // Only the factory on show has views: another factory's view gives everything back before the new one
    // is built.
    if (currentFactoryView && currentFactoryView->FactoryInfo != info) {
        // Clearing comes before the pointer is dropped, and the pooled labels and cycling objects
        // go back with the old view so that none is left over the new factory.
        currentFactoryView->ClearFactoryView(false, false);
        currentFactoryView = nullptr;
        FxEarnProxy::ClearAll();
        CycleSelfProxy::RecycleAll();
    }
    if (FactoryView* view = CreateView(info, info->FactoryID)) {
        currentFactoryView = view;
        // A factory comes on screen with its opening picture: its first canal and its locks.
        CameraMgr::Instance().RefreshCameraMoveRange();
        CameraMgr::Instance().FrameOpening();
    }
}

// Returns null both for a missing factory and for the one built last, so callers read null as
// "nothing new" and keep their current pointer. A returned pointer stays owned by factoryViewDic.
FactoryView* FactoryViewMgr::CreateView(FactoryInfo* info, int factoryID) {
    if (info == nullptr || info == lastFactoryInfo) return nullptr;
    lastFactoryInfo = info;
    // The lookup inserts an empty slot for a new id, which is filled at once; a factory visited
    // before gets its old FactoryView object back with fresh data.
    auto& slot = factoryViewDic[factoryID];
    if (!slot) slot = std::make_unique<FactoryView>();
    slot->SetData(info);
    if (FactoryUI) FactoryUI->SetData(slot.get(), info);
    return slot.get();
}

void FactoryViewMgr::OnPreFactory() {
    // At factory 1 the clamp turns 0 back into 1, which GoFactory ignores as the factory already
    // current. From factory 5 the result is 4.
    const int id = std::clamp(FactoryMgr::Instance().CurFactoryID() - 1, 1, 8);
    GoFactory(id);
}

void FactoryViewMgr::OnNextFactory() {
    const int cur = FactoryMgr::Instance().CurFactoryID();
    // Stops at 8: 7 leads to 8, and 8 gives 8 again, which GoFactory ignores. The lower bound
    // turns an id below 1 into factory 1.
    GoFactory(std::max(1, cur >= 7 ? 8 : cur + 1));
}

void FactoryViewMgr::GoFactory(int NextFacotyID) {
    // While a switch waits behind the curtain further requests are dropped, not queued, so quick
    // repeated presses move one factory only.
    if (NextFacotyID == FactoryMgr::Instance().CurFactoryID() || Switching) return;
    Switching = true;
    // Set before the curtain opens, so that Update can begin reading models on the frames the
    // closing takes. Without a curtain the switch runs at once and nothing is read ahead.
    m_preparing = NextFacotyID;
    if (BlackWindow* curtain = BlackWindow::Instance()) {
        curtain->OpenBlack([this, NextFacotyID] { SwitchFactoryNow(NextFacotyID); }, true, 1.0f);
    } else {
        SwitchFactoryNow(NextFacotyID);
    }
}

void FactoryViewMgr::SwitchFactoryNow(int NextFacotyID) {
    // Both flags are reset before the lookup can fail; otherwise an unknown id would leave
    // Switching set and block later switches.
    Switching = false;
    m_preparing = 0;
    FactoryInfo* next = FactoryMgr::Instance().GetFacotryInfoFromID(NextFacotyID);
    if (next == nullptr) {
        engine::LogError("FactoryViewMgr: no factory " + std::to_string(NextFacotyID));
        return;
    }
    // The old id is read now because SetCurFactoryID replaces it below. It gives the direction for
    // the clearing, true when moving to a higher id such as 3 to 4, and it goes out with
    // ClearCurFactoryView.
    const int oldID = FactoryMgr::Instance().CurFactoryID();
    if (currentFactoryView) currentFactoryView->ClearFactoryView(false, NextFacotyID > oldID);
    FxEarnProxy::ClearAll();
    CycleSelfProxy::RecycleAll();
    Send::SendMsg(SendType::ClearCurFactoryView, {std::any(oldID)});
    // The order matters to listeners: the old view is cleared before its message goes out, and the
    // new one is built before CreatCurFactoryView announces it.
    FactoryView* view = CreateView(next, NextFacotyID);
    Send::SendMsg(SendType::CreatCurFactoryView, {std::any(NextFacotyID)});
    // The view pointer is set before the current id changes, so an InitFactory that follows finds
    // the view matching its factory and builds nothing. WorldViewChange goes last, when view and
    // id agree.
    if (view) currentFactoryView = view;
    FactoryMgr::Instance().SetCurFactoryID(NextFacotyID);
    Send::SendMsg(SendType::WorldViewChange);
}

void FactoryViewMgr::RefreshUI() {
    if (currentFactoryView) currentFactoryView->RefreshUI();
    if (FactoryUI) FactoryUI->RefreshUI();
}

// Refreshes the floors alone; unlike RefreshUI it leaves the overlay as it is.
void FactoryViewMgr::OnRefreshFloorUIs() {
    if (currentFactoryView) currentFactoryView->RefreshUI();
}

void FactoryViewMgr::OnWorldChange() {
    // The views kept for factories visited earlier are cleared too, not just the one on show. The
    // FactoryView objects themselves stay in the map for reuse.
    for (auto& [id, view] : factoryViewDic) view->ClearData();
    if (FactoryUI) FactoryUI->ClearData();
    // A world reset keeps the same factory objects; the view of the current one must be built again.
    lastFactoryInfo = nullptr;
    // With no current view InitFactory skips its own clearing, which has been done above, and goes
    // straight to CreateView.
    currentFactoryView = nullptr;
    InitFactory();
}

void FactoryViewMgr::OnFloorUnlock(const SendArgs& args) {
    const FloorInfo* floor = PtrArg<FloorInfo>(args, 0);
    if (floor == nullptr || currentFactoryView == nullptr) return;
    // The floor's own view is updated first, then the factory's step view and the work that
    // follows a floor refresh. Those two and the camera move also run when the floor has no view
    // yet.
    if (FloorView* view = currentFactoryView->GetFloorViewWithInfo(floor)) {
        view->OnFloorUnlock();
        view->RefreshFloorView();
    }
    currentFactoryView->SetFactoryStepView();
    currentFactoryView->WhenFloorViewRefresh();
    // The new canal glides into the picture whole, its locks and its level panel.
    CameraMgr::Instance().FrameFloor(floor->GetFloorID(), floor->FactoryID, true);
}

void FactoryViewMgr::OnFloorUpgrade(const SendArgs& args) {
    if (args.size() < 2 || currentFactoryView == nullptr || currentFactoryView->FactoryInfo == nullptr) return;
    // The message carries the factory id and then the floor id. Since the floor is looked up by
    // its id alone, an upgrade in another factory must stop here, or it would show on the floor
    // with the same id in this one.
    if (MsgArg<int>(args, 0) != currentFactoryView->FactoryInfo->FactoryID) return;
    if (FloorView* view = currentFactoryView->GetFloorViewWithID(MsgArg<int>(args, 1))) view->OnFloorUpgrade();
    currentFactoryView->RefreshFloor();
    if (FactoryUI) FactoryUI->RefreshUI();
}

void FactoryViewMgr::OnUnlockAllView() {
    if (currentFactoryView == nullptr) return;
    // Floor views are created before the refresh, so that the refresh reaches the new ones as
    // well.
    currentFactoryView->CreateFloorView();
    currentFactoryView->RefreshFloor();
    if (FactoryUI) FactoryUI->RefreshUI();
}

void FactoryViewMgr::OnFloorEarnCoin(const SendArgs& args) {
    if (args.size() < 3 || currentFactoryView == nullptr) return;
    if (FloorView* view = currentFactoryView->GetFloorViewWithID(MsgArg<int>(args, 0)))
        view->ShowEarn(MsgArg<double>(args, 1), MsgArg<int>(args, 2));
}

void FactoryViewMgr::OnRefreshFloorView(const SendArgs& args) {
    if (currentFactoryView == nullptr) return;
    const FloorInfo* floor = PtrArg<FloorInfo>(args, 0);
    // Only the named floor's view is redrawn here, but the factory-wide refresh at the end runs
    // whether or not a view was found.
    if (FloorView* view = currentFactoryView->GetFloorViewWithInfo(floor)) view->RefreshFloorView();
    // A floor refreshed while its building timer runs has just been bought: the camera shows its site.
    if (floor != nullptr && floor->State == FloorState::WaitCutDown &&
        floor->FactoryID == FactoryMgr::Instance().CurFactoryID())
        CameraMgr::Instance().FrameFloor(floor->GetFloorID(), floor->FactoryID, true);
    currentFactoryView->WhenFloorViewRefresh();
    RefreshUI();
}

void FactoryViewMgr::OnProductInfoChange(const SendArgs& args) {
    if (args.size() < 3 || currentFactoryView == nullptr) return;
    FloorView* view = currentFactoryView->GetFloorViewWithID(MsgArg<int>(args, 0));
    const ProductInfo* product = PtrArg<ProductInfo>(args, 2);
    if (view == nullptr || product == nullptr) return;
    // The flag chooses the direction: true adds a view for the product, false removes it. Argument
    // 0 names the floor and argument 2 carries the product.
    if (MsgArg<bool>(args, 1))
        view->AddProductView(product);
    else
        view->RemoveProductView(product);
}

void FactoryViewMgr::OnFloorPrestigeUpgrade(const SendArgs& args) {
    if (currentFactoryView == nullptr) return;
    currentFactoryView->FloorPrestigeUpgrade(PtrArg<FloorInfo>(args, 0));
    if (FactoryUI) FactoryUI->RefreshUI();
}

void FactoryViewMgr::OnCheckUnlockTimeChange() {
    if (FactoryUI) FactoryUI->RefreshUnlock();
}

void FactoryViewMgr::OnRefreshAllFloorGain() {
    if (currentFactoryView) currentFactoryView->RefreshAllFloorIncome();
}

// Shows a reward as a floating label over the product it belongs to. The way there goes from the
// product to its floor, to the product's view and to an icon inside its model; a gap anywhere ends
// the handler before a label is taken from the pool.
void FactoryViewMgr::OnPlusReward(const SendArgs& args) {
    const ProductInfo* product = PtrArg<ProductInfo>(args, 0);
    if (currentFactoryView == nullptr || product == nullptr || args.size() < 2) return;
    FloorView* floor = currentFactoryView->GetFloorViewWithInfo(product->floorInfo);
    ProductView* view = floor ? floor->GetProductViewByInfo(product) : nullptr;
    if (view == nullptr) {
        engine::LogWarning("OnPlusReward没有找到对于的ProductView,故不创建表现");
        return;
    }
    engine::GameObject* icon = view->ItemGO ? view->ItemGO->Find("StarPowerupIcon") : nullptr;
    if (icon == nullptr) {
        engine::LogWarning("不应该啊 ，没有找到对应的模型StarPowerupIcon");
        return;
    }
    engine::GameObject* label = ObjectPool::Instance().Get("Particle", "coinCount", false);
    if (label == nullptr) return;
    label->transform().SetPosition(icon->transform().Position());
    // A pooled label may still carry the proxy from an earlier use, so one is added only if
    // missing. The position is set before the proxy receives its amount.
    if (auto* proxy = Util::AddMissingComponent<FxEarnProxy>(label)) proxy->SetData(MsgArg<double>(args, 1), true);
}

void FactoryViewMgr::OnProductInfoChangeModel(const SendArgs& args) {
    const ProductInfo* product = PtrArg<ProductInfo>(args, 0);
    if (currentFactoryView == nullptr || product == nullptr) return;
    if (FloorView* floor = currentFactoryView->GetFloorViewWithInfo(product->floorInfo))
        if (ProductView* view = floor->GetProductViewByInfo(product)) view->ChangeModel();
}

void FactoryViewMgr::MoveComplete(int, const std::string&, const ProductInfo*) {
    if (currentFactoryView == nullptr) engine::LogError("current Factory View is null!");
}

// Decides whether a press and release count as a tap, finds the object under it and offers it
// first to the current view, then to listeners of DealClickObj. The arguments are the press point,
// the release point and the interface state.
void FactoryViewMgr::OnPlayerClickUp(const SendArgs& args) {
    if (args.size() < 3) return;
    const auto& down = MsgArg<engine::Vec3>(args, 0);
    const auto& up = MsgArg<engine::Vec3>(args, 1);
    const auto& mes = MsgArg<ClickMesWithUI>(args, 2);
    const float screenH = static_cast<float>(engine::Camera::ScreenSize().y);
    // On a screen 2000 pixels high the limit is 20: a finger that slid 9 across and 12 down moved
    // 15 and still taps, while 18 and 24 make 30 and count as a drag.
    if (glm::length(engine::Vec2(up.x - down.x, up.y - down.y)) > 0.01f * screenH) return;
    // A tap that hits nothing gives null, and that null is still passed on below, so receivers
    // must accept it.
    engine::GameObject* clicked = Tool::ScenePosOnUI({up.x, up.y}) ? nullptr : Tool::ClickObj({up.x, up.y}, true, true);
    FactoryInfo* factory = FactoryMgr::Instance().GetCurrentFactory();
    // Taps are dropped when they began over the interface state reported by the sender, or when
    // the factory is missing or still locked.
    if (mes.isPointUI || factory == nullptr || !factory->IsUnlock()) return;
    if (currentFactoryView) currentFactoryView->DealClickObj(clicked);
    Send::SendMsg(SendType::DealClickObj, {std::any(clicked), std::any(factory->FactoryID)});
}

} // namespace SampleView
