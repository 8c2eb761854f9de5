// The tip column played through the real HUD: a gift collected with a video or by hand, a hint that leads
// to research, a treasure that launches the golden ship, and no tip popping up over a dialog.
#include "tests/game/ui/HudGameRig.h"

#include "engine/services/AdService.h"
#include "game/frame/RefTipGuide.h"
#include "game/frame/Send.h"
#include "game/progression/goldship/GoldItemWindow.h"
#include "game/progression/goldship/GoldShipMgr.h"
#include "game/progression/tips/TipGiftInfo.h"
#include "game/progression/tips/TipGiftWindow.h"
#include "game/progression/tips/TipGuideInfo.h"
#include "game/progression/tips/TipGuideWindow.h"
#include "game/progression/tips/TipMgr.h"
#include "game/ui/TipBtnView.h"
#include "game/ui/TipPanelProxy.h"
#include "game/ui/TopPanelProxy.h"

namespace {

// Plays the tips from the column button to the payment, using taps and frames on the real HUD. A
// test publishes a tip, taps it in the column, runs frames until its window is open, presses a
// button there and checks the coins, the column and the group's count of shown tips. That count is
// shared state: publishing raises it, and it must be back at zero once the tip is handed back. The
// last test publishes nothing and lets the game's own timers bring the tip.
constexpr const char* kColumn = "MainWindow/Root/Top/LeftPanel/Tip/";

class TipWindowsTest : public HudGameRig {
  protected:
    // Every test starts with the build button tapped and one second of frames already run.
    void SetUp() override {
        HudGameRig::SetUp();
        ASSERT_TRUE(Tap(kBuild));
        Run(1.0);
    }
    static TipMgr& Tips() { return TipMgr::Instance(); }
    static TipPanelProxy& Column() { return *MainWindow::Instance()->topPanelProxy->tipPanelProxy; }
    /// Publishes a tip as its group does.
    static void Publish(TipGroup& group, TipInfo* tip) {
        // The count goes up before the message because handing the tip back lowers it again.
        // Without this step the later checks for zero would not balance.
        group.ChangeShowCount(1);
        Send::SendMsg(SendType::ShowTip, {std::any(tip)});
    }
    /// Runs frames until `done` or `seconds` have passed.
    template <class Pred> bool RunUntil(double seconds, Pred done) {
        // Runs a frame before each check, so a condition that already holds still costs one frame.
        // False means the time ran out.
        for (double t = 0; t < seconds; t += kDt) {
            Frame();
            if (done()) return true;
        }
        return false;
    }
};

TEST_F(TipWindowsTest, AGiftPaysTenfoldAfterAVideoOnceAndNothingWhenClosed) {
    TipGiftInfo* gift = Tips().tipGift.GetGiftTip(TipGiftType::Cash);
    Publish(Tips().tipGift, gift);
    ASSERT_EQ(Column().ShownCount(), 1);
    EXPECT_EQ(Column().viewList[0]->imgIcon->SpriteKey(), "UI/chest_16");
    ASSERT_TRUE(Tap(std::string(kColumn) + "tip1/BtnTip"));
    // The button leaves the column on the tap itself, before any frame has run.
    EXPECT_EQ(Column().ShownCount(), 0);
    Run(0.5);
    TipGiftWindow& w = *TipGiftWindow::Instance();
    ASSERT_TRUE(w.hasOpen);
    EXPECT_EQ(Text("TipGiftWindow/Root/BG/title"), "RANDOM GIFT");
    EXPECT_EQ(Text("TipGiftWindow/Root/BG/btnAD/layout/Text"), "x10");
    EXPECT_EQ(Text("TipGiftWindow/Root/BG/txtCount"), ToolMgr::ACNum(w.reward));
    EXPECT_EQ(Text("TipGiftWindow/Root/BG/btnAD/txtCount"), ToolMgr::ACNum(w.reward * 10));
    EXPECT_FALSE(Shown("TipGiftWindow/Root/BG/btnOK")) << "the video offer alone for two seconds";
    Run(2.0);
    EXPECT_TRUE(Shown("TipGiftWindow/Root/BG/btnOK"));

    // A failed video pays nothing and the gift stays.
    FactoryMgr::Instance().AutoCollect = false;
    const double gold = CurrencyMgr::Instance().Gold();
    // Applies to the next video only, which is why the second tap on the same button can succeed.
    engine::AdService::Get().SetNextOutcome(engine::AdFormat::Rewarded, engine::AdOutcome::FailDisplay);
    ASSERT_TRUE(Tap("TipGiftWindow/Root/BG/btnAD"));
    Run(8.0);
    EXPECT_TRUE(w.hasOpen);
    EXPECT_EQ(CurrencyMgr::Instance().Gold(), gold);

    // Copied while the window is open, because the checks that use it come after it has closed.
    const double reward = w.reward;
    ASSERT_TRUE(Tap("TipGiftWindow/Root/BG/btnAD"));
    ASSERT_TRUE(RunUntil(10.0, [&] { return !w.hasOpen; }));
    EXPECT_NEAR(CurrencyMgr::Instance().Gold(), gold + 10 * reward, 0.5);
    EXPECT_EQ(Tips().tipGift.curShowCount, 0) << "the closed window handed the gift back";
    // Repeats the collection for the same opening. The balance must stay at ten rewards, not grow
    // to eleven.
    w.CollectReward(w.openCount, reward, 1.0f);
    EXPECT_NEAR(CurrencyMgr::Instance().Gold(), gold + 10 * reward, 0.5) << "no second payment";

    // The next gift: the plain button pays once, the close button nothing.
    Publish(Tips().tipGift, gift);
    ASSERT_TRUE(Tap(std::string(kColumn) + "tip1/BtnTip"));
    // Long enough for the plain button, which is held back for two seconds. The close button
    // further down is tapped after just half a second.
    Run(2.5);
    const double before = CurrencyMgr::Instance().Gold();
    ASSERT_TRUE(Tap("TipGiftWindow/Root/BG/btnOK"));
    EXPECT_NEAR(CurrencyMgr::Instance().Gold(), before + w.reward, 0.5);
    Run(0.5);
    Publish(Tips().tipGift, gift);
    ASSERT_TRUE(Tap(std::string(kColumn) + "tip1/BtnTip"));
    Run(0.5);
    const double kept = CurrencyMgr::Instance().Gold();
    ASSERT_TRUE(Tap("TipGiftWindow/Root/BG/btnClose"));
    Run(0.5);
    EXPECT_EQ(CurrencyMgr::Instance().Gold(), kept);
    EXPECT_EQ(Tips().tipGift.curShowCount, 0);
}

TEST_F(TipWindowsTest, AResearchHintSaysGoAndOpensResearch) {
    TipGuideInfo* hint = nullptr;
    for (const auto& info : Tips().tipGuide.infoList) {
        auto* h = static_cast<TipGuideInfo*>(info.get());
        if (h->refTipGuide->TipGuideType == TipGuideType::Research) hint = h;
    }
    ASSERT_NE(hint, nullptr);
    // Use publishes the hint and raises the count itself, so Publish is not needed here.
    hint->Use();
    EXPECT_EQ(Column().viewList[0]->imgIcon->SpriteKey(), "UI/tip!03");
    ASSERT_TRUE(Tap(std::string(kColumn) + "tip1/BtnTip"));
    Run(0.5);
    ASSERT_TRUE(TipGuideWindow::Instance()->hasOpen);
    // The opening is counted when the window appears, before GO is pressed.
    EXPECT_EQ(hint->ShowCount(), 1);
    EXPECT_FALSE(hint->IsShow());
    EXPECT_EQ(Text("TipGuideWindow/Root/BG/btnOK/Text"), "GO");
    EXPECT_EQ(Text("TipGuideWindow/Root/BG/txtDesc"), hint->refTipGuide->Desc);
    ASSERT_TRUE(Tap("TipGuideWindow/Root/BG/btnOK"));
    Run(0.5);
    EXPECT_TRUE(WindowMgr::Instance().IsOpen("UpgradeWindow"));
    EXPECT_FALSE(TipGuideWindow::Instance()->hasOpen);
    EXPECT_EQ(Tips().tipGuide.curShowCount, 0);
    EXPECT_EQ(hint->curTime, hint->refTipGuide->Time) << "it waits its time again";
}

TEST_F(TipWindowsTest, ATreasureLaunchesTheGoldenShipThatPaysAlongTheCanal) {
    TipGiftInfo* treasure = Tips().tipGift.GetGiftTip(TipGiftType::GoldProduct);
    Publish(Tips().tipGift, treasure);
    EXPECT_EQ(Column().viewList[0]->imgIcon->SpriteKey(), "UI/Upgrade_Treasure");
    ASSERT_TRUE(Tap(std::string(kColumn) + "tip1/BtnTip"));
    Run(0.5);
    GoldItemWindow& w = *GoldItemWindow::Instance();
    ASSERT_TRUE(w.hasOpen);
    EXPECT_EQ(Text("GoldItemWindow/Root/title/txtTitle"), "TREASURE CHEST!");
    EXPECT_EQ(Text("GoldItemWindow/Root/txtCount"), ToolMgr::ACNum(w.reward, false, 3));
    // Kept for the final sum, since the ship pays it out over many frames after this window is
    // done.
    const double treasureCoins = w.reward;
    FactoryMgr::Instance().AutoCollect = false;
    const double gold = CurrencyMgr::Instance().Gold();
    ASSERT_TRUE(Tap("GoldItemWindow/Root/btnOK"));
    GoldShipMgr& ship = GoldShipMgr::Instance();
    ASSERT_TRUE(ship.HasGoldShip());
    EXPECT_EQ(Tips().tipGift.curShowCount, 0);
    // The number of payments the reward is split into. The tolerance below allows half a coin for
    // each, so 10 payments could be off by 5 coins in total.
    const int parts = ship.GetMoneyTime;
    ASSERT_TRUE(RunUntil(240.0, [&] { return !ship.HasGoldShip(); }))
        << "the ship reached its last checkpoint";
    EXPECT_NEAR(CurrencyMgr::Instance().Gold(), gold + treasureCoins, parts * 0.5);

    // Refused over a ship under way: the toast, and the treasure back about a second later.
    ASSERT_TRUE(ship.AddGoldShipAtCurWorld(10.0));
    Publish(Tips().tipGift, treasure);
    ASSERT_TRUE(Tap(std::string(kColumn) + "tip1/BtnTip"));
    Run(0.5);
    ASSERT_TRUE(Tap("GoldItemWindow/Root/btnOK"));
    EXPECT_EQ(ship.AllReward, 10.0);
    EXPECT_TRUE(WindowMgr::Instance().IsOpen("MsgTipWindow"));
    ASSERT_TRUE(RunUntil(3.0, [&] { return Column().ShownCount() == 1; }));
    // Compares pointers: the very same treasure has to return, not another gift.
    EXPECT_EQ(Column().viewList[0]->tipInfo, treasure);
}

TEST_F(TipWindowsTest, NoTipPopsUpOverADialogItWaitsForTheScreen) {
    WindowMgr::Instance().OpenWindow("ShopWindow");
    // Ten seconds beyond the first gift's 130, so a tip is surely due while the shop covers the
    // screen.
    Run(140.0);
    EXPECT_EQ(Column().ShownCount(), 0) << "the first gift fell due at 130 s behind the shop";
    WindowMgr::Instance().CloseWindow("ShopWindow");
    Run(0.5);
    // At least one, not exactly one, because hints have their own waits and may have come due
    // behind the shop as well.
    EXPECT_GE(Column().ShownCount(), 1);
}

} // namespace
