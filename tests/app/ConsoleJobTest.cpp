// Long console work in the window: a balance run goes on a slice a frame, shows how far it has got, can be
// stopped, and answers as the headless console does.
#include <SDL.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/GameHost.h"
#include "app/HeadlessDriver.h"
#include "app/TypedConsole.h"
#include "app/WindowFastForward.h"
#include "engine/core/ConsoleJob.h"
#include "engine/core/DevConsole.h"
#include "engine/devtools/DevTools.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/SqlitePrefStore.h"
#include "game/economy/CurrencyMgr.h"
#include "game/frame/LocalSave.h"
#include "tests/app/ScriptRun.h"
#include "tests/support/FreshGame.h"

namespace {

using nlohmann::json;

constexpr std::int64_t kNow = 1766490000;

/// What a balance run leaves behind: its answer and the game's own account of itself.
struct Outcome {
    json answer;
    json economy;
    json currency;
    json time;
};

Outcome Read(HeadlessDriver& driver, json answer) {
    return {std::move(answer), driver.Execute("state economy")["state"], driver.Execute("state currency")["state"],
            driver.Execute("state time")["state"]};
}

/// The overlay outlives a test: its history and a run still going are dropped while the game is whole.
class ConsoleJobTest : public ::testing::Test {
  protected:
    void TearDown() override { engine::DevTools::Get().Reset(); }
};

json LastAnswer() {
    const auto& history = engine::DevTools::Get().History();
    return history.empty() ? json() : json::parse(history.back().answer);
}

TEST_F(ConsoleJobTest, ABalanceRunInSlicesEndsAsTheWholeRunDoes) {
    const std::string line = "bot 0.25";
    Outcome whole;
    {
        HeadlessDriver driver({FreshDataFolder("job_whole"), 60, kNow});
        driver.Start();
        whole = Read(driver, driver.Execute(line));
    }
    ASSERT_EQ(whole.answer["ok"], true) << whole.answer;
    ASSERT_GT(whole.answer["floorsBuilt"].get<int>(), 1);
    harbour_test::ResetGame();

    // The window's way: begun, then a slice of a few hundred frames at a time, with the progress read between.
    HeadlessDriver driver({FreshDataFolder("job_sliced"), 60, kNow});
    driver.Start();
    engine::DevConsole::Begun begun = engine::DevConsole::Get().Begin(line);
    ASSERT_TRUE(begun.job);
    EXPECT_EQ(begun.job->Progress(), "bot: 0.00 h of 0.25 h played");
    json answer;
    int slices = 0;
    std::vector<std::string> progress;
    while (answer.is_null()) {
        int frames = 0;
        answer = engine::DevConsole::Continue(*begun.job, [&] { return frames++ < 700; });
        ++slices;
        if (answer.is_null()) progress.push_back(begun.job->Progress());
    }
    EXPECT_GT(slices, 30); // 0.25 h at 30 frames a second is 27,000 frames
    EXPECT_EQ(progress[progress.size() / 2].rfind("bot: 0.1", 0), 0u) << progress[progress.size() / 2];
    const Outcome sliced = Read(driver, answer);
    EXPECT_EQ(sliced.answer, whole.answer);
    EXPECT_EQ(sliced.economy, whole.economy);
    EXPECT_EQ(sliced.currency, whole.currency);
    EXPECT_EQ(sliced.time, whole.time);
}

TEST_F(ConsoleJobTest, AStopLeavesTheSaveWithWhatWasPlayedAndTheAnswerSaysHowMuch) {
    const auto data = FreshDataFolder("job_stop");
    HeadlessDriver driver({data, 60, kNow});
    driver.Start();
    engine::Platform window; // not opened: the overlay stays off, its console works
    engine::DevTools& tools = engine::DevTools::Get();
    const double gameTimeBefore = driver.Execute("state time")["state"]["time"]["gameTime"];

    EXPECT_EQ(tools.Run("bot 1"), (json{{"ok", true}, {"running", "bot 1"}}));
    for (int i = 0; i < 3; ++i) GameHost::WindowFrame(window, 0.01);
    ASSERT_TRUE(tools.JobRunning());
    EXPECT_NE(tools.JobProgress().find(" h of 1 h played"), std::string::npos) << tools.JobProgress();

    // The back key (Escape) while the console is open stops the run; the game's frame does not see it.
    engine::Input::Get().KeyDown(SDLK_ESCAPE);
    GameHost::WindowFrame(window, 0.01);
    EXPECT_FALSE(tools.JobRunning());
    const json answer = LastAnswer();
    EXPECT_EQ(tools.History().back().line, "bot 1");
    EXPECT_EQ(answer["ok"], true);
    EXPECT_EQ(answer["stopped"], true);
    EXPECT_EQ(answer["secondsAsked"], 3600.0);
    const double played = answer["seconds"];
    EXPECT_GT(played, 0.0);
    EXPECT_LT(played, 3600.0);
    const double gameTime = driver.Execute("state time")["state"]["time"]["gameTime"];
    EXPECT_NEAR(gameTime - gameTimeBefore, played, 1e-3); // the game went no further than the bot played
    EXPECT_EQ(answer["gold"], CurrencyMgr::Instance().Gold());

    // The game goes on from there in its own frames, and the save on disk holds the coins of the run.
    engine::Input::Get().BeginFrame();
    GameHost::WindowFrame(window, 0.5);
    EXPECT_GT(driver.Execute("state time")["state"]["time"]["gameTime"].get<double>(), gameTime);
    engine::SqlitePrefStore reopened(data / "harbour.db");
    EXPECT_GT(CurrencyMgr::Instance().Gold(), 0.0);
    EXPECT_EQ(reopened.GetString("Gold", ""), LocalSave::FormatDouble(CurrencyMgr::Instance().Gold()));
}

TEST_F(ConsoleJobTest, LinesTypedDuringARunAreRefusedUnlessTheyOnlyLookOrStopIt) {
    HeadlessDriver driver({FreshDataFolder("job_input"), 60, kNow});
    driver.Start();
    engine::DevTools& tools = engine::DevTools::Get();
    EXPECT_EQ(tools.Run("stop")["error"], "nothing to stop: no long command is running");
    EXPECT_EQ(tools.Run("bot 0")["error"], "usage: bot HOURS [CSV] (HOURS above 0, at most 72)");
    EXPECT_FALSE(tools.JobRunning());

    tools.Run("bot 2");
    tools.WorkOnJob(0.002);
    const double gold = CurrencyMgr::Instance().Gold();
    struct Case {
        std::string line;
        bool ok;
    };
    const Case cases[] = {
        {"gold 1e30", false},     // changes the game
        {"bot 1", false},         // a second long command
        {"do collect", false},    // an operation
        {"nosuchcommand", false}, // refused as busy, before it is even looked up
        {"state currency", true},
        {"help", true},
    };
    for (const Case& c : cases) {
        const json answer = tools.Run(c.line);
        EXPECT_EQ(answer["ok"], c.ok) << c.line << ": " << answer;
        if (!c.ok) {
            EXPECT_EQ(answer["error"].get<std::string>().rfind("busy with \"bot 2\" (bot: ", 0), 0u) << answer;
        }
        EXPECT_EQ(tools.History().back().line, c.line);
    }
    EXPECT_TRUE(tools.Run("# a comment").is_null());
    EXPECT_EQ(CurrencyMgr::Instance().Gold(), gold);
    ASSERT_TRUE(tools.JobRunning());

    // `stop`: the run's answer joins the history first, then the stop's own.
    const size_t before = tools.History().size();
    EXPECT_EQ(tools.Run("stop"), (json{{"ok", true}, {"stopped", "bot 2"}}));
    ASSERT_EQ(tools.History().size(), before + 2);
    EXPECT_EQ(tools.History()[before].line, "bot 2");
    EXPECT_NE(tools.History()[before].answer.find("\"stopped\":true"), std::string::npos);
    EXPECT_FALSE(tools.WorkOnJob(0.002)); // nothing left to work on: the game has its frames back
    EXPECT_EQ(tools.Run("gold 7")["gold"], 7.0);

    // Quitting the game stops a run first, so that the quit saves what it played.
    tools.Run("bot 2");
    tools.WorkOnJob(0.002);
    driver.Quit();
    EXPECT_FALSE(tools.JobRunning());
    EXPECT_EQ(LastAnswer()["stopped"], true);
}

TEST_F(ConsoleJobTest, AdvanceInTheWindowRunsTheHeadlessFramesOverManyWindowFramesAndStopsWhereAsked) {
    Outcome headless;
    {
        HeadlessDriver driver({FreshDataFolder("job_advance_headless"), 60, kNow});
        driver.Start();
        driver.Execute("advance 1");
        headless = Read(driver, driver.Execute("advance 40"));
    }
    harbour_test::ResetGame();

    HeadlessDriver driver({FreshDataFolder("job_advance_window"), 60, kNow});
    driver.Start();
    WindowFastForward::RegisterCommands(); // in place of the headless driver's, as the window has them
    engine::DevTools& tools = engine::DevTools::Get();
    auto runToEnd = [&](const std::string& line) {
        tools.Run(line);
        int windowFrames = 0;
        while (tools.JobRunning()) {
            tools.WorkOnJob(0.0005);
            ++windowFrames;
        }
        return windowFrames;
    };
    runToEnd("advance 1");
    EXPECT_GT(runToEnd("advance 40"), 1);
    const Outcome windowed = Read(driver, LastAnswer());
    EXPECT_EQ(windowed.answer, headless.answer);
    EXPECT_EQ(windowed.economy, headless.economy);
    EXPECT_EQ(windowed.currency, headless.currency);
    EXPECT_EQ(windowed.time, headless.time);

    // Stopped part-way, it says how far it got; `step` counts frames.
    EXPECT_EQ(tools.Run("advance 3601")["error"], "advance wants 0 to 3600 seconds");
    tools.Run("step 20000");
    tools.WorkOnJob(0.001);
    EXPECT_EQ(tools.JobProgress().rfind("step: ", 0), 0u) << tools.JobProgress();
    EXPECT_NE(tools.JobProgress().find(" of 20000 frames"), std::string::npos);
    tools.Run("stop");
    const json stopped = json::parse(tools.History()[tools.History().size() - 2].answer);
    EXPECT_EQ(stopped["stopped"], true);
    EXPECT_EQ(stopped["framesAsked"], 20000);
    EXPECT_EQ(stopped["frame"].get<int>() - windowed.answer["frame"].get<int>(), stopped["frames"].get<int>());
}

TEST_F(ConsoleJobTest, TypedLinesWaitForARunOnlyWhenToldAndTheRunnerEndsOnceItHasAnswered) {
    HeadlessDriver driver({FreshDataFolder("job_typed"), 60, kNow});
    driver.Start();
    engine::Platform window;
    engine::DevTools& tools = engine::DevTools::Get();
    std::istringstream lines("bot 0.2\ngold 5\nwait\ngold 6\nbot 1\npress Escape\n");
    std::ostringstream out;
    {
        TypedConsole typed(lines, out);
        // The window's frame with a thin slice of work, so that each run is sure to span many frames.
        for (int frames = 0; typed.Frame() && frames < 100000; ++frames) {
            tools.Frame(window);
            if (!tools.WorkOnJob(0.0005)) driver.Frame();
        }
        EXPECT_FALSE(tools.JobRunning());
    }
    std::vector<json> answers;
    std::istringstream printed(out.str());
    for (std::string line; std::getline(printed, line);) answers.push_back(json::parse(line));
    std::vector<std::string> order;
    for (const json& a : answers) order.push_back(a["line"]);
    // Typed while the first run works, `gold 5` is refused; after `wait`, `gold 6` is taken. Escape stops the
    // second run, which answers what it played.
    ASSERT_EQ(order, (std::vector<std::string>{"bot 0.2", "gold 5", "bot 0.2", "gold 6", "bot 1", "bot 1"}));
    EXPECT_EQ(answers[1]["answer"]["ok"], false);
    EXPECT_NEAR(answers[2]["answer"]["seconds"].get<double>(), 720.0, 0.1);
    EXPECT_EQ(answers[3]["answer"]["gold"], 6.0);
    EXPECT_EQ(answers[4]["answer"], (json{{"ok", true}, {"running", "bot 1"}}));
    EXPECT_EQ(answers[5]["answer"]["stopped"], true);
    EXPECT_LT(answers[5]["answer"]["seconds"].get<double>(), 3600.0);
}

} // namespace
