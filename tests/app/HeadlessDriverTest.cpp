// The command line and scripted headless runs: start-up to play, answers, and a save kept across runs.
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

#include "app/CommandLine.h"
#include "app/HeadlessDriver.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Presentation.h"

namespace fs = std::filesystem;

namespace {

// Checks how the command line is parsed, then drives the scripted game and compares its JSON
// answers. RunScript forks a child that feeds the script text to a HeadlessDriver and writes the
// answers to a file, while the parent waits for it to end and parses the file line by line.
// HeadlessRunTest gives a test its own temporary folder, and what carries over between runs goes
// through the data folder inside it. Runs must therefore follow one another on the same folder for
// a save to be seen, and the folder must be emptied for a fresh start.
TEST(CommandLineTest, ModesAndOptions) {
    struct Case {
        std::vector<std::string> args;
        CommandLine::Mode mode;
        std::string error; ///< part of the error text; empty when the line is good
    };
    // Rows 1 and 2 are parsed again by index after the loop, so they must keep their places.
    const Case cases[] = {
        {{}, CommandLine::Mode::Window, ""},
        {{"--headless", "--data", "save", "--script", "s.txt", "--fps", "30", "--now", "1766484000"},
         CommandLine::Mode::Headless,
         ""},
        {{"--offscreen", "--size", "540x960", "--no-vsync", "--msaa", "0"}, CommandLine::Mode::Offscreen, ""},
        {{"--demo"}, CommandLine::Mode::Demo, ""},
        {{"--headless", "--fps", "0"}, CommandLine::Mode::Headless, "--fps"},
        {{"--headless", "--fps", "fast"}, CommandLine::Mode::Headless, "--fps"},
        {{"--headless", "--now", "-5"}, CommandLine::Mode::Headless, "--now"},
        {{"--headless", "--data"}, CommandLine::Mode::Headless, "--data needs a value"},
        {{"--turbo"}, CommandLine::Mode::Window, "unknown option --turbo"},
        // One running mode at a time: the demo draws in its window, the offscreen game in its surface.
        {{"--demo", "--offscreen"}, CommandLine::Mode::Demo, "--demo and --offscreen cannot be combined"},
        {{"--offscreen", "--demo"}, CommandLine::Mode::Offscreen, "--offscreen and --demo cannot be combined"},
        {{"--headless", "--demo"}, CommandLine::Mode::Headless, "--headless and --demo cannot be combined"},
        {{"--headless", "--offscreen"}, CommandLine::Mode::Headless, "cannot be combined"},
        {{"--demo", "--script", "s.txt", "--out", "shots"}, CommandLine::Mode::Demo, ""},
        {{"--offscreen", "--msaa", "3"}, CommandLine::Mode::Offscreen, "--msaa wants 0, 2 or 4"},
        // Lines typed into the window's console: the game in its window, never the scripted driver.
        {{"--offscreen", "--console", "c.txt", "--out", "shots"}, CommandLine::Mode::Offscreen, ""},
        {{"--console", "c.txt"}, CommandLine::Mode::Window, ""},
        {{"--headless", "--console", "c.txt"}, CommandLine::Mode::Headless, "--console is for the game in its window"},
        {{"--offscreen", "--script", "s.txt", "--console", "c.txt"}, CommandLine::Mode::Offscreen, "--console is for"},
        {{"--offscreen", "--msaa"}, CommandLine::Mode::Offscreen, "--msaa needs a value"},
    };
    for (const Case& c : cases) {
        const CommandLine cl = CommandLine::Parse(c.args);
        // The mode is checked for bad lines too: the first mode named stays when a second one
        // clashes with it, and an unknown option alone leaves Window.
        EXPECT_EQ(cl.mode, c.mode);
        if (c.error.empty()) {
            EXPECT_EQ(cl.error, "");
        } else {
            // A part of the text is enough, so a row can name just the option at fault.
            EXPECT_NE(cl.error.find(c.error), std::string::npos) << cl.error;
        }
    }
    const CommandLine full = CommandLine::Parse(cases[1].args);
    EXPECT_EQ(full.data, fs::path("save"));
    EXPECT_EQ(full.script, fs::path("s.txt"));
    EXPECT_EQ(full.fps, 30);
    EXPECT_EQ(full.now, 1766484000);
    // The size, vsync and msaa options are handed on in the order given, with --offscreen itself
    // left out.
    EXPECT_EQ(CommandLine::Parse(cases[2].args).platformArgs,
              (std::vector<std::string>{"--size", "540x960", "--no-vsync", "--msaa", "0"}));
}

/// Runs the driver in a child process (the game's managers are process-wide, so every run needs a fresh
/// process) and returns its answers, one JSON object per line.
/// With `offscreen` the game runs as `--offscreen --script` runs it: an offscreen surface to draw on.
std::vector<nlohmann::json> RunScript(const fs::path& data, std::int64_t now, const std::string& script,
                                      int* exitCode, bool offscreen = false) {
    // The file lies beside the data folder, not in it, so it stays apart from the save. A second
    // run with the same time reuses the name, and opening it for writing empties it first.
    const fs::path out = data.parent_path() / ("answers_" + std::to_string(now) + ".jsonl");
    const pid_t pid = fork();
    if (pid == 0) {
        HeadlessDriver::Config config;
        config.dataFolder = data;
        config.nowSeconds = now;
        // At 50 frames a second a frame lasts 0.02 s, which the frame counts in the tests rest on.
        config.fps = 50;
        HeadlessDriver driver(config);
        engine::Platform platform;
        if (offscreen) {
            engine::PlatformConfig surface;
            surface.offscreen = true;
            surface.width = 270;
            surface.height = 480;
            surface.msaa = 0;
            if (!platform.Init(surface)) _exit(3);
            platform.Callbacks().draw = engine::ui::DrawPresentation;
            // The callback holds platform by reference, which stays valid because _exit ends the
            // child before platform goes out of scope.
            driver.SetDraw([&platform] { platform.DrawFrame(); });
        }
        std::istringstream in(script);
        std::ofstream answers(out);
        const int code = driver.Run(in, answers);
        // _exit runs no destructors, so without this close the buffered answers could be lost.
        answers.close();
        // Ends the child here: returning would let it carry on with the parent's test run, and a
        // plain exit would run the handlers copied from the parent.
        _exit(code);
    }
    int status = 0;
    // The file is complete once the child has ended, so the wait has to come before the reading.
    waitpid(pid, &status, 0);
    *exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::vector<nlohmann::json> lines;
    std::ifstream in(out);
    for (std::string line; std::getline(in, line);)
        lines.push_back(nlohmann::json::parse(line));
    return lines;
}

// Makes a folder per test and removes it afterwards, also when an ASSERT has left the test early.
class HeadlessRunTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::random_device rd;
        root = fs::temp_directory_path() / ("harbour_headless_" + std::to_string(rd()));
        fs::create_directories(root / "data");
    }
    void TearDown() override {
        // With an error code remove_all reports a failure here instead of throwing out of the
        // teardown.
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    fs::path root;
};

constexpr std::int64_t kStart = 1'766'484'000; // 2026-12-23 10:00:00 UTC

TEST_F(HeadlessRunTest, PlayBeginsHalfASecondAfterStartUpAndTheDayIsKeptForTheNextRun) {
    int code = -1;
    // Comments and blank lines give no answer, so the first state game is answer 0 and quit is
    // answer 15.
    const auto first = RunScript(root / "data", kStart,
                                 "# a comment, then a blank line\n\n"
                                 "state game\n"
                                 "step 1\n"
                                 "state game\n"
                                 "advance 0.4\n"
                                 "state battle\n"
                                 "advance 0.1\n"
                                 "state battle\n"
                                 "advance 1\n"
                                 "get LAST_DATE_TIME\n"
                                 "fly away\n"
                                 "get NeverStored\n"
                                 "clock 3600\n"
                                 "log 3\n"
                                 "pause\n"
                                 "resume\n"
                                 "quit\n"
                                 "step 1\n",
                                 &code);
    EXPECT_EQ(code, 0);
    ASSERT_EQ(first.size(), 16u); // nothing after quit runs
    EXPECT_EQ(first[0]["state"]["game"]["curState"], "Loading") << "the start-up ran before the first line";
    EXPECT_EQ(first[2]["state"]["game"]["curState"], "Loading");
    EXPECT_EQ(first[3]["frames"], 20);
    // After 1 + 20 frames 0.42 s have passed and play still waits; 5 more make 0.52 s, past the
    // half second.
    EXPECT_EQ(first[4]["state"]["battle"]["state"], "Wait");
    EXPECT_EQ(first[6]["state"]["battle"]["state"], "Game");
    const nlohmann::json day = first[8]["value"];
    ASSERT_TRUE(day.is_string()) << first[8];
    EXPECT_EQ(first[9]["ok"], false); // an unknown command is answered and the run goes on
    EXPECT_TRUE(first[9]["error"].get<std::string>().find("fly") != std::string::npos);
    EXPECT_TRUE(first[10]["value"].is_null());
    // The frames are 1 + 20 + 5 + 50, and the 0.52 s beyond the whole second is dropped.
    EXPECT_EQ(first[11]["utcSeconds"].get<std::int64_t>(),
              kStart + 1 + 3600); // 76 frames (1.52 s), then an hour
    EXPECT_EQ(first[12]["lines"].size(), 3u);
    EXPECT_EQ(first[15]["quit"], true);

    // The next day: the recorded day reads back as the start found it, and the start sees one day passed.
    const auto second =
        RunScript(root / "data", kStart + 86'400,
                  "get LAST_DATE_TIME\nstep 1\nstate time\nlang de\ntext Not much cash\nlang XX\n", &code);
    EXPECT_EQ(code, 0);
    ASSERT_EQ(second.size(), 6u);
    EXPECT_EQ(second[0]["value"], day);
    EXPECT_EQ(second[2]["state"]["time"]["dayInterval"], 1);
    EXPECT_EQ(second[3]["language"], "German");
    EXPECT_EQ(second[4]["text"], "Nicht genug Münzen"); // a key with spaces, from the shipped language table
    EXPECT_EQ(second[5]["ok"], false);
}

TEST_F(HeadlessRunTest, StepDrawDrawsEveryFrameOnTheOffscreenSurfaceAndOnlyThere) {
    int code = -1;
    const auto drawn = RunScript(root / "data", kStart, "state render\nstep 3 draw\nstate render\nstep 2\nstate render\n",
                                 &code, true);
    ASSERT_EQ(code, 0);
    ASSERT_EQ(drawn.size(), 5u);
    const nlohmann::json& before = drawn[0]["state"]["render"];
    const nlohmann::json& after = drawn[2]["state"]["render"];
    EXPECT_EQ(drawn[1]["frames"], 3);
    // Compared with the count before the step, as that need not be 0.
    EXPECT_EQ(after["frames"].get<int>(), before["frames"].get<int>() + 3);
    EXPECT_GT(after["drawCalls"].get<int>(), 0) << "the game's frame was drawn, not an empty one";
    EXPECT_EQ(drawn[4]["state"]["render"]["frames"], after["frames"]) << "a plain step draws nothing";

    // The headless run uses the same folder, so it has to be emptied to begin without what the
    // first run saved.
    fs::remove_all(root / "data");
    fs::create_directories(root / "data");
    const auto headless = RunScript(root / "data", kStart, "step 1 draw\nstep 1 twice\n", &code);
    ASSERT_EQ(headless.size(), 2u);
    // value() gives an empty string when the key is absent, so a missing error shows up as a
    // mismatch; operator[] on a const object needs the key to exist.
    EXPECT_EQ(headless[0].value("error", ""), "headless: there is nothing to draw on");
    EXPECT_EQ(headless[1].value("error", ""), "usage: step [N] [draw]");
}

} // namespace
