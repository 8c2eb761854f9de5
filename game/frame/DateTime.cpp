/*
 * Converts between calendar fields and one count of milliseconds that carries no time zone. Now
 * adds the clock's UTC offset before storing, so the getters and ToString break the count down
 * with offset 0. Parse checks its text and then builds the value through FromCivil, which itself
 * accepts fields out of range. ToString writes the form Parse reads and drops the milliseconds.
 */
#include "game/frame/DateTime.h"

#include <charconv>
#include <cstdio>

#include "engine/core/Clock.h"

namespace {

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    // Plain division rounds toward zero; this takes one off when there is a remainder and the
    // signs differ, so -1 / 12 gives -1, not 0.
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

engine::LocalTime Parts(std::int64_t ms) {
    return engine::BreakDown(ms, 0);
}

/// Reads an unsigned decimal number of 1..maxDigits digits at `pos`.
bool ReadNumber(std::string_view text, size_t& pos, size_t maxDigits, int& out) {
    size_t start = pos;
    while (pos < text.size() && pos - start < maxDigits && text[pos] >= '0' && text[pos] <= '9')
        ++pos;
    if (pos == start) return false;
    std::from_chars(text.data() + start, text.data() + pos, out);
    return true;
}

bool Expect(std::string_view text, size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

} // namespace

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second) {
    // Roll months over into years first, then let days, hours and seconds simply add up.
    int m0 = month - 1;
    // Month 13 gives m0 = 12, so the year goes up by one and m0 becomes 0, January. Month 0 gives
    // m0 = -1, which is December of the year before.
    year += static_cast<int>(FloorDiv(m0, 12));
    m0 = static_cast<int>(m0 - FloorDiv(m0, 12) * 12);
    const std::int64_t days = engine::DaysFromCivil(year, m0 + 1, 1) + (day - 1);
    const std::int64_t seconds =
        days * 86'400 + std::int64_t{hour} * 3600 + std::int64_t{minute} * 60 + second;
    return DateTime(seconds * MsPerSecond);
}

DateTime DateTime::Now() {
    const engine::Clock& clock = engine::GetClock();
    const std::int64_t utc = engine::ClampUtcMs(clock.UtcNowMs());
    // The offset is asked for at this very instant, because it can change over the year with
    // daylight saving.
    return DateTime(utc + std::int64_t{clock.UtcOffsetSecondsAt(utc)} * MsPerSecond);
}

DateTime DateTime::UtcNow() {
    return DateTime(engine::ClampUtcMs(engine::GetClock().UtcNowMs()));
}

DateTime DateTime::Date() const {
    // Flooring keeps negative counts right too: they go back to the start of their own day, not
    // forward to the next.
    return DateTime(FloorDiv(m_ms, MsPerDay) * MsPerDay);
}

int DateTime::Year() const {
    return Parts(m_ms).year;
}
int DateTime::Month() const {
    return Parts(m_ms).month;
}
int DateTime::Day() const {
    return Parts(m_ms).day;
}
int DateTime::Hour() const {
    return Parts(m_ms).hour;
}
int DateTime::Minute() const {
    return Parts(m_ms).minute;
}
int DateTime::Second() const {
    return Parts(m_ms).second;
}

std::string DateTime::ToString() const {
    const engine::LocalTime t = Parts(m_ms);
    // Hours 0 and 12 both show as 12, and 13 shows as 1; the marker tells the halves of the day
    // apart.
    const int hour12 = t.hour % 12 == 0 ? 12 : t.hour % 12;
    char buf[48];
    std::snprintf(buf, sizeof buf, "%d/%d/%04d %d:%02d:%02d %s", t.month, t.day, t.year, hour12, t.minute,
                  t.second, t.hour < 12 ? "AM" : "PM");
    return buf;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    size_t pos = 0;
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
    // Each successful read moves pos on, so the order of these calls is the text format itself,
    // month first.
    if (!ReadNumber(text, pos, 2, month) || !Expect(text, pos, '/') || !ReadNumber(text, pos, 2, day) ||
        !Expect(text, pos, '/') || !ReadNumber(text, pos, 4, year) || !Expect(text, pos, ' ') ||
        !ReadNumber(text, pos, 2, hour) || !Expect(text, pos, ':') || !ReadNumber(text, pos, 2, minute) ||
        !Expect(text, pos, ':') || !ReadNumber(text, pos, 2, second) || !Expect(text, pos, ' '))
        return std::nullopt;
    // The whole rest of the text is compared, so anything after the marker makes the parse fail.
    const std::string_view marker = text.substr(pos);
    const bool pm = marker == "PM";
    if (!pm && marker != "AM") return std::nullopt;
    // Minute and second need no lower bound, since ReadNumber takes digits only and never a sign.
    if (month < 1 || month > 12 || hour < 1 || hour > 12 || minute > 59 || second > 59 || year < 1)
        return std::nullopt;
    const DateTime first = FromCivil(year, month, 1);
    // For December this passes month 13, which FromCivil rolls into January of the next year.
    const DateTime next = FromCivil(year, month + 1, 1);
    // The gap between the two firsts is the month's length: 29 days for February 2024, so day 30
    // is refused instead of rolling into March.
    if (day < 1 || day > (next - first) / MsPerDay) return std::nullopt;
    // 12 AM becomes 0, 12 PM stays 12 and 1 PM becomes 13.
    const int hour24 = (hour % 12) + (pm ? 12 : 0);
    return FromCivil(year, month, day, hour24, minute, second);
}
