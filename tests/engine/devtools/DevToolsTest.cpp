// The developer overlay's state without a window: the toggle gestures, the console and the test buttons.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/DevConsole.h"
#include "engine/devtools/DevTools.h"
#include "engine/input/Input.h"

namespace {

using namespace engine;

// The overlay and the input are shared instances, so the input is reset first, and the test leaves
// the overlay hidden again at its end.
TEST(DevToolsTest, F1AndAThreeFingerTapShowAndHideTheOverlay) {
    DevTools& tools = DevTools::Get();
    Input& input = Input::Get();
    input.Reset();
    EXPECT_FALSE(tools.Visible());
    input.KeyDown(SDLK_F1);
    EXPECT_TRUE(tools.CheckToggle(input));
    EXPECT_TRUE(tools.Visible());
    // The key press counts for one frame only, and starting a new frame clears it.
    input.BeginFrame();
    EXPECT_FALSE(tools.CheckToggle(input)); // one press, one toggle
    input.TouchDown(1, {10, 10});
    input.TouchDown(2, {20, 10});
    EXPECT_FALSE(tools.CheckToggle(input));
    // Two fingers are not enough. The toggle comes with the third touch going down and does not
    // wait for a release.
    input.TouchDown(3, {30, 10});
    EXPECT_TRUE(tools.CheckToggle(input));
    EXPECT_FALSE(tools.Visible());
    EXPECT_FALSE(tools.Ready()); // no window here: the overlay itself never starts
    EXPECT_FALSE(tools.Init());
}

// Follows a line from a button through Run and the shared console to a handler, then back into the
// history.
TEST(DevToolsTest, ConsoleLinesAndCurrencyButtonsGoThroughTheDeveloperConsole) {
    std::vector<std::string> heard;
    // This handler records what the button really sends. The amount arrives as the text "1e9", not
    // as a number.
    DevConsole::Get().Register("gold", "test stand-in", [&](const ConsoleArgs& args) {
        heard.push_back(args.empty() ? "" : args[0]);
        return nlohmann::json{{"gold", args.empty() ? "" : args[0]}};
    });
    DevTools& tools = DevTools::Get();
    ASSERT_FALSE(tools.CurrencyButtons().empty());
    EXPECT_EQ(tools.CurrencyButtons()[0].line, "gold 1e9");
    tools.Run(tools.CurrencyButtons()[0].line);
    tools.Run("# a comment answers nothing");
    tools.Run("nosuchcommand");
    EXPECT_EQ(heard, std::vector<std::string>{"1e9"});
    // Three lines were run but only two are kept: the comment answers null and leaves no entry,
    // while the unknown command is kept with its error.
    ASSERT_EQ(tools.History().size(), 2u);
    EXPECT_EQ(tools.History()[0].line, "gold 1e9");
    EXPECT_NE(tools.History()[0].answer.find("\"ok\":true"), std::string::npos);
    EXPECT_NE(tools.History()[1].answer.find("\"ok\":false"), std::string::npos);

    bool shadows = true;
    // The toggle holds a getter and a setter and no value of its own, so calling the setter
    // changes the local variable directly.
    tools.AddQualityToggle(
        "shadows", [&] { return shadows; }, [&](bool v) { shadows = v; });
    ASSERT_EQ(tools.QualityToggles().size(), 1u);
    tools.QualityToggles()[0].set(false);
    EXPECT_FALSE(shadows);
}

} // namespace
