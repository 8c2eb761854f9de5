/*
 * Loads the fishing ground's paths from one template and hands out the machine paths by index.
 * Init has to run before the paths are used: until then the list is empty and the ship and dock
 * pointers are null.
 */
#include "game/harbour/FishLineData.h"

#include "game/harbour/PathDataTool.h"

void FishLineData::Init() {
    ShipMoveHelp.clear();
    engine::GameObject* root = PathDataTool::ReadTemplate("FishLineData");
    if (!root) return;
    if (engine::GameObject* lines = root->Find("FishLine")) {
        // Child order decides the machine: the first child becomes path 0.
        for (int i = 0; i < lines->ChildCount(); ++i) {
            ShipMoveHelp.push_back(PathDataTool::MakeMoveHelp(lines->GetChild(i), "FishLineData"));
        }
    } else {
        engine::LogError("FishLineData: no \"FishLine\"");
    }
    ShipCome1 = PathDataTool::MakeMoveHelp(root->Find("ShipLine/Come"), "FishLineData ShipLine/Come");
    ShipCome2 = PathDataTool::MakeMoveHelp(root->Find("ShipLine/Come_2"), "FishLineData ShipLine/Come_2");
    ShipGo = PathDataTool::MakeMoveHelp(root->Find("ShipLine/Out"), "FishLineData ShipLine/Out");
    ToShip = PathDataTool::MakeMoveHelp(root->Find("ToShip"), "FishLineData ToShip");
}

MoveHelp* FishLineData::GetMoveHelp(int index) const {
    return PathDataTool::At(ShipMoveHelp, index, "FishLineData");
}
