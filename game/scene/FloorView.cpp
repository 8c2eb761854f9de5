/*
 * Shows one floor by tying its FloorInfo to objects of the factory model and to pooled child
 * views. SetView must come first, as it finds the scene roots that SetData then fills with water,
 * gate, boat and tractor views. From then on Update moves the children each frame, while the
 * refresh methods apply the floor's state and show step to them. The child views are owned here
 * through unique_ptr but borrowed from ViewDistribute's pools, so each is cleared and recycled
 * rather than destroyed. ClearDataAndView undoes both setup calls.
 */
#include "game/scene/FloorView.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "game/economy/FactoryInfo.h"
#include "game/economy/FloorInfo.h"
#include "game/economy/ProductInfo.h"
#include "game/frame/ObjectPool.h"
#include "game/frame/ViewDistribute.h"
#include "game/harbour/CoinCountPosData.h"
#include "game/harbour/LinePlusLvUpFXPosData.h"
#include "game/harbour/PathDataTool.h"
#include "game/scene/CycleSelfProxy.h"
#include "game/scene/DoorView.h"
#include "game/scene/FxEarnProxy.h"
#include "game/scene/ProductView.h"
#include "game/scene/TractorView.h"
#include "game/scene/Util.h"
#include "game/scene/WaterPlaneView.h"
#include "game/ui/FloorUI.h"

namespace SampleView {

namespace {

// Returns the direct children in scene order, so a position in the list serves as the slot number
// of a plane, valve or decoration. A null object gives an empty list, which lets callers pass on a
// failed lookup.
std::vector<engine::GameObject*> ChildrenOf(engine::GameObject* obj) {
    std::vector<engine::GameObject*> out;
    if (obj == nullptr) return out;
    out.reserve(static_cast<size_t>(obj->ChildCount()));
    for (int i = 0; i < obj->ChildCount(); ++i) out.push_back(obj->GetChild(i));
    return out;
}

// Takes the view over and hands it to the pool of its type. The caller clears the view's data
// first and then drops the emptied pointer from its list.
template <class T>
void Recycle(std::unique_ptr<T> view) {
    ViewDistribute::Instance().PoolOf<T>().Recycle(std::move(view));
}

} // namespace

FloorView::FloorView() = default;
FloorView::~FloorView() = default;

// Zero stands for no floor bound.
int FloorView::FloorID() const { return FloorInfo ? FloorInfo->GetFloorID() : 0; }

void FloorView::SetView(engine::GameObject* line, engine::GameObject* decorateRoot) {
    ItemGO = line;
    Trans = line;
    UnlockRoot = Util::GetChild(line, "Unlock");
    LockRoot = Util::GetChild(line, "Lock");
    TrackRoot = Util::GetChild(line, "Unlock/Track");
    // The overlay is fetched once and kept if SetView runs again; ClearDataAndView gives it back
    // and leaves the pointer null, so the next SetView fetches one anew.
    if (!floorUI) {
        floorUI = ViewDistribute::Instance().PoolOf<FloorUI>().Get();
        engine::GameObject* panel = ObjectPool::Instance().Get("FactoryUI", "DamUI", false);
        engine::GameObject* badge = ObjectPool::Instance().Get("FactoryUI", "DamUpUI", false);
        floorUI->SetView(panel, badge);
    }
    // Rebuilt from scratch on each call, keeping only the children of Lock that have a Scaffold;
    // the others follow LockRoot alone.
    UnlockdingObjs.clear();
    if (LockRoot != nullptr)
        for (engine::GameObject* c : ChildrenOf(LockRoot))
            if (c->Find("Scaffold") != nullptr) UnlockdingObjs.push_back(c);
    decorateObj = ChildrenOf(decorateRoot);
}

// The order matters. Tractor views must exist before InitFloorView refreshes them, and they are
// bound to their tractors after it. ShowStepModel runs again at the end, because the gate and
// water views made by InitFloorView were not there yet when Refresh called it.
void FloorView::SetData(::FloorInfo* floor) {
    FloorInfo = floor;
    if (FloorInfo == nullptr) {
        engine::LogError("FloorInfo is null!");
        return;
    }
    RefreshTrackViewNum();
    if (floorUI) floorUI->SetData(FloorInfo);
    Refresh();
    State = ItemState::InUse;
    Util::SetExpandActive(ItemGO, true);
    InitFloorView();
    RefreshTrackViewINfo();
    ShowStepModel();
}

void FloorView::Refresh() {
    if (floorUI) floorUI->Refresh();
    ShowStepModel();
}

void FloorView::RefreshUI() {
    if (floorUI && FloorInfo) floorUI->Refresh();
}

void FloorView::RefreshIncome() {
    if (floorUI && FloorInfo && FloorInfo->State == FloorState::Unlock) floorUI->RefreshIncome();
}

// The views are built first, so that RefreshFloorView can apply the floor's state to all of them.
void FloorView::InitFloorView() {
    InitWaterView();
    InitDoorView();
    InitProductView();
    RefreshFloorView();
}

void FloorView::InitWaterView() {
    ClearWaterViews();
    Watersobjs = ChildrenOf(Util::GetChild(Trans, "Waters"));
    GateObj = ChildrenOf(Util::GetChild(Trans, "Gates"));
    const auto& levels = FloorInfo->waterLevelInfos;
    const int count = static_cast<int>(levels.size());
    for (int i = 0; i < count; ++i) {
        auto view = ViewDistribute::Instance().PoolOf<WaterPlaneView>().Get();
        // The open canal below and above the locks has no plane of its own: it is part of the floor model.
        if (i > 0 && i < count - 1) {
            // The planes are numbered without the lower open canal, hence the shift by one. With
            // four levels, levels 1 and 2 take planes 0 and 1, while levels 0 and 3 get none. A
            // missing plane or valve is passed as null.
            const size_t k = static_cast<size_t>(i - 1);
            view->SetView(k < Watersobjs.size() ? Watersobjs[k] : nullptr, k < GateObj.size() ? GateObj[k] : nullptr);
        } else {
            view->SetView(nullptr, nullptr);
        }
        view->SetData(levels[static_cast<size_t>(i)].get(), FloorInfo->Level());
        // One view is stored per level, even for those without a plane, so WaterPlaneViews keeps
        // the same indices as waterLevelInfos.
        WaterPlaneViews.push_back(std::move(view));
    }
}

void FloorView::InitDoorView() {
    ClearDoorViews();
    engine::GameObject* doors = Util::GetChild(Trans, "Unlock/Door");
    for (size_t i = 0; i < FloorInfo->doorInfos.size(); ++i) {
        engine::GameObject* door = doors && static_cast<int>(i) < doors->ChildCount() ? doors->GetChild(static_cast<int>(i)) : nullptr;
        if (door == nullptr) {
            engine::LogError("FloorView: no gate object " + std::to_string(i) + " on floor " + std::to_string(FloorID()));
            // The gate is skipped, so doorViews can be shorter than doorInfos and its indices need
            // not match.
            continue;
        }
        auto view = ViewDistribute::Instance().PoolOf<DoorView>().Get();
        view->SetView(door);
        view->SetData(&FloorInfo->doorInfos[i], FloorInfo);
        doorViews.push_back(std::move(view));
    }
}

void FloorView::InitProductView() {
    ClearProductViews();
    for (const auto& product : FloorInfo->productInfoList) AddProductView(product.get());
}

// Matches the number of tractor views to the floor's tractors, trimming from the back so that the
// remaining ones keep their index. With three views and two tractors the third is cleared and
// recycled. Added views are still unbound and need RefreshTrackViewINfo. No floor means none
// wanted.
void FloorView::RefreshTrackViewNum() {
    const size_t want = FloorInfo ? FloorInfo->TractorInfos.size() : 0;
    while (TrackViews.size() > want) {
        TrackViews.back()->ClearDataAndView();
        Recycle(std::move(TrackViews.back()));
        TrackViews.pop_back();
    }
    while (TrackViews.size() < want) TrackViews.push_back(ViewDistribute::Instance().PoolOf<TractorView>().Get());
}

// Binds only the views that have no tractor yet, so an upgrade that adds a tractor does not set up
// the running ones again.
void FloorView::RefreshTrackViewINfo() {
    if (FloorInfo == nullptr) return;
    for (size_t i = 0; i < TrackViews.size() && i < FloorInfo->TractorInfos.size(); ++i)
        if (TrackViews[i]->GetTractorInfo() == nullptr) TrackViews[i]->SetViewAndView(this, &FloorInfo->TractorInfos[i]);
}

void FloorView::RefreshFloorView() {
    refreshLockRoot();
    const bool open = FloorInfo && FloorInfo->State == FloorState::Unlock;
    SetWaterActive(open);
    Util::SetExpandActive(TrackRoot, open);
    for (auto& t : TrackViews) t->RefreshView();
    if (floorUI) floorUI->SetExpandActive(open);
    // The scaffold shows in these two states only; on an open floor it is off.
    SetInBudingActive(FloorInfo && (FloorInfo->State == FloorState::WaitCutDown ||
                                    FloorInfo->State == FloorState::CompleteCutDown));
}

void FloorView::refreshLockRoot() {
    if (FloorInfo == nullptr) return;
    const bool open = FloorInfo->State == FloorState::Unlock;
    Util::SetExpandActive(UnlockRoot, open);
    // The first floor of a factory (and the second of a fishing ground) shows its dry canal until it opens.
    const int pos = FloorInfo->GetFloorID();
    const bool keepsLock = pos == 1 || (pos == 2 && PathDataTool::IsSecondLayout(FloorInfo->FactoryID));
    // A closed third floor therefore shows neither root, while a closed first floor shows Lock.
    Util::SetExpandActive(LockRoot, keepsLock && !open);
}

// Applies two separate measures of progress: gates and water follow the level, tractors and
// decorations the show step.
void FloorView::ShowStepModel() {
    if (FloorInfo == nullptr) return;
    const int stage = FloorInfo->GetShowStep();
    const int lv = FloorInfo->Level();
    for (auto& d : doorViews) d->SetDoorModel(lv);
    for (auto& t : TrackViews) t->SetTrackModel(stage);
    for (auto& w : WaterPlaneViews) w->OnFloorLvUp(lv);
    const bool open = FloorInfo->State == FloorState::Unlock;
    // Decorations add up: at step 2 the objects 0 and 1 are on and the rest off. On a floor that
    // is not open all are off.
    for (size_t k = 0; k < decorateObj.size(); ++k)
        Util::SetExpandActive(decorateObj[k], open && static_cast<int>(k) < stage);
}

void FloorView::SetInBudingActive(bool isActive) {
    for (engine::GameObject* o : UnlockdingObjs) Util::SetExpandActive(o, isActive);
}

void FloorView::SetWaterActive(bool isActive) {
    for (auto& w : WaterPlaneViews) w->SetExpandActive(isActive);
}

void FloorView::Update(float deltaTime) {
    // Nothing moves before SetData has finished or after ClearDataAndView.
    if (State != ItemState::InUse) return;
    for (auto& d : doorViews) d->Update(deltaTime);
    for (auto& w : WaterPlaneViews) w->Update();
    // Boats are placed before the tractors update, so a tractor that holds one in FoloweView can
    // work from this frame's position.
    for (auto& p : productUseList) p->SetPos();
    for (auto& t : TrackViews) t->Update();
}

// The returned pointer is borrowed. It stays valid when the list grows, since the list holds
// unique_ptrs, but not after the boat's view is removed.
ProductView* FloorView::AddProductView(const ProductInfo* productInfo) {
    if (productInfo == nullptr) return nullptr;
    auto view = ViewDistribute::Instance().PoolOf<ProductView>().Get();
    view->Parent = Trans;
    view->SetDataAndView(productInfo);
    productUseList.push_back(std::move(view));
    return productUseList.back().get();
}

// Boats are matched by the address of their record, and an unknown one changes nothing. FoloweView
// is a raw pointer, so it has to be reset before the view goes back to the pool, where another
// boat could take it.
void FloorView::RemoveProductView(const ProductInfo* productInfo) {
    auto it = std::find_if(productUseList.begin(), productUseList.end(),
                           [productInfo](const std::unique_ptr<ProductView>& v) { return v->ProductInfo == productInfo; });
    if (it == productUseList.end()) return;
    // A tractor still roped to this boat lets go.
    for (auto& t : TrackViews)
        if (t->FoloweView == it->get()) t->FoloweView = nullptr;
    (*it)->ClearData();
    Recycle(std::move(*it));
    productUseList.erase(it);
}

ProductView* FloorView::GetProductViewByInfo(const ProductInfo* productInfo) const {
    for (const auto& v : productUseList)
        if (v->ProductInfo == productInfo) return v.get();
    return nullptr;
}

void FloorView::ShowEarn(double gain, int Stage) {
    if (FloorInfo == nullptr) return;
    // Stage counts from 1 and the anchors from 0, so Stage 1 reads anchor 0. Without an anchor no
    // label is taken from the pool.
    engine::Transform* anchor = CoinCountPosData::Instance().GetDiviedeData(FloorInfo->GetFloorID(), Stage - 1, FloorInfo->FactoryID);
    if (anchor == nullptr) return;
    engine::GameObject* label = ObjectPool::Instance().Get("Particle", "coinCount", false);
    if (label == nullptr) return;
    // Must come before SetData, which reads the label's position as the fixed point it rises from.
    label->transform().SetPosition(anchor->Position());
    if (auto* proxy = Util::AddMissingComponent<FxEarnProxy>(label)) proxy->SetData(gain, true);
}

void FloorView::PlayLevelUp(const engine::Vec3& at) {
    // One crown a floor: a level bought while the last one still shows starts that one again, so quick
    // level-ups never pile crowns into a blob.
    for (CycleSelfProxy* working : CycleSelfProxy::Working()) {
        // A running crown is recognised by the start of its name and by its exact position. Plain
        // equality works because both positions are read from the same anchor.
        if (working->gameObject().Name().rfind("LevelUp", 0) == 0 && working->transform().Position() == at) {
            working->Work(3.0f);
            return;
        }
    }
    engine::GameObject* fx = ObjectPool::Instance().Get("Particle", "LevelUp", false);
    if (fx == nullptr) return;
    fx->transform().SetLocalScale(engine::Vec3(4.0f));
    fx->transform().SetPosition(at);
    Util::AddMissingComponent<CycleSelfProxy>(fx)->Work(3.0f);
}

void FloorView::OnFloorUpgrade() {
    // The crown stands over the middle of the floor's locks (over its one chamber when it has no anchor).
    engine::Transform* anchor =
        FloorInfo ? LinePlusLvUpFXPosData::Instance().GetPos(FloorInfo->GetFloorID(), FloorInfo->FactoryID) : nullptr;
    if (anchor != nullptr)
        PlayLevelUp(anchor->Position());
    else if (!Watersobjs.empty())
        PlayLevelUp(Watersobjs[Watersobjs.size() / 2]->transform().Position());
    // An upgrade can change the number of tractors, so the views are counted first and the new
    // ones bound afterwards.
    RefreshTrackViewNum();
    RefreshTrackViewINfo();
}

void FloorView::OnFloorUnlock() {
    OnFloorUpgrade();
    // The floor has just changed state, so the tractors, including those just added, are refreshed
    // before the step models are applied.
    for (auto& t : TrackViews) t->RefreshView();
    ShowStepModel();
}

void FloorView::ClearWaterViews() {
    for (auto& w : WaterPlaneViews) {
        w->ClearDataAndView();
        Recycle(std::move(w));
    }
    // The loop leaves only null pointers behind, which the other methods would dereference if they
    // stayed in the list. The three clear methods below do the same.
    WaterPlaneViews.clear();
}

void FloorView::ClearDoorViews() {
    for (auto& d : doorViews) {
        d->ClearDataAndView();
        Recycle(std::move(d));
    }
    doorViews.clear();
}

void FloorView::ClearProductViews() {
    for (auto& p : productUseList) {
        p->ClearData();
        Recycle(std::move(p));
    }
    productUseList.clear();
}

void FloorView::ClearTractorViews() {
    for (auto& t : TrackViews) {
        t->ClearDataAndView();
        Recycle(std::move(t));
    }
    TrackViews.clear();
}

void FloorView::ClearDataAndView() {
    // Tractors go first, because they may still point at boats through FoloweView.
    ClearTractorViews();
    ClearProductViews();
    ClearDoorViews();
    ClearWaterViews();
    if (floorUI) {
        floorUI->ClearData();
        Recycle(std::move(floorUI));
    }
    State = ItemState::None;
    FloorInfo = nullptr;
    // These objects are only referenced here, so the pointers are dropped without recycling
    // anything.
    ItemGO = Trans = UnlockRoot = LockRoot = TrackRoot = nullptr;
    Watersobjs.clear();
    GateObj.clear();
    decorateObj.clear();
    UnlockdingObjs.clear();
}

} // namespace SampleView
