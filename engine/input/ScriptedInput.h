// Finger and key events queued frame by frame and handed to the input as the platform hands its own.
#pragma once

#include <deque>
#include <string_view>
#include <vector>

#include <SDL_events.h>

#include "engine/input/InputTypes.h"

namespace engine {

/// What a finger on the glass or a key would send, for scripts and tests that play the game as a player
/// does: the events are made as the platform's own (touch events in normalised screen coordinates, key
/// events with their key codes) and go through Input::HandleSdlEvent, so the interface's hit-testing, the
/// camera's drag and the back button see nothing different from a real finger. Each queued frame is
/// delivered by one Deliver call, at the start of the frame it belongs to.
class ScriptedInput {
  public:
    static ScriptedInput& Get();

    /// A finger goes down at `point` (drawable pixels) in the next frame and lifts there in the one after.
    void Tap(ScreenPoint point);
    /// A finger goes down at `from`, moves in a straight line to `to` over `frames` frames (at least one) and
    /// lifts there in the frame after.
    void Drag(ScreenPoint from, ScreenPoint to, int frames);
    /// Two fingers go down either side of `center` (`fromSpread` pixels apart, side by side), move apart or
    /// together to `toSpread` over `frames` frames (at least one) and lift in the frame after: a pinch.
    void Pinch(ScreenPoint center, float fromSpread, float toSpread, int frames);
    /// A key goes down and up in the next frame. Names: "back" (the phone's back key), or a key name as SDL
    /// spells it ("Escape", "F1", "A"). False, and nothing queued, for a name no key has.
    bool Key(std::string_view name);

    /// Hands the events of the next queued frame to the input; nothing when none is queued.
    void Deliver();
    /// Queued frames not delivered yet.
    int FramesQueued() const { return static_cast<int>(m_frames.size()); }
    void Clear() { m_frames.clear(); }

  private:
    std::vector<SDL_Event>& FrameAt(size_t index);
    SDL_Event Finger(uint32_t type, ScreenPoint point, ScreenPoint step, SDL_FingerID finger = 1) const;

    std::deque<std::vector<SDL_Event>> m_frames;
};

} // namespace engine
