// A tow boat at its berth, watching its floor's line for a boat to tow.
#pragma once

#include <string_view>

#include "game/frame/BaseState.h"
#include "game/harbour/LittleBoatInfo.h"
#include "game/harbour/PooledState.h"

/// Waits until the boat is bought and its floor's newest boat is still near the start of the line.
class LittleBoadWatingState : public NamedState<LittleBoadWatingState, LittleBoatInfo>,
                              public PooledState<LittleBoadWatingState> {
  public:
    static constexpr std::string_view Name = "LittleBoadWatingState";
    static constexpr float BoatListenProcess = 30.0f; ///< a boat further up the line than this is left alone

    using NamedState::NamedState;
    void StateStart() override {}
    void StateUpdate(float mul, float Speed) override;
    void StateEnd() override {}
};
