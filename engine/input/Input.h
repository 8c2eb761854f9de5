// Touch and pointer input: one pointer model fed by the platform's events, polled per frame or listened to.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/InputTypes.h"

union SDL_Event;

namespace engine {

/// What the player's fingers are doing. On the phone every finger is a touch; on the desktop the left mouse
/// button stands in for one finger (id kMousePointerId), the wheel stands in for a pinch, and Escape for the
/// phone's back button. SDL copies touches into mouse events and the mouse into touches; those copies are
/// dropped here so that one tap is never seen twice.
///
/// The platform calls BeginFrame once per frame before it forwards that frame's events, so the per-frame
/// state (went down / held / went up, delta, pinch) describes exactly one frame. Everything can also be fed
/// directly (TouchDown etc.), which is what tests and the console's taps do.
class Input {
  public:
    static Input& Get();
    /// The platform's hook: forwards one SDL event to Get().Handle.
    static void HandleSdlEvent(const SDL_Event& event);

    void Handle(const SDL_Event& event);
    /// Window size in points and drawable size in pixels (they differ on high-DPI screens); finger positions
    /// arrive normalised and mouse positions in points, both are turned into drawable pixels.
    void SetScreen(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight);
    glm::ivec2 ScreenSize() const { return m_drawable; }

    /// Starts a new frame: touches lifted last frame are dropped, the rest become stationary, the frame's
    /// events, flags and pinch are cleared.
    void BeginFrame();
    /// Forgets every touch, event, flag and listener (the screen size is kept).
    void Reset();
    /// Drops this frame's pointer events and went-down/went-up flags, the wheel and the pinch step (an
    /// overlay above the game took them); touches stay as they are.
    void DiscardFrameEvents();

    // Direct feeding, in drawable pixels.
    void TouchDown(int64_t id, ScreenPoint position);
    void TouchMove(int64_t id, ScreenPoint position);
    void TouchUp(int64_t id, ScreenPoint position);
    /// Every live touch is lost (focus lost, app sent to the background).
    void CancelAll();
    /// Mouse position without a button held: moves the pointer position (hover) but is no touch.
    void Hover(ScreenPoint position);
    /// Wheel notches, positive away from the user (zoom in).
    void Wheel(float notches);
    void Back();
    /// A key went down (SDL key code). Escape and the Android back key also count as Back.
    void KeyDown(int32_t keycode);

    // Per-frame state of all touches.
    /// Touches on the screen this frame, including those lifted this frame (their phase is Ended).
    const std::vector<Touch>& Touches() const { return m_touches; }
    int TouchCount() const { return static_cast<int>(m_touches.size()); }
    /// Touches still down after this frame's events.
    int LiveTouchCount() const;
    const Touch* FindTouch(int64_t id) const;

    // The primary pointer: the first finger down while none was, or the mouse.
    bool PointerDown() const { return m_pointerDown; }           ///< went down this frame
    bool PointerHeld() const { return m_primaryId.has_value(); } ///< is down now
    bool PointerUp() const { return m_pointerUp; }               ///< went up this frame
    ScreenPoint PointerPosition() const { return m_pointerPosition; }
    ScreenPoint PointerDelta() const { return m_pointerDelta; }
    /// Where the primary pointer went down (kept after it went up, for the release of a tap).
    ScreenPoint PointerDownPosition() const { return m_pointerDownPosition; }

    const Pinch& GetPinch() const { return m_pinch; }
    float WheelDelta() const { return m_wheel; }
    bool BackPressed() const { return m_back; }
    bool KeyPressed(int32_t keycode) const;
    /// A third finger went down this frame while two were held (the developer tools' gesture).
    bool ThreeFingerTap() const { return m_threeFinger; }

    /// Whether a mouse has been seen (the desktop): only then does a pointer hover without a press.
    bool MousePresent() const { return m_mousePresent; }
    /// Rises by one at every BeginFrame, so a reader can tell a new frame's events from ones it has seen.
    uint64_t FrameSerial() const { return m_frameSerial; }

    /// This frame's pointer events in the order they happened.
    const std::vector<PointerEvent>& Events() const { return m_events; }

    using PointerListener = std::function<void(const PointerEvent&)>;
    using BackListener = std::function<void()>;
    /// Listeners are called as events arrive; the handles are for removal.
    int AddPointerListener(PointerListener listener);
    int AddBackListener(BackListener listener);
    void RemoveListener(int handle);

  private:
    Touch* LiveTouch(int64_t id);
    ScreenPoint FromWindowPoints(float x, float y) const;
    void Emit(PointerEventType type, int64_t id, ScreenPoint position, ScreenPoint delta, bool primary);
    void UpdatePinch();

    std::vector<Touch> m_touches;
    std::vector<PointerEvent> m_events;
    std::vector<int32_t> m_keys;
    std::optional<int64_t> m_primaryId;
    bool m_pointerDown = false;
    bool m_pointerUp = false;
    ScreenPoint m_pointerPosition{0.0f};
    ScreenPoint m_pointerDelta{0.0f};
    ScreenPoint m_pointerDownPosition{0.0f};
    bool m_mouseHeld = false;
    bool m_mousePresent = false;
    uint64_t m_frameSerial = 0;
    Pinch m_pinch;
    int64_t m_pinchIds[2] = {0, 0};
    bool m_pinchTracking = false;
    float m_wheel = 0.0f;
    bool m_back = false;
    bool m_threeFinger = false;
    bool m_threeFingerLatched = false;
    glm::ivec2 m_window{540, 960};
    glm::ivec2 m_drawable{540, 960};

    struct Listener {
        int handle;
        PointerListener pointer;
        BackListener back;
    };
    std::vector<Listener> m_listeners;
    int m_nextHandle = 1;
};

} // namespace engine
