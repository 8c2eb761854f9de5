// The shop window: one row per item in each group, what the rows show, buying from a row, and the
// redraw after a purchase.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/progression/shop/ShopMgr.h"
#include "game/progression/shop/ShopWindow.h"
#include "game/ui/MsgTipWindow.h"
#include "tests/game/economy/MessageLog.h"
#include "tests/game/progression/ProgressionWorld.h"
#include "tests/game/ui/WindowTestRig.h"

namespace {

// Opens the real shop window over the shop's items and reads its rows through their label paths.
// Prices, rewards and buying are checked on the row views, with the income fixed at 50 a second so
// the expected amounts can be worked out by hand. Purchases change the shared currency singleton,
// while messages trigger the redraw of an open window. The last test keeps one row reference
// across closing and reopening, so it relies on the window reusing its row views.
class ShopWindowTest : public ProgressionWorld {
  protected:
    void SetUp() override {
        ProgressionWorld::SetUp();
        ShopMgr::Instance().Init();
        mgr.FactorysPerSecondIncome = 50.0;
    }
    // Uses EXPECT_NE because the fatal ASSERT macros of GoogleTest only work in functions
    // returning void.
    ShopWindow& Open() {
        WindowMgr::Instance().OpenWindow("ShopWindow");
        ShopWindow* window = ShopWindow::Instance();
        EXPECT_NE(window, nullptr);
        return *window;
    }
    static std::string Text(GroupItemView& row, const char* path) {
        auto* label = Util::GetChildControl<engine::ui::Label>(row.go, path);
        return label != nullptr ? label->Text() : "<none>";
    }
    static std::string TipText() {
        const MsgTipWindow* tip = MsgTipWindow::Instance();
        return tip != nullptr && tip->hasOpen && tip->txtTitle != nullptr ? tip->txtTitle->Text() : "";
    }
};

TEST_F(ShopWindowTest, EachGroupShowsOneRowPerItemOfItsKind) {
    MessageLog log({SendType::ShowTopClose});
    ShopWindow& window = Open();
    ASSERT_TRUE(window.hasOpen);
    ASSERT_TRUE(window.timeWarpGroup && window.boostGroup);
    ASSERT_EQ(window.timeWarpGroup->views.size(), 4u);
    ASSERT_EQ(window.boostGroup->views.size(), 4u);

    GroupItemView& warp = *window.timeWarpGroup->views[0];
    EXPECT_EQ(Text(warp, "BG/bg/txtMul"), "1-hour Time Warp");
    // 50 a second for 3,600 s is 180,000, shown shortened to 180.00K.
    EXPECT_EQ(Text(warp, "BG/txtCount"), "180.00K") << "what the warp would pay at the current income";
    EXPECT_EQ(Text(warp, "BG/btnBuy/txtCount"), "30");
    GroupItemView& boost = *window.boostGroup->views[2];
    EXPECT_EQ(Text(boost, "BG/bg/txtMul"), "x10");
    EXPECT_EQ(Text(boost, "BG/txtCount"), "30-minute x10");
    EXPECT_EQ(Text(boost, "BG/btnBuy/txtCount"), "120");

    // Rows are stacked, and the boost group starts below the last time warp.
    auto pos = [](engine::GameObject* o) {
        return o->GetComponent<engine::ui::RectTransform>()->AnchoredPosition();
    };
    // Positions get smaller going down, so a later row has the lower y, and the boost group must
    // start at least the height of the warp group below zero.
    EXPECT_LT(pos(window.timeWarpGroup->views[1]->go).y, pos(warp.go).y);
    EXPECT_LE(pos(window.boostGroup->go).y, -window.timeWarpGroup->Height());

    UIRun(1); // the open animation
    ASSERT_EQ(log.Of(SendType::ShowTopClose).size(), 1u);
    EXPECT_EQ(MsgArg<std::string>(log.Of(SendType::ShowTopClose)[0], 0), "ShopWindow");
}

TEST_F(ShopWindowTest, TheBuyButtonBuysOrSaysThereAreTooFewDiamonds) {
    MessageLog log({SendType::ShowFlyCoin});
    // One diamond below the price of 30, so the row must refuse and leave both balances alone.
    currency.SetDiamond(29);
    ShopWindow& window = Open();
    GroupItemView& warp = *window.timeWarpGroup->views[0];
    warp.OnBuyClick();
    EXPECT_EQ(TipText(), "Not much diamonds");
    EXPECT_EQ(currency.Diamond(), 29.0);
    EXPECT_EQ(currency.Gold(), 0.0);
    EXPECT_TRUE(log.sent.empty());

    currency.SetDiamond(30);
    warp.OnBuyClick();
    EXPECT_EQ(currency.Diamond(), 0.0);
    EXPECT_EQ(currency.Gold(), 180000.0);
    ASSERT_EQ(log.Of(SendType::ShowFlyCoin).size(), 1u) << "the coins fly to the counter";
    EXPECT_EQ(MsgArg<int>(log.Of(SendType::ShowFlyCoin)[0], 2), 20);
}

TEST_F(ShopWindowTest, APurchaseRedrawsTheRowsWhileTheWindowIsOpen) {
    ShopWindow& window = Open();
    GroupItemView& warp = *window.timeWarpGroup->views[0];
    mgr.FactorysPerSecondIncome = 100.0;
    // UseItemChange redraws the rows too, not just a successful unlock: 100 a second for 3,600 s
    // gives 360.00K.
    Send::SendMsg(SendType::UseItemChange);
    EXPECT_EQ(Text(warp, "BG/txtCount"), "360.00K");

    WindowMgr::Instance().CloseWindow("ShopWindow");
    // Lets the closing finish before the next message is sent. The label must then keep its old
    // 360.00K although the income is now 10.
    UIRun(1);
    mgr.FactorysPerSecondIncome = 10.0;
    Send::SendMsg(SendType::UnLockItemSuccess);
    EXPECT_EQ(Text(warp, "BG/txtCount"), "360.00K") << "a closed window does not listen";
    Open();
    EXPECT_EQ(Text(warp, "BG/txtCount"), "36.00K") << "opening draws the rows afresh";
}

} // namespace
