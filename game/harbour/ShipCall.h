// A visiting ship at the dock, taking fish on board one a second.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/frame/BaseState.h"

class FishInfo;
class FishShip;

/// Loading: at most one fish a second is taken from the dock (newest first) and travels along "ToShip" onto
/// the ship. With the dock empty the ship waits, and the next fish to arrive is taken at once. When twenty
/// fish are on board the ship leaves (ShipOut).
class ShipCall : public NamedState<ShipCall, FishShip> {
  public:
    static constexpr std::string_view Name = "ShipCall";
    static constexpr int MaxStore = 20;

    using NamedState::NamedState;
    void StateStart() override { timer = timerGAP; }
    void StateUpdate(float mul, float Speed) override;
    void StateEnd() override {}

    std::vector<std::shared_ptr<FishInfo>> fishToShipInfos; ///< fish on their way from the dock, oldest first
    float timer = 0.0f;         ///< seconds toward the next fish
    float timerGAP = 1.0f;      ///< at most one fish a second
    int store = 0;              ///< fish on board
    int HasCallNum = 0;         ///< fish taken from the dock
};
