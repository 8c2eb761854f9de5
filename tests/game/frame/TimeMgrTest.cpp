// The game clock on a fake wall clock: the one-second tick, played minutes, the day boundary, timestamps;
// and the repeating interval timer.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "engine/prefs/PrefStore.h"
#include "game/frame/BattleMgr.h"
#include "game/frame/LocalSave.h"
#include "game/frame/RefDataTypes.h"
#include "game/frame/Send.h"
#include "game/frame/TimeMgr.h"
#include "game/frame/UpdateTimer.h"

namespace {

constexpr int kTokyo = 9 * 3600;

/// A fake clock at a local date and time (UTC+9), an empty store and a record of the clock's messages.
class TimeMgrTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::SetPrefStore(std::make_shared<engine::MemoryPrefStore>());
        clock = std::make_shared<engine::FakeClock>(0, kTokyo);
        engine::SetClock(clock);
        Send::RegisterMsg(SendType::RefreshSecondTime, BroadcastCallBack(this, 1, [this](const SendArgs& a) {
                              ticks.push_back(MsgArg<std::string>(a, 0));
                          }));
        Send::RegisterMsg(SendType::RefreshDaily,
                          BroadcastCallBack(this, 2, [this](const SendArgs&) { ++daily; }));
        Send::RegisterMsg(SendType::MissionValueAdd, BroadcastCallBack(this, 3, [this](const SendArgs& a) {
                              EXPECT_EQ(MsgArg<MissionType>(a, 0), MissionType::PlayTime);
                              EXPECT_EQ(MsgArg<double>(a, 1), 1.0);
                              EXPECT_EQ(MsgArg<int>(a, 2), 0);
                              ++minutes;
                          }));
    }
    void TearDown() override { engine::SetClock(nullptr); }

    /// Puts the clock at a local time.
    void SetLocal(int y, int mo, int d, int h, int mi, int s) {
        clock->SetUtcMs(DateTime::FromCivil(y, mo, d, h, mi, s).UnixMs() - kTokyo * 1000LL);
    }

    std::shared_ptr<engine::FakeClock> clock;
    std::vector<std::string> ticks;
    int daily = 0;
    int minutes = 0;
};

TEST_F(TimeMgrTest, AFreshInstallStartsOneDayAfterYesterdayAndWritesNothing) {
    SetLocal(2026, 12, 23, 10, 0, 0);
    TimeMgr& time = TimeMgr::Instance();
    time.Init();
    EXPECT_EQ(time.DayInterval, 1);
    EXPECT_EQ(time.LastDateTime(), DateTime::FromCivil(2026, 12, 22));
    EXPECT_EQ(time.GetNexDayIntervalDes(), "00:00:00");
    EXPECT_FALSE(LocalSave::HasKey(TimeMgr::LAST_DATE_TIME));
    EXPECT_EQ(daily, 0);
}

TEST_F(TimeMgrTest, OncePlayBeginsTheStartDayIsRecordedAndTheCountdownRuns) {
    SetLocal(2026, 12, 23, 23, 59, 0);
    TimeMgr& time = TimeMgr::Instance();
    time.Init();
    time.Update(1.0f); // still loading: the new day stays visible to the managers
    EXPECT_EQ(time.DayInterval, 1);
    EXPECT_EQ(ticks.back(), "00:00:00");

    BattleMgr::Instance().state = BattleState::Game;
    time.Update(1.0f);
    EXPECT_EQ(time.DayInterval, 0);
    EXPECT_EQ(LocalSave::GetString(TimeMgr::LAST_DATE_TIME, ""), "12/23/2026 12:00:00 AM");
    EXPECT_EQ(ticks.back(), "00:01:00");
    EXPECT_EQ(daily, 0); // the start-up day is not announced as a new day during play
}

TEST_F(TimeMgrTest, MidnightDuringPlayIsAnnouncedOnce) {
    LocalSave::SetDate(TimeMgr::LAST_DATE_TIME, DateTime::FromCivil(2026, 12, 23));
    SetLocal(2026, 12, 23, 23, 59, 58);
    TimeMgr& time = TimeMgr::Instance();
    time.Init();
    EXPECT_EQ(time.DayInterval, 0);
    EXPECT_EQ(time.GetNexDayIntervalDes(), "00:00:02");
    EXPECT_FALSE(time.IsDayInterval());

    clock->AdvanceSeconds(3);
    EXPECT_EQ(time.GetNexDayIntervalDes(), "00:00:00");
    EXPECT_EQ(daily, 1);
    EXPECT_EQ(time.DayInterval, 0);
    EXPECT_EQ(LocalSave::GetString(TimeMgr::LAST_DATE_TIME, ""), "12/24/2026 12:00:00 AM");
    EXPECT_EQ(time.GetNexDayIntervalDes(), "23:59:59");
    EXPECT_EQ(daily, 1);

    // Three days away: the whole days are counted at the next start.
    SetLocal(2026, 12, 27, 8, 0, 0);
    TimeMgr::Instance().Init();
    EXPECT_EQ(time.DayInterval, 3);
}

TEST_F(TimeMgrTest, TheSecondTickFiresAtMostOncePerFrame) {
    TimeMgr& time = TimeMgr::Instance();
    time.Init();
    time.Update(0.0f); // the first frame ticks at once
    EXPECT_EQ(ticks.size(), 1u);
    time.Update(2.5f); // a long frame: one tick, the excess dropped
    EXPECT_EQ(ticks.size(), 2u);
    time.Update(0.5f);
    EXPECT_EQ(ticks.size(), 2u);
    time.Update(0.5f);
    EXPECT_EQ(ticks.size(), 3u);
}

TEST_F(TimeMgrTest, MinutesAreCountedOnlyWhileTheFactoriesEarn) {
    double income = 0.0;
    TimeMgr& time = TimeMgr::Instance();
    time.SetIncomeSource([&income] { return income; });
    time.Init();
    time.Update(90.0f);
    EXPECT_EQ(minutes, 0);

    income = 12.5;
    time.Update(59.0f);
    income = 0.0;
    time.Update(300.0f); // no income: the part-minute is kept
    EXPECT_EQ(time.countTime, 59.0f);
    income = 1.0;
    time.Update(1.0f);
    EXPECT_EQ(minutes, 1);
    EXPECT_EQ(time.CountMinute(), 1);
    EXPECT_EQ(LocalSave::GetInt(TimeMgr::COUNT_MINUTE_KEY, 0), 1);
    time.Update(150.0f); // a long frame counts one minute and drops the rest
    EXPECT_EQ(minutes, 2);
    EXPECT_EQ(time.countTime, 0.0f);

    time.SetCountMinute(0);
    LocalSave::SetInt(TimeMgr::COUNT_MINUTE_KEY, 41);
    time.Init();
    EXPECT_EQ(time.CountMinute(), 41);
}

TEST_F(TimeMgrTest, TimestampsAreUtcWhateverTheTimeZone) {
    clock->SetUtcMs(1'766'448'000'499LL);
    TimeMgr& time = TimeMgr::Instance();
    EXPECT_EQ(time.GetTimeStamp(true), 1'766'448'000LL);
    EXPECT_EQ(time.GetTimeStamp(false), 1'766'448'000'499LL);
    clock->AdvanceMs(1);
    EXPECT_EQ(time.GetTimeStamp(true), 1'766'448'001LL); // rounded to the nearest second
    clock->SetUtcOffsetSeconds(-5 * 3600);
    EXPECT_EQ(time.GetTimeStamp(true), 1'766'448'001LL);

    EXPECT_EQ(time.TimeSpanToDateTime(86'400 + 3661).ToString(), "1/2/1970 1:01:01 AM");
    EXPECT_EQ(time.GetTimeStamp(DateTime::FromCivil(2026, 1, 1), true), 1'767'225'600LL);
    clock->SetUtcMs(DateTime::FromCivil(2026, 3, 1, 2, 0, 0).UnixMs());
    EXPECT_EQ(time.GetTimeDesc(), "2/28/2026 9:00:00 PM"); // local time, five hours behind
}

TEST_F(TimeMgrTest, TheGamesTimeNeverGoesBackAndMovesOnWithPlayWhileTheClockIsBehind) {
    TimeMgr& time = TimeMgr::Instance();
    clock->SetUtcMs(1'800'000'000'000);
    time.Init();
    EXPECT_EQ(time.GetTimeStamp(true), 1'800'000'000);
    clock->AdvanceSeconds(-86400.0 * 365);
    EXPECT_EQ(time.GetTimeStamp(true), 1'800'000'000) << "a clock set back is not believed";
    for (int i = 0; i < 600; ++i) time.Update(1.0f / 60.0f, 1.0f / 60.0f);
    EXPECT_EQ(time.GetTimeStamp(true), 1'800'000'010) << "ten seconds played";
    EXPECT_GE(LocalSave::GetLong(TimeMgr::LATEST_TIME_SEEN), 1'800'000'009'000) << "remembered each second";
    Send::SendMsg(SendType::SaveGame);
    EXPECT_EQ(LocalSave::GetLong(TimeMgr::LATEST_TIME_SEEN), 1'800'000'010'000) << "and when the game saves";

    // A new launch remembers the latest moment; a stored one beyond the year 9999 is not believed.
    time.Init();
    EXPECT_EQ(time.GetTimeStamp(true), 1'800'000'010);
    LocalSave::SetLong(TimeMgr::LATEST_TIME_SEEN, INT64_MAX);
    time.Init();
    EXPECT_EQ(time.GetTimeStamp(true), clock->UtcNowSeconds());

    clock->SetUtcMs(INT64_MAX / 2); // a clock far past the year 9999
    EXPECT_EQ(DateTime::UtcNow().Year(), 9999) << "no date wraps round";
    EXPECT_EQ(time.GetTimeStamp(false), engine::kLatestUtcMs);
}

TEST(UpdateTimerTest, FiresOncePerIntervalAndKeepsTheRemainder) {
    UpdateTimer t(1.0f, false);
    EXPECT_TRUE(t.Update(3.5f));
    EXPECT_FLOAT_EQ(t.timer, 2.5f);
    EXPECT_TRUE(t.Update(0.0f));
    EXPECT_TRUE(t.Update(0.0f));
    EXPECT_FALSE(t.Update(0.0f));
    EXPECT_FLOAT_EQ(t.timer, 0.5f);
    EXPECT_FALSE(t.Update(0.25f));
    EXPECT_TRUE(t.Update(0.25f));

    UpdateTimer zero(0.0f, false);
    for (float dt : {0.0f, 0.1f, 5.0f}) {
        EXPECT_TRUE(zero.Update(dt));
        EXPECT_EQ(zero.timer, 0.0f);
    }

    UpdateTimer now(2.0f, true);
    EXPECT_TRUE(now.Update(0.0f));
    EXPECT_FALSE(now.Update(1.9f));
    now.SetImmediately();
    EXPECT_TRUE(now.Update(0.0f));
}

} // namespace
