// The offers that come by themselves, played through the real headless game from the console: a flying
// reward tapped and paid by its video for each of its four rewards, a gift paid tenfold, a hint that opens
// research and a golden ship that pays its treasure along the canal.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/app/ScriptRun.h"

using nlohmann::json;

namespace {

// Plays a script through a HeadlessDriver in the test's own process and checks what the offers
// pay. Play makes a fresh data folder, runs the script with the lines that AfterTutorial adds,
// drops the answers to those lines and deletes the folder, so answer 0 belongs to the first line
// the test wrote. The tests follow one pattern: a console command brings an offer up, taps open
// and accept it, the clock advances so that windows and videos can run, and a state answer shows
// the effect. The advances are therefore part of the sequence, not padding.
std::vector<json> Play(const std::string& script) {
    const std::filesystem::path data = FreshDataFolder("offers");
    HeadlessDriver driver({data, 30, 1'766'484'000});
    int exitCode = -1;
    std::vector<json> answers = RunScript(driver, AfterTutorial(script), exitCode);
    DropTutorialAnswers(answers);
    // An ASSERT cannot stand here, as it returns without a value and Play has to return its
    // answers.
    EXPECT_EQ(exitCode, 0);
    std::filesystem::remove_all(data.parent_path());
    return answers;
}

TEST(OffersScriptTest, EachFlyingRewardIsPaidByItsVideo) {
    // The fly.show lines name the reward, so the outcome does not hang on what a release happens
    // to offer. The eight seconds after a collect tap leave time for the video and its payment.
    const auto a = Play("advance 1\n"                                        // 0
                        "do floor.unlock 1\n"                                // 1
                        "advance 61\n"                                       // 2: the first release
                        "state fly\n"                                        // 3
                        "do fly.show Coin\n"                                 // 4
                        "advance 2\n"                                        // 5
                        "tap MainWindow/Root/FlyReward/Button\n"             // 6
                        "advance 1\n"                                        // 7
                        "state currency\n"                                   // 8
                        "tap FlyRewardWindow/Root/BG/btnCollect\n"           // 9
                        "advance 8\n"                                        // 10
                        "state currency\n"                                   // 11
                        "do fly.show Boost\n"                                // 12
                        "tap MainWindow/Root/FlyReward/Button\n"             // 13
                        "advance 1\n"                                        // 14
                        "tap FlyRewardWindow/Root/BG/btnBoost\n"             // 15
                        "advance 8\n"                                        // 16
                        "do fly.show AutoCollect\n"                          // 17
                        "tap MainWindow/Root/FlyReward/Button\n"             // 18
                        "advance 1\n"                                        // 19
                        "tap FlyRewardWindow/Root/BG/btnAutoCollect\n"       // 20
                        "advance 8\n"                                        // 21
                        "state economy\n"                                    // 22
                        "do fly.show AutoCollect\n"                          // 23
                        "advance 90\n"                                       // 24: the x2 offer is up
                        "tap MainWindow/Root/Top/RightPanel/btnX2/tip/Btn\n" // 25
                        "advance 1\n"                                        // 26
                        "tap FlyRewardWindow/Root/BG/btnDoubleIncome\n"      // 27
                        "advance 8\n"                                        // 28
                        "state currency\n"                                   // 29
                        "state fly\n");                                      // 30
    // Fatal, because the lookups below would read past the end of a shorter list.
    ASSERT_EQ(a.size(), 31u);
    // This flight came without fly.show: it was released by the time that passed after the floor
    // was unlocked.
    EXPECT_TRUE(a[3]["state"]["fly"]["isShowFly"].get<bool>()) << a[3].dump();
    EXPECT_FALSE(a[3]["state"]["fly"]["flight"].is_null()) << "a flight crosses the HUD after a minute";

    const double offered = a[4]["reward"].get<double>();
    ASSERT_GT(offered, 0.0);
    EXPECT_TRUE(a[6]["ok"].get<bool>()) << a[6].dump();
    const double before = a[8]["state"]["currency"]["gold"].get<double>();
    // Answer 8 is read with the window open and 11 after the video. With 1000 before and 300
    // offered, the gold must land between 1299.5 and 1300.5, so other income in those seconds
    // would fail the check.
    EXPECT_NEAR(a[11]["state"]["currency"]["gold"].get<double>(), before + offered, 0.5);

    EXPECT_TRUE(a[15]["ok"].get<bool>()) << a[15].dump();
    EXPECT_TRUE(a[20]["ok"].get<bool>()) << a[20].dump();
    // One answer serves both rewards. The boost was tapped 8 + 1 + 8 = 17 seconds earlier, so it
    // has to last at least that long.
    const json& economy = a[22]["state"]["economy"];
    EXPECT_TRUE(economy["boost"]["on"].get<bool>()) << economy["boost"].dump();
    EXPECT_TRUE(economy["autoCollect"]["on"].get<bool>()) << economy["autoCollect"].dump();
    // The auto-collect paid for by the tap of answer 20 still runs, so offering it again is
    // refused.
    EXPECT_EQ(a[23]["error"], "auto-collect is already running");

    // The script has advanced 181 seconds by then, 90 of them just before this tap. The button
    // leads to the same reward window without a flight.
    EXPECT_TRUE(a[25]["ok"].get<bool>()) << "the x2 button is up after two minutes: " << a[25].dump();
    EXPECT_TRUE(a[27]["ok"].get<bool>()) << a[27].dump();
    EXPECT_TRUE(a[29]["state"]["currency"]["doubleIncome"].get<bool>());
    EXPECT_TRUE(a[30]["state"]["fly"]["offer"].is_null());
}

// Each tip is dealt with before the next is shown, which is why the three can be tapped at the
// same tip1 slot.
TEST(OffersScriptTest, AGiftAHintAndAGoldenShipFromTheTipColumn) {
    const auto a = Play("advance 1\n"                                         // 0
                        "do floor.unlock 1\n"                                 // 1
                        "advance 20\n"                                        // 2
                        "do tip.show gift\n"                                  // 3
                        "tap MainWindow/Root/Top/LeftPanel/Tip/tip1/BtnTip\n" // 4
                        "advance 1\n"                                         // 5
                        "state currency\n"                                    // 6
                        "tap TipGiftWindow/Root/BG/btnAD\n"                   // 7
                        "advance 8\n"                                         // 8
                        "state currency\n"                                    // 9
                        "do tip.show hint 2\n"                                // 10
                        "tap MainWindow/Root/Top/LeftPanel/Tip/tip1/BtnTip\n" // 11
                        "advance 1\n"                                         // 12
                        "tap TipGuideWindow/Root/BG/btnOK\n"                  // 13
                        "advance 1\n"                                         // 14
                        "windows\n"                                           // 15
                        "tap UpgradeWindow/Root/BG/btnClose\n"                // 16
                        "advance 1\n"                                         // 17
                        "do tip.show treasure\n"                              // 18
                        "tap MainWindow/Root/Top/LeftPanel/Tip/tip1/BtnTip\n" // 19
                        "advance 1\n"                                         // 20
                        "tap GoldItemWindow/Root/btnOK\n"                     // 21
                        "state goldship\n"                                    // 22
                        "state currency\n"                                    // 23
                        "advance 120\n"                                       // 24
                        "state goldship\n"                                    // 25
                        "state tips\n");                                      // 26
    ASSERT_EQ(a.size(), 27u);
    EXPECT_TRUE(a[4]["ok"].get<bool>()) << a[4].dump();
    // Taken with the gift window open, just before the video is asked for, so the rise falls in
    // the eight seconds after that tap.
    const double gold = a[6]["state"]["currency"]["gold"].get<double>();
    EXPECT_GT(a[9]["state"]["currency"]["gold"].get<double>(), gold) << "the video paid the gift tenfold";

    EXPECT_TRUE(a[13]["ok"].get<bool>()) << a[13].dump();
    // Accepting the hint must both open the upgrade window and close its own; the script then
    // closes UpgradeWindow itself before the next tip.
    const auto& open = a[15]["windows"];
    EXPECT_NE(std::find(open.begin(), open.end(), "UpgradeWindow"), open.end()) << a[15].dump();
    EXPECT_EQ(std::find(open.begin(), open.end(), "TipGuideWindow"), open.end());

    EXPECT_TRUE(a[21]["ok"].get<bool>()) << a[21].dump();
    // No time is advanced between the OK tap and this state, so the ship has to be under way at
    // once.
    const json& ship = a[22]["state"]["goldship"];
    ASSERT_TRUE(ship["underWay"].get<bool>()) << ship.dump();
    EXPECT_GE(ship["parts"].get<int>(), 1);
    EXPECT_FALSE(a[25]["state"]["goldship"]["underWay"].get<bool>()) << "every part paid within two minutes";
    // Hints are numbered from 1 in the command and from 0 in the array, so hint 2 is entry 1; it
    // was shown once.
    EXPECT_EQ(a[26]["state"]["tips"]["guide"]["hints"][1]["showCount"], 1);
}

} // namespace
