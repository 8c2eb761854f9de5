/*
 * Steps a repeating timer and reports when its interval has elapsed.
 */
#include "game/frame/UpdateTimer.h"

void UpdateTimer::SetData(float gapTime, bool effectNow) {
    GapTime = gapTime;
    timer = effectNow ? gapTime : 0.0f;
}

bool UpdateTimer::Update(float deltatime) {
    timer += deltatime;
    if (timer < GapTime) return false;
    Reset();
    return true;
}

void UpdateTimer::Reset() {
    // With a zero interval, subtracting would leave the time piling up.
    timer = GapTime == 0.0f ? 0.0f : timer - GapTime;
}
