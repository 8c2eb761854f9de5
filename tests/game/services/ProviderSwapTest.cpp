// The game reaches ads and analytics only through the provider and backend interfaces: another provider
// plugged in (as a phone build plugs in the network's adapter) gets every call and drives the rewards.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "tests/game/services/AdTestRig.h"

namespace {

struct NetworkProvider : engine::AdProvider {
    engine::AdProviderListener* listener = nullptr;
    std::string key;
    bool initialized = false;
    std::vector<std::string> calls;
    std::map<engine::AdFormat, std::string> loaded;

    // Leaves initialized false, so start-up and the completion of initialization are separate
    // steps that the test controls.
    void Initialize(std::string_view sdkKey) override {
        key = sdkKey;
        calls.push_back("init");
    }
    bool IsInitialized() const override { return initialized; }
    void SetListener(engine::AdProviderListener* l) override { listener = l; }
    // Notes the request in the form the test searches for, such as "load Rewarded rv_test".
    // Nothing becomes ready until the test fills in loaded.
    void Load(engine::AdFormat format, const std::string& unit) override {
        calls.push_back(std::string("load ") + engine::AdFormatName(format) + " " + unit);
    }
    // A format counts as ready only for the very unit that was loaded; another unit of the same
    // format is refused.
    bool IsReady(engine::AdFormat format, const std::string& unit) const override {
        auto it = loaded.find(format);
        return it != loaded.end() && it->second == unit;
    }
    void Show(engine::AdFormat format, const std::string& unit) override {
        calls.push_back(std::string("show ") + engine::AdFormatName(format) + " " + unit);
    }
    // Time alone changes nothing here, so no ad can finish without the test saying so.
    void Step(double) override {}
};

struct RecordingBackend : engine::AnalyticsBackend {
    std::map<std::string, std::string> keys;
    std::vector<std::string> events;
    void SetKey(std::string_view service, std::string key) override { keys[std::string(service)] = key; }
    // Stores service, kind and name joined by slashes and drops the parameters.
    void Track(std::string_view service, std::string_view kind, std::string_view name,
               const nlohmann::json&) override {
        events.push_back(std::string(service) + "/" + std::string(kind) + "/" + std::string(name));
    }
};

class ProviderSwapTest : public AdTestRig {
protected:
    NetworkProvider network;
    RecordingBackend backend;
    void SetUp() override {
        // The rig goes first because it resets the settings to their defaults, which would wipe
        // the analytics key set below.
        AdTestRig::SetUp();
        engine::SetAdProvider(&network);
        engine::SetAnalyticsBackend(&backend);
        SDKBundleSettings::Current().gameAnalyticsGameKey = "ga-key";
    }
};

TEST_F(ProviderSwapTest, APluggedInProviderAndBackendCarryTheWholeRewardedVideo) {
    StartAds();
    EXPECT_EQ(network.key, "test-key");
    EXPECT_EQ(backend.keys.at("GameAnalytics"), "ga-key");
    // The flag is raised before the callback, so code that asks IsInitialized from inside it gets
    // the matching answer.
    network.initialized = true;
    network.listener->OnInitialized();
    EXPECT_NE(std::find(network.calls.begin(), network.calls.end(), "load Rewarded rv_test"), network.calls.end());

    // The same order again: the unit is marked ready before the listener hears of it.
    network.loaded[engine::AdFormat::Rewarded] = "rv_test";
    network.listener->OnAdLoaded(engine::AdFormat::Rewarded, "rv_test");
    bool paid = false;
    MyAdManager::Instance().ShowRewardAD(AdType::Spin, [&paid] { paid = true; });
    // Checking the last call shows that nothing else was asked of the provider after the show
    // request.
    EXPECT_EQ(network.calls.back(), "show Rewarded rv_test");
    EXPECT_FALSE(engine::AdService::Get().IsPlaying()) << "the desktop's card stays out of it";
    network.listener->OnAdDisplayed(engine::AdFormat::Rewarded, "rv_test");
    // The reward arrives while the video is still up, and hiding follows; paid is checked only
    // after both and some frames.
    network.listener->OnRewardReceived("rv_test");
    network.listener->OnAdHidden(engine::AdFormat::Rewarded, "rv_test");
    Run(0.5);
    EXPECT_TRUE(paid);
    EXPECT_FALSE(backend.events.empty());
    EXPECT_TRUE(engine::Analytics::Get().Recent(10).empty()) << "nothing reached the desktop's event files";
}

} // namespace
