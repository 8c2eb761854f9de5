// A full frame of the harbour on the phone's 540 x 960, drawn offscreen and waited for: the simulation of
// every factory, the views of factory 1 with all five floors built (then of factory 2 with its busy fishing
// ground), the interface, the drawing and the GPU's own work until the picture is done (target: 6 ms on
// every core, 16.7 ms on two), at the game's default multisampling (HARBOUR_BENCH_MSAA=N compares another);
// its draw calls, and the allocations of such a frame in steady state, the game's and the renderer's apart
// from the GL driver's own; and the longest frame of a first visit to a factory. process_cpu_ms_per_frame
// is the CPU time of every thread (the driver's rasteriser threads too), which a busy machine sways less
// than the wall; HARBOUR_BENCH_SHOT=FILE.png keeps the last measured frame's picture.
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/HeadlessDriver.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/WorkClock.h"
#include "engine/platform/Platform.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Presentation.h"
#include "game/frame/BattleMgr.h"
#include "game/harbour/FishModule.h"
#include "game/harbour/FishModuleMgr.h"
#include "game/progression/levelgroups/LVMgr.h"
#include "game/scene/FactoryView.h"
#include "game/scene/FactoryViewMgr.h"
#include "game/scene/FishModuleView.h"
#include "game/scene/FishViewMuduleMgr.h"
#include "game/scene/FloorView.h"

namespace {

// Every malloc of the process is counted while `g_counting` is set, whoever asks (operator new ends here
// too), and told apart by who asked: the GL driver (Mesa's libraries), or anyone else. Telling them apart
// walks the stack, which costs more than many a frame's work, so the timed frames count nothing and a second
// run of frames counts. HARBOUR_BENCH_TRACE_MALLOCS=1 prints the stack of each allocation that is not the
// driver's (module and offset per frame: `addr2line -Cfe MODULE OFFSET` names them).
std::atomic<bool> g_counting{false};
std::atomic<long long> g_mallocs{0};
std::atomic<long long> g_driverMallocs{0};
bool g_trace = false;
thread_local bool t_inHook = false;

bool IsRuntime(const Dl_info& info) {
    const char* name = info.dli_fname;
    return (info.dli_sname && std::strncmp(info.dli_sname, "_Zn", 3) == 0) || std::strstr(name, "libc.so") ||
           std::strstr(name, "libstdc++") || std::strstr(name, "ld-linux");
}

/// Writes one allocation's stack to stderr without allocating.
void TraceStack(void* const* frames, int n) {
    char line[512];
    int len = std::snprintf(line, sizeof line, "malloc:");
    for (int i = 2; i < n && len < int(sizeof line) - 40; ++i) {
        Dl_info info{};
        if (dladdr(frames[i], &info) == 0 || info.dli_fname == nullptr) continue;
        const char* base = std::strrchr(info.dli_fname, '/');
        len += std::snprintf(line + len, sizeof line - size_t(len), " %s+0x%lx",
                             base ? base + 1 : info.dli_fname,
                             static_cast<unsigned long>(static_cast<const char*>(frames[i]) -
                                                        static_cast<const char*>(info.dli_fbase) - 1));
    }
    line[std::min(len, int(sizeof line) - 2)] = '\n';
    [[maybe_unused]] const ssize_t written =
        ::write(2, line, size_t(std::min(len + 1, int(sizeof line) - 1)));
}

/// Whether the first caller above the C and C++ runtimes lies in the GL driver.
bool CalledByDriver() {
    void* frames[24];
    const int n = backtrace(frames, g_trace ? 24 : 12);
    for (int i = 2; i < n; ++i) {
        Dl_info info{};
        if (dladdr(frames[i], &info) == 0 || info.dli_fname == nullptr) continue;
        if (IsRuntime(info)) continue;
        for (const char* driver : {"gallium", "libGL", "libEGL", "LLVM", "_dri", "glapi", "libdrm", "libgbm"})
            if (std::strstr(info.dli_fname, driver)) return true;
        break;
    }
    if (g_trace) TraceStack(frames, n);
    return false;
}

} // namespace

extern "C" void* __libc_malloc(size_t size);
extern "C" void* malloc(size_t size) noexcept {
    if (g_counting.load(std::memory_order_relaxed) && !t_inHook) {
        t_inHook = true;
        g_mallocs.fetch_add(1, std::memory_order_relaxed);
        if (CalledByDriver()) g_driverMallocs.fetch_add(1, std::memory_order_relaxed);
        t_inHook = false;
    }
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

/// CPU time of every thread of the process so far (the game's, and the GL driver's rasteriser threads).
double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

/// The multisample count of the surface: the game's default, or HARBOUR_BENCH_MSAA (0, 2, 4) to compare.
int BenchMsaa() {
    const char* v = std::getenv("HARBOUR_BENCH_MSAA");
    return v != nullptr ? std::atoi(v) : engine::PlatformConfig{}.msaa;
}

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
        config.msaa = BenchMsaa();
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

/// Runs the game's frames under the benchmark, each waited for until the GPU has drawn it, and reports the
/// game's own CPU time (its step, the draw lists and the interface batch: engine::WorkClock) beside the main
/// thread's whole CPU time (the benchmark's CPU column, GL driver calls included), then the allocations and
/// what was drawn.
void MeasureFrames(benchmark::State& state, Harbour& h) {
    HeadlessDriver* driver = h.driver.get();
    long long* game = &h.gameMallocs;
    h.platform.Callbacks().frame = [driver, game](double) {
        const engine::WorkClock::Section work;
        const long long before = g_mallocs.load();
        driver->Frame();
        *game += g_mallocs.load() - before;
    };
    // What the game draws: the world, its effects, the interface.
    h.platform.Callbacks().draw = engine::ui::DrawPresentation;
    engine::Renderer& renderer = h.platform.GetRenderer();
    for (int i = 0; i < 120; ++i) h.platform.RunFrame(); // caches warm, every template loaded
    renderer.WaitForGpu();
    engine::WorkClock::SetEnabled(true);
    engine::WorkClock::Reset();
    const double threadStart = engine::WorkClock::ThreadSeconds();
    const double cpuBefore = ProcessCpuSeconds();
    for (auto _ : state) {
        h.platform.RunFrame();
        renderer.WaitForGpu(); // the frame is done when its picture is
    }
    const double cpuAfter = ProcessCpuSeconds();
    const double frames = static_cast<double>(state.iterations());
    // What the whole frame costs on every thread together: less swayed by a busy machine than the wall.
    state.counters["process_cpu_ms_per_frame"] = (cpuAfter - cpuBefore) * 1000.0 / frames;
    if (const char* shot = std::getenv("HARBOUR_BENCH_SHOT")) h.platform.Screenshot(shot);
    state.counters["game_cpu_ms"] = engine::WorkClock::Seconds() * 1000.0 / frames;
    state.counters["main_thread_cpu_ms"] =
        (engine::WorkClock::ThreadSeconds() - threadStart) * 1000.0 / frames;
    engine::WorkClock::SetEnabled(false);

    // The same frames again, untimed, with every allocation counted and told apart.
    constexpr int kCounted = 600;
    void* warm[1];
    backtrace(warm, 1); // the unwinder loads before counting starts
    g_trace = std::getenv("HARBOUR_BENCH_TRACE_MALLOCS") != nullptr;
    h.gameMallocs = 0;
    g_mallocs = 0;
    g_driverMallocs = 0;
    g_counting = true;
    for (int i = 0; i < kCounted; ++i) {
        h.platform.RunFrame();
        renderer.WaitForGpu();
    }
    g_counting = false;
    state.counters["game_mallocs_per_frame"] = static_cast<double>(h.gameMallocs) / kCounted;
    state.counters["driver_mallocs_per_frame"] = static_cast<double>(g_driverMallocs.load()) / kCounted;
    state.counters["other_mallocs_per_frame"] =
        static_cast<double>(g_mallocs.load() - g_driverMallocs.load()) / kCounted;
    state.counters["rss_mb"] = ResidentMegabytes();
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
    state.counters["msaa"] = h.platform.Config().msaa;
    const engine::RenderStats& stats = renderer.Stats();
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["ui_draw_calls"] = stats.uiDrawCalls;
    state.counters["mesh_draw_calls"] = stats.meshDrawCalls;
    state.counters["meshes"] = stats.meshesDrawn;
    state.counters["triangles"] = double(stats.triangles);
}
void BM_HarbourFrameFiveFloorsOffscreen(benchmark::State& state) {
    Harbour& h = Game();
    if (!h.ok) {
        state.SkipWithError("the game did not start");
        return;
    }
    MeasureFrames(state, h);
}
BENCHMARK(BM_HarbourFrameFiveFloorsOffscreen)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

/// Going to a factory not visited yet, as the player's arrow does (behind the curtain), in the real game
/// drawn offscreen: the longest frame from the tap until the new factory is on screen, GPU work included.
/// Factories 2 and 3 are the first to show the second and the third harbour model; each can be visited for
/// the first time only once a process, so this runs once and reports both.
void BM_FactorySwitchFirstVisitLongestFrame(benchmark::State& state) {
    Harbour& h = Game();
    if (!h.ok) {
        state.SkipWithError("the game did not start");
        return;
    }
    HeadlessDriver* driver = h.driver.get();
    // The game's own step, timed apart: the rest of a frame is the drawing.
    static double longestStep = 0;
    h.platform.Callbacks().frame = [driver](double) {
        const auto start = std::chrono::steady_clock::now();
        driver->Frame();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        longestStep = std::max(longestStep, took.count());
    };
    h.platform.Callbacks().draw = engine::ui::DrawPresentation;
    engine::Renderer& renderer = h.platform.GetRenderer();
    for (int i = 0; i < 60; ++i) h.platform.RunFrame();
    longestStep = 0;
    renderer.WaitForGpu();
    double longest[2] = {0, 0};
    for (auto _ : state) {
        for (int factory : {2, 3}) {
            const nlohmann::json answer = driver->Execute("do view.go " + std::to_string(factory));
            if (!answer.value("ok", false)) {
                state.SkipWithError(("the game refused to go to factory " + std::to_string(factory)).c_str());
                return;
            }
            double& worst = longest[factory - 2];
            // The curtain closes (about a second), the factory is built, the curtain opens: three seconds.
            for (int frame = 0; frame < 180; ++frame) {
                const auto start = std::chrono::steady_clock::now();
                h.platform.RunFrame();
                renderer.WaitForGpu();
                const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
                worst = std::max(worst, took.count());
            }
            if (driver->Execute("view").value("factory", 0) != factory) {
                state.SkipWithError(("factory " + std::to_string(factory) + " did not come on screen").c_str());
                return;
            }
        }
        state.SetIterationTime(std::max(longest[0], longest[1]));
    }
    state.counters["factory2_ms"] = longest[0] * 1000.0;
    state.counters["factory3_ms"] = longest[1] * 1000.0;
    state.counters["longest_game_step_ms"] = longestStep * 1000.0;
}
BENCHMARK(BM_FactorySwitchFirstVisitLongestFrame)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);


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
BENCHMARK(BM_HarbourFrameFishingGroundOffscreen)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

} // namespace
