// The game clock: the one-second tick, the played-minute counter, the day boundary and Unix timestamps.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/frame/DateTime.h"
#include "game/frame/Singleton.h"

/// Measures real time across restarts for the offline, boost, floor-unlock and advertisement code, ticks
/// once a second (`RefreshSecondTime` with the time left until midnight), counts minutes played while the
/// factories earn (`MissionValueAdd` PlayTime) and notices a new calendar day (`RefreshDaily`).
class TimeMgr : public Singleton<TimeMgr> {
  public:
    static constexpr const char* COUNT_MINUTE_KEY = "CountMinute";
    static constexpr const char* LAST_DATE_TIME = "LAST_DATE_TIME";
    /// The latest moment the game has seen, Unix milliseconds as text.
    static constexpr const char* LATEST_TIME_SEEN = "LatestTimeSeen";

    int DayInterval = 0;     ///< whole days between today and LastDateTime
    float secondTime = 1.0f; ///< seconds towards the next one-second tick
    float countTime = 0.0f;  ///< seconds towards the next counted minute

    void Init();
    void Clear() {}
    /// Once per frame with the frame's game time, also while loading. `realDt` is the frame's real time
    /// (not scaled): the game's time moves on by it even while the device clock stands behind.
    void Update(float dt, float realDt);
    void Update(float dt) { Update(dt, dt); }

    /// Now in UTC as whole seconds (bflag true) or milliseconds (false) since 1970-01-01 00:00:00, as the
    /// game counts it: never earlier than a moment it has already seen. Setting the device clock back
    /// therefore neither pays time away again nor lengthens a boost or a timer; while the clock is behind,
    /// the game's time moves on with the frames played, and setting the clock forward again counts only the
    /// absence that is new.
    std::int64_t GetTimeStamp(bool bflag) const;
    /// The same for a given date, without any time-zone conversion.
    std::int64_t GetTimeStamp(const DateTime& date, bool bflag) const;
    /// 1970-01-01 00:00:00 plus `span` seconds.
    DateTime TimeSpanToDateTime(std::int64_t span) const;
    /// Local now in the "en-US" general form.
    std::string GetTimeDesc() const;
    /// "hh:mm:ss" left until the next calendar day; "00:00:00" once the day has changed.
    std::string GetNexDayIntervalDes();
    /// Notices a new calendar day: sends `RefreshDaily`, records today, and returns true.
    bool IsDayInterval();

    int CountMinute() const { return m_countMinute; }
    void SetCountMinute(int value);
    DateTime LastDateTime() const { return m_lastDateTime; }
    void SetLastDateTime(const DateTime& value);

    /// Where the total income per second of all factories comes from (the factory manager sets it in its
    /// Init); minutes are counted only while it is not 0. Until it is set the income counts as 0.
    void SetIncomeSource(std::function<double()> source) { m_incomeSource = std::move(source); }

  private:
    void RecordStartDay();
    /// The game's now in milliseconds: the device clock, or the latest moment seen when that is later.
    std::int64_t SeenNowMs() const;
    void SaveLatestSeen();

    int m_countMinute = 0;
    DateTime m_lastDateTime;
    std::function<double()> m_incomeSource;
    mutable double m_latestSeenMs = 0.0; ///< the latest moment seen, with the fractions the frames add
    std::int64_t m_savedSeenMs = 0;      ///< what the store holds of it
};
