/*
 * Sails the second leg on the ship's distance count, restarted from 0 on entry.
 */
#include "game/harbour/ShipCome2.h"

#include <memory>

#include "game/harbour/FishLineData.h"
#include "game/harbour/FishShip.h"
#include "game/harbour/MoveHelp.h"
#include "game/harbour/ShipCall.h"

void ShipCome2::StateStart() {
    moveHelp = FishLineData::Instance().ShipCome2.get();
    unit->MoveDistance = 0.0f;
}

void ShipCome2::StateUpdate(float mul, float Speed) {
    unit->MoveDistance += mul * Speed;
    const float length = moveHelp ? moveHelp->Lenght : 0.0f;
    // Must stay the last statement, since the change replaces this state.
    if (unit->MoveDistance > length) unit->stateMachine.ChangeState(std::make_unique<ShipCall>(unit));
}
