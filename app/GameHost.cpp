#include "app/GameHost.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>

#include "engine/core/FrameTime.h"
#include "engine/devtools/DevTools.h"
#include "engine/input/Input.h"
#include "engine/core/OutputFolder.h"
#include "engine/prefs/DataFolder.h"
#include "engine/prefs/PrefStore.h"
#include "engine/prefs/SqlitePrefStore.h"
#include "engine/scene/GameObject.h"
#include "engine/services/Analytics.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Presentation.h"
#include "game/frame/CrashCallBack.h"
#include "game/launch/Launch.h"

namespace {
const char* kSaveFile = "harbour.db";

/// When the last slice of a long console command's work ended, if the last window frame had one.
std::optional<std::chrono::steady_clock::time_point>& LastSliceEnd() {
    static std::optional<std::chrono::steady_clock::time_point> end;
    return end;
}

std::filesystem::path& OutFolder() {
    static std::filesystem::path folder;
    return folder;
}
} // namespace

void GameHost::SetOutFolder(std::filesystem::path folder) { OutFolder() = std::move(folder); }

void GameHost::OpenSave(const std::filesystem::path& dataFolder) {
    if (!dataFolder.empty()) engine::SetDataFolder(dataFolder);
    engine::SetPrefStore(std::make_shared<engine::SqlitePrefStore>(engine::GetDataFolder() / kSaveFile));
    // On the desktop the analytics services are the local stand-in: their event files sit beside the save.
    engine::Analytics::Get().SetFolder(engine::GetDataFolder());
    engine::SetOutputFolder(OutFolder().empty() ? engine::GetDataFolder() : OutFolder());
}

void GameHost::CreateLaunch() {
    engine::GameObject* start = engine::GameObject::Create("Launch");
    start->AddComponent<Launch>();
    // A crash still gets the saved game to disk.
    start->AddComponent<CrashCallBack>();
}

void GameHost::Frame(double realDt, bool seen) {
    engine::GetFrameTime().BeginFrame(realDt);
    Launch::Instance().SetViewsIdle(!seen);
    Launch::Instance().Update();
    // Tweens, animators, effects and the interface move after the game's step, on the same frame time.
    engine::ui::StepPresentation(seen ? engine::ui::PresentationStep::Full : engine::ui::PresentationStep::Timing);
    engine::Scene::Instance().CollectDestroyed();
    Launch::Instance().EndOfFrame();
    engine::GetPrefStore().EndFrame();
}

void GameHost::WindowFrame(engine::Platform& platform, double realDt) {
    engine::DevTools& tools = engine::DevTools::Get();
    // A frame whose input stopped the work is the console's too: the key that stopped it goes no further.
    const bool working = tools.JobRunning();
    tools.Frame(platform);
    auto& lastSliceEnd = LastSliceEnd();
    if (tools.JobRunning()) {
        // The game waits: a finger on it now is not replayed into each of the work's frames.
        engine::Input::Get().DiscardFrameEvents();
        using Clock = std::chrono::steady_clock;
        double budget = kJobSliceSeconds;
        if (lastSliceEnd) {
            const double rest = std::chrono::duration<double>(Clock::now() - *lastSliceEnd).count();
            budget = std::clamp(rest, kJobSliceSeconds, kJobSliceMostSeconds);
        }
        tools.WorkOnJob(budget);
        lastSliceEnd = Clock::now();
        return;
    }
    lastSliceEnd.reset();
    if (!working) Frame(realDt);
}

void GameHost::FocusChanged(bool focus) {
    Launch::Instance().OnApplicationFocus(focus);
}

void GameHost::Quit() {
    engine::DevTools::Get().StopJob();
    Launch::Instance().OnApplicationQuit();
    engine::GetPrefStore().SaveAll();
}
