// The economy through the real headless game: a floor built and levelled, a timer started, the game quit,
// and a second launch an hour later on the same saved game.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/HeadlessDriver.h"

namespace fs = std::filesystem;

namespace {

/// One launch of the game in a child process (the managers are process-wide), fed `script`; the answers.
std::vector<nlohmann::json> Launch(const fs::path& data, std::int64_t now, const std::string& script) {
    // The answers go beside the data folder, not inside it, and each launch opens the same file
    // anew, so the second launch's answers replace the first's.
    const fs::path answers = data.parent_path() / "answers.jsonl";
    if (fork() == 0) {
        HeadlessDriver driver({data, 30, now});
        std::istringstream in(script);
        std::ofstream out(answers);
        // _exit ends the child without destructors or exit handlers, so the test runner's own
        // clean-up and buffered output are not run twice. It also leaves `out` unclosed: the
        // answers that reach the file are those written out by the time Run returns.
        _exit(driver.Run(in, out));
    }
    int status = 0;
    // The wait comes before the file is read, so the child has finished with it. A child killed by
    // a signal fails WIFEXITED; a non-zero result of Run fails the exit status.
    wait(&status);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    std::vector<nlohmann::json> lines;
    std::ifstream in(answers);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

// `factory` counts from 1 as the console does, `index` from 0: floor 2 of factory 1 is
// FloorOf(answer, 1, 1). The result refers into `stateAnswer`, which must outlive it.
const nlohmann::json& FloorOf(const nlohmann::json& stateAnswer, int factory, int index) {
    return stateAnswer["state"]["economy"]["factories"][factory - 1]["floors"][index];
}

TEST(EconomyScriptTest, ProgressIsKeptAcrossALaunchAnHourLater) {
    std::random_device rd;
    const fs::path root = fs::temp_directory_path() / ("harbour_economy_" + std::to_string(rd()));
    fs::create_directories(root / "data");
    constexpr std::int64_t kStart = 1'766'484'000;

    const auto first = Launch(root / "data", kStart,
                              "advance 1\n"
                              "do floor.unlock 1\n"
                              "advance 120\n"
                              "state economy\n"
                              "do collect\n"
                              "do floor.upgrade 1\n"
                              "advance 60\n"
                              "state economy\n"
                              "gold 1000000\n"
                              "do floor.unlock 2\n"
                              "quit\n");
    // Each line has one answer, `quit` included, so the checks below index answers by the line's
    // place in the script, counted from 0.
    ASSERT_EQ(first.size(), 11u);
    EXPECT_TRUE(first[1]["ok"]) << first[1].dump();
    EXPECT_GT(first[3]["state"]["economy"]["factories"][0]["bank"].get<double>(), 0.0) << "boats paid their stages";
    EXPECT_GT(first[4]["collected"].get<double>(), 0.0);
    EXPECT_TRUE(first[5]["ok"]) << first[5].dump();
    const double bank = first[7]["state"]["economy"]["factories"][0]["bank"].get<double>();
    EXPECT_GT(bank, 0.0);
    EXPECT_EQ(first[9]["state"], "WaitCutDown");

    // The state is read before `floor.confirm`, so floor 2 is seen with its timer run out but not
    // yet confirmed.
    const auto second = Launch(root / "data", kStart + 3600,
                               "advance 1\n"
                               "state economy\n"
                               "do floor.confirm 2\n"
                               "quit\n");
    ASSERT_EQ(second.size(), 4u);
    const auto& floor1 = FloorOf(second[1], 1, 0);
    EXPECT_EQ(floor1["level"], 2);
    EXPECT_EQ(floor1["state"], "Unlock");
    EXPECT_EQ(FloorOf(second[1], 1, 1)["state"], "CompleteCutDown") << "its timer ran out while the game was closed";
    // At least, not equal: this launch has already played a second when its state is read.
    EXPECT_GE(second[1]["state"]["economy"]["factories"][0]["bank"].get<double>(), bank) << "the bank was saved on quit";
    EXPECT_TRUE(second[2]["ok"]) << second[2].dump();
    EXPECT_EQ(second[2]["level"], 1);

    std::error_code ec;
    fs::remove_all(root, ec);
}

TEST(EconomyScriptTest, EveryBalanceFloorAndFactoryKeyComesBackFromTheSaveFile) {
    std::random_device rd;
    const fs::path root = fs::temp_directory_path() / ("harbour_keys_" + std::to_string(rd()));
    fs::create_directories(root / "data");
    constexpr std::int64_t kStart = 1'766'484'000;

    // Floor 1 is built, raised to the top and prestiged; floor 2's short timer runs out in play; a minute
    // of income is counted; factory 2 is looked at; floor 3's timer is still running at quit.
    std::string script = "advance 1\ngold 1000000000000\ndiamond 77\ndo floor.unlock 1\n";
    // Building gives level 1 and the loop runs 24 times, for levels 1 to 24, which ends at level
    // 25 before the prestige.
    for (int level = 1; level < 25; ++level) script += "do floor.upgrade 1\n";
    script += "do floor.prestige 1\ndo floor.unlock 2\nadvance 61\ndo factory.go 2\ndo floor.unlock 3\n"
              "state\nquit\n";
    const auto first = Launch(root / "data", kStart, script);
    ASSERT_FALSE(first.empty());
    // `quit` answers last, so the state is the answer before it.
    const nlohmann::json before = first[first.size() - 2]["state"];
    // Without a timer still running here, the same check after the second launch would prove
    // nothing about saved timers.
    ASSERT_EQ(before["economy"]["factories"][0]["floors"][2]["state"], "WaitCutDown") << before.dump();

    // The first script advances 62 s, so a start 70 s after its own leaves little time for floor
    // 3's timer to end. A single frame is played before the state is read.
    const auto second = Launch(root / "data", kStart + 70, "step 1\nstate\nquit\n");
    ASSERT_EQ(second.size(), 3u);
    const nlohmann::json after = second[1]["state"];
    // An exact comparison of doubles: the save has to give back the very balance, not a rounded
    // one.
    EXPECT_EQ(after["currency"]["gold"], before["currency"]["gold"]);
    EXPECT_EQ(after["currency"]["diamond"], 77.0);
    EXPECT_EQ(after["economy"]["currentFactory"], 2);
    EXPECT_EQ(after["economy"]["world"], 1);
    EXPECT_EQ(after["economy"]["showNextWorld"], true) << "set when a floor of GrindRate 1 was built";
    EXPECT_EQ(after["time"]["countMinute"], before["time"]["countMinute"]);
    EXPECT_GE(after["time"]["countMinute"].get<int>(), 1);
    const auto& floor1 = FloorOf(second[1], 1, 0);
    // Level 1 together with prestige 1 shows that the prestige was saved; a floor just built would
    // have the level without it.
    EXPECT_EQ(floor1["level"], 1);
    EXPECT_EQ(floor1["prestige"], 1);
    EXPECT_EQ(FloorOf(second[1], 1, 1)["state"], "CompleteCutDown");
    EXPECT_EQ(FloorOf(second[1], 1, 2)["state"], "WaitCutDown") << "the timer's start was kept";
    EXPECT_GE(after["economy"]["factories"][0]["bank"].get<double>(),
              before["economy"]["factories"][0]["bank"].get<double>());

    std::error_code ec;
    fs::remove_all(root, ec);
}

} // namespace
