// The game played as a finger and a back key do, through the headless driver's finger, drag and key commands:
// the events go through the platform's input, the interface's hit-testing and the camera's drag.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/HeadlessDriver.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

std::vector<json> Play(const std::string& script, const char* name) {
    std::random_device rd;
    const fs::path data = fs::temp_directory_path() / (std::string(name) + std::to_string(rd())) / "data";
    fs::create_directories(data);
    // CTest runs each case in a process of its own, so one launch may run here.
    HeadlessDriver driver({data, 30, 1'766'484'000});
    std::istringstream in(script);
    std::ostringstream out;
    EXPECT_EQ(driver.Run(in, out), 0);
    std::vector<json> answers;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);)
        answers.push_back(json::parse(line));
    return answers;
}

bool Has(const json& windows, const char* name) {
    return std::find(windows.begin(), windows.end(), name) != windows.end();
}

TEST(FingerScriptTest, AFingerBuildsAndOpensWindowsAndTheBackKeyClosesThemOneAPress) {
    const std::vector<json> a = Play("advance 2\n"                                 // 0
                                     "finger 240 545\n"                            // 1: the first canal's build button
                                     "advance 3\n"                                 // 2
                                     "state economy\n"                             // 3
                                     "finger 497 70\n"                             // 4: the settings gear
                                     "advance 1\n"                                 // 5
                                     "tap SettingWindow/Root/BG/Layout/Language/Button\n" // 6
                                     "advance 1\n"                                 // 7
                                     "windows\n"                                   // 8
                                     "key back\n"                                  // 9
                                     "windows\n"                                   // 10
                                     "advance 1\n"                                 // 11
                                     "key back\n"                                  // 12
                                     "windows\n"                                   // 13
                                     "advance 1\n"                                 // 14
                                     "key back\n"                                  // 15: nothing open
                                     "key Escape\n"                                // 16
                                     "windows\n"                                   // 17
                                     "key nosuchkey\n"                             // 18
                                     "finger 12\n"                                 // 19
                                     "state game\n",                               // 20
                                     "harbour_finger_");
    ASSERT_EQ(a.size(), 21u);
    EXPECT_EQ(a[1]["ui"], "WorldUI/Factory/FactoryUI(Clone)/Lock/btnUpgrade") << a[1].dump();
    EXPECT_EQ(a[3]["state"]["economy"]["factories"][0]["floors"][0]["state"], "Unlock")
        << "the finger's press and release on the build button bought the canal";
    EXPECT_EQ(a[4]["ui"], "UIRootTwoD/NormalPanel/Win_TopDataWindow/Root/up/btnSet");
    ASSERT_TRUE(Has(a[8]["windows"], "SettingWindow") && Has(a[8]["windows"], "LanguageWindow")) << a[8].dump();

    // The top window goes first, the one under it with the next press.
    EXPECT_FALSE(Has(a[10]["windows"], "LanguageWindow")) << a[10].dump();
    EXPECT_TRUE(Has(a[10]["windows"], "SettingWindow")) << a[10].dump();
    EXPECT_FALSE(Has(a[13]["windows"], "SettingWindow")) << a[13].dump();

    // With nothing open the back key changes nothing and the game plays on.
    EXPECT_EQ(a[17]["windows"], a[13]["windows"]);
    EXPECT_TRUE(Has(a[17]["windows"], "MainWindow"));
    EXPECT_FALSE(a[18]["ok"].get<bool>());
    EXPECT_FALSE(a[19]["ok"].get<bool>()) << "finger wants two numbers";
    EXPECT_EQ(a[20]["state"]["game"]["curState"], "Main");
}

TEST(FingerScriptTest, TheTurningWheelKeepsItsWindowAgainstTheBackKeyUntilItStops) {
    const std::vector<json> a = Play("advance 2\n"                                            // 0
                                     "do floor.unlock 1\n"                                    // 1
                                     "advance 1\n"                                            // 2
                                     "do spin\n"                                              // 3: the wheel turns 3 s
                                     "advance 0.5\n"                                          // 4
                                     "key back\n"                                             // 5
                                     "windows\n"                                              // 6
                                     "advance 4\n"                                            // 7
                                     "key back\n"                                             // 8
                                     "windows\n",                                             // 9
                                     "harbour_back_");
    ASSERT_EQ(a.size(), 10u);
    EXPECT_TRUE(Has(a[6]["windows"], "SpinWindow")) << "a turning wheel keeps its window: " << a[6].dump();
    EXPECT_FALSE(Has(a[9]["windows"], "SpinWindow")) << a[9].dump();
}

TEST(FingerScriptTest, ADragMovesTheCameraAsTheGroundFollowsTheFinger) {
    const std::vector<json> a = Play("advance 2\n"                     // 0
                                     "do floor.unlock 1\n"             // 1
                                     "advance 2\n"                     // 2
                                     "view\n"                          // 3
                                     "drag 270 480 150 480 0.4\n"      // 4: to the left: the camera goes right
                                     "advance 1\n"                     // 5
                                     "view\n"                          // 6
                                     "drag 20 480 20 480\n"            // 7
                                     "drag 1 2 3\n",                   // 8
                                     "harbour_drag_");
    ASSERT_EQ(a.size(), 9u);
    const double before = a[3]["camera"]["position"][0].get<double>();
    const double after = a[6]["camera"]["position"][0].get<double>();
    EXPECT_GT(after - before, 20.0) << a[3]["camera"].dump() << " then " << a[6]["camera"].dump();
    EXPECT_EQ(a[4]["frames"].get<int>(), 14) << "down, 12 moves at 30 frames a second, up";
    EXPECT_TRUE(a[7]["ok"].get<bool>());
    EXPECT_FALSE(a[8]["ok"].get<bool>());
}

} // namespace
