// The headless game as QA, the balance bot and the tests run it: an hour of game time with the whole harbour
// built and every module running, and a start-up as a new process of the real program.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/HeadlessDriver.h"
#include "bench/FacilityLevels.h"
#include "bench/GameProcess.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/prefs/SqlitePrefStore.h"
#include "game/economy/FactoryMgr.h"
#include "game/frame/BattleMgr.h"
#include "game/frame/RefFloor.h"

namespace {

namespace fs = std::filesystem;

fs::path Folder(const char* what) {
    fs::path p = fs::temp_directory_path() / ("harbour-" + std::string(what) + "-" + std::to_string(::getpid()));
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}

struct ChildReport {
    double seconds = 0.0;
    double frames = 0.0;
    int towers = 0;         ///< observation towers open when the hour began
    int fishingGrounds = 0; ///< fishing grounds open when the hour began
    int factoryOnScreen = 0;
};

/// How many entries of `state SECTION`'s list are unlocked.
int OpenCount(const nlohmann::json& answer, const char* section, const char* list) {
    int open = 0;
    const nlohmann::json& entries = answer.value("state", nlohmann::json::object())
                                        .value(section, nlohmann::json::object())
                                        .value(list, nlohmann::json::array());
    for (const auto& entry : entries)
        open += entry.value("unlocked", false) ? 1 : 0;
    return open;
}

/// Runs `body` in a forked child (the managers are process-wide) and returns what it reports.
template <class F> bool InChild(F body, ChildReport& report) {
    int fds[2];
    if (pipe(fds) != 0) return false;
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        engine::SetLogToStderr(false);
        ChildReport r = body();
        (void)!write(fds[1], &r, sizeof r);
        _exit(0);
    }
    close(fds[1]);
    const bool got = read(fds[0], &report, sizeof report) == sizeof report;
    close(fds[0]);
    waitpid(pid, nullptr, 0);
    return got;
}

/// An hour of game time at 60 frames a second through the real headless frame: all forty canals at level
/// 20, every tow-boat pier, observation tower and fishing ground bought and levelled, play running.
void BM_HeadlessHourEverythingBuilt(benchmark::State& state) {
    if (std::getenv("HARBOUR_ASSETS") == nullptr) engine::SetAssetsRoot(fs::path(HARBOUR_SOURCE_DIR) / "assets");
    const fs::path data = Folder("hour");
    for (auto _ : state) {
        fs::remove_all(data);
        fs::create_directories(data);
        ChildReport report;
        const bool ok = InChild(
            [&] {
                HeadlessDriver driver({data, 60, 1'766'484'000});
                driver.Start();
                driver.Execute("step 1"); // the tables are read in the first frame
                {
                    // Every canal of every factory at level 20, as a long game leaves it.
                    auto& store = engine::GetPrefStore();
                    for (const auto& [id, record] : RefFloor::cacheMap)
                        store.SetInt("FLOOR_LEVEL_" + std::to_string(record->FloorID) + "_" +
                                         std::to_string(record->Factory),
                                     20);
                    store.SetInt("CURRENT_FACTORY_ID_KEY", 8);
                }
                driver.Quit();
                return ChildReport{};
            },
            report);
        if (!ok) {
            state.SkipWithError("the set-up did not finish");
            break;
        }
        const bool ran = InChild(
            [&] {
                HeadlessDriver driver({data, 60, 1'766'490'000});
                driver.Start();
                driver.Execute("advance 1");
                driver.Execute("gold 1e200");
                driver.Execute("diamond 1e9");
                // Every facility of every world bought and levelled as far as its table goes.
                for (int world = 1; world <= 8; ++world) {
                    driver.Execute("do factory.go " + std::to_string(world));
                    driver.Execute("do tower.unlock " + std::to_string(world)); // five factories have one
                    driver.Execute("do fish.unlock"); // the factory on screen: three have a fishing ground
                    for (const char* type : kFacilityLevelTypes)
                        for (int i = 0; i < 40; ++i)
                            driver.Execute("do lv.up " + std::to_string(world) + " " + type);
                }
                // The harbour on screen is factory 1's, with its tower and pier: views come along behind
                // the curtain as a player's arrows bring them.
                driver.Execute("do view.go 1");
                driver.Execute("advance 120"); // boats in every lock, visitors on the decks
                ChildReport r;
                r.towers = OpenCount(driver.Execute("state towers"), "towers", "towers");
                r.fishingGrounds = OpenCount(driver.Execute("state fishing"), "fishing", "grounds");
                r.factoryOnScreen = driver.Execute("state economy").value("state", nlohmann::json::object())
                                        .value("economy", nlohmann::json::object())
                                        .value("currentFactory", 0);
                const auto start = std::chrono::steady_clock::now();
                driver.Advance(60 * 3600); // as `advance 3600` runs it
                r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                r.frames = 60 * 3600;
                driver.Quit();
                return r;
            },
            report);
        if (!ran) {
            state.SkipWithError("the hour did not finish");
            break;
        }
        // A harbour that did not open everything would time less than the name says.
        if (report.towers != 5 || report.fishingGrounds != 3 || report.factoryOnScreen != 1) {
            state.SkipWithError("the set-up did not open every tower and fishing ground on factory 1");
            break;
        }
        state.SetIterationTime(report.seconds);
        // No memory figure here: a forked child counts every page of the benchmark process it was forked
        // from (its libraries, the GL driver of earlier benchmarks). BM_HeadlessResidentMemoryTenMinutes-
        // EverythingBuilt measures the game's own process.
        state.counters["us_per_frame"] = report.frames > 0 ? report.seconds * 1e6 / report.frames : 0.0;
    }
    fs::remove_all(data);
}
BENCHMARK(BM_HeadlessHourEverythingBuilt)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

/// The real program started as a new process on a fresh save, up to the answer of its first play frame:
/// exec, dynamic loading, the tables, every manager's start and the half second of loading frames.
void BM_HeadlessStartUpAsNewProcess(benchmark::State& state) {
    if (!GameProcess::Program()) {
        state.SkipWithError("the game program is not built beside the benchmarks");
        return;
    }
    const fs::path data = Folder("newprocess");
    for (auto _ : state) {
        fs::remove_all(data);
        fs::create_directories(data);
        const auto start = std::chrono::steady_clock::now();
        GameProcess game;
        if (!game.Start({"--headless", "--data", data.string(), "--now", "1766484000"})) {
            state.SkipWithError("the game did not start");
            break;
        }
        // Play begins half a second of game time after the first frame: 31 frames at 60 a second.
        game.Send("step 32");
        const std::string battle = game.Send("state battle");
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        game.Finish();
        if (battle.find("\"Game\"") == std::string::npos) {
            state.SkipWithError("play had not begun after the loading frames");
            break;
        }
        state.SetIterationTime(seconds);
    }
    fs::remove_all(data);
}
BENCHMARK(BM_HeadlessStartUpAsNewProcess)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
