// The diamond shop: its items by kind, the price in diamonds, what time warps and boosts grant, the
// messages of a purchase and the conditions of the other unlock types.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "game/progression/shop/ShopMgr.h"
#include "game/ui/MsgTipWindow.h"
#include "tests/game/economy/MessageLog.h"
#include "tests/game/progression/ProgressionWorld.h"

namespace {

// Runs real purchases against the shop singleton and reads the results back from the currency, the
// boosts, the tip window and the message log. Most tests set a diamond balance, and an income
// where a warp is bought, then buy by item id, either by calling the shop or by sending the
// TryUnLockItem message. The last two build a ShopItemInfo over a local row instead, so conditions
// and progress are checked with values the test picks itself. SetUp calls Init after the world's
// own set-up, before each test.
class ShopMgrTest : public ProgressionWorld {
  protected:
    void SetUp() override {
        ProgressionWorld::SetUp();
        shop.Init();
    }
    // Gives an empty string when the window is missing, closed or without a title, so a tip that
    // never appeared fails the text comparison instead of crashing the test.
    static std::string TipText() {
        const MsgTipWindow* tip = MsgTipWindow::Instance();
        return tip != nullptr && tip->hasOpen && tip->txtTitle != nullptr ? tip->txtTitle->Text() : "";
    }
    // TotalTime is an end moment on the same scale as Now, not a duration, so the difference is
    // the seconds still to run.
    std::int64_t Left(BoostType type) { return boosts.GetTimer(type)->TotalTime() - Now(); }

    ShopMgr& shop = ShopMgr::Instance();
};

TEST_F(ShopMgrTest, ItemsAreListedByKindInTableOrder) {
    // Keeps the order of the list, so comparing the vectors checks the sequence as well as the
    // members.
    const auto ids = [&](ItemType type) {
        std::vector<int> out;
        for (const auto& info : shop.GetTypeList(type))
            out.push_back(info.refShop->ItemId);
        return out;
    };
    EXPECT_EQ(ids(ItemType::TimeWarp), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(ids(ItemType::Boost), (std::vector<int>{5, 6, 7, 8}));
    ASSERT_NE(shop.GetItemInfo(6), nullptr);
    EXPECT_EQ(shop.GetItemInfo(6)->refShop->ItemType, ItemType::Boost);
    EXPECT_EQ(shop.GetItemInfo(99), nullptr);

    shop.Init();
    EXPECT_EQ(shop.GetTypeList(ItemType::TimeWarp).size(), 4u) << "a second Init starts over";
}

TEST_F(ShopMgrTest, ATimeWarpCostsItsDiamondsAndPaysItsSecondsOfIncome) {
    MessageLog log({SendType::UnLockItemSuccess, SendType::DiamondChange});
    mgr.FactorysPerSecondIncome = 50.0;
    currency.SetDiamond(100);
    // Drops whatever setting the balance logged, so the count of two below covers the purchase
    // alone.
    log.sent.clear();

    // 50 a second for 3,600 s is 180,000 coins, and 100 - 30 leaves 70 diamonds.
    shop.TryUnLockItem(1); // 3,600 s for 30 diamonds
    EXPECT_EQ(currency.Gold(), 180000.0);
    EXPECT_EQ(currency.Diamond(), 70.0);
    EXPECT_EQ(TipText(), "Get 180.00K Cash!");
    ASSERT_EQ(log.sent.size(), 2u);
    EXPECT_EQ(log.sent[0].first, SendType::DiamondChange) << "the price is taken before the success is told";
    EXPECT_EQ(log.sent[1].first, SendType::UnLockItemSuccess);

    shop.TryUnLockItem(1);
    EXPECT_EQ(currency.Gold(), 360000.0) << "a consumable: bought twice, it pays twice";
    EXPECT_EQ(currency.Diamond(), 40.0);

    mgr.FactorysPerSecondIncome = 0.0;
    shop.TryUnLockItem(1);
    EXPECT_EQ(currency.Gold(), 360000.0) << "no income, no coins";
    EXPECT_EQ(currency.Diamond(), 10.0) << "but the diamonds are still taken";
}

TEST_F(ShopMgrTest, TooFewDiamondsBuyNothing) {
    MessageLog log({SendType::UnLockItemSuccess});
    mgr.FactorysPerSecondIncome = 50.0;
    currency.SetDiamond(29);
    engine::MemoryLogSink lines;
    // Goes through the message rather than a direct call, so this also needs the shop to be
    // registered for it. 29 is one diamond short of the price.
    Send::SendMsg(SendType::TryUnLockItem, {std::any(1)});
    EXPECT_TRUE(lines.Contains(engine::LogLevel::Error, "Condition is Fail:1"));
    EXPECT_EQ(currency.Diamond(), 29.0);
    EXPECT_EQ(currency.Gold(), 0.0);
    EXPECT_TRUE(log.sent.empty());

    currency.SetDiamond(30);
    Send::SendMsg(SendType::TryUnLockItem, {std::any(1)});
    EXPECT_EQ(currency.Diamond(), 0.0) << "exactly the price is enough";
    EXPECT_EQ(log.sent.size(), 1u);

    Send::SendMsg(SendType::TryUnLockItem, {std::any(99)});
    EXPECT_TRUE(lines.Contains(engine::LogLevel::Error, "iteminfo is null:99"));
}

TEST_F(ShopMgrTest, ABoostItemStartsItsStrengthAndExtendsItWhileItRuns) {
    currency.SetDiamond(1000);
    shop.TryUnLockItem(5); // boost row 1: x2 for 14,400 s, 50 diamonds
    EXPECT_EQ(boosts.GetTotalMul(), 2.0f);
    EXPECT_EQ(Left(BoostType::Boost_x2), 14400);
    EXPECT_EQ(TipText(), "Get 4-hour x2 Boost!");
    EXPECT_EQ(boosts.GetInfo(1)->BoostBackpack(), 0) << "used at once, nothing left in the backpack";

    clock->AdvanceSeconds(100);
    shop.TryUnLockItem(5);
    // 14,300 s were left after the 100 s, and the second purchase adds 14,400 to make 28,700.
    EXPECT_EQ(Left(BoostType::Boost_x2), 2 * 14400 - 100);
    EXPECT_EQ(boosts.GetTotalMul(), 2.0f) << "one countdown, not two";

    shop.TryUnLockItem(7); // boost row 4: x10
    // Strengths of different boosts add up: 2 + 10 is 12, where multiplying would give 20.
    EXPECT_EQ(boosts.GetTotalMul(), 12.0f);
    EXPECT_EQ(currency.Diamond(), 1000.0 - 50 - 50 - 120);
}

TEST_F(ShopMgrTest, EachUnLockTypeHasItsCondition) {
    // 100 coins put the two Gold rows on either side of the limit: 100 passes, 101 does not.
    currency.AddCoin(100);
    currency.SetDiamond(0);
    struct Case {
        UnLockType type;
        int param;
        bool can;
        const char* logged; ///< error line expected, or null
    } cases[] = {
        {UnLockType::None, 500, true, nullptr},
        {UnLockType::Gold, 100, true, nullptr},
        {UnLockType::Gold, 101, false, nullptr},
        {UnLockType::Diamond, 1, false, nullptr},
        {UnLockType::Task, 7, false, "taskinfo is null:7"},
        {UnLockType::AD, 0, false, "not define type:AD"},
    };
    for (const Case& c : cases) {
        RefShop ref;
        ref.UnLockType = c.type;
        ref.ItemType = ItemType::TimeWarp;
        ref.Param = c.param;
        ref.Desc = "Need {0} coins";
        const ShopItemInfo item(&ref);
        // A new sink for each case, so an error logged by an earlier row cannot satisfy a later
        // one.
        engine::MemoryLogSink lines;
        SCOPED_TRACE(std::string(EnumName(c.type)) + " " + std::to_string(c.param));
        EXPECT_EQ(item.CanUnLock(), c.can);
        if (c.logged != nullptr) {
            EXPECT_TRUE(lines.Contains(engine::LogLevel::Error, c.logged));
        }
    }
}

TEST_F(ShopMgrTest, ACoinItemOnlyAsksForTheCoinsAndShowsItsProgress) {
    currency.AddCoin(100);
    RefShop ref;
    ref.UnLockType = UnLockType::Gold;
    ref.ItemType = ItemType::TimeWarp;
    ref.Param = 150;
    ref.Value = 10;
    ref.Desc = "Need {0} coins";
    const ShopItemInfo item(&ref);
    EXPECT_EQ(item.GetProgress(), "<color=#FF0000>100</color>/150");
    EXPECT_EQ(item.GetDesc(), "Need 150 coins");

    currency.AddCoin(50);
    EXPECT_EQ(item.GetProgress(), "<color=#00FF00>150</color>/150");
    mgr.FactorysPerSecondIncome = 3.0;
    // Called on the item itself, without the shop's purchase path. 100 + 50 coins stay, and 10 s
    // at 3 a second add 30.
    item.UnLock();
    EXPECT_EQ(currency.Gold(), 180.0) << "the coins are owned, not spent; the warp pays 10 s of income";
}

} // namespace
