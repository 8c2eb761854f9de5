// Boosts: countdowns on the real clock that survive restarts and add up, the backpack, the multiplier's
// label, the boosted seconds the time away asks for, time warps and the pacing of the flying reward.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "game/economy/CurrencyMgr.h"
#include "game/frame/LocalSave.h"
#include "tests/game/economy/MessageLog.h"
#include "tests/game/progression/ProgressionWorld.h"

namespace {

// Runs the boost manager on a clock the tests control and checks its countdowns, backpack,
// multiplier, time warps and flying reward. A countdown is kept as an absolute end time, so the
// clock can use it up while the game is closed. Tick moves the clock and the manager together,
// Away moves only the clock, and Relaunch saves, stays away and starts the managers again. The
// last two tests put the clock where it should not be, behind the saved time and before 1970.
class BoostMgrTest : public ProgressionWorld {
  protected:
    BoostTimer& Timer(BoostType type) { return *boosts.GetTimer(type); }
    // Seconds until the stored end by the test clock; the result turns negative once the end has
    // passed.
    std::int64_t Left(BoostType type) { return Timer(type).TotalTime() - Now(); }
    /// Frames of the boost manager alone, with the wall clock moving along.
    void Tick(double seconds, float dt = 0.25f) {
        // The small margin keeps rounding in the sum from adding a frame. Steps are whole, so a
        // span that is no multiple of dt is rounded up; 59.5 s makes 238 frames of 0.25 s.
        for (double t = 0; t < seconds - 1e-9; t += dt) {
            // The clock moves before the update, so the manager already sees the time this frame
            // has used.
            clock->AdvanceSeconds(dt);
            boosts.Update(dt);
        }
    }
};

TEST_F(BoostMgrTest, WithNothingRunningTheMultiplierIsOne) {
    ASSERT_EQ(boosts.timerList.size(), 9u);
    ASSERT_EQ(boosts.infoList.size(), 9u) << "one row per boost of the shipped table";
    EXPECT_EQ(boosts.GetTotalMul(), 1.0f);
    // With nothing running there is no label at all, rather than an "x1".
    EXPECT_FALSE(boosts.GetBoostMulDes().has_value());
    EXPECT_TRUE(boosts.GetUseTimeDic().empty());
    EXPECT_EQ(Timer(BoostType::Boost_x4).multiple, 4.0f);
    EXPECT_EQ(Timer(BoostType::Boost_x4).iconStr, "boost_x4");
}

TEST_F(BoostMgrTest, ACountdownRunsOnWhileTheGameIsClosedAndEndsThere) {
    boosts.AddBoost(1, true, true); // x2 for 14,400 s
    EXPECT_EQ(boosts.GetTotalMul(), 2.0f);
    EXPECT_EQ(boosts.GetBoostMulDes().value_or(""), "x2");
    // The store holds the end as a point in time, in seconds and as text, not the seconds left.
    // That is what lets it run on without the game.
    EXPECT_EQ(LocalSave::GetString("BoostTotalTime_Boost_x2", ""), std::to_string(Now() + 14400));

    Relaunch(3600);
    EXPECT_TRUE(Timer(BoostType::Boost_x2).inUse) << "restored running";
    EXPECT_EQ(boosts.GetTotalMul(), 2.0f);
    // 14,400 s left at the save minus 3,600 s away makes 10,800 s.
    EXPECT_EQ(Left(BoostType::Boost_x2), 10800);
    EXPECT_EQ(Timer(BoostType::Boost_x2).GetChange(), 14400) << "left when the game was closed";

    // The save inside this call finds 10,800 s left, and 20,000 s away is more than that, so the
    // boost is over at the new launch.
    Relaunch(20000);
    EXPECT_FALSE(Timer(BoostType::Boost_x2).inUse) << "it ran out while the game was closed";
    EXPECT_EQ(boosts.GetTotalMul(), 1.0f);
    EXPECT_FALSE(boosts.GetBoostMulDes().has_value());
    EXPECT_EQ(Timer(BoostType::Boost_x2).GetChange(), 10800) << "still what was left at the last save";
}

TEST_F(BoostMgrTest, BuyingARunningStrengthExtendsItsOneCountdown) {
    boosts.AddBoost(1, true, true);
    Tick(100);
    boosts.AddBoost(1, true, true);
    // The second purchase moves the end by a full 14,400 s, and the 100 s already played stay
    // spent: 28,800 - 100 = 28,700.
    EXPECT_EQ(Left(BoostType::Boost_x2), 2 * 14400 - 100);
    EXPECT_EQ(boosts.GetTotalMul(), 2.0f) << "one countdown, not two";
    EXPECT_EQ(Timer(BoostType::Boost_x2).LastTime(), Now() - 100) << "an extension is no restart";
}

TEST_F(BoostMgrTest, StrengthsRunSideBySideAndTheirMultiplesAdd) {
    MessageLog log({SendType::TotalBoostMulChange, SendType::BoostTime});
    boosts.AddBoost(8, true, true); // x500 for 120 s
    boosts.AddBoost(9, true, true); // x1000 for 60 s
    EXPECT_EQ(boosts.GetTotalMul(), 1500.0f);
    EXPECT_EQ(boosts.GetBoostMulDes().value_or(""), "x1500");
    EXPECT_EQ(log.Of(SendType::TotalBoostMulChange).size(), 2u);

    Tick(59.5);
    EXPECT_EQ(boosts.GetTotalMul(), 1500.0f);
    // Now 60.5 s in: past the 60 s of x1000, while x500 still has 59.5 s to go.
    Tick(1.0);
    EXPECT_EQ(boosts.GetTotalMul(), 500.0f) << "the x1000 ended within a second of its end";
    EXPECT_FALSE(Timer(BoostType::Boost_x1000).inUse);
    Tick(61);
    EXPECT_EQ(boosts.GetTotalMul(), 1.0f);
    // Two starts and two ends make four changes; the seconds in between send none.
    EXPECT_EQ(log.Of(SendType::TotalBoostMulChange).size(), 4u);

    const auto ticks = log.Of(SendType::BoostTime);
    ASSERT_FALSE(ticks.empty());
    // The message carries the boost, its seconds left and its multiple. The x500 ran longest, so
    // the last one is about it.
    EXPECT_EQ(MsgArg<BoostType>(ticks.back(), 0), BoostType::Boost_x500);
    EXPECT_LE(MsgArg<std::int64_t>(ticks.back(), 1), 0) << "the last count found it over";
    EXPECT_EQ(MsgArg<float>(ticks.back(), 2), 500.0f);
}

TEST_F(BoostMgrTest, TheBackpackKeepsUnitsUntilTheyAreUsed) {
    MessageLog log({SendType::BoostBackpackChange});
    engine::MemoryLogSink lines;
    // With both flags false the unit goes into the backpack, whereas the calls with true start the
    // countdown at once.
    boosts.AddBoost(3, false, false);
    boosts.AddBoost(3, false, false);
    BoostInfo& x5 = *boosts.GetInfo(3);
    EXPECT_EQ(x5.BoostBackpack(), 2);
    EXPECT_EQ(LocalSave::GetInt("BoostBackpack_3", 0), 2);
    EXPECT_EQ(boosts.GetTotalMul(), 1.0f) << "kept, not used";

    // Asking for more units than there are is refused as a whole: the two in the backpack are not
    // used up.
    x5.Use(3);
    EXPECT_TRUE(lines.Contains(engine::LogLevel::Error, "Not much boost_3"));
    EXPECT_EQ(x5.BoostBackpack(), 2);
    EXPECT_FALSE(Timer(BoostType::Boost_x5).inUse);

    x5.Use(2);
    EXPECT_EQ(x5.BoostBackpack(), 0);
    EXPECT_EQ(Left(BoostType::Boost_x5), 2 * 3600);
    // Two purchases and one use make three changes; the refused use sent none.
    EXPECT_EQ(log.Of(SendType::BoostBackpackChange).size(), 3u);

    boosts.AddBoost(42, true, true);
    EXPECT_EQ(boosts.GetInfo(42), nullptr);
    EXPECT_EQ(log.Of(SendType::BoostBackpackChange).size(), 3u) << "a row that does not exist does nothing";
    Relaunch(10);
    EXPECT_EQ(boosts.GetInfo(3)->BoostBackpack(), 0);
}

TEST_F(BoostMgrTest, TheTimeAwayAsksForWhatWasLeftAtTheLastSaveShortestFirst) {
    // Added in an order that is sorted neither by time nor by multiple, so the ascending result
    // below has to come from sorting by the seconds left.
    boosts.AddTime(BoostType::Boost_x4, 200);
    boosts.AddTime(BoostType::Boost_x2, 100);
    boosts.AddTime(BoostType::Boost_x10, 5000);
    Send::SendMsg(SendType::SaveGame);
    // Under a second left at the save is no boosted time.
    Timer(BoostType::Boost_x5).SetTotalTime(Now());
    // Both stamps are the same moment, which leaves 0 s between save and end, so x5 does not
    // appear in the list.
    Timer(BoostType::Boost_x5).SetLastTime(Now());
    // Longer than two of the boosts had left, yet the list still gives their full 100 and 200 s:
    // it measures from the save, not from now.
    Away(300);
    const auto dic = boosts.GetUseTimeDic();
    ASSERT_EQ(dic.size(), 3u);
    EXPECT_EQ(dic[0], (std::pair<float, std::int64_t>{2.0f, 100}));
    EXPECT_EQ(dic[1], (std::pair<float, std::int64_t>{4.0f, 200}));
    EXPECT_EQ(dic[2], (std::pair<float, std::int64_t>{10.0f, 5000}));
}

TEST_F(BoostMgrTest, ADamagedStampCountsNoBoost) {
    // These cover, among others, text without digits, digits followed by more text, and a number
    // too large for 64 bits. A stamp that starts with digits is not accepted in part.
    for (const char* bad : {"soon", "12 34", "", "99999999999999999999"}) {
        SCOPED_TRACE(bad);
        LocalSave::SetString("BoostTotalTime_Boost_x2", bad);
        engine::MemoryLogSink lines;
        // The stamps are read when the managers start, so the damaged one takes effect here.
        StartProgression();
        EXPECT_TRUE(lines.Contains(engine::LogLevel::Error, "BoostTotalTime_Boost_x2 Error:"));
        EXPECT_FALSE(Timer(BoostType::Boost_x2).inUse);
        EXPECT_EQ(boosts.GetTotalMul(), 1.0f);
    }
}

TEST_F(BoostMgrTest, ATimeWarpPaysItsSecondsOfIncomeWhateverBoostsRun) {
    mgr.FactorysPerSecondIncome = 50.0;
    // 3,600 s at 50 per second: 180,000.
    EXPECT_EQ(boosts.UseTimeWarp(3600), 180000.0);
    EXPECT_EQ(currency.Gold(), 180000.0);
    // Started so that a multiplier is running; were it applied, the second warp would pay more
    // than the first.
    boosts.AddBoost(2, true, true);
    boosts.UseTimeWarp(3600);
    EXPECT_EQ(currency.Gold(), 360000.0) << "a second warp pays again, unboosted";
    mgr.FactorysPerSecondIncome = 0.0;
    EXPECT_EQ(boosts.UseTimeWarp(3600), 0.0);
}

TEST_F(BoostMgrTest, TheFlyingRewardComesAfterEveryMinuteOfPlayWithIncome) {
    MessageLog log({SendType::ShowFlyReward});
    // Two minutes without income are not saved up, as the next part shows: once income starts, a
    // full minute still has to pass.
    Tick(120);
    EXPECT_TRUE(log.sent.empty()) << "no income, no flying reward";

    mgr.FactorysPerSecondIncome = 1.0;
    Tick(59.5);
    EXPECT_TRUE(log.sent.empty());
    Tick(0.5);
    EXPECT_EQ(log.sent.size(), 1u);
    EXPECT_TRUE(boosts.IsShowFly);
    // Five more minutes pass with the reward showing, and none of them is paid out later either.
    Tick(300);
    EXPECT_EQ(log.sent.size(), 1u) << "never while one is on screen";

    Send::SendMsg(SendType::HideFlyReward);
    EXPECT_FALSE(boosts.IsShowFly);
    Tick(59.5);
    EXPECT_EQ(log.sent.size(), 1u) << "the next minute counts from the moment it was hidden";
    Tick(0.5);
    EXPECT_EQ(log.sent.size(), 2u);
}

} // namespace

TEST_F(BoostMgrTest, AClockSetBackLengthensNoBoost) {
    boosts.AddBoost(1, true, true); // x2 for 14,400 s
    BoostTimer& x2 = Timer(BoostType::Boost_x2);
    // A negative absence turns the clock back. Taken at face value, the end would now lie a year
    // and four hours ahead.
    Away(-31'536'000); // a year back
    x2.CountTime();
    EXPECT_EQ(x2.OffestTime, 14400) << "the year back is no time the boost may run again";

    // While the clock stands behind, the boost still counts down with the time played.
    for (int i = 0; i < 400; ++i) {
        clock->AdvanceSeconds(0.25);
        // The time manager is moved along with the clock and before the boosts, so the time played
        // is known when they count down. 400 frames of 0.25 s make 100 s, which takes 14,400 to
        // 14,300.
        TimeMgr::Instance().Update(0.25f, 0.25f);
        boosts.Update(0.25f);
    }
    EXPECT_EQ(x2.OffestTime, 14300);
    // No time passes here, so any difference afterwards could come only from saving and loading.
    Relaunch(0);
    EXPECT_EQ(Timer(BoostType::Boost_x2).OffestTime, 14300) << "nor is it lengthened by a restart";
}

TEST_F(BoostMgrTest, AClockBefore1970IsTakenAs1970) {
    // Removes the times stored during setup, so that the managers start from the early clock
    // alone.
    LocalSave::DeleteAll();
    clock->SetUtcMs(-100'000'000'000); // 1966
    // Has to follow the clock change, and the boosts have to start after it, so that they see the
    // new time.
    TimeMgr::Instance().Init();
    StartProgression();
    EXPECT_FALSE(Timer(BoostType::Boost_x2).inUse);
    // An end of 0 set against a clock at -100,000,000 s would otherwise look like that many
    // seconds left.
    EXPECT_EQ(Timer(BoostType::Boost_x2).OffestTime, 0) << "no countdown of a hundred million seconds";
    boosts.AddBoost(1, true, true);
    // The clock counts as 0, so the end is simply 0 + 14,400.
    EXPECT_EQ(Timer(BoostType::Boost_x2).TotalTime(), 14400);
    EXPECT_EQ(boosts.GetTotalMul(), 2.0f);
}
