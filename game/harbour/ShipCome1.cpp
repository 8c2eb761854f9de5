/*
 * Sails the first leg on the ship's own distance count, pausing at the crossing and handing over
 * to ShipCome2 past the end.
 */
#include "game/harbour/ShipCome1.h"

#include <memory>

#include "game/economy/FactoryInfo.h"
#include "game/harbour/FishLineData.h"
#include "game/harbour/FishModule.h"
#include "game/harbour/FishShip.h"
#include "game/harbour/MoveHelp.h"
#include "game/harbour/ShipCome2.h"
#include "game/harbour/ShipCrossing.h"

void ShipCome1::StateStart() {
    moveHelp = FishLineData::Instance().ShipCome1.get();
    unit->MoveDistance = 0.0f;
    // Without a fish module both floors stay null and block nothing.
    if (const FactoryInfo* factory = unit->fishModule ? unit->fishModule->factoryInfo : nullptr) {
        floorInfo_1 = factory->GetFloorInfoFromIndex(0);
        floorInfo_2 = factory->GetFloorInfoFromIndex(1);
    }
}

bool ShipCome1::IsWaiting() const {
    const float d = unit->MoveDistance;
    return d > CrossFrom && d < CrossTo && ShipCrossingBusy({floorInfo_1, floorInfo_2}, ProductFrom, ProductTo);
}

void ShipCome1::StateUpdate(float mul, float Speed) {
    // The check uses the distance from before this frame's step, so a held ship resumes from the
    // same point.
    if (!IsWaiting()) unit->MoveDistance += mul * Speed;
    const float length = moveHelp ? moveHelp->Lenght : 0.0f;
    if (unit->MoveDistance > length) unit->stateMachine.ChangeState(std::make_unique<ShipCome2>(unit));
}
