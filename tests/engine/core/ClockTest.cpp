/*
 * Checks the calendar arithmetic and the clock that the whole process shares. Moments are UTC
 * milliseconds since 1970, and an offset in seconds turns them into local dates. SetClock swaps
 * the shared clock and null brings the system clock back, so tests that install a fake end by
 * passing null, or later ones would see time stand still.
 */
#include "engine/core/Clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include <memory>

namespace {

using engine::BreakDown;
using engine::DaysFromCivil;
using engine::LocalTime;

TEST(Clock, BreakDownAndDaysFromCivilAgreeOnKnownDates) {
    struct Case {
        int64_t utcMs;
        int offset;
        LocalTime expected;
    };
    // Expected fields run from year down to milliseconds, then the weekday with Sunday as 0, then
    // the offset. In the last case 20:00 UTC on 31 December plus 9.5 hours gives 05:30 on 1
    // January.
    const Case cases[] = {
        {0, 0, {1970, 1, 1, 0, 0, 0, 0, 4, 0}},
        {-1, 0, {1969, 12, 31, 23, 59, 59, 999, 3, 0}},     // just before the epoch
        {951782400000, 0, {2000, 2, 29, 0, 0, 0, 0, 2, 0}}, // leap day of a 400-year
        {1735689599999, 0, {2024, 12, 31, 23, 59, 59, 999, 2, 0}},
        {1735689600000, -5 * 3600, {2024, 12, 31, 19, 0, 0, 0, 2, -18000}}, // the offset moves the date back
        {1735675200000, 9 * 3600 + 1800, {2025, 1, 1, 5, 30, 0, 0, 3, 34200}}, // and forward
    };
    for (const Case& c : cases) {
        const LocalTime t = BreakDown(c.utcMs, c.offset);
        EXPECT_EQ(t, c.expected) << "at " << c.utcMs << " offset " << c.offset << ": got " << t.year << "-"
                                 << t.month << "-" << t.day << " " << t.hour << ":" << t.minute << " wd "
                                 << t.weekday;
        // Round trip: the day number of the broken-down date is the local day of the moment.
        const int64_t localMs = c.utcMs + c.offset * 1000LL;
        // Division in C++ rounds towards zero, so negative moments are shifted first to round
        // down: -1 ms gives -86400000 / 86400000 = day -1, where plain division would give day 0.
        const int64_t day = localMs >= 0 ? localMs / 86400000 : (localMs - 86399999) / 86400000;
        EXPECT_EQ(DaysFromCivil(t.year, t.month, t.day), day);
    }
    // Years divisible by 100 are leap years only if 400 divides them too, so 1 March directly
    // follows 28 February here.
    EXPECT_EQ(DaysFromCivil(1900, 3, 1) - DaysFromCivil(1900, 2, 28), 1) << "1900 was not a leap year";
}

TEST(Clock, FakeClockStandsStillUntilMovedAndReplacesTheProcessClock) {
    auto fake = std::make_shared<engine::FakeClock>(1'700'000'000'000, 3600);
    engine::SetClock(fake);
    EXPECT_EQ(&engine::GetClock(), fake.get());
    EXPECT_EQ(engine::GetClock().UtcNowMs(), 1'700'000'000'000);
    EXPECT_EQ(engine::GetClock().UtcNowMs(), 1'700'000'000'000);

    // 1.5 s and 250 ms add up to 1750 ms, which whole seconds report as 1.
    fake->AdvanceSeconds(1.5);
    fake->AdvanceMs(250);
    EXPECT_EQ(engine::GetClock().UtcNowSeconds(), 1'700'000'001);
    EXPECT_EQ(engine::GetClock().UtcNowMs(), 1'700'000'001'750);

    fake->SetUtcMs(-500);
    EXPECT_EQ(engine::GetClock().UtcNowSeconds(), -1) << "seconds round down, also before 1970";
    // -500 ms plus the hour's offset is 3,599,500 ms, so local time is already 00:59:59.5 on 1
    // January 1970.
    const LocalTime local = engine::GetClock().LocalNow();
    EXPECT_EQ(local.hour, 0);
    EXPECT_EQ(local.minute, 59);
    EXPECT_EQ(local.utcOffsetSeconds, 3600);

    // The local pointer still owns the fake, so its address stays valid for the comparison below.
    engine::SetClock(nullptr);
    EXPECT_NE(&engine::GetClock(), fake.get());
    EXPECT_GT(engine::GetClock().UtcNowMs(), 1'700'000'000'000) << "the system clock is back";
}

TEST(Clock, FakeClockCarriesFractionsAndStopsAtTheEndsOfTheGamesMoments) {
    engine::FakeClock fake(1'700'000'000'000);
    // A frame is 16.67 ms. Rounding each one to 17 ms would add up to 216,000 x 17 ms = 3,672 s,
    // so the clock has to carry the fraction from call to call.
    for (int i = 0; i < 3600 * 60; ++i) fake.AdvanceSeconds(1.0 / 60.0);
    EXPECT_EQ(fake.UtcNowMs(), 1'700'003'600'000) << "an hour of 1/60 s frames is an hour, not 3,672 s";

    struct Case {
        const char* what;
        double seconds;
        int64_t expected;
    } const cases[] = {
        {"far past the year 9999", 1e300, engine::kLatestUtcMs},
        {"infinity", INFINITY, engine::kLatestUtcMs},
        {"far before 1970", -1e300, engine::kEarliestUtcMs},
        {"not a number", NAN, 1'700'000'000'000},
    };
    // The clock is set back for each case because the one before may have left it at a limit.
    // Steps that are too large stop at the nearer end, while NaN moves nothing; CanAdvance answers
    // no to all of them.
    for (const Case& c : cases) {
        fake.SetUtcMs(1'700'000'000'000);
        fake.AdvanceSeconds(c.seconds);
        EXPECT_EQ(fake.UtcNowMs(), c.expected) << c.what;
        EXPECT_FALSE(engine::CanAdvance(1'700'000'000'000, c.seconds)) << c.what;
    }
    EXPECT_TRUE(engine::CanAdvance(1'700'000'000'000, -1'700'000'000.0)) << "back to 1970 exactly";
    // One millisecond further would land before 1970.
    EXPECT_FALSE(engine::CanAdvance(1'700'000'000'000, -1'700'000'000.001));
    EXPECT_EQ(engine::BreakDown(engine::kLatestUtcMs, 0).year, 9999);
    EXPECT_EQ(engine::ClampUtcMs(INT64_MAX), engine::kLatestUtcMs);
    EXPECT_EQ(engine::ClampUtcMs(INT64_MIN), engine::kEarliestUtcMs);
}

} // namespace

TEST(Clock, AFastForwardMovesItsOwnClockAndLeavesTheRealTimeRunningFromWhereItGot) {
    // Starts from the system clock, since a fake left in place would be reused, as the second half
    // shows.
    engine::SetClock(nullptr);
    const int64_t before = engine::GetClock().UtcNowMs();
    {
        // The block matters: the fast-forward ends when this object is destroyed, and the checks
        // after it look at the clock left behind.
        engine::FastForwardClock forward;
        EXPECT_EQ(&engine::GetClock(), &forward.Clock());
        forward.Clock().AdvanceSeconds(7200.0);
    }
    // Two hours on, and running with the real time: never back to the device's own clock.
    const int64_t after = engine::GetClock().UtcNowMs();
    EXPECT_GE(after, before + 7'200'000);
    // The minute of slack allows for real time passing while the test runs.
    EXPECT_LT(after, before + 7'260'000);
    EXPECT_EQ(engine::GetClock().UtcOffsetSecondsAt(after), engine::SystemClock().UtcOffsetSecondsAt(after));
    // A fake here would mean that time had stopped after the fast-forward.
    EXPECT_EQ(dynamic_cast<engine::FakeClock*>(&engine::GetClock()), nullptr);

    // With a fake clock in place (the headless game's), that one is moved and stays.
    auto fake = std::make_shared<engine::FakeClock>(1'700'000'000'000);
    engine::SetClock(fake);
    {
        engine::FastForwardClock forward;
        EXPECT_EQ(&forward.Clock(), fake.get());
        forward.Clock().AdvanceSeconds(60.0);
    }
    EXPECT_EQ(&engine::GetClock(), fake.get());
    EXPECT_EQ(engine::GetClock().UtcNowMs(), 1'700'000'060'000);
    engine::SetClock(nullptr);
}
