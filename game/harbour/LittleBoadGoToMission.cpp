/*
 * Times the trip out to a boat, then starts the tow with the same productInfo.
 */
#include "game/harbour/LittleBoadGoToMission.h"

#include <memory>

#include "engine/core/FrameTime.h"
#include "game/harbour/LittleBoadKeepMission.h"
#include "game/harbour/MoveHelp.h"
#include "game/harbour/littleBoadGoBackLinesData.h"

void LittleBoadGoToMission::StateStart() {
    Process = 0.0f;
    // The way home ends at the berth, so its fraction 1 is where this trip starts. Without a path
    // StartPoint keeps its initial value.
    if (MoveHelp* back = littleBoadGoBackLinesData::Instance().GetMoveHelp(unit->FloorID, unit->FactoryID))
        StartPoint = back->GetByProcess(1.0f).position;
}

void LittleBoadGoToMission::StateUpdate(float, float) {
    Process += engine::GetFrameTime().deltaTime() / needTime;
    if (Process >= 1.0f)
        unit->stateMachine.ChangeState(std::make_unique<LittleBoadKeepMission>(unit, productInfo));
}
