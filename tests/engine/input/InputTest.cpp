// The pointer model: fingers and the mouse as one, SDL's copies dropped, per-frame state, pinch and back.
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/Input.h"

namespace {

using namespace engine;

// SDL gives finger positions as fractions of the window from 0 to 1, unlike the mouse helpers
// below, which take window coordinates.
SDL_Event Finger(Uint32 type, SDL_TouchID device, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// The device id tells a real mouse from the copy SDL makes of a touch, which carries
// SDL_TOUCH_MOUSEID.
SDL_Event MouseButton(Uint32 type, Uint32 which, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event MouseMotion(Uint32 which, int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

SDL_Event Key(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    return e;
}

// Each test works on the shared input object and records the pointer events it delivers, so a test
// can check both the delivered events and the polled state.
class InputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The input object outlives each test, so fingers, keys and presses left by the previous
        // one have to go first.
        input.Reset();
        input.SetScreen(500, 1000, 1000, 2000); // a high-DPI screen: 2 pixels per point
        input.BeginFrame();
        handle = input.AddPointerListener([this](const PointerEvent& e) { heard.push_back(e); });
    }
    // The listener captures this fixture, so it must be removed before the fixture is destroyed.
    void TearDown() override { input.RemoveListener(handle); }
    int Count(PointerEventType type) const {
        int n = 0;
        for (const auto& e : heard)
            n += e.type == type ? 1 : 0;
        return n;
    }
    Input& input = Input::Get();
    std::vector<PointerEvent> heard;
    int handle = 0;
};

TEST_F(InputTest, ATouchAndTheMouseCopySdlMakesOfItAreOneTap) {
    input.Handle(Finger(SDL_FINGERDOWN, 7, 1, 0.25f, 0.5f));
    input.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, 125, 500));
    input.Handle(Finger(SDL_FINGERUP, 7, 1, 0.25f, 0.5f));
    input.Handle(MouseButton(SDL_MOUSEBUTTONUP, SDL_TOUCH_MOUSEID, 125, 500));
    EXPECT_EQ(Count(PointerEventType::Down), 1);
    EXPECT_EQ(Count(PointerEventType::Up), 1);
    // The screen is 1000 by 2000 pixels, so (0.25, 0.5) becomes (250, 1000).
    EXPECT_EQ(heard[0].position, ScreenPoint(250, 1000)); // normalised finger -> drawable pixels
    // The mouse events here were copies of a touch, so they do not count as a mouse being present.
    EXPECT_FALSE(input.MousePresent());
}

TEST_F(InputTest, TheMouseAndTheTouchCopySdlMakesOfItAreOneTap) {
    input.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 0, 100, 200));
    input.Handle(Finger(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID, 0, 0.2f, 0.2f));
    input.Handle(MouseMotion(0, 110, 200));
    input.Handle(Finger(SDL_FINGERMOTION, SDL_MOUSE_TOUCHID, 0, 0.22f, 0.2f));
    input.Handle(MouseButton(SDL_MOUSEBUTTONUP, 0, 110, 200));
    input.Handle(Finger(SDL_FINGERUP, SDL_MOUSE_TOUCHID, 0, 0.22f, 0.2f));
    // Six events go in and three come out, because each touch copy of a mouse event is dropped.
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[0].type, PointerEventType::Down);
    EXPECT_EQ(heard[0].id, kMousePointerId);
    EXPECT_EQ(heard[0].position, ScreenPoint(200, 400)); // points -> pixels
    EXPECT_EQ(heard[1].type, PointerEventType::Move);
    EXPECT_EQ(heard[2].type, PointerEventType::Up);
    EXPECT_TRUE(input.MousePresent());
}

TEST_F(InputTest, PerFrameStateCoversOneFrame) {
    // Down and up inside one frame: both are seen in that frame.
    input.TouchDown(1, {10, 10});
    input.TouchUp(1, {10, 10});
    EXPECT_TRUE(input.PointerDown());
    EXPECT_TRUE(input.PointerUp());
    EXPECT_FALSE(input.PointerHeld());
    // A finger lifted in this frame stays in the list with the phase Ended until the next frame
    // begins, so code that polls once per frame can still see it.
    EXPECT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Ended);

    input.BeginFrame();
    EXPECT_FALSE(input.PointerDown());
    EXPECT_FALSE(input.PointerUp());
    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_TRUE(input.Events().empty());

    input.TouchDown(2, {50, 50});
    input.BeginFrame();
    EXPECT_TRUE(input.PointerHeld());
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Stationary);
    input.TouchMove(2, {60, 45});
    input.TouchMove(2, {70, 40});
    // Moves within a frame add up: from (50, 50) to (70, 40) is (20, -10), not just the last step
    // of (10, -5).
    EXPECT_EQ(input.PointerDelta(), ScreenPoint(20, -10));
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Moved);
    // A second press of a finger already down is a duplicate, not a new touch.
    input.TouchDown(2, {70, 40});
    EXPECT_EQ(input.TouchCount(), 1);
    // The two presses are those of fingers 1 and 2. The repeated press of finger 2 adds none.
    EXPECT_EQ(Count(PointerEventType::Down), 2);
    // A release never pressed here delivers nothing.
    input.TouchUp(99, {0, 0});
    EXPECT_EQ(Count(PointerEventType::Up), 1);
    // Losing focus cancels what is held.
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // The platform may never report the release once focus is gone, so the held finger ends with a
    // Cancel and not with an Up.
    input.Handle(focus);
    EXPECT_FALSE(input.PointerHeld());
    EXPECT_EQ(Count(PointerEventType::Cancel), 1);
}

TEST_F(InputTest, AnOverlayCanKeepTheFramesEventsFromTheGame) {
    input.TouchDown(1, {10, 10});
    input.Wheel(1.0f);
    // Discarding clears what happened in this frame, including the wheel's pinch, but not which
    // fingers are down. That is why the release in the next frame is still recognised.
    input.DiscardFrameEvents();
    EXPECT_TRUE(input.Events().empty());
    EXPECT_FALSE(input.PointerDown());
    EXPECT_EQ(input.GetPinch().delta, 0.0f);
    EXPECT_TRUE(input.PointerHeld()); // the finger is still there
    input.BeginFrame();
    input.TouchUp(1, {10, 10});
    EXPECT_TRUE(input.PointerUp());
}

TEST_F(InputTest, TwoFingersPinchAndLiftingOneEndsThePinchWithoutAJump) {
    input.TouchDown(1, {100, 500});
    input.TouchDown(2, {200, 500});
    EXPECT_TRUE(input.GetPinch().active);
    EXPECT_TRUE(input.GetPinch().began);
    EXPECT_EQ(input.GetPinch().delta, 0.0f);
    EXPECT_FALSE(input.PointerDown() && input.Touches().size() != 2);

    input.BeginFrame();
    input.TouchMove(2, {250, 500});
    input.TouchMove(1, {80, 500});
    // The fingers end at x = 80 and x = 250, so the spread is 170, and 170 - 100 gives 70. Both
    // moves count towards the one frame's delta, and the centre is (80 + 250) / 2 = 165.
    EXPECT_FLOAT_EQ(input.GetPinch().delta, 70.0f); // spread from 100 to 170
    EXPECT_EQ(input.GetPinch().center, ScreenPoint(165, 500));
    EXPECT_FALSE(input.GetPinch().began);

    input.BeginFrame();
    input.TouchUp(2, {250, 500});
    EXPECT_FALSE(input.GetPinch().active);
    input.BeginFrame();
    // One finger alone has no distance to measure, so moving it must not produce a delta from the
    // old spread.
    input.TouchMove(1, {60, 500});
    EXPECT_EQ(input.GetPinch().delta, 0.0f);
    // A new second finger starts a new pinch from its own distance.
    input.TouchDown(3, {160, 500});
    // The fingers are now at 60 and 160. The distance of 100 becomes the new starting point, so
    // nothing is carried over from the earlier 170.
    EXPECT_TRUE(input.GetPinch().began);
    EXPECT_EQ(input.GetPinch().delta, 0.0f);
}

TEST_F(InputTest, WheelPinchesBackKeysAndThreeFingers) {
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 2;
    wheel.wheel.preciseY = 2.0f;
    input.Handle(wheel);
    // The wheel acts as a pinch without fingers. It has no release, so it lasts for just this
    // frame and is gone after the next BeginFrame.
    EXPECT_TRUE(input.GetPinch().active);
    EXPECT_FLOAT_EQ(input.GetPinch().delta, 2 * kWheelPinchPixels);

    int backs = 0;
    // Back listeners are removed through the same call as pointer listeners, by the handle
    // returned here.
    int h = input.AddBackListener([&] { ++backs; });
    input.Handle(Key(SDLK_ESCAPE));
    input.Handle(Key(SDLK_AC_BACK));
    input.Handle(Key(SDLK_a));
    // Escape and the Android back key each call the listener, while an ordinary key counts only as
    // a key press.
    EXPECT_EQ(backs, 2);
    EXPECT_TRUE(input.BackPressed());
    EXPECT_TRUE(input.KeyPressed(SDLK_a));
    input.RemoveListener(h);
    input.BeginFrame();
    EXPECT_FALSE(input.BackPressed());
    EXPECT_FALSE(input.GetPinch().active);

    input.TouchDown(1, {1, 1});
    input.TouchDown(2, {2, 2});
    EXPECT_FALSE(input.ThreeFingerTap());
    input.TouchDown(3, {3, 3});
    EXPECT_TRUE(input.ThreeFingerTap());
    input.BeginFrame();
    // Lifting and replacing one finger brings the count back to three while the other two stay
    // down, so the count alone cannot decide that a new tap has begun.
    input.TouchUp(3, {3, 3});
    input.TouchDown(3, {3, 3}); // the same gesture: no second toggle until all fingers lift
    EXPECT_FALSE(input.ThreeFingerTap());
}

} // namespace
