/*
 * Reads two parallel lists for each factory layout, the lines and their division fractions, and
 * looks both up by the same floor slot. For example, floor 7 in factory 5 reads slot 1 of the
 * second layout. Lookups hand out pointers and references into these lists, so what they return is
 * valid only until Init runs again.
 */
#include "game/harbour/ShipLineData.h"

#include "game/harbour/PathDataTool.h"

#include "engine/spline/SplineFollower.h"

void ShipLineData::Init() {
    ShipMoveHelp_World1.clear();
    DividesData_1.clear();
    ShipMoveHelp_World2.clear();
    DividesData_2.clear();
    ReadLayout("ShipLineData/ShipLineData_1", ShipMoveHelp_World1, DividesData_1);
    ReadLayout("ShipLineData/ShipLineData_2", ShipMoveHelp_World2, DividesData_2);
}

void ShipLineData::ReadLayout(const char* name, std::vector<std::unique_ptr<MoveHelp>>& lines,
                              std::vector<std::vector<double>>& divides) {
    engine::GameObject* root = PathDataTool::ReadTemplate(name);
    engine::GameObject* world = root ? root->Find("World_1") : nullptr;
    if (!world) {
        if (root) engine::LogError(std::string(name) + ": no \"World_1\"");
        // This layout's lists stay empty, so later lookups in it log an error and give no line and
        // no fractions.
        return;
    }
    for (int i = 0; i < world->ChildCount(); ++i) {
        engine::GameObject* lineNode = world->GetChild(i);
        auto line = PathDataTool::MakeMoveHelp(lineNode, name);
        std::vector<double> fractions;
        if (line) {
            // The followers authored under the line mark its division points, in child order. The path
            // helper's own follower object is not one of them.
            engine::GameObject* splineNode = &line->GetSpline()->gameObject();
            for (int k = 0; k < splineNode->ChildCount(); ++k) {
                engine::GameObject* c = splineNode->GetChild(k);
                if (c == line->Followe) continue;
                // A child without a follower adds no fraction.
                if (auto* f = c->GetComponent<engine::SplineFollower>())
                    fractions.push_back(f->StartPercent());
            }
        }
        // A null line and its empty fractions are still added, so that the floors after them keep
        // their slots.
        lines.push_back(std::move(line));
        divides.push_back(std::move(fractions));
    }
}

MoveHelp* ShipLineData::GetMoveHelp(int FloorID, int WorldID) const {
    const auto& lines = PathDataTool::IsSecondLayout(WorldID) ? ShipMoveHelp_World2 : ShipMoveHelp_World1;
    return PathDataTool::At(lines, PathDataTool::FloorSlot(FloorID), "ShipLineData");
}

const std::vector<double>& ShipLineData::GetDiviedeData(int FloorID, int WorldID) const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::vector<double> kNone;
    const auto& all = PathDataTool::IsSecondLayout(WorldID) ? DividesData_2 : DividesData_1;
    const int slot = PathDataTool::FloorSlot(FloorID);
    if (slot < 0 || slot >= static_cast<int>(all.size())) {
        engine::LogError("ShipLineData: no division points for floor " + std::to_string(FloorID));
        return kNone;
    }
    return all[static_cast<size_t>(slot)];
}
