// Research upgrades: prices and bonuses per level, paying for them, the free level for a video, the floors
// using the bonus, and levels kept across launches.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "game/economy/FactoryInfo.h"
#include "game/economy/FactoryMgr.h"

#include <cmath>

#include "engine/core/DevConsole.h"
#include "engine/services/AdService.h"
#include "engine/services/Analytics.h"
#include "game/frame/CoDelegator.h"
#include "game/frame/LocalSave.h"
#include "game/progression/upgrades/UpgradeMgr.h"
#include "game/services/AdManager.h"
#include "game/services/MyAdManager.h"
#include "game/services/NoAdsMgr.h"
#include "game/services/SDKBundle.h"
#include "game/services/SDKBundleSettings.h"
#include "tests/game/economy/EconomyWorld.h"

namespace {

// Rows of the shipped research table used below.
constexpr int kSpeed = 1;      // Common ConveyorSpeed: 500 base, +0.1 a level, 10 levels, rate 0.6
constexpr int kPrice = 2;      // Common ProductPrice: 300 base, +0.25 a level, 20 levels, rate 0.5
constexpr int kCollect = 5;    // Common AutoCollectTime: +1 min a level
constexpr int kCost = 7;       // Common ResearchCost: -3% a level
constexpr int kTugs = 11;      // Epic ConveyorSpeed: 30 diamonds + 15 a level, +0.1 a level, 5 levels
constexpr int kCharter = 10;   // Epic ProductPrice: 20 diamonds + 10 a level, +0.5 a level

// Common rows carry the id of their own factory and epic rows carry factory 0, so every test picks
// a row by table index and factory together.
class UpgradeMgrTest : public EconomyWorld {
  protected:
    void SetUp() override {
        EconomyWorld::SetUp();
        // Runs after the base has set its world up. The manager is a singleton, so without this
        // Init it would keep the levels the previous test bought.
        upgrades.Init();
    }

    // Returns the manager's own object, so SetLv or Upgrade on it changes what the game sees. A
    // missing pair records a failure and hands back the first row, because a function returning a
    // reference has to return something; the checks that follow then speak of the wrong row.
    UpgradeInfo& Row(int index, int factory) {
        for (const auto& info : upgrades.All())
            if (info->refUpgrade->Index == index && info->FactoryID == factory) return *info;
        ADD_FAILURE() << "no upgrade " << index << " of factory " << factory;
        return *upgrades.All().front();
    }
    // Raises the levels through Upgrade(true), which the tests call without first providing coins
    // or diamonds. Payment itself is tested through the console command instead.
    void Buy(int index, int factory, int levels) {
        for (int i = 0; i < levels; ++i) Row(index, factory).Upgrade(true);
    }
    // Runs one developer console line and returns its JSON answer, from which the tests read
    // fields such as "lv", "error" or "ok".
    nlohmann::json Do(const std::string& line) { return engine::DevConsole::Get().Execute(line); }

    UpgradeMgr& upgrades = UpgradeMgr::Instance();
};

// Common rows exist once for each of the 8 factories, but the common list shows just those of the
// current one: 9 rows at a time, out of 9 x 8 + 6 = 78 in all.
TEST_F(UpgradeMgrTest, EveryCommonRowExistsOncePerFactoryAndEpicRowsOnce) {
    EXPECT_EQ(upgrades.GetTypeList(UpgradeType::Epic).size(), 6u);
    const auto common = upgrades.GetTypeList(UpgradeType::Common);
    ASSERT_EQ(common.size(), 9u);
    for (const UpgradeInfo* info : common) EXPECT_EQ(info->FactoryID, 1);
    // Changing the current factory is enough to change the list; the manager is not initialised
    // again.
    mgr.SetCurFactoryID(3);
    for (const UpgradeInfo* info : upgrades.GetTypeList(UpgradeType::Common)) EXPECT_EQ(info->FactoryID, 3);
    EXPECT_EQ(upgrades.All().size(), 9u * 8u + 6u);
}

TEST_F(UpgradeMgrTest, PricesFollowTheLevelTheFactoryAndTheResearchDiscount) {
    struct Case {
        int index, factory, lv;
        double cost;
    };
    // Common: base x 10^n x p with x = 2 x 0.43 x (lv + 1) x rate, n = whole part, p = 1 + fraction.
    for (const Case& c : {Case{kPrice, 1, 0, 300 * 1.43}, Case{kPrice, 1, 4, 300 * 100 * 1.15},
                          Case{kSpeed, 1, 0, 500 * 1.516}, Case{kPrice, 2, 0, 300 * 1.43 * 1e5},
                          Case{kPrice, 8, 4, 300 * 100 * 1.15 * 1e35}, Case{kTugs, 0, 0, 30},
                          Case{kTugs, 0, 3, 75}}) {
        UpgradeInfo& info = Row(c.index, c.factory);
        // Levels set here outlast their case. The last case for the price row of factory 1 leaves
        // it at level 4, so the discount check below starts from 300 x 100 x 1.15 = 34500.
        info.SetLv(c.lv);
        // The tolerance is a millionth of the price, since the costs run from 30 to above 1e39 and
        // no fixed margin would suit both ends.
        EXPECT_NEAR(info.GetCost(), c.cost, c.cost * 1e-6) << c.index << " factory " << c.factory << " lv " << c.lv;
    }
    // Four levels of the discount in factory 1 take 12% off its prices and leave factory 2's alone.
    const double before1 = Row(kPrice, 1).GetCost(), before2 = Row(kPrice, 2).GetCost();
    // The steps add up and do not compound: 4 x 3% gives a factor of 0.88, so 34500 becomes 30360.
    // Compounding would give 0.97^4 = 0.885, which the tolerance would reject.
    Buy(kCost, 1, 4);
    EXPECT_NEAR(Row(kPrice, 1).GetCost(), before1 * 0.88, before1 * 1e-6);
    EXPECT_EQ(Row(kPrice, 2).GetCost(), before2);
}

TEST_F(UpgradeMgrTest, CommonPricesKeepPaceWithWhatTheFactoryEarns) {
    // Beside the table's price, a thousandth of the base price in minutes of the factory's canal income,
    // 1.6 times as many every level: research never becomes small change as the factory grows.
    FactoryInfo& factory = *FactoryMgr::Instance().GetFacotryInfoFromID(1);
    // Written straight into the factory so that the income is a round number: 1000 a second is
    // 60000 a minute, and 0.3 minutes of it adds 18000 to the table's 429.
    factory.FloorsPerSecondIncome = 1000.0;
    UpgradeInfo& price = Row(kPrice, 1);
    auto near = [](double got, double want) { EXPECT_NEAR(got, want, want * 1e-6); };
    near(price.GetCost(), 300 * 1.43 + 1000.0 * 60 * 0.3);
    price.SetLv(4);
    // At level 4 the income part is 18000 x 6.5536 = 117964.8, on top of the table's 34500.
    near(price.GetCost(), 300 * 100 * 1.15 + 1000.0 * 60 * 0.3 * std::pow(1.6, 4));
    near(Row(kPrice, 2).GetCost(), 300 * 1.43 * 1e5); // another factory's income is not this one's
    EXPECT_EQ(Row(kTugs, 0).GetCost(), 30.0) << "epic research is priced in diamonds, as the table says";
    // Puts the hand-set income back to zero, as the factory belongs to a singleton that outlives
    // this test.
    factory.FloorsPerSecondIncome = 0.0;
}

TEST_F(UpgradeMgrTest, BonusesSumPerFactoryWithEveryEpicLevel) {
    EXPECT_EQ(upgrades.GetProfit(ProfitType::ConveyorSpeed, 1), 0.0f);
    Buy(kSpeed, 1, 3);
    Buy(kTugs, 0, 2);
    // Three common levels and two epic ones at 0.1 each give 0.5. The comparison is approximate
    // because 0.1 has no exact float value.
    EXPECT_FLOAT_EQ(upgrades.GetProfit(ProfitType::ConveyorSpeed, 1), 0.5f);
    EXPECT_FLOAT_EQ(upgrades.GetProfit(ProfitType::ConveyorSpeed, 2), 0.2f) << "only the epic levels";
    EXPECT_EQ(upgrades.GetProfit(ProfitType::ProductPrice, 1), 0.0f);

    EXPECT_EQ(Row(kSpeed, 1).GetProfitStr(1), "+10%") << "one level";
    // The argument 0 asks for the total of this row alone: its 3 levels make 30%, although the
    // factory's whole speed bonus is 50% with the epic levels.
    EXPECT_EQ(Row(kSpeed, 1).GetProfitStr(0), "+30%") << "the current total";
    Buy(kCollect, 1, 2);
    EXPECT_EQ(Row(kCollect, 1).GetProfitStr(0), "+2 min");
    Buy(kCost, 1, 1);
    EXPECT_EQ(Row(kCost, 1).GetProfitStr(0), "-3%");
    // A value outside the enum gives an empty text, so an unknown bonus type shows nothing.
    EXPECT_EQ(UpgradeInfo::ProfitText(static_cast<ProfitType>(42), 1.0f), "");
}

TEST_F(UpgradeMgrTest, APaidLevelTakesThePriceAndATooDearOneIsRefused) {
    UpgradeInfo& price = Row(kPrice, 1);
    currency.SetGold(400);
    EXPECT_FALSE(price.CanUpgrade()) << "429 coins needed";
    // The command names a row by index alone. For a common row the level goes to the current
    // factory, here factory 1.
    const auto refused = Do("do upgrade.buy 2");
    EXPECT_EQ(refused["error"], "cannot afford");
    // A refusal must leave both sides untouched: no level gained and no coins taken.
    EXPECT_EQ(price.Lv(), 0);
    EXPECT_EQ(currency.Gold(), 400.0);

    currency.SetGold(1000);
    const auto bought = Do("do upgrade.buy 2");
    EXPECT_EQ(bought["lv"], 1);
    EXPECT_EQ(price.Lv(), 1);
    EXPECT_EQ(currency.Gold(), 1000.0 - 429.0);

    // Epic rows are paid in diamonds.
    currency.SetDiamond(40);
    // The first level costs 30 of the 40 diamonds. The second costs 30 + 15 = 45, so the 10 left
    // over are too few and the next call is refused.
    EXPECT_EQ(Do("do upgrade.buy 11")["lv"], 1);
    EXPECT_EQ(currency.Diamond(), 10.0);
    EXPECT_EQ(Do("do upgrade.buy 11")["error"], "cannot afford") << "45 diamonds now";
    EXPECT_EQ(currency.Diamond(), 10.0);

    // Level 5 is the last one of this row. With a million diamonds at hand, only the level can be
    // the reason for the refusals that follow.
    Row(kTugs, 0).SetLv(5);
    currency.SetDiamond(1e6);
    EXPECT_FALSE(Row(kTugs, 0).CanUpgrade()) << "at the top level";
    EXPECT_EQ(Row(kTugs, 0).CanFreeUpgradeCount(), 0);
    EXPECT_EQ(Do("do upgrade.buy 11")["error"], "at the top level");
    // An index the table does not have is answered with "ok" false.
    EXPECT_EQ(Do("do upgrade.buy 99")["ok"], false);
}

TEST_F(UpgradeMgrTest, TheFloorsUseTheBonusAsSoonAsItIsBought) {
    FloorInfo& floor = Floor(1, 1);
    ASSERT_TRUE(floor.TryUnlock(false, false));
    // The gain is read before any bonus is bought, so the later check compares against a floor
    // with a multiplier of 1.
    const double gain = floor.GetGain();
    const float speed = floor.ConveyorSpeedMul;
    EXPECT_EQ(speed, 1.0f);
    Buy(kSpeed, 1, 1);
    Buy(kPrice, 1, 2);
    Buy(kCharter, 0, 1);
    EXPECT_FLOAT_EQ(floor.ConveyorSpeedMul, 1.1f);
    // Common and epic price bonuses are added before they multiply the gain. Multiplying them with
    // each other would give 1.5 x 1.5 = 2.25 instead of 2.
    EXPECT_NEAR(floor.GetGain(), gain * 2.0, gain * 1e-6) << "1 + 0.25 x 2 + 0.5";
    // Floor ids run on through the factories, so floor 6 belongs to factory 2. The one epic level
    // bought here raises prices, not speed, so this floor must stay at exactly 1.
    EXPECT_EQ(Floor(2, 6).ConveyorSpeedMul, 1.0f) << "another factory's canals are not faster";
}

TEST_F(UpgradeMgrTest, LevelsAreSavedAtOnceAndAWorldResetClearsThem) {
    Buy(kPrice, 3, 2);
    Buy(kTugs, 0, 1);
    // The key is built from the row index and the factory, with 0 for epic rows. Changing its form
    // would lose the levels of existing saves.
    EXPECT_EQ(LocalSave::GetInt("2_3_UpgradeLv", -1), 2);
    EXPECT_EQ(LocalSave::GetInt("11_0_UpgradeLv", -1), 1);
    Restart();
    // Reads the levels back from the store, which is what makes the checks below a test of the
    // save and not of memory.
    upgrades.Init();
    EXPECT_EQ(Row(kPrice, 3).Lv(), 2);
    EXPECT_EQ(Row(kTugs, 0).Lv(), 1);
    EXPECT_FLOAT_EQ(Floor(3, 11).productPriceMul, 1.5f) << "the relaunched floors read the saved levels";

    upgrades.Reset();
    // The second Init reads the store again, so a level of 0 shows that Reset cleared the saved
    // levels too and not just those in memory.
    upgrades.Init();
    EXPECT_EQ(Row(kPrice, 3).Lv(), 0);
    EXPECT_EQ(Row(kTugs, 0).Lv(), 0);
}

/// The free level: only the watched video's reward raises it, and it costs nothing.
class FreeUpgradeTest : public UpgradeMgrTest {
  protected:
    void SetUp() override {
        UpgradeMgrTest::SetUp();
        folder = std::filesystem::temp_directory_path() / "harbour_free_upgrade";
        std::filesystem::remove_all(folder);
        engine::Analytics::Get().SetFolder(folder);
        SDKBundleSettings& s = SDKBundleSettings::Current();
        // Starts from default settings, so nothing set by an earlier test remains. All settings
        // must be in place before the Init calls below use them.
        s = SDKBundleSettings{};
        s.sdkKey = "test-key";
        s.desktop = {"rv_test", "is_test", "bn_test"};
        s.enableOpenIntervalTime = false;
        s.serviceTiming = {0.1, 0.2, 5.0};
        MyAdManager::SetTipHandler([](const std::string&) {});
        NoAdsMgr::Instance().Init();
        SDKBundle::Init();
        AdManager::Instance().Init();
        MyAdManager::Instance().Init();
        // The rewarded video becomes ready only after some frames have passed, so the services get
        // half a second before the readiness check.
        RunAds(0.5);
        ASSERT_TRUE(AdManager::Instance().IsRewardADReady());
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    void RunAds(double seconds) {
        // The small margin keeps rounding in the summed time from adding one frame too many.
        for (double t = 0; t < seconds - 1e-9; t += kDt) {
            // The frame steps first because the ad manager is then given that frame's deltas.
            // Waiting coroutines run last, after the ads have moved on.
            BalanceBot::StepGameFrame(kDt);
            AdManager::Instance().Update(engine::GetFrameTime().deltaTime(), engine::GetFrameTime().unscaledDeltaTime());
            CoDelegator::Step();
        }
    }
    std::filesystem::path folder;
};

TEST_F(FreeUpgradeTest, TheLevelComesOnlyWithTheEndOfTheVideo) {
    UpgradeInfo& price = Row(kPrice, 1);
    // With no coins the 429 price is out of reach, which is the condition for offering a free
    // level.
    EXPECT_EQ(price.CanFreeUpgradeCount(), 1) << "too dear for coins, so offered for a video";
    EXPECT_EQ(Do("do upgrade.buy 2 ad")["video"], "requested");
    EXPECT_EQ(price.Lv(), 0) << "nothing before the video has played";
    // Long enough for the requested video to play to its end and for its reward to arrive.
    RunAds(5.5);
    EXPECT_EQ(price.Lv(), 1);
    EXPECT_EQ(currency.Gold(), 0.0);
    // A finished video also counts against the daily number for this kind of reward.
    EXPECT_EQ(NoAdsMgr::Instance().GetRewardPlusCount(AdType::FreeUpgrade), 1);

    // Has to be set before the request, as it decides how the next rewarded video ends.
    engine::AdService::Get().SetNextOutcome(engine::AdFormat::Rewarded, engine::AdOutcome::FailDisplay);
    Do("do upgrade.buy 2 ad");
    RunAds(5.5);
    EXPECT_EQ(price.Lv(), 1) << "a failed video gives nothing";

    // Level 2 costs 300 x 1.86 = 558, so a billion coins removes the offer. The console command
    // obeys the same condition.
    currency.SetGold(1e9);
    EXPECT_EQ(price.CanFreeUpgradeCount(), 0) << "affordable: no video offer";
    EXPECT_EQ(Do("do upgrade.buy 2 ad")["error"], "no free level on offer");
}

} // namespace
