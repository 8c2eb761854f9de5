// A ship visiting a fishing ground: in along two legs, loading at the dock, out again.
#pragma once

#include "game/frame/StateMachine.h"

class FishModule;

/// One visiting ship of a fishing ground. Its state machine runs ShipCome1 (first leg in, waiting for the
/// floors 1 and 2 crossing), ShipCome2 (backing into the dock), ShipCall (loading twenty fish) and ShipOut
/// (leaving across floors 3 to 5). A ship starts in ShipCome1 the moment it is made; when it starts to leave
/// it pays the store and the next ship is called, so one ship is arriving while the last one leaves.
class FishShip {
  public:
    explicit FishShip(FishModule* module);
    FishShip(const FishShip&) = delete;
    FishShip& operator=(const FishShip&) = delete;

    float MoveDistance = 0.0f;     ///< distance along the current leg's path; kept while loading
    FishModule* fishModule = nullptr;
    bool isOver = false;           ///< left and removed from the module; its view retires
    StateMachine<FishShip> stateMachine;
};
