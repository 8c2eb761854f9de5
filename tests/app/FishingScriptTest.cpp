// The fishing ground of factory 2 through the real headless game: bought, fish caught and shipped, the game
// quit and launched again with the store and its diamond timer where they were, then collected.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/app/ScriptRun.h"

namespace fs = std::filesystem;

namespace {

// Plays the fishing ground of factory 2 in two launches that share one data folder, and checks the
// JSON answers. The first launch unlocks two floors and the ground, lets ships fill the store and
// ends without collecting; the second starts ten minutes later on the same save, reads the store
// back and empties it. Ground gives a reference into the answer passed to it, so the vector
// holding that answer has to outlive the result. Answers are picked by the index of their script
// line, which makes the order of the lines part of the checks.
const nlohmann::json& Ground(const nlohmann::json& answer) { return answer["state"]["fishing"]["grounds"][0]; }

TEST(FishingScriptTest, ShipsPayTheStoreWhichIsKeptOverARelaunchAndCollectedIntoTheBalances) {
    const fs::path data = FreshDataFolder("fishing");
    constexpr std::int64_t kStart = 1'766'484'000;
    bool ok = false;
    // The numbers beside the lines are indexes into the answers: a line put in between shifts
    // those after it, and the lookups below have to move too.
    const auto first = LaunchInChild(data, kStart,
                                     {"advance 1",                // 0
                                      "gold 1000000000000",       // 1
                                      "diamond 1000",             // 2
                                      "do view.go 2",             // 3
                                      "advance 2",                // 4
                                      "do fish.collect",          // 5: no floor open, nothing to collect
                                      "do floor.unlock 6",        // 6
                                      "do floor.skip 6 diamond",  // 7
                                      "do floor.unlock 7",        // 8
                                      "do floor.skip 7 diamond",  // 9
                                      "do floor.confirm 7",       // 10
                                      "do fish.unlock",           // 11
                                      "advance 130",              // 12
                                      "state fishing",            // 13
                                      "view"},                    // 14
                                     false, ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(first.size(), 15u);
    EXPECT_EQ(first[5]["error"], "the fishing ground is locked");
    EXPECT_TRUE(first[11]["ok"].get<bool>()) << first[11].dump();
    const auto& ground = Ground(first[13]);
    EXPECT_EQ(ground["factory"], 2);
    // The 130 seconds since the unlock cover one period of two minutes but not two, so the count
    // is exactly 1.
    EXPECT_EQ(ground["storeDiamonds"], 1) << "a diamond after two minutes";
    const double money = ground["storeMoney"].get<double>();
    EXPECT_GT(money, 0.0) << "a ship has loaded and left: " << ground.dump();
    EXPECT_GE(ground["coinPiles"].get<int>(), 1);
    const float timer = ground["diamondTimer"].get<float>();
    const auto& view = first[14]["fishing"];
    EXPECT_TRUE(view["shown"].get<bool>());
    EXPECT_FALSE(view["ships"].empty());

    const auto second = LaunchInChild(data, kStart + 600,
                                      {"advance 1",         // 0
                                       "state fishing",     // 1
                                       "do view.go 2",      // 2
                                       "advance 2",         // 3
                                       "state currency",    // 4
                                       "do fish.collect",   // 5
                                       "state fishing"},    // 6
                                      false, ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(second.size(), 7u);
    const auto& again = Ground(second[1]);
    EXPECT_DOUBLE_EQ(again["storeMoney"].get<double>(), money);
    EXPECT_EQ(again["storeDiamonds"], 1);
    // The game has run one second since the relaunch, so the timer may differ by about 1; the
    // other 0.5 is slack.
    EXPECT_NEAR(again["diamondTimer"].get<float>(), timer, 1.5f) << "the diamond's period goes on where it stood";
    // Read just before the collect with no time advanced between, so these are the balances the
    // payment is added to.
    const double gold = second[4]["state"]["currency"]["gold"].get<double>();
    const double diamonds = second[4]["state"]["currency"]["diamond"].get<double>();
    ASSERT_TRUE(second[5]["ok"].get<bool>()) << second[5].dump();
    // The collect answer carries both the new balance and the amount paid: 500 gold before and 80
    // coins need at least 579.5.
    EXPECT_GE(second[5]["gold"].get<double>(), gold + second[5]["coins"].get<double>() - 0.5);
    EXPECT_DOUBLE_EQ(second[5]["diamond"].get<double>(), diamonds + second[5]["diamonds"].get<double>());
    EXPECT_EQ(Ground(second[6])["storeMoney"], 0.0);
    EXPECT_EQ(Ground(second[6])["storeDiamonds"], 0);
    fs::remove_all(data.parent_path());
}

} // namespace
