// The app shell: the portrait window and its GLES 3 context, the main loop, the frame cap and the phone's
// lifecycle, with an offscreen mode for machines without a display.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/Batch2D.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

/// How the shell starts. The defaults are the phone's: portrait 540 x 960 points, vsync, 60 frames a second.
struct PlatformConfig {
    std::string title = "Harbour";
    int width = 540;
    int height = 960;
    bool resizable = true;
    bool highDpi = true;
    /// Draw into an offscreen surface (SDL's offscreen video driver over EGL; Mesa's llvmpipe on a machine
    /// without a GPU): no display is needed, screenshots still work.
    bool offscreen = false;
    /// No window and no context at all: the null renderer counts the draw calls.
    bool headless = false;
    bool vsync = true;
    /// Samples per pixel of the picture, 0 for none; the battery saver turns it off. A phone's tiled GPU
    /// resolves four samples on chip for little; on the desktop's software rasteriser (llvmpipe) even two cost
    /// about half the frame again, so it starts without.
#if defined(__ANDROID__)
    int msaa = 4;
#else
    int msaa = 0;
#endif
    int frameCap = 60;         ///< frames a second at most; 0 for no cap
    bool batterySaver = false; ///< caps at batterySaverCap instead
    int batterySaverCap = 30;

    /// Reads the shell's options from the command line: --offscreen, --headless, --size WxH, --fps N,
    /// --msaa N, --battery-saver, --no-vsync. Other arguments are left for the game.
    static PlatformConfig FromArgs(const std::vector<std::string>& args);
};

/// What the game hooks into the shell. Every hook is optional.
struct PlatformCallbacks {
    /// The game's step, once a frame after input, with the real seconds since the last frame.
    std::function<void(double realDt)> frame;
    /// Draws the frame: the world through the renderer, the interface into the batch (drawn last, on top).
    /// Without it the shell draws every camera's scene.
    std::function<void(Renderer& renderer, Batch2D& ui)> draw;
    std::function<void()> focusLost;
    std::function<void()> focusGained;
    /// The app is about to go to the background. On Android this is the last moment to save: it runs inside
    /// SDL's event filter, before SDL blocks the main thread.
    std::function<void()> willEnterBackground;
    std::function<void()> didEnterBackground;
    std::function<void()> didEnterForeground;
    /// The player or the system closes the game; the loop ends after this frame.
    std::function<void()> quit;
    std::function<void()> lowMemory;
    /// The drawable size changed (rotation, a resized desktop window).
    std::function<void(glm::ivec2 drawableSize)> resized;
};

/// The platform owns the window, the GL context and the renderer, and runs the main loop:
/// poll events -> feed input -> frame callback -> draw -> swap -> wait for the frame cap.
/// Lifecycle events become the callbacks above; the developer console gets "screenshot FILE".
///
/// GL resources survive a lost context: LoseContext (what Android does to a backgrounded app, and what
/// tests use) destroys the context, makes a new one and has the renderer rebuild everything it needs.
class Platform {
  public:
    Platform();
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    /// Opens the window (or the offscreen surface) and the GLES 3.0 context and makes the renderer, and
    /// registers the render components with the template registry. False, with an error line saying why,
    /// when it cannot; nothing is left open then.
    bool Init(const PlatformConfig& config);
    void Shutdown();
    bool IsOpen() const { return m_open; }

    PlatformCallbacks& Callbacks() { return m_callbacks; }
    Renderer& GetRenderer() { return *m_renderer; }
    const PlatformConfig& Config() const { return m_config; }

    /// Runs frames until the game quits; returns the process exit code.
    int Run();
    /// One pass of the loop; false once quit was asked for.
    bool RunFrame();
    void RequestQuit() { m_quit = true; }
    bool QuitRequested() const { return m_quit; }

    /// Draws the current state and shows it, as RunFrame does after the game's step (no events, no frame
    /// cap): a driver that steps the game itself draws its frames with this.
    void DrawFrame();
    /// Draws the current state (no game step, no swap) and reads it back.
    bool CaptureFrame(Image& out);
    /// CaptureFrame saved as PNG.
    bool Screenshot(const std::string& path);

    glm::ivec2 DrawableSize() const { return m_drawable; }
    glm::ivec2 WindowSize() const { return m_window; }

    void SetVsync(bool on);
    /// 0 for no cap.
    void SetFrameCap(int fps);
    /// Also turns multisampling off while it is on.
    void SetBatterySaver(bool on);
    /// Samples per pixel when the battery saver is off (0 for none).
    void SetMultisample(int samples);
    /// The frame cap in force (the battery saver's when it is on).
    int EffectiveFrameCap() const;

    /// Frames drawn and the rate over the last second.
    int64_t FrameCount() const { return m_frames; }
    double FramesPerSecond() const { return m_fps; }

    /// Throws the GL context away and makes a new one, as a phone does; every GL object is rebuilt.
    bool LoseContext();

    /// Hands one event to the shell as if SDL had delivered it (tests, the console).
    void HandleEvent(const SDL_Event& event);

  private:
    static int EventFilter(void* self, SDL_Event* event);
    bool CreateContext();
    void UpdateSizes();
    void Draw();
    void WaitForFrameCap();
    void ApplyMultisample();
    void RegisterConsole();

    PlatformConfig m_config;
    PlatformCallbacks m_callbacks;
    SDL_Window* m_sdlWindow = nullptr;
    void* m_context = nullptr;
    std::unique_ptr<Renderer> m_renderer;
    Batch2D m_batch;
    bool m_open = false;
    bool m_sdlStarted = false;
    bool m_quit = false;
    bool m_background = false;
    glm::ivec2 m_drawable{0, 0};
    glm::ivec2 m_window{0, 0};
    uint64_t m_lastCounter = 0;
    uint64_t m_nextFrameDeadline = 0;
    uint64_t m_pacingSeen = 0; ///< the FramePacing change last taken up
    int64_t m_frames = 0;
    double m_fps = 0;
    double m_fpsWindow = 0;
    int m_fpsFrames = 0;
};

} // namespace engine
