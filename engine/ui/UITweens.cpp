/*
 * Each function reads the component's current value when called and starts a tween whose callback
 * writes through a raw component pointer, which is why the tween is linked to the game object's
 * lifetime.
 */
#include "engine/ui/UITweens.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

Tween Fade(CanvasGroup& group, float to, float duration) {
    CanvasGroup* g = &group;
    // Starting from the current alpha lets a fade begun at 0.4 carry on from there without a jump.
    return TweenManager::Get()
        .Value(group.Alpha(), to, duration, [g](float a) { g->SetAlpha(a); })
        .SetTarget(g)
        .LinkTo(group.gameObject());
}

Tween Fade(Graphic& graphic, float to, float duration) {
    Graphic* g = &graphic;
    return TweenManager::Get()
        .Value(graphic.GetColor().a, to, duration, [g](float a) { g->SetAlpha(a); })
        .SetTarget(g)
        .LinkTo(graphic.gameObject());
}

Tween Tint(Graphic& graphic, Color to, float duration) {
    Graphic* g = &graphic;
    const Color from = graphic.GetColor();
    return TweenManager::Get()
        .Value(0.0f, 1.0f, duration,
               [g, from, to](float t) {
                   // One progress value moves all four channels in step, alpha included, so a Fade
                   // running on the same graphic would compete with it: red from 0.2 to 1.0 is 0.6
                   // at t = 0.5.
                   g->SetColor({from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
                                from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t});
               })
        .SetTarget(g)
        .LinkTo(graphic.gameObject());
}

Tween MoveAnchored(RectTransform& rect, glm::vec2 to, float duration) {
    RectTransform* r = &rect;
    // Fixed at the call, so position changes made elsewhere during the move are overwritten: from
    // (0, 100) to (200, 0), t = 0.25 gives (50, 75).
    const glm::vec2 from = rect.AnchoredPosition();
    return TweenManager::Get()
        .Value(0.0f, 1.0f, duration,
               [r, from, to](float t) { r->SetAnchoredPosition(from + (to - from) * t); })
        .SetTarget(r)
        .LinkTo(rect.gameObject());
}

} // namespace engine::ui
