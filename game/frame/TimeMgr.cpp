/*
 * Keeps the game's time from running backwards and drives what hangs on it: a one-second tick, a
 * count of played minutes and the change of day. Init restores the stored state and must run
 * before the first Update. Update then advances the latest moment seen, which timestamps read
 * through SeenNowMs and the tick stores. The day logic compares DateTime::Now() with the recorded
 * date instead, and DayInterval stays at 1 or more while a new day is still unrecorded.
 */
#include "game/frame/TimeMgr.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

#include "game/frame/BattleMgr.h"
#include "game/frame/LocalSave.h"
#include "game/frame/RefDataTypes.h"
#include "game/frame/Send.h"
#include "game/frame/SendArgsBuffer.h"

namespace {

// Rounds to nearest with halves away from zero, for a positive `by`: with 1000, 1499 gives 1, 1500
// gives 2 and -1500 gives -2.
std::int64_t RoundedDiv(std::int64_t value, std::int64_t by) {
    const std::int64_t half = by / 2;
    return value >= 0 ? (value + half) / by : -((-value + half) / by);
}

int WholeDays(std::int64_t spanMs) {
    return static_cast<int>(spanMs / DateTime::MsPerDay);
}

} // namespace

void TimeMgr::Init() {
    // A stored moment past the clock's range is none the game wrote (a damaged save): it would freeze the
    // game's time for good, so it is not believed.
    const std::int64_t seen = LocalSave::GetLong(LATEST_TIME_SEEN);
    if (seen < engine::kEarliestUtcMs || seen > engine::kLatestUtcMs) {
        engine::LogError(std::string(LATEST_TIME_SEEN) + " Error:" + std::to_string(seen));
        // With 0 held as the saved value, the next SaveLatestSeen overwrites the rejected one.
        m_savedSeenMs = 0;
    } else {
        m_savedSeenMs = seen;
    }
    m_latestSeenMs = static_cast<double>(m_savedSeenMs);
    SeenNowMs();
    // Unregistering first keeps a repeated Init from adding a second handler.
    Send::UnregisterMsg(SendType::SaveGame, this, &TimeMgr::SaveLatestSeen);
    Send::RegisterMsg(SendType::SaveGame, this, &TimeMgr::SaveLatestSeen);
    m_countMinute = LocalSave::GetInt(COUNT_MINUTE_KEY, 0);
    // With yesterday as the fallback date, a first start gets DayInterval 1 and counts as a new
    // day.
    const DateTime yesterday = DateTime::Now().Date().AddDays(-1);
    m_lastDateTime = LocalSave::GetDate(LAST_DATE_TIME, yesterday);
    DayInterval = WholeDays(DateTime::Now().Date() - m_lastDateTime);
}

// Although const, it raises the mutable m_latestSeenMs: after 10000, a clock at 9000 still returns
// 10000, while 12000 becomes the new latest.
std::int64_t TimeMgr::SeenNowMs() const {
    const std::int64_t clock = engine::ClampUtcMs(engine::GetClock().UtcNowMs());
    if (static_cast<double>(clock) > m_latestSeenMs) m_latestSeenMs = static_cast<double>(clock);
    return static_cast<std::int64_t>(m_latestSeenMs);
}

void TimeMgr::SaveLatestSeen() {
    const std::int64_t now = SeenNowMs();
    if (now == m_savedSeenMs) return;
    m_savedSeenMs = now;
    LocalSave::SetLong(LATEST_TIME_SEEN, now);
}

void TimeMgr::Update(float dt, float realDt) {
    if (realDt > 0.0f)
        m_latestSeenMs = std::min(m_latestSeenMs + static_cast<double>(realDt) * 1000.0,
                                  static_cast<double>(engine::kLatestUtcMs));
    SeenNowMs();
    secondTime += dt;
    if (secondTime >= 1.0f) {
        // The excess is dropped: one tick per frame at most, the next a full second later.
        secondTime = 0.0f;
        SaveLatestSeen();
        // Must precede the message: while DayInterval is 1 or more the countdown text stays at
        // "00:00:00".
        RecordStartDay();
        static SendArgsBuffer args;
        Send::SendMsg(SendType::RefreshSecondTime, args.Set(GetNexDayIntervalDes()));
    }
    const double income = m_incomeSource ? m_incomeSource() : 0.0;
    // Without income countTime pauses but keeps its value, so 30 seconds before and 30 after a gap
    // make one minute.
    if (income != 0.0) {
        countTime += dt;
        if (countTime >= 60.0f) {
            countTime = 0.0f;
            SetCountMinute(m_countMinute + 1);
            static SendArgsBuffer played;
            Send::SendMsg(SendType::MissionValueAdd, played.Set(MissionType::PlayTime, 1.0, 0));
        }
    }
}

std::int64_t TimeMgr::GetTimeStamp(bool bflag) const {
    return GetTimeStamp(DateTime::FromUnixMs(SeenNowMs()), bflag);
}

std::int64_t TimeMgr::GetTimeStamp(const DateTime& date, bool bflag) const {
    return bflag ? RoundedDiv(date.UnixMs(), DateTime::MsPerSecond) : date.UnixMs();
}

DateTime TimeMgr::TimeSpanToDateTime(std::int64_t span) const {
    return DateTime::FromUnixMs(span * DateTime::MsPerSecond);
}

std::string TimeMgr::GetTimeDesc() const {
    return DateTime::Now().ToString();
}

std::string TimeMgr::GetNexDayIntervalDes() {
    // Leaves a day found at start to RecordStartDay; going on would send RefreshDaily for it.
    if (DayInterval >= 1) return "00:00:00";
    if (IsDayInterval()) return "00:00:00";
    // At 21:30:15 on the recorded day this leaves 8985 seconds, shown as "02:29:45".
    const std::int64_t spanMs = std::llabs(m_lastDateTime.AddDays(1) - DateTime::Now());
    const std::int64_t totalSeconds = spanMs / DateTime::MsPerSecond;
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", static_cast<int>(totalSeconds / 3600 % 24),
                  static_cast<int>(totalSeconds / 60 % 60), static_cast<int>(totalSeconds % 60));
    return buf;
}

bool TimeMgr::IsDayInterval() {
    DayInterval = WholeDays(DateTime::Now().Date() - m_lastDateTime);
    if (DayInterval < 1) return false;
    // Sent before the date and DayInterval change, so both still describe the old day at this
    // point.
    Send::SendMsg(SendType::RefreshDaily);
    SetLastDateTime(DateTime::Now().Date());
    DayInterval = 0;
    return true;
}

void TimeMgr::RecordStartDay() {
    // A start on a new day is seen by every manager's Init through DayInterval. Once play has begun the day
    // is recorded, so that the countdown to midnight runs and the next midnight is noticed during play.
    if (DayInterval < 1 || BattleMgr::Instance().state != BattleState::Game) return;
    SetLastDateTime(DateTime::Now().Date());
    DayInterval = 0;
}

void TimeMgr::SetCountMinute(int value) {
    m_countMinute = value;
    LocalSave::SetInt(COUNT_MINUTE_KEY, value);
}

void TimeMgr::SetLastDateTime(const DateTime& value) {
    m_lastDateTime = value;
    LocalSave::SetDate(LAST_DATE_TIME, value);
}
