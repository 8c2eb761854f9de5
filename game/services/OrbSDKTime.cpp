/*
 * Adds up frame time into whole played minutes, saves each one and sends the reports due at that
 * minute. Start has to run first: it restores the counters, and Update does nothing before it. The
 * saved day count decides whether the first-day report still goes out.
 */
#include "game/services/OrbSDKTime.h"

#include "game/frame/DateTime.h"
#include "game/frame/LocalSave.h"
#include "game/services/SDKBundle.h"

void OrbSDKTime::Start() {
    countTime = 0;
    m_started = true;
    m_countMinutes = LocalSave::GetInt(COUNT_MINUTE_KEY, -1);
    m_count10Minutes = LocalSave::GetInt(COUNT_TEN_MINUTE_KEY, -1);
    m_countDayKey = LocalSave::GetInt(COUNT_DAY_KEY, 0);
    // The default of -1 marks a save without a minute count, which is the first launch; minute 0
    // is then saved and reported at once.
    if (m_countMinutes < 0) {
        m_firstTime = DateTime::UtcNow().Date().ToString();
        LocalSave::SetString(FIRST_TIME_KEY, m_firstTime);
        m_countMinutes = 0;
        LocalSave::SetInt(COUNT_MINUTE_KEY, m_countMinutes);
        SendMinuteReport();
    } else {
        m_firstTime = LocalSave::GetString(FIRST_TIME_KEY, DateTime::UtcNow().Date().ToString());
    }
    if (m_countDayKey <= 0) RecountDays();
}

void OrbSDKTime::Update(float dt) {
    if (!m_started) return;
    countTime += dt;
    if (countTime < MINUTES) return;
    // The overrun is dropped, and seconds of an unfinished minute are not saved, so a restart
    // begins that minute again.
    countTime = 0;
    ++m_countMinutes;
    LocalSave::SetInt(COUNT_MINUTE_KEY, m_countMinutes);
    if (m_countMinutes % TEN_MINUTE_CUTDOWN == 0) {
        ++m_count10Minutes;
        LocalSave::SetInt(COUNT_TEN_MINUTE_KEY, m_count10Minutes);
        SDKBundle::TrackSingularCustomEvent("minutes_10");
    }
    // Minute 299 is the last one reported; counting and the ten-minute event go on.
    if (m_countMinutes < TIME_LIMIT) SendMinuteReport();
    // Comes after the report, so the minute that crosses into the next UTC day still counts as
    // first-day. Once positive, the day count is no longer recomputed.
    if (m_countDayKey <= 0) RecountDays();
}

void OrbSDKTime::SendMinuteReport() {
    SDKBundle::TrackCustomEvent("minutes_thousand", {m_countMinutes});
    if (m_countDayKey <= 0 && m_countMinutes <= MAX_TIME) SDKBundle::TrackCustomEvent("minutes", {m_countMinutes});
}

void OrbSDKTime::RecountDays() {
    auto first = DateTime::Parse(m_firstTime);
    if (!first) return;
    // Both sides are cut to their date, so a launch at 23:50 UTC counts as one day old ten minutes
    // later.
    const std::int64_t days = (DateTime::UtcNow().Date() - first->Date()) / DateTime::MsPerDay;
    m_countDayKey = static_cast<int>(days);
    LocalSave::SetInt(COUNT_DAY_KEY, m_countDayKey);
}
