// The reward wheel: the weighted draw, what each prize pays, and the wheel window spinning after a video
// within today's limit, turning onto the drawn prize and paying it once it stops.
#include <any>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/DevConsole.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/services/AdService.h"
#include "engine/services/Analytics.h"
#include "engine/ui/Label.h"
#include "engine/ui/Presentation.h"
#include "game/frame/CoDelegator.h"
#include "game/frame/RefSpin.h"
#include "game/frame/Send.h"
#include "game/frame/TimeMgr.h"
#include "game/progression/wheel/SpinMgr.h"
#include "game/progression/wheel/SpinWindow.h"
#include "game/services/AdManager.h"
#include "game/services/MyAdManager.h"
#include "game/services/NoAdsMgr.h"
#include "game/services/SDKBundle.h"
#include "game/services/SDKBundleSettings.h"
#include "engine/core/Log.h"
#include "game/ui/UIComponents.h"
#include "game/ui/WindowMgr.h"
#include "tests/game/economy/EconomyWorld.h"

namespace {

/// Replaces the prize table with rows of (type, value, weight), indexed 1, 2, ...
void UsePrizes(const std::vector<std::tuple<RewardType, int, int>>& rows) {
    // The cache is static and shared with the game, so the old rows have to go first or they would
    // stay in the draw beside the new ones.
    RefSpin::cacheMap.Clear();
    int index = 0;
    for (const auto& [type, value, weight] : rows) {
        auto ref = std::make_unique<RefSpin>();
        // Counting starts at 1, which leaves index 0 free to mean that nothing was drawn.
        ref->Index = ++index;
        ref->RewardType = type;
        ref->Value = value;
        ref->Probability = weight;
        RefSpin::cacheMap.Set(index, std::move(ref));
    }
    // Comes last, because it rebuilds the manager's prize list and total weight from the table
    // just written.
    SpinMgr::Instance().Init();
}

/// Degrees in [0, 360).
float Wrap(float deg) {
    // fmod keeps the sign of its first argument, so -45 stays -45 and needs a full turn added to
    // become 315.
    const float w = std::fmod(deg, 360.0f);
    return w < 0 ? w + 360.0f : w;
}

class SpinTest : public EconomyWorld {
  protected:
    void SetUp() override {
        EconomyWorld::SetUp();
        spin.Init();
        // Every ShowFlyCoin sent, as (currency, count).
        Send::RegisterMsg(SendType::ShowFlyCoin, BroadcastCallBack(this, &SpinTest::OnFly));
    }
    // The callback points at this test object, so it must be removed before the object is gone; a
    // later message would otherwise reach a dead object.
    void TearDown() override { Send::UnregisterMsg(SendType::ShowFlyCoin, BroadcastCallBack(this, &SpinTest::OnFly)); }

    void OnFly(const SendArgs& args) {
        // any_cast throws if the sender puts another type in these places, so a change to the
        // message's arguments shows up here.
        flights.emplace_back(std::any_cast<CurrencyType>(args[0]), std::any_cast<int>(args[2]));
    }

    SpinMgr& spin = SpinMgr::Instance();
    std::vector<std::pair<CurrencyType, int>> flights;
};

// Weights 1, 0, 1, 2 give running sums 1, 1, 2, 4. Roll 1 stops at row 1, roll 2 passes row 2
// because its sum is still 1 and stops at row 3, and rolls 3 and 4 stop at row 4. Rolls therefore
// start at 1, not 0.
TEST_F(SpinTest, RollsFallOnTheFirstRowWhoseRunningWeightReachesThem) {
    UsePrizes({{RewardType::Coin, 60, 1}, {RewardType::Diamond, 5, 0}, {RewardType::Coin, 120, 1},
               {RewardType::Diamond, 5, 2}});
    EXPECT_EQ(spin.totalProbability, 4);
    struct Case {
        int roll, index;
    };
    // A row of weight 0 is never drawn.
    for (const Case& c : {Case{1, 1}, Case{2, 3}, Case{3, 4}, Case{4, 4}})
        EXPECT_EQ(spin.IndexForRoll(c.roll), c.index) << "roll " << c.roll;
    // The real draw is random, so the loop checks which rows can come up, not how often.
    for (int i = 0; i < 200; ++i) {
        const int drawn = spin.GetSpinIndex();
        EXPECT_TRUE(drawn == 1 || drawn == 3 || drawn == 4) << drawn;
    }
    EXPECT_EQ(spin.GetSpinInfo(3)->refSpin->Value, 120);
    EXPECT_EQ(spin.GetSpinInfo(9), nullptr);

    UsePrizes({});
    // With a total weight of 0 there is no roll to make; callers have to accept 0 as no prize.
    EXPECT_EQ(spin.GetSpinIndex(), 0) << "an empty wheel draws nothing";
}

TEST_F(SpinTest, AHugeWeightIsCappedSoTheTotalNeverOverflows) {
    // Must exist before the table is loaded, as the warning about the weight is written during
    // that load.
    engine::MemoryLogSink log;
    UsePrizes({{RewardType::Coin, 60, 2147483647}, {RewardType::Diamond, 5, 2147483647}, {RewardType::Coin, 9, 1}});
    // Each weight is held to 1000000, so the sum is 1000000 + 1000000 + 1. Adding the raw weights
    // would overflow an int at the second row.
    EXPECT_EQ(spin.totalProbability, 2'000'001);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "RefSpin 1 weight 2147483647 is above 1000000"));
    // The rolls sit on the borders between rows: the last one of row 1, the first one of row 2,
    // and the single roll that belongs to row 3.
    EXPECT_EQ(spin.IndexForRoll(1'000'000), 1);
    EXPECT_EQ(spin.IndexForRoll(1'000'001), 2);
    EXPECT_EQ(spin.IndexForRoll(2'000'001), 3) << "the last row is still reachable";
    for (int i = 0; i < 50; ++i) EXPECT_NE(spin.GetSpinIndex(), 0);
}

TEST_F(SpinTest, TheShippedWheelHasEightPrizesEachWithAWeight) {
    ASSERT_EQ(spin.infoList.size(), 8u);
    int sum = 0;
    for (const SpinInfo& info : spin.infoList) {
        EXPECT_GT(info.refSpin->Probability, 0) << info.refSpin->Index;
        EXPECT_GT(info.refSpin->Value, 0) << info.refSpin->Index;
        sum += info.refSpin->Probability;
    }
    // The total equals the plain sum only as long as no shipped weight is above the cap, so this
    // also notices a weight that was cut down.
    EXPECT_EQ(spin.totalProbability, sum);
}

// A coin prize is worth its value times the income of all factories, here 120 x 250 = 30000, so it
// grows with the player. A diamond prize pays its value as it stands.
TEST_F(SpinTest, CoinPrizesPaySecondsOfIncomeAndDiamondPrizesTheirCount) {
    UsePrizes({{RewardType::Coin, 120, 1}, {RewardType::Diamond, 5, 1}, {RewardType::Item, 9, 1}});
    mgr.FactorysPerSecondIncome = 250.0;
    currency.SetGold(0);
    currency.SetDiamond(0);
    EXPECT_EQ(spin.GetSpinInfo(1)->GetRewardValue(), 120 * 250.0);
    // A prize of another type is worth 1 whatever its table value, 9 here. Collecting it below
    // changes neither balance.
    EXPECT_EQ(spin.GetSpinInfo(3)->GetRewardValue(), 1.0);
    spin.GetSpinInfo(1)->GetReward();
    spin.GetSpinInfo(2)->GetReward();
    spin.GetSpinInfo(3)->GetReward();
    EXPECT_EQ(currency.Gold(), 30000.0);
    EXPECT_EQ(currency.Diamond(), 5);
}

/// The wheel window over the shipped layout, with the rewarded-video stand-in ready to play.
class SpinWindowTest : public SpinTest {
  protected:
    void SetUp() override {
        SpinTest::SetUp();
        RegisterGameUIComponents();
        engine::Input::Get().SetScreen(375, 667, 750, 1334);
        // One folder per case: CTest runs the cases side by side.
        folder = std::filesystem::temp_directory_path() /
                 ("harbour_spin_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder);
        engine::Analytics::Get().SetFolder(folder);
        SDKBundleSettings& s = SDKBundleSettings::Current();
        // Default settings first, then the test's own, all before SDKBundle and the ad managers
        // start and read them.
        s = SDKBundleSettings{};
        s.sdkKey = "test-key";
        s.desktop = {"rv_test", "is_test", "bn_test"};
        s.enableOpenIntervalTime = false;
        s.serviceTiming = {0.1, 0.2, 5.0};
        // Tips meant for the player are collected by key, so a test can check what the player was
        // told.
        MyAdManager::SetTipHandler([this](const std::string& key) { tips.push_back(key); });
        NoAdsMgr::Instance().Init();
        SDKBundle::Init();
        AdManager::Instance().Init();
        MyAdManager::Instance().Init();
        // Lets the ad service load its first video; without a ready one the spin button could not
        // start anything.
        Frames(0.5);
        ASSERT_TRUE(AdManager::Instance().IsRewardADReady());
    }
    void TearDown() override {
        SpinTest::TearDown();
        std::filesystem::remove_all(folder);
    }
    /// Interface frames with the clock and the ad stand-in stepping too.
    void Frames(double seconds) {
        const double dt = 1.0 / 60;
        for (double t = 0; t < seconds - 1e-9; t += dt) {
            // The clock has to start the frame before anything else, since every update below
            // takes its delta from it.
            engine::GetFrameTime().BeginFrame(dt);
            TimeMgr::Instance().Update(engine::GetFrameTime().deltaTime());
            AdManager::Instance().Update(engine::GetFrameTime().deltaTime(),
                                         engine::GetFrameTime().unscaledDeltaTime());
            WindowMgr::Instance().Update(engine::GetFrameTime().deltaTime());
            // Coroutines and the presentation step after the managers, so they see the state this
            // frame has produced.
            CoDelegator::Step();
            engine::ui::StepPresentation();
            // Destroyed objects are cleared away last, once nothing in this frame can still be
            // using them.
            engine::Scene::Instance().CollectDestroyed();
        }
    }
    SpinWindow& Open() {
        WindowMgr::Instance().OpenWindow<SpinWindow>();
        SpinWindow* w = SpinWindow::Instance();
        EXPECT_NE(w, nullptr);
        Frames(0.5);
        return *w;
    }
    // The raw angle about z may come back in another turn than expected, so callers put it through
    // Wrap before comparing.
    float WheelAngle(const SpinWindow& w) const { return w.spinParent->transform().LocalEulerAngles().z; }
    nlohmann::json Do(const std::string& line) { return engine::DevConsole::Get().Execute(line); }

    std::filesystem::path folder;
    std::vector<std::string> tips;
};

TEST_F(SpinWindowTest, SegmentsStandRoundTheWheelAndShowTheirPrizes) {
    mgr.FactorysPerSecondIncome = 10.0;
    SpinWindow& w = Open();
    ASSERT_EQ(w.viewList.size(), 8u);
    for (int i = 0; i < 8; ++i) {
        const SpinView& view = w.viewList[i];
        // Eight prizes share the circle at 360 / 8 = 45 degrees each, counted in the negative
        // direction. The transform may report the same place as 315, hence the wrapped comparison
        // below.
        EXPECT_FLOAT_EQ(view.angle, -45.0f * i);
        EXPECT_NEAR(Wrap(view.ItemGO->transform().LocalEulerAngles().z), Wrap(-45.0f * i), 1e-3);
        // A view points into the manager's own list, in the same order, so segment i always stands
        // for prize i.
        EXPECT_EQ(view.spinInfo, &spin.infoList[i]);
    }
    EXPECT_EQ(w.viewList[0].txtCount->Text(), "300") << "30 s of 10 coins a second";
    EXPECT_EQ(w.viewList[1].txtCount->Text(), "5");
    EXPECT_EQ(w.txtPlus->Text(), "Free Ads: 15/15");

    // A wheel with fewer prizes than segments hides the rest.
    w.CloseWindow();
    Frames(0.5);
    UsePrizes({{RewardType::Coin, 60, 1}, {RewardType::Diamond, 5, 1}, {RewardType::Coin, 90, 1}});
    Open();
    // With three prizes the step is 360 / 3 = 120 degrees, which puts the third at -240. The step
    // follows the number of prizes, not the number of segments in the layout.
    EXPECT_FLOAT_EQ(w.viewList[2].angle, -240.0f);
    EXPECT_TRUE(w.viewList[2].ItemGO->ActiveSelf());
    EXPECT_FALSE(w.viewList[3].ItemGO->ActiveSelf());
}

TEST_F(SpinWindowTest, AWatchedVideoSpinsOntoThePrizeAndPaysItWhenTheWheelStops) {
    // Only the third segment (at -90 degrees) can be drawn: a coin prize of 120 s.
    UsePrizes({{RewardType::Diamond, 5, 0}, {RewardType::Diamond, 5, 0}, {RewardType::Coin, 120, 1},
               {RewardType::Diamond, 5, 0}, {RewardType::Diamond, 5, 0}, {RewardType::Diamond, 5, 0},
               {RewardType::Diamond, 5, 0}, {RewardType::Diamond, 5, 0}});
    mgr.FactorysPerSecondIncome = 50.0;
    currency.SetGold(0);
    SpinWindow& w = Open();
    // An uneven start shows that the stopping angle is worked out from where the wheel stands and
    // not simply added to it.
    w.spinParent->transform().SetLocalEulerAngles({0, 0, 30.0f}); // where an earlier spin left it

    w.OnSpinClick();
    EXPECT_FALSE(w.IsSpinning()) << "nothing turns before the video has played";
    Frames(5.5);
    ASSERT_TRUE(w.IsSpinning());
    EXPECT_EQ(NoAdsMgr::Instance().GetRewardPlusCount(AdType::Spin), 1);
    EXPECT_EQ(w.txtPlus->Text(), "Free Ads: 14/15");

    // While it turns, neither button answers and nothing is paid yet.
    w.OnCloseClick();
    w.OnSpinClick();
    EXPECT_TRUE(w.hasOpen);
    EXPECT_EQ(currency.Gold(), 0.0);
    float turned = 0.0f, last = WheelAngle(w);
    while (w.IsSpinning()) {
        Frames(1.0 / 60);
        // Adds up the forward movement frame by frame, because the angle alone starts again at 0
        // after each full turn. This works while one frame turns the wheel less than 360 degrees.
        turned += Wrap(WheelAngle(w) - last);
        last = WheelAngle(w);
    }
    // The segment lies at -90 on the wheel, so the wheel itself has to stand at +90 to bring it to
    // the pointer.
    EXPECT_NEAR(Wrap(WheelAngle(w)), 90.0f, 0.05f) << "the drawn segment stops under the pointer";
    // From 30 to 90 is 60 degrees, so the full turns added must be two or three: 780 or 1140
    // degrees both fit between the limits.
    EXPECT_GT(turned, 720.0f);
    EXPECT_LT(turned, 1440.0f);
    EXPECT_EQ(currency.Gold(), 120 * 50.0);
    ASSERT_EQ(flights.size(), 1u);
    // The number of flying coins is for show only; the 6000 coins paid do not appear in it.
    EXPECT_EQ(flights[0], std::make_pair(CurrencyType::Cash, 20)) << "coins always fly as 20";
    EXPECT_EQ(NoAdsMgr::Instance().GetRewardPlusCount(AdType::Spin), 1) << "no second video was played";

    w.OnCloseClick();
    EXPECT_FALSE(w.hasOpen);
}

TEST_F(SpinWindowTest, ARefusedOrFailedVideoSpinsNothing) {
    // A single prize makes any wrong spin visible, as it could only pay 5 diamonds.
    UsePrizes({{RewardType::Diamond, 5, 1}});
    currency.SetDiamond(0);
    SpinWindow& w = Open();

    engine::AdService::Get().SetNextOutcome(engine::AdFormat::Rewarded, engine::AdOutcome::FailDisplay);
    w.OnSpinClick();
    Frames(5.5);
    EXPECT_FALSE(w.IsSpinning());
    EXPECT_EQ(currency.Diamond(), 0);

    // Today's last video spent, the button only tells the player to wait for tomorrow.
    NoAdsMgr::Instance().AddRewardPlusCount(AdType::Spin, 15);
    EXPECT_EQ(w.txtPlus->Text(), "Free Ads: 0/15");
    // Drops whatever the failed video may have reported, leaving only the tip for the spent
    // allowance to be checked.
    tips.clear();
    EXPECT_EQ(Do("do spin ad")["error"], "no spin videos left today");
    Frames(5.5);
    EXPECT_FALSE(w.IsSpinning());
    EXPECT_EQ(currency.Diamond(), 0);
    EXPECT_EQ(tips, std::vector<std::string>{"Please wait AD count reset!"});
    EXPECT_TRUE(flights.empty());
}

TEST_F(SpinWindowTest, AVideoThatEndsAfterTheWindowClosedStillPaysOnce) {
    UsePrizes({{RewardType::Diamond, 10, 1}});
    currency.SetDiamond(0);
    SpinWindow& w = Open();
    w.OnSpinClick();
    w.OnCloseClick(); // not yet spinning: the window may go
    // The video goes on without its window. When it ends there is no wheel to turn, so the prize
    // is paid straight away.
    Frames(5.5);
    EXPECT_FALSE(w.hasOpen);
    EXPECT_FALSE(w.IsSpinning());
    EXPECT_EQ(currency.Diamond(), 10);
    // Waits as long as a spin would take, so a second payment at the end of a turn would be
    // noticed.
    Frames(3.5);
    EXPECT_EQ(currency.Diamond(), 10);
    EXPECT_EQ(flights.size(), 1u);
}

TEST_F(SpinWindowTest, ADiamondSpinFromTheConsolePaysAndFliesItsCount) {
    UsePrizes({{RewardType::Coin, 60, 0}, {RewardType::Diamond, 5, 1}});
    currency.SetDiamond(0);
    // Without "ad" the command spins at once and plays no video. Its answer already names the
    // prize, although the diamonds arrive only when the wheel stops.
    const auto answer = Do("do spin");
    EXPECT_EQ(answer["index"], 2);
    EXPECT_EQ(answer["rewardValue"], 5.0);
    EXPECT_EQ(Do("do spin")["error"], "the wheel is spinning");
    EXPECT_TRUE(Do("state")["state"]["spin"]["window"]["spinning"].get<bool>());
    // Covers the whole turn, so the balance and the flight can be checked as final.
    Frames(3.5);
    EXPECT_EQ(currency.Diamond(), 5);
    ASSERT_EQ(flights.size(), 1u);
    EXPECT_EQ(flights[0], std::make_pair(CurrencyType::Diamond, 5));
    const auto state = Do("state")["state"]["spin"];
    // Two prizes stand 180 degrees apart, so the second one at -180 is reached with the wheel at
    // 180.
    EXPECT_NEAR(Wrap(state["window"]["rotation"].get<float>()), 180.0f, 0.05f) << "second of two segments";
    EXPECT_EQ(state["totalProbability"], 1);
    EXPECT_EQ(Do("do spin twice")["error"], "usage: spin [ad]");
}

TEST_F(SpinWindowTest, TodaysSpinsAreKeptAcrossARelaunchAndComeBackTomorrow) {
    // Without this record the relaunch below would count as the first start of a new day and clear
    // the number of videos used.
    TimeMgr::Instance().IsDayInterval(); // today is recorded as a day of play
    SpinWindow& w = Open();
    w.OnSpinClick();
    Frames(5.5);
    // The first wait covers the video and this one the turn of the wheel, so no spin is still
    // running when the relaunch is played out.
    Frames(3.5);
    ASSERT_EQ(NoAdsMgr::Instance().GetRewardPlusCount(AdType::Spin), 1);

    // A new launch on the same store, the same day.
    TimeMgr::Instance().Init();
    NoAdsMgr::Instance().Init();
    spin.Init();
    EXPECT_EQ(NoAdsMgr::Instance().GetRewardPlusCount(AdType::Spin), 1);
    // The window stayed open through the relaunch, so its label is asked to read the count again.
    w.RefreshPlus();
    EXPECT_EQ(w.txtPlus->Text(), "Free Ads: 14/15");

    // The next day starts afresh.
    Away(24 * 3600.0);
    TimeMgr::Instance().Init();
    NoAdsMgr::Instance().Init();
    EXPECT_EQ(NoAdsMgr::Instance().GetRewardPlusCount(AdType::Spin), 0);
}

} // namespace
