// Rewarded videos: the reward is paid only by a finished video, inside its action, within the daily cap.
#include "AdTestRig.h"

#include "engine/core/Log.h"
#include "game/frame/LocalSave.h"
#include "game/frame/Send.h"

namespace {

using engine::AdFormat;
using engine::AdOutcome;
using engine::AdService;

// Follows rewarded videos from the request to the payout, using the desktop ad service on
// simulated time. MyAdManager takes the request, NoAdsMgr keeps the count of the day per
// placement, AdManager the lifetime count, and AdsHandler retries failed loads. Tests set
// outcomes, fill or dates first, run frames, and then check that payout, counts and tips agree.
// Moving the clock alone triggers nothing; the managers notice a change only when Run steps them
// or Init is called again.
class RewardedVideoTest : public AdTestRig {};

TEST_F(RewardedVideoTest, RewardIsPaidOnlyAfterTheVideoEndsAndCountsTheDay) {
    StartAndLoad();
    bool paid = false;
    MyAdManager::Instance().ShowRewardAD(AdType::Spin, [&paid] { paid = true; });
    EXPECT_TRUE(AdService::Get().IsPlaying());
    // Stops inside the video, which ends during the next 1.5 seconds. Until then neither the
    // reward nor the day's count may move.
    Run(4.0);
    EXPECT_FALSE(paid) << "the card still counts down";
    EXPECT_FALSE(AdService::Get().CanClose());
    EXPECT_EQ(NoAdsMgr::Instance().GetRewardPlusCount(AdType::Spin), 0);
    Run(1.5);
    EXPECT_TRUE(paid);
    EXPECT_EQ(NoAdsMgr::Instance().GetRewardPlusCount(AdType::Spin), 1);
    EXPECT_EQ(AdManager::Instance().RewardAdCount(), 1);
    EXPECT_FALSE(AdManager::Instance().IsPlayingAD);
    EXPECT_TRUE(tips.empty());
}

TEST_F(RewardedVideoTest, TheSixteenthFreeUpgradeOfADayShowsTheWaitTipAndPaysNothing) {
    StartAndLoad();
    int paid = 0;
    for (int i = 0; i < 15; ++i) {
        Run(0.5);  // the next video loads
        // A paid video adds 1 and an unpaid one 0, so the total must reach 15.
        paid += WatchVideo(AdType::FreeUpgrade);
    }
    EXPECT_EQ(paid, 15);
    EXPECT_TRUE(NoAdsMgr::Instance().IsMaxRewardPlusCount(AdType::FreeUpgrade));
    Run(0.5);
    // The frames just run gave the next video time to load, so the cap is what refuses this one.
    EXPECT_FALSE(WatchVideo(AdType::FreeUpgrade));
    EXPECT_FALSE(AdService::Get().IsPlaying()) << "no video is shown at the cap";
    // Exactly one tip also means that the fifteen paid videos raised none. It is an assertion
    // because the next line indexes the list.
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0], "Please wait AD count reset!");
    EXPECT_EQ(NoAdsMgr::Instance().GetRewardPlusCount(AdType::FreeUpgrade), 15);
    // Another placement is not held back by this one.
    EXPECT_TRUE(WatchVideo(AdType::Offline));
}

TEST_F(RewardedVideoTest, CapsAndLimitsByPlacement) {
    StartAds();
    struct Case {
        AdType type;
        int limit;
    };
    // A limit of 0 means no cap, not a cap of zero videos.
    for (const Case& c : {Case{AdType::FreeUpgrade, 15}, Case{AdType::Spin, 15}, Case{AdType::CEO, 10},
                          Case{AdType::Offline, 0}, Case{AdType::fly_coin, 0}, Case{AdType::UnlockBoat, 0}}) {
        SCOPED_TRACE(EnumName(c.type));
        EXPECT_EQ(NoAdsMgr::Instance().GetMaxLimitCount(c.type), c.limit);
        // 100 is far beyond both caps, yet an uncapped placement must still not count as full, nor
        // leave a saved key such as Reward_Plus_Offline.
        NoAdsMgr::Instance().AddRewardPlusCount(c.type, 100);
        EXPECT_EQ(NoAdsMgr::Instance().IsMaxRewardPlusCount(c.type), c.limit > 0);
        EXPECT_EQ(LocalSave::HasKey("Reward_Plus_" + EnumName(c.type)), c.limit > 0)
            << "only capped placements keep a count";
    }
}

TEST_F(RewardedVideoTest, CountsStartAgainOnANewDayDuringPlay) {
    StartAndLoad();
    // Start-up on a fresh install counts as a new day; record today so the next midnight is a change.
    TimeMgr::Instance().IsDayInterval();
    NoAdsMgr::Instance().AddRewardPlusCount(AdType::CEO, 10);
    ASSERT_TRUE(NoAdsMgr::Instance().IsMaxRewardPlusCount(AdType::CEO));
    int changes = 0;
    // Registered after the ten videos were added, so their change is not counted.
    Send::RegisterMsg(SendType::RewadPlusCountChange, BroadcastCallBack(this, 1, [&](const SendArgs&) { ++changes; }));

    // 10:00 local; at 23:59 it is still the same day.
    clock->AdvanceSeconds(13 * 3600 + 58 * 60);
    Run(2.0);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(NoAdsMgr::Instance().GetRewardPlusCount(AdType::CEO), 10);
    // The first jump led from 10:00 to 23:58, and two and a half seconds of frames were added; 120
    // more seconds land just after midnight.
    clock->AdvanceSeconds(120);
    Run(2.0);
    EXPECT_GE(changes, 1);
    EXPECT_EQ(NoAdsMgr::Instance().GetRewardPlusCount(AdType::CEO), 0);
    // The placement was at its cap before midnight, so a paid video shows that it is open again.
    EXPECT_TRUE(WatchVideo(AdType::CEO));
}

TEST_F(RewardedVideoTest, CountsStartAgainWhenTheGameStartsOnALaterDay) {
    // Without today's date in the save, a fresh install would count as a new day and clear the 15.
    LocalSave::SetDate(TimeMgr::LAST_DATE_TIME, DateTime::Now().Date());
    LocalSave::SetInt("Reward_Plus_Spin", 15);
    StartAds();
    EXPECT_EQ(NoAdsMgr::Instance().GetRewardPlusCount(AdType::Spin), 15) << "same day: the count stays";

    LocalSave::SetDate(TimeMgr::LAST_DATE_TIME, DateTime::Now().Date().AddDays(-1));
    // Repeats the two Init calls in the order StartAds uses, standing in for a start on the day
    // after the saved date.
    TimeMgr::Instance().Init();
    NoAdsMgr::Instance().Init();
    EXPECT_EQ(NoAdsMgr::Instance().GetRewardPlusCount(AdType::Spin), 0);
}

TEST_F(RewardedVideoTest, VideosThatDoNotPlayPayNothing) {
    StartAndLoad();
    struct Case {
        const char* name;
        AdOutcome outcome;
        bool failedCallback;
        const char* tip;
    };
    // The two failures reach the player differently: a failed display runs the failure callback
    // without a tip, while no fill shows a tip and leaves the callback alone.
    for (const Case& c : {Case{"failed display", AdOutcome::FailDisplay, true, nullptr},
                          Case{"no fill", AdOutcome::NoFill, false, "Not AD Ready,Please Wait!"}}) {
        SCOPED_TRACE(c.name);
        tips.clear();
        Run(10.0);  // whatever was pending has loaded again
        ASSERT_TRUE(AdManager::Instance().IsRewardADReady());
        // Set only after the ready check, so the request begins with a loaded video and fails
        // through the chosen outcome.
        AdService::Get().SetNextOutcome(AdFormat::Rewarded, c.outcome);
        bool paid = false, failed = false;
        MyAdManager::Instance().ShowRewardAD(AdType::TipGift, [&] { paid = true; }, [&] { failed = true; });
        Run(6.0);
        EXPECT_FALSE(paid);
        EXPECT_EQ(failed, c.failedCallback);
        EXPECT_EQ(tips.size(), c.tip ? 1u : 0u);
        if (c.tip && !tips.empty()) {
            EXPECT_EQ(tips[0], c.tip);
        }
        // The playing flag must be down after a failure as well.
        EXPECT_FALSE(AdManager::Instance().IsPlayingAD);
    }
    EXPECT_EQ(AdManager::Instance().RewardAdCount(), 0);
}

TEST_F(RewardedVideoTest, AFailedLoadIsRetriedWithGrowingDelays) {
    // The delay is 2 to the power of the attempt, with the attempt held at 6: the fifth waits 32
    // seconds, the sixth 64, and the ninth still 64.
    for (auto [attempt, delay] : std::vector<std::pair<int, float>>{{1, 2}, {2, 4}, {5, 32}, {6, 64}, {9, 64}})
        EXPECT_FLOAT_EQ(AdsHandler::RetryDelay(attempt), delay) << "attempt " << attempt;

    AdService::Get().SetFill(AdFormat::Rewarded, false);
    StartAds();
    Run(0.35);  // started and the first load failed
    AdsHandler& h = AdManager::Instance().Handler();
    EXPECT_EQ(h.RewardRetryAttempt(), 1);
    // The tolerance allows for frames of 0.05 seconds that may already have run off the delay.
    EXPECT_NEAR(h.RewardRetryIn(), 2.0f, 0.1f);
    // Covers the 2 second delay and the second failure, after which the wait is 4 seconds.
    Run(2.3);
    EXPECT_EQ(h.RewardRetryAttempt(), 2);
    // Fill returns while that wait is running; the 4.3 seconds below cover the rest of it and the
    // load.
    AdService::Get().SetFill(AdFormat::Rewarded, true);
    Run(4.3);
    EXPECT_TRUE(h.IsRewardReady());
    EXPECT_EQ(h.RewardRetryAttempt(), 0) << "a successful load starts the delays over";
}

TEST_F(RewardedVideoTest, LifetimeCountEventsFireOnlyAtTheirCounts) {
    StartAds();
    // Sets the counts directly instead of playing videos. 21 goes one past the last milestone to
    // show that it fires nothing.
    for (int i = 1; i <= 21; ++i) AdManager::Instance().SetRewardAdCount(i);
    std::vector<std::string> counts;
    for (const auto& name : NamesIn("Firebase"))
        if (name.starts_with("ad_Reward_Count_")) counts.push_back(name);
    EXPECT_EQ(counts, (std::vector<std::string>{"ad_Reward_Count_1", "ad_Reward_Count_5", "ad_Reward_Count_10",
                                                "ad_Reward_Count_15", "ad_Reward_Count_20"}));
    EXPECT_TRUE(HasEvent("Singular", "ad_Reward_Count_20"));
    // The saved count follows every value, including those without an event.
    EXPECT_EQ(LocalSave::GetInt("PLAYER_AD_COUNT", 0), 21);
}

} // namespace
