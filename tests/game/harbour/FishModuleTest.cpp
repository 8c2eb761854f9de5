// Fishing grounds: which factories have one, the store's pay per ship, diamonds, collecting and the dock.
#include "FishWorld.h"

#include <algorithm>
#include <any>
#include <string>

#include "engine/core/Log.h"
#include "game/economy/IncomeMgr.h"
#include "game/frame/LocalSave.h"
#include "game/frame/Send.h"
#include "game/harbour/FishInfo.h"
#include "game/harbour/ShipCall.h"
#include "game/harbour/ShipOut.h"
#include "game/services/AdManager.h"
#include "tests/game/economy/MessageLog.h"

namespace {

// Follows the fishing grounds of factories 2, 5 and 8 from unlocking to a world reset, using the
// helpers of the FishWorld fixture. Fish sent to a ground swim in fishInfos until they reach the
// dock's fishStore. Ship payments gather separately as store money and coin piles, beside diamonds
// earned by time, until a collect message moves money and diamonds to the player's currencies.
// Several tests restart the game in between to see what the save keeps.
class FishModuleTest : public FishWorld {
  protected:
    /// Requests of an interstitial: each one either shows or says why it is skipped.
    static int InterstitialRequests(const engine::MemoryLogSink& log) {
        // A rfind limited to position 0 is a prefix test. Skipped requests are counted from the
        // log and shown ones from AdManager, so the sum does not depend on whether an ad was
        // available.
        return static_cast<int>(std::count_if(log.Lines().begin(), log.Lines().end(), [](const auto& l) {
                   return l.text.rfind("Skip Inter", 0) == 0;
               })) +
               AdManager::Instance().InterstitialAdCount();
    }
};

TEST_F(FishModuleTest, FactoriesTwoFiveAndEightHaveAFishingGroundAndCatchesElsewhereAreIgnored) {
    // HasFishSystem follows the remainder rule for any id, so it is tried beyond the last factory;
    // modules are looked up only for factories 1 to 8.
    for (int id = 1; id <= 11; ++id) {
        SCOPED_TRACE(id);
        EXPECT_EQ(FishModuleMgr::HasFishSystem(id), id % 3 == 2);
        if (id <= 8) {
            EXPECT_EQ(FishModuleMgr::Instance().GetFishMachineModuleByFactoryID(id) != nullptr, id % 3 == 2);
        }
    }
    // The first argument is the line and the second the factory. Factory 3 has no fishing ground,
    // so this catch must leave no trace in the other three.
    Send::SendMsg(SendType::GetFish, {std::any(0), std::any(3)});
    for (int id : {2, 5, 8}) EXPECT_TRUE(Fish(id).fishInfos.empty());
    Send::SendMsg(SendType::GetFish, {std::any(2), std::any(5)});
    ASSERT_EQ(Fish(5).fishInfos.size(), 1u);
    EXPECT_EQ(Fish(5).fishInfos[0]->LineIndex, 2);
    EXPECT_TRUE(Fish(2).fishInfos.empty());
    // Every fishing ground has its first ship waiting from the start, locked or not.
    for (int id : {2, 5, 8}) EXPECT_EQ(Fish(id).FishShips.size(), 1u);
}

TEST_F(FishModuleTest, UnlockingNeedsTwoFloorsAndOpensTheFirstMachine) {
    FishModule& fish = Fish(2);
    EXPECT_FALSE(fish.CallUnlock()) << "no floor open";
    Build(2, 1);
    EXPECT_FALSE(fish.CanUnlock());
    EXPECT_FALSE(fish.CallUnlock());
    Build(2, 2);
    EXPECT_TRUE(fish.CanUnlock());
    EXPECT_TRUE(fish.CallUnlock());
    EXPECT_TRUE(fish.HasUnlock());
    EXPECT_EQ(fish.MachineNum(), 1);
    std::vector<bool> machines;
    for (const auto& m : fish.FishMachineInfos) machines.push_back(m.isUnlock);
    // Unlocking opens only the first of the four machines.
    EXPECT_EQ(machines, (std::vector<bool>{true, false, false, false}));
    EXPECT_FALSE(fish.CallUnlock()) << "already open";
}

TEST_F(FishModuleTest, AShipPaysTwentySecondsOfFloorIncomeRaisedByTheFishPrice) {
    FishModule& fish = OpenFishing(2);
    IncomeMgr::Instance().StartDoubleIncome();
    ASSERT_FLOAT_EQ(IncomeMgr::Instance().GetIncomeMul(), 2.0f);
    struct Case {
        int priceLv;
        double stored;
    };
    // 20 s at 100 per second is 2000, and the double income makes it 4000. Price level 10 raises
    // that by half, to 6000. AddMoneyStore returns the amount before doubling, 2000 and then 3000.
    for (const Case& c : {Case{0, 4000.0}, Case{10, 6000.0}}) {
        SCOPED_TRACE(c.priceLv);
        fish.IncomeLvinfo->SetLv(c.priceLv);
        fish.factoryInfo->FloorsPerSecondIncome = 100.0;
        const double before = fish.StoreMoney();
        const double unboosted = fish.AddMoneyStore();
        EXPECT_DOUBLE_EQ(fish.StoreMoney() - before, c.stored);
        EXPECT_DOUBLE_EQ(unboosted, c.stored / 2.0);
    }
    // The two payments, 4000 and 6000, add up in one store, which is saved as text.
    EXPECT_EQ(LocalSave::GetString(fish.MoneyKey(), ""), "10000");
}

TEST_F(FishModuleTest, CoinPilesStopAtTenAndTheStoreSurvivesARestart) {
    FishModule& fish = OpenFishing(2);
    fish.factoryInfo->FloorsPerSecondIncome = 1.0;
    // One payment more than the pile limit, to show that the count stops there.
    for (int i = 0; i < 11; ++i) fish.AddMoneyStore();
    EXPECT_EQ(fish.StartCoinViewNum(), 10);
    const double money = fish.StoreMoney();
    fish.SetHasStoreDiamondNum(3);
    Restart();
    // The module is looked up again after the restart, so these values are what was read back and
    // not what the test set.
    EXPECT_EQ(Fish(2).StartCoinViewNum(), 10);
    EXPECT_DOUBLE_EQ(Fish(2).StoreMoney(), money);
    EXPECT_EQ(Fish(2).HasStoreDiamondNum(), 3);
}

TEST_F(FishModuleTest, ABadSaveIsReadAsAnEmptyStoreWithinItsLimits) {
    struct Case {
        const char* money;
        int piles, diamonds;
        double readMoney;
        int readPiles, readDiamonds;
    };
    // Text that is no number, a negative amount and an infinite one all read as 0. Piles are held
    // within 0 to 10, so 25 becomes 10 and -1 becomes 0, and negative diamonds become 0. Each
    // field is corrected by itself: the bad -40 does not cost the 7 diamonds.
    for (const Case& c : {Case{"12.75", 4, 2, 12.75, 4, 2}, Case{"lots", 25, -3, 0.0, 10, 0},
                          Case{"-40", -1, 7, 0.0, 0, 7}, Case{"Infinity", 10, 0, 0.0, 10, 0}}) {
        SCOPED_TRACE(c.money);
        // The save is written before the restart because the module takes its values from there
        // when it starts.
        LocalSave::SetString("StoreMoney_SAVE_KEY_5", c.money);
        LocalSave::SetInt("StartCoinViewNum_SAVE_KEY_5", c.piles);
        LocalSave::SetInt("HasStoreDiamondNum_SAVE_KEY_5", c.diamonds);
        Restart();
        EXPECT_DOUBLE_EQ(Fish(5).StoreMoney(), c.readMoney);
        EXPECT_EQ(Fish(5).StartCoinViewNum(), c.readPiles);
        EXPECT_EQ(Fish(5).HasStoreDiamondNum(), c.readDiamonds);
    }
}

TEST_F(FishModuleTest, ADiamondEveryTwoMinutesOfUnlockedPlayAndTheTimerKeptOverARestart) {
    FishModule& open = OpenFishing(2);
    // 250 s hold two full periods of 120 s and leave 10 s on the timer.
    Run(250.0);
    EXPECT_EQ(open.HasStoreDiamondNum(), 2);
    EXPECT_EQ(Fish(5).HasStoreDiamondNum(), 0) << "a locked fishing ground gains none";
    // 10 s into the third period; 110 s more after a restart make the third diamond.
    Send::SendMsg(SendType::SaveGame);
    Restart();
    EXPECT_NEAR(Fish(2).DiamondUpdateTimer.timer, 10.0f, 0.1f);
    // 10 s kept plus 109 s make 119, just short of a period; the 1.5 s after that carry the timer
    // past 120.
    Run(109.0);
    EXPECT_EQ(Fish(2).HasStoreDiamondNum(), 2);
    Run(1.5);
    EXPECT_EQ(Fish(2).HasStoreDiamondNum(), 3);
}

TEST_F(FishModuleTest, CollectingPaysTheStoreAndAsksForAnInterstitialAtMostOnceAMinute) {
    FishModule& fish = OpenFishing(2);
    fish.SetStoreMoney(1234.0);
    fish.SetHasStoreDiamondNum(4);
    fish.SetStartCoinViewNum(6);
    CurrencyMgr::Instance().SetGold(0.0);
    CurrencyMgr::Instance().SetDiamond(10.0);
    engine::MemoryLogSink log;
    Run(61.0); // the unlock started the gap
    Send::SendMsg(SendType::CollectFishReward, {std::any(2)});
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Gold(), 1234.0);
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Diamond(), 14.0);
    EXPECT_EQ(fish.StoreMoney(), 0.0);
    EXPECT_EQ(fish.HasStoreDiamondNum(), 0);
    EXPECT_EQ(fish.StartCoinViewNum(), 0);
    // The default of -1 tells a saved 0 from a key that was never written.
    EXPECT_EQ(LocalSave::GetInt(fish.DiamondKey(), -1), 0);
    EXPECT_EQ(InterstitialRequests(log), 1);
    // Only 30 s after the last request, so the next collect must not ask again.
    Run(30.0);
    Send::SendMsg(SendType::CollectFishReward, {std::any(2)}); // an empty store is collected all the same
    EXPECT_EQ(InterstitialRequests(log), 1);
    const auto gaps = std::count_if(log.Lines().begin(), log.Lines().end(),
                                    [](const auto& l) { return l.text.rfind("TimeGap:", 0) == 0; });
    // One gap line for each collect: the second one also got as far as the time check and was held
    // back there.
    EXPECT_EQ(gaps, 2);
}

TEST_F(FishModuleTest, FishReachTheDockAndWaitThereNewestOnTop) {
    FishModule& fish = OpenFishing(2);
    // The first ship is still on its way in: nothing is loading.
    for (int machine : {0, 1, 3}) fish.AddFish(machine);
    // The time limit makes fish that never arrive fail the test instead of running on forever.
    ASSERT_TRUE(RunUntil(60.0, [&] { return fish.fishInfos.empty(); })) << "the fish swim to the dock";
    ASSERT_EQ(fish.fishStore.Count(), 3);
    EXPECT_FALSE(Ship(fish).stateMachine.isState<ShipCall>());
    // Arrivals are ordered by when they reach the dock; whatever arrived last is taken first.
    const int newest = fish.fishStore.Store.back();
    EXPECT_EQ(fish.fishStore.PopFish(), newest);
    fish.fishStore.Reset();
    // An empty dock answers -1, which cannot be mistaken for machine 0.
    EXPECT_EQ(fish.fishStore.PopFish(), -1);
}

TEST_F(FishModuleTest, AnAnnouncementGoesOutOnlyForTheFactoryOnScreen) {
    FishModule& fish = OpenFishing(2);
    MessageLog log({SendType::AddFish, SendType::FishAddMoney, SendType::AddFishShip});
    fish.AddFish(0);
    fish.AddMoneyStore();
    EXPECT_TRUE(log.sent.empty()) << "factory 1 is on screen";
    FactoryMgr::Instance().SetCurFactoryID(2);
    fish.AddFish(0);
    fish.AddMoneyStore();
    // Called only once factory 2 is on screen, so exactly one ship message is expected.
    fish.CallNewFish();
    EXPECT_EQ(log.Of(SendType::AddFish).size(), 1u);
    EXPECT_EQ(log.Of(SendType::FishAddMoney).size(), 1u);
    ASSERT_EQ(log.Of(SendType::AddFishShip).size(), 1u);
    // any_cast needs the exact stored type and throws on another, so the message must carry a
    // shared_ptr to the ship. It has to be the one just added at the back.
    EXPECT_EQ(std::any_cast<std::shared_ptr<FishShip>>(log.Of(SendType::AddFishShip)[0][0]), fish.FishShips.back());
}

TEST_F(FishModuleTest, AWorldResetEmptiesTheHarbourButKeepsTheStoreAndASecondRunGetsShipsAgain) {
    FishModule& fish = OpenFishing(2);
    fish.AddFish(1);
    fish.fishStore.PushFish(2);
    fish.SetStoreMoney(50.0);
    // This copy keeps the ship alive after Reset empties the list, so its isOver flag can still be
    // read.
    std::shared_ptr<FishShip> ship = fish.FishShips.front();
    FishModuleMgr::Instance().Reset();
    EXPECT_TRUE(fish.fishInfos.empty());
    EXPECT_TRUE(fish.FishShips.empty());
    EXPECT_EQ(fish.fishStore.Count(), 0);
    EXPECT_TRUE(ship->isOver) << "its view retires";
    EXPECT_DOUBLE_EQ(fish.StoreMoney(), 50.0);
    for (const auto& m : fish.FishMachineInfos) EXPECT_FALSE(m.isUnlock);
    // The levels go back in their own reset; bought again, the fishing ground calls a ship.
    fish.machineNumInfo->SetLv(0);
    // Resetting the level does not reopen the ground; it has to be bought again, and this makes
    // sure that gold is not what stops it.
    CurrencyMgr::Instance().SetGold(1e15);
    ASSERT_TRUE(fish.CallUnlock());
    EXPECT_EQ(fish.FishShips.size(), 1u);
}

} // namespace
