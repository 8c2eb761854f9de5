/*
 * Loads the coin anchors of both canal layouts and looks them up by world, floor and stage. Init
 * must run before GetDiviedeData can find an anchor. The lists hold pointers into the templates
 * and do not own them.
 */
#include "game/harbour/CoinCountPosData.h"

#include "game/harbour/PathDataTool.h"

namespace {
void ReadLayout(const char* name, std::vector<std::vector<engine::Transform*>>& out) {
    engine::GameObject* root = PathDataTool::ReadTemplate(name);
    // A missing template leaves the list empty, so later lookups log an error and return null.
    if (!root) return;
    for (int i = 0; i < root->ChildCount(); ++i) {
        engine::GameObject* floor = root->GetChild(i);
        std::vector<engine::Transform*> anchors;
        for (int k = 0; k < floor->ChildCount(); ++k)
            anchors.push_back(&floor->GetChild(k)->transform());
        // A floor without anchors is still added, because the position in the list is the floor
        // slot.
        out.push_back(std::move(anchors));
    }
}
} // namespace

void CoinCountPosData::Init() {
    DividesData_1.clear();
    DividesData_2.clear();
    ReadLayout("CoinCountPos/CoinCountPosData_1", DividesData_1);
    ReadLayout("CoinCountPos/CoinCountPosData_2", DividesData_2);
}

engine::Transform* CoinCountPosData::GetDiviedeData(int FloorID, int index, int WorldID) const {
    const auto& all = PathDataTool::IsSecondLayout(WorldID) ? DividesData_2 : DividesData_1;
    const int slot = PathDataTool::FloorSlot(FloorID);
    if (slot < 0 || slot >= static_cast<int>(all.size())) {
        engine::LogError("CoinCountPosData: no anchors for floor " + std::to_string(FloorID));
        return nullptr;
    }
    return PathDataTool::At(all[static_cast<size_t>(slot)], index, "CoinCountPosData");
}
