/*
 * Loads the return paths of both layouts and finds one by layout and floor slot.
 */
#include "game/harbour/littleBoadGoBackLinesData.h"

#include "game/harbour/PathDataTool.h"

void littleBoadGoBackLinesData::Init() {
    // Both lists are emptied first, so that a repeated Init does not append a second set behind
    // the first.
    ShipBackLineHelp_1.clear();
    ShipBackLineHelp_2.clear();
    PathDataTool::ReadChildPaths("littleBoadGoBackLines/littleBoadGoBackLines_1", ShipBackLineHelp_1);
    PathDataTool::ReadChildPaths("littleBoadGoBackLines/littleBoadGoBackLines_2", ShipBackLineHelp_2);
}

MoveHelp* littleBoadGoBackLinesData::GetMoveHelp(int FloorID, int WorldID) const {
    return PathDataTool::At(PathDataTool::IsSecondLayout(WorldID) ? ShipBackLineHelp_2 : ShipBackLineHelp_1,
                            PathDataTool::FloorSlot(FloorID), "littleBoadGoBackLinesData");
}
