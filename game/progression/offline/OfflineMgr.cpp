/*
 * Measures how long the game was away and turns that time into credits and an offer. Init loads
 * the saved stamp and any unpaid offer and must run before OnPause, which does nothing until then.
 * A pause saves the clock; a resume counts the absence, stamps again, announces the time and opens
 * the window if there is something to offer. The unpaid seconds are saved until the window reports
 * through OfferTaken that it has paid.
 */
#include "game/progression/offline/OfflineMgr.h"

#include <string>

#include "engine/core/Log.h"
#include "game/frame/Send.h"
#include "game/frame/TimeMgr.h"
#include "game/progression/boosts/BoostMgr.h"
#include "game/progression/boosts/StoredSeconds.h"
#include "game/progression/ceo/CEOMgr.h"
#include "game/progression/offline/OfflineConsole.h"
#include "game/progression/offline/OfflineWindow.h"

namespace {
std::int64_t Now() {
    return TimeMgr::Instance().GetTimeStamp(true);
}
} // namespace

void OfflineMgr::Init() {
    m_offlineDate = StoredSeconds::Read(OFFLINE_DATE_KEY);
    // A stamp before 1970 is no stamp the game wrote: measure from this start instead.
    if (m_offlineDate < 0) {
        engine::LogError(std::string(OFFLINE_DATE_KEY) + " Error:" + std::to_string(m_offlineDate));
        m_offlineDate = 0;
    }
    // An offer is at most an absence or two at the cap: anything more is no offer the game made.
    m_pendingOffer = StoredSeconds::Read(OFFLINE_OFFER_KEY);
    if (m_pendingOffer > 2 * MaxOffTime()) {
        engine::LogError(std::string(OFFLINE_OFFER_KEY) + " Error:" + std::to_string(m_pendingOffer));
        m_pendingOffer = 2 * MaxOffTime();
    }
    // Makes the next resume count as the one that begins play, which is when the loaded offer is
    // brought back.
    m_startResumed = false;
    hasInit = true;
    RegisterOfflineConsole();
}

void OfflineMgr::SetOfflineDate(std::int64_t value) {
    m_offlineDate = value;
    StoredSeconds::Write(OFFLINE_DATE_KEY, value);
}

void OfflineMgr::OnPause(bool pause) {
    if (!hasInit) return;
    if (pause) {
        SetOfflineDate(Now());
        return;
    }
    // Both measurements read the old stamp, so they must come before SetOfflineDate below, or the
    // absence would come out as about 0. The first is capped, the second is the whole time away.
    const std::int64_t t = CountOffTime();
    m_lastAwayTime = m_offlineDate == 0 ? 0 : Now() - m_offlineDate;
    engine::LogInfo("OffTime :" + std::to_string(t));
    SetOfflineDate(Now());
    // Sent on every resume, even when t is 0 or negative, so a receiver has to accept such values.
    Send::SendMsg(SendType::OfflineTimeGain, {std::any(t)});
    std::int64_t offer = t >= showWindowTime ? t : 0;
    if (!m_startResumed) {
        // An offer the last session showed and never paid (it quit with the window open) comes back once,
        // with this absence; a window that is still up adds the new absence to what it offers.
        m_startResumed = true;
        // With 300 pending and a new counted absence of 300, the offer is 600 and is saved. After
        // an absence of only 100 the offer stays 300, and nothing needs writing.
        offer += m_pendingOffer;
        if (offer != m_pendingOffer) SetPendingOffer(offer);
    } else if (offer > 0) {
        SetPendingOffer(m_pendingOffer + offer);
    }
    if (offer > 0) {
        if (OfflineWindow* window = OfflineWindow::Instance()) window->OpenWindow(offer);
    }
}

void OfflineMgr::OfferTaken() {
    if (m_pendingOffer != 0) SetPendingOffer(0);
}

void OfflineMgr::SetPendingOffer(std::int64_t seconds) {
    m_pendingOffer = seconds;
    StoredSeconds::Write(OFFLINE_OFFER_KEY, seconds);
}

std::int64_t OfflineMgr::MaxOffTime() const {
    // The skill's addition is in minutes: an addition of 10 gives 10 * 60 + 300 = 900 seconds.
    const float cap =
        CEOMgr::Instance().GetTypeAddition(CEOSkillType::AwayTime) * 60.0f + static_cast<float>(maxOffTime);
    return static_cast<std::int64_t>(cap);
}

std::int64_t OfflineMgr::CountOffTime() const {
    const std::int64_t raw = m_offlineDate == 0 ? 0 : Now() - m_offlineDate;
    const std::int64_t cap = MaxOffTime();
    return raw < cap ? raw : cap;
}

float OfflineMgr::GetOffTimeRewardMul() const {
    // The skill raises the base share in proportion: 0.1 with an addition of 0.5 gives 0.15.
    return rewardMul * (1.0f + CEOMgr::Instance().GetTypeAddition(CEOSkillType::AwayProfit));
}

// Walks the boosts in order, one slice of time per entry. The strengths of the current and later
// entries add up, then the current one drops out; time left after the last entry earns plain
// income. With entries (2, 100 s) and (3, 50 s), 200 seconds at income 1 give 5 * 100 + 3 * 50 +
// 50 = 700.
double OfflineMgr::CountBoostReward(double income, std::int64_t time) const {
    auto dic = BoostMgr::Instance().GetUseTimeDic();
    if (dic.empty()) return static_cast<double>(time) * income;
    std::int64_t left = time;
    double sum = 0.0;
    size_t first = 0;
    while (true) {
        const std::int64_t s = dic[first].second;
        const std::int64_t rest = left - s > 0 ? static_cast<std::int64_t>(static_cast<float>(left - s)) : 0;
        float m = 0.0f;
        for (size_t i = first; i < dic.size(); ++i)
            m += dic[i].first;
        // The time runs out within this slice, so only the seconds left are paid, not the entry's
        // full length.
        if (rest < 1) {
            sum += static_cast<double>(m) * income * static_cast<double>(left);
            break;
        }
        sum += static_cast<double>(m) * income * static_cast<double>(s);
        ++first;
        left = rest;
        if (first == dic.size()) {
            sum += static_cast<double>(rest) * income;
            break;
        }
    }
    return sum;
}
