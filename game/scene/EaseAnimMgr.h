// Frame-driven eases that feed a 0 ... 1 value to a callback (scale-ins, pulses, pop-ups).
#pragma once

#include <functional>

#include "game/frame/Singleton.h"
#include "game/scene/EaseTool.h"

/// One running ease: its curve, its duration and what it feeds.
struct EaseState {
    bool isReseve = false;  ///< report 1 - f instead of f
    float time = 0;
    std::function<void(float)> action;
    std::function<void()> OnOver;
    EaseType easeType = EaseType::InSine;
};

/// Starts eases as routines on the routine host. An ease calls its action every frame, from the frame of
/// the call on, and once more with the curve's end value before its end callback. Nothing stops an ease.
class EaseAnimMgr : public Singleton<EaseAnimMgr> {
public:
    void Ease(float time, EaseType easeType, std::function<void(float)> action, std::function<void()> onOver = nullptr,
              bool isReseve = false);
};
