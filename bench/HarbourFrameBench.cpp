// A full frame of the harbour on the phone's 540 x 960, drawn offscreen: the simulation of every factory,
// the views of factory 1 with all five floors built (then of factory 2 with its busy fishing ground), the
// interface and the drawing (target: 8 ms), and the allocations of such a frame in steady state.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/HeadlessDriver.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UISystem.h"
#include "game/frame/BattleMgr.h"
#include "game/scene/FactoryView.h"
#include "game/scene/FactoryViewMgr.h"
#include "game/scene/FloorView.h"
#include "game/scene/FishModuleView.h"
#include "game/scene/FishViewMuduleMgr.h"
#include "game/harbour/FishModule.h"
#include "game/harbour/FishModuleMgr.h"
#include "game/progression/levelgroups/LVMgr.h"

namespace {

// Every malloc of the process is counted while `g_counting` is set, whoever asks (operator new ends here too).
std::atomic<bool> g_counting{false};
std::atomic<long long> g_mallocs{0};

} // namespace

extern "C" void* __libc_malloc(size_t size);
extern "C" void* malloc(size_t size) noexcept {
    if (g_counting.load(std::memory_order_relaxed)) g_mallocs.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}

namespace {

namespace fs = std::filesystem;

struct Harbour {
    engine::Platform platform;
    std::unique_ptr<HeadlessDriver> driver;
    bool ok = false;
    long long gameMallocs = 0; ///< counted inside the game's step alone
};

/// The game brought up once per process (its managers are process-wide), factory 1 with five floors built
/// and a minute of play behind it, so that every line has boats in its locks.
Harbour& Game() {
    static Harbour* h = [] {
        auto* built = new Harbour(); // kept for the process, like the game's managers
        Harbour& g = *built;
        engine::SetLogToStderr(false);
        if (std::getenv("HARBOUR_ASSETS") == nullptr) engine::SetAssetsRoot(fs::path(HARBOUR_SOURCE_DIR) / "assets");
        engine::PlatformConfig config;
        config.offscreen = true;
        config.vsync = false;
        config.frameCap = 0;
        if (!g.platform.Init(config)) return built;
        const fs::path data = fs::temp_directory_path() / ("harbour-frame-" + std::to_string(::getpid()));
        fs::remove_all(data);
        HeadlessDriver::Config hc;
        hc.dataFolder = data;
        hc.nowSeconds = 1'766'484'000;
        g.driver = std::make_unique<HeadlessDriver>(hc);
        g.driver->Start();
        for (int i = 0; i < 600 && BattleMgr::Instance().state != BattleState::Game; ++i) g.driver->Frame();
        for (const char* line : {"gold 1000000000000", "diamond 1000000"}) g.driver->Execute(line);
        for (int f = 1; f <= 5; ++f)
            for (const char* op : {"floor.unlock", "floor.skip", "floor.confirm"})
                g.driver->Execute(std::string("do ") + op + " " + std::to_string(f) + (std::string(op) == "floor.skip" ? " diamond" : ""));
        g.driver->Frames(60 * 60);
        g.ok = BattleMgr::Instance().state == BattleState::Game;
        return built;
    }();
    return *h;
}

void DrawGame(engine::Renderer& renderer, engine::Batch2D& ui) {
    renderer.RenderScene();
    engine::ui::UISystem::Get().Draw(ui);
}

/// Runs the game's frames under the benchmark and reports the allocations and what was drawn.
void MeasureFrames(benchmark::State& state, Harbour& h) {
    HeadlessDriver* driver = h.driver.get();
    long long* game = &h.gameMallocs;
    h.platform.Callbacks().frame = [driver, game](double) {
        const long long before = g_mallocs.load();
        driver->Frame();
        *game += g_mallocs.load() - before;
    };
    h.platform.Callbacks().draw = DrawGame;
    for (int i = 0; i < 120; ++i) h.platform.RunFrame(); // caches warm, every template loaded
    h.gameMallocs = 0;
    g_mallocs = 0;
    g_counting = true;
    for (auto _ : state) h.platform.RunFrame();
    g_counting = false;
    const double frames = static_cast<double>(state.iterations());
    state.counters["game_mallocs_per_frame"] = static_cast<double>(h.gameMallocs) / frames;
    state.counters["all_mallocs_per_frame"] = static_cast<double>(g_mallocs.load()) / frames;
    // The views' own step, alone: their share of the game's allocations.
    g_mallocs = 0;
    g_counting = true;
    for (int i = 0; i < 600; ++i) {
        SampleView::FactoryViewMgr::Instance().Update();
        FishViewMuduleMgr::Instance().Update();
    }
    g_counting = false;
    state.counters["view_mallocs_per_frame"] = static_cast<double>(g_mallocs.load()) / 600.0;
    size_t boats = 0;
    if (auto* view = SampleView::FactoryViewMgr::Instance().CurrentFactoryView())
        for (const auto& [id, floor] : view->floorViewDic) boats += floor->productUseList.size();
    state.counters["boats"] = static_cast<double>(boats);
    state.counters["draw_calls"] = h.platform.GetRenderer().Stats().drawCalls;
    state.counters["meshes"] = h.platform.GetRenderer().Stats().meshesDrawn;
}

void BM_HarbourFrameFiveFloorsOffscreen(benchmark::State& state) {
    Harbour& h = Game();
    if (!h.ok) {
        state.SkipWithError("the game did not start");
        return;
    }
    MeasureFrames(state, h);
}
BENCHMARK(BM_HarbourFrameFiveFloorsOffscreen)->Unit(benchmark::kMillisecond)->MinTime(3.0);

/// The same game switched to factory 2: five floors built, its fishing ground bought with all four machines,
/// two minutes of play behind it (fish swimming, ships loading and leaving), the camera over the quay.
void BM_HarbourFrameFishingGroundOffscreen(benchmark::State& state) {
    Harbour& h = Game();
    if (!h.ok) {
        state.SkipWithError("the game did not start");
        return;
    }
    static const bool ready = [&h] {
        HeadlessDriver& d = *h.driver;
        d.Execute("do view.go 2");
        d.Frames(120);
        for (const char* line : {"gold 1000000000000000", "diamond 1000000"}) d.Execute(line);
        for (int f = 6; f <= 10; ++f)
            for (const char* op : {"floor.unlock", "floor.skip", "floor.confirm"})
                d.Execute(std::string("do ") + op + " " + std::to_string(f) + (std::string(op) == "floor.skip" ? " diamond" : ""));
        d.Execute("do fish.unlock");
        LVInfo* machines = LVMgr::Instance().GetLVInfoWorld(2)->FishInfoGroup.GetLVInfo(LVProfitType::FishMachineNum);
        while (machines != nullptr && machines->Lv() < FishModule::MaxFishMachine && machines->CanUpgrade()) machines->Upgrade(false);
        d.Frames(60 * 120);
        d.Execute("do camera.focus -395 0 190 160");
        d.Frames(120);
        const FishModule* module = FishModuleMgr::Instance().GetFishMachineModuleByFactoryID(2);
        return module != nullptr && module->MachineNum() == FishModule::MaxFishMachine;
    }();
    if (!ready) {
        state.SkipWithError("the fishing ground did not open with four machines");
        return;
    }
    MeasureFrames(state, h);
    if (const FishModuleView* view = FishViewMuduleMgr::Instance().CurView()) {
        state.counters["fish"] = static_cast<double>(view->fishViews.size());
        state.counters["ships"] = static_cast<double>(view->ShipViews.size());
    }
}
BENCHMARK(BM_HarbourFrameFishingGroundOffscreen)->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace
