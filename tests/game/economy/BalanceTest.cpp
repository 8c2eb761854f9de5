// The pacing of the shipped balance tables, as the balance bot plays them from a fresh store.
#include <gtest/gtest.h>

#include <map>

#include "tests/game/economy/EconomyWorld.h"

namespace {

class BalanceTest : public EconomyWorld {};

TEST_F(BalanceTest, FirstFloorAtOnceSecondFactoryWithinTheHourEachFactorySlowerThanTheLast) {
    // Seven hours reach the fifth factory; 15 frames a second keep the run short and change no figure much.
    BalanceBot::Options options;
    options.fps = 15.0;
    BalanceBot bot(options);
    const BalanceBot::Summary summary = bot.Play(7 * 3600.0);
    std::map<int, double> opened;
    double firstFloor = -1;
    for (const auto& e : summary.firsts) {
        if (e.kind == "factory") opened[e.factory] = e.time;
        if (e.kind == "floor" && e.floor == 1) firstFloor = e.time;
    }
    ASSERT_GE(firstFloor, 0.0);
    EXPECT_LT(firstFloor, 10.0);
    ASSERT_TRUE(opened.count(2));
    EXPECT_LT(opened[2], 3600.0) << "factory 2 within the first hour of play";
    ASSERT_GE(opened.size(), 5u) << "the bot got stuck";
    double gap = 0.0;
    for (int f = 2; opened.count(f); ++f) {
        const double next = opened[f] - opened[f - 1];
        EXPECT_GT(next, gap) << "factory " << f << " came quicker than the one before";
        gap = next;
    }
    // What the game shows as income per second is what the floors earn while played (offline time pays it).
    // Compared minute by minute after the first hour, and summed, so a floor just bought does not count alone.
    double earned = 0.0, shown = 0.0;
    const auto& samples = bot.Samples();
    for (size_t i = 1; i + 1 < samples.size(); ++i) {
        if (samples[i].time < 3600.0) continue;
        earned += samples[i].earnedPerSecond / samples[i - 1].incomePerSecond;
        shown += 1.0;
    }
    ASSERT_GT(shown, 0.0);
    EXPECT_NEAR(earned / shown, 1.0, 0.25);
}

} // namespace
