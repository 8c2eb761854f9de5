/*
 * Borrows a factory model and floor views from their pools, binds them to one factory's data and
 * hands them back when the view is cleared. SetData takes the model, creates the floor views,
 * gathers the stage children and then shows those that fit the number of unlocked floors; a later
 * unlock repeats only that last part. ClearData keeps the hidden model for the next SetData, while
 * ClearFactoryView gives it up together with every pointer into it. Update works only while State
 * is InUse.
 */
#include "game/scene/FactoryView.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "game/economy/FactoryInfo.h"
#include "game/economy/FactoryMgr.h"
#include "game/economy/FloorInfo.h"
#include "game/frame/ObjectPool.h"
#include "game/frame/RefFloor.h"
#include "game/frame/Send.h"
#include "game/frame/ViewDistribute.h"
#include "game/harbour/PathDataTool.h"
#include "game/scene/ConveyorBeltMgr.h"
#include "game/scene/FactoryViewMgr.h"
#include "game/scene/FloorView.h"
#include "game/scene/Util.h"
#include "game/ui/FloorUI.h"

namespace SampleView {

namespace {

// The output is emptied even when the path is not found, so no children of an earlier model stay
// in it.
void FillChildren(engine::GameObject* root, std::string_view path, std::vector<engine::GameObject*>& out) {
    out.clear();
    engine::GameObject* list = Util::GetChild(root, path);
    if (list == nullptr) return;
    for (int i = 0; i < list->ChildCount(); ++i) out.push_back(list->GetChild(i));
}

// An index outside the list is ignored, so a model may have fewer stages than the callers ask for.
void ShowAt(std::vector<engine::GameObject*>& list, int index, bool shown) {
    if (index >= 0 && index < static_cast<int>(list.size())) Util::SetExpandActive(list[static_cast<size_t>(index)], shown);
}

} // namespace

// Defined here because the header only declares FloorView, and destroying the map's unique_ptr
// values needs the complete type.
FactoryView::FactoryView() = default;
FactoryView::~FactoryView() = default;

void FactoryView::SetData(::FactoryInfo* info) {
    FactoryInfo = info;
    if (FactoryInfo == nullptr) return;
    // A model kept by ClearData is used again instead of taking another from the pool.
    if (ItemGO == nullptr) {
        ItemGO = ObjectPool::Instance().Get("Factory", FactoryViewMgr::GetWorldModelName(FactoryInfo->FactoryID), false);
        if (ItemGO == nullptr) engine::LogError("FactoryView: no model for factory " + std::to_string(FactoryInfo->FactoryID));
    }
    Trans = ItemGO;
    conveyorBelt = ItemGO ? ItemGO->GetComponent<ConveyorBeltMgr>() : nullptr;
    State = ItemState::InUse;
    CreateFloorView();
    Util::SetExpandActive(ItemGO, true);
    // The stage lists must be filled before the two calls below, which switch their entries on and
    // off.
    ReadStages();
    SetFactoryStepView();
    WhenFloorViewRefresh();
}

void FactoryView::ReadStages() {
    FillChildren(ItemGO, "Environment/Grounds_Stage", Ground_Stage);
    FillChildren(ItemGO, "Environment/Tree_Stage", Trees_Stage);
    FillChildren(ItemGO, "Environment/Ladder/Ladder_Level", Ladder_Stage);
    FillChildren(ItemGO, "Environment/UnlockingView", Unlocking_Stage);
    LV5SpecialModel = Util::GetChild(ItemGO, "Environment/Ladder/Railing4");
}

void FactoryView::CreateFloorView() {
    if (FactoryInfo == nullptr || ItemGO == nullptr) return;
    for (const auto& floor : FactoryInfo->FloorDic()) {
        const int id = floor->RefFloor ? floor->RefFloor->FloorID : 0;
        // Floors that already have a view are skipped, so a repeated call only adds the ones still
        // lacking.
        if (floorViewDic.count(id) != 0) continue;
        const std::string slot = std::to_string(floor->GetFloorID());
        engine::GameObject* line = ItemGO->Find("Lines/Line_" + slot);
        if (line == nullptr) {
            engine::LogError("FactoryView: no \"Lines/Line_" + slot + "\" in the factory model");
            continue;
        }
        auto view = ViewDistribute::Instance().PoolOf<FloorView>().Get();
        view->SetView(line, ItemGO->Find("Environment/Decorates/Decorate_" + slot));
        // The raw pointer stays valid after the move, since only ownership passes to the map.
        FloorView* raw = view.get();
        floorViewDic.emplace(id, std::move(view));
        raw->SetData(floor.get());
    }
}

void FactoryView::SetFactoryStepView() {
    if (FactoryInfo == nullptr) return;
    const int n = FactoryInfo->HasUnlockFloorNum();
    Util::SetExpandActive(LV5SpecialModel, n == 5);
    // Exactly one ground and one tree stage fits the count: with three unlocked floors, entry 3 is
    // shown and the others from 1 to 5 are hidden.
    for (int i = 1; i <= 5; ++i) {
        ShowAt(Trees_Stage, i, n == i);
        ShowAt(Ground_Stage, i, n == i);
        ShowAt(Ladder_Stage, i, n == i);
    }
    // Ladders add up instead of replacing each other: with three unlocked floors, entries 0 to 3
    // are all shown. This has to follow the loop above, which leaves only entry 3 on.
    for (int k = 0; k < static_cast<int>(Ladder_Stage.size()); ++k) ShowAt(Ladder_Stage, k, n >= k);
    // Outside the first world type ladder 2 is shown whatever the count, so this must come after
    // the loop that may hide it.
    if (!FactoryMgr::Instance().isFirstWorldType(FactoryInfo->FactoryID)) ShowAt(Ladder_Stage, 2, true);
    ShowAt(Ground_Stage, 0, n == 0);
    ShowAt(Trees_Stage, 0, n == 0);
    // With nothing unlocked, ladder 1 is shown along with ladder 0.
    if (n == 0) ShowAt(Ladder_Stage, 1, true);
}

void FactoryView::WhenFloorViewRefresh() {
    if (FactoryInfo == nullptr) return;
    const auto& floors = FactoryInfo->FloorDic();
    for (int k = 0; k < static_cast<int>(Unlocking_Stage.size()); ++k) {
        // Entry k belongs to the floor at position k + 1, so the floor at position 0 has no entry
        // here. An entry without a matching floor is hidden.
        const size_t pos = static_cast<size_t>(k) + 1;
        const bool building = pos < floors.size() && floors[pos]->State == FloorState::WaitCutDown;
        Util::SetExpandActive(Unlocking_Stage[static_cast<size_t>(k)], building);
    }
}

void FactoryView::Update(float deltaTime) {
    if (State != ItemState::InUse) return;
    for (auto& [id, view] : floorViewDic) view->Update(deltaTime);
    if (conveyorBelt && FactoryInfo) conveyorBelt->Step(FactoryInfo->FactoryID, deltaTime);
}

void FactoryView::RefreshFloor() {
    for (auto& [id, view] : floorViewDic) {
        view->RefreshUI();
        if (view->FloorInfo && view->FloorInfo->State == FloorState::Unlock) view->ShowStepModel();
    }
}

void FactoryView::RefreshUI() {
    for (auto& [id, view] : floorViewDic) view->RefreshUI();
}

void FactoryView::RefreshAllFloorIncome() {
    for (auto& [id, view] : floorViewDic) view->RefreshIncome();
}

void FactoryView::FloorPrestigeUpgrade(const ::FloorInfo* floorInfo) {
    // All floors are refreshed first, then the upgraded one gets its own refresh and upgrade call
    // if it has a view.
    RefreshFloor();
    if (FloorView* view = GetFloorViewWithInfo(floorInfo)) {
        view->RefreshFloorView();
        view->OnFloorUpgrade();
    }
}

FloorView* FactoryView::GetFloorViewWithInfo(const ::FloorInfo* floorInfo) const {
    // The map is keyed by floor id, so a search by info object has to compare every view's
    // pointer.
    for (const auto& [id, view] : floorViewDic)
        if (view->FloorInfo == floorInfo) return view.get();
    return nullptr;
}

FloorView* FactoryView::GetFloorViewWithID(int floorID) const {
    auto it = floorViewDic.find(floorID);
    return it == floorViewDic.end() ? nullptr : it->second.get();
}

FloorView* FactoryView::GetFloorViewByOrder(int order) const {
    if (floorViewDic.empty()) return nullptr;
    // The empty case has to be ruled out above, because std::clamp needs its upper bound to be no
    // less than the lower. With five views, order 9 gives the last one.
    order = std::clamp(order, 0, static_cast<int>(floorViewDic.size()) - 1);
    auto it = floorViewDic.begin();
    std::advance(it, order);
    return it->second.get();
}

void FactoryView::DealClickObj(engine::GameObject* clicked) {
    for (auto& [id, view] : floorViewDic)
        if (view->floorUI) view->floorUI->DealClick(clicked);
}

void FactoryView::UISetAcitve(bool isActive) {
    for (auto& [id, view] : floorViewDic)
        if (view->floorUI) view->floorUI->SetExpandActive(isActive);
    Send::SendMsg(SendType::FactoryViewUISetAcive, {std::any(isActive)});
}

void FactoryView::OnFloorUnlock() {
    SetFactoryStepView();
    WhenFloorViewRefresh();
}

void FactoryView::ClearFloorViews() {
    for (auto& [id, view] : floorViewDic) {
        view->ClearDataAndView();
        // Moving the view out leaves a null pointer in the map, so the entries must not be used
        // again before the clear below.
        ViewDistribute::Instance().PoolOf<FloorView>().Recycle(std::move(view));
    }
    floorViewDic.clear();
}

void FactoryView::ClearData() {
    State = ItemState::None;
    ClearFloorViews();
    Util::SetExpandActive(ItemGO, false);
}

void FactoryView::ClearFactoryView(bool, bool) {
    State = ItemState::None;
    ClearFloorViews();
    // The surfaces return to rest while the belt pointer is still valid, before the pool takes the
    // model.
    if (conveyorBelt) conveyorBelt->ResetOffsets();
    if (ItemGO) ObjectPool::Instance().Recycle(ItemGO, true);
    // A null ItemGO is what makes the next SetData take a model from the pool. The stage lists
    // below point into the returned model, so they go too.
    ItemGO = Trans = nullptr;
    conveyorBelt = nullptr;
    Trees_Stage.clear();
    Ground_Stage.clear();
    Ladder_Stage.clear();
    Unlocking_Stage.clear();
    LV5SpecialModel = nullptr;
}

} // namespace SampleView
