// The console's window and ad commands answer as documented and refuse bad input.
#include "ShippedWindowsRig.h"

#include "engine/core/DevConsole.h"
#include "engine/services/AdService.h"
#include "game/ui/WindowConsole.h"

namespace {

// Sends text lines to the developer console and reads the JSON replies, comparing the ad replies
// with the state of the ad service itself. SetUp registers the window commands on top of the
// shipped windows rig, and Run passes one line to the console and hands back its answer.
class WindowConsoleTest : public ShippedWindowsRig {
protected:
    void SetUp() override {
        ShippedWindowsRig::SetUp();
        RegisterWindowConsole();
    }
    static nlohmann::json Run(const char* line) { return engine::DevConsole::Get().Execute(line); }
};

TEST_F(WindowConsoleTest, TapsOpenWindowsAndAdOutcomes) {
    WindowMgr::Instance().OpenWindow("SettingWindow");
    EXPECT_EQ(Run("windows")["windows"], nlohmann::json::array({"SettingWindow"}));
    EXPECT_EQ(Run("tap SettingWindow/Root/BG/btnClose")["ok"], true);
    // No frame has run since the tap, so the window leaves the list when its closing starts. The
    // 0.5 s that follow let the closing finish before the next tap is refused.
    EXPECT_EQ(Run("windows")["windows"], nlohmann::json::array());
    UIRun(0.5);
    EXPECT_EQ(Run("tap SettingWindow/Root/BG/btnClose")["ok"], false) << "the window is closed";
    EXPECT_EQ(Run("tap Nowhere/Root")["ok"], false);
    EXPECT_EQ(Run("tap")["ok"], false);

    EXPECT_EQ(Run("ad fail")["next"], "fail");
    EXPECT_EQ(engine::AdService::Get().NextOutcome(engine::AdFormat::Rewarded), engine::AdOutcome::FailDisplay);
    EXPECT_EQ(Run("ad nofill")["ok"], true);
    EXPECT_EQ(engine::AdService::Get().NextOutcome(engine::AdFormat::Rewarded), engine::AdOutcome::NoFill);
    EXPECT_EQ(Run("ad sometimes")["ok"], false);
    EXPECT_EQ(Run("events x")["ok"], false);
    EXPECT_TRUE(Run("events 3")["events"].is_array());
    const auto state = Run("state")["state"];
    EXPECT_TRUE(state.contains("ads"));
    EXPECT_EQ(state["settings"]["sound"], true);
}

} // namespace
