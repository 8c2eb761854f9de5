// Play-time events: the minute reports of the first days and the ten-minute counter.
#pragma once

#include <string>

#include "game/frame/Singleton.h"

/// Counts the minutes the game has been played, across restarts, and reports them to the analytics
/// services: every minute up to the 300th, a separate report of the first 49 minutes of the first day,
/// and every tenth minute to Singular. It also knows how many whole days have passed since the first launch.
class OrbSDKTime : public Singleton<OrbSDKTime> {
public:
    static constexpr int MINUTES = 60;
    static constexpr int TEN_MINUTE_CUTDOWN = 10;
    static constexpr int TIME_LIMIT = 300;
    static constexpr int MAX_TIME = 49;

    static constexpr const char* COUNT_MINUTE_KEY = "OrbSDK_COUNT_MINUTE_KEY";
    static constexpr const char* COUNT_TEN_MINUTE_KEY = "COUNT_TEN_MINUTE_KEY";
    static constexpr const char* FIRST_TIME_KEY = "OrbSDK_FIRST_TIME_KEY";
    static constexpr const char* COUNT_DAY_KEY = "OrbSDK_COUNT_DAY_KEY";

    int m_countMinutes = -1;
    int m_count10Minutes = -1;
    std::string m_firstTime;  ///< the UTC date of the first launch, as saved
    int m_countDayKey = 0;
    float countTime = 0;

    /// Reads the counters; the very first launch records its date and sends the first minute report.
    void Start();
    /// Once per frame with the frame's game time.
    void Update(float dt);

    int CountMinutes() const { return m_countMinutes; }

private:
    void SendMinuteReport();
    bool m_started = false;
    void RecountDays();
};
