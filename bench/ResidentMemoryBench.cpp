// What the real game program holds in memory after ten minutes of play, as the kernel counts it (VmRSS, and
// VmHWM, the most it ever held), and where: the malloc heap, other anonymous pages, the program's files by
// name. Targets: 30 MB headless, 150 MB drawn, flat. The game runs as its own process, started as a player
// starts it, driven through its console as a player's controls drive it.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/FacilityLevels.h"
#include "bench/GameProcess.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kNow = "1766490000";

fs::path Folder(const char* what) {
    fs::path p = fs::temp_directory_path() / ("harbour-" + std::string(what) + "-" + std::to_string(::getpid()));
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}

/// Each line must be answered ok; false (and the benchmark is skipped with the line) when one is not.
bool SendAll(GameProcess& game, const std::vector<std::string>& lines, benchmark::State& state) {
    for (const std::string& line : lines) {
        const std::string answer = game.Send(line);
        if (answer.find("\"ok\":true") == std::string::npos) {
            state.SkipWithError(("the game did not take \"" + line + "\": " + answer).c_str());
            return false;
        }
    }
    return true;
}

/// Buys floors as the build button does, then skips a building timer with diamonds and presses the confirm
/// button where the floor asks for them.
bool BuildFloors(GameProcess& game, int first, int last, benchmark::State& state) {
    for (int f = first; f <= last; ++f) {
        const std::string id = std::to_string(f);
        std::string answer = game.Send("do floor.unlock " + id);
        if (answer.find("\"WaitCutDown\"") != std::string::npos) answer = game.Send("do floor.skip " + id + " diamond");
        if (answer.find("\"CompleteCutDown\"") != std::string::npos) answer = game.Send("do floor.confirm " + id);
        if (answer.find("\"state\":\"Unlock\"") == std::string::npos) {
            state.SkipWithError(("floor " + id + " was not built: " + answer).c_str());
            return false;
        }
    }
    return true;
}

/// The figures after ten minutes of play (`end`), and how much they grew since `earlier`.
void Report(benchmark::State& state, const ResidentMemory& startUp, const ResidentMemory& earlier,
            const ResidentMemory& end) {
    state.counters["startup_rss_MB"] = startUp.rssMb;
    state.counters["rss_MB"] = end.rssMb;
    state.counters["hwm_MB"] = end.hwmMb;
    state.counters["growth_MB"] = end.rssMb - earlier.rssMb;
    state.counters["heap_MB"] = end.heapMb;
    state.counters["anon_maps_MB"] = end.anonMapsMb;
    state.counters["files_MB"] = end.fileMb;
    state.counters["threads"] = end.threads;
    // The largest files, by name: what the file-backed share is made of.
    for (size_t i = 0; i < std::min<size_t>(3, end.files.size()); ++i)
        state.counters["file_" + end.files[i].first + "_MB"] = end.files[i].second;
}

/// The headless game as QA and the balance tools run it: all forty canals at level 20 and every tow-boat pier,
/// observation tower and fishing ground bought and levelled (each world visited to buy its own), then ten
/// minutes of game time played as `advance` plays it, then ten more to show that it stays flat.
void BM_HeadlessResidentMemoryTenMinutesEverythingBuilt(benchmark::State& state) {
    if (!GameProcess::Program()) {
        state.SkipWithError("the game program is not built beside the benchmarks");
        return;
    }
    const fs::path data = Folder("resident-headless");
    for (auto _ : state) {
        fs::remove_all(data);
        fs::create_directories(data);
        GameProcess game;
        if (!game.Start({"--headless", "--data", data.string(), "--now", kNow})) {
            state.SkipWithError("the game did not start");
            break;
        }
        // Play begins half a second after the first frame.
        if (!SendAll(game, {"step 32"}, state)) break;
        const ResidentMemory startUp = ResidentMemory::Of(game.Pid());
        if (!SendAll(game, {"gold 1e200", "diamond 1e9"}, state) || !BuildFloors(game, 1, 40, state)) break;
        std::vector<std::string> build;
        for (int f = 1; f <= 40; ++f)
            for (int level = 1; level < 20; ++level)
                build.push_back("do floor.upgrade " + std::to_string(f));
        if (!SendAll(game, build, state)) break;
        for (int world = 1; world <= 8; ++world) {
            const std::string w = std::to_string(world);
            if (!SendAll(game, {"do factory.go " + w}, state)) break;
            // Not every harbour has a tower and a fishing ground: those that do open them.
            game.Send("do tower.unlock " + w);
            game.Send("do fish.unlock");
            // Each facility as far as its table goes: the level window refuses at the top level.
            for (const char* type : kFacilityLevelTypes)
                for (int i = 0; i < 40; ++i)
                    if (game.Send("do lv.up " + w + " " + type).find("at the top level") != std::string::npos) break;
        }
        if (!SendAll(game, {"do factory.go 1"}, state)) break;
        const auto start = std::chrono::steady_clock::now();
        if (!SendAll(game, {"advance 600"}, state)) break;
        const ResidentMemory tenMinutes = ResidentMemory::Of(game.Pid());
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        // The next ten minutes show whether it grows: growth_MB is the second ten minutes' growth.
        if (!SendAll(game, {"advance 600"}, state)) break;
        const ResidentMemory twenty = ResidentMemory::Of(game.Pid());
        Report(state, startUp, tenMinutes, twenty);
        state.counters["rss_MB"] = tenMinutes.rssMb;
        state.counters["rss_20min_MB"] = twenty.rssMb;
        if (game.Finish() != 0) state.SkipWithError("the game did not quit cleanly");
    }
    fs::remove_all(data);
}
BENCHMARK(BM_HeadlessResidentMemoryTenMinutesEverythingBuilt)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

/// The game drawn offscreen at the phone's 540 x 960 and its default multisampling, every frame drawn as the
/// window draws it (GPU pacing included), through ten minutes of a new player's game time: the five canals of
/// the first harbour built, four minutes of play, a visit to the second harbour to build its first two canals
/// and watch them for four minutes, then two minutes back at the first (how much those two minutes add shows
/// whether it stays flat). The frames are stepped as fast as they
/// draw rather than at wall-clock pace, at 30 a second of game time (the battery saver's rate), so the ten
/// minutes are 18,000 drawn frames; HARBOUR_BENCH_MINUTES=N plays N minutes in the same proportions.
void BM_OffscreenResidentMemoryTenMinutesDrawn(benchmark::State& state) {
    if (!GameProcess::Program()) {
        state.SkipWithError("the game program is not built beside the benchmarks");
        return;
    }
    const char* minutesVar = std::getenv("HARBOUR_BENCH_MINUTES");
    const double minutes = minutesVar != nullptr ? std::max(0.1, std::atof(minutesVar)) : 10.0;
    const auto play = [minutes](double tenths) {
        return "step " + std::to_string(static_cast<int>(minutes * tenths * 0.1 * 60 * 30)) + " draw";
    };
    const fs::path data = Folder("resident-offscreen");
    for (auto _ : state) {
        fs::remove_all(data);
        fs::create_directories(data);
        GameProcess game;
        if (!game.Start({"--offscreen", "--data", data.string(), "--now", kNow, "--fps", "30", "--script", "/dev/stdin"})) {
            state.SkipWithError("the game did not start");
            break;
        }
        if (!SendAll(game, {"step 16 draw"}, state)) break;
        const ResidentMemory startUp = ResidentMemory::Of(game.Pid());
        const auto start = std::chrono::steady_clock::now();
        if (!SendAll(game, {"gold 1e12", "diamond 1e6"}, state) || !BuildFloors(game, 1, 5, state)) break;
        if (!SendAll(game, {play(4)}, state)) break;
        if (!SendAll(game, {"do view.go 2", "step 90 draw"}, state)) break; // behind the curtain
        if (!BuildFloors(game, 6, 7, state) || !SendAll(game, {play(4), "do view.go 1", "step 90 draw"}, state))
            break;
        const ResidentMemory eightMinutes = ResidentMemory::Of(game.Pid());
        if (!SendAll(game, {play(2)}, state)) break;
        const ResidentMemory tenMinutes = ResidentMemory::Of(game.Pid());
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        // growth_MB: the last two minutes', steady play at the first harbour.
        Report(state, startUp, eightMinutes, tenMinutes);
        state.counters["rss_8min_MB"] = eightMinutes.rssMb;
        if (game.Finish() != 0) state.SkipWithError("the game did not quit cleanly");
    }
    fs::remove_all(data);
}
BENCHMARK(BM_OffscreenResidentMemoryTenMinutesDrawn)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
