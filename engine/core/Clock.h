// The wall clock the game reads: UTC now, local date and time, and a fake clock that tests and the headless
// driver set and advance.
#pragma once

#include <cstdint>
#include <memory>

namespace engine {

/// A broken-down calendar date and time of day.
struct LocalTime {
    int year = 1970;
    int month = 1; ///< 1 … 12
    int day = 1;   ///< 1 … 31
    int hour = 0;  ///< 0 … 23
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    int weekday = 4;          ///< 0 = Sunday … 6 = Saturday (1970-01-01 was a Thursday)
    int utcOffsetSeconds = 0; ///< local time minus UTC, in seconds, at that moment

    friend bool operator==(const LocalTime&, const LocalTime&) = default;
};

/// The moments the game works with: 1970-01-01 00:00:00 UTC to the last millisecond of the year 9999. A
/// clock that reads outside (a device whose clock was lost, a typed date) is taken at the nearest end, so
/// that no date arithmetic overflows and no date wraps to an absurd year.
inline constexpr int64_t kEarliestUtcMs = 0;
inline constexpr int64_t kLatestUtcMs = 253'402'300'799'999; // 9999-12-31 23:59:59.999
/// `utcMs` kept within kEarliestUtcMs … kLatestUtcMs.
constexpr int64_t ClampUtcMs(int64_t utcMs) {
    return utcMs < kEarliestUtcMs ? kEarliestUtcMs : utcMs > kLatestUtcMs ? kLatestUtcMs : utcMs;
}
/// Whether moving `utcMs` on by `seconds` (finite or not) stays within the game's moments.
bool CanAdvance(int64_t utcMs, double seconds);

/// Days since 1970-01-01 of a proleptic Gregorian date (negative before 1970).
int64_t DaysFromCivil(int year, int month, int day);
/// Breaks a moment, given as milliseconds since 1970 UTC, into a date and time shifted by the offset.
LocalTime BreakDown(int64_t utcMs, int utcOffsetSeconds);

/// The source of real time. The game reads it through GetClock() so that tests and the headless driver can
/// put a fake one in its place and travel in time (offline earnings, unlock timers, the day boundary).
class Clock {
  public:
    virtual ~Clock() = default;
    /// Milliseconds since 1970-01-01 00:00:00 UTC.
    virtual int64_t UtcNowMs() const = 0;
    /// Local time minus UTC, in seconds, at the given moment (daylight saving can change it).
    virtual int UtcOffsetSecondsAt(int64_t utcMs) const = 0;

    /// The local date and time now.
    LocalTime LocalNow() const;
    /// Whole seconds since 1970 UTC (rounded down).
    int64_t UtcNowSeconds() const;
};

/// The device's clock and time zone.
class SystemClock final : public Clock {
  public:
    int64_t UtcNowMs() const override;
    int UtcOffsetSecondsAt(int64_t utcMs) const override;
};

/// The device's clock set forward or back: it runs with real time from a chosen moment on (after a
/// fast-forward in a window, the game goes on from the time it reached).
class RunningClock final : public Clock {
  public:
    explicit RunningClock(int64_t utcMsNow);
    int64_t UtcNowMs() const override;
    int UtcOffsetSecondsAt(int64_t utcMs) const override { return m_device.UtcOffsetSecondsAt(utcMs); }

  private:
    SystemClock m_device;
    int64_t m_shiftMs;
};

/// A clock that stands still until it is told to move; its time zone is a fixed offset.
class FakeClock final : public Clock {
  public:
    explicit FakeClock(int64_t utcMs = 0, int utcOffsetSeconds = 0)
        : m_utcMs(utcMs), m_offset(utcOffsetSeconds) {}

    int64_t UtcNowMs() const override { return m_utcMs; }
    int UtcOffsetSecondsAt(int64_t) const override { return m_offset; }

    void SetUtcMs(int64_t utcMs) {
        m_utcMs = utcMs;
        m_fractionMs = 0.0;
    }
    void AdvanceMs(int64_t ms) { m_utcMs += ms; }
    /// Moves on by a number of seconds. Fractions of a millisecond are carried to the next move, so that an
    /// hour of 1/60 s frames moves the clock by exactly an hour. A move that would leave the game's moments
    /// stops at their end.
    void AdvanceSeconds(double seconds);
    void SetUtcOffsetSeconds(int offset) { m_offset = offset; }

  private:
    int64_t m_utcMs;
    int m_offset;
    double m_fractionMs = 0.0; ///< the part of a millisecond moved but not yet shown, -0.5 … 0.5
};

/// For as long as a fast-forward lasts (a balance run, `advance` in the window): a FakeClock that the
/// fast-forward moves with its frames stands in for the clock in place, and when it ends the real time runs
/// on from the moment reached (RunningClock), so that the timers it started keep their times. A FakeClock
/// already in place (the headless game's, a test's) is the one moved, and it stays.
class FastForwardClock {
  public:
    FastForwardClock();
    ~FastForwardClock();
    FastForwardClock(const FastForwardClock&) = delete;
    FastForwardClock& operator=(const FastForwardClock&) = delete;
    FakeClock& Clock() { return *m_clock; }

  private:
    std::shared_ptr<FakeClock> m_own; ///< the clock put in place, when it was not a FakeClock already
    FakeClock* m_clock = nullptr;
};

/// The process-wide clock: the system clock until SetClock puts another in its place.
Clock& GetClock();
/// Installs a clock; nullptr puts the system clock back.
void SetClock(std::shared_ptr<Clock> clock);

} // namespace engine
