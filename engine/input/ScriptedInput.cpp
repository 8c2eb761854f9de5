#include "engine/input/ScriptedInput.h"

#include <algorithm>
#include <string>

#include <SDL_keyboard.h>

#include "engine/input/Input.h"

namespace engine {

namespace {

// The touch device and finger of scripted touches: any ids clear of SDL's made-up mouse touches do.
constexpr SDL_TouchID kScriptTouchId = 1;
constexpr SDL_FingerID kScriptFingerId = 1;

} // namespace

ScriptedInput& ScriptedInput::Get() {
    static ScriptedInput queue;
    return queue;
}

std::vector<SDL_Event>& ScriptedInput::FrameAt(size_t index) {
    while (m_frames.size() <= index)
        m_frames.emplace_back();
    return m_frames[index];
}

SDL_Event ScriptedInput::Finger(uint32_t type, ScreenPoint point, ScreenPoint step, SDL_FingerID finger) const {
    const glm::vec2 screen = glm::vec2(Input::Get().ScreenSize());
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = kScriptTouchId;
    e.tfinger.fingerId = finger;
    e.tfinger.x = point.x / screen.x;
    e.tfinger.y = point.y / screen.y;
    e.tfinger.dx = step.x / screen.x;
    e.tfinger.dy = step.y / screen.y;
    e.tfinger.pressure = type == SDL_FINGERUP ? 0.0f : 1.0f;
    return e;
}

void ScriptedInput::Tap(ScreenPoint point) {
    // After whatever is queued already, so that taps and drags follow one another as they were asked for.
    const size_t first = m_frames.size();
    FrameAt(first).push_back(Finger(SDL_FINGERDOWN, point, {0.0f, 0.0f}));
    FrameAt(first + 1).push_back(Finger(SDL_FINGERUP, point, {0.0f, 0.0f}));
}

void ScriptedInput::Drag(ScreenPoint from, ScreenPoint to, int frames) {
    frames = std::max(1, frames);
    const size_t first = m_frames.size();
    FrameAt(first).push_back(Finger(SDL_FINGERDOWN, from, {0.0f, 0.0f}));
    ScreenPoint last = from;
    for (int i = 1; i <= frames; ++i) {
        const ScreenPoint p = from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames));
        FrameAt(first + i).push_back(Finger(SDL_FINGERMOTION, p, p - last));
        last = p;
    }
    FrameAt(first + frames + 1).push_back(Finger(SDL_FINGERUP, to, {0.0f, 0.0f}));
}

void ScriptedInput::Pinch(ScreenPoint center, float fromSpread, float toSpread, int frames) {
    frames = std::max(1, frames);
    const size_t first = m_frames.size();
    auto at = [&](float spread, float side) { return center + ScreenPoint(side * spread / 2.0f, 0.0f); };
    for (int f = 0; f < 2; ++f) {
        const float side = f == 0 ? -1.0f : 1.0f;
        const SDL_FingerID id = kScriptFingerId + f;
        FrameAt(first).push_back(Finger(SDL_FINGERDOWN, at(fromSpread, side), {0.0f, 0.0f}, id));
        ScreenPoint last = at(fromSpread, side);
        for (int i = 1; i <= frames; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(frames);
            const ScreenPoint p = at(fromSpread + (toSpread - fromSpread) * t, side);
            FrameAt(first + i).push_back(Finger(SDL_FINGERMOTION, p, p - last, id));
            last = p;
        }
        FrameAt(first + frames + 1).push_back(Finger(SDL_FINGERUP, last, {0.0f, 0.0f}, id));
    }
}

bool ScriptedInput::Key(std::string_view name) {
    SDL_Keycode code = SDLK_UNKNOWN;
    std::string text(name);
    if (text == "back" || text == "Back")
        code = SDLK_AC_BACK;
    else
        code = SDL_GetKeyFromName(text.c_str());
    if (code == SDLK_UNKNOWN) return false;
    SDL_Event down{};
    down.type = SDL_KEYDOWN;
    down.key.state = SDL_PRESSED;
    down.key.keysym.sym = code;
    down.key.keysym.scancode = SDL_GetScancodeFromKey(code);
    SDL_Event up = down;
    up.type = SDL_KEYUP;
    up.key.state = SDL_RELEASED;
    std::vector<SDL_Event>& frame = FrameAt(m_frames.size());
    frame.push_back(down);
    frame.push_back(up);
    return true;
}

void ScriptedInput::Deliver() {
    if (m_frames.empty()) return;
    const std::vector<SDL_Event> events = std::move(m_frames.front());
    m_frames.pop_front();
    for (const SDL_Event& e : events)
        Input::HandleSdlEvent(e);
}

} // namespace engine
