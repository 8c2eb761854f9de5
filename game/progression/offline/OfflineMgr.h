// Offline earnings: the time the game was paused or closed, capped, credited to the factories and offered
// in the welcome-back window.
#pragma once

#include <cstdint>
#include <string_view>

#include "game/frame/Singleton.h"

/// Every pause and every resume stamps the real clock, so each absence is measured once. On resume the
/// absence is capped (five minutes plus the CEO away-time skill) and announced with `OfflineTimeGain`: every
/// factory then credits its bank with a share of what its floors would have earned, the boosted part of the
/// absence at the strengths that were running. An absence of five minutes or more also opens the
/// welcome-back window, which pays the full income of the capped absence.
class OfflineMgr : public Singleton<OfflineMgr> {
  public:
    static constexpr std::string_view OFFLINE_DATE_KEY = "OfflineDate";
    /// Seconds of absence offered in the welcome-back window and not taken yet.
    static constexpr std::string_view OFFLINE_OFFER_KEY = "OfflineOfferPending";

    int maxOffTime = 300;     ///< base cap of a counted absence, seconds
    int showWindowTime = 300; ///< the shortest absence that opens the window, seconds
    float rewardMul = 0.1f;   ///< base share of income credited to the banks

    /// Reads the stamp of the last pause or resume; nothing is measured before it.
    void Init();
    bool HasInit() const { return hasInit; }

    /// true when the game loses focus or quits (the stamp is written), false when play resumes (the
    /// absence is settled).
    void OnPause(bool pause);
    /// The counted absence: seconds since the stamp, at most the cap; 0 without a stamp, negative when the
    /// clock was set back (which pays nothing).
    std::int64_t CountOffTime() const;
    /// The cap of a counted absence, seconds.
    std::int64_t MaxOffTime() const;
    /// The share of income the banks are credited with.
    float GetOffTimeRewardMul() const;
    /// The income of `time` seconds at `income` per second with the boosts that ran at the last save.
    double CountBoostReward(double income, std::int64_t time) const;

    /// The whole last absence settled on resume, before the cap (seconds; 0 before the first resume).
    std::int64_t LastAwayTime() const { return m_lastAwayTime; }

    std::int64_t OfflineDate() const { return m_offlineDate; }
    void SetOfflineDate(std::int64_t value);

    /// The welcome-back offer has paid: nothing is left to offer again.
    void OfferTaken();
    /// Seconds of absence offered and not taken: a game that quits with the window open offers them again
    /// at its next start, on top of the new absence.
    std::int64_t PendingOffer() const { return m_pendingOffer; }

  private:
    friend class Singleton<OfflineMgr>;
    OfflineMgr() = default;

    void SetPendingOffer(std::int64_t seconds);

    bool hasInit = false;
    bool m_startResumed = false; ///< the resume that begins play has run
    std::int64_t m_offlineDate = 0;
    std::int64_t m_pendingOffer = 0;
    std::int64_t m_lastAwayTime = 0;
};
