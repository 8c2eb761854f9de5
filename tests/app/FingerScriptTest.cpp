// The game played as a finger and a back key do, through the headless driver's finger, drag and key commands:
// the events go through the platform's input, the interface's hit-testing and the camera's drag.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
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

// Plays `script` in a fresh data folder with the tutorial put behind it. The answers of the
// tutorial lines are dropped again, so answer 0 belongs to the first line of `script` and the
// numbers beside the lines can be used as indexes.
std::vector<json> Play(const std::string& script, const char* name) {
    std::random_device rd;
    const fs::path data = fs::temp_directory_path() / (std::string(name) + std::to_string(rd())) / "data";
    fs::create_directories(data);
    // CTest runs each case in a process of its own, so one launch may run here.
    HeadlessDriver driver({data, 30, 1'766'484'000});
    // Starts at a value that fails the check below, so a run that does not set the code cannot
    // pass for a good one.
    int exitCode = -1;
    std::vector<json> answers = RunScript(driver, AfterTutorial(script), exitCode);
    EXPECT_EQ(exitCode, 0);
    DropTutorialAnswers(answers);
    return answers;
}

// Compares whole names, so a part of a window's name does not match.
bool Has(const json& windows, const char* name) {
    return std::find(windows.begin(), windows.end(), name) != windows.end();
}

TEST(FingerScriptTest, AFingerBuildsAndOpensWindowsAndTheBackKeyClosesThemOneAPress) {
    // The two `finger` lines press fixed screen points, so they hold for the picture the game
    // shows after the first two seconds. The `advance` lines give windows time to open or close
    // before the next press.
    const std::vector<json> a = Play("advance 2\n"                                 // 0
                                     "finger 196 506\n"                            // 1: the first canal's build button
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
    // Every index below rests on this count, so the test stops here if a line gave no answer of
    // its own.
    ASSERT_EQ(a.size(), 21u);
    // `ui` is the path of the control found under the finger. It tells a press that missed the
    // button apart from a purchase that failed, which the next check looks at.
    EXPECT_EQ(a[1]["ui"], "WorldUI/Factory/FactoryUI(Clone)/Lock/btnUpgrade") << a[1].dump();
    EXPECT_EQ(a[3]["state"]["economy"]["factories"][0]["floors"][0]["state"], "Unlock")
        << "the finger's press and release on the build button bought the canal";
    EXPECT_EQ(a[4]["ui"], "UIRootTwoD/NormalPanel/Win_TopDataWindow/Root/up/btnSet");
    // Both windows have to be open at once, or the order in which the back key closes them could
    // not be seen.
    ASSERT_TRUE(Has(a[8]["windows"], "SettingWindow") && Has(a[8]["windows"], "LanguageWindow")) << a[8].dump();

    // The top window goes first, the one under it with the next press.
    EXPECT_FALSE(Has(a[10]["windows"], "LanguageWindow")) << a[10].dump();
    // The list is read straight after the press, with no `advance` between, so one press must take
    // away the language window and leave the settings.
    EXPECT_TRUE(Has(a[10]["windows"], "SettingWindow")) << a[10].dump();
    EXPECT_FALSE(Has(a[13]["windows"], "SettingWindow")) << a[13].dump();

    // With nothing open the back key changes nothing and the game plays on.
    EXPECT_EQ(a[17]["windows"], a[13]["windows"]);
    EXPECT_TRUE(Has(a[17]["windows"], "MainWindow"));
    // A refused line does not end the script or change its exit code: Play still expects 0, and
    // the line after these two is answered.
    EXPECT_FALSE(a[18]["ok"].get<bool>());
    EXPECT_FALSE(a[19]["ok"].get<bool>()) << "finger wants two numbers";
    EXPECT_EQ(a[20]["state"]["game"]["curState"], "Main");
}

TEST(FingerScriptTest, TheTurningWheelKeepsItsWindowAgainstTheBackKeyUntilItStops) {
    // The first press comes 0.5 s into the 3 s turn, the second after 4.5 s, when the wheel has
    // stopped.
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
    // This also shows that `do spin` opened the window, without which the check that it is gone
    // after the second press would pass for nothing.
    EXPECT_TRUE(Has(a[6]["windows"], "SpinWindow")) << "a turning wheel keeps its window: " << a[6].dump();
    EXPECT_FALSE(Has(a[9]["windows"], "SpinWindow")) << a[9].dump();
}

TEST(FingerScriptTest, ADragMovesTheCameraAsTheGroundFollowsTheFinger) {
    // The finger goes 120 pixels to the left at a constant height, so the camera is compared along
    // its first axis. The second of play after the drag comes before the second reading.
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
    // 0.4 s at 30 frames a second gives the 12 moves; with one frame for the press and one for the
    // release that makes 14.
    EXPECT_EQ(a[4]["frames"].get<int>(), 14) << "down, 12 moves at 30 frames a second, up";
    // A drag that ends where it began is accepted, and the time may be left out; three numbers are
    // too few.
    EXPECT_TRUE(a[7]["ok"].get<bool>());
    EXPECT_FALSE(a[8]["ok"].get<bool>());
}

// A driver fed line by line, so that a finger can be put where a control is found to be.
class FingerGame {
  public:
    explicit FingerGame(const char* name) : m_driver(Config(name)) {
        m_driver.Start();
        // A player past the tutorial: its chains end in the start-up frame, before play begins.
        m_driver.Execute("step 1");
        m_driver.Execute("do guide.skip");
    }
    // The answer is handed back unchecked, so a refused line shows only where the caller looks at
    // it or at the state that follows.
    json operator()(const std::string& line) { return m_driver.Execute(line); }
    /// A finger on the centre of the control at `path`; the answer of `finger`.
    json FingerOn(const std::string& path) {
        // The centre is asked for at each press, since controls that belong to the world move on
        // the screen with the camera. `where` finds the control by its path while `finger` reports
        // what it hit, so callers compare `ui` with the path to learn whether something else lay
        // on top.
        const json where = m_driver.Execute("where " + path);
        EXPECT_TRUE(where["ok"].get<bool>()) << where.dump();
        // Without a centre there is nowhere to press, so the answer of `where` goes back in place
        // of the finger's.
        if (!where["ok"].get<bool>()) return where;
        return m_driver.Execute("finger " + std::to_string(where["center"][0].get<double>()) + " " +
                                std::to_string(where["center"][1].get<double>()));
    }
    // Returns a copy, so a picture taken earlier stays as it was while the game goes on.
    json Camera() { return m_driver.Execute("view")["camera"]; }

  private:
    static HeadlessDriver::Config Config(const char* name) {
        std::random_device rd;
        const fs::path data = fs::temp_directory_path() / (std::string(name) + std::to_string(rd())) / "data";
        fs::create_directories(data);
        return {data, 30, 1'766'484'000};
    }
    HeadlessDriver m_driver;
};

// The third component of the point the camera looks at. It grows when the camera glides from the
// first canal to the second, and a vertical drag changes it too.
double Z(const json& camera) { return camera["target"][2].get<double>(); }

TEST(FingerScriptTest, BuyingACanalByFingerGlidesTheCameraToItAndAFactorySwitchComesBackToTheOpeningPicture) {
    FingerGame game("harbour_camera_");
    game("advance 2");
    // Taken before anything is bought or dragged; the last checks compare the camera with this
    // picture.
    const json opening = game.Camera();
    EXPECT_GT(opening["targetSize"].get<double>(), 150.0) << "the first canal and its lock fit: " << opening.dump();
    ASSERT_EQ(game.FingerOn("WorldUI/Factory/FactoryUI(Clone)/Lock/btnUpgrade")["ui"],
              "WorldUI/Factory/FactoryUI(Clone)/Lock/btnUpgrade");
    game("advance 2");
    game("gold 1000000000");
    game("diamond 1000");
    // The second canal's permit, bought by finger: the camera glides up to its building site.
    game("advance 1");
    const json before = game.Camera();
    const char* permit = "WorldUI/Factory/FactoryUI(Clone)/TimeLock/BuildingPermit/btnUpgrade";
    EXPECT_EQ(game.FingerOn(permit)["ui"], permit);
    // Asked straight after the press, while the glide is still under way; the two seconds that
    // follow let it end before the site is read.
    EXPECT_TRUE(game("view")["camera"]["blocked"].get<bool>()) << "drags wait while the camera glides";
    game("advance 2");
    const json site = game.Camera();
    EXPECT_GT(Z(site) - Z(before), 60.0) << before.dump() << " then " << site.dump();
    EXPECT_EQ(game("state economy")["state"]["economy"]["factories"][0]["floors"][1]["state"], "WaitCutDown");
    // The skip ends the timer at once, and the confirm then completes the floor, so it has to come
    // second.
    game("do floor.skip 2 diamond");
    game("do floor.confirm 2");
    game("advance 2");

    // Dragged away, over to the fishing ground and back by the arrows: the opening picture again.
    game("drag 270 300 270 700 0.3");
    game("advance 1");
    // A guard for the end of the test: the camera must really have left the opening picture, or
    // finding it there again would say nothing about the factory switch. The drag has to move it
    // by more than 20, while the return is held to 0.5.
    EXPECT_GT(std::abs(Z(game.Camera()) - Z(opening)), 20.0) << "the drag moved the camera";
    // The arrow must be active before it is pressed. The press itself is not checked; the factory
    // number read after it shows whether it worked.
    ASSERT_TRUE(game("where MainWindow/Root/BG/btnNext")["active"].get<bool>());
    game.FingerOn("MainWindow/Root/BG/btnNext");
    game("advance 3");
    EXPECT_EQ(game("view")["factory"], 2);
    const json fishing = game.Camera();
    EXPECT_GT(fishing["target"][0].get<double>(), opening["target"][0].get<double>() + 50.0)
        << "the fishing ground opens on its locks, further up its canal: " << fishing.dump();
    game.FingerOn("MainWindow/Root/BG/btnPre");
    game("advance 3");
    EXPECT_EQ(game("view")["factory"], 1);
    const json back = game.Camera();
    // All three axes and the size are compared, so neither the drag nor the second canal built
    // since may leave a trace in the picture.
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(back["target"][i].get<double>(), opening["target"][i].get<double>(), 0.5) << back.dump();
    EXPECT_NEAR(back["targetSize"].get<double>(), opening["targetSize"].get<double>(), 0.5);
}

} // namespace
