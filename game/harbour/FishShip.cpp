/*
 * Puts a new ship into ShipCome1 once its fishModule is set.
 */
#include "game/harbour/FishShip.h"

#include <memory>

#include "game/harbour/ShipCome1.h"

FishShip::FishShip(FishModule* module) : fishModule(module) {
    stateMachine.ChangeState(std::make_unique<ShipCome1>(this));
}
