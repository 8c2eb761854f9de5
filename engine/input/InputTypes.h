// The values the pointer model hands out: touches, pointer events and the pinch of two fingers.
#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

namespace engine {

/// Screen positions are in drawable pixels, origin at the top-left corner of the screen, y pointing down.
using ScreenPoint = glm::vec2;

/// The id the desktop mouse uses when it stands in for a finger.
inline constexpr int64_t kMousePointerId = -1;

enum class TouchPhase : uint8_t {
    Began,      ///< went down this frame
    Moved,      ///< moved this frame
    Stationary, ///< held without moving this frame
    Ended,      ///< lifted this frame
    Canceled,   ///< lost this frame (window lost focus, the system took the touch)
};

/// One finger on the screen (or the mouse while its left button is down).
struct Touch {
    int64_t id = 0;
    TouchPhase phase = TouchPhase::Began;
    ScreenPoint position{0.0f};
    ScreenPoint delta{0.0f};         ///< movement during this frame
    ScreenPoint startPosition{0.0f}; ///< where it went down
    bool beganThisFrame = false;     ///< also true when it went down and up inside one frame
};

enum class PointerEventType : uint8_t { Down, Move, Up, Cancel };

/// One step of one pointer, in the order it happened during the frame. `primary` marks the pointer that the
/// single-pointer view of input follows (the first finger down while none was).
struct PointerEvent {
    PointerEventType type = PointerEventType::Down;
    int64_t id = 0;
    ScreenPoint position{0.0f};
    ScreenPoint delta{0.0f};
    bool primary = false;
};

/// Two fingers (or the mouse wheel) changing the zoom this frame. `delta` is the change of the finger
/// distance in pixels (positive when the fingers spread, i.e. zoom in); the wheel adds kWheelPinchPixels
/// per notch.
struct Pinch {
    bool active = false;   ///< two fingers are down, or the wheel turned this frame
    bool began = false;    ///< the second finger went down this frame
    float distance = 0.0f; ///< current finger distance (0 for the wheel)
    float delta = 0.0f;
    ScreenPoint center{0.0f};
};

inline constexpr float kWheelPinchPixels = 40.0f;

} // namespace engine
