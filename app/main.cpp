// Harbour's entry point: reads the command line and hands over to the chosen running mode.
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>

#include "app/CommandLine.h"
#include "app/GameHost.h"
#include "app/HeadlessDriver.h"
#include "app/TypedConsole.h"
#include "app/WindowFastForward.h"
#include "app/demo/DemoScene.h"
#include "engine/core/OutputFolder.h"
#include "engine/devtools/DevTools.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/DataFolder.h"
#include "engine/render/MeshBuilder.h"
#include "engine/services/AdService.h"
#include "engine/ui/Presentation.h"

namespace {

// The world through every camera, its effects, then the interface on top.
void DrawGame(engine::Renderer& renderer, engine::Batch2D& ui) { engine::ui::DrawPresentation(renderer, ui); }

int RunHeadless(const CommandLine& cl, std::function<void()> draw = {}) {
    // Answers go to standard output, one per line; log lines stay on standard error.
    HeadlessDriver::Config config;
    if (cl.data) config.dataFolder = *cl.data;
    config.fps = cl.fps;
    config.nowSeconds = cl.now;
    HeadlessDriver driver(config);
    driver.SetDraw(std::move(draw));
    if (cl.script) {
        std::ifstream script(*cl.script);
        if (!script) {
            std::fprintf(stderr, "harbour: cannot read the script %s\n", cl.script->string().c_str());
            return 2;
        }
        return driver.Run(script, std::cout);
    }
    return driver.Run(std::cin, std::cout);
}

// A script in offscreen mode runs like a headless one, on the fake clock, with a picture to take:
// "screenshot FILE" draws the harbour as it stands.
int RunOffscreenScript(const CommandLine& cl) {
    engine::PlatformConfig config = engine::PlatformConfig::FromArgs(cl.platformArgs);
    config.offscreen = true;
    engine::Platform platform;
    if (!platform.Init(config)) return 1;
    platform.Callbacks().draw = DrawGame;
    const int code = RunHeadless(cl, [&platform] { platform.DrawFrame(); });
    platform.Shutdown();
    return code;
}

int RunWindow(const CommandLine& cl) {
    if (cl.mode == CommandLine::Mode::Offscreen && cl.script) return RunOffscreenScript(cl);
    std::ifstream consoleFile;
    if (cl.console) {
        consoleFile.open(*cl.console);
        if (!consoleFile) {
            std::fprintf(stderr, "harbour: cannot read the console lines %s\n", cl.console->string().c_str());
            return 2;
        }
    }
    engine::PlatformConfig config = engine::PlatformConfig::FromArgs(cl.platformArgs);
    config.offscreen = cl.mode == CommandLine::Mode::Offscreen;
    config.frameCap = cl.fps;
    engine::Platform platform;
    if (!platform.Init(config)) return 1;
    GameHost::OpenSave(cl.data.value_or(std::filesystem::path()));
    GameHost::CreateLaunch();
    WindowFastForward::RegisterCommands();
    auto& callbacks = platform.Callbacks();
    // A player closes the video card; only the scripted modes let it close by itself.
    engine::AdService::Get().SetAutoClose(false);
    engine::DevTools& tools = engine::DevTools::Get();
    tools.Init();
    std::unique_ptr<TypedConsole> typed;
    if (cl.console) typed = std::make_unique<TypedConsole>(consoleFile, std::cout);
    callbacks.frame = [&](double realDt) {
        if (typed && !typed->Frame()) {
            typed.reset();
            platform.RequestQuit();
            GameHost::Quit();
            return;
        }
        GameHost::WindowFrame(platform, realDt);
    };
    callbacks.focusLost = [] { GameHost::FocusChanged(false); };
    callbacks.focusGained = [] { GameHost::FocusChanged(true); };
    // On a phone the system may end the game without another word once it is in the background, so that
    // is where the game saves; the later focus loss finds nothing new to write.
    callbacks.willEnterBackground = [] { GameHost::FocusChanged(false); };
    callbacks.quit = [] { GameHost::Quit(); };
    callbacks.draw = [&](engine::Renderer& renderer, engine::Batch2D& ui) {
        DrawGame(renderer, ui);
        tools.Draw(renderer, ui);
    };
    const int code = platform.Run();
    tools.Shutdown();
    platform.Shutdown();
    return code;
}

} // namespace

int main(int argc, char** argv) {
    const CommandLine cl = CommandLine::Parse(argc, argv);
    if (!cl.error.empty()) {
        std::fprintf(stderr, "harbour: %s\n%s", cl.error.c_str(), CommandLine::Usage());
        return 2;
    }
    if (cl.out) GameHost::SetOutFolder(*cl.out);
    switch (cl.mode) {
    case CommandLine::Mode::Help:
        std::fputs(CommandLine::Usage(), stdout);
        return 0;
    case CommandLine::Mode::Headless:
        // Nothing is ever drawn: models keep their bounds for taps, not their triangles.
        engine::MeshBuilder::SetKeepVertexData(false);
        return RunHeadless(cl);
    case CommandLine::Mode::Window:
    case CommandLine::Mode::Offscreen:
        return RunWindow(cl);
    case CommandLine::Mode::Demo: {
        engine::PlatformConfig config = engine::PlatformConfig::FromArgs(cl.platformArgs);
        config.frameCap = cl.fps;
        // The demo keeps no save; its screenshots go under --out, else the data folder.
        engine::SetOutputFolder(cl.out ? *cl.out : engine::GetDataFolder());
        if (!cl.script) return demo::RunDemo(config);
        std::ifstream script(*cl.script);
        if (!script) {
            std::fprintf(stderr, "harbour: cannot read the script %s\n", cl.script->string().c_str());
            return 2;
        }
        return demo::RunDemo(config, &script, &std::cout);
    }
    }
    return 1;
}
