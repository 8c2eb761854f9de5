// Every analytics event the game sends reaches its service's file as one JSON line.
#include "AdTestRig.h"

#include "engine/core/Log.h"
#include "game/frame/LocalSave.h"
#include "game/frame/Send.h"
#include "game/services/MesUploadMgr.h"
#include "game/services/MyEventManager.h"
#include "game/services/OrbSDKTime.h"

namespace {

// Sends events through the game's own entry points (custom events, upload messages, ad traffic,
// play time) and reads them back from the file of each analytics service. SetUp in the rig points
// analytics at a folder named after the running test and empties it, so each expected list starts
// from nothing. Comparing the whole list from NamesIn checks the order and the absence of extra
// events as well as the names; HasEvent checks only that a name is present.
class AnalyticsEventsTest : public AdTestRig {};

TEST_F(AnalyticsEventsTest, DesignEventsJoinNameAndValuesWithColons) {
    engine::MemoryLogSink log;
    MyEventManager::TrackCustomEvent("production", {3, 2.5, "Egg"});
    MyEventManager::TrackCustomEvent("PrestigeUp");
    // A property bag sends one event per property rather than one joined name, so floor and world
    // give two lines, each starting again with FactoryUnlock.
    MyEventManager::TrackCustomEvent("FactoryUnlock", EventProperties{{"floor", 7}, {"world", 2}});
    EXPECT_EQ(NamesIn("GameAnalytics"), (std::vector<std::string>{"production:3:2.5:Egg", "PrestigeUp",
                                                                   "FactoryUnlock:floor:7", "FactoryUnlock:world:2"}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Sending event production:3:2.5:Egg to GameAnalytics"));
    const auto events = EventsIn("GameAnalytics");
    EXPECT_EQ(events[0]["kind"], "design");
    // The fake clock moves only when a test advances it, so the stamp can be compared for exact
    // equality.
    EXPECT_EQ(events[0]["utc_ms"].get<int64_t>(), clock->UtcNowMs());
}

TEST_F(AnalyticsEventsTest, FiveValuesStillReachTheServiceWithAnErrorLine) {
    engine::MemoryLogSink log;
    // Five values are one over the limit: the error is logged, yet the event goes out with all
    // five.
    MyEventManager::TrackCustomEvent("e", {1, 2, 3, 4, 5});
    EXPECT_TRUE(HasEvent("GameAnalytics", "e:1:2:3:4:5"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "More than  4 events count, please use other methods!"));
    // Drops the error of the five-value call, so the zero below speaks for the four-value call
    // alone.
    log.Clear();
    MyEventManager::TrackCustomEvent("f", {1, 2, 3, 4});
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(AnalyticsEventsTest, UploadMessagesForTowBoatsAndCollectionBoats) {
    MesUploadMgr::Instance().Init();
    MesUploadMgr::UploadTowBoatUnlock(3, 2);
    // World 5: boats of worlds 4..6 number 1..24 across their three worlds, so 17 is the first of world 5's.
    Send::SendMsg(SendType::IllustrationUnlock, {std::any(5), std::any(17)});
    // In the first world the number goes out unchanged, 4 as 4, whereas the 17 above goes out as
    // 9.
    Send::SendMsg(SendType::IllustrationUnlock, {std::any(1), std::any(4)});
    EXPECT_EQ(NamesIn("GameAnalytics"), (std::vector<std::string>{"UploadMsgEvent:TowBoatUnlock:13",
                                                                   "UploadMsgEvent:IllustrationUnlock:5:9",
                                                                   "UploadMsgEvent:IllustrationUnlock:1:4"}));
}

TEST_F(AnalyticsEventsTest, AWatchedVideoReportsItsWholeWayToTheFiles) {
    StartAndLoad();
    EXPECT_TRUE(WatchVideo(AdType::Spin));
    // The two minute events come from starting OrbSDKTime, before any ad. The closing
    // Reward_Loaded is the next video, fetched after the watched one was used up and still within
    // the 5.5 seconds of WatchVideo.
    const std::vector<std::string> expected = {
        "minutes_thousand:0",
        "minutes:0",
        "ad_aa_Total_Event:ad_Total_Interstitial_Loaded",
        "ad_aa_Total_Event:ad_Total_Reward_Loaded",
        "ad_aa_Total_Event:ad_Spin_Reward_BtnClick",
        "ad_aa_Total_Event:ad_Spin_Reward_Showed",
        "ad_aa_Total_Event:ad_aa_Reward_Showed:ad_Spin_Reward_Showed",
        "ad_aa_Total_Event:minutes_Ad_Reward:0",
        "ad_aa_Total_Event:ad_Total_Reward_Showed",
        "Show",
        "ad_aa_Total_Event:ad_Total_Reward_Done",
        "ad_aa_Total_Event:ad_Spin_Reward_Done",
        "ad_aa_Total_Event:ad_Total_Reward_Loaded",
    };
    EXPECT_EQ(NamesIn("GameAnalytics"), expected);
    // Index 9 is the "Show" entry of the list above; adding an event ahead of it shifts this index
    // too.
    EXPECT_EQ(EventsIn("GameAnalytics")[9]["params"]["network"], "MAX");
    EXPECT_TRUE(HasEvent("Firebase", "ad_Total_Reward_Showed"));
    EXPECT_TRUE(HasEvent("Singular", "ad_Total_Reward_Showed"));
    EXPECT_TRUE(HasEvent("Firebase", "ad_Reward_Count_1"));
}

TEST_F(AnalyticsEventsTest, ALoadFailureNamesTheUnitAndTheErrorCode) {
    // Fill is switched off before the start, so the very first interstitial load already fails.
    engine::AdService::Get().SetFill(engine::AdFormat::Interstitial, false);
    StartAds();
    Run(0.5);
    EXPECT_TRUE(HasEvent("GameAnalytics", "ad_aa_Total_Event:ad_Total_Interstitial_LoadFailed:"
                                          "OnInterstitiaLoadlFailedEvent:is_test_204"));
}

TEST_F(AnalyticsEventsTest, KeysAreNeverLoggedNorWritten) {
    SDKBundleSettings::Current().gameAnalyticsGameKey = "secret-ga-key";
    // The sink has to exist before StartAndLoad, or the lines logged while the keys are handed
    // over would escape the search. Both keys contain the word searched for.
    engine::MemoryLogSink log;
    SDKBundleSettings::Current().sdkKey = "secret-sdk-key";
    StartAndLoad();
    WatchVideo(AdType::Offline);
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.text.find("secret"), std::string::npos) << line.text;
    }
    for (const auto& e : EventsIn("GameAnalytics")) EXPECT_EQ(e.dump().find("secret"), std::string::npos);
}

TEST_F(AnalyticsEventsTest, PlayMinutesAreReportedAcrossRestarts) {
    OrbSDKTime& t = OrbSDKTime::Instance();
    t.Start();
    EXPECT_EQ(NamesIn("GameAnalytics"), (std::vector<std::string>{"minutes_thousand:0", "minutes:0"}));
    // OrbSDKTime is stepped by hand because the rig's Run does not update it: 600 steps of one
    // second make 10 minutes.
    for (int i = 0; i < 10 * 60; ++i) t.Update(1.0f);
    EXPECT_EQ(t.CountMinutes(), 10);
    EXPECT_TRUE(HasEvent("GameAnalytics", "minutes:10"));
    EXPECT_TRUE(HasEvent("Singular", "minutes_10"));

    // A restart two days later goes on counting; the first-day report has stopped.
    clock->AdvanceSeconds(2 * 86400);
    // Starting the same instance again stands in for a restart.
    OrbSDKTime::Instance().Start();
    EXPECT_EQ(OrbSDKTime::Instance().m_countDayKey, 2);
    // The count stood at exactly 10 minutes, so 60 more seconds bring minute 11.
    for (int i = 0; i < 60; ++i) OrbSDKTime::Instance().Update(1.0f);
    EXPECT_TRUE(HasEvent("GameAnalytics", "minutes_thousand:11"));
    EXPECT_FALSE(HasEvent("GameAnalytics", "minutes:11"));
}

} // namespace
