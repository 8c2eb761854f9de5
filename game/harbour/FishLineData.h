// The paths of the fishing ground: one per fish machine, the ships' legs in and out, and dock to ship.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/frame/Singleton.h"
#include "game/harbour/MoveHelp.h"

/// Factories of the fishing-ground layout share one set of fishing paths ("FishLineData"): fish swim from
/// each machine to the dock along "FishLine"'s children, ships sail in along "ShipLine/Come" and
/// "ShipLine/Come_2" and out along "ShipLine/Out", and loaded fish go from the dock to the ship along
/// "ToShip".
class FishLineData : public Singleton<FishLineData> {
  public:
    void Init();

    /// The path of fish machine `index` (0-based).
    MoveHelp* GetMoveHelp(int index) const;

    std::vector<std::unique_ptr<MoveHelp>> ShipMoveHelp;
    std::unique_ptr<MoveHelp> ShipCome1;
    std::unique_ptr<MoveHelp> ShipCome2;
    std::unique_ptr<MoveHelp> ShipGo;
    std::unique_ptr<MoveHelp> ToShip;
};
