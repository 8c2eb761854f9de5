/*
 * Loads fish from the dock's store onto the ship at a paced rate. Each fish is counted once when
 * taken and again when it arrives, and the second count sends the ship off.
 */
#include "game/harbour/ShipCall.h"

#include <algorithm>

#include "game/harbour/FishInfo.h"
#include "game/harbour/FishLineData.h"
#include "game/harbour/FishModule.h"
#include "game/harbour/FishShip.h"
#include "game/harbour/ShipOut.h"

void ShipCall::StateUpdate(float mul, float) {
    if (timer > timerGAP && HasCallNum < MaxStore) {
        const int fish = unit->fishModule ? unit->fishModule->fishStore.PopFish() : -1;
        if (fish >= 0) {
            // Subtracting keeps the overshoot: a timer at 1.2 goes on from 0.2.
            timer -= timerGAP;
            ++HasCallNum;
            fishToShipInfos.push_back(unit->fishModule->NewFish(FishLineData::Instance().ToShip.get(), fish));
        }
    } else {
        // Not reached while a due fish finds the dock empty, so the timer holds its value and
        // builds up no backlog.
        timer += mul;
    }
    if (store >= MaxStore) {
        // The ship leaves: this state is replaced, so nothing below may run on it.
        unit->stateMachine.ChangeState(std::make_unique<ShipOut>(unit));
        return;
    }
    for (auto& fish : fishToShipInfos) fish->Update(mul);
    auto kept = fishToShipInfos.begin();
    for (auto& fish : fishToShipInfos) {
        if (!fish->isOver()) {
            *kept++ = std::move(fish);
            continue;
        }
        ++store;
        if (unit->fishModule) unit->fishModule->RetireFish(std::move(fish));
    }
    fishToShipInfos.erase(kept, fishToShipInfos.end());
}
