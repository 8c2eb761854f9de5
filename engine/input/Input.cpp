/*
 * Merges SDL's finger, mouse, wheel, key and window events into one list of touches and a set of
 * per-frame flags. Handle filters an event, converts its position to drawable pixels and calls the
 * same feeding methods that may be called directly, such as TouchDown or Wheel. The touch methods
 * update m_touches, the primary pointer and the pinch, and Emit records a pointer event and calls
 * the listeners at once, so a reader can listen or poll. BeginFrame has to run before a frame's
 * events, because it clears what the last frame left.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <glm/geometric.hpp>

namespace engine {

namespace {

// Ended and canceled touches stay in m_touches until the next BeginFrame, so code that counts or
// looks up fingers has to tell them from those still down.
bool IsLive(const Touch& t) {
    return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
}

} // namespace

Input& Input::Get() {
    static Input input;
    return input;
}

void Input::HandleSdlEvent(const SDL_Event& event) {
    Get().Handle(event);
}

void Input::SetScreen(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight) {
    // At least 1 each way, because FromWindowPoints divides by the window size.
    m_window = {std::max(1, windowWidth), std::max(1, windowHeight)};
    m_drawable = {std::max(1, drawableWidth), std::max(1, drawableHeight)};
}

// With a window 540 points wide and a drawable of 1080 pixels, x = 100 becomes 100 * 1080 / 540 =
// 200.
ScreenPoint Input::FromWindowPoints(float x, float y) const {
    return {x * static_cast<float>(m_drawable.x) / static_cast<float>(m_window.x),
            y * static_cast<float>(m_drawable.y) / static_cast<float>(m_window.y)};
}

void Input::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // Touches that SDL made up from the mouse: the mouse is handled as a touch of its own below.
        if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
        // SDL gives finger positions as fractions of the window, so 0.5 on a drawable 1080 wide is
        // pixel 540.
        ScreenPoint p{event.tfinger.x * static_cast<float>(m_drawable.x),
                      event.tfinger.y * static_cast<float>(m_drawable.y)};
        int64_t id = static_cast<int64_t>(event.tfinger.fingerId);
        // Keep finger ids clear of the mouse's id.
        if (id == kMousePointerId) id = INT64_MIN;
        if (event.type == SDL_FINGERDOWN)
            TouchDown(id, p);
        else if (event.type == SDL_FINGERMOTION)
            TouchMove(id, p);
        else
            TouchUp(id, p);
        return;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // Mouse events that SDL made up from a touch: the touch itself has been seen already.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
        ScreenPoint p =
            FromWindowPoints(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
        m_mousePresent = true;
        if (event.type == SDL_MOUSEBUTTONDOWN) {
            m_mouseHeld = true;
            TouchDown(kMousePointerId, p);
        } else {
            m_mouseHeld = false;
            TouchUp(kMousePointerId, p);
        }
        return;
    }
    case SDL_MOUSEMOTION: {
        if (event.motion.which == SDL_TOUCH_MOUSEID) return;
        ScreenPoint p =
            FromWindowPoints(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
        // The flag follows the left button and is cleared by CancelAll, so motion after a lost
        // press hovers instead of dragging.
        if (m_mouseHeld)
            TouchMove(kMousePointerId, p);
        else
            Hover(p);
        return;
    }
    case SDL_MOUSEWHEEL: {
        if (event.wheel.which == SDL_TOUCH_MOUSEID) return;
        // preciseY carries the fractions of a notch that smooth wheels and touchpads send; the
        // whole-number y is used when it is zero. A flipped direction means that the sign is
        // reversed, so it is turned back.
        float y = event.wheel.preciseY != 0.0f ? event.wheel.preciseY : static_cast<float>(event.wheel.y);
        if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) y = -y;
        Wheel(y);
        return;
    }
    case SDL_KEYDOWN:
        // Auto-repeat is dropped, so holding Escape counts as one Back and KeyPressed reports only
        // the frame of the press.
        if (event.key.repeat == 0) KeyDown(event.key.keysym.sym);
        return;
    case SDL_WINDOWEVENT:
        // The release may go to another window, and without this a held touch could stay down for
        // good.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) CancelAll();
        return;
    case SDL_APP_WILLENTERBACKGROUND:
        CancelAll();
        return;
    default:
        return;
    }
}

void Input::BeginFrame() {
    ++m_frameSerial;
    // Has to come before the loop, which would otherwise set lifted touches to Stationary and so
    // bring them back to life.
    std::erase_if(m_touches, [](const Touch& t) { return !IsLive(t); });
    for (Touch& t : m_touches) {
        t.phase = TouchPhase::Stationary;
        t.delta = ScreenPoint{0.0f};
        t.beganThisFrame = false;
    }
    m_events.clear();
    m_keys.clear();
    m_pointerDown = false;
    m_pointerUp = false;
    m_pointerDelta = ScreenPoint{0.0f};
    m_wheel = 0.0f;
    m_back = false;
    m_threeFinger = false;
    m_pinch.began = false;
    m_pinch.delta = 0.0f;
    // Two fingers resting still keep their pinch active, while one made by the wheel lasts only
    // for its frame.
    m_pinch.active = m_pinchTracking;
}

void Input::Reset() {
    const glm::ivec2 window = m_window, drawable = m_drawable;
    // The serial moves on instead of going back to 0, so a reader that compares serials takes the
    // state after a reset for a new frame. Listener handles do start again at 1, so those from
    // before must not be kept.
    const uint64_t serial = m_frameSerial;
    *this = Input();
    m_window = window;
    m_drawable = drawable;
    m_frameSerial = serial + 1;
}

// Affects only those who poll: listeners were already called as the events arrived. The primary
// pointer stays held, and keys, Back and the three-finger flag remain set.
void Input::DiscardFrameEvents() {
    m_events.clear();
    m_pointerDown = false;
    m_pointerUp = false;
    m_pointerDelta = ScreenPoint{0.0f};
    m_wheel = 0.0f;
    m_pinch.delta = 0.0f;
    m_pinch.began = false;
}

// TouchDown keeps at most one live touch per id. The pointer leads into m_touches and is void once
// a touch is added or removed.
Touch* Input::LiveTouch(int64_t id) {
    for (Touch& t : m_touches)
        if (t.id == id && IsLive(t)) return &t;
    return nullptr;
}

const Touch* Input::FindTouch(int64_t id) const {
    // The live touch wins over one of the same id lifted earlier in this frame.
    const Touch* found = nullptr;
    for (const Touch& t : m_touches)
        if (t.id == id && (found == nullptr || IsLive(t))) found = &t;
    return found;
}

int Input::LiveTouchCount() const {
    return static_cast<int>(std::count_if(m_touches.begin(), m_touches.end(), IsLive));
}

void Input::TouchDown(int64_t id, ScreenPoint position) {
    if (Touch* live = LiveTouch(id)) {
        // A second press of a finger that is already down: a duplicate, seen as a move at most.
        TouchMove(live->id, position);
        return;
    }
    // Worked out before the new touch is added, or the count would never be 0. A remaining finger
    // is not promoted: with 1 and 2 down, lifting 1 and pressing 3 leaves no primary until all are
    // up.
    bool primary = !m_primaryId.has_value() && LiveTouchCount() == 0;
    Touch t;
    t.id = id;
    t.phase = TouchPhase::Began;
    t.position = position;
    t.startPosition = position;
    t.beganThisFrame = true;
    m_touches.push_back(t);
    if (primary) {
        m_primaryId = id;
        m_pointerDown = true;
        m_pointerPosition = position;
        m_pointerDownPosition = position;
    }
    int live = LiveTouchCount();
    // The latch holds until the last finger lifts, so going from three fingers to two and back to
    // three does not toggle twice.
    if (live == 3 && !m_threeFingerLatched) {
        m_threeFinger = true;
        m_threeFingerLatched = true;
    }
    UpdatePinch();
    Emit(PointerEventType::Down, id, position, ScreenPoint{0.0f}, primary);
}

void Input::TouchMove(int64_t id, ScreenPoint position) {
    Touch* t = LiveTouch(id);
    if (t == nullptr || t->position == position) return;
    ScreenPoint step = position - t->position;
    t->delta += step;
    t->position = position;
    // A touch that went down this frame keeps Began even if it also moved, so a poller does not
    // miss its start.
    if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
    bool primary = m_primaryId == id;
    if (primary) {
        m_pointerPosition = position;
        m_pointerDelta += step;
    }
    UpdatePinch();
    Emit(PointerEventType::Move, id, position, step, primary);
}

void Input::TouchUp(int64_t id, ScreenPoint position) {
    Touch* t = LiveTouch(id);
    if (t == nullptr) return; // a release never pressed here: nothing to deliver
    // A release at a new place adds the last step to the deltas but sends no Move event of its
    // own.
    if (t->position != position) {
        ScreenPoint step = position - t->position;
        t->delta += step;
        t->position = position;
        if (m_primaryId == id) m_pointerDelta += step;
    }
    t->phase = TouchPhase::Ended;
    bool primary = m_primaryId == id;
    if (primary) {
        m_pointerPosition = position;
        m_pointerUp = true;
        m_primaryId.reset();
    }
    if (LiveTouchCount() == 0) m_threeFingerLatched = false;
    // The Up event carries the touch's whole movement in this frame, whereas a Move carries a
    // single step. After steps of 3 and 4 pixels, Up reports 7.
    ScreenPoint delta = t->delta;
    UpdatePinch();
    Emit(PointerEventType::Up, id, position, delta, primary);
}

// m_pointerUp is left alone, so a poller sees the pointer no longer held but no release, and a
// lost press does not pass for a tap. A late release of the same finger finds no live touch and is
// ignored.
void Input::CancelAll() {
    for (Touch& t : m_touches) {
        if (!IsLive(t)) continue;
        t.phase = TouchPhase::Canceled;
        bool primary = m_primaryId == t.id;
        if (primary) m_primaryId.reset();
        Emit(PointerEventType::Cancel, t.id, t.position, t.delta, primary);
    }
    m_mouseHeld = false;
    m_threeFingerLatched = false;
    UpdatePinch();
}

void Input::Hover(ScreenPoint position) {
    m_mousePresent = true;
    // While a finger or the button is down, the pointer position belongs to that press.
    if (m_primaryId.has_value()) return;
    m_pointerDelta += position - m_pointerPosition;
    m_pointerPosition = position;
}

void Input::Wheel(float notches) {
    if (notches == 0.0f) return;
    m_wheel += notches;
    // Notches become pixels of finger spread, so zoom code can read the pinch alone. The centre is
    // the pointer unless two fingers already set it.
    m_pinch.active = true;
    m_pinch.delta += notches * kWheelPinchPixels;
    if (!m_pinchTracking) m_pinch.center = m_pointerPosition;
}

void Input::Back() {
    m_back = true;
    // Works on a copy because a listener may add or remove others; one removed during the loop is
    // still called this time.
    for (const Listener& l : std::vector<Listener>(m_listeners))
        if (l.back) l.back();
}

void Input::KeyDown(int32_t keycode) {
    m_keys.push_back(keycode);
    if (keycode == SDLK_ESCAPE || keycode == SDLK_AC_BACK) Back();
}

bool Input::KeyPressed(int32_t keycode) const {
    return std::find(m_keys.begin(), m_keys.end(), keycode) != m_keys.end();
}

// Run after each change to the touches; exactly two live fingers make a pinch.
void Input::UpdatePinch() {
    const Touch* pair[2] = {nullptr, nullptr};
    int n = 0;
    for (const Touch& t : m_touches) {
        if (!IsLive(t)) continue;
        if (n < 2) pair[n] = &t;
        ++n;
    }
    if (n != 2) {
        // One finger lifted (or a third came): the pinch ends where it is, no jump on the next one.
        m_pinchTracking = false;
        // A wheel turn earlier in this frame keeps its pinch active when a finger event comes
        // after it.
        m_pinch.active = m_wheel != 0.0f;
        m_pinch.distance = 0.0f;
        return;
    }
    float distance = glm::length(pair[0]->position - pair[1]->position);
    // The same two fingers in either order continue the pinch. Another pair starts anew and adds
    // no delta, because the old distance belongs to other fingers.
    bool same = m_pinchTracking && ((m_pinchIds[0] == pair[0]->id && m_pinchIds[1] == pair[1]->id) ||
                                    (m_pinchIds[0] == pair[1]->id && m_pinchIds[1] == pair[0]->id));
    if (same) {
        // Steps add up over the frame: a spread going from 200 to 230 and then to 220 gives 30 -
        // 10 = 20.
        m_pinch.delta += distance - m_pinch.distance;
    } else {
        m_pinch.began = true;
        m_pinchIds[0] = pair[0]->id;
        m_pinchIds[1] = pair[1]->id;
        m_pinchTracking = true;
    }
    m_pinch.active = true;
    m_pinch.distance = distance;
    m_pinch.center = (pair[0]->position + pair[1]->position) * 0.5f;
}

void Input::Emit(PointerEventType type, int64_t id, ScreenPoint position, ScreenPoint delta, bool primary) {
    PointerEvent e{type, id, position, delta, primary};
    // Recorded before the listeners run, so a listener that reads Events finds the event it is
    // being told about.
    m_events.push_back(e);
    // A copy, so that a listener may add or remove listeners.
    for (const Listener& l : std::vector<Listener>(m_listeners))
        if (l.pointer) l.pointer(e);
}

int Input::AddPointerListener(PointerListener listener) {
    // Both kinds of listener draw on one counter and one list, so RemoveListener needs only the
    // number; an unknown handle removes nothing.
    int handle = m_nextHandle++;
    m_listeners.push_back({handle, std::move(listener), nullptr});
    return handle;
}

int Input::AddBackListener(BackListener listener) {
    int handle = m_nextHandle++;
    m_listeners.push_back({handle, nullptr, std::move(listener)});
    return handle;
}

void Input::RemoveListener(int handle) {
    std::erase_if(m_listeners, [handle](const Listener& l) { return l.handle == handle; });
}

} // namespace engine
