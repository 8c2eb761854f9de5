// The shell's lifecycle: callbacks for focus, background, quit and low memory, the loop and its options.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/DevConsole.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace {

// One tally for each callback that Hook installs, so a test can tell a callback that ran twice
// from one that ran once or not at all.
struct Counts {
    int focusLost = 0, focusGained = 0, willBackground = 0, background = 0, foreground = 0, quit = 0,
        lowMemory = 0;
    int frames = 0;
};

// The lambdas hold c by reference, so they count into the caller's own object. The draw callback
// is left alone for tests that need their own.
void Hook(Platform& p, Counts& c) {
    auto& cb = p.Callbacks();
    cb.focusLost = [&] { ++c.focusLost; };
    cb.focusGained = [&] { ++c.focusGained; };
    cb.willEnterBackground = [&] { ++c.willBackground; };
    cb.didEnterBackground = [&] { ++c.background; };
    cb.didEnterForeground = [&] { ++c.foreground; };
    cb.quit = [&] { ++c.quit; };
    cb.lowMemory = [&] { ++c.lowMemory; };
    cb.frame = [&](double) { ++c.frames; };
}

SDL_Event Of(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

// SDL reports focus changes as sub-codes of a single event type, so the kind goes into
// window.event rather than type.
SDL_Event Window(Uint8 what) {
    SDL_Event e = Of(SDL_WINDOWEVENT);
    e.window.event = what;
    return e;
}

PlatformConfig Offscreen() {
    PlatformConfig c;
    c.offscreen = true;
    c.width = 120;
    c.height = 200;
    c.frameCap = 0;
    return c;
}

} // namespace

TEST(Platform, TheBackgroundSavePointRunsAtOnceInsideTheEventFilter) {
    Platform p;
    ASSERT_TRUE(p.Init(Offscreen()));
    Counts c;
    Hook(p, c);
    SDL_Event e = Of(SDL_APP_WILLENTERBACKGROUND);
    // SDL_PushEvent shows the event to the installed filter before queueing it, so the callback
    // has already run when the call returns.
    SDL_PushEvent(&e);
    // Before any frame polls the queue: the game has saved while SDL still lets it run.
    EXPECT_EQ(c.willBackground, 1);
    e = Of(SDL_APP_LOWMEMORY);
    SDL_PushEvent(&e);
    EXPECT_EQ(c.lowMemory, 1);
    p.RunFrame();
    EXPECT_EQ(c.willBackground, 1); // not a second time from the queue
}

TEST(Platform, LifecycleEventsBecomeCallbacks) {
    Platform p;
    ASSERT_TRUE(p.Init(Offscreen()));
    Counts c;
    Hook(p, c);
    // All four wait in the queue and a single RunFrame handles them. Background comes before
    // foreground, so the frame ends with the game in front again.
    for (const SDL_Event& e : {Window(SDL_WINDOWEVENT_FOCUS_LOST), Window(SDL_WINDOWEVENT_FOCUS_GAINED),
                               Of(SDL_APP_DIDENTERBACKGROUND), Of(SDL_APP_DIDENTERFOREGROUND)}) {
        // SDL_PushEvent takes a non-const pointer, while the elements of the list are const.
        SDL_Event copy = e;
        SDL_PushEvent(&copy);
    }
    EXPECT_TRUE(p.RunFrame());
    EXPECT_EQ(c.focusLost, 1);
    EXPECT_EQ(c.focusGained, 1);
    EXPECT_EQ(c.background, 1);
    EXPECT_EQ(c.foreground, 1);
    EXPECT_EQ(c.frames, 1);

    SDL_Event quit = Of(SDL_QUIT);
    SDL_PushEvent(&quit);
    EXPECT_FALSE(p.RunFrame());
    EXPECT_EQ(c.quit, 1);
    EXPECT_EQ(c.frames, 1); // no game step after quitting
    EXPECT_EQ(p.Run(), 0);  // the loop ends at once
}

TEST(Platform, NothingIsDrawnInTheBackground) {
    Platform p;
    ASSERT_TRUE(p.Init(Offscreen()));
    int draws = 0;
    p.Callbacks().draw = [&](Renderer&, Batch2D&) { ++draws; };
    p.RunFrame();
    EXPECT_EQ(draws, 1);
    SDL_Event e = Of(SDL_APP_DIDENTERBACKGROUND);
    // Handed over directly, without the queue, so the state has changed before the next RunFrame
    // begins.
    p.HandleEvent(e);
    p.RunFrame();
    EXPECT_EQ(draws, 1);
    e = Of(SDL_APP_DIDENTERFOREGROUND);
    p.HandleEvent(e);
    p.RunFrame();
    EXPECT_EQ(draws, 2);
}

TEST(Platform, HeadlessRunsTheLoopWithTheNullRenderer) {
    PlatformConfig config;
    config.headless = true;
    Platform p;
    ASSERT_TRUE(p.Init(config));
    EXPECT_EQ(p.GetRenderer().Name(), "null");
    // The config names no size, so this is the default one.
    EXPECT_EQ(Camera::ScreenSize(), glm::ivec2(540, 960));
    Counts c;
    Hook(p, c);
    p.Callbacks().draw = [](Renderer&, Batch2D& ui) { ui.DrawRect({0, 0, 10, 10}, Color::White()); };
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(p.RunFrame());
    EXPECT_EQ(c.frames, 3);
    // The draw calls are those of the last frame: three frames with one rectangle each still give
    // 1, while the frame count below adds up to 3.
    EXPECT_EQ(p.GetRenderer().Stats().uiDrawCalls, 1);
    const auto render = DevConsole::Get().State()["render"];
    EXPECT_EQ(render["renderer"], "null");
    EXPECT_EQ(render["drawCalls"], 1);
    EXPECT_EQ(render["frames"], 3);
    Image image;
    EXPECT_FALSE(p.CaptureFrame(image));
    // The default of true makes the check strict: a reply without an "ok" field would fail it, and
    // only an explicit false passes.
    EXPECT_FALSE(DevConsole::Get().Execute("screenshot shot.png").value("ok", true));
}

TEST(Platform, CommandLineOptions) {
    auto c = PlatformConfig::FromArgs({"--offscreen", "--size", "720x1280", "--fps", "0", "--battery-saver",
                                       "--no-vsync", "--msaa", "4", "--script", "x.txt"});
    EXPECT_EQ(c.msaa, 4);
    EXPECT_TRUE(c.offscreen);
    EXPECT_EQ(c.width, 720);
    EXPECT_EQ(c.height, 1280);
    EXPECT_EQ(c.frameCap, 0);
    EXPECT_TRUE(c.batterySaver);
    EXPECT_FALSE(c.vsync);

    // Malformed values leave the defaults standing: "720by1280" lacks the plain x between the
    // numbers, and -3 is below the lowest cap, while 0 above was accepted.
    auto bad = PlatformConfig::FromArgs({"--size", "720by1280", "--fps", "-3"});
    EXPECT_EQ(bad.width, 540);
    EXPECT_EQ(bad.frameCap, 60);
}

TEST(Platform, BatterySaverLowersTheFrameCap) {
    Platform p;
    PlatformConfig config;
    config.headless = true;
    ASSERT_TRUE(p.Init(config));
    EXPECT_EQ(p.EffectiveFrameCap(), 60);
    p.SetBatterySaver(true);
    EXPECT_EQ(p.EffectiveFrameCap(), 30);
    // The saver's 30 still holds over a cap of 0, where a plain minimum of the two would give 0.
    // The 0 is remembered and comes back once the saver ends.
    p.SetFrameCap(0);
    EXPECT_EQ(p.EffectiveFrameCap(), 30);
    p.SetBatterySaver(false);
    EXPECT_EQ(p.EffectiveFrameCap(), 0);
}

TEST(Platform, TheBatterySaverTurnsMultisamplingOffUntilItEnds) {
    Platform p;
    PlatformConfig config;
    config.headless = true;
    config.msaa = 4;
    config.batterySaver = true;
    ASSERT_TRUE(p.Init(config));
    // The 4 samples asked for are kept aside while the saver holds the renderer at 0.
    EXPECT_EQ(p.GetRenderer().Multisample(), 0);
    p.SetBatterySaver(false);
    EXPECT_EQ(p.GetRenderer().Multisample(), 4);
    p.SetMultisample(2);
    EXPECT_EQ(p.GetRenderer().Multisample(), 2);
    p.SetBatterySaver(true);
    EXPECT_EQ(p.GetRenderer().Multisample(), 0);
    p.SetBatterySaver(false);
    // The count that returns is the last one set, 2, not the 4 given to Init.
    EXPECT_EQ(p.GetRenderer().Multisample(), 2);
}
