// Helpers for the animators of the views and windows: restart a state, ask what plays, clip lengths.
#pragma once

#include <string_view>

namespace engine {
class Animator;
}

/// Static helpers over the engine's animator. A missing, inactive or disabled animator is tolerated where
/// the game relies on it.
class AnimatorTool {
public:
    AnimatorTool() = delete;

    /// Starts `StateName` (cross-fading over FadeTime when above 0) unless it already plays and CanRepeal
    /// is false; returns the length in seconds of the state playing afterwards (0 for a missing animator).
    static float PlayAnimation(engine::Animator* animator, std::string_view StateName, float timeOffset = 0,
                               float FadeTime = 0, int Layer = 0, bool CanRepeal = true);
    static bool isAnimationName(engine::Animator* animator, std::string_view StateName, int Layer = 0);
    /// Logs "没有Animatro" for a missing animator.
    static bool isClipPlayNow(engine::Animator* animator, std::string_view StateName, int Layer = 0);
    /// Back to the default state; its length (0 and "没有Animatro" for a missing animator).
    static float AnimationStop(engine::Animator* animator);
    static float GetAnimatorClipTime(engine::Animator* anim, std::string_view clipName);
};
