// The game frame's budgets: reading every balance table, a headless start-up up to the first play frame, and
// committing a frame that changed 100 saved values.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/HeadlessDriver.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/prefs/PrefStore.h"
#include "engine/prefs/SqlitePrefStore.h"
#include "game/frame/BattleMgr.h"
#include "game/frame/LocalSave.h"
#include "game/frame/RefDataMgr.h"

namespace {

namespace fs = std::filesystem;

void UseRepoAssets() {
    if (std::getenv("HARBOUR_ASSETS") == nullptr)
        engine::SetAssetsRoot(fs::path(HARBOUR_SOURCE_DIR) / "assets");
}

fs::path BenchFolder(const char* what) {
    fs::path p =
        fs::temp_directory_path() / ("harbour-" + std::string(what) + "-" + std::to_string(::getpid()));
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}

// Every table parsed and turned into records, as start-up does it (target: 20 ms).
void BM_LoadAllTables(benchmark::State& state) {
    UseRepoAssets();
    engine::SetLogLevel(engine::LogLevel::Warning);
    engine::SetLogToStderr(false);
    for (auto _ : state) {
        RefDataMgr::ClearAll();
        engine::RoutineRunner runner;
        runner.Start(RefDataMgr::Instance().Init());
    }
    engine::SetLogLevel(engine::LogLevel::Info);
}
BENCHMARK(BM_LoadAllTables)->Unit(benchmark::kMillisecond);

// From an empty process to the first frame with the play gate open, on a fresh save (target: 100 ms). Each
// start-up needs a fresh process; the child measures itself and reports through a pipe.
void BM_HeadlessStartUpToPlay(benchmark::State& state) {
    UseRepoAssets();
    const fs::path data = BenchFolder("startup");
    for (auto _ : state) {
        fs::remove_all(data);
        fs::create_directories(data);
        int fds[2];
        if (pipe(fds) != 0) {
            state.SkipWithError("no pipe");
            break;
        }
        const pid_t pid = fork();
        if (pid == 0) {
            close(fds[0]);
            engine::SetLogToStderr(false);
            const auto start = std::chrono::steady_clock::now();
            HeadlessDriver::Config config;
            config.dataFolder = data;
            config.nowSeconds = 1'766'484'000;
            HeadlessDriver driver(config);
            driver.Start();
            int frames = 0;
            while (BattleMgr::Instance().state != BattleState::Game && frames < 600) {
                driver.Frame();
                ++frames;
            }
            driver.Frame(); // the first play frame
            const double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            (void)!write(fds[1], &seconds, sizeof seconds);
            _exit(0);
        }
        close(fds[1]);
        double seconds = 0.0;
        const bool got = read(fds[0], &seconds, sizeof seconds) == sizeof seconds;
        close(fds[0]);
        waitpid(pid, nullptr, 0);
        if (!got) {
            state.SkipWithError("the start-up did not report");
            break;
        }
        state.SetIterationTime(seconds);
    }
    fs::remove_all(data);
}
BENCHMARK(BM_HeadlessStartUpToPlay)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// One frame that changed 100 saved values (floor levels, banks, timers) and its commit (target: 1 ms).
void BM_CommitFrameOf100Keys(benchmark::State& state) {
    const fs::path dir = BenchFolder("commit");
    {
        engine::SetPrefStore(std::make_shared<engine::SqlitePrefStore>(dir / "save.db"));
        std::string keys[100];
        for (int i = 0; i < 100; ++i)
            keys[i] = "FLOOR_LEVEL_" + std::to_string(i % 5 + 1) + "_" + std::to_string(i / 5 + 1);
        double value = 1.0;
        for (auto _ : state) {
            for (int i = 0; i < 100; ++i) {
                if (i % 2 == 0) {
                    LocalSave::SetInt(keys[i], static_cast<int>(value) + i);
                } else {
                    LocalSave::SetDouble(keys[i], value * 1e9 + i);
                }
            }
            engine::GetPrefStore().EndFrame();
            value += 1.0;
        }
        engine::SetPrefStore(nullptr);
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_CommitFrameOf100Keys)->Unit(benchmark::kMicrosecond);

} // namespace
