// The core loop played through the HUD and the overlays on a fresh save: build, wait, collect, level up.
#include "HudGameRig.h"

#include <algorithm>

#include "game/frame/ToolMgr.h"

TEST_F(HudGameRig, FreshSaveBuildsCollectsAndLevelsUpThroughTheInterface) {
    // Before any income: only the build overlay, offering the first canal for free.
    EXPECT_TRUE(WindowMgr::Instance().IsOpen("MainWindow"));
    EXPECT_FALSE(WindowMgr::Instance().IsOpen("TopDataWindow"));
    EXPECT_FALSE(Shown("MainWindow/Root/Top"));
    EXPECT_FALSE(Shown("MainWindow/Root/BG/btnCollect"));
    ASSERT_TRUE(Shown(kBuild));
    EXPECT_EQ(Text(std::string(kBuild) + "/Text"), "Free");

    ASSERT_TRUE(Tap(kBuild));
    EXPECT_EQ(Floor(0).State, FloorState::Unlock);
    EXPECT_EQ(Floor(0).Level(), 1);
    // The first income shows the HUD and the currency bar for good.
    EXPECT_TRUE(Shown("MainWindow/Root/Top"));
    EXPECT_TRUE(Shown("MainWindow/Root/BG/btnCollect"));
    EXPECT_TRUE(WindowMgr::Instance().IsOpen("TopDataWindow"));
    EXPECT_TRUE(Shown(Badge(1)));
    EXPECT_EQ(Text(Badge(1) + "/Text"), "Lv1");
    // The overlay moves on to the second canal, which has a building permit.
    EXPECT_FALSE(Shown(kBuild));
    EXPECT_TRUE(Shown(kPermitBuild));

    Run(20.0);
    const double bank = Factory().Coin();
    ASSERT_GT(bank, 0.0);
    EXPECT_EQ(Text("MainWindow/Root/BG/btnCollect/txtGold"), ToolMgr::ACNum(bank));

    ASSERT_TRUE(Tap("MainWindow/Root/BG/btnCollect"));
    EXPECT_EQ(CurrencyMgr::Instance().Gold(), bank);
    EXPECT_EQ(Factory().Coin(), 0.0);
    EXPECT_EQ(Text("MainWindow/Root/BG/btnCollect/txtGold"), "0");

    // The badge opens the panel; its level-up button spends coins.
    ASSERT_TRUE(Tap(Badge(1)));
    Run(0.5);
    ASSERT_NE(FloorOverlay(0), nullptr);
    EXPECT_TRUE(FloorOverlay(0)->CurState);
    CurrencyMgr::Instance().SetGold(std::max(CurrencyMgr::Instance().Gold(), Floor(0).GetUpgradeCost()));
    const double cost = Floor(0).GetUpgradeCost();
    const double gold = CurrencyMgr::Instance().Gold();
    ASSERT_TRUE(Tap(Panel(1) + "/btnUpgrade"));
    EXPECT_EQ(Floor(0).Level(), 2);
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Gold(), gold - cost);
    EXPECT_EQ(Text(Badge(1) + "/Text"), "Lv2");
    EXPECT_EQ(Text(Panel(1) + "/level"), "Lv2");
}
