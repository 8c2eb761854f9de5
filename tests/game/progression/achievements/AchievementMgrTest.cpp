// Achievements through the real manager: targets per factory, what counts and when counting stops, claims
// and the canal profit they give the floors, what survives a restart, and a new world.
#include <gtest/gtest.h>

#include <any>

#include "engine/core/Log.h"
#include "game/frame/LocalSave.h"
#include "game/progression/achievements/AchievementMgr.h"
#include "tests/game/economy/MessageLog.h"
#include "tests/game/progression/ProgressionWorld.h"

namespace {

// Feeds production messages to the achievement manager and reads the outcome from the goals, the
// message bus, the store and the floors. Start plays a launch: the goals are read and the
// manager's messages set up before the factories restart, so the floors come up with the claimed
// bonus. Calling it a second time in a test stands for killing and reopening the game, and
// whatever was not stored by then is lost. Claims raise a profit kept per factory, which the
// floors take in as one factor.
class AchievementMgrTest : public ProgressionWorld {
  protected:
    void SetUp() override {
        ProgressionWorld::SetUp();
        Start();
    }
    /// A launch: the goals from the store, then the factories, as at start-up.
    void Start() {
        ach.InitDic();
        ach.InitMsg();
        Restart();
    }
    // The receiver expects these four arguments in this order: kind, product, amount, factory. A
    // std::any gives its value back only under the exact type it holds, so the numbers must stay
    // plain ints.
    static void Produce(int product, int amount, int factory) {
        Send::SendMsg(SendType::AddAchievement, {std::any(AchievementType::Product), std::any(product),
                                                 std::any(amount), std::any(factory)});
    }
    // Rows count from 1 while the list counts from 0. The factory must exist, since GetInfo
    // returns null for an unknown one; a row out of range throws from at.
    AchievementData& Goal(int factory, int row) { return *ach.GetInfo(factory)->dataList.at(row - 1); }

    AchievementMgr& ach = AchievementMgr::Instance();
};

TEST_F(AchievementMgrTest, EveryFactoryHasEveryGoalWithATargetGrowingATenthPerFactory) {
    for (int f = 1; f <= 8; ++f) {
        ASSERT_NE(ach.GetInfo(f), nullptr) << "factory " << f;
        EXPECT_EQ(ach.GetInfo(f)->dataList.size(), 10u);
    }
    EXPECT_EQ(ach.GetInfo(9), nullptr);
    struct Case {
        // The tenth is added to the difficulty, not multiplied onto the target. Factory 3, row 9:
        // 1500 × (1.2 + 0.2) = 2100. Factory 6, row 1: 20 × (1 + 0.5) = 30.
        int factory, row, target;
    } cases[] = {
        {1, 1, 20},   {2, 1, 22},   {6, 1, 30},  // Condition 20, Difficulty 1
        {1, 4, 200},  {2, 4, 220},  {6, 4, 300}, // Condition 200: 100 grows by a tenth each time
        {1, 9, 1800}, {3, 9, 2100},              // Condition 1500, Difficulty 1.2
    };
    for (const Case& c : cases)
        EXPECT_EQ(Goal(c.factory, c.row).GetCondition(), c.target) << c.factory << "/" << c.row;
}

TEST_F(AchievementMgrTest, GoalsCountTheirProductUntilTheTargetAndAnnounceItOnce) {
    MessageLog log({SendType::AchievementCanComplete});
    Produce(1, 1, 1);
    EXPECT_EQ(Goal(1, 1).CurValue(), 1) << "any canal";
    EXPECT_EQ(Goal(1, 2).CurValue(), 1) << "canal 1";
    EXPECT_EQ(Goal(1, 3).CurValue(), 0) << "canal 2 only";
    EXPECT_EQ(Goal(2, 1).CurValue(), 0) << "another factory";
    Produce(1, 1, 99); // no such factory: ignored
    engine::MemoryLogSink errors;
    // Two arguments instead of four: the message is reported as an error and moves no goal.
    Send::SendMsg(SendType::AddAchievement, {std::any(1), std::any(1)});
    EXPECT_TRUE(errors.Contains(engine::LogLevel::Error, "AddAchievement"));

    Produce(2, 18, 1);
    // 1 + 18 = 19, so neither the unknown factory nor the short message was counted, and the goal
    // for any canal takes product 2 as well.
    EXPECT_EQ(Goal(1, 1).CurValue(), 19);
    EXPECT_FALSE(Goal(1, 1).CanComplete());
    EXPECT_TRUE(log.Of(SendType::AchievementCanComplete).empty());
    Produce(2, 5, 1);
    EXPECT_EQ(Goal(1, 1).CurValue(), 24) << "the last amount counts whole";
    EXPECT_TRUE(Goal(1, 1).CanComplete());
    EXPECT_EQ(log.Of(SendType::AchievementCanComplete).size(), 1u);
    Produce(2, 1, 1);
    EXPECT_EQ(Goal(1, 1).CurValue(), 24) << "a goal at its target counts no further";
    EXPECT_EQ(log.Of(SendType::AchievementCanComplete).size(), 1u);
    // Progress is not capped at 1: 24 of 20 gives 1.2.
    EXPECT_FLOAT_EQ(Goal(1, 1).GetProgress(), 1.2f);
    EXPECT_EQ(ach.GetCanCompleteCount(), 1);

    Produce(3, 22, 2);
    EXPECT_TRUE(Goal(2, 1).CanComplete());
    EXPECT_EQ(ach.GetCanCompleteCount(), 1) << "only the factory on screen";
}

TEST_F(AchievementMgrTest, ClaimsAddTheirProfitToTheFactorysCanalGain) {
    // The floor is unlocked first so that it has a gain to compare, and the plain gain is read
    // before any claim.
    Floor(1, 1).TryUnlock(false, false);
    const double plain = Floor(1, 1).Gain();
    MessageLog log({SendType::AchievementProfitChange, SendType::RefreshAllFloorGain});
    Goal(1, 1).Complete();
    EXPECT_EQ(Goal(1, 1).State(), AchievementState::Doing) << "not at its target yet: no claim";
    EXPECT_TRUE(log.sent.empty());

    // 50 units of product 1 fill two goals at once: row 1 with its target of 20 and row 2 with 50.
    Produce(1, 50, 1);
    Goal(1, 1).Complete();
    Goal(1, 2).Complete();
    EXPECT_EQ(Goal(1, 1).State(), AchievementState::Complete);
    EXPECT_FLOAT_EQ(ach.GetProfit(1), 0.3f);
    EXPECT_EQ(ach.GetProfit(2), 0.0f);
    EXPECT_EQ(log.Of(SendType::AchievementProfitChange).size(), 2u);
    EXPECT_EQ(log.Of(SendType::RefreshAllFloorGain).size(), 2u);
    // The two profits, 0.2 and 0.1, are summed before they are applied, so the factor is 1.3 and
    // not 1.2 × 1.1 = 1.32.
    EXPECT_NEAR(Floor(1, 1).Gain(), plain * 1.3, 1e-4);
    EXPECT_EQ(ach.GetCanCompleteCount(), 0);
    Goal(1, 1).Complete();
    EXPECT_EQ(log.Of(SendType::AchievementProfitChange).size(), 2u) << "a claimed goal is claimed once";
}

TEST_F(AchievementMgrTest, CountsSurviveARestartOnlyAfterASaveClaimsAlways) {
    // 30 fills row 1 (target 20) but leaves row 2 (target 50) still counting, so one goal can be
    // claimed while the other shows which count was saved.
    Produce(1, 30, 1);
    Goal(1, 1).Complete();
    Send::SendMsg(SendType::SaveGame);
    Produce(1, 5, 1); // after the last save: lost when the game is killed
    Start();
    EXPECT_EQ(Goal(1, 2).CurValue(), 30);
    EXPECT_EQ(Goal(1, 1).State(), AchievementState::Complete);
    EXPECT_FLOAT_EQ(ach.GetProfit(1), 0.2f);
    // The floor holds the bonus as a factor, 1 + 0.2, and has it right after the launch without a
    // new claim.
    EXPECT_FLOAT_EQ(Floor(1, 1).achieveProfit, 1.2f);

    // The key names the row first and the factory second: this is row 3 of factory 1. As 7 is no
    // known state, the goal falls back to Doing with a warning.
    LocalSave::SetInt("AchievementState_3_1", 7);
    engine::MemoryLogSink log;
    Start();
    EXPECT_EQ(Goal(1, 3).State(), AchievementState::Doing);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "AchievementState_3_1 holds 7"));
}

TEST_F(AchievementMgrTest, ANewWorldStartsEveryGoalAgainWithoutABonus) {
    Produce(1, 60, 1);
    Goal(1, 1).Complete();
    Produce(1, 30, 4);
    MessageLog log({SendType::AchievementProfitChange});
    ach.Reset();
    EXPECT_TRUE(log.sent.empty()) << "a reset sends no bonus message";
    EXPECT_EQ(ach.GetProfit(1), 0.0f);
    for (int f : {1, 4}) {
        EXPECT_EQ(Goal(f, 1).CurValue(), 0);
        EXPECT_EQ(Goal(f, 1).State(), AchievementState::Doing);
    }
    // The default of -1 tells a stored 0 from a missing key: the reset writes the fresh values to
    // the store, not just to memory. The 1 below is the stored number of Doing.
    EXPECT_EQ(LocalSave::GetInt("AchievementCurValue_2_1", -1), 0);
    EXPECT_EQ(LocalSave::GetInt("AchievementState_1_1", -1), 1);
    // The reset sent no message that would make the floors recompute, so they are refreshed by
    // hand here.
    FactoryMgr::Instance().RefreshProfit();
    EXPECT_FLOAT_EQ(Floor(1, 1).achieveProfit, 1.0f) << "the floors lose the bonus with the claims";
}

} // namespace
