// The second leg of a visiting ship: backing into the dock.
#pragma once

#include <string_view>

#include "game/frame/BaseState.h"

class FishShip;
class MoveHelp;

/// The ship follows "ShipLine/Come_2" into the dock without waiting for anything; past its end it starts
/// loading (ShipCall).
class ShipCome2 : public NamedState<ShipCome2, FishShip> {
  public:
    static constexpr std::string_view Name = "ShipCome2";

    using NamedState::NamedState;
    void StateStart() override;
    void StateUpdate(float mul, float Speed) override;
    void StateEnd() override {}

    MoveHelp* moveHelp = nullptr;
};
