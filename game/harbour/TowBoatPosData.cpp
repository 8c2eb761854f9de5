#include "game/harbour/TowBoatPosData.h"

#include "game/harbour/PathDataTool.h"

namespace {
void ReadAnchors(const char* name, std::vector<engine::Transform*>& out) {
    engine::GameObject* root = PathDataTool::ReadTemplate(name);
    if (!root) return;
    for (int i = 0; i < root->ChildCount(); ++i) out.push_back(&root->GetChild(i)->transform());
    // Only the anchors are used; the template itself is not shown.
    root->SetActive(false);
}
} // namespace

void TowBoatPosData::Init() {
    RootPos_1.clear();
    RootPos_2.clear();
    ReadAnchors("TowBoatPosData/TowBoatPosData_1", RootPos_1);
    ReadAnchors("TowBoatPosData/TowBoatPosData_2", RootPos_2);
}

engine::Transform* TowBoatPosData::GetMoveHelp(int FloorID, int WorldID) const {
    return PathDataTool::At(PathDataTool::IsSecondLayout(WorldID) ? RootPos_2 : RootPos_1, PathDataTool::FloorSlot(FloorID),
                            "TowBoatPosData");
}
