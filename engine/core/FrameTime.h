// The frame's time as the game sees it: scaled and unscaled steps, the time scale, the frame counter.
#pragma once

#include <cstdint>

namespace engine {

/// Time advances only in frames: the driver calls BeginFrame once per frame with the real time that passed,
/// and every system reads the same step for the whole frame. Game time runs at timeScale (0 pauses it);
/// realtime waits and UI tweens use the unscaled values. One frame's step is capped so that a stall (a
/// debugger, a slow load, the app in the background) does not throw the simulation forward in one jump.
class FrameTime {
  public:
    /// The default cap on one frame's real step, in seconds.
    static constexpr double kDefaultMaxStep = 1.0 / 3.0;

    /// Starts a new frame: frameCount rises by one and the clocks advance by realDt and by realDt × timeScale.
    /// A negative or non-finite realDt counts as 0, one above the cap as the cap.
    void BeginFrame(double realDt);

    float deltaTime() const { return m_deltaTime; }                 ///< this frame's game step, seconds
    float unscaledDeltaTime() const { return m_unscaledDeltaTime; } ///< this frame's real step, seconds
    double time() const { return m_time; }                          ///< game seconds since start
    double unscaledTime() const { return m_unscaledTime; }          ///< real seconds since start
    int64_t frameCount() const { return m_frameCount; }             ///< frames begun so far

    float timeScale() const { return m_timeScale; }
    /// Negative scales count as 0; the new scale applies from the next BeginFrame.
    void SetTimeScale(float scale);

    double maxStep() const { return m_maxStep; }
    void SetMaxStep(double seconds);

    /// Back to frame 0, time 0, scale 1 (the cap is kept).
    void Reset();

  private:
    float m_deltaTime = 0.0f;
    float m_unscaledDeltaTime = 0.0f;
    double m_time = 0.0;
    double m_unscaledTime = 0.0;
    int64_t m_frameCount = 0;
    float m_timeScale = 1.0f;
    double m_maxStep = kDefaultMaxStep;
};

/// The process-wide frame time that the driver advances and the game reads. Read by every moving thing
/// each frame, so it is defined here where the callers can inline it.
inline FrameTime& GetFrameTime() {
    static FrameTime time;
    return time;
}

} // namespace engine
