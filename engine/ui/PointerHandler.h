// What an interface element receives from the pointer: press, release, click, hover, hold and drag.
#pragma once

#include <cstdint>

#include "engine/input/InputTypes.h"

namespace engine {
class GameObject;
} // namespace engine

namespace engine::ui {

/// One pointer's state as an element sees it.
struct PointerEventData {
    int64_t pointerId = 0;
    ScreenPoint position{0.0f};      ///< now, screen pixels
    ScreenPoint pressPosition{0.0f}; ///< where it went down
    ScreenPoint delta{0.0f};         ///< movement since the last event
    GameObject* hit = nullptr;       ///< the object of the graphic under the pointer (the top-most one)
    float heldTime = 0.0f;           ///< seconds since the press (real time)
};

/// The pointer side of a widget. Components that react to the pointer (buttons, event triggers, scroll
/// views, the game's own) derive from Component and from this. The pointer goes to the nearest object, from
/// the top-most graphic under it upwards, that has a handler wanting it; every handler of that object gets
/// it. Drags go to the nearest handler that wants drags, which may sit above the pressed one (a scroll list
/// of buttons): once a drag starts, the press is cancelled and no click follows.
class PointerHandler {
  public:
    virtual ~PointerHandler() = default;

    /// Takes press, release, click, hover and hold.
    virtual bool WantsPointer() const { return true; }
    /// Takes drags.
    virtual bool WantsDrag() const { return false; }

    virtual void OnPointerDown(const PointerEventData&) {}
    /// The pressing pointer went up (over the element or not).
    virtual void OnPointerUp(const PointerEventData&) {}
    /// Went up over the element it pressed, with no drag in between.
    virtual void OnPointerClick(const PointerEventData&) {}
    virtual void OnPointerEnter(const PointerEventData&) {}
    virtual void OnPointerExit(const PointerEventData&) {}
    /// Every frame while pressed (before any drag), with the real frame time.
    virtual void OnPointerHeld(const PointerEventData&, float) {}
    /// A drag took the pointer over: the press ends without a click.
    virtual void OnPressCanceled(const PointerEventData&) {}

    /// A press landed somewhere below: a chance to stop coasting before a drag may begin.
    virtual void OnInitializePotentialDrag(const PointerEventData&) {}
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}
};

/// Widgets that need a per-frame step (hold timers, coasting scroll views, recycling lists) implement this;
/// they register with the UISystem while enabled.
class UIStepper {
  public:
    virtual ~UIStepper() = default;
    /// `dt` is the real (unscaled) frame time: the interface keeps moving while the game is paused.
    virtual void UIStep(float dt) = 0;
};

} // namespace engine::ui
