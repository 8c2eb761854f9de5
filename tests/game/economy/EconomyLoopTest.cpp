// The economy played headless from a fresh store: building, boats through the locks, banks, collecting,
// levels, prestige, timers across restarts, boost, auto-collect, time away and the end of the run.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/DevConsole.h"
#include "game/frame/LocalSave.h"
#include "game/frame/RefFloor.h"
#include "game/progression/offline/OfflineMgr.h"
#include "tests/game/economy/EconomyWorld.h"
#include "tests/game/economy/MessageLog.h"

namespace {

// Plays the shipped tables through the managers and checks balances, floor states and messages
// after stretches of simulated time. Coins earned by a floor gather in its factory's bank, move to
// the gold balance on collection and are spent there on floors and levels. A floor with a timer
// goes from Lock through WaitCutDown to Unlock, with a stop at CompleteCutDown unless it is the
// first of its factory. Run moves the game and the wall clock together, Away moves only the wall
// clock, and Restart rebuilds the factories from the store, so floors have to be looked up again
// after it.
class EconomyLoopTest : public EconomyWorld {};

TEST_F(EconomyLoopTest, AFirstStartHasEveryFactoryAndNothingBuilt) {
    EXPECT_EQ(mgr.CurFactoryID(), 1);
    EXPECT_EQ(mgr.CurWorldID(), 1);
    EXPECT_FALSE(mgr.ShowNextWorld());
    ASSERT_EQ(mgr.FactoryDic().size(), 8u);
    for (const auto& factory : mgr.FactoryDic()) {
        EXPECT_EQ(factory->FloorDic().size(), 5u);
        for (const auto& floor : factory->FloorDic()) EXPECT_EQ(floor->State, FloorState::Lock);
    }
    EXPECT_EQ(mgr.FactorysPerSecondIncome, 0.0);
}

TEST_F(EconomyLoopTest, BoatsClimbTheLocksAndEveryStagePaysGainTimesFive) {
    MessageLog log({SendType::FloorEarnCoin, SendType::ProductMoveComplete, SendType::FloorUnlock});
    FloorInfo& floor = Floor(1, 1);
    ASSERT_TRUE(floor.TryUnlock(false, false)) << "the first floor is free and has no timer";
    EXPECT_EQ(floor.State, FloorState::Unlock);
    EXPECT_EQ(floor.Level(), 1);
    EXPECT_EQ(log.Of(SendType::FloorUnlock).size(), 1u);
    EXPECT_GT(mgr.FactorysPerSecondIncome, 0.0);

    // Run until the first boat has finished its pass: it waited at both gates and paid both lock stages.
    const int stages = floor.ChannelInfo.MaxStage();
    // The limit is 600 seconds of game time, not real time; it only keeps a stuck boat from
    // hanging the test.
    ASSERT_TRUE(RunUntil(600, [&] { return !log.Of(SendType::ProductMoveComplete).empty(); }))
        << "the first boat never got through the locks";
    const auto earned = log.Of(SendType::FloorEarnCoin);
    ASSERT_EQ(static_cast<int>(earned.size()), stages);
    for (size_t i = 0; i < earned.size(); ++i) {
        EXPECT_EQ(MsgArg<int>(earned[i], 0), 1);
        EXPECT_EQ(MsgArg<double>(earned[i], 1), 100.0) << "gain 20 x 5";
        EXPECT_EQ(MsgArg<int>(earned[i], 2), static_cast<int>(i) + 1);
    }
    // Earnings land in the factory's bank. The gold balance is untouched until CollectCoin below.
    EXPECT_EQ(Factory(1).Coin(), 100.0 * stages);
    const auto done = log.Of(SendType::ProductMoveComplete);
    EXPECT_EQ(MsgArg<std::string>(done[0], 1), "SID");
    EXPECT_TRUE(floor.doorInfos.back().isUp) << "the top gate shuts behind the first boat";

    // The next boat starts in the following frame; the finished one sails off the end of the line.
    Run(kDt);
    EXPECT_EQ(floor.productInfoList.size(), 2u);
    // The pointer serves only as an identity to compare with, because the boat may be destroyed
    // once it leaves the list.
    ProductInfo* first = floor.productInfoList.front().get();
    ASSERT_TRUE(RunUntil(600, [&] { return floor.productInfoList.front().get() != first; }));

    // Collect, then level up with the coins.
    Factory(1).CollectCoin();
    EXPECT_EQ(Factory(1).Coin(), 0.0);
    // Read after collecting, so it includes whatever the balance held before; hence "at least" in
    // the next check.
    const double gold = currency.Gold();
    EXPECT_GE(gold, 100.0 * stages);
    ASSERT_TRUE(floor.TryUpgrade());
    EXPECT_EQ(floor.Level(), 2);
    // Level 1 to 2 costs 120 and lifts the gain from 20 to 34.
    EXPECT_DOUBLE_EQ(currency.Gold(), gold - 120.0);
    EXPECT_DOUBLE_EQ(floor.Gain(), 34.0);

    // Up to the top level, then prestige: level 1 again, and every stage pays four times as much.
    currency.SetGold(1e9);
    auto& console = engine::DevConsole::Get();
    while (floor.Level() < 25) ASSERT_TRUE(console.Execute("do floor.upgrade 1")["ok"].get<bool>());
    EXPECT_FALSE(console.Execute("do floor.upgrade 1")["ok"].get<bool>());
    ASSERT_TRUE(console.Execute("do floor.prestige 1")["ok"].get<bool>());
    EXPECT_EQ(floor.Level(), 1);
    EXPECT_FALSE(console.Execute("do floor.prestige 1")["ok"].get<bool>()) << "not at the top level";
    // Drops the payments made before the prestige, so that entry 0 below is the first one at the
    // new rate.
    log.sent.clear();
    ASSERT_TRUE(RunUntil(600, [&] { return !log.Of(SendType::FloorEarnCoin).empty(); }));
    EXPECT_EQ(MsgArg<double>(log.Of(SendType::FloorEarnCoin)[0], 1), 400.0) << "gain 20 x 4 x 5";
}

TEST_F(EconomyLoopTest, LevelsPrestigeAndTimersSurviveARestart) {
    currency.SetGold(1e12);
    FloorInfo& first = Floor(1, 1);
    ASSERT_TRUE(first.TryUnlock(false, false));
    // TryUpgrade returns false at the top level, which ends the loop; 1e12 coins make sure that
    // money does not end it earlier.
    while (first.TryUpgrade()) {
    }
    first.PrestigeUpgrade();
    ASSERT_TRUE(first.TryUpgrade());
    FloorInfo& second = Floor(1, 2);
    // False does not mean refused here: TryUnlock returns true only when the floor is built at
    // once, and this call has started the timer.
    EXPECT_FALSE(second.TryUnlock(false, false));
    ASSERT_EQ(second.State, FloorState::WaitCutDown);
    // The wall clock moves with the frames, so these 10 seconds count towards the second floor's
    // timer.
    Run(10);
    Factory(1).SetCoin(1234.5);
    Send::SendMsg(SendType::SaveGame);

    // From here on floors are fetched again instead of being read through first and second, which
    // belong to the factories Restart clears.
    Restart();
    FloorInfo& again = Floor(1, 1);
    EXPECT_EQ(again.Level(), 2);
    EXPECT_EQ(again.PrestigeLv(), 1);
    EXPECT_DOUBLE_EQ(again.Gain(), 4 * 34.0);
    EXPECT_EQ(again.State, FloorState::Unlock);
    // TotalUnlockTime is in minutes.
    const float seconds = Floor(1, 2).TotalUnlockTime * 60.0f;
    ASSERT_GT(seconds, 10.0f) << "the second floor's timer outlasts the 10 seconds played";
    EXPECT_EQ(Floor(1, 2).State, FloorState::WaitCutDown);
    EXPECT_NEAR(Floor(1, 2).GetUnlockTimeProgress(), 10.0f / seconds, 0.02f);
    EXPECT_EQ(Factory(1).Coin(), 1234.0) << "halves go to the even neighbour";
    EXPECT_EQ(LocalSave::GetString("Factory_FACTORY_COIN_KEY1", ""), "1234");
    // Only factory 1 has a built floor, so the total rebuilt on launch has to equal its income
    // alone.
    EXPECT_DOUBLE_EQ(mgr.FactorysPerSecondIncome, Factory(1).FloorsPerSecondIncome);
}

TEST_F(EconomyLoopTest, ATimerThatRanOutWhileClosedWaitsForConfirmation) {
    MessageLog log({SendType::FloorUnlock, SendType::RefreshFloorView});
    ASSERT_TRUE(Floor(1, 1).TryUnlock(false, false));
    // Exactly the price of floor 2, so paying it leaves nothing.
    currency.SetGold(8000);
    EXPECT_FALSE(Floor(1, 2).TryUnlock(false, false));
    EXPECT_EQ(currency.Gold(), 0.0) << "the price is paid when the timer starts";
    // One second past the end of the timer, with no frames run; the new launch has to find this
    // out from the stored start and the clock.
    Away(Floor(1, 2).TotalUnlockTime * 60.0 + 1.0);
    Restart();
    FloorInfo& floor = Floor(1, 2);
    EXPECT_EQ(floor.State, FloorState::CompleteCutDown);
    EXPECT_EQ(floor.Level(), 0);

    // Nothing more happens on its own; confirming builds it without a second charge.
    Run(2);
    EXPECT_EQ(floor.State, FloorState::CompleteCutDown);
    ASSERT_TRUE(engine::DevConsole::Get().Execute("do floor.confirm 2")["ok"].get<bool>());
    EXPECT_EQ(floor.State, FloorState::Unlock);
    EXPECT_EQ(floor.Level(), 1);
    EXPECT_EQ(currency.Gold(), 0.0);
}

TEST_F(EconomyLoopTest, ARunningTimerCompletesWhilePlaying) {
    ASSERT_TRUE(Floor(1, 1).TryUnlock(false, false));
    currency.SetGold(8000);
    Floor(1, 2).TryUnlock(false, false);
    const double seconds = Floor(1, 2).TotalUnlockTime * 60.0;
    // The two runs stop 1.5 seconds before the end and 0.6 seconds after it, so the result does
    // not hang on the exact frame at which the timer is checked.
    Run(seconds - 1.5);
    EXPECT_EQ(Floor(1, 2).State, FloorState::WaitCutDown);
    Run(2.1);
    EXPECT_EQ(Floor(1, 2).State, FloorState::CompleteCutDown);
}

TEST_F(EconomyLoopTest, AFactorysFirstFloorIsBuiltWhenItsTimerEndsAndNotChargedTwice) {
    // Floor ids run on across the factories, five to each, so floor 6 is the first of factory 2.
    auto& floor = Floor(2, 6);
    // Twice the price is given, so one charge leaves exactly one price and a second charge would
    // leave nothing.
    currency.SetGold(floor.GetUnlockCost() * 2);
    const double price = floor.GetUnlockCost();
    EXPECT_FALSE(floor.TryUnlock(false, false));
    ASSERT_EQ(floor.State, FloorState::WaitCutDown);
    const double minutes = floor.TotalUnlockTime;
    Run(minutes * 60 + 2);
    // No confirmation is needed: the first floor of a factory passes straight to Unlock.
    EXPECT_EQ(floor.State, FloorState::Unlock);
    EXPECT_EQ(floor.Level(), 1);
    EXPECT_DOUBLE_EQ(currency.Gold(), price);
    EXPECT_TRUE(Factory(2).IsUnlock());
}

TEST_F(EconomyLoopTest, ConsoleOperationsOnMissingOrUnaffordableThingsChangeNothing) {
    auto& console = engine::DevConsole::Get();
    // The lines cover ids that do not exist, arguments that are absent or not numbers, floors in
    // the wrong state and a floor that cannot be paid for.
    const char* refused[] = {"do floor.unlock 999", "do floor.upgrade 0",   "do floor.skip 2 diamond",
                             "do floor.skip 7 card", "do floor.confirm 2",   "do floor.prestige 1",
                             "do floor.unlock 2",    "do floor.upgrade 1",   "do factory.go 12",
                             "do floor.upgrade x",   "do floor.unlock"};
    // The whole answer is kept and compared after the loop, so a change in any reported field of
    // the economy fails the test, not just one in a field named here.
    const auto before = console.Execute("state economy");
    const double gold = currency.Gold();
    for (const char* line : refused) {
        const auto answer = console.Execute(line);
        EXPECT_FALSE(answer["ok"].get<bool>()) << line << " answered " << answer.dump();
        EXPECT_TRUE(answer.contains("error")) << line;
    }
    EXPECT_EQ(console.Execute("state economy"), before);
    EXPECT_EQ(currency.Gold(), gold);

    EXPECT_TRUE(console.Execute("do floor.unlock 1")["ok"].get<bool>());
    EXPECT_FALSE(console.Execute("do floor.unlock 1")["ok"].get<bool>()) << "already built";
    const auto state = console.Execute("state economy")["state"]["economy"];
    EXPECT_EQ(state["factories"][0]["floors"][0]["state"], "Unlock");
    EXPECT_EQ(state["factories"][0]["floors"][0]["level"], 1);
    EXPECT_TRUE(console.Execute("do factory.go 2")["ok"].get<bool>());
    EXPECT_EQ(mgr.CurFactoryID(), 2);
}

TEST_F(EconomyLoopTest, TheSpeedBoostRestartsAtFullLengthAndTriplesTheGame) {
    MessageLog log({SendType::SpeedBoostOpen});
    Send::SendMsg(SendType::OpenBoost);
    EXPECT_TRUE(mgr.BoostOpen);
    EXPECT_EQ(mgr.GetGameSpeedMul(), 3.0f);
    Run(200);
    // The first boost has 100 of its 300 seconds left. Opening again sets the time to 300 and does
    // not add up to 400.
    Send::SendMsg(SendType::OpenBoost);
    EXPECT_EQ(mgr.GetBoostTime(), 300);
    Run(299);
    EXPECT_TRUE(mgr.BoostOpen);
    Run(2);
    EXPECT_FALSE(mgr.BoostOpen);
    const auto sent = log.Of(SendType::SpeedBoostOpen);
    // Two openings and one end; the last message carries false.
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_FALSE(MsgArg<bool>(sent[2], 0));
}

TEST_F(EconomyLoopTest, AutoCollectEmptiesTheBanksOfTheWorldEverySecond) {
    Factory(1).SetCoin(500);
    Factory(3).SetCoin(70);
    Send::SendMsg(SendType::OpenAutoCollect);
    // 500 + 70: the banks of factories 1 and 3 are emptied during the send itself, before any
    // frame runs.
    EXPECT_EQ(currency.Gold(), 570.0) << "one collection at once";
    EXPECT_EQ(mgr.GetMaxCollectTime(), 600);
    Factory(1).SetCoin(5);
    Run(0.5);
    EXPECT_EQ(Factory(1).Coin(), 5.0);
    // 1.1 seconds in all, which is past the next one-second collection.
    Run(0.6);
    EXPECT_EQ(Factory(1).Coin(), 0.0);
    Run(600);
    EXPECT_FALSE(mgr.AutoCollect);
    Factory(1).SetCoin(9);
    Run(2);
    EXPECT_EQ(Factory(1).Coin(), 9.0);
}

TEST_F(EconomyLoopTest, TimeAwayIsCreditedToTheBanks) {
    ASSERT_TRUE(Floor(1, 1).TryUnlock(false, false));
    const double perSecond = Factory(1).FloorsPerSecondIncome;
    ASSERT_GT(perSecond, 0.0);
    // The bank gets the share of the hour's income that the offline rules grant.
    const auto& offline = OfflineMgr::Instance();
    // Under the default rounding mode nearbyint takes halves to the even neighbour, the same rule
    // the bank uses for its coins.
    const double credited = std::nearbyint(offline.CountBoostReward(perSecond, 3600) * offline.GetOffTimeRewardMul());
    ASSERT_GT(credited, 0.0);
    // std::any gives a value back only as its exact type, so the seconds are sent as int64_t and
    // not as a plain int.
    Send::SendMsg(SendType::OfflineTimeGain, {std::any(int64_t{3600})});
    EXPECT_EQ(Factory(1).Coin(), credited);
    EXPECT_EQ(Factory(2).Coin(), 0.0) << "a factory with nothing built earns nothing";
    Send::SendMsg(SendType::OfflineTimeGain, {std::any(int64_t{0})});
    EXPECT_EQ(Factory(1).Coin(), credited);
}

TEST_F(EconomyLoopTest, TheEndOfTheRunIsNoticedOnTheLastFactory) {
    MessageLog log({SendType::TryResetWorld});
    for (const auto& [id, record] : RefFloor::cacheMap) {
        FloorInfo& floor = Floor(record->Factory, record->FloorID);
        LocalSave::SetInt(floor.GetSaveKey(FloorInfo::FLOOR_LEVEL), 25);
        // A floor's last prestige equals its position in the factory: id 7 is position 2 and needs
        // 2, id 40 is position 5 and needs 5.
        LocalSave::SetInt(floor.GetSaveKey(FloorInfo::FLOOR_PRESTIGE_LEVEL), id % 5 == 0 ? 5 : id % 5);
    }
    LocalSave::SetInt("CURRENT_FACTORY_ID_KEY", 7);
    // The levels were written straight to the store, so the factories see them only after a new
    // launch.
    Restart();
    EXPECT_FALSE(mgr.CheckAllComplete()) << "only the last factory ends the run";
    mgr.SetCurFactoryID(8);
    EXPECT_TRUE(mgr.CheckAllComplete());
    EXPECT_EQ(log.Of(SendType::TryResetWorld).size(), 1u);

    // The key ends in floor id and factory id. Floor 40 is at position 5, so 4 leaves it one
    // short.
    LocalSave::SetInt("FLOOR_PRESTIGE_LEVEL_40_8", 4);
    Restart();
    EXPECT_FALSE(mgr.CheckAllComplete()) << "one floor short of its last prestige";
    // An id beyond the eighth factory counts as complete whatever its floors hold.
    mgr.SetCurFactoryID(9);
    EXPECT_TRUE(mgr.CheckAllComplete());
}

TEST_F(EconomyLoopTest, NextFactoryNeedsTheFirstFloorAndTwoToBeShown) {
    // 0 stands for no factory to go to.
    EXPECT_EQ(mgr.GetNextFactoryID(true), 0);
    currency.SetGold(1e6);
    ASSERT_TRUE(Floor(1, 1).TryUnlock(false, false));
    EXPECT_EQ(mgr.GetNextFactoryID(true), 2);
    EXPECT_FALSE(mgr.IsShowNextWorld());
    Floor(1, 2).TryUnlock(false, false);
    Away(Floor(1, 2).TotalUnlockTime * 60.0 + 1.0);
    // The wall clock alone changes no state; some frames have to run before the expired timer is
    // noticed and the floor can be completed.
    Run(1.1);
    Floor(1, 2).UpgradeSuccess();
    EXPECT_TRUE(mgr.IsShowNextWorld());
    mgr.SetCurFactoryID(8);
    EXPECT_EQ(mgr.GetNextFactoryID(true), 0);
    // With false the search goes the other way and gives the factory before the current one.
    EXPECT_EQ(mgr.GetNextFactoryID(false), 7);
}

} // namespace
