// Time away through the real headless game: a boost bought, the game paused for two hours, the welcome-back
// offer doubled only by a video that played to the end, and a second launch after the boost ran out.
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

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

/// One launch of the game in a child process (the managers are process-wide), fed `script`; the answers.
std::vector<json> Launch(const fs::path& data, std::int64_t now, const std::string& script) {
    // The answers go beside the data folder, not into it, so the game never finds a foreign file
    // among its saves. Each launch opens the file afresh and overwrites the answers of the launch
    // before.
    const fs::path answers = data.parent_path() / "answers.jsonl";
    // The child leaves through _exit, so the copied test program runs no exit handlers or further
    // tests there, and the result of Run reaches the parent as the exit status.
    if (fork() == 0) {
        HeadlessDriver driver({data, 30, now});
        std::istringstream in(script);
        std::ofstream out(answers);
        _exit(driver.Run(in, out));
    }
    int status = 0;
    // Waiting comes before reading: the answers file is complete only once the child has ended.
    wait(&status);
    // EXPECT rather than ASSERT, because a function that returns a value cannot use ASSERT. A
    // failed child is recorded and whatever it wrote is still parsed.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    std::vector<json> lines;
    std::ifstream in(answers);
    for (std::string line; std::getline(in, line);)
        lines.push_back(json::parse(line));
    return lines;
}

bool IsOpen(const json& windowsAnswer, const std::string& name) {
    const auto& list = windowsAnswer["windows"];
    return std::find(list.begin(), list.end(), name) != list.end();
}

double Gold(const json& currencyAnswer) {
    return currencyAnswer["state"]["currency"]["gold"].get<double>();
}
// Returns a reference into the answer, so the answer must outlive it. The const lookup inserts
// nothing, so the path has to exist already.
const json& Offer(const json& offlineAnswer) {
    return offlineAnswer["state"]["offline"]["window"];
}
const json& Factory1(const json& economyAnswer) {
    return economyAnswer["state"]["economy"]["factories"][0];
}

TEST(OfflineScriptTest, TheOfferIsDoubledOnlyByAWatchedVideoAndTheBoostPaysTheTimeAway) {
    std::random_device rd;
    const fs::path root = fs::temp_directory_path() / ("harbour_offline_" + std::to_string(rd()));
    fs::create_directories(root / "data");
    constexpr std::int64_t kStart = 1'766'484'000;

    // Answers are picked by script position, so inserting a line shifts every index below. The
    // clock moves between pause and resume, which makes the two hours count as time away and not
    // as play.
    const auto first = Launch(root / "data", kStart,
                              "advance 1\n"                       // 0
                              "do floor.unlock 1\n"               // 1
                              "do boost.buy 1\n"                  // 2: x2 for four hours
                              "advance 30\n"                      // 3
                              "pause\n"                           // 4
                              "clock 7200\n"                      // 5
                              "resume\n"                          // 6
                              "advance 1\n"                       // 7
                              "windows\n"                         // 8
                              "state offline\n"                   // 9
                              "state currency\n"                  // 10
                              "ad fail\n"                         // 11
                              "tap OfflineWindow/Root/BG/btnAD\n" // 12
                              "advance 6\n"                       // 13
                              "state offline\n"                   // 14
                              "state currency\n"                  // 15
                              "ad complete\n"                     // 16
                              "tap OfflineWindow/Root/BG/btnAD\n" // 17
                              "advance 6\n"                       // 18
                              "state offline\n"                   // 19
                              "state currency\n"                  // 20
                              "state boost\n"                     // 21
                              "state economy\n"                   // 22
                              "quit\n");
    ASSERT_EQ(first.size(), 24u);
    for (const auto& answer : first)
        ASSERT_TRUE(answer["ok"]) << answer.dump();
    EXPECT_EQ(first[2]["totalMul"], 2.0);
    ASSERT_TRUE(IsOpen(first[8], "OfflineWindow")) << first[8].dump();
    const double reward = Offer(first[9])["reward"].get<double>();
    EXPECT_GT(reward, 0.0);
    // Read after the offer appeared and before any video, this is the baseline for both the failed
    // and the completed one.
    const double gold = Gold(first[10]);

    EXPECT_TRUE(Offer(first[14])["open"]) << "a failed video leaves the offer up";
    EXPECT_FALSE(Offer(first[14])["paid"]);
    // Six seconds of play lie between the two readings, so exact equality also shows that canal
    // income does not land in this balance by itself.
    EXPECT_EQ(Gold(first[15]), gold);

    EXPECT_FALSE(Offer(first[19])["open"]);
    EXPECT_TRUE(Offer(first[19])["paid"]);
    // The reward is doubled first and rounded afterwards: 10.3 would pay 21, while rounding first
    // would give 20.
    EXPECT_EQ(Gold(first[20]), gold + std::nearbyint(2 * reward)) << "doubled after the video";

    const auto& x2 = first[21]["state"]["boost"]["timers"][0];
    EXPECT_EQ(x2["type"], "Boost_x2");
    EXPECT_TRUE(x2["inUse"]) << "the two hours away came off its four";
    // The script plays 1 + 30 + 1 + 6 + 6 = 44 seconds, the first of them before the purchase.
    // That leaves about 7157 seconds against the 7156 written here, and the tolerance of 2 covers
    // the difference.
    EXPECT_NEAR(x2["secondsLeft"].get<double>(), 14400 - 7200 - 44, 2);
    // The bank at the end of this launch is the starting point for what the second launch credits.
    const double bank = Factory1(first[22])["bank"].get<double>();
    const double perSecond = Factory1(first[22])["incomePerSecond"].get<double>();
    // The 7200 seconds are capped at 300, and the offer carries no factor for the boost.
    EXPECT_NEAR(reward, perSecond * 300, 1e-6) << "two hours count as five minutes";

    // Five hours later the boost has run out, but it still ran when the game was closed.
    const auto second = Launch(root / "data", kStart + 7200 + 44 + 5 * 3600,
                               "advance 1\n"
                               "windows\n"
                               "state boost\n"
                               "state economy\n"
                               "state offline\n"
                               "state currency\n"
                               "do offline.collect\n"
                               "do offline.collect\n"
                               "quit\n");
    ASSERT_EQ(second.size(), 9u);
    EXPECT_TRUE(IsOpen(second[1], "OfflineWindow")) << second[1].dump();
    // Under two hours of boost were left and five hours have passed, so the multiplier is back to
    // one.
    EXPECT_EQ(second[2]["state"]["boost"]["totalMul"], 1.0);
    const double credited = Factory1(second[3])["bank"].get<double>() - bank;
    // Five hours are capped at 300 seconds and a tenth of that is 30 seconds of income, doubled by
    // the boost. At 10 per second this comes to 600.
    const double boosted = 2 * perSecond * 300 * 0.1;
    EXPECT_GE(credited, boosted - 1) << "a tenth of the capped absence, at the x2 that ran at the last save";
    EXPECT_LT(credited, boosted + 60) << "plus at most half a second of boats";
    // Five hours away offer the same as two did, because both lie beyond the cap.
    EXPECT_NEAR(Offer(second[4])["reward"].get<double>(), perSecond * 300, 1e-6);
    EXPECT_TRUE(second[6]["ok"]) << second[6].dump();
    // Collected without a video, the offer pays its single rounded reward on top of the balance
    // read just before.
    EXPECT_EQ(Gold(second[5]) + std::nearbyint(Offer(second[4])["reward"].get<double>()), second[6]["gold"]);
    EXPECT_FALSE(second[7]["ok"]) << "an offer pays once";

    // The overload with an error code does not throw, so a folder that cannot be removed does not
    // fail the test.
    std::error_code ec;
    fs::remove_all(root, ec);
}

} // namespace
