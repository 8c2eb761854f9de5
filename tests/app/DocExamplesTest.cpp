// Every example script of the README and the console guide, run as written in a fresh headless game: each
// works from its first line and every answer is "ok".
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "tests/app/ScriptRun.h"
#include "tests/support/FreshGame.h"

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Example {
    std::string where;
    std::string script;
};

/// The indented blocks of the console guide that are console lines (not the command line of the program).
std::vector<Example> GuideExamples() {
    std::vector<Example> examples;
    std::istringstream in(ReadFile(fs::path(HARBOUR_SOURCE_DIR) / "docs/console.md"));
    std::string line;
    Example current;
    int number = 0;
    auto flush = [&] {
        if (!current.script.empty() && current.script.rfind("harbour", 0) != 0) examples.push_back(current);
        current = {};
    };
    while (std::getline(in, line)) {
        ++number;
        if (line.rfind("    ", 0) == 0 && line.size() > 4 && line[4] != ' ') {
            if (current.script.empty()) current.where = "docs/console.md:" + std::to_string(number);
            current.script += line.substr(4) + "\n";
        } else {
            flush();
        }
    }
    flush();
    return examples;
}

/// The README's scripts handed to the headless game as `--script <(echo "...")`.
std::vector<Example> ReadmeExamples() {
    std::vector<Example> examples;
    const std::string text = ReadFile(fs::path(HARBOUR_SOURCE_DIR) / "README.md");
    const std::regex echo(R"re(--script <\(echo "([^"]*)"\))re");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), echo); it != std::sregex_iterator(); ++it)
        examples.push_back({"README.md", (*it)[1].str() + "\n"});
    return examples;
}

TEST(DocExamplesTest, EveryExampleScriptAnswersOkFromItsFirstLine) {
    std::vector<Example> examples = GuideExamples();
    ASSERT_GE(examples.size(), 5u) << "the guide's examples were not found";
    for (Example& e : ReadmeExamples()) {
        // The balance example plays 30 hours; the test plays the same line for a few minutes.
        e.script = std::regex_replace(e.script, std::regex(R"(^bot [0-9.]+)"), "bot 0.05");
        examples.push_back(e);
    }
    const fs::path root = fs::temp_directory_path() / ("harbour_doc_examples_" + std::to_string(::getpid()));
    int n = 0;
    for (const Example& e : examples) {
        const fs::path data = root / std::to_string(n++);
        HeadlessDriver::Config config;
        config.dataFolder = data;
        config.nowSeconds = 1'798'016'400;
        std::vector<nlohmann::json> answers;
        {
            HeadlessDriver driver(config);
            int code = -1;
            answers = RunScript(driver, e.script, code);
        }
        std::istringstream lines(e.script);
        std::string line;
        size_t i = 0;
        while (std::getline(lines, line) && i < answers.size()) {
            if (line.empty() || line[0] == '#') continue;
            EXPECT_EQ(answers[i].value("ok", false), true) << e.where << ": " << line << "\n  " << answers[i].dump();
            ++i;
        }
        harbour_test::ResetGame();
    }
    std::error_code ec;
    fs::remove_all(root, ec);
}

} // namespace
