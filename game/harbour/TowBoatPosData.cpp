/*
 * Loads the berth anchors of both pier layouts into two lists and looks one up by layout first,
 * then by floor slot; Init must run before a lookup can find anything.
 */
#include "game/harbour/TowBoatPosData.h"

#include "game/harbour/PathDataTool.h"

void TowBoatPosData::Init() {
    RootPos_1.clear();
    RootPos_2.clear();
    PathDataTool::ReadChildAnchors("TowBoatPosData/TowBoatPosData_1", RootPos_1, true);
    PathDataTool::ReadChildAnchors("TowBoatPosData/TowBoatPosData_2", RootPos_2, true);
}

engine::Transform* TowBoatPosData::GetMoveHelp(int FloorID, int WorldID) const {
    return PathDataTool::At(PathDataTool::IsSecondLayout(WorldID) ? RootPos_2 : RootPos_1,
                            PathDataTool::FloorSlot(FloorID), "TowBoatPosData");
}
