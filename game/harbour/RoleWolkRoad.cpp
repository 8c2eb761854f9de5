/*
 * Loads the two roads shared by the towers; when the template is missing, both stay as they were.
 */
#include "game/harbour/RoleWolkRoad.h"

#include "game/harbour/PathDataTool.h"

void RoleWolkRoad::Init() {
    engine::GameObject* root = PathDataTool::ReadTemplate("RoleMoveLine/RoleWolkRoad");
    if (!root) return;
    OutLine = PathDataTool::MakeMoveHelp(root->Find("Out"), "RoleWolkRoad Out");
    ComeLine = PathDataTool::MakeMoveHelp(root->Find("Come"), "RoleWolkRoad Come");
}
