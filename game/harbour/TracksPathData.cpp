/*
 * Turns the two track templates into four lists of paths, split by layout and side. Init fills
 * them through ReadTracks, and GetMoveHelp picks a list by side and layout, then an entry by floor
 * slot.
 */
#include "game/harbour/TracksPathData.h"

#include "game/harbour/PathDataTool.h"

namespace {
void ReadTracks(const char* name, std::vector<std::unique_ptr<MoveHelp>>& left,
                std::vector<std::unique_ptr<MoveHelp>>& right) {
    engine::GameObject* root = PathDataTool::ReadTemplate(name);
    // A missing template leaves both lists empty.
    if (!root) return;
    for (int i = 0; i < root->ChildCount(); ++i) {
        engine::GameObject* floor = root->GetChild(i);
        // Left and right are appended in the same pass, so one index means the same floor in both
        // lists. Each floor child must have its two track children in this order.
        left.push_back(PathDataTool::MakeMoveHelp(floor->GetChild(0), name));
        right.push_back(PathDataTool::MakeMoveHelp(floor->GetChild(1), name));
    }
    // Only the paths are used; the template itself is not shown.
    root->SetActive(false);
}
} // namespace

void TracksPathData::Init() {
    LeftPaths_1.clear();
    RightPaths_1.clear();
    LeftPaths_2.clear();
    RightPaths_2.clear();
    ReadTracks("TracksPathData/TracksPathData_1", LeftPaths_1, RightPaths_1);
    ReadTracks("TracksPathData/TracksPathData_2", LeftPaths_2, RightPaths_2);
}

MoveHelp* TracksPathData::GetMoveHelp(int FloorID, bool isLeft, int WorldID) const {
    const bool second = PathDataTool::IsSecondLayout(WorldID);
    const auto& list = isLeft ? (second ? LeftPaths_2 : LeftPaths_1) : (second ? RightPaths_2 : RightPaths_1);
    return PathDataTool::At(list, PathDataTool::FloorSlot(FloorID), "TracksPathData");
}
