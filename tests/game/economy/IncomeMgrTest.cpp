// Double income: one grant's length, the switch-off, research changes and what survives a restart.
#include <gtest/gtest.h>

#include <memory>

#include "engine/prefs/MemoryPrefStore.h"
#include "engine/prefs/PrefStore.h"
#include "game/economy/IncomeMgr.h"
#include "tests/game/economy/MessageLog.h"

namespace {

class IncomeMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SetPrefStore(store);
        income.Init();
    }

    void Play(float seconds, float step = 0.5f) {
        for (float t = 0; t < seconds; t += step) income.Update(step);
    }

    std::shared_ptr<engine::MemoryPrefStore> store = std::make_shared<engine::MemoryPrefStore>();
    IncomeMgr& income = IncomeMgr::Instance();
};

TEST_F(IncomeMgrTest, StartsOffAndAGrantDoublesIncomeForFiveMinutes) {
    EXPECT_FALSE(income.InMul());
    EXPECT_EQ(income.GetIncomeMul(), 1.0f);
    EXPECT_EQ(income.Timer(), 0.0f);

    MessageLog log({SendType::DoubleIncomeOPen});
    Send::SendMsg(SendType::OpenDoubleIncome); // the reward of the video
    EXPECT_TRUE(income.InMul());
    EXPECT_EQ(income.GetIncomeMul(), 2.0f);
    EXPECT_EQ(income.Timer(), 300.0f);
    EXPECT_EQ(income.CalAllTimey(), 300.0f);

    Play(299.5f);
    EXPECT_TRUE(income.InMul());
    Play(1.0f);
    EXPECT_FALSE(income.InMul());
    EXPECT_EQ(income.GetIncomeMul(), 1.0f);
    EXPECT_EQ(income.Timer(), 0.0f); // never below zero on the countdown

    const auto sent = log.Of(SendType::DoubleIncomeOPen);
    ASSERT_EQ(sent.size(), 2u); // on once, off once
    EXPECT_TRUE(MsgArg<bool>(sent[0], 0));
    EXPECT_FALSE(MsgArg<bool>(sent[1], 0));
}

TEST_F(IncomeMgrTest, ANewGrantReplacesTheRestOfARunningOne) {
    income.StartDoubleIncome();
    Play(200.0f);
    income.StartDoubleIncome();
    EXPECT_EQ(income.Timer(), 300.0f);
}

TEST_F(IncomeMgrTest, AResearchChangeMovesARunningGrantAndLeavesAnIdleOneIdle) {
    // The research bonus was two minutes; the refresh reads it as it is now (none bought).
    income.PlusUpTime = 120.0f;
    income.timer = -120.0f; // idle
    income.RefrehCanUpTime();
    EXPECT_EQ(income.PlusUpTime, 0.0f);
    EXPECT_FALSE(income.InMul());

    income.StartDoubleIncome();
    income.PlusUpTime = 120.0f; // a running grant of 300 + 120 seconds
    income.RefrehCanUpTime();
    EXPECT_EQ(income.Timer(), 300.0f); // shortened by the lost bonus at once
}

TEST_F(IncomeMgrTest, NothingOfItIsSavedSoARestartFindsItOff) {
    income.StartDoubleIncome();
    Play(100.0f);
    EXPECT_EQ(store->Size(), 0u);
}

} // namespace
