// A calendar date and time of day without a time zone, as the game stores and compares days.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// A point on the calendar in whatever zone its maker meant (the clock gives local or UTC ones), kept as
/// milliseconds from 1970-01-01 00:00:00 of that zone. Its text form is the "en-US" general date and time,
/// "12/23/2026 8:05:09 AM", which is how dates are saved.
class DateTime {
  public:
    static constexpr std::int64_t MsPerSecond = 1000;
    static constexpr std::int64_t MsPerDay = 86'400'000;

    constexpr DateTime() = default;
    static constexpr DateTime FromUnixMs(std::int64_t ms) { return DateTime(ms); }
    /// Month 1-12, day 1-31, hours 0-23; out-of-range values roll over as a calendar would.
    static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// The local time and the UTC time of engine::GetClock().
    static DateTime Now();
    static DateTime UtcNow();

    constexpr std::int64_t UnixMs() const { return m_ms; }
    /// The same day at 00:00:00.
    DateTime Date() const;
    DateTime AddDays(std::int64_t days) const { return DateTime(m_ms + days * MsPerDay); }
    DateTime AddSeconds(std::int64_t seconds) const { return DateTime(m_ms + seconds * MsPerSecond); }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;

    /// "M/d/yyyy h:mm:ss AM" ("en-US" general form).
    std::string ToString() const;
    /// Reads the form ToString writes; nothing else.
    static std::optional<DateTime> Parse(std::string_view text);

    constexpr auto operator<=>(const DateTime&) const = default;
    /// The span between two dates in milliseconds.
    constexpr std::int64_t operator-(const DateTime& other) const { return m_ms - other.m_ms; }

  private:
    constexpr explicit DateTime(std::int64_t ms) : m_ms(ms) {}
    std::int64_t m_ms = 0;
};
