/*
 * Runs the departure of a ship: StateStart settles the visit with the fish module and caches the
 * path and three floors, then StateUpdate advances the ship unless IsWaiting holds it. Once the
 * distance passes the path length, the module is asked to take the ship away.
 */
#include "game/harbour/ShipOut.h"

#include "game/economy/FactoryInfo.h"
#include "game/harbour/FishLineData.h"
#include "game/harbour/FishModule.h"
#include "game/harbour/FishShip.h"
#include "game/harbour/MoveHelp.h"
#include "game/harbour/ShipCrossing.h"

void ShipOut::StateStart() {
    moveHelp = FishLineData::Instance().ShipGo.get();
    unit->MoveDistance = 0.0f;
    FishModule* module = unit->fishModule;
    if (module == nullptr) return;
    module->CallNewFish();
    module->AddMoneyStore();
    if (const FactoryInfo* factory = module->factoryInfo) {
        floorInfo_3 = factory->GetFloorInfoFromIndex(2);
        floorInfo_4 = factory->GetFloorInfoFromIndex(3);
        floorInfo_5 = factory->GetFloorInfoFromIndex(4);
    }
}

bool ShipOut::IsWaiting() const {
    // The distance is tested first, so from 30 units on the lanes are no longer checked and the
    // ship cannot stop again.
    return unit->MoveDistance < BoatListenProcess &&
           ShipCrossingBusy({floorInfo_3, floorInfo_4, floorInfo_5}, ProductFrom, ProductTo);
}

void ShipOut::StateUpdate(float mul, float Speed) {
    if (!IsWaiting()) unit->MoveDistance += mul * Speed;
    const float length = moveHelp ? moveHelp->Lenght : 0.0f;
    if (unit->MoveDistance > length && !removed && unit->fishModule != nullptr) {
        // The flag is set before the call so that later updates do not ask for the same ship
        // twice.
        removed = true;
        unit->fishModule->RemoveFish(unit);
    }
}
