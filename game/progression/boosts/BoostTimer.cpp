/*
 * Runs one strength's countdown by comparing a stored end time with the clock. `AddTime` moves the
 * end, `Update` triggers a recount about once a second, and both tell `BoostMgr` when the
 * multiplier may have changed.
 */
#include "game/progression/boosts/BoostTimer.h"

#include "game/frame/RefBoost.h"
#include "game/frame/Send.h"
#include "game/frame/TimeMgr.h"
#include "game/progression/boosts/BoostMgr.h"
#include "game/progression/boosts/StoredSeconds.h"

namespace {
std::int64_t Now() {
    return TimeMgr::Instance().GetTimeStamp(true);
}
} // namespace

BoostTimer::BoostTimer(BoostType type) : type(type) {
    for (const auto& [index, row] : RefBoost::cacheMap) {
        if (row->BoostType == type) {
            multiple = row->Multiple;
            iconStr = row->IconStr;
            break;
        }
    }
    m_totalTime = StoredSeconds::Read(TotalTimeKey());
    m_lastTime = StoredSeconds::Read(LastTimeKey());
    // `inUse` is still false here, so this count cannot call `SetTotalMul`; the manager sums after
    // building all timers.
    CountTime();
}

std::string BoostTimer::TotalTimeKey() const {
    return "BoostTotalTime_" + EnumName(type);
}
std::string BoostTimer::LastTimeKey() const {
    return "BoostLastTime_" + EnumName(type);
}

void BoostTimer::SetTotalTime(std::int64_t value) {
    m_totalTime = value;
    StoredSeconds::Write(TotalTimeKey(), value);
}

void BoostTimer::SetLastTime(std::int64_t value) {
    m_lastTime = value;
    StoredSeconds::Write(LastTimeKey(), value);
}

void BoostTimer::AddTime(std::int64_t addTime) {
    const std::int64_t now = Now();
    // An expired end is first brought up to now, or the past would swallow the new time: end 1000,
    // now 5000 and 600 added must give 5600, not 1600.
    if (m_totalTime <= now) {
        SetTotalTime(now);
        SetLastTime(now);
    }
    SetTotalTime(m_totalTime + addTime);
    inUse = true;
    BoostMgr::Instance().SetTotalMul();
}

void BoostTimer::CountTime() {
    const std::int64_t now = Now();
    if (m_totalTime > now) {
        inUse = true;
    } else if (inUse) {
        // Cleared before the sum, which would otherwise still include this multiple.
        inUse = false;
        BoostMgr::Instance().SetTotalMul();
    }
    OffestTime = m_totalTime - now;
    Send::SendMsg(SendType::BoostTime, {std::any(type), std::any(OffestTime), std::any(multiple)});
}

void BoostTimer::Update(float dt) {
    if (!inUse) return;
    curTime += dt;
    if (curTime >= refreshTime) {
        curTime = 0.0f;
        CountTime();
    }
}

void BoostTimer::QuitGame() {
    SetLastTime(Now());
}

std::int64_t BoostTimer::GetChange() const {
    // Without a stamp the whole end time, counted from 1970, would pass as time left.
    if (m_lastTime == 0) return 0;
    const std::int64_t left = m_totalTime - m_lastTime;
    return left > 0 ? left : 0;
}
