// The first leg of a visiting ship: in from the sea across the exits of floors 1 and 2.
#pragma once

#include <string_view>

#include "game/frame/BaseState.h"

class FishShip;
class FloorInfo;
class MoveHelp;

/// The ship sails along "ShipLine/Come". Between 230 and 280 units in, its route crosses the exits of the
/// first two floors: it holds still there while a product boat of either floor is between 420 and 550 along
/// its line. Past the end of the leg it goes on to ShipCome2.
class ShipCome1 : public NamedState<ShipCome1, FishShip> {
  public:
    static constexpr std::string_view Name = "ShipCome1";
    static constexpr float CrossFrom = 230.0f, CrossTo = 280.0f;         ///< the ship's stretch at the crossing
    static constexpr float ProductFrom = 420.0f, ProductTo = 550.0f;     ///< the boats' stretch there

    using NamedState::NamedState;
    void StateStart() override;
    void StateUpdate(float mul, float Speed) override;
    void StateEnd() override {}

    /// True when the ship must hold still this frame.
    bool IsWaiting() const;

    MoveHelp* moveHelp = nullptr;
    const FloorInfo* floorInfo_1 = nullptr; ///< floor position 0, or null
    const FloorInfo* floorInfo_2 = nullptr; ///< floor position 1, or null
};
