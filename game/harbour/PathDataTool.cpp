/*
 * Fills the harbour's path and anchor tables and supplies the helpers they share. InitAll runs the
 * Init of each table; a table reads its templates through ReadTemplate, directly or by way of
 * ReadChildPaths and ReadChildAnchors, which append one entry per child in child order. FloorSlot
 * and IsSecondLayout then turn a floor and a world id into the index and the layout to look up.
 */
#include "game/harbour/PathDataTool.h"

#include "engine/spline/RegisterSplineKinds.h"
#include "game/frame/ObjectPool.h"
#include "game/frame/ToolMgr.h"
#include "game/harbour/CoinCountPosData.h"
#include "game/harbour/FactoryUIPosData.h"
#include "game/harbour/FishLineData.h"
#include "game/harbour/FloorUIPosData.h"
#include "game/harbour/LinePlusLvUpFXPosData.h"
#include "game/harbour/RoleInTowData.h"
#include "game/harbour/RoleWolkRoad.h"
#include "game/harbour/ShipLineData.h"
#include "game/harbour/TowBoatPosData.h"
#include "game/harbour/TracksPathData.h"
#include "game/harbour/littleBoadGoBackLinesData.h"

void PathDataTool::InitAll() {
    FishLineData::Instance().Init();
    ShipLineData::Instance().Init();
    LinePlusLvUpFXPosData::Instance().Init();
    TowBoatPosData::Instance().Init();
    FactoryUIPosData::Instance().Init();
    FloorUIPosData::Instance().Init();
    CoinCountPosData::Instance().Init();
    TracksPathData::Instance().Init();
    littleBoadGoBackLinesData::Instance().Init();
    RoleWolkRoad::Instance().Init();
    RoleInTowData::Instance().Init();
}

engine::GameObject* PathDataTool::ReadTemplate(std::string_view name) {
    // Path templates carry splines and followers; make sure the loader knows them.
    engine::RegisterSplineKinds();
    // The result can be null, and the readers below then leave their lists as they were.
    return ObjectPool::Instance().Get("Data", name, false);
}

std::unique_ptr<MoveHelp> PathDataTool::MakeMoveHelp(engine::GameObject* node, std::string_view what) {
    // The path may sit on a descendant of the node. A null node takes the same logged route as a
    // node without a path.
    engine::Spline* spline = node ? node->GetComponentInChildren<engine::Spline>(true) : nullptr;
    if (!spline) {
        engine::LogError(std::string(what) + ": no path under '" +
                         (node ? node->Path() : std::string("(none)")) + "'");
        return nullptr;
    }
    return std::make_unique<MoveHelp>(spline);
}

// A child without a path still adds an entry, a null one, so the children after it keep their
// index and their floor. Code that uses the list has to expect null.
void PathDataTool::ReadChildPaths(const char* name, std::vector<std::unique_ptr<MoveHelp>>& out) {
    engine::GameObject* root = ReadTemplate(name);
    if (!root) return;
    for (int i = 0; i < root->ChildCount(); ++i)
        out.push_back(MakeMoveHelp(root->GetChild(i), name));
}

// The collected pointers refer to transforms owned by the template's children, so they are valid
// only while that template object exists.
void PathDataTool::ReadChildAnchors(const char* name, std::vector<engine::Transform*>& out, bool hide) {
    engine::GameObject* root = ReadTemplate(name);
    if (!root) return;
    for (int i = 0; i < root->ChildCount(); ++i)
        out.push_back(&root->GetChild(i)->transform());
    if (hide) root->SetActive(false);
}

// Floor ids count from 1 and repeat every five positions: floor 1 gives slot 0, floor 5 slot 4 and
// floor 6 slot 0 again.
int PathDataTool::FloorSlot(int FloorID) {
    return ToolMgr::GetRemainder(FloorID, 5) - 1;
}

bool PathDataTool::IsSecondLayout(int WorldID) {
    // The second world of every three uses the second layout: 2, 5 and 8 do, while 1, 3 and 4 use
    // the first.
    return ToolMgr::GetRemainder(WorldID, 3) == 2;
}

void PathDataTool::LogMissing(std::string_view what, int index, size_t count) {
    engine::LogError(std::string(what) + ": entry " + std::to_string(index) + " asked, the data holds " +
                     std::to_string(count));
}
