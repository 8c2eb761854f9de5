/*
 * Runs text lines through a developer console and compares the JSON that comes back. The fixture
 * registers one handler for each kind of outcome: an object, a bare value, null, an error answer
 * and an exception. The handlers for "wait" and "floor.unlock" also copy their arguments into a
 * shared field, so a test can check both the answer and the words that reached the handler.
 * GoogleTest builds a new fixture per test, so registrations made in one test do not reach the
 * next.
 */
#include "engine/core/DevConsole.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using nlohmann::json;

class DevConsoleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        console.Register("wait", "wait N seconds", [this](const engine::ConsoleArgs& args) {
            seen = args;
            return json{{"waited", args.empty() ? "" : args[0]}};
        });
        console.Register("count", "a bare value", [](const engine::ConsoleArgs&) { return json(3); });
        console.Register("nothing", "no answer", [](const engine::ConsoleArgs&) { return json(); });
        console.Register("refuse", "a handler's own failure",
                         [](const engine::ConsoleArgs&) { return engine::ConsoleError("not now"); });
        // With no word after "boom", args.at(0) throws std::out_of_range before the
        // invalid_argument is built, so this one handler covers two kinds of exception.
        console.Register("boom", "throws", [](const engine::ConsoleArgs& args) -> json {
            throw std::invalid_argument("bad number: " + args.at(0));
        });
        // The operation's own name is not among the arguments: "do floor.unlock 3 extra" delivers
        // "3" and "extra".
        console.RegisterOp("floor.unlock", "unlock a floor", [this](const engine::ConsoleArgs& args) {
            seen = args;
            return json{{"floor", std::stoi(args.at(0))}};
        });
        console.RegisterState("economy", [] { return json{{"gold", 10}}; });
        console.RegisterState("clock", [] { return json{{"now", 5}}; });
    }

    engine::DevConsole console;
    engine::ConsoleArgs seen;
};

TEST_F(DevConsoleTest, VerbsAndOperationsGetTheirWordsAndAnswerOk) {
    EXPECT_EQ(console.Execute("  wait   2.5  "), (json{{"waited", "2.5"}, {"ok", true}}));
    EXPECT_EQ(seen, (engine::ConsoleArgs{"2.5"}));

    EXPECT_EQ(console.Execute("do floor.unlock 3 extra"), (json{{"floor", 3}, {"ok", true}}));
    EXPECT_EQ(seen, (engine::ConsoleArgs{"3", "extra"}));

    // An answer that is not an object is wrapped under "value", while a null answer leaves just
    // the ok flag.
    EXPECT_EQ(console.Execute("count"), (json{{"value", 3}, {"ok", true}}));
    EXPECT_EQ(console.Execute("nothing"), (json{{"ok", true}}));
    EXPECT_EQ(console.Execute("refuse"), (json{{"ok", false}, {"error", "not now"}}));
}

TEST_F(DevConsoleTest, BadLinesAreErrorAnswersNeverCrashes) {
    struct Case {
        const char* line;
        const char* error;
    };
    // The error column is matched as a substring. An empty one matches any text, so those rows
    // check only that the line failed with a string as its error.
    const Case cases[] = {
        {"fly", "unknown command: fly"},
        {"do", "do needs an operation"},
        {"do floor.sell 1", "unknown operation: floor.sell"},
        {"boom 12x", "bad number: 12x"},
        {"boom", ""},                // a missing argument is an error answer too, in the library's words
        {"do floor.unlock abc", ""}, // and so is one that does not parse
    };
    for (const Case& c : cases) {
        const json answer = console.Execute(c.line);
        // This must stop the test on failure, because the lookups by key below need an object.
        ASSERT_TRUE(answer.is_object()) << c.line;
        EXPECT_EQ(answer["ok"], false) << c.line;
        EXPECT_NE(answer["error"].get<std::string>().find(c.error), std::string::npos)
            << c.line << " answered " << answer.dump();
    }
    // Blank and comment lines give null, which sets them apart from a command that ran and had
    // nothing to say.
    EXPECT_TRUE(console.Execute("").is_null());
    EXPECT_TRUE(console.Execute("   ").is_null());
    EXPECT_TRUE(console.Execute("# a comment in a script").is_null());
}

TEST_F(DevConsoleTest, StateGathersEverySectionAndHelpListsEveryCommand) {
    EXPECT_EQ(console.Execute("state"),
              (json{{"state", {{"economy", {{"gold", 10}}}, {"clock", {{"now", 5}}}}}, {"ok", true}}));
    console.RegisterState("economy", [] {
        return json{{"gold", 11}};
    }); // a section registered again replaces it
    EXPECT_EQ(console.State()["economy"]["gold"], 11);

    const json help = console.Execute("help");
    EXPECT_EQ(help["ok"], true);
    // Each help line is the typed form, two spaces and the description. The order of the lines is
    // left open.
    const auto lines = help["commands"].get<std::vector<std::string>>();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "wait  wait N seconds"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "do floor.unlock  unlock a floor"), lines.end());
}

} // namespace
