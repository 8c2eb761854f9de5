#include "game/frame/TimeMgr.h"

#include <cstdio>
#include <cstdlib>

#include "game/frame/BattleMgr.h"
#include "game/frame/LocalSave.h"
#include "game/frame/RefDataTypes.h"
#include "game/frame/Send.h"

namespace {

std::int64_t RoundedDiv(std::int64_t value, std::int64_t by) {
    const std::int64_t half = by / 2;
    return value >= 0 ? (value + half) / by : -((-value + half) / by);
}

int WholeDays(std::int64_t spanMs) {
    return static_cast<int>(spanMs / DateTime::MsPerDay);
}

} // namespace

void TimeMgr::Init() {
    m_countMinute = LocalSave::GetInt(COUNT_MINUTE_KEY, 0);
    const DateTime yesterday = DateTime::Now().Date().AddDays(-1);
    m_lastDateTime = LocalSave::GetDate(LAST_DATE_TIME, yesterday);
    DayInterval = WholeDays(DateTime::Now().Date() - m_lastDateTime);
}

void TimeMgr::Update(float dt) {
    secondTime += dt;
    if (secondTime >= 1.0f) {
        // The excess is dropped: one tick per frame at most, the next a full second later.
        secondTime = 0.0f;
        RecordStartDay();
        Send::SendMsg(SendType::RefreshSecondTime, {std::any(GetNexDayIntervalDes())});
    }
    const double income = m_incomeSource ? m_incomeSource() : 0.0;
    if (income != 0.0) {
        countTime += dt;
        if (countTime >= 60.0f) {
            countTime = 0.0f;
            SetCountMinute(m_countMinute + 1);
            Send::SendMsg(SendType::MissionValueAdd,
                          {std::any(MissionType::PlayTime), std::any(1.0), std::any(0)});
        }
    }
}

std::int64_t TimeMgr::GetTimeStamp(bool bflag) const {
    return GetTimeStamp(DateTime::UtcNow(), bflag);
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
    if (DayInterval >= 1) return "00:00:00";
    if (IsDayInterval()) return "00:00:00";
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
