// Harbour facility levels: prices per level and world, preconditions, paying, the level-up message and its
// listeners, saved levels (damaged ones included), the console's level-up and the reset of a new run.
#include <any>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/DevConsole.h"
#include "engine/core/Log.h"
#include "engine/services/Analytics.h"
#include "game/frame/LocalSave.h"
#include "game/frame/Send.h"
#include "game/progression/levelgroups/LVMgr.h"
#include "game/services/MesUploadMgr.h"
#include "tests/game/economy/EconomyWorld.h"

namespace {

/// A facility holding hand-made rows, for prices the shipped table does not have.
class FixtureGroup : public LVInfoGroup {
  public:
    FixtureGroup() : LVInfoGroup(ShipLvGroupType::Build, 0, {}) {}
    // The group owns each row through a unique_ptr, so a returned reference stays valid when later
    // rows make the vector grow.
    LVInfo& Add(const RefLv& row, int worldIndex) {
        lVInfos.push_back(std::make_unique<LVInfo>(row, *this, worldIndex));
        return *lVInfos.back();
    }
};

// Only the values that decide a price vary. The profit type is the same for all rows, and Max 20
// leaves room for the levels the tests set.
RefLv Row(CurrencyType currency, int baseCost, float grindRate, bool freeFirst) {
    RefLv row;
    row.ProfitType = LVProfitType::TowBoad_Speed;
    row.currencyType = currency;
    row.BaseCost = baseCost;
    row.GrindRate = grindRate;
    row.isFreeFist = freeFirst;
    row.Max = 20;
    return row;
}

// Fixture for the shared LVMgr: it starts the managers, records each level-up message in heard,
// and offers short ways to an entry, the console and the uploaded events. TearDown undoes the
// registration and clears both managers, so nothing carries over to the next test.
class LVMgrTest : public EconomyWorld {
  protected:
    void SetUp() override {
        EconomyWorld::SetUp();
        // Forgets events from earlier tests, since Uploads reads whatever the analytics log still
        // holds.
        engine::Analytics::Get().Reset();
        MesUploadMgr::Instance().Init();
        lv.Init();
        Send::RegisterMsg(SendType::LVInfoUp, BroadcastCallBack(this, 1, [this](const SendArgs& args) {
                              heard.push_back({MsgArg<LVInfoGroup*>(args, 0), MsgArg<LVInfo*>(args, 1)});
                          }));
    }
    void TearDown() override {
        // The callback captures this fixture, so it must be gone before the fixture is destroyed.
        // The entry is found by the owner and the number 1; the function plays no part, which is
        // why nullptr will do.
        Send::UnregisterMsg(SendType::LVInfoUp, BroadcastCallBack(this, 1, nullptr));
        lv.Clear();
        MesUploadMgr::Instance().Clear();
    }
    // For worlds and types that exist: the pointer from GetLVInfo is dereferenced without a check.
    LVInfo& Info(int world, LVProfitType type) { return *lv.GetLVInfo(world, type); }
    nlohmann::json Do(const std::string& line) { return engine::DevConsole::Get().Execute(line); }
    // Keeps the events of one service only, so what other services record does not disturb the
    // expected list.
    std::vector<std::string> Uploads() const {
        std::vector<std::string> names;
        for (const auto& e : engine::Analytics::Get().Recent(engine::Analytics::kRecent))
            if (e["service"] == "GameAnalytics") names.push_back(e["name"].get<std::string>());
        return names;
    }

    struct Heard {
        LVInfoGroup* group;
        LVInfo* info;
    };
    std::vector<Heard> heard;
    LVMgr& lv = LVMgr::Instance();
};

TEST_F(LVMgrTest, EveryWorldHasTheThreeFacilitiesWithTheirPropertiesInOrder) {
    for (int world = 1; world <= 8; ++world) {
        const LVInfoWorld& w = *lv.GetLVInfoWorld(world);
        // Lists a group's property types in their stored order and checks on the way that each
        // entry points back to the very group that holds it.
        auto types = [](const LVInfoGroup& g) {
            std::vector<LVProfitType> list;
            for (const auto& info : g.lVInfos) {
                EXPECT_EQ(info->BelongGroup, &g);
                list.push_back(info->refLv->ProfitType);
            }
            return list;
        };
        EXPECT_EQ(types(w.ObservationTowerGroup),
                  (std::vector{LVProfitType::ObservationDeckAdd, LVProfitType::ObservationPrice}));
        EXPECT_EQ(types(w.TowBoadGroup), (std::vector{LVProfitType::TowBoad_Num, LVProfitType::TowBoad_Speed,
                                                      LVProfitType::TowBoad_Income}));
        EXPECT_EQ(types(w.FishInfoGroup),
                  (std::vector{LVProfitType::FishMachineNum, LVProfitType::FishPrice}));
        EXPECT_EQ(w.TowBoadGroup.Name, ShipLvGroupType::City);
        // Worlds are asked for from 1 but numbered from 0 inside an entry, so world 3 carries
        // WorldIndex 2.
        EXPECT_EQ(w.GetLvInfyByType(LVProfitType::FishPrice)->WorldIndex, world - 1);
        EXPECT_EQ(w.GetLvInfyByType(LVProfitType::None), nullptr);
    }
    // Created after the loop, so it counts just the two lookups outside 1 to 8, each of which must
    // log one error.
    engine::MemoryLogSink log;
    EXPECT_EQ(lv.GetLVInfoWorld(9), nullptr);
    EXPECT_EQ(lv.GetLVInfoWorld(0), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "不对劲"));
}

TEST_F(LVMgrTest, PricesFollowTheLevelTheWorldAndTheCurrency) {
    FixtureGroup group;
    const RefLv coins = Row(CurrencyType::Cash, 10, 1.0f, false);
    const RefLv freeCoins = Row(CurrencyType::Cash, 10, 1.0f, true);
    const RefLv diamonds = Row(CurrencyType::Diamond, 30, 2.5f, false);
    // Worked prices: coins at level 1 in world 0 cost 10^0.86 x 10 = 72.44, and at level 3 they
    // cost 10^2.58 x 10 = 3801.9. In world 1 at level 0 the price is 10 x 10^5 x 3. Diamonds at
    // level 4 cost 30 + 2.5 x 4 = 40, whatever the world. A free first level is free in every
    // world, but from level 1 on the normal price applies.
    struct Case {
        const RefLv* row;
        int world, lv;
        double cost;
    };
    // Coins: 10^(2 x 0.43 x L x rate) x 10^(5w) x base x (2w + 1); diamonds: base + rate x L.
    for (const Case& c :
         {Case{&coins, 0, 0, 10.0}, Case{&coins, 0, 1, 72.443596}, Case{&coins, 0, 3, 10.0 * 380.1894},
          Case{&coins, 1, 0, 10.0 * 1e5 * 3}, Case{&coins, 7, 1, 72.443596 * 1e35 * 15},
          Case{&freeCoins, 0, 0, 0.0}, Case{&freeCoins, 7, 0, 0.0}, Case{&freeCoins, 0, 1, 72.443596},
          Case{&diamonds, 0, 0, 30.0}, Case{&diamonds, 5, 4, 40.0}}) {
        LVInfo& info = group.Add(*c.row, c.world);
        info.SetLv(c.lv);
        // The tolerance grows with the price, because coin prices here pass 1e37. The small fixed
        // part keeps it above zero when the price is 0.
        EXPECT_NEAR(info.GetCost(), c.cost, c.cost * 1e-5 + 1e-9)
            << EnumName(c.row->currencyType) << " world " << c.world << " lv " << c.lv;
    }
    // Each world makes a coin price 10^5 x (2w + 1) / (2w - 1) times the last.
    const LVInfo& w3 = *lv.GetLVInfo(4, LVProfitType::TowBoad_Speed);
    // Worlds 4 and 3 have indexes 3 and 2, so the factor is 10^5 x 7 / 5 = 140000. Both are at the
    // same level, so the part that depends on the level cancels out.
    const LVInfo& w2 = *lv.GetLVInfo(3, LVProfitType::TowBoad_Speed);
    EXPECT_NEAR(w3.GetCost() / w2.GetCost(), 1e5 * 7.0 / 5.0, 1e-3);
}

TEST_F(LVMgrTest, AFreeVideoLevelIsOfferedOnlyForCoinPricesWithinAMinuteOfIncome) {
    FixtureGroup group;
    const RefLv coins = Row(CurrencyType::Cash, 600, 1.0f, false);
    const RefLv diamonds = Row(CurrencyType::Diamond, 1, 0.0f, false);
    LVInfo& cash = group.Add(coins, 0);
    LVInfo& gems = group.Add(diamonds, 0);
    // A minute at 9 a second is 540, short of the price of 600. At 10 a second it is exactly 600,
    // and an equal amount already counts as enough.
    Factory(1).FloorsPerSecondIncome = 9.0;
    engine::MemoryLogSink log;
    EXPECT_FALSE(cash.CostBelowFlyReward());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "FlyReward:540"));
    Factory(1).FloorsPerSecondIncome = 10.0;
    EXPECT_TRUE(cash.CostBelowFlyReward());
    // Even a huge income does not help: a price in diamonds never gets the offer, though this one
    // is only 1.
    Factory(1).FloorsPerSecondIncome = 1e9;
    EXPECT_FALSE(gems.CostBelowFlyReward());
}

TEST_F(LVMgrTest, ALevelNeedsItsSiblingAndItsPriceAndPaysOnce) {
    LVInfo& num = Info(1, LVProfitType::TowBoad_Num);
    LVInfo& speed = Info(1, LVProfitType::TowBoad_Speed);
    currency.SetGold(1e12);
    // Speed needs a boat first, however rich the player.
    EXPECT_FALSE(speed.PreCondition());
    EXPECT_FALSE(speed.CanUpgrade());
    EXPECT_FALSE(Info(1, LVProfitType::TowBoad_Income).CanUpgrade());
    currency.SetGold(0);
    // The first boat is free.
    ASSERT_TRUE(num.CanUpgrade());
    // With gold at 0 this passes only because the first boat is free. The new level also meets the
    // condition that held back speed.
    num.Upgrade(false);
    EXPECT_EQ(num.Lv(), 1);
    EXPECT_EQ(currency.Gold(), 0);
    EXPECT_TRUE(speed.PreCondition());
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].group, &lv.GetLVInfoWorld(1)->TowBoadGroup);
    EXPECT_EQ(heard[0].info, &num);
    // A price exactly matched is affordable and leaves nothing.
    const double cost = speed.GetCost();
    currency.SetGold(cost - 1);
    EXPECT_FALSE(speed.CanUpgrade());
    currency.SetGold(cost);
    EXPECT_TRUE(speed.CanUpgrade());
    speed.Upgrade(false);
    EXPECT_EQ(currency.Gold(), 0);
    EXPECT_EQ(speed.Lv(), 1);
    // At the top a level-up does nothing, says nothing and costs nothing.
    num.SetLv(num.GetMaxLv());
    currency.SetGold(1e12);
    // Drops the messages of the two purchases above, so an empty list speaks only for the attempt
    // at the top level.
    heard.clear();
    EXPECT_FALSE(num.CanUpgrade());
    num.Upgrade(false);
    EXPECT_EQ(num.Lv(), num.GetMaxLv());
    EXPECT_EQ(currency.Gold(), 1e12);
    EXPECT_TRUE(heard.empty());
}

TEST_F(LVMgrTest, CallInfoLvUpBuysOnlyWhatThePlayerCanPay) {
    LVInfo& deck = Info(3, LVProfitType::ObservationDeckAdd);
    // The type is sent as an int here and as the enum itself further down; the listener has to
    // accept both forms.
    Send::SendMsg(SendType::CallInfoLvUp,
                  {std::any(3), std::any(static_cast<int>(LVProfitType::ObservationDeckAdd))});
    EXPECT_EQ(deck.Lv(), 1);
    // The second place costs coins the player does not have: nothing changes.
    heard.clear();
    currency.SetGold(deck.GetCost() / 2);
    const double gold = currency.Gold();
    Send::SendMsg(SendType::CallInfoLvUp, {std::any(3), std::any(LVProfitType::ObservationDeckAdd)});
    EXPECT_EQ(deck.Lv(), 1);
    EXPECT_EQ(currency.Gold(), gold);
    EXPECT_TRUE(heard.empty());
    // The same request in a richer moment buys it.
    currency.SetGold(deck.GetCost());
    Send::SendMsg(SendType::CallInfoLvUp, {std::any(3), std::any(LVProfitType::ObservationDeckAdd)});
    EXPECT_EQ(deck.Lv(), 2);
    engine::MemoryLogSink log;
    // No entry has the type None, so the lookup finds nothing and the request ends in an error
    // message.
    Send::SendMsg(SendType::CallInfoLvUp, {std::any(3), std::any(static_cast<int>(LVProfitType::None))});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "lVInfo == null"));
}

TEST_F(LVMgrTest, LevelsSurviveARestartAndDamagedOnesAreClampedAndLogged) {
    Info(2, LVProfitType::TowBoad_Num).Upgrade(true);
    Info(2, LVProfitType::TowBoad_Num).Upgrade(true);
    // The number after the type is the world's index from 0, so world 2 is saved under 1.
    EXPECT_EQ(LocalSave::GetInt("LVInfo_TowBoad_Num_1_0", -1), 2);
    struct Case {
        const char* key;
        int stored;
        LVProfitType type;
        int world, read;
    };
    // Index 4 in a key is world 5 and index 7 is world 8. A negative level is read as 0 and 99 is
    // cut to the facility's top of 4, while 12 is within range and stays.
    const Case cases[] = {{"LVInfo_FishPrice_4_0", -3, LVProfitType::FishPrice, 5, 0},
                          {"LVInfo_FishMachineNum_4_0", 99, LVProfitType::FishMachineNum, 5, 4},
                          {"LVInfo_ObservationPrice_7_0", 12, LVProfitType::ObservationPrice, 8, 12}};
    for (const Case& c : cases)
        LocalSave::SetInt(c.key, c.stored);
    engine::MemoryLogSink log;
    // Init reads the saved levels again, so the damaged values are met here, while the log is
    // listening.
    lv.Init();
    EXPECT_EQ(Info(2, LVProfitType::TowBoad_Num).Lv(), 2);
    for (const Case& c : cases)
        EXPECT_EQ(Info(c.world, c.type).Lv(), c.read) << c.key;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "LVInfo_FishPrice_4_0: stored level -3"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "LVInfo_FishMachineNum_4_0: stored level 99"));
    // Exactly two warnings: the valid 12 and the untouched entries must not be reported.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2u);
}

TEST_F(LVMgrTest, ANewRunPutsEveryLevelBackToItsStart) {
    for (int world = 1; world <= 8; ++world)
        Info(world, LVProfitType::FishMachineNum).Upgrade(true);
    Info(4, LVProfitType::TowBoad_Num).Upgrade(true);
    lv.ResetAll();
    // Reads the levels from the save once more, so the zeros prove that the reset reached the
    // stored values and not just the entries in memory.
    lv.Init();
    for (int world = 1; world <= 8; ++world)
        for (LVProfitType type : {LVProfitType::FishMachineNum, LVProfitType::TowBoad_Num})
            EXPECT_EQ(Info(world, type).Lv(), 0) << world << " " << EnumName(type);
}

TEST_F(LVMgrTest, BuyingTowBoatsIsReportedWithItsLevelAcrossWorlds) {
    Info(1, LVProfitType::TowBoad_Num).Upgrade(true);
    Info(3, LVProfitType::TowBoad_Num).Upgrade(true);
    Info(3, LVProfitType::TowBoad_Num).Upgrade(true);
    Info(3, LVProfitType::TowBoad_Speed).Upgrade(true);
    // Each world takes up five numbers: level 1 in world 3 is 5 x 2 + 1 = 11 and level 2 is 12.
    // The speed level bought last leaves no event.
    EXPECT_EQ(Uploads(),
              (std::vector<std::string>{"UploadMsgEvent:TowBoatUnlock:1", "UploadMsgEvent:TowBoatUnlock:11",
                                        "UploadMsgEvent:TowBoatUnlock:12"}));
}

TEST_F(LVMgrTest, TheConsoleLevelsAFacilityWithTheWindowsRefusals) {
    struct Case {
        const char* line;
        const char* error;
    };
    // One refusal per kind of bad request: a missing type, an unknown world, an unknown type, and
    // a facility whose sibling has no level yet.
    for (const Case& c :
         {Case{"do lv.up 1", "usage: lv.up WORLD TYPE"}, Case{"do lv.up 9 TowBoad_Num", "no world 9"},
          Case{"do lv.up 1 Rowing", "no level type Rowing"},
          Case{"do lv.up 1 TowBoad_Speed", "needs TowBoad_Num first"}}) {
        const auto answer = Do(c.line);
        EXPECT_EQ(answer["ok"], false) << c.line;
        EXPECT_EQ(answer["error"], c.error) << c.line;
    }
    // The first boat is free, so this works at any balance; the second has a price and is refused
    // once the gold is 0.
    auto answer = Do("do lv.up 1 TowBoad_Num");
    EXPECT_EQ(answer["lv"], 1) << answer.dump();
    currency.SetGold(0);
    answer = Do("do lv.up 1 TowBoad_Num");
    EXPECT_EQ(answer["error"], "cannot afford");
    EXPECT_EQ(Info(1, LVProfitType::TowBoad_Num).Lv(), 1);
    Info(1, LVProfitType::TowBoad_Num).SetLv(5);
    // The gold is still 0, yet the answer names the top level, so that check comes before the
    // price.
    EXPECT_EQ(Do("do lv.up 1 TowBoad_Num")["error"], "at the top level");
    const auto state = Do("state")["state"];
    // The worlds array starts at 0, so this is world 1. Its levels keep the group's order, with
    // the number of boats first and speed second, and speed is open because boats are owned.
    const auto& boats = state["lv"]["worlds"][0]["towBoats"]["levels"];
    EXPECT_EQ(boats[0]["type"], "TowBoad_Num");
    EXPECT_EQ(boats[0]["lv"], 5);
    EXPECT_EQ(boats[1]["preCondition"], true);
}

} // namespace
