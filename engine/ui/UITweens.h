// Tweens of interface values: group alpha, graphic alpha and colour, anchored position.
#pragma once

#include <glm/vec2.hpp>

#include "engine/render/RenderTypes.h"
#include "engine/tween/Tween.h"

namespace engine::ui {

class CanvasGroup;
class Graphic;
class RectTransform;

// Each tween is tied to the element's object (it dies with it) and has the component as its target, so
// TweenManager::KillTarget(&component) stops it.

/// Fades a group's alpha (a window fading in or out).
Tween Fade(CanvasGroup& group, float to, float duration);
/// Fades a graphic's own alpha.
Tween Fade(Graphic& graphic, float to, float duration);
/// Changes a graphic's colour.
Tween Tint(Graphic& graphic, Color to, float duration);
/// Moves an element by its anchored position.
Tween MoveAnchored(RectTransform& rect, glm::vec2 to, float duration);

} // namespace engine::ui
