// The countdown of one boost strength, kept as an absolute end time on the real clock.
#pragma once

#include <cstdint>
#include <string>

#include "game/frame/RefDataTypes.h"

/// One strength of boost (x2, x4, ...) runs at most once at a time: buying more of it while it runs pushes
/// its end further out. The end time is a Unix second, so the countdown goes on while the game is closed, and
/// the time of the last save is kept beside it so that the time away can pay the part of it that was boosted.
class BoostTimer {
  public:
    /// Takes multiple and icon from the first boost row of this type, restores both stamps and counts once.
    explicit BoostTimer(BoostType type);

    BoostType type;
    std::string iconStr;
    float multiple = 1.0f;
    std::int64_t OffestTime = 0; ///< seconds left at the last count; negative once over
    float curTime = 0.0f;        ///< seconds counted towards the next count
    float refreshTime = 1.0f;
    bool inUse = false; ///< the countdown is running

    /// The end time, Unix seconds; setting it writes "BoostTotalTime_" + type name.
    std::int64_t TotalTime() const { return m_totalTime; }
    void SetTotalTime(std::int64_t value);
    /// The last save or restart, Unix seconds; setting it writes "BoostLastTime_" + type name.
    std::int64_t LastTime() const { return m_lastTime; }
    void SetLastTime(std::int64_t value);

    /// Starts the countdown anew when it is over, then adds `addTime` seconds to it.
    void AddTime(std::int64_t addTime);
    /// Compares the end time with now, ends the countdown when it is over, and sends `BoostTime`.
    void CountTime();
    /// A running countdown counts once a second.
    void Update(float dt);
    void QuitGame();
    /// The boost time that was left at the last save (0 when none was).
    std::int64_t GetChange() const;

    std::string TotalTimeKey() const;
    std::string LastTimeKey() const;

  private:
    std::int64_t m_totalTime = 0;
    std::int64_t m_lastTime = 0;
};
