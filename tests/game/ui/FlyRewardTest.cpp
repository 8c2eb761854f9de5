// The flying reward played through the real HUD: released after a minute of income, swinging, leaving after
// 30 s, tapped into its offer, and each offer paid once after a watched video.
#include "HudGameRig.h"

#include <set>

#include "engine/services/AdService.h"
#include "game/economy/IncomeMgr.h"
#include "game/frame/RefUpgrade.h"
#include "game/frame/Send.h"
#include "game/progression/boosts/BoostMgr.h"
#include "game/progression/upgrades/UpgradeInfo.h"
#include "game/progression/upgrades/UpgradeMgr.h"
#include "game/services/AdManager.h"
#include "game/ui/FlyRewardProxy.h"
#include "game/ui/FlyRewardWindow.h"

namespace {

// Follows the flying reward from its release by income to the payment of its offer, on simulated
// time. SetUp builds the first canal, since flights need income, and counts the HideFlyReward
// messages that tell when a flight is over. Some tests let the timers release a flight, while
// others call Show on the proxy or open the offer window directly to reach one kind of reward.
// WatchOffer then taps the offer's button and runs frames until the window closes.
class FlyRewardTest : public HudGameRig {
  protected:
    void SetUp() override {
        HudGameRig::SetUp();
        ASSERT_TRUE(Tap(kBuild)); // the first canal: income from now on
        ASSERT_TRUE(FactoryMgr::Instance().HasIncome());
        Send::RegisterMsg(SendType::HideFlyReward, this, &FlyRewardTest::OnHide);
    }
    // The registration holds a pointer to this fixture, which is gone after the test, so it is
    // taken back with the same type, object and method.
    void TearDown() override { Send::UnregisterMsg(SendType::HideFlyReward, this, &FlyRewardTest::OnHide); }
    void OnHide(const SendArgs&) { ++hides; }

    static FlyRewardProxy& Fly() { return *MainWindow::Instance()->flyRewardProxy; }
    static bool Flying() { return Shown("MainWindow/Root/FlyReward"); }
    static FlyRewardWindow& Offer() { return *FlyRewardWindow::Instance(); }
    /// Runs until the offer's video has been watched (the window closes) or 20 s have passed.
    bool WatchOffer() {
        // The button follows from the reward the window holds now, so the offer must be open with
        // its type set before this is called.
        if (!Tap(std::string("FlyRewardWindow/Root/BG/") + ButtonOf(Offer().curRewardType))) return false;
        for (double t = 0; t < 20.0; t += kDt) {
            Frame();
            // The window is checked after each frame, so a watched video returns early. An offer
            // that stays open costs the full 20 s of game time and gives false.
            if (!Offer().hasOpen) return true;
        }
        return false;
    }
    static const char* ButtonOf(FlyRewardType type) {
        switch (type) {
        case FlyRewardType::Coin:
            return "btnCollect";
        case FlyRewardType::AutoCollect:
            return "btnAutoCollect";
        case FlyRewardType::Boost:
            return "btnBoost";
        case FlyRewardType::DoubleIncome:
            return "btnDoubleIncome";
        }
        return "";
    }
    // Counts HideFlyReward messages since SetUp; each test has its own fixture and so starts from
    // zero.
    int hides = 0;
};

TEST_F(FlyRewardTest, AMinuteOfIncomeReleasesAFlightThatSwingsAndLeavesAfterThirtySeconds) {
    Run(59.0);
    EXPECT_FALSE(Flying());
    Run(1.5);
    ASSERT_TRUE(Flying());
    EXPECT_TRUE(BoostMgr::Instance().IsShowFly);
    // It comes in from the right edge and then swings between the halves.
    std::set<int> sides;
    for (int i = 0; i < 25; ++i) {
        Run(1.0);
        // Positions from -0.5 to 0.5 count as the middle, 0, so that hovering around the centre is
        // not taken for a visit to either half.
        if (Flying()) sides.insert(Fly().Position().x < -0.5f ? -1 : Fly().Position().x > 0.5f ? 1 : 0);
    }
    EXPECT_TRUE(sides.count(-1) && sides.count(1)) << "it visited both halves";
    EXPECT_EQ(hides, 0);
    // The test has now run 59 + 1.5 + 25 + 7.5 = 93 s. A flight released at about 60 s stays 30 s
    // and takes 2 s to leave, so it is gone by about 92 s.
    Run(7.5);
    EXPECT_FALSE(Flying()) << "gone 30 s after it came in, plus the 2 s way out";
    EXPECT_EQ(hides, 1);
    EXPECT_FALSE(BoostMgr::Instance().IsShowFly) << "the boost manager counts the next minute";
    EXPECT_GT(std::abs(Fly().Position().x), 3.9f) << "it left by a side, off the screen";
}

TEST_F(FlyRewardTest, AutoCollectRunningGivesOnlyCoinFlightsAndNoIncomeGivesNone) {
    std::set<FlyRewardType> seen;
    // Show without an argument picks the type itself, so it is called many times to give every
    // type allowed now the chance to turn up.
    for (int i = 0; i < 60; ++i) {
        Fly().Show();
        seen.insert(Fly().curRewardType);
    }
    EXPECT_EQ(seen, (std::set<FlyRewardType>{FlyRewardType::Coin, FlyRewardType::AutoCollect}));
    Fly().Show(FlyRewardType::AutoCollect);
    EXPECT_DOUBLE_EQ(Fly().reward, 0.0) << "an auto-collect flight offers no coins";

    // With auto-collect already running, a flight offering it would be worth nothing new, and the
    // set shrinks to coins alone.
    FactoryMgr::Instance().AutoCollect = true;
    seen.clear();
    for (int i = 0; i < 60; ++i) {
        Fly().Show();
        seen.insert(Fly().curRewardType);
    }
    EXPECT_EQ(seen, std::set<FlyRewardType>{FlyRewardType::Coin});
    EXPECT_DOUBLE_EQ(Fly().reward,
                     FlyRewardProxy::GetFlyReward(FactoryMgr::Instance().FactorysPerSecondIncome));
    EXPECT_NEAR(Fly().reward, 300.0 * FactoryMgr::Instance().FactorysPerSecondIncome, 1e-6);
    Fly().Hide();

    // The flag up but nothing earned: nothing flies, and nothing comes back later either.
    const double income = FactoryMgr::Instance().FactorysPerSecondIncome;
    // The income is overwritten directly and put back below. No frame runs between the write and
    // the raised flag, so the flag meets an income of zero from its first frame.
    FactoryMgr::Instance().FactorysPerSecondIncome = 0.0;
    BoostMgr::Instance().IsShowFly = true;
    Run(3.0);
    EXPECT_FALSE(Flying());
    FactoryMgr::Instance().FactorysPerSecondIncome = income;
    // Three frames are enough, because the flag stayed up through the 3 s without income and needs
    // no new minute.
    Run(0.1);
    EXPECT_TRUE(Flying()) << "with income again the raised flag starts a flight";
}

TEST_F(FlyRewardTest, TheFreeCashResearchRaisesTheCoinOffer) {
    const double income = FactoryMgr::Instance().FactorysPerSecondIncome;
    EXPECT_DOUBLE_EQ(FlyRewardProxy::GetFlyReward(income), 300.0 * income) << "five minutes of income";
    // Levels are set directly, with no coins spent, and only on the FreeCash research of the
    // current factory, the one that GetProfit is asked about below.
    for (const auto& info : UpgradeMgr::Instance().All())
        if (info->refUpgrade->ProfitType == ProfitType::FreeCash &&
            info->FactoryID == FactoryMgr::Instance().CurFactoryID())
            info->SetLv(3);
    const float profit =
        UpgradeMgr::Instance().GetProfit(ProfitType::FreeCash, FactoryMgr::Instance().CurFactoryID());
    ASSERT_GT(profit, 0.0f);
    // A profit of 0.5 would give 1.5 * 300 = 450 seconds of income. The profit is a float, so the
    // tolerance grows with the income to absorb its rounding.
    EXPECT_NEAR(FlyRewardProxy::GetFlyReward(income), (1.0 + profit) * 300.0 * income, 1e-3 * income);
}

TEST_F(FlyRewardTest, ATapDuringTheExitStillOpensTheOfferAndTheCoinsArePaidOnce) {
    FactoryMgr::Instance().AutoCollect = true; // coin flights only
    Run(60.5);
    ASSERT_TRUE(Flying());
    FactoryMgr::Instance().AutoCollect = false; // no banks emptied into the balance meanwhile
    // 60.5 + 30.5 = 91 s lands inside the exit, which starts about 90 s in and ends 2 s later. A
    // shorter or longer run would miss the state this test needs.
    Run(30.5);
    ASSERT_TRUE(Fly().isRecycle) << "on its way out";
    ASSERT_TRUE(Flying());
    // The amount is noted before the tap ends the flight, so that the window's text and the
    // payment can both be held against it.
    const double offered = Fly().reward;
    ASSERT_TRUE(Tap("MainWindow/Root/FlyReward/Button"));
    // No frame has run since the tap, so the flight must go and announce its end at once, without
    // finishing its way out.
    EXPECT_FALSE(Flying());
    EXPECT_EQ(hides, 1);
    Run(0.5);
    ASSERT_TRUE(Offer().hasOpen);
    EXPECT_EQ(Offer().curRewardType, FlyRewardType::Coin);
    EXPECT_EQ(Text("FlyRewardWindow/Root/BG/BG/txtCount"), ToolMgr::ACNum(offered));
    EXPECT_TRUE(Shown("FlyRewardWindow/Root/BG/btnCollect"));
    EXPECT_FALSE(Shown("FlyRewardWindow/Root/BG/btnBoost"));
    EXPECT_FALSE(Shown("FlyRewardWindow/Root/BG/Text (1)"));

    // A video that fails pays nothing and leaves the offer.
    const double gold = CurrencyMgr::Instance().Gold();
    // The failure is set for the next video only, so the second WatchOffer below plays one
    // through.
    engine::AdService::Get().SetNextOutcome(engine::AdFormat::Rewarded, engine::AdOutcome::FailDisplay);
    EXPECT_FALSE(WatchOffer());
    EXPECT_TRUE(Offer().hasOpen);
    EXPECT_EQ(CurrencyMgr::Instance().Gold(), gold);

    ASSERT_TRUE(WatchOffer());
    EXPECT_NEAR(CurrencyMgr::Instance().Gold(), gold + offered, 0.5) << "the balance keeps whole coins";
    // Paid: the same offer pays no second time, even asked for directly.
    Offer().SuccessAD();
    EXPECT_NEAR(CurrencyMgr::Instance().Gold(), gold + offered, 0.5);
}

TEST_F(FlyRewardTest, EachTimedBonusIsGrantedByItsVideo) {
    struct Case {
        FlyRewardType type;
        std::function<bool()> running;
    };
    // Each case pairs a reward with a check of the state it should switch on. DoubleIncome stands
    // last because the texts read after the loop belong to its offer.
    const Case cases[] = {
        {FlyRewardType::AutoCollect, [] { return FactoryMgr::Instance().AutoCollect; }},
        {FlyRewardType::Boost, [] { return FactoryMgr::Instance().BoostOpen; }},
        {FlyRewardType::DoubleIncome, [] { return IncomeMgr::Instance().InMul(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_FALSE(c.running());
        // The window is opened without a flight and with an amount of zero, as these rewards carry
        // no coins.
        Offer().OpenWindow(c.type, 0.0);
        Run(0.5);
        EXPECT_TRUE(Shown(std::string("FlyRewardWindow/Root/BG/") + ButtonOf(c.type)));
        EXPECT_FALSE(Shown("FlyRewardWindow/Root/BG/btnCollect"));
        EXPECT_FALSE(Shown("FlyRewardWindow/Root/BG/BG/txtCount"));
        ASSERT_TRUE(WatchOffer());
        EXPECT_TRUE(c.running());
    }
    // The window has closed by now, but Text reads a label whether or not it is shown, so the last
    // offer's words can still be compared.
    EXPECT_EQ(Text("FlyRewardWindow/Root/BG/btnDoubleIncome/txtcontinue"),
              FlyRewardWindow::Minutes(IncomeMgr::Instance().CalAllTimey()) + "m");
    EXPECT_EQ(Text("FlyRewardWindow/Root/BG/Text (1)"),
              "DOUBLE YOUR INCOME FOR " + FlyRewardWindow::Minutes(IncomeMgr::Instance().CalAllTimey()) +
                  " MIN!");
}

TEST_F(FlyRewardTest, TheX2ButtonOpensTheDoubleIncomeOffer) {
    EXPECT_FALSE(Shown("MainWindow/Root/Top/RightPanel/btnX2"));
    // One second past the two minutes leaves room for the frame on which the button appears.
    Run(121.0);
    ASSERT_TRUE(Shown("MainWindow/Root/Top/RightPanel/btnX2")) << "offered after two minutes of play";
    // A flight may be on screen by now; the offer does not wait for it.
    ASSERT_TRUE(Tap("MainWindow/Root/Top/RightPanel/btnX2/tip/Btn"));
    Run(0.5);
    ASSERT_TRUE(Offer().hasOpen);
    EXPECT_EQ(Offer().curRewardType, FlyRewardType::DoubleIncome);
    EXPECT_EQ(Offer().adType, AdType::fly_DoubleIncome);
    EXPECT_FALSE(Shown("MainWindow/Root/Top/RightPanel/btnX2"));
    // Closing pays nothing.
    ASSERT_TRUE(Tap("FlyRewardWindow/Root/BG/btnClose"));
    Run(0.5);
    EXPECT_FALSE(IncomeMgr::Instance().InMul());
}

TEST_F(FlyRewardTest, NoFlightStartsOverADialogAndAnInterruptedOneResumes) {
    WindowMgr::Instance().OpenWindow("ShopWindow");
    // The minute of income passes behind the shop, so the flag goes up and waits. That is why one
    // second after closing is enough for the flight to start.
    Run(62.0);
    EXPECT_TRUE(BoostMgr::Instance().IsShowFly);
    EXPECT_FALSE(Flying()) << "the shop holds the screen";
    WindowMgr::Instance().CloseWindow("ShopWindow");
    Run(1.0);
    ASSERT_TRUE(Flying());

    // The HUD closes mid-flight and comes back: the same flight goes on from where it is.
    Run(5.0);
    const float started = Fly().startTime;
    WindowMgr::Instance().CloseWindow("MainWindow");
    Run(0.5);
    WindowMgr::Instance().OpenWindow("MainWindow");
    // Only about 5.6 s have passed since the flight was seen, far from its 30 s, so a missing
    // flight here would mean that closing the HUD ended it.
    Run(0.1);
    EXPECT_TRUE(Flying());
    EXPECT_EQ(Fly().startTime, started) << "not a new flight";
    EXPECT_EQ(hides, 0);
}

} // namespace
