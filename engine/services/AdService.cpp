/*
 * Simulates an ad network with timers that advance only in Step: first the start-up wait, then
 * pending loads and the card's countdown. Each format has a slot that goes from Idle through
 * Loading to Loaded; Show empties it and moves the ad into m_playing, which the formats share. The
 * listener is called directly from the request or step that caused the event, so state is updated
 * before callbacks that may call back in.
 */
#include "engine/services/AdService.h"

#include "engine/core/Log.h"

namespace engine {

const char* AdFormatName(AdFormat format) {
    switch (format) {
    case AdFormat::Interstitial: return "Interstitial";
    case AdFormat::Rewarded: return "Rewarded";
    case AdFormat::Banner: return "Banner";
    }
    return "?";
}

AdService& AdService::Get() {
    static AdService service;
    return service;
}

namespace {
AdProvider* g_provider = nullptr;
} // namespace

AdProvider& GetAdProvider() { return g_provider != nullptr ? *g_provider : AdService::Get(); }

void SetAdProvider(AdProvider* provider) { g_provider = provider; }

void AdService::Reset() {
    for (Slot& s : m_slots) s = Slot{};
    m_playing.reset();
    m_timing = Timing{};
    m_listener = nullptr;
    m_starting = false;
    m_initLeft = 0;
    m_initialized = false;
    m_autoClose = true;
}

void AdService::Initialize(std::string_view sdkKey) {
    // A repeated call during or after start-up neither restarts the wait nor sends OnInitialized
    // twice. A refused empty key leaves both flags false, so a later call can still start.
    if (m_initialized || m_starting) return;
    if (sdkKey.empty()) {
        LogError("Ad service: no SDK key is set, ads stay off");
        return;
    }
    m_starting = true;
    m_initLeft = m_timing.initSeconds;
}

void AdService::Load(AdFormat format, const std::string& adUnit) {
    if (!m_initialized) {
        LogWarning(std::string("Ad service: load of ") + AdFormatName(format) + " before initialisation");
        return;
    }
    Slot& slot = SlotOf(format);
    if (slot.state != SlotState::Idle) return;
    slot.state = SlotState::Loading;
    slot.adUnit = adUnit;
    slot.timeLeft = m_timing.loadSeconds;
}

bool AdService::IsReady(AdFormat format, const std::string& adUnit) const {
    const Slot& slot = SlotOf(format);
    return m_initialized && slot.state == SlotState::Loaded && slot.adUnit == adUnit;
}

void AdService::Show(AdFormat format, const std::string& adUnit) {
    Slot& slot = SlotOf(format);
    if (!IsReady(format, adUnit) || m_playing) {
        if (m_listener) m_listener->OnAdDisplayFailed(format, adUnit, kAdErrorNotReady);
        return;
    }
    // The ad is used up whether or not it displays. Freeing the slot first lets a listener request
    // the next load from inside the callbacks below.
    slot.state = SlotState::Idle;
    if (slot.next == AdOutcome::FailDisplay) {
        slot.next = AdOutcome::Complete;
        if (m_listener) m_listener->OnAdDisplayFailed(format, adUnit, kAdErrorDisplayFailed);
        return;
    }
    m_playing = Playing{format, adUnit, m_timing.playSeconds, false};
    if (m_listener) {
        m_listener->OnAdDisplayed(format, adUnit);
        // The stand-in pays a fixed, tiny revenue per impression so the revenue path is exercised.
        m_listener->OnAdRevenuePaid(format, adUnit, format == AdFormat::Rewarded ? 0.012 : 0.006);
    }
    if (m_timing.playSeconds <= 0) FinishCountdown();
}

void AdService::Step(double dt) {
    if (m_starting) {
        m_initLeft -= dt;
        if (m_initLeft <= 0) {
            m_starting = false;
            m_initialized = true;
            if (m_listener) m_listener->OnInitialized();
        }
        return;
    }
    if (!m_initialized) return;
    for (int i = 0; i < 3; ++i) {
        Slot& slot = m_slots[i];
        if (slot.state != SlotState::Loading) continue;
        // With 0.5 seconds to load and steps of 0.2, the remainder goes 0.3, 0.1, -0.1, so the
        // load ends on the third step.
        slot.timeLeft -= dt;
        if (slot.timeLeft <= 0) FinishLoad(static_cast<AdFormat>(i));
    }
    if (m_playing && !m_playing->finished) {
        m_playing->timeLeft -= dt;
        if (m_playing->timeLeft <= 0) FinishCountdown();
    }
}

void AdService::FinishLoad(AdFormat format) {
    Slot& slot = SlotOf(format);
    // A fill switched off stays off until switched back, while failNextLoad is spent by one load.
    if (!slot.fill || slot.failNextLoad) {
        slot.failNextLoad = false;
        slot.state = SlotState::Idle;
        if (m_listener) m_listener->OnAdLoadFailed(format, slot.adUnit, kAdErrorNoFill);
        return;
    }
    slot.state = SlotState::Loaded;
    if (m_listener) m_listener->OnAdLoaded(format, slot.adUnit);
}

void AdService::FinishCountdown() {
    m_playing->timeLeft = 0;
    // Set before the reward call and before Close, which refuses an unfinished card. With
    // auto-close the reward therefore arrives ahead of OnAdHidden.
    m_playing->finished = true;
    if (m_playing->format == AdFormat::Rewarded && m_listener) m_listener->OnRewardReceived(m_playing->adUnit);
    if (m_autoClose) Close();
}

AdFormat AdService::PlayingFormat() const { return m_playing ? m_playing->format : AdFormat::Interstitial; }
double AdService::SecondsLeft() const { return m_playing ? m_playing->timeLeft : 0.0; }
bool AdService::CanClose() const { return m_playing && m_playing->finished; }

bool AdService::Close() {
    if (!CanClose()) return false;
    // Copied because the reset destroys the ad unit the callback needs. With m_playing already
    // empty, the listener can show another ad from OnAdHidden.
    const Playing done = *m_playing;
    m_playing.reset();
    if (m_listener) m_listener->OnAdHidden(done.format, done.adUnit);
    return true;
}

void AdService::Click() {
    if (m_playing && m_listener) m_listener->OnAdClicked(m_playing->format, m_playing->adUnit);
}

void AdService::SetFill(AdFormat format, bool fill) { SlotOf(format).fill = fill; }

void AdService::SetNextOutcome(AdFormat format, AdOutcome outcome) {
    Slot& slot = SlotOf(format);
    if (outcome != AdOutcome::NoFill) {
        slot.next = outcome;
        return;
    }
    slot.next = AdOutcome::Complete;
    if (slot.state == SlotState::Loaded) {
        // The held ad expires; its owner hears a failed load and asks again, and that load finds no fill.
        slot.state = SlotState::Idle;
        // Set before the callback, since a listener may load again from within it and that load
        // has to fail.
        slot.failNextLoad = true;
        if (m_listener) m_listener->OnAdLoadFailed(format, slot.adUnit, kAdErrorNoFill);
        return;
    }
    // With an idle slot this waits for the next load; with a load already running it fails that
    // one.
    slot.failNextLoad = true;
}

AdOutcome AdService::NextOutcome(AdFormat format) const {
    const Slot& slot = SlotOf(format);
    // A pending no-fill is reported first because the load comes before the display that next
    // decides.
    return slot.failNextLoad ? AdOutcome::NoFill : slot.next;
}

} // namespace engine
