// The device's ad service: it starts only with a key, and its card pays before it can be closed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/services/AdService.h"

namespace {

using engine::AdFormat;
using engine::AdService;

// Writes the listener calls down as short strings in the order they arrive, so a test can compare
// a whole run at once. The service is shared through Get(), so each test sets its own recorder
// before driving it.
struct Recorder : engine::AdProviderListener {
    std::vector<std::string> calls;
    void OnInitialized() override { calls.push_back("init"); }
    void OnAdLoaded(AdFormat, const std::string& unit) override { calls.push_back("loaded " + unit); }
    void OnAdLoadFailed(AdFormat, const std::string&, int code) override { calls.push_back("failed " + std::to_string(code)); }
    void OnAdDisplayed(AdFormat, const std::string&) override { calls.push_back("displayed"); }
    void OnAdDisplayFailed(AdFormat, const std::string&, int code) override { calls.push_back("display failed " + std::to_string(code)); }
    void OnAdHidden(AdFormat, const std::string&) override { calls.push_back("hidden"); }
    void OnRewardReceived(const std::string&) override { calls.push_back("reward"); }
};

TEST(AdServiceTest, WithoutAKeyNothingStarts) {
    AdService& ads = AdService::Get();
    Recorder r;
    ads.SetListener(&r);
    engine::MemoryLogSink log;
    ads.Initialize("", {});
    ads.Step(1.0);
    EXPECT_FALSE(ads.IsInitialized());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no SDK key"));
    // A load on a service that has not started is dropped without a callback, not even a failure.
    ads.Load(AdFormat::Rewarded, "rv");
    ads.Step(1.0);
    EXPECT_TRUE(r.calls.empty());
}

TEST(AdServiceTest, TheCardPaysAtTheEndOfItsCountdownAndOnlyThenCloses) {
    AdService& ads = AdService::Get();
    Recorder r;
    ads.SetListener(&r);
    ads.SetAutoClose(false);
    // These delays fit the steps below: start-up is done after 0.1, the ad is still loading at 0.3
    // and ready at 0.6, and the card refuses to close at 4.9 but allows it at 5.1.
    ads.Initialize("key", {0.1, 0.5, 5.0});
    ads.Step(0.1);
    ads.Load(AdFormat::Rewarded, "rv");
    ads.Step(0.3);
    EXPECT_FALSE(ads.IsReady(AdFormat::Rewarded, "rv"));
    ads.Step(0.3);
    ASSERT_TRUE(ads.IsReady(AdFormat::Rewarded, "rv"));
    EXPECT_FALSE(ads.IsReady(AdFormat::Rewarded, "other")) << "ready for its own ad unit only";
    ads.Show(AdFormat::Rewarded, "rv");
    EXPECT_TRUE(ads.IsPlaying());
    ads.Step(4.9);
    EXPECT_FALSE(ads.Close());
    ads.Step(0.2);
    EXPECT_TRUE(ads.CanClose());
    EXPECT_TRUE(ads.Close());
    // The reward comes ahead of hidden, and the refused Close left no call behind.
    EXPECT_EQ(r.calls, (std::vector<std::string>{"init", "loaded rv", "displayed", "reward", "hidden"}));

    // A show with nothing loaded fails at once.
    r.calls.clear();
    // The earlier show used up the loaded ad, so this unit needs another Load before it can be
    // shown again.
    ads.Show(AdFormat::Rewarded, "rv");
    EXPECT_EQ(r.calls, std::vector<std::string>{"display failed " + std::to_string(engine::kAdErrorNotReady)});
}

} // namespace
