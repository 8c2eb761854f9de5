#include "engine/platform/Platform.h"

#include "engine/core/OutputFolder.h"

#include <algorithm>
#include <charconv>

#include <SDL.h>
#include <nlohmann/json.hpp>

#include "engine/core/DevConsole.h"
#include "engine/core/FramePacing.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderComponents.h"

namespace engine {

namespace {

Platform* g_current = nullptr; ///< the open platform, for the console command

bool ParseInt(const std::string& s, int& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

} // namespace

PlatformConfig PlatformConfig::FromArgs(const std::vector<std::string>& args) {
    PlatformConfig c;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasNext = i + 1 < args.size();
        if (a == "--offscreen") {
            c.offscreen = true;
        } else if (a == "--headless") {
            c.headless = true;
        } else if (a == "--battery-saver") {
            c.batterySaver = true;
        } else if (a == "--no-vsync") {
            c.vsync = false;
        } else if (a == "--fps" && hasNext) {
            int fps = 0;
            if (ParseInt(args[++i], fps) && fps >= 0)
                c.frameCap = fps;
            else
                LogWarning("Platform: bad --fps value " + args[i]);
        } else if (a == "--msaa" && hasNext) {
            int samples = 0;
            if (ParseInt(args[++i], samples) && samples >= 0 && samples <= 16)
                c.msaa = samples;
            else
                LogWarning("Platform: bad --msaa value " + args[i]);
        } else if (a == "--size" && hasNext) {
            const std::string& v = args[++i];
            const size_t x = v.find('x');
            int w = 0, h = 0;
            if (x != std::string::npos && ParseInt(v.substr(0, x), w) && ParseInt(v.substr(x + 1), h) &&
                w > 0 && h > 0 && w <= 8192 && h <= 8192) {
                c.width = w;
                c.height = h;
            } else {
                LogWarning("Platform: bad --size value " + v + " (expected WIDTHxHEIGHT)");
            }
        }
    }
    return c;
}

Platform::Platform() = default;

Platform::~Platform() {
    Shutdown();
}

bool Platform::Init(const PlatformConfig& config) {
    Shutdown();
    m_config = config;
    // Templates read from now on may carry meshes, cameras and lights.
    RegisterRenderComponents();
    m_quit = false;
    m_background = false;
    m_frames = 0;
    if (config.headless) {
        m_renderer = CreateNullRenderer();
        ApplyMultisample();
        m_drawable = m_window = {config.width, config.height};
        Camera::SetScreenSize(m_drawable);
        Input::Get().SetScreen(m_window.x, m_window.y, m_drawable.x, m_drawable.y);
        m_open = true;
        g_current = this;
        RegisterConsole();
        return true;
    }

    if (config.offscreen)
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    else
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    // Android: the app keeps running its loop in the background only as far as SDL lets it; saving happens
    // in the event filter instead, so the main thread may block on pause.
    SDL_SetHint(SDL_HINT_ANDROID_BLOCK_ON_PAUSE, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        LogError(std::string("Platform: SDL video did not start: ") + SDL_GetError());
        return false;
    }
    m_sdlStarted = true;

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    Uint32 flags = SDL_WINDOW_OPENGL;
    if (!config.offscreen) {
        if (config.resizable) flags |= SDL_WINDOW_RESIZABLE;
        if (config.highDpi) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
    }
    // The surface itself is plain: the renderer multisamples into its own target and resolves onto it, so
    // the battery saver can turn multisampling off and on while the game runs.
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
    m_sdlWindow = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   config.width, config.height, flags);
    if (m_sdlWindow && !CreateContext()) {
        SDL_DestroyWindow(m_sdlWindow);
        m_sdlWindow = nullptr;
    }
    if (!m_sdlWindow) {
        LogError(std::string("Platform: no window with an OpenGL ES 3.0 context: ") + SDL_GetError() +
                 (config.offscreen ? "" : " (use --offscreen on a machine without a display)"));
        Shutdown();
        return false;
    }
    m_renderer = CreateGLRenderer();
    if (!m_renderer) {
        LogError("Platform: the GLES 3 renderer did not start");
        Shutdown();
        return false;
    }
    ApplyMultisample();
    SDL_SetEventFilter(&Platform::EventFilter, this);
    UpdateSizes();
    m_open = true;
    g_current = this;
    m_lastCounter = SDL_GetPerformanceCounter();
    RegisterConsole();
    LogInfo("Platform: " + std::string(config.offscreen ? "offscreen " : "window ") +
            std::to_string(m_drawable.x) + "x" + std::to_string(m_drawable.y) + " on " +
            SDL_GetCurrentVideoDriver());
    return true;
}

bool Platform::CreateContext() {
    m_context = SDL_GL_CreateContext(m_sdlWindow);
    if (!m_context) {
        LogError(std::string("Platform: no OpenGL ES 3.0 context: ") + SDL_GetError());
        return false;
    }
    SDL_GL_MakeCurrent(m_sdlWindow, m_context);
    SetVsync(m_config.vsync);
    return true;
}

void Platform::Shutdown() {
    if (g_current == this) g_current = nullptr;
    m_renderer.reset(); // GL objects go while the context is still current
    if (m_sdlStarted) SDL_SetEventFilter(nullptr, nullptr);
    if (m_context) SDL_GL_DeleteContext(m_context);
    m_context = nullptr;
    if (m_sdlWindow) SDL_DestroyWindow(m_sdlWindow);
    m_sdlWindow = nullptr;
    if (m_sdlStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    m_sdlStarted = false;
    m_open = false;
}

void Platform::RegisterConsole() {
    DevConsole::Get().Register("screenshot", "screenshot FILE: saves the frame on screen as a PNG file",
                               [](const ConsoleArgs& args) -> nlohmann::json {
                                   if (args.size() != 1) return ConsoleError("usage: screenshot FILE");
                                   if (!g_current) return ConsoleError("no window is open");
                                   if (g_current->Config().headless)
                                       return ConsoleError("headless: there is no picture to save");
                                   std::string why;
                                   const auto file = OutputFile(args[0], why);
                                   if (!file) return ConsoleError(why);
                                   if (!g_current->Screenshot(file->string()))
                                       return ConsoleError("screenshot failed");
                                   return {{"file", args[0]},
                                           {"path", file->string()},
                                           {"width", g_current->DrawableSize().x},
                                           {"height", g_current->DrawableSize().y}};
                               });
    DevConsole::Get().RegisterState("render", []() -> nlohmann::json {
        if (!g_current) return nullptr;
        const RenderStats& s = g_current->GetRenderer().Stats();
        return {{"renderer", g_current->GetRenderer().Name()},
                {"size", {g_current->DrawableSize().x, g_current->DrawableSize().y}},
                {"frames", g_current->FrameCount()},
                {"fps", g_current->FramesPerSecond()},
                {"msaa", g_current->GetRenderer().Multisample()},
                {"drawCalls", s.drawCalls},
                {"meshDrawCalls", s.meshDrawCalls},
                {"uiDrawCalls", s.uiDrawCalls},
                {"meshes", s.meshesDrawn},
                {"culled", s.meshesCulled},
                {"uiQuads", s.uiQuads},
                {"triangles", s.triangles}};
    });
}

void Platform::UpdateSizes() {
    if (!m_sdlWindow) return;
    int w = 0, h = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(m_sdlWindow, &w, &h);
    SDL_GL_GetDrawableSize(m_sdlWindow, &dw, &dh);
    if (dw <= 0 || dh <= 0) {
        dw = w;
        dh = h;
    }
    const glm::ivec2 drawable{dw, dh};
    const bool changed = drawable != m_drawable;
    m_window = {w, h};
    m_drawable = drawable;
    Camera::SetScreenSize(m_drawable);
    Input::Get().SetScreen(w, h, dw, dh);
    if (changed && m_open && m_callbacks.resized) m_callbacks.resized(m_drawable);
}

int Platform::EventFilter(void* self, SDL_Event* event) {
    auto* platform = static_cast<Platform*>(self);
    switch (event->type) {
    case SDL_APP_WILLENTERBACKGROUND:
        // The save point: Android may kill the process any time after this returns.
        if (platform->m_callbacks.willEnterBackground) platform->m_callbacks.willEnterBackground();
        return 0;
    case SDL_APP_LOWMEMORY:
        if (platform->m_callbacks.lowMemory) platform->m_callbacks.lowMemory();
        return 0;
    case SDL_APP_TERMINATING:
        if (platform->m_callbacks.quit) platform->m_callbacks.quit();
        platform->m_quit = true;
        return 0;
    default:
        return 1;
    }
}

void Platform::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        if (!m_quit && m_callbacks.quit) m_callbacks.quit();
        m_quit = true;
        break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_LOWMEMORY:
    case SDL_APP_TERMINATING:
        EventFilter(this, const_cast<SDL_Event*>(&event));
        break;
    case SDL_APP_DIDENTERBACKGROUND:
        m_background = true;
        Input::Get().CancelAll();
        if (m_callbacks.didEnterBackground) m_callbacks.didEnterBackground();
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        m_background = false;
        m_lastCounter = SDL_GetPerformanceCounter();
        if (m_callbacks.didEnterForeground) m_callbacks.didEnterForeground();
        break;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            Input::Get().CancelAll();
            if (m_callbacks.focusLost) m_callbacks.focusLost();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            if (m_callbacks.focusGained) m_callbacks.focusGained();
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
            UpdateSizes();
            break;
        default:
            break;
        }
        break;
    case SDL_RENDER_DEVICE_RESET:
        LoseContext();
        break;
    default:
        break;
    }
    Input::HandleSdlEvent(event);
}

bool Platform::RunFrame() {
    if (!m_open) return false;
    Input::Get().BeginFrame();
    if (m_sdlStarted) {
        SDL_Event event;
        while (SDL_PollEvent(&event))
            HandleEvent(event);
    }
    if (m_quit) return false;

    uint64_t now = m_sdlStarted ? SDL_GetPerformanceCounter() : 0;
    double dt = 1.0 / std::max(EffectiveFrameCap(), 30);
    if (m_sdlStarted) {
        dt = double(now - m_lastCounter) / double(SDL_GetPerformanceFrequency());
        m_lastCounter = now;
    }
    if (m_callbacks.frame) m_callbacks.frame(dt);

    if (m_background && m_sdlStarted) {
        // Nothing is drawn in the background; wait for the next event rather than spin.
        SDL_WaitEventTimeout(nullptr, 100);
        return !m_quit;
    }
    DrawFrame();
    m_fpsWindow += dt;
    ++m_fpsFrames;
    if (m_fpsWindow >= 1.0) {
        m_fps = m_fpsFrames / m_fpsWindow;
        m_fpsWindow = 0;
        m_fpsFrames = 0;
    }
    // The settings window's frame cap and battery saver, once the game has set them.
    if (const FramePacing& pacing = FramePacing::Get(); pacing.Changes() != m_pacingSeen) {
        m_pacingSeen = pacing.Changes();
        SetFrameCap(pacing.FrameCap());
        SetBatterySaver(pacing.BatterySaver());
    }
    WaitForFrameCap();
    return !m_quit;
}

int Platform::Run() {
    while (RunFrame()) {
    }
    return 0;
}

void Platform::Draw() {
    m_renderer->BeginFrame(m_drawable, Color::Black());
    m_batch.Begin(glm::vec2(m_drawable));
    if (m_callbacks.draw)
        m_callbacks.draw(*m_renderer, m_batch);
    else
        m_renderer->RenderScene();
    m_renderer->RenderBatch(m_batch);
    m_renderer->EndFrame();
}

void Platform::DrawFrame() {
    if (!m_open) return;
    Draw();
    if (m_sdlWindow) SDL_GL_SwapWindow(m_sdlWindow);
    ++m_frames;
}

bool Platform::CaptureFrame(Image& out) {
    if (!m_open) return false;
    Draw();
    return m_renderer->ReadPixels(out);
}

bool Platform::Screenshot(const std::string& path) {
    Image image;
    if (!CaptureFrame(image)) {
        LogError("Screenshot: the frame could not be read back");
        return false;
    }
    return SavePng(image, path);
}

void Platform::SetVsync(bool on) {
    m_config.vsync = on;
    if (m_context) {
        // Adaptive vsync first where the driver has it, then plain.
        if (!on)
            SDL_GL_SetSwapInterval(0);
        else if (SDL_GL_SetSwapInterval(-1) != 0)
            SDL_GL_SetSwapInterval(1);
    }
}

void Platform::SetFrameCap(int fps) {
    m_config.frameCap = std::max(fps, 0);
}

void Platform::SetBatterySaver(bool on) {
    m_config.batterySaver = on;
    ApplyMultisample();
}

void Platform::SetMultisample(int samples) {
    m_config.msaa = std::max(samples, 0);
    ApplyMultisample();
}

void Platform::ApplyMultisample() {
    if (m_renderer) m_renderer->SetMultisample(m_config.batterySaver ? 0 : m_config.msaa);
}

int Platform::EffectiveFrameCap() const {
    if (m_config.batterySaver)
        return m_config.frameCap > 0 ? std::min(m_config.frameCap, m_config.batterySaverCap)
                                     : m_config.batterySaverCap;
    return m_config.frameCap;
}

void Platform::WaitForFrameCap() {
    const int cap = EffectiveFrameCap();
    if (cap <= 0 || !m_sdlStarted) return;
    const uint64_t freq = SDL_GetPerformanceFrequency();
    const uint64_t period = freq / uint64_t(cap);
    uint64_t now = SDL_GetPerformanceCounter();
    if (m_nextFrameDeadline == 0 || now > m_nextFrameDeadline + period) m_nextFrameDeadline = now;
    m_nextFrameDeadline += period;
    while (now < m_nextFrameDeadline) {
        const uint64_t left = m_nextFrameDeadline - now;
        const uint32_t ms = uint32_t(left * 1000 / freq);
        if (ms > 1) SDL_Delay(ms - 1);
        now = SDL_GetPerformanceCounter();
        if (ms <= 1) break;
    }
}

bool Platform::LoseContext() {
    if (!m_sdlWindow || !m_context) return false;
    m_renderer->ContextLost();
    SDL_GL_MakeCurrent(m_sdlWindow, nullptr);
    SDL_GL_DeleteContext(m_context);
    m_context = nullptr;
    if (!CreateContext()) return false;
    m_renderer->ContextRestored();
    return true;
}

} // namespace engine
