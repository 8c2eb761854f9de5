// Controls that say what they can do: greyed when they cannot act yet still telling why, prices always shown,
// the selected tab marked, badges and counts, the shop's close button above the dimmer.
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "game/economy/CurrencyMgr.h"
#include "game/progression/upgrades/UpgradeMgr.h"
#include "game/ui/UIRootTwoD.h"
#include "tests/game/ui/HudGameRig.h"

namespace {

// Checks what controls tell the player by setting a balance, then reading opacity, visibility and
// label text through the rig's paths. Each test first builds the first canal, which brings up the
// HUD, and then moves gold or diamonds across a price to see the control change. Some checks
// follow the balance change with no frame between, so those controls have to react to the change
// itself, while the canal's arrow is given a few frames.
class AffordanceTest : public HudGameRig {
  protected:
    // A missing object or a missing CanvasGroup reads as 1.0, the same as a fully opaque control.
    // Only a value below 1 shows that a group was found.
    static float Alpha(const std::string& path) {
        engine::GameObject* o = Obj(path);
        auto* group = o != nullptr ? o->GetComponent<engine::ui::CanvasGroup>() : nullptr;
        return group != nullptr ? group->Alpha() : 1.0f;
    }
    void BuildFirstCanal() {
        // A failed ASSERT leaves only this helper; the calling test carries on after it.
        ASSERT_TRUE(Tap(kBuild));
        Run(0.5);
    }
};

TEST_F(AffordanceTest, ShopButtonsGreyWithTooFewDiamondsStillSayWhyAndLightUpWhenTheyCanPay) {
    BuildFirstCanal();
    // 40 lies between the two prices, 30 and 100, so one button can pay and the other cannot.
    CurrencyMgr::Instance().SetDiamond(40);
    ASSERT_TRUE(Tap("MainWindow/Root/BG/btnShop"));
    Run(0.5);
    const std::string cheap = "ShopWindow/Root/Scroll/groups/TimeWarp/plane/item_1/BG/btnBuy"; // 30
    const std::string dear = "ShopWindow/Root/Scroll/groups/TimeWarp/plane/item_2/BG/btnBuy";  // 100
    EXPECT_FLOAT_EQ(Alpha(cheap), 1.0f);
    EXPECT_LT(Alpha(dear), 0.6f);
    ASSERT_TRUE(Tap(dear)) << "a greyed button still takes the tap";
    EXPECT_TRUE(WindowMgr::Instance().IsOpen("MsgTipWindow")) << "and says why";
    EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 40.0);
    CurrencyMgr::Instance().SetDiamond(500);
    // No frame runs after the new balance is set, so the button has to light up within that call.
    EXPECT_FLOAT_EQ(Alpha(dear), 1.0f) << "more diamonds light it up while the shop is open";

    // The currency bar's close button lies above the dimmer while the shop is open, and goes back when
    // the shop closes any way (here: a tap around it).
    auto* bar = WindowMgr::Instance().GetWindow("TopDataWindow");
    ASSERT_NE(bar, nullptr);
    // The bar itself is moved between canvases, so the same pointer is used to check its parent
    // before and after the shop closes.
    EXPECT_EQ(bar->gameObject().Parent(), &UIRootTwoD::Instance().modalCanvas->gameObject());
    EXPECT_TRUE(Shown("TopDataWindow/Root/up/btnClose"));
    WindowMgr::Instance().GetWindow("ShopWindow")->CloseWindow();
    Run(0.1);
    EXPECT_FALSE(Shown("TopDataWindow/Root/up/btnClose"));
    EXPECT_EQ(bar->gameObject().Parent(), &UIRootTwoD::Instance().normalCanvas->gameObject());
}

TEST_F(AffordanceTest, ResearchShowsPricesMarksItsTabAndBadgesTheButtonWhenARowCanBeBought) {
    BuildFirstCanal();
    CurrencyMgr::Instance().SetGold(0);
    EXPECT_FALSE(Shown("MainWindow/Root/BG/btnUpgrade/tip"));
    CurrencyMgr::Instance().SetGold(1e6);
    ASSERT_GT(UpgradeMgr::Instance().GetCanUpgradeCount(), 0);
    EXPECT_TRUE(Shown("MainWindow/Root/BG/btnUpgrade/tip"));
    EXPECT_EQ(Text("MainWindow/Root/BG/btnUpgrade/tip/Text"), std::to_string(UpgradeMgr::Instance().GetCanUpgradeCount()));

    // The balance is emptied before the window opens, so no row can be paid for in coins.
    CurrencyMgr::Instance().SetGold(0);
    ASSERT_TRUE(Tap("MainWindow/Root/BG/btnUpgrade"));
    Run(0.5);
    // A row the player cannot pay offers its free video level and still shows its price.
    engine::GameObject* rows = Obj("UpgradeWindow/Root/BG/Common/panel/upgrades");
    ASSERT_NE(rows, nullptr);
    int shown = 0;
    for (int i = 0; i < rows->ChildCount(); ++i) {
        engine::GameObject* r = rows->GetChild(i);
        // Hidden rows are skipped, and the count of the others guards the loop: with no visible
        // row its checks would pass without testing anything.
        if (!r->ActiveInHierarchy()) continue;
        ++shown;
        EXPECT_TRUE(r->Find("BG/Btns/btnAds")->ActiveInHierarchy());
        EXPECT_TRUE(r->Find("BG/Btns/btnUpgrade")->ActiveInHierarchy()) << "the price stays in sight";
    }
    EXPECT_GT(shown, 0);
    EXPECT_TRUE(Shown("UpgradeWindow/Root/BG/btnCommon/Selected"));
    EXPECT_FALSE(Shown("UpgradeWindow/Root/BG/btnEpic/Selected"));
    ASSERT_TRUE(Tap("UpgradeWindow/Root/BG/btnEpic"));
    EXPECT_FALSE(Shown("UpgradeWindow/Root/BG/btnCommon/Selected"));
    EXPECT_TRUE(Shown("UpgradeWindow/Root/BG/btnEpic/Selected"));
}

TEST_F(AffordanceTest, MissionBarsCountAndTheCanalBadgeArrowPromisesOnlyALevelThatCanBePaid) {
    BuildFirstCanal();
    ASSERT_TRUE(Tap("MainWindow/Root/BG/btnMisson"));
    Run(0.5);
    EXPECT_EQ(Text("MissionWindow/Root/BG/missions/mission_0/BG/fillBg/txtFill"), "1/2") << "canal 2 of factory 1";
    WindowMgr::Instance().CloseWindow("MissionWindow");
    Run(0.5);

    // Floor takes an index while Badge takes a floor ID, so the ID is read from the floor instead
    // of reusing the 0.
    const std::string arrow = Badge(Floor(0).GetFloorID()) + "/Arrow";
    CurrencyMgr::Instance().SetGold(0);
    Run(0.1);
    EXPECT_FALSE(Shown(arrow));
    // The balance equals the cost exactly, which pins the edge: having just enough already counts
    // as payable.
    CurrencyMgr::Instance().SetGold(Floor(0).GetUpgradeCost());
    Run(0.1);
    EXPECT_TRUE(Shown(arrow));
    // A balance this large rules out money as the reason for the arrow to vanish at the top level.
    CurrencyMgr::Instance().SetGold(1e30);
    // The ASSERT also ends the loop if an upgrade is refused before the top level, where it would
    // otherwise spin for good.
    while (!Floor(0).IsMax())
        ASSERT_TRUE(Floor(0).TryUpgrade());
    Run(0.1);
    EXPECT_FALSE(Shown(arrow)) << "never at the top level";
}

} // namespace
