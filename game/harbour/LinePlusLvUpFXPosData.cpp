/*
 * Keeps the level-up anchors of two layouts, filled by Init and picked by floor and world in
 * GetPos.
 */
#include "game/harbour/LinePlusLvUpFXPosData.h"

#include "game/harbour/PathDataTool.h"

void LinePlusLvUpFXPosData::Init() {
    RootPos_1.clear();
    RootPos_2.clear();
    // The last argument switches the template root off once its children's transforms are
    // collected.
    PathDataTool::ReadChildAnchors("FloorLVUpPosData/FloorLVUpPosData_1", RootPos_1, true);
    PathDataTool::ReadChildAnchors("FloorLVUpPosData/FloorLVUpPosData_2", RootPos_2, true);
}

engine::Transform* LinePlusLvUpFXPosData::GetPos(int FloorID, int WorldID) const {
    return PathDataTool::At(PathDataTool::IsSecondLayout(WorldID) ? RootPos_2 : RootPos_1,
                            PathDataTool::FloorSlot(FloorID), "LinePlusLvUpFXPosData");
}
