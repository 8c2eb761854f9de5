// One production goal of one factory: how many boats it has counted and whether it was claimed.
#pragma once

#include <cstdint>

#include "game/frame/RefAchievement.h"

/// Counting, a stored value the game itself never sets, and claimed.
enum class AchievementState : std::int32_t { Doing = 1, Skip = 2, Complete = 3 };

class AchievementInfo;

/// A row of the achievement table as one factory plays it. Its target grows with the factory's number; it
/// counts matching boats until it reaches the target and then waits to be claimed. The count lives in
/// memory and is written on SaveGame ("AchievementCurValue_{row}_{factory}"); the state is written when it
/// changes ("AchievementState_{row}_{factory}").
class AchievementData {
  public:
    AchievementData(AchievementInfo& info, const RefAchievement& row);

    AchievementInfo* achInfo = nullptr;
    const RefAchievement* refAchievement = nullptr;

    int CurValue() const { return m_curValue; }
    AchievementState State() const { return m_state; }

    /// Counts `value` when the kind and product match and the goal is still counting below its target;
    /// announces AchievementCanComplete when the target is reached.
    void AddValue(AchievementType type, int productID, int value);
    /// The target: (Difficulty + a tenth per factory after the first) x Condition.
    int GetCondition() const;
    float GetProgress() const;
    bool CanComplete() const;
    /// Claims a goal that reached its target: the factory's canal profit rises.
    void Complete();
    void SaveData() const;
    /// Back to counting from 0 (a new world).
    void Reset();

  private:
    std::string ValueKey() const;
    std::string StateKey() const;
    void SetState(AchievementState state);

    int m_curValue = 0;
    AchievementState m_state = AchievementState::Doing;
};
