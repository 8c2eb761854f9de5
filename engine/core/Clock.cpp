/*
 * Converts between moments in UTC milliseconds and calendar dates, and supplies the clocks that
 * give those moments. Callers reach the clock in place through GetClock, and LocalNow passes its
 * time and offset to BreakDown, which splits off the days for CivilFromDays. FastForwardClock
 * swaps a FakeClock in and later a RunningClock, both through SetClock, so the shared pointer in
 * CurrentClock is the state they all share.
 */
#include "engine/core/Clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {
namespace {

// Rounds down where plain division rounds toward zero: -1 / 1000 gives -1, not 0. Moments before
// 1970 rely on this.
int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

struct Civil {
    int year;
    int month;
    int day;
};

// Howard Hinnant's days-to-civil algorithm on the proleptic Gregorian calendar.
Civil CivilFromDays(int64_t z) {
    // Years are counted from 1 March, which puts the leap day last. Day 0 becomes 719468: era 4,
    // yoe 369, doy 306, mp 10, hence 1 January, and the year 369 + 1600 + 1 = 1970.
    z += 719468;
    const int64_t era = FloorDiv(z, 146097);
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const int64_t m = mp < 10 ? mp + 3 : mp - 9;
    const int64_t y = yoe + era * 400 + (m <= 2 ? 1 : 0);
    return Civil{static_cast<int>(y), static_cast<int>(m), static_cast<int>(d)};
}

std::shared_ptr<Clock>& CurrentClock() {
    static std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
    return clock;
}

} // namespace

int64_t DaysFromCivil(int year, int month, int day) {
    const int64_t y = static_cast<int64_t>(year) - (month <= 2 ? 1 : 0);
    const int64_t era = FloorDiv(y, 400);
    const int64_t yoe = y - era * 400;
    const int64_t mp = month > 2 ? month - 3 : month + 9;
    const int64_t doy = (153 * mp + 2) / 5 + day - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

LocalTime BreakDown(int64_t utcMs, int utcOffsetSeconds) {
    const int64_t localMs = utcMs + static_cast<int64_t>(utcOffsetSeconds) * 1000;
    const int64_t days = FloorDiv(localMs, 86'400'000);
    // Never negative, because days was rounded down: -1 ms at offset 0 is day -1 plus 86399999 ms,
    // or 1969-12-31 23:59:59.999.
    const int64_t msOfDay = localMs - days * 86'400'000;
    const Civil c = CivilFromDays(days);
    LocalTime t;
    t.year = c.year;
    t.month = c.month;
    t.day = c.day;
    t.hour = static_cast<int>(msOfDay / 3'600'000);
    t.minute = static_cast<int>(msOfDay / 60'000 % 60);
    t.second = static_cast<int>(msOfDay / 1000 % 60);
    t.millisecond = static_cast<int>(msOfDay % 1000);
    t.weekday = static_cast<int>(days + 4 - 7 * FloorDiv(days + 4, 7)); // day 0 was a Thursday
    t.utcOffsetSeconds = utcOffsetSeconds;
    return t;
}

LocalTime Clock::LocalNow() const {
    // Read once, so that the offset belongs to the very moment being broken down.
    const int64_t now = UtcNowMs();
    return BreakDown(now, UtcOffsetSecondsAt(now));
}

int64_t Clock::UtcNowSeconds() const {
    return FloorDiv(UtcNowMs(), 1000);
}

int64_t SystemClock::UtcNowMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int SystemClock::UtcOffsetSecondsAt(int64_t utcMs) const {
    const std::time_t t = static_cast<std::time_t>(FloorDiv(utcMs, 1000));
    std::tm local{};
    if (!localtime_r(&t, &local)) return 0;
    return static_cast<int>(local.tm_gmtoff);
}

bool CanAdvance(int64_t utcMs, double seconds) {
    if (!std::isfinite(seconds)) return false;
    const double target = static_cast<double>(utcMs) + seconds * 1000.0;
    return target >= static_cast<double>(kEarliestUtcMs) && target <= static_cast<double>(kLatestUtcMs);
}

RunningClock::RunningClock(int64_t utcMsNow) : m_shiftMs(utcMsNow - m_device.UtcNowMs()) {}

int64_t RunningClock::UtcNowMs() const { return m_device.UtcNowMs() + m_shiftMs; }

FastForwardClock::FastForwardClock() {
    // A FakeClock found here is only borrowed: m_own stays empty, which tells the destructor to
    // leave it in place.
    m_clock = dynamic_cast<FakeClock*>(&GetClock());
    if (m_clock) return;
    const int64_t nowMs = GetClock().UtcNowMs();
    m_own = std::make_shared<FakeClock>(nowMs, GetClock().UtcOffsetSecondsAt(nowMs));
    m_clock = m_own.get();
    SetClock(m_own);
}

FastForwardClock::~FastForwardClock() {
    // Someone else's clock went in meanwhile: theirs stays.
    if (m_own && &GetClock() == m_own.get()) SetClock(std::make_shared<RunningClock>(m_own->UtcNowMs()));
}

void FakeClock::AdvanceSeconds(double seconds) {
    if (std::isnan(seconds)) return;
    // Tested as a double before any rounding, since an infinite or huge move does not fit an
    // integer. Frames of 1/60 s then move the clock by 17, 16 and 17 ms, carrying -0.33, 0.33 and
    // 0: exactly 50 ms in three.
    const double wanted = static_cast<double>(m_utcMs) + m_fractionMs + seconds * 1000.0;
    if (wanted <= static_cast<double>(kEarliestUtcMs) || wanted >= static_cast<double>(kLatestUtcMs)) {
        m_utcMs = wanted <= static_cast<double>(kEarliestUtcMs) ? std::min(m_utcMs, kEarliestUtcMs)
                                                                 : std::max(m_utcMs, kLatestUtcMs);
        m_fractionMs = 0.0;
        return;
    }
    const double moveMs = m_fractionMs + seconds * 1000.0;
    const int64_t whole = static_cast<int64_t>(std::llround(moveMs));
    m_utcMs += whole;
    m_fractionMs = moveMs - static_cast<double>(whole);
}

Clock& GetClock() {
    return *CurrentClock();
}

void SetClock(std::shared_ptr<Clock> clock) {
    // The old clock dies here unless someone else owns it, so a reference from GetClock must not
    // be kept across this call.
    CurrentClock() = clock ? std::move(clock) : std::make_shared<SystemClock>();
}

} // namespace engine
