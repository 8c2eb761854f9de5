#include "game/harbour/FactoryUIPosData.h"

#include "game/harbour/PathDataTool.h"

namespace {
void ReadAnchors(const char* name, std::vector<engine::Transform*>& out) {
    engine::GameObject* root = PathDataTool::ReadTemplate(name);
    if (!root) return;
    for (int i = 0; i < root->ChildCount(); ++i) out.push_back(&root->GetChild(i)->transform());
}
} // namespace

void FactoryUIPosData::Init() {
    ShipMoveHelp_World1.clear();
    ShipMoveHelp_World2.clear();
    ReadAnchors("FactoryUIPosData/FactoryUIPosData_1", ShipMoveHelp_World1);
    ReadAnchors("FactoryUIPosData/FactoryUIPosData_2", ShipMoveHelp_World2);
}

engine::Transform* FactoryUIPosData::GetMoveHelp(int FloorID, int WorldID) const {
    return PathDataTool::At(PathDataTool::IsSecondLayout(WorldID) ? ShipMoveHelp_World2 : ShipMoveHelp_World1, PathDataTool::FloorSlot(FloorID),
                            "FactoryUIPosData");
}
