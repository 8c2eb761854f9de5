/*
 * Loads the overlay positions of both layouts from two templates and looks them up by floor and
 * world. Init fills four lists in child order, and the getters pick one list by layout and index
 * it by floor slot. The order of the children under each group therefore decides which floor they
 * serve.
 */
#include "game/harbour/FloorUIPosData.h"

#include "game/harbour/PathDataTool.h"

namespace {
void ReadChildren(const char* name, engine::GameObject* root, const char* group,
                  std::vector<engine::Transform*>& out) {
    engine::GameObject* parent = root->Find(group);
    // A missing group is logged and adds nothing to its list; the other group of the layout is
    // still read.
    if (!parent) {
        engine::LogError(std::string(name) + ": no \"" + group + "\"");
        return;
    }
    for (int i = 0; i < parent->ChildCount(); ++i)
        out.push_back(&parent->GetChild(i)->transform());
}

void ReadLayout(const char* name, std::vector<engine::Transform*>& tips,
                std::vector<engine::Transform*>& mains) {
    engine::GameObject* root = PathDataTool::ReadTemplate(name);
    if (!root) return;
    ReadChildren(name, root, "DamUpUI", tips);
    ReadChildren(name, root, "DamUI", mains);
}
} // namespace

void FloorUIPosData::Init() {
    // Clearing first lets Init run again without appending a second set after the first.
    TipTrs_1.clear();
    MainTrs_1.clear();
    TipTrs_2.clear();
    MainTrs_2.clear();
    ReadLayout("FloorUIPosData/FloorUIPosData_1", TipTrs_1, MainTrs_1);
    ReadLayout("FloorUIPosData/FloorUIPosData_2", TipTrs_2, MainTrs_2);
}

engine::Transform* FloorUIPosData::GetTipTr(int FloorID, int WorldID) const {
    return PathDataTool::At(PathDataTool::IsSecondLayout(WorldID) ? TipTrs_2 : TipTrs_1,
                            PathDataTool::FloorSlot(FloorID), "FloorUIPosData tip");
}

engine::Transform* FloorUIPosData::GetMainTr(int FloorID, int WorldID) const {
    return PathDataTool::At(PathDataTool::IsSecondLayout(WorldID) ? MainTrs_2 : MainTrs_1,
                            PathDataTool::FloorSlot(FloorID), "FloorUIPosData main");
}
