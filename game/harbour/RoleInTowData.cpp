/*
 * Loads the tower's strolls as one list per deck and looks them up by deck and line, both in the
 * template's child order.
 */
#include "game/harbour/RoleInTowData.h"

#include "game/harbour/PathDataTool.h"

void RoleInTowData::Init() {
    ShipMoveHelp_World1.clear();
    engine::GameObject* root = PathDataTool::ReadTemplate("RoleMoveLine/RoleInTowData");
    if (!root) return;
    for (int i = 0; i < root->ChildCount(); ++i) {
        engine::GameObject* deck = root->GetChild(i);
        std::vector<std::unique_ptr<MoveHelp>> paths;
        for (int k = 0; k < deck->ChildCount(); ++k) {
            // A null path is stored too, so the later lines of the deck keep their index; a
            // visitor on it has a stroll of length 0.
            paths.push_back(PathDataTool::MakeMoveHelp(deck->GetChild(k), "RoleInTowData"));
        }
        ShipMoveHelp_World1.push_back(std::move(paths));
    }
}

MoveHelp* RoleInTowData::GetRandomeLine(int Layer, int lineIndex) const {
    if (Layer < 0 || Layer >= static_cast<int>(ShipMoveHelp_World1.size())) {
        engine::LogError("RoleInTowData: no deck " + std::to_string(Layer));
        return nullptr;
    }
    return PathDataTool::At(ShipMoveHelp_World1[static_cast<size_t>(Layer)], lineIndex, "RoleInTowData");
}
