// A visiting ship leaving the dock across the lanes of floors 3 to 5.
#pragma once

#include <string_view>

#include "game/frame/BaseState.h"

class FishShip;
class FloorInfo;
class MoveHelp;

/// On leaving, the store is paid for the full ship and the next ship is called. For its first 30 units the
/// ship crosses the lanes of floors 3 to 5 and holds still while a product boat of one of them is between 366
/// and 516 along its line; past the end of "ShipLine/Out" the module removes it.
class ShipOut : public NamedState<ShipOut, FishShip> {
  public:
    static constexpr std::string_view Name = "ShipOut";
    static constexpr float BoatListenProcess = 30.0f;
    static constexpr float ProductFrom = 366.0f, ProductTo = 516.0f;

    using NamedState::NamedState;
    void StateStart() override;
    void StateUpdate(float mul, float Speed) override;
    void StateEnd() override {}

    bool IsWaiting() const;

    MoveHelp* moveHelp = nullptr;
    const FloorInfo* floorInfo_3 = nullptr;
    const FloorInfo* floorInfo_4 = nullptr;
    const FloorInfo* floorInfo_5 = nullptr;
    bool removed = false; ///< RemoveFish was asked for; the module takes it out at the end of the frame
};
