/*
 * Runs every ease as its own routine, which adds each frame's share of the duration to a timer and
 * feeds the curve's value to a callback.
 */
#include "game/scene/EaseAnimMgr.h"

#include "engine/core/FrameTime.h"
#include "game/frame/CoDelegator.h"

namespace {

// The state is taken by value, so the callbacks live on in the routine after Ease has returned.
engine::Routine RunEase(EaseState s) {
    float timer = 0;
    while (timer < 1) {
        // A zero duration ends at once rather than dividing by it.
        timer += s.time > 0 ? engine::GetFrameTime().deltaTime() / s.time : 1.0f;
        const float v = EaseTool::GetEase(s.easeType, timer);
        if (s.action) s.action(s.isReseve ? 1 - v : v);
        co_await engine::NextFrame();
    }
    // The last frame can carry the timer past 1, say from 0.9 to 1.1, so this call settles on an
    // exact end value.
    if (s.action) s.action(EaseTool::GetEase(s.easeType, s.isReseve ? 0.0f : 1.0f));
    if (s.OnOver) s.OnOver();
}

} // namespace

void EaseAnimMgr::Ease(float time, EaseType easeType, std::function<void(float)> action, std::function<void()> onOver,
                       bool isReseve) {
    CoDelegator::StartCoroutine(RunEase(EaseState{isReseve, time, std::move(action), std::move(onOver), easeType}),
                                "Ease");
}
