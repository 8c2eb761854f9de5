// A tow boat sailing home to its berth after a tow.
#pragma once

#include <string_view>

#include "game/frame/BaseState.h"
#include "game/harbour/LittleBoatInfo.h"
#include "game/harbour/PooledState.h"

class MoveHelp;

/// Ten seconds along the floor's way home, from the end of the line to the berth.
class LittleBoadBackState : public NamedState<LittleBoadBackState, LittleBoatInfo>,
                            public PooledState<LittleBoadBackState> {
  public:
    static constexpr std::string_view Name = "LittleBoadBackState";
    static constexpr float NeedTime = 10.0f;

    explicit LittleBoadBackState(LittleBoatInfo* boat) : NamedState(boat), LittleBoadInfo(boat) {}
    void StateStart() override;
    void StateUpdate(float mul, float Speed) override;
    void StateEnd() override {}

    MoveHelp* moveHelp = nullptr; ///< the floor's way home
    float Process = 0.0f;         ///< 0 at the end of the line, 1 at the berth
    LittleBoatInfo* LittleBoadInfo;
};
