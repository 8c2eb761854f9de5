// The desktop's stand-in ad provider: rewarded videos and interstitials played as a local card.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/services/AdProvider.h"

namespace engine {

/// How the next ad of a format ends; tests and the console switch it.
enum class AdOutcome {
    Complete,    ///< plays its countdown through (a rewarded video then pays)
    FailDisplay, ///< the loaded ad fails when it is asked to show
    NoFill,      ///< the loaded ad expires and the next load finds nothing to fill
};

/// The local stand-in for an ad network. There is no network: an ad "loads" after a short wait and "plays" as a
/// full-screen card with a countdown. When the countdown ends a rewarded video pays its reward and the card
/// may be closed; with auto-close on (the headless game) it closes by itself at that moment.
///
/// One ad of each format is held at a time. Time passes only through Step, on unscaled time, so the card
/// runs while the game is paused. Beside the provider's calls it has the controls of the card (close, click)
/// and the switches that tests and the console use to make the next ad fail.
class AdService : public AdProvider {
public:
    static AdService& Get();

    struct Timing {
        double initSeconds = 0.2; ///< from Initialize to OnInitialized
        double loadSeconds = 0.5; ///< from a load request to its result
        double playSeconds = 5.0; ///< the card's countdown
    };

    /// How long the stand-in takes to start, to load and to play (the settings file gives them).
    void SetTiming(const Timing& timing) { m_timing = timing; }

    void Initialize(std::string_view sdkKey) override;
    /// Sets the timing, then starts.
    void Initialize(std::string_view sdkKey, const Timing& timing) {
        SetTiming(timing);
        Initialize(sdkKey);
    }
    bool IsInitialized() const override { return m_initialized; }
    void SetListener(AdProviderListener* listener) override { m_listener = listener; }

    void Load(AdFormat format, const std::string& adUnit) override;
    bool IsReady(AdFormat format, const std::string& adUnit) const override;
    void Show(AdFormat format, const std::string& adUnit) override;

    void Step(double unscaledDt) override;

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
    AdProviderListener* m_listener = nullptr;
    bool m_starting = false;
    double m_initLeft = 0;
    bool m_initialized = false;
    bool m_autoClose = true;
};

} // namespace engine
