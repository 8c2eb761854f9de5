/*
 * Checks the floor's current boat on every update and sails out while it is near the start.
 */
#include "game/harbour/LittleBoadWatingState.h"

#include <memory>

#include "game/economy/FloorInfo.h"
#include "game/harbour/LittleBoadGoToMission.h"

void LittleBoadWatingState::StateUpdate(float, float) {
    if (!unit->HasUnlock || unit->floor == nullptr) return;
    ProductInfo* product = unit->floor->curActiveProductInfo;
    // A Progress of 29.9 still sends the boat out, 30 does not.
    if (product == nullptr || product->Progress >= BoatListenProcess) return;
    unit->stateMachine.ChangeState(std::make_unique<LittleBoadGoToMission>(unit, product));
}
