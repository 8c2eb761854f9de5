/*
 * Clamps each frame's real step, scales it into a game step and adds both to running totals.
 */
#include "engine/core/FrameTime.h"

#include <algorithm>
#include <cmath>

namespace engine {

void FrameTime::BeginFrame(double realDt) {
    if (!std::isfinite(realDt) || realDt < 0.0) realDt = 0.0;
    // With the default cap, a 2 s stall at scale 0.5 gives a real step of 1/3 s and a game step of
    // 1/6 s.
    realDt = std::min(realDt, m_maxStep);
    const double scaled = realDt * m_timeScale;
    ++m_frameCount;
    m_unscaledDeltaTime = static_cast<float>(realDt);
    m_deltaTime = static_cast<float>(scaled);
    m_unscaledTime += realDt;
    m_time += scaled;
}

void FrameTime::SetTimeScale(float scale) {
    m_timeScale = std::isfinite(scale) && scale > 0.0f ? scale : 0.0f;
}

void FrameTime::SetMaxStep(double seconds) {
    m_maxStep = std::isfinite(seconds) && seconds > 0.0 ? seconds : kDefaultMaxStep;
}

void FrameTime::Reset() {
    const double cap = m_maxStep;
    *this = FrameTime{};
    m_maxStep = cap;
}

} // namespace engine
