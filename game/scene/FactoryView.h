// The factory on show: its model with the stage decorations, and one floor view per floor.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/scene/SceneTypes.h"

class ConveyorBeltMgr;
class FactoryInfo;
class FloorInfo;

namespace SampleView {

class FloorView;

/// The view of one factory, kept per factory id across switches. While it is the one on show it holds the
/// factory model ("Factory/World_{1..3}", by the factory's place in the cycle of three) with its grounds,
/// trees, ladders and scaffolds for the number of built floors, and a floor view for every floor; when the
/// player goes to another factory everything goes back to its pool.
///
/// Children of the model: "Environment/Grounds_Stage", "Environment/Tree_Stage",
/// "Environment/Ladder/Ladder_Level", "Environment/UnlockingView" (each child one stage),
/// "Environment/Ladder/Railing4", "Lines/Line_{1..5}", "Environment/Decorates/Decorate_{1..5}".
class FactoryView {
public:
    FactoryView();
    ~FactoryView();

    void SetData(::FactoryInfo* factoryInfo);
    /// State None, floor views cleared, model hidden (kept).
    void ClearData();
    /// Floor views cleared and returned, the model back to the pool.
    void ClearFactoryView(bool anim, bool right);
    void Update(float deltaTime);
    void CreateFloorView();
    void SetFactoryStepView();
    void WhenFloorViewRefresh();
    void RefreshFloor();
    void RefreshUI();
    void RefreshAllFloorIncome();
    void FloorPrestigeUpgrade(const ::FloorInfo* floorInfo);
    FloorView* GetFloorViewWithInfo(const ::FloorInfo* floorInfo) const;
    FloorView* GetFloorViewWithID(int floorID) const;
    /// By order in the dictionary, clamped to [0, count - 1]; null with no floor views.
    FloorView* GetFloorViewByOrder(int order) const;
    void DealClickObj(engine::GameObject* clicked);
    void UISetAcitve(bool isActive);
    void OnFloorUnlock();

    engine::GameObject* ItemGO = nullptr;
    engine::GameObject* Trans = nullptr;
    ::FactoryInfo* FactoryInfo = nullptr;
    ItemState State = ItemState::None;
    std::map<int, std::unique_ptr<FloorView>> floorViewDic; ///< floor id -> view
    std::vector<engine::GameObject*> Trees_Stage;
    std::vector<engine::GameObject*> Ground_Stage;
    std::vector<engine::GameObject*> Ladder_Stage;
    std::vector<engine::GameObject*> Unlocking_Stage;
    engine::GameObject* LV5SpecialModel = nullptr;
    ConveyorBeltMgr* conveyorBelt = nullptr;

private:
    void ClearFloorViews();
    void ReadStages();
};

} // namespace SampleView
