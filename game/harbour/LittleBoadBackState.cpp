/*
 * Counts the trip home in frame time and then puts the boat back into the waiting state.
 */
#include "game/harbour/LittleBoadBackState.h"

#include <memory>

#include "engine/core/FrameTime.h"
#include "game/harbour/LittleBoadWatingState.h"
#include "game/harbour/littleBoadGoBackLinesData.h"

void LittleBoadBackState::StateStart() {
    Process = 0.0f;
    moveHelp = littleBoadGoBackLinesData::Instance().GetMoveHelp(unit->FloorID, unit->FactoryID);
}

void LittleBoadBackState::StateUpdate(float, float) {
    // A frame of 0.1 s adds 0.01, so the trip takes about 100 such frames.
    Process += engine::GetFrameTime().deltaTime() / NeedTime;
    if (Process >= 1.0f) unit->stateMachine.ChangeState(std::make_unique<LittleBoadWatingState>(unit));
}
