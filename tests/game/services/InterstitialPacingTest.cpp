// Interstitials: the cool-down after the app opens, the interval between them, and a video restarting it.
#include "AdTestRig.h"

#include "engine/core/Log.h"
#include "game/frame/LocalSave.h"

namespace {

// Checks when an interstitial may appear by moving simulated time to just before and just after
// each limit. Tests change the settings first, then start the managers, then let Run advance the
// frames, and finally ask through Shows. An open cool-down, the regular interval and a watched
// video each hold the next interstitial back, and a refused request must leave the count alone.
class InterstitialPacingTest : public AdTestRig {
protected:
    // Replaces the rig's defaults, which have the open cool-down off and a 30 second interval.
    // Both users call it before starting the ads.
    void OpenInterval(float first, float later, float regular) {
        SDKBundleSettings& s = SDKBundleSettings::Current();
        s.enableOpenIntervalTime = true;
        s.firstOpenInterstitialIntervalTime = first;
        s.OpenInterstitialIntervalTime = later;
        s.interstitialIntervalTime = regular;
    }
    // Judges by the count, which rises at once when an interstitial opens. A true result leaves
    // that interstitial on screen, so run the frames past its end before asking again.
    bool Shows() {
        const int before = AdManager::Instance().InterstitialAdCount();
        MyAdManager::Instance().ShowInterstitialAD();
        return AdManager::Instance().InterstitialAdCount() == before + 1;
    }
};

TEST_F(InterstitialPacingTest, WithoutAnOpenIntervalTheFirstIsAllowedAtOnce) {
    StartAndLoad();
    EXPECT_TRUE(AdManager::Instance().IsInterstitialCanShow());
    bool closed = false;
    MyAdManager::Instance().ShowInterstitialAD([&] { closed = true; });
    EXPECT_EQ(AdManager::Instance().InterstitialAdCount(), 1);
    EXPECT_TRUE(AdManager::Instance().IsPlayingAD);
    Run(5.5);
    EXPECT_TRUE(closed) << "the done callback runs when it closes";
    EXPECT_FALSE(AdManager::Instance().IsPlayingAD);
    // The interval counts from the close.
    Run(29.0);
    // The interstitial closed during the 5.5 second run, so fewer than 30 seconds have passed
    // since. Counted from its opening, 34.5 seconds would have gone by and this request would
    // succeed.
    EXPECT_FALSE(Shows());
    Run(1.5);
    EXPECT_TRUE(Shows());
}

TEST_F(InterstitialPacingTest, TheOpenCoolDownShowsNothingAndCountsNothing) {
    struct Case {
        const char* name;
        bool firstLaunch;
        float readyAfter;  // seconds after start
    };
    // First launch 60 s (longer than the 20 s interval: ready when the cool-down ends); a later launch
    // 12 s (shorter: the remaining 8 s of the interval follow).
    for (const Case& c : {Case{"first launch", true, 60.0f}, Case{"later launch", false, 20.0f}}) {
        SCOPED_TRACE(c.name);
        // The flag selects the cool-down, so it is stored before the managers start.
        LocalSave::SetInt(AdManager::AD_IS_FIRST_OPEN, c.firstLaunch ? 1 : 0);
        OpenInterval(60, 12, 20);
        // Gives the second pass a fresh ad service instead of the state left by the first.
        engine::AdService::Get().Reset();
        StartAds();
        engine::MemoryLogSink log;
        // Stops a second early, at 59 or 19 seconds; the 1.5 seconds further down lead to 60.5 or
        // 20.5.
        Run(c.readyAfter - 1.0f);
        EXPECT_FALSE(Shows());
        EXPECT_FALSE(AdManager::Instance().IsInterstitialCanShow());
        Run(1.5);
        EXPECT_TRUE(AdManager::Instance().IsInterstitialCanShow());
        EXPECT_TRUE(Shows());
        // The fallback is 1, so reading 0 proves that the flag was stored as used.
        EXPECT_EQ(LocalSave::GetInt(AdManager::AD_IS_FIRST_OPEN, 1), 0);
        // Lets the interstitial opened by Shows finish before the next pass.
        Run(6.0);
        LocalSave::SetInt(AdManager::PLAYER_INTERSTITIAL_AD_COUNT, 0);
    }
}

TEST_F(InterstitialPacingTest, AskingDuringTheCoolDownLogsWhyAndDoesNotCount) {
    OpenInterval(60, 60, 20);
    StartAndLoad();
    engine::MemoryLogSink log;
    EXPECT_FALSE(Shows());
    EXPECT_TRUE(log.Contains("Skip Inter, CutDown Open Time"));
    EXPECT_EQ(LocalSave::GetInt(AdManager::PLAYER_INTERSTITIAL_AD_COUNT, 0), 0);
}

TEST_F(InterstitialPacingTest, AWatchedVideoDelaysTheNextInterstitialByAFullInterval) {
    StartAndLoad();
    // Nothing holds interstitials back yet, so the refusal after the video can only be the video's
    // doing.
    ASSERT_TRUE(AdManager::Instance().IsInterstitialCanShow());
    bool paid = false;
    MyAdManager::Instance().ShowRewardAD(AdType::fly_coin, [&] { paid = true; });
    Run(5.5);
    ASSERT_TRUE(paid);
    EXPECT_FALSE(AdManager::Instance().IsInterstitialCanShow());
    Run(29.0);
    EXPECT_FALSE(Shows());
    Run(1.5);
    EXPECT_TRUE(Shows());
}

TEST_F(InterstitialPacingTest, AMissingInterstitialIsReportedOncePerFiveSeconds) {
    engine::AdService::Get().SetFill(engine::AdFormat::Interstitial, false);
    StartAds();
    Run(0.5);
    // No frame runs between these three requests, so they share one report. The request 5.5
    // seconds later adds the second.
    for (int i = 0; i < 3; ++i) Shows();
    Run(5.5);
    Shows();
    int reports = 0;
    for (const auto& n : NamesIn("GameAnalytics")) reports += n == "ad_aa_Total_Event:ad_Total_Interstitial_Not_Load";
    EXPECT_EQ(reports, 2);
    EXPECT_EQ(AdManager::Instance().InterstitialAdCount(), 0);
}

} // namespace
