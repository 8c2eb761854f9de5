/*
 * Thin helpers that start, rewind and query an animator. Starting a state and asking for it by
 * name refuse a null, inactive or disabled animator, while the other calls check only for null.
 */
#include "game/scene/AnimatorTool.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"

namespace {
bool Usable(engine::Animator* a) { return a != nullptr && a->IsActiveAndEnabled(); }
} // namespace

float AnimatorTool::PlayAnimation(engine::Animator* animator, std::string_view StateName, float timeOffset,
                                  float FadeTime, int, bool CanRepeal) {
    if (!Usable(animator)) return 0;
    // With CanRepeal true a state already playing starts again; with it false the state runs on
    // and only its length is read.
    if (CanRepeal || !animator->IsInState(StateName)) {
        if (FadeTime > 0)
            animator->CrossFade(StateName, FadeTime, timeOffset);
        else
            animator->Play(StateName, timeOffset);
        // The new pose shows in this frame.
        animator->Step(0);
    }
    return animator->CurrentStateLength();
}

bool AnimatorTool::isAnimationName(engine::Animator* animator, std::string_view StateName, int) {
    return Usable(animator) && animator->IsInState(StateName);
}

// Unlike isAnimationName, this still asks an animator that is inactive or disabled.
bool AnimatorTool::isClipPlayNow(engine::Animator* animator, std::string_view StateName, int) {
    if (animator == nullptr) {
        engine::LogError("没有Animatro");
        return false;
    }
    return animator->IsInState(StateName);
}

float AnimatorTool::AnimationStop(engine::Animator* animator) {
    if (animator == nullptr) {
        engine::LogError("没有Animatro");
        return 0;
    }
    animator->Rebind();
    // The zero-length step applies the rebound state before its length is read.
    animator->Step(0);
    return animator->CurrentStateLength();
}

float AnimatorTool::GetAnimatorClipTime(engine::Animator* anim, std::string_view clipName) {
    return anim != nullptr ? anim->ClipLength(clipName) : 0.0f;
}
