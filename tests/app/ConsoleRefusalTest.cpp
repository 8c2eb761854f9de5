// What the developer console refuses, from a script's first line: files outside the output folder, runs
// that would hold the game for minutes, and values that are not numbers or would make a balance negative.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/app/ScriptRun.h"

namespace fs = std::filesystem;

namespace {

TEST(ConsoleRefusalTest, BadLinesAreRefusedWithTheirUsageAndChangeNothing) {
    const fs::path root = fs::temp_directory_path() / "harbour_console_refusal";
    fs::remove_all(root);
    const struct {
        const char* line;
        const char* error; ///< a part of the answer's error; empty: the line is answered ok
    } cases[] = {
        {"fmt 1000", ""}, // the first line already finds every command
        {"state economy", ""},
        {"gold 500", ""},
        {"bot 0.001 ../../x.csv", "\"..\" is refused"},
        {"bot 0.001 /tmp/harbour_refused.csv", "absolute name is refused"},
        {"bot inf", "usage: bot"},
        {"bot 1e6", "usage: bot"},
        {"bot nan", "usage: bot"},
        {"bot -1", "usage: bot"},
        {"step 2147483647", "step wants 0 to"},
        {"advance 604800", "advance wants 0 to 3600"},
        {"advance inf", "not a number of seconds"},
        {"gold nan", "usage: gold"},
        {"gold inf", "usage: gold"},
        {"gold -inf", "usage: gold"},
        {"gold -1e308", "usage: gold"},
        {"gold 1e400", "usage: gold"},
        {"diamond inf", "usage: diamond"},
        {"diamond -5", "usage: diamond"},
        {"fmt nan", "usage: fmt"},
        {"do camera.zoom nan", "usage: camera.zoom"},
        {"do camera.zoom 1e39", "usage: camera.zoom"},
    };
    std::string script;
    for (const auto& c : cases) script += std::string(c.line) + "\n";
    script += "state currency\n";

    HeadlessDriver driver({root / "data", 30, 1'766'484'000});
    int code = -1;
    const std::vector<nlohmann::json> answers = RunScript(driver, script, code);
    ASSERT_EQ(answers.size(), std::size(cases) + 1);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const nlohmann::json& a = answers[i];
        if (*cases[i].error == '\0') {
            EXPECT_TRUE(a.value("ok", false)) << cases[i].line << ": " << a.dump();
        } else {
            EXPECT_FALSE(a.value("ok", true)) << cases[i].line;
            EXPECT_NE(a.value("error", "").find(cases[i].error), std::string::npos) << cases[i].line << ": " << a.dump();
        }
    }
    EXPECT_EQ(answers[0]["text"], "1.00K");
    const nlohmann::json& currency = answers.back()["state"]["currency"];
    EXPECT_EQ(currency["gold"], 500.0) << "no refused line touched the balance";
    EXPECT_EQ(currency["diamond"], 0.0);
    EXPECT_FALSE(fs::exists(root.parent_path() / "x.csv"));
    EXPECT_FALSE(fs::exists("/tmp/harbour_refused.csv"));
    fs::remove_all(root);
}

} // namespace
