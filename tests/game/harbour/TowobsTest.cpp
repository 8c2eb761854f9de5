// Observation towers: opening one, visitors walking in, taking places, staying, paying and leaving, a full
// tower, the store with its diamonds and collection, level-ups, saved values and the world reset.
#include <any>
#include <memory>
#include <set>

#include <gtest/gtest.h>

#include "engine/core/DevConsole.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/frame/Send.h"
#include "game/harbour/RoleWolkRoad.h"
#include "game/progression/boosts/BoostMgr.h"
#include "game/progression/levelgroups/LVInfo.h"
#include "tests/game/economy/MessageLog.h"
#include "tests/game/harbour/TowerWorld.h"

namespace {

using TowobsTest = TowerWorld;

TEST_F(TowobsTest, OnlyFactoriesWithoutAFishingGroundHaveATower) {
    for (int id = 0; id <= 9; ++id) {
        // Five ids own a tower. 0 and 9 are asked as well, and the null result must agree with
        // HasTowbosSystem, so that answer can guard a lookup.
        const bool has = id == 1 || id == 3 || id == 4 || id == 6 || id == 7;
        EXPECT_EQ(TowobsMgr::HasTowbosSystem(id), has) << id;
        EXPECT_EQ(TowobsMgr::Instance().GetRoleModuleByFactoryID(id) != nullptr, has) << id;
    }
}

TEST_F(TowobsTest, AShutTowerHasNoVisitorsAndOpensOnlyWithASecondCanal) {
    Canals(1, 1);
    RoleModule& tower = Tower(1);
    EXPECT_FALSE(tower.CanUnlock());
    EXPECT_FALSE(tower.CallUnlock());
    // Longer than the two minutes a diamond takes and than several twenty-second visitor gaps, so
    // a shut tower that still counted time would show.
    Run(130.0);
    EXPECT_TRUE(tower.ComeInfos.empty());
    EXPECT_EQ(tower.HasStoreDiamondNum(), 0) << "no diamonds while shut";
    // Places follow 4 + 4 per deck level: 4 at level 0, 8 at level 1 and 12 at level 2.
    EXPECT_EQ(tower.TokenModule.Count(), 4);

    Canals(1, 2);
    MessageLog log({SendType::RoleAdd, SendType::LVInfoUp});
    // Canals relaunches the world, so the tower is looked up again instead of going on with the
    // earlier reference.
    RoleModule& opened = Tower(1);
    ASSERT_TRUE(opened.CallUnlock());
    EXPECT_FALSE(opened.CallUnlock()) << "already open";
    EXPECT_EQ(opened.DeckLevel(), 1);
    EXPECT_EQ(opened.TokenModule.Count(), 8);
    // Opening is itself a level-up of the deck from 0 to 1, hence the one message.
    EXPECT_EQ(log.Of(SendType::LVInfoUp).size(), 1u);
    // Five walkers spread along the road in, each announced.
    const float length = RoleWolkRoad::Instance().ComeLine->Lenght;
    ASSERT_EQ(opened.ComeInfos.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        // Spacing is a fifth of the road: the first walker stands at 0 and the last at 0.8 of the
        // length, none yet at the tower.
        EXPECT_FLOAT_EQ(opened.ComeInfos[i]->Process, 0.2f * i * length);
        EXPECT_GE(opened.ComeInfos[i]->ModleIndex, 1);
        EXPECT_LE(opened.ComeInfos[i]->ModleIndex, 10);
    }
    EXPECT_EQ(log.Of(SendType::RoleAdd).size(), 5u);
}

TEST_F(TowobsTest, AVisitorClimbsStaysPaysAndComesDownOnTime) {
    RoleModule& tower = OpenTower(1);
    Factory(1).FloorsPerSecondIncome = 80.0;
    tower.ComeInfos.resize(1); // the visitor nearest the tower goes on; its walk is not what is tested here
    tower.ComeInfos[0]->Process = tower.ComeInfos[0]->Length() - 0.01f;
    MessageLog log({SendType::RoleInTowAdd, SendType::AddObsTowCoin, SendType::RoleAdd});
    Run(kDt);
    ASSERT_EQ(tower.RoleInTowInfos.size(), 1u);
    // Shared ownership keeps the visitor readable after the tower drops it from RoleInTowInfos,
    // which the checks after the way down need.
    std::shared_ptr<RoleInTowInfo> visitor = tower.RoleInTowInfos[0];
    EXPECT_EQ(tower.TokenModule.FreeCount(), 7);
    // The stay is held as walking distance: at 3 units a second, 120 units last 40 s.
    EXPECT_FLOAT_EQ(visitor->MaxSteyTime, 120.0f) << "deck level 1 stays 40 s";
    ASSERT_EQ(log.Of(SendType::RoleInTowAdd).size(), 1u);

    // Up the stroll and 40 s at its end: it turns back and pays 2.5 s of floor income.
    const double climb = (visitor->Length() + visitor->MaxSteyTime) / 3.0;
    Run(climb - 0.2);
    EXPECT_FALSE(visitor->isBack);
    EXPECT_EQ(tower.StoreMoney(), 0.0);
    Run(0.3);
    EXPECT_TRUE(visitor->isBack);
    EXPECT_DOUBLE_EQ(tower.StoreMoney(), 200.0);
    EXPECT_EQ(tower.StartCoinViewNum(), 1);
    ASSERT_EQ(log.Of(SendType::AddObsTowCoin).size(), 1u);
    EXPECT_DOUBLE_EQ(MsgArg<double>(log.Of(SendType::AddObsTowCoin)[0], 1), 200.0);

    // Down again: its place is free and it walks away with the same model.
    Run(visitor->Length() / 3.0 + 0.1);
    EXPECT_TRUE(tower.RoleInTowInfos.empty());
    EXPECT_EQ(tower.TokenModule.FreeCount(), 8);
    ASSERT_FALSE(tower.OutInfos.empty());
    EXPECT_EQ(tower.OutInfos[0]->ModleIndex, visitor->ModleIndex);
    EXPECT_EQ(tower.OutInfos[0]->moveHelp, RoleWolkRoad::Instance().OutLine.get());
    Run(tower.OutInfos[0]->Length() / 3.0 + 0.1);
    EXPECT_TRUE(tower.OutInfos.empty()) << "gone at the road's end";
}

TEST_F(TowobsTest, TheTicketFollowsPriceLevelIncomeAndBoostsButTheAnnouncedAmountIsBeforeBoosts) {
    RoleModule& tower = OpenTower(1);
    Factory(1).FloorsPerSecondIncome = 80.0;
    BoostMgr::Instance().Init();
    struct Case {
        int priceLevel;
        bool boostX2;
        double announced;
        double stored;
    };
    // Price level 4 adds 20 percent: 200 * 1.2 = 240. The boost row comes last because the boost
    // stays on once added; it doubles the stored sum to 400 while the returned amount remains 200.
    for (const Case& c :
         {Case{0, false, 200.0, 200.0}, Case{4, false, 240.0, 240.0}, Case{0, true, 200.0, 400.0}}) {
        tower.IncomeLvinfo->SetLv(c.priceLevel);
        if (c.boostX2) BoostMgr::Instance().AddBoost(1, true, false); // row 1 doubles everything
        ASSERT_EQ(BoostMgr::Instance().GetTotalMul(), c.boostX2 ? 2.0f : 1.0f);
        tower.SetStoreMoney(0.0);
        EXPECT_NEAR(tower.AddMoneyStore(), c.announced, 1e-4) << c.priceLevel << " " << c.boostX2;
        EXPECT_NEAR(tower.StoreMoney(), c.stored, 1e-4) << c.priceLevel << " " << c.boostX2;
    }
    for (int i = 0; i < 15; ++i)
        tower.AddMoneyStore();
    EXPECT_EQ(tower.StartCoinViewNum(), 10) << "at most ten coin piles";
}

TEST_F(TowobsTest, AFullTowerTurnsVisitorsAwayWithoutPay) {
    RoleModule& tower = OpenTower(1);
    int token = -1;
    std::set<int> taken;
    // Draws until a call fails, which leaves token at -1. Nothing gives the tokens back, so the
    // tower is full although nobody is inside.
    while (tower.TokenModule.RandomCallToken(token))
        taken.insert(token);
    EXPECT_EQ(taken.size(), 8u) << "every place is drawn once";
    EXPECT_EQ(token, -1);
    tower.ComeInfos.resize(1);
    tower.ComeInfos[0]->Process = tower.ComeInfos[0]->Length();
    Run(kDt);
    EXPECT_TRUE(tower.ComeInfos.empty());
    EXPECT_TRUE(tower.RoleInTowInfos.empty());
    EXPECT_EQ(tower.StoreMoney(), 0.0);
    tower.TokenModule.SetTokenNum(4);
    EXPECT_EQ(tower.TokenModule.Count(), 8) << "places are never removed";
}

TEST_F(TowobsTest, AVisitorEveryTwentySecondsAndADiamondEveryTwoMinutes) {
    RoleModule& tower = OpenTower(1);
    // The five walkers from the opening go, so the one counted later is new.
    tower.ComeInfos.clear();
    MessageLog log({SendType::RoleAdd});
    Run(19.9);
    EXPECT_TRUE(tower.ComeInfos.empty());
    Run(0.2);
    ASSERT_EQ(tower.ComeInfos.size(), 1u);
    // At most about 0.1 s of walking at 3 units a second, some 0.3 units, can lie behind a visitor
    // added at 20 s.
    EXPECT_LT(tower.ComeInfos[0]->Process, 1.0f);
    EXPECT_EQ(log.Of(SendType::RoleAdd).size(), 1u);
    // The clock now stands at 120.1 s and after the next run at 360.1 s, just past one and three
    // diamond intervals.
    Run(100.0);
    EXPECT_EQ(tower.HasStoreDiamondNum(), 1);
    Run(240.0);
    EXPECT_EQ(tower.HasStoreDiamondNum(), 3);
}

TEST_F(TowobsTest, OnlyTheTowerOnScreenAnnouncesItsVisitors) {
    OpenTower(3);
    RoleModule& tower = Tower(3);
    ASSERT_EQ(mgr.CurFactoryID(), 1);
    MessageLog log({SendType::RoleAdd, SendType::RoleInTowAdd, SendType::AddObsTowCoin});
    Run(60.0);
    EXPECT_FALSE(tower.ComeInfos.empty() && tower.RoleInTowInfos.empty()) << "the tower runs unseen";
    EXPECT_TRUE(log.sent.empty());
}

TEST_F(TowobsTest, CollectingPaysTheStoreAndAllowsOneInterstitialAMinute) {
    RoleModule& tower = OpenTower(1);
    tower.SetStoreMoney(1234.0);
    tower.SetHasStoreDiamondNum(3);
    tower.SetStartCoinViewNum(4);
    // Collecting adds to balances that are not known here, so the checks compare against the
    // amounts held before.
    const double gold = currency.Gold(), diamond = currency.Diamond();
    engine::MemoryLogSink log;
    Away(30.0);
    Send::SendMsg(SendType::CollectObsTowReward, {std::any(1)});
    EXPECT_DOUBLE_EQ(currency.Gold(), gold + 1234.0);
    EXPECT_DOUBLE_EQ(currency.Diamond(), diamond + 3.0);
    EXPECT_EQ(tower.StoreMoney(), 0.0);
    EXPECT_EQ(tower.HasStoreDiamondNum(), 0);
    EXPECT_EQ(tower.StartCoinViewNum(), 0);
    EXPECT_TRUE(log.Contains("TimeGap:30"));
    EXPECT_TRUE(log.Contains("RoleModule TimeGap:30")) << "30 s after opening: no interstitial";
    EXPECT_FALSE(log.Contains("Skip Inter"));

    // Old lines must go first, or the refusal from the first collection would make the check for
    // its absence fail.
    log.Clear();
    Away(61.0);
    tower.Collect();
    // 61 and not 91: the gap is counted from the previous collection, not from the opening.
    EXPECT_TRUE(log.Contains("TimeGap:61"));
    EXPECT_FALSE(log.Contains("RoleModule TimeGap"));
    EXPECT_TRUE(log.Contains("Inter")) << "the interstitial was asked for";
}

TEST_F(TowobsTest, LevelUpsAddPlacesAndAreAnnounced) {
    RoleModule& tower = OpenTower(1);
    MessageLog log({SendType::ObservationDeckAdd, SendType::ObservationDeckPreceUp});
    currency.SetGold(1e15);
    tower.LayerNumLvinfo->Upgrade(false);
    EXPECT_EQ(tower.TokenModule.Count(), 12);
    // New places arrive free, and those taken by visitors stay taken.
    EXPECT_EQ(tower.TokenModule.FreeCount(), 12 - static_cast<int>(tower.RoleInTowInfos.size()));
    tower.IncomeLvinfo->Upgrade(false);
    EXPECT_EQ(log.Of(SendType::ObservationDeckAdd).size(), 1u);
    EXPECT_EQ(log.Of(SendType::ObservationDeckPreceUp).size(), 1u);
    // Another factory's level-up reaches its own tower only.
    LVMgr::Instance().GetLVInfo(4, LVProfitType::ObservationDeckAdd)->Upgrade(true);
    // Tower 4 was never opened, so its level goes from 0 to 1 and its places from 4 to 8.
    EXPECT_EQ(Tower(4).TokenModule.Count(), 8);
    EXPECT_EQ(tower.TokenModule.Count(), 12);
}

TEST_F(TowobsTest, TheStoreSurvivesARelaunchAndDamagedValuesAreKeptInRange) {
    RoleModule& tower = OpenTower(1);
    tower.SetStoreMoney(5000.0);
    tower.SetHasStoreDiamondNum(2);
    tower.SetStartCoinViewNum(7);
    Relaunch();
    RoleModule& again = Tower(1);
    EXPECT_EQ(again.DeckLevel(), 1);
    EXPECT_EQ(again.StoreMoney(), 5000.0);
    EXPECT_EQ(again.HasStoreDiamondNum(), 2);
    EXPECT_EQ(again.StartCoinViewNum(), 7);
    EXPECT_EQ(again.ComeInfos.size(), 5u) << "an open tower starts with five walkers";

    // Values are written before the relaunch, because the tower reads them while it is built. They
    // lie out of range on purpose: -4 diamonds become 0, 99 piles become 10 and -12 coins become
    // 0.
    LocalSave::SetInt("HasStoreDiamondNum_SAVE_KEY_1", -4);
    LocalSave::SetInt("StartCoinViewNum_SAVE_KEY_1", 99);
    LocalSave::SetString("StoreMoney_SAVE_KEY_1", "-12");
    Relaunch();
    EXPECT_EQ(Tower(1).HasStoreDiamondNum(), 0);
    EXPECT_EQ(Tower(1).StartCoinViewNum(), 10);
    EXPECT_EQ(Tower(1).StoreMoney(), 0.0);
}

TEST_F(TowobsTest, AWorldResetEmptiesTheTowerAndFreesItsPlaces) {
    RoleModule& tower = OpenTower(1);
    Run(200.0);
    // Without a visitor inside, the checks on freed places after the reset would prove nothing.
    ASSERT_FALSE(tower.RoleInTowInfos.empty());
    tower.SetStoreMoney(800.0);
    TowobsMgr::Instance().Reset();
    EXPECT_TRUE(tower.ComeInfos.empty() && tower.OutInfos.empty() && tower.RoleInTowInfos.empty());
    // A place left taken by a removed visitor would have nobody to give it back and would shrink
    // the tower for good.
    EXPECT_EQ(tower.TokenModule.FreeCount(), tower.TokenModule.Count());
    EXPECT_EQ(tower.HasStoreDiamondNum(), 0);
    EXPECT_EQ(tower.StartCoinViewNum(), 0);
    EXPECT_EQ(tower.StoreMoney(), 800.0) << "the coins stay for the player";
}

TEST_F(TowobsTest, ConsoleCollectsAndOpensAsTheButtonsDoWithTheirRefusals) {
    auto& console = engine::DevConsole::Get();
    Canals(1, 1);
    EXPECT_EQ(console.Execute("do tower.collect")["error"], "the tower is not open");
    EXPECT_EQ(console.Execute("do tower.unlock")["error"], "the factory needs a second canal first");
    // Factory 2 is a real factory without a tower, and x is no number; the two get different
    // answers.
    EXPECT_EQ(console.Execute("do tower.unlock 2")["error"], "factory 2 has no observation tower");
    EXPECT_EQ(console.Execute("do tower.unlock x")["error"], "usage: tower.unlock [FACTORY]");
    Canals(1, 2);
    auto opened = console.Execute("do tower.unlock");
    EXPECT_EQ(opened["deckLevel"], 1);
    EXPECT_EQ(opened["walkingIn"].size(), 5u);
    EXPECT_EQ(console.Execute("do tower.unlock")["error"], "the tower is open already");
    Tower(1).SetStoreMoney(300.0);
    auto paid = console.Execute("do tower.collect 1");
    EXPECT_EQ(paid["coins"], 300.0);
    // The reply's gold is the balance after the payment, while coins is the amount paid out.
    EXPECT_EQ(paid["gold"], currency.Gold());
    auto state = console.Execute("state towers")["state"]["towers"];
    EXPECT_EQ(state["towers"].size(), 5u);
    EXPECT_EQ(state["towers"][0]["places"], 8);
}

} // namespace
