#include "game/harbour/littleBoadGoBackLinesData.h"

#include "game/harbour/PathDataTool.h"

namespace {
void ReadPaths(const char* name, std::vector<std::unique_ptr<MoveHelp>>& out) {
    engine::GameObject* root = PathDataTool::ReadTemplate(name);
    if (!root) return;
    for (int i = 0; i < root->ChildCount(); ++i) out.push_back(PathDataTool::MakeMoveHelp(root->GetChild(i), name));
}
} // namespace

void littleBoadGoBackLinesData::Init() {
    ShipBackLineHelp_1.clear();
    ShipBackLineHelp_2.clear();
    ReadPaths("littleBoadGoBackLines/littleBoadGoBackLines_1", ShipBackLineHelp_1);
    ReadPaths("littleBoadGoBackLines/littleBoadGoBackLines_2", ShipBackLineHelp_2);
}

MoveHelp* littleBoadGoBackLinesData::GetMoveHelp(int FloorID, int WorldID) const {
    return PathDataTool::At(PathDataTool::IsSecondLayout(WorldID) ? ShipBackLineHelp_2 : ShipBackLineHelp_1, PathDataTool::FloorSlot(FloorID),
                            "littleBoadGoBackLinesData");
}
