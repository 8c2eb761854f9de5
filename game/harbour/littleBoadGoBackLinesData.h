// The tow boats' way home: per floor position and layout, from the end of the line to the boat's berth.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/frame/Singleton.h"
#include "game/harbour/MoveHelp.h"

/// A tow boat that has brought its boat to the end of the floor's line sails home along this path; the path
/// ends at the berth, which is also where the boat's trips out start. Read from
/// "littleBoadGoBackLines/littleBoadGoBackLines_1" and "_2", one child per floor position.
class littleBoadGoBackLinesData : public Singleton<littleBoadGoBackLinesData> {
  public:
    void Init();

    /// The path of floor `FloorID` (1..5 cycling) in the layout of factory `WorldID`.
    MoveHelp* GetMoveHelp(int FloorID, int WorldID) const;

    std::vector<std::unique_ptr<MoveHelp>> ShipBackLineHelp_1;
    std::vector<std::unique_ptr<MoveHelp>> ShipBackLineHelp_2;
};
