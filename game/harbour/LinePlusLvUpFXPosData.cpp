#include "game/harbour/LinePlusLvUpFXPosData.h"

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

void LinePlusLvUpFXPosData::Init() {
    RootPos_1.clear();
    RootPos_2.clear();
    ReadAnchors("FloorLVUpPosData/FloorLVUpPosData_1", RootPos_1);
    ReadAnchors("FloorLVUpPosData/FloorLVUpPosData_2", RootPos_2);
}

engine::Transform* LinePlusLvUpFXPosData::GetPos(int FloorID, int WorldID) const {
    return PathDataTool::At(PathDataTool::IsSecondLayout(WorldID) ? RootPos_2 : RootPos_1, PathDataTool::FloorSlot(FloorID),
                            "LinePlusLvUpFXPosData");
}
