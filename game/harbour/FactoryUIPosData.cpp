/*
 * Loads the factory UI anchors of both layouts and returns one by world and floor.
 */
#include "game/harbour/FactoryUIPosData.h"

#include "game/harbour/PathDataTool.h"

void FactoryUIPosData::Init() {
    // Emptied first so that a repeated Init keeps no earlier anchors.
    ShipMoveHelp_World1.clear();
    ShipMoveHelp_World2.clear();
    PathDataTool::ReadChildAnchors("FactoryUIPosData/FactoryUIPosData_1", ShipMoveHelp_World1, false);
    PathDataTool::ReadChildAnchors("FactoryUIPosData/FactoryUIPosData_2", ShipMoveHelp_World2, false);
}

engine::Transform* FactoryUIPosData::GetMoveHelp(int FloorID, int WorldID) const {
    return PathDataTool::At(PathDataTool::IsSecondLayout(WorldID) ? ShipMoveHelp_World2 : ShipMoveHelp_World1,
                            PathDataTool::FloorSlot(FloorID), "FactoryUIPosData");
}
