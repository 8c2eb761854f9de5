// The local ad mediation service: loads, shows and reports rewarded videos and interstitials on the device.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class AdFormat { Interstitial = 0, Rewarded = 1, Banner = 2 };

const char* AdFormatName(AdFormat format);

/// How the next ad of a format ends; tests and the console switch it.
enum class AdOutcome {
    Complete,    ///< plays its countdown through (a rewarded video then pays)
    FailDisplay, ///< the loaded ad fails when it is asked to show
    NoFill,      ///< the loaded ad expires and the next load finds nothing to fill
};

/// Error codes the service reports with failed loads and displays.
inline constexpr int kAdErrorNoFill = 204;
inline constexpr int kAdErrorNotReady = -24;
inline constexpr int kAdErrorDisplayFailed = -23;

/// What the service tells its user. Every call arrives on the main thread from within Step or a request.
class AdServiceListener {
public:
    virtual ~AdServiceListener() = default;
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

/// The device's own ad service. There is no network: an ad "loads" after a short wait and "plays" as a
/// full-screen card with a countdown. When the countdown ends a rewarded video pays its reward and the card
/// may be closed; with auto-close on (the headless game) it closes by itself at that moment.
///
/// One ad of each format is held at a time. Time passes only through Step, on unscaled time, so the card
/// runs while the game is paused.
class AdService {
public:
    static AdService& Get();

    struct Timing {
        double initSeconds = 0.2; ///< from Initialize to OnInitialized
        double loadSeconds = 0.5; ///< from a load request to its result
        double playSeconds = 5.0; ///< the card's countdown
    };

    /// Starts the service. An empty key is refused with an error line (the key itself is never logged).
    void Initialize(std::string_view sdkKey, const Timing& timing);
    bool IsInitialized() const { return m_initialized; }
    void SetListener(AdServiceListener* listener) { m_listener = listener; }

    void Load(AdFormat format, const std::string& adUnit);
    bool IsReady(AdFormat format, const std::string& adUnit) const;
    void Show(AdFormat format, const std::string& adUnit);

    void Step(double unscaledDt);

    // The card on screen.
    bool IsPlaying() const { return m_playing.has_value(); }
    AdFormat PlayingFormat() const;
    double SecondsLeft() const;
    bool CanClose() const;
    /// Closes the card once its countdown has ended; false (and nothing happens) before.
    bool Close();
    /// The player taps the card.
    void Click();
    void SetAutoClose(bool autoClose) { m_autoClose = autoClose; }
    bool AutoClose() const { return m_autoClose; }

    // Switches for tests and the console.
    void SetFill(AdFormat format, bool fill);
    void SetNextOutcome(AdFormat format, AdOutcome outcome);
    AdOutcome NextOutcome(AdFormat format) const;

    /// Back to a fresh, uninitialised service (tests).
    void Reset();

private:
    enum class SlotState { Idle, Loading, Loaded };
    struct Slot {
        SlotState state = SlotState::Idle;
        std::string adUnit;
        double timeLeft = 0;
        bool fill = true;
        bool failNextLoad = false;
        AdOutcome next = AdOutcome::Complete;
    };
    struct Playing {
        AdFormat format;
        std::string adUnit;
        double timeLeft;
        bool finished;
    };

    Slot& SlotOf(AdFormat format) { return m_slots[static_cast<int>(format)]; }
    const Slot& SlotOf(AdFormat format) const { return m_slots[static_cast<int>(format)]; }
    void FinishLoad(AdFormat format);
    void FinishCountdown();

    Slot m_slots[3];
    std::optional<Playing> m_playing;
    Timing m_timing;
    AdServiceListener* m_listener = nullptr;
    bool m_starting = false;
    double m_initLeft = 0;
    bool m_initialized = false;
    bool m_autoClose = true;
};

} // namespace engine
