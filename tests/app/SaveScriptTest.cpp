// The saved game through the real headless game in child processes: launches that end in a kill (no quit,
// no save: the process simply stops after a frame) and launches that quit with a window open.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/HeadlessDriver.h"
#include "tests/app/ScriptRun.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr std::int64_t kStart = 1'766'484'000;

class SaveScriptTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::random_device rd;
        root = fs::temp_directory_path() / ("harbour_save_" + std::to_string(rd()));
        fs::create_directories(root / "data");
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    /// One launch in a child process fed `lines`; with `kill` the process ends right after the last line
    /// as a kill -9 would end it there (every frame run so far committed, nothing saved beyond).
    std::vector<json> Launch(std::int64_t now, const std::vector<std::string>& lines, bool kill) {
        bool ok = false;
        std::vector<json> out = LaunchInChild(root / "data", now, lines, kill, ok);
        EXPECT_TRUE(ok);
        return out;
    }

    static double Bank(const json& economyAnswer) {
        return economyAnswer["state"]["economy"]["factories"][0]["bank"].get<double>();
    }
    static double Gold(const json& currencyAnswer) {
        return currencyAnswer["state"]["currency"]["gold"].get<double>();
    }

    fs::path root;
};

TEST_F(SaveScriptTest, AfterAKillTheBankAndTheBalanceAreAsTheyWereAtOneFrame) {
    // A bank collected just before the kill is neither paid again nor lost; a bank that grew for an hour
    // without a save is still there.
    struct Case {
        const char* what;
        std::vector<std::string> beforeKill;
    } const cases[] = {
        {"saved, collected, then killed", {"pause", "resume", "do collect", "advance 0.1"}},
        {"an hour's bank, then killed", {"advance 3600"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(root / "data");
        std::vector<std::string> lines = {"advance 1", "do floor.unlock 1", "advance 120"};
        lines.insert(lines.end(), c.beforeKill.begin(), c.beforeKill.end());
        lines.push_back("state economy");
        lines.push_back("state currency");
        const auto first = Launch(kStart, lines, true);
        ASSERT_EQ(first.size(), lines.size());
        for (const auto& answer : first) ASSERT_TRUE(answer["ok"]) << answer.dump();
        const double bank = Bank(first[first.size() - 2]);
        const double gold = Gold(first.back());

        const auto second = Launch(kStart + 4000, {"step 1", "state economy", "state currency"}, false);
        ASSERT_EQ(second.size(), 3u);
        EXPECT_EQ(Bank(second[1]), bank);
        EXPECT_EQ(Gold(second[2]), gold);
    }
}

TEST_F(SaveScriptTest, ARestoredSaveIsToldToThePlayerOnceWithHowFarBackItWent) {
    Launch(kStart, {"advance 1", "do floor.unlock 1", "advance 30"}, false);
    Launch(kStart + 7200, {"advance 1", "gold 5000", "advance 1"}, false); // opens with a snapshot of the first
    {
        // The file and its journal both lost: only the snapshot is left.
        for (const char* journal : {"harbour.db-wal", "harbour.db-shm"}) fs::remove(root / "data" / journal);
        std::fstream f(root / "data" / "harbour.db", std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(0);
        f << "this is no longer a database";
    }
    const auto third = Launch(kStart + 7200 + 3000, {"advance 1", "windows", "log 200"}, false);
    ASSERT_EQ(third.size(), 3u);
    const auto& windows = third[1]["windows"];
    EXPECT_NE(std::find(windows.begin(), windows.end(), "MsgTipWindow"), windows.end()) << windows.dump();
    EXPECT_NE(third[2].dump().find("as it was 50 min ago"), std::string::npos);

    const auto fourth = Launch(kStart + 7200 + 3100, {"advance 1", "windows"}, false);
    const auto& later = fourth[1]["windows"];
    EXPECT_EQ(std::find(later.begin(), later.end(), "MsgTipWindow"), later.end()) << "told once";
}

TEST_F(SaveScriptTest, AWelcomeBackOfferLeftOpenAtQuitIsOfferedAgainAtTheNextStartOnce) {
    const auto first = Launch(kStart,
                              {"advance 1", "do floor.unlock 1", "advance 30", "pause", "clock 7200", "resume",
                               "advance 1", "state offline", "state currency"},
                              false); // quits with the offer up
    ASSERT_EQ(first.size(), 9u);
    const json& offer = first[7]["state"]["offline"]["window"];
    ASSERT_TRUE(offer["open"]) << offer.dump();
    const double reward = offer["reward"].get<double>();
    ASSERT_GT(reward, 0.0);

    const auto second = Launch(kStart + 7300, {"advance 2", "state offline", "state currency",
                                                "tap OfflineWindow/Root/BG/btnClose", "advance 2", "state currency"},
                               false);
    ASSERT_EQ(second.size(), 6u);
    const json& again = second[1]["state"]["offline"]["window"];
    EXPECT_TRUE(again["open"]) << "offered again: " << again.dump();
    EXPECT_GE(again["reward"].get<double>(), reward);
    EXPECT_NEAR(Gold(second[5]), Gold(second[2]) + again["reward"].get<double>(), 1.0) << "paid once, when taken";

    const auto third = Launch(kStart + 7400, {"advance 2", "state offline"}, false);
    EXPECT_FALSE(third[1]["state"]["offline"]["window"]["open"]) << "a taken offer never comes back";
}

} // namespace
