// CEO managers through the real manager: hiring (free first, then priced and drawn by weight), levels and
// their prices, the additions the floors and the time away feel, skill texts, saved levels and a new world.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/Log.h"
#include "game/frame/LocalSave.h"
#include "game/progression/ceo/CEOMgr.h"
#include "tests/game/economy/MessageLog.h"
#include "tests/game/progression/ProgressionWorld.h"

namespace {

// Hires and upgrades managers on a fresh world, then checks the diamonds, the stored levels, the
// skill sums and what floors and offline time make of them. The managers are loaded before the
// factories restart, because floors take the skill sums in when they recompute. After levels are
// set directly, the tests that look at the effects send CEOUpgrade themselves. Loading again
// without a reset stands for a restart of the game.
class CEOMgrTest : public ProgressionWorld {
  protected:
    void SetUp() override {
        ProgressionWorld::SetUp();
        // As at start-up: the managers before the factories, so the additions are fresh when floors
        // recompute.
        ceo.Init();
        Restart();
    }
    CEOMgr& ceo = CEOMgr::Instance();
    // Indices start at 1, as in the table, and must exist, because the pointer is dereferenced
    // unchecked.
    CEOInfo& Info(int index) { return *ceo.GetInfo(index); }
};

TEST_F(CEOMgrTest, TheFirstHireIsFreeAndBringsTheFirstCEOThenEachCostsTwentyMore) {
    ASSERT_EQ(ceo.InfoList().size(), 8u);
    // With an empty purse a successful hire can only be a free one.
    currency.SetDiamond(0);
    EXPECT_EQ(ceo.GetHireCost(0), 0.0);
    ASSERT_TRUE(ceo.CanHire(0));
    MessageLog log({SendType::CEOUpgrade});
    CEOInfo* first = ceo.RandomHire(false);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->refCEO->Index, 1);
    EXPECT_EQ(first->Lv(), 1);
    EXPECT_EQ(ceo.HireCount(), 1);
    EXPECT_EQ(log.Of(SendType::CEOUpgrade).size(), 1u);

    EXPECT_EQ(ceo.GetHireCost(0), 20.0);
    // One short of the price of 20, to test the limit itself.
    currency.SetDiamond(19);
    EXPECT_FALSE(ceo.CanHire(0));
    EXPECT_EQ(ceo.RandomHire(false), nullptr) << "too few diamonds: nothing changes";
    EXPECT_EQ(ceo.HireCount(), 1);
    EXPECT_EQ(currency.Diamond(), 19.0);

    currency.SetDiamond(1000);
    CEOInfo* second = ceo.RandomHire(false);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->refCEO->Index, 1);
    EXPECT_EQ(currency.Diamond(), 980.0);
    EXPECT_EQ(ceo.GetHireCost(0), 40.0);
    // Six hires at 40 to 140 cost 540 in all. With the two already made, that is the whole team of
    // eight.
    for (int i = 0; i < 6; ++i)
        ASSERT_NE(ceo.RandomHire(false), nullptr);
    EXPECT_EQ(currency.Diamond(), 980.0 - (40 + 60 + 80 + 100 + 120 + 140));
    EXPECT_FALSE(ceo.HasCEOLock());
    // 440 diamonds are left, enough for the next price of 160, so the refusal comes from the empty
    // list and not from the purse.
    EXPECT_EQ(ceo.RandomHire(false), nullptr) << "nobody left to hire: no diamonds taken";
    EXPECT_EQ(ceo.HireCount(), 8);
    for (const auto& info : ceo.InfoList())
        EXPECT_EQ(info->Lv(), 1) << info->GetName();
}

TEST_F(CEOMgrTest, LaterHiresAreDrawnByTheWeightsOfThoseStillWaiting) {
    currency.SetDiamond(1e9);
    std::map<int, int> drawn;
    const int trials = 2000;
    for (int t = 0; t < trials; ++t) {
        ceo.Reset();
        ceo.RandomHire(false);
        // The free hire before this one is always CEO 1, so each round records the first hire that
        // is really drawn.
        drawn[ceo.RandomHire(false)->refCEO->Index]++;
    }
    // Weights of CEOs 2 to 8: 30, 30, 20, 20, 15, 10, 5 (130 in all).
    EXPECT_EQ(drawn.count(1), 0u);
    // The margins are about four standard deviations at 2,000 draws: for 30/130 one deviation is
    // close to 0.0094. Fewer trials would need wider margins.
    EXPECT_NEAR(drawn[2] / double(trials), 30.0 / 130, 0.04);
    EXPECT_NEAR(drawn[6] / double(trials), 15.0 / 130, 0.03);
    EXPECT_NEAR(drawn[8] / double(trials), 5.0 / 130, 0.02);

    ceo.Reset();
    // Leaves CEO 8, the one with the smallest weight, as the only candidate.
    for (const auto& info : ceo.InfoList())
        if (info->refCEO->Index != 8) info->SetLv(1);
    ceo.RandomHire(true);
    EXPECT_EQ(Info(8).Lv(), 1) << "the only one left is always drawn";
    EXPECT_EQ(ceo.HireCount(), 0) << "a fixed hire is not counted";
}

TEST_F(CEOMgrTest, LevelsCostMoreEachTimeAndStopAtFive) {
    currency.SetDiamond(0);
    ceo.RandomHire(false);
    CEOInfo& master = Info(1);
    EXPECT_EQ(master.GetCost(), 10.0);
    master.Upgrade(false);
    EXPECT_EQ(master.Lv(), 1) << "no diamonds";
    currency.SetDiamond(100);
    master.Upgrade(false);
    EXPECT_EQ(master.Lv(), 2);
    EXPECT_EQ(currency.Diamond(), 90.0);
    // The price follows the level: 10 from level 1, 12 from level 2.
    EXPECT_EQ(master.GetCost(), 12.0);
    // Passing true raises the level without taking diamonds. Three calls lead from 2 to the top
    // level 5, and the 90 diamonds stay.
    master.Upgrade(true);
    master.Upgrade(true);
    master.Upgrade(true);
    EXPECT_EQ(master.Lv(), 5);
    EXPECT_TRUE(master.IsMax());
    master.Upgrade(true);
    // At the top the paid way is tried as well: it must neither raise the level nor charge for it.
    master.Upgrade(false);
    EXPECT_EQ(master.Lv(), 5) << "a late video or a buy never passes the top";
    EXPECT_EQ(currency.Diamond(), 90.0);
}

TEST_F(CEOMgrTest, SkillsAddByKindAndReachFloorsAndTheTimeAway) {
    Floor(1, 1).TryUnlock(false, false);
    const double plainGain = Floor(1, 1).Gain();
    // Floor 2 is still locked, so its unlock time is what a FloorTime skill can shorten.
    const float plainUnlock = Floor(1, 2).TotalUnlockTime;
    EXPECT_EQ(ceo.GetTypeAddition(CEOSkillType::Profits), 0.0f) << "nobody hired";
    EXPECT_EQ(offline.MaxOffTime(), 300);

    Info(1).SetLv(2); // Profits 0.05 per level
    Info(4).SetLv(3); // Profits 0.08, FloorTime -0.04 per level
    // SetLv alone does not tell the floors; they recompute on this message.
    Send::SendMsg(SendType::CEOUpgrade);
    // Skills of one kind add up over the team, each times its level: 2 × 0.05 + 3 × 0.08 = 0.34.
    EXPECT_FLOAT_EQ(ceo.GetTypeAddition(CEOSkillType::Profits), 0.34f);
    EXPECT_FLOAT_EQ(ceo.GetTypeAddition(CEOSkillType::FloorTime), -0.12f);
    EXPECT_NEAR(Floor(1, 1).Gain(), plainGain * 1.34, 1e-4) << "the floors recompute on CEOUpgrade";
    // The addition is negative, so the factor is 1 - 0.12 = 0.88 and the unlocking gets shorter.
    EXPECT_FLOAT_EQ(Floor(1, 2).TotalUnlockTime, plainUnlock * 0.88f);

    for (const auto& info : ceo.InfoList())
        info->SetLv(5);
    Send::SendMsg(SendType::CEOUpgrade);
    EXPECT_FLOAT_EQ(ceo.GetTypeAddition(CEOSkillType::AwayTime), 490.0f);
    // The addition is in minutes and the limit in seconds: 490 minutes are 29,400 s, more than the
    // 28,800 s of eight hours.
    EXPECT_GE(offline.MaxOffTime(), 8 * 3600) << "a full team pays a night away";
    EXPECT_EQ(ceo.GetTypeAddition(CEOSkillType::FactorTime), 0.0f);
}

TEST_F(CEOMgrTest, SkillTextsAreMinutesForTimeAwayAndPercentForTheRest) {
    struct Case {
        int ceo, lv, skill;
        const char* text;
    } cases[] = {
        {1, 1, 0, "+5"},  // Profits 0.05
        {1, 3, 0, "+15"}, // 0.15 shown without the float's last bits
        {1, 1, 1, "+48"}, // AwayTime 48 min per level, not times 100
        {2, 2, 0, "-6"},  // UpgradePrice1 -0.03: a price cut keeps its own sign
        {3, 0, 0, "+10"}, // not hired yet: what the first level brings (AwayProfit 0.1)
    };
    for (const Case& c : cases) {
        CEOInfo& info = Info(c.ceo);
        info.SetLv(c.lv);
        // The skill number in the cases is a position in this manager's own list, counted from 0,
        // and not the Index of the skill.
        const RefCEOSkill& skill = *info.skillList.at(c.skill);
        EXPECT_EQ(info.GetSkillValueText(skill), c.text) << "CEO " << c.ceo << " skill " << skill.Index;
    }
    Info(1).SetLv(1);
    EXPECT_EQ(Info(1).GetSkillText(), "Canal profit +5%\nOffline time +48 min");
}

TEST_F(CEOMgrTest, HiresAndLevelsSurviveARestartAndStoredLevelsOutOfRangeAreClamped) {
    currency.SetDiamond(500);
    ceo.RandomHire(false);
    ceo.RandomHire(false);
    Info(1).Upgrade(false);
    // Written straight to the store, past the manager, so that loading meets one level above the
    // top and one below zero.
    LocalSave::SetInt("CEOLv_3", 9);
    LocalSave::SetInt("CEOLv_5", -4);
    engine::MemoryLogSink log;
    ceo.Init();
    EXPECT_EQ(ceo.HireCount(), 2);
    EXPECT_EQ(Info(1).Lv(), 2);
    EXPECT_EQ(Info(3).Lv(), 5);
    EXPECT_EQ(Info(5).Lv(), 0);
    // The corrected level is written back, so the next launch no longer finds the bad value.
    EXPECT_EQ(LocalSave::GetInt("CEOLv_3", 0), 5);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "CEOLv_3 holds level 9"));
    EXPECT_FLOAT_EQ(ceo.GetTypeAddition(CEOSkillType::Profits), 0.10f);

    ceo.Reset();
    // Loading again after the reset shows that the zeros also reached the store and were not just
    // set in memory.
    ceo.Init();
    EXPECT_EQ(ceo.HireCount(), 0);
    for (const auto& info : ceo.InfoList())
        EXPECT_EQ(info->Lv(), 0);
    EXPECT_EQ(ceo.GetTypeAddition(CEOSkillType::Profits), 0.0f);
    EXPECT_EQ(ceo.GetHireCost(0), 0.0) << "hiring is free again in a new world";
    EXPECT_EQ(ceo.RandomHire(false)->refCEO->Index, 1);
}

} // namespace
