// A repeating interval timer stepped by its owner.
#pragma once

/// Fires once every GapTime seconds of the time its owner feeds it. The remainder of a long step stays in the
/// timer, so a step of several intervals fires once and carries the excess into the next interval.
class UpdateTimer {
  public:
    float timer = 0.0f;   ///< accumulated seconds
    float GapTime = 0.0f; ///< the interval

    UpdateTimer() = default;
    UpdateTimer(float GapTime, bool EffectNow) { SetData(GapTime, EffectNow); }

    /// EffectNow makes the next Update fire at once.
    void SetData(float GapTime, bool EffectNow);
    /// Adds deltatime; true when an interval has elapsed (GapTime is then taken off, or the timer goes to 0
    /// when GapTime is 0).
    bool Update(float deltatime);
    void Recal() { timer = 0.0f; }
    void Reset();
    void SetImmediately() { timer = GapTime; }
};
