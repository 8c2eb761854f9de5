// A scripted mission of the mission table and how far the player has taken it in this run.
#pragma once

#include "game/frame/RefMission.h"

enum class MissionState : std::int32_t { Idle = 0, Doing = 1, Complete = 2 };

/// One row of the mission table with its saved state: not given yet, in a slot, or collected. A scripted
/// mission is given once in a run; only a new world makes it idle again.
class MissionData {
  public:
    explicit MissionData(const RefMission* ref);

    const RefMission* refMission = nullptr;

    MissionState GetState() const { return m_state; }
    /// Sets and saves the state under "MissionState_" + id.
    void SetState(MissionState state);

  private:
    MissionState m_state = MissionState::Idle;
};
