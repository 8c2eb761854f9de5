// Achievements played through the HUD of the real game: the badge lights when a goal fills, the window
// shows the goals, a claim shows its panel, pays the canals and puts the badge out; the managers button
// opens the CEO window.
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "game/frame/Send.h"
#include "game/progression/achievements/AchievementMgr.h"
#include "game/progression/achievements/AchievementWindow.h"
#include "game/ui/WindowMgr.h"
#include "tests/game/ui/HudGameRig.h"

namespace {

// Plays the achievements as a player would, by tapping widget paths and running frames, and then
// reads texts and visibility back from the windows. Setup taps the build button first, so a canal
// is running and turning out boats of its own during the tests. Checks on row 2 therefore compare
// with the live count instead of a fixed number. Extra production is sent as messages for factory
// 1.
class AchievementWindowTest : public HudGameRig {
  protected:
    void SetUp() override {
        HudGameRig::SetUp();
        ASSERT_TRUE(Tap(kBuild));
        Run(0.1);
    }
    static void Produce(int product, int amount) {
        Send::SendMsg(SendType::AddAchievement,
                      {std::any(AchievementType::Product), std::any(product), std::any(amount), std::any(1)});
    }
    static constexpr const char* kBadge = "MainWindow/Root/BG/btnAchievement/tip";
    static constexpr const char* kRows = "AchievementWindow/Root/BG/achievementBg/Scroll/achievements/";
    // Rows are numbered from 1 in the widget names, while dataList counts from 0, so row 2 on
    // screen is dataList[1].
    static std::string Row(int n, const char* path) {
        return std::string(kRows) + "achievement_" + std::to_string(n) + "/" + path;
    }
};

TEST_F(AchievementWindowTest, AFilledGoalLightsTheBadgeAndItsClaimRaisesTheCanals) {
    EXPECT_TRUE(Shown("MainWindow/Root/BG/btnAchievement"));
    EXPECT_FALSE(Shown(kBadge));
    // 20 is exactly the target of the first goal, so one goal is claimable and the badge reads 1.
    Produce(1, 20);
    Run(0.1);
    EXPECT_TRUE(Shown(kBadge));
    EXPECT_EQ(Text(std::string(kBadge) + "/Text"), "1");

    ASSERT_TRUE(Tap("MainWindow/Root/BG/btnAchievement"));
    Run(0.5);
    ASSERT_TRUE(AchievementWindow::Instance()->hasOpen);
    EXPECT_EQ(Text(Row(1, "BG/Top/txtReward")), "Reward: canal profit X1.2");
    EXPECT_EQ(Text(Row(1, "BG/txtDesc")), "Ship 20 boats through your canals");
    EXPECT_EQ(Text(Row(2, "BG/txtDesc")), "Ship 50 boats through canal 1");
    // The canal on screen turns out boats of its own meanwhile.
    const AchievementData& canal1 = *AchievementMgr::Instance().GetInfo(1)->dataList[1];
    EXPECT_GE(canal1.CurValue(), 20);
    EXPECT_EQ(Text(Row(2, "BG/fillBg/Text")), std::to_string(canal1.CurValue()) + "/50");
    // The unActive overlay covers the claim button until the goal is filled: row 1 has reached its
    // 20, row 2 is still short of 50.
    EXPECT_FALSE(Shown(Row(1, "BG/btnGet/unActive")));
    EXPECT_TRUE(Shown(Row(2, "BG/btnGet/unActive")));
    // No frame runs between this reading and the text check, so the canal cannot add a boat and
    // the difference is exactly 3.
    const int before = canal1.CurValue();
    Produce(1, 3);
    EXPECT_EQ(Text(Row(2, "BG/fillBg/Text")), std::to_string(before + 3) + "/50") << "counts move live";

    const double plain = Floor(0).Gain();
    ASSERT_TRUE(Tap(Row(1, "BG/btnGet")));
    Run(0.1);
    EXPECT_TRUE(Shown("AchievementWindow/Root/Complete"));
    EXPECT_EQ(Text("AchievementWindow/Root/Complete/txtTip"), "Reward: canal profit X1.2");
    EXPECT_TRUE(Shown(Row(1, "BG/imgComplete")));
    EXPECT_FALSE(Shown(Row(1, "BG/btnGet")));
    // The reward reaches the canal's gain as soon as the claim is made, not when the panel is
    // closed.
    EXPECT_NEAR(Floor(0).Gain(), plain * 1.2, 1e-4);
    // The claimed goal was the only one filled, so nothing is left to claim and the badge goes
    // out.
    EXPECT_FALSE(Shown(kBadge));
    ASSERT_TRUE(Tap("AchievementWindow/Root/Complete/btnOK"));
    EXPECT_FALSE(Shown("AchievementWindow/Root/Complete"));
}

TEST_F(AchievementWindowTest, TheManagersButtonOpensTheCEOWindow) {
    ASSERT_TRUE(Shown("MainWindow/Root/Top/LeftPanel/CEO"));
    ASSERT_TRUE(Tap("MainWindow/Root/Top/LeftPanel/CEO/CEO/BtnCEO"));
    Run(0.5);
    EXPECT_TRUE(WindowMgr::Instance().IsOpen("CEOWindow"));
    // Nobody has been hired yet in this game, so the button shows the free first hire instead of a
    // price.
    EXPECT_EQ(Text("CEOWindow/Root/BG/hire/btnHire/txtCount"), "Free");
}

} // namespace
