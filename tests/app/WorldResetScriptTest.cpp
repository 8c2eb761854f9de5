// The end of a run through the real headless game: a save past the last factory resets at start, the
// game-clear window waits, and its button (`do world.reset`) takes the player to factory 1 of world 2.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/prefs/SqlitePrefStore.h"
#include "tests/app/ScriptRun.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Seeds a save by hand, starts the game on it and reads the state before and after the button. The
// world counter has already risen when the window first shows, so the reset itself belongs to the
// start, and the button only clears the waiting flag and moves the player on.
TEST(WorldResetScriptTest, ASavePastTheLastFactoryEndsTheRunAndTheButtonStartsTheNextWorld) {
    const fs::path data = FreshDataFolder("world");
    {
        // The store lives in a block of its own so that it is closed before the driver opens the
        // same database.
        engine::SqlitePrefStore store(data / "harbour.db");
        // Forty floors at five to a factory make eight factories, so 9 stands for a run already
        // finished.
        store.SetInt("CURRENT_FACTORY_ID_KEY", 9);
        store.SetString("Gold", "123456");
        // A level other than zero, so that the zero read back later proves the floor was wiped and
        // not merely never built.
        store.SetInt("FLOOR_LEVEL_1_1", 7);
        // Two hours away: a welcome-back offer for the finished world's canals, were it settled first.
        store.SetString("OfflineDate", std::to_string(1'766'484'000 - 7200));
        store.SaveAll();
    }
    // CTest runs this case in a process of its own, so one launch may run here.
    HeadlessDriver driver({data, 30, 1'766'484'000});
    // Starts at a value other than success, so only a run that really returned 0 passes the check.
    int code = -1;
    std::string raw;
    const std::vector<json> a = RunScript(driver,
                                          "advance 2\n"      // 0
                                          "state world\n"    // 1
                                          "windows\n"        // 2
                                          "state economy\n"  // 3
                                          "do world.reset\n" // 4
                                          "advance 3\n"      // 5
                                          "state world\n"    // 6
                                          "do world.reset\n" // 7
                                          "windows\n"        // 8
                                          "state offline\n", // 9
                                          code, &raw);
    ASSERT_EQ(code, 0);
    // RunScript does not throw on an unreadable line, so the raw text is printed here to show what
    // the driver wrote.
    ASSERT_EQ(a.size(), 10u) << raw;

    const json& world = a[1]["state"]["world"];
    EXPECT_EQ(world["resetWorldLevel"], 1) << world.dump();
    EXPECT_TRUE(world["clearWaiting"].get<bool>());
    EXPECT_TRUE(world["gameClearOpen"].get<bool>());
    const auto& open = a[2]["windows"];
    EXPECT_NE(std::find(open.begin(), open.end(), "GameClearWindow"), open.end()) << a[2].dump();
    const json& economy = a[3]["state"]["economy"];
    EXPECT_EQ(economy["factories"][0]["floors"][0]["level"], 0) << "floor 1 built no more";

    EXPECT_TRUE(a[4]["ok"].get<bool>()) << a[4].dump();
    const json& after = a[6]["state"]["world"];
    EXPECT_EQ(after["currentFactory"], 1) << "behind the curtain to factory 1: " << after.dump();
    EXPECT_FALSE(after["clearWaiting"].get<bool>());
    EXPECT_FALSE(after["gameClearOpen"].get<bool>());
    // Still 1 after the button: pressing it must not count a second reset.
    EXPECT_EQ(after["resetWorldLevel"], 1);
    EXPECT_FALSE(a[7]["ok"].get<bool>()) << "no finished run waits any more";
    EXPECT_FALSE(a[9]["state"]["offline"]["window"]["open"].get<bool>())
        << "the old world's time away pays nothing into the new one: " << a[9].dump();
    // The folder made for this test is the parent of the data folder, so removing the data folder
    // alone would leave it behind.
    fs::remove_all(data.parent_path());
}

} // namespace

namespace {

// Ends the run during play, while an offer is on screen, where the case above finds it already
// ended at start. One upgrade of the last floor completes the world, and the offer's state and the
// gold are then read twice, before and after the button, to show that nothing crosses into the
// next world.
TEST(WorldResetScriptTest, AWelcomeBackOfferStillUpWhenTheRunEndsPaysIntoTheOldWorldOnly) {
    const fs::path data = FreshDataFolder("world_offer");
    {
        engine::SqlitePrefStore store(data / "harbour.db");
        // Every floor finished but the very last level of the run, and two hours away.
        for (int id = 1; id <= 40; ++id) {
            // Keys join the floor with its factory, five floors to each: floor 7 gives "7_2" and
            // floor 40 gives "40_8".
            const std::string key = std::to_string(id) + "_" + std::to_string((id - 1) / 5 + 1);
            // Floor 40 stays one level short, so that a single upgrade in the script ends the run.
            store.SetInt("FLOOR_LEVEL_" + key, id == 40 ? 24 : 25);
            // The prestige level follows the floor's place within its factory, from 1 to 5: floor
            // 7 gets 2 and floor 40 gets 5.
            store.SetInt("FLOOR_PRESTIGE_LEVEL_" + key, (id - 1) % 5 + 1);
        }
        // Factory 8 holds floor 40, so the game opens on the last factory with its run unfinished,
        // and no reset happens at start.
        store.SetInt("CURRENT_FACTORY_ID_KEY", 8);
        store.SetString("OfflineDate", std::to_string(1'766'484'000 - 7200));
        store.SaveAll();
    }
    // This case too runs the game inside the test process, whose managers are process-wide, so it
    // needs a process of its own.
    HeadlessDriver driver({data, 30, 1'766'484'000});
    int code = -1;
    std::string raw;
    // The offer is read before the gold is raised and the upgrade bought, because the upgrade
    // closes it. The huge balance is there to pay for that last level.
    const std::vector<json> a = RunScript(driver,
                                          "advance 2\n"           // 0
                                          "state offline\n"       // 1
                                          "gold 1e200\n"          // 2
                                          "do floor.upgrade 40\n" // 3: the run ends
                                          "advance 1\n"           // 4
                                          "state offline\n"       // 5
                                          "state currency\n"      // 6
                                          "do world.reset\n"      // 7
                                          "advance 3\n"           // 8
                                          "state offline\n"       // 9
                                          "state currency\n",     // 10
                                          code, &raw);
    ASSERT_EQ(code, 0);
    ASSERT_EQ(a.size(), 11u) << raw;
    // An assertion that stops the test: without an offer on screen, the later checks that it is
    // closed would pass and prove nothing.
    ASSERT_TRUE(a[1]["state"]["offline"]["window"]["open"].get<bool>()) << "the offer is up: " << a[1].dump();
    EXPECT_TRUE(a[3]["ok"].get<bool>()) << a[3].dump();
    EXPECT_FALSE(a[5]["state"]["offline"]["window"]["open"].get<bool>()) << "closed by the reset";
    // Exactly zero means that both the rest of the 1e200 and the offer's reward are gone. A reward
    // paid after the wipe would show up here.
    EXPECT_EQ(a[6]["state"]["currency"]["gold"].get<double>(), 0.0)
        << "paid into the old world and taken with it";
    EXPECT_FALSE(a[9]["state"]["offline"]["window"]["open"].get<bool>()) << "not offered again in world 2";
    // Read again after the button and three more seconds, in case the reward arrives late in the
    // new world.
    EXPECT_EQ(a[10]["state"]["currency"]["gold"].get<double>(), 0.0);
    fs::remove_all(data.parent_path());
}

} // namespace
