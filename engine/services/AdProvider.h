// The ad provider the game talks to: rewarded videos and interstitials, loaded, shown and reported back.
#pragma once

#include <string>
#include <string_view>

namespace engine {

enum class AdFormat { Interstitial = 0, Rewarded = 1, Banner = 2 };

const char* AdFormatName(AdFormat format);

/// Error codes a provider reports with failed loads and displays.
inline constexpr int kAdErrorNoFill = 204;
inline constexpr int kAdErrorNotReady = -24;
inline constexpr int kAdErrorDisplayFailed = -23;

/// What a provider tells the game. Every call arrives on the main thread, from within Step or a request.
class AdProviderListener {
public:
    virtual ~AdProviderListener() = default;
    virtual void OnInitialized() {}
    virtual void OnAdLoaded(AdFormat, const std::string& /*adUnit*/) {}
    virtual void OnAdLoadFailed(AdFormat, const std::string& /*adUnit*/, int /*errorCode*/) {}
    virtual void OnAdDisplayed(AdFormat, const std::string& /*adUnit*/) {}
    virtual void OnAdDisplayFailed(AdFormat, const std::string& /*adUnit*/, int /*errorCode*/) {}
    virtual void OnAdHidden(AdFormat, const std::string& /*adUnit*/) {}
    virtual void OnAdClicked(AdFormat, const std::string& /*adUnit*/) {}
    virtual void OnRewardReceived(const std::string& /*adUnit*/) {}
    virtual void OnAdRevenuePaid(AdFormat, const std::string& /*adUnit*/, double /*revenue*/) {}
};

/// An ad mediation service as the game sees it. A phone build plugs in the network's own adapter; the
/// desktop has the local stand-in (AdService), which is also the provider until another is set.
class AdProvider {
public:
    virtual ~AdProvider() = default;

    /// Starts the provider. An empty key is refused with an error line (the key itself is never logged).
    virtual void Initialize(std::string_view sdkKey) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SetListener(AdProviderListener* listener) = 0;

    virtual void Load(AdFormat format, const std::string& adUnit) = 0;
    virtual bool IsReady(AdFormat format, const std::string& adUnit) const = 0;
    virtual void Show(AdFormat format, const std::string& adUnit) = 0;

    /// Hands over what happened since the last frame; called once a frame with the real (unscaled) step.
    virtual void Step(double unscaledDt) = 0;
};

/// The provider in use: the one set last, else the local stand-in.
AdProvider& GetAdProvider();
/// Uses this provider from now on (it must outlive its use); null goes back to the local stand-in.
void SetAdProvider(AdProvider* provider);

} // namespace engine
