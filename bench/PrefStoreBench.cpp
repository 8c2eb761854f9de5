// The saved game's cost per frame: a frame's worth of writes committed at its end, and a read.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/prefs/SqlitePrefStore.h"

namespace {

namespace fs = std::filesystem;

// The process id in the name keeps concurrent runs apart, and the constructor wipes leftovers so
// each benchmark starts empty. Declare it before the store: locals are destroyed in reverse order,
// so the store goes before its folder is deleted.
struct BenchFolder {
    BenchFolder() : path(fs::temp_directory_path() / ("harbour-bench-" + std::to_string(::getpid()))) {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~BenchFolder() { fs::remove_all(path); }
    fs::path path;
};

// Keys shaped like the game's: floor levels per factory and floor, banks, timers.
std::vector<std::string> GameKeys(int n) {
    std::vector<std::string> keys;
    // The index at the end keeps keys distinct although the middle number repeats every 40: i = 41
    // gives FLOOR_LEVEL_2_41.
    for (int i = 0; i < n; ++i)
        keys.push_back("FLOOR_LEVEL_" + std::to_string(i % 40 + 1) + "_" + std::to_string(i));
    return keys;
}

void BM_SqliteThousandSetsAndEndFrame(benchmark::State& state) {
    BenchFolder folder;
    engine::SqlitePrefStore store(folder.path / "prefs.db");
    const auto keys = GameKeys(1000);
    int frame = 0;
    for (auto _ : state) {
        // Raised before the writes, so every key gets a value different from the previous frame's.
        ++frame;
        for (size_t i = 0; i < keys.size(); ++i) {
            if (i % 2 == 0) {
                store.SetInt(keys[i], frame);
            } else {
                // Odd keys take text: frame 1 with i = 1 stores "1001.000000".
                store.SetString(keys[i], std::to_string(frame * 1000.0 + static_cast<double>(i)));
            }
        }
        store.EndFrame();
    }
    // Counts single writes, so the rate is per key rather than per frame.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(keys.size()));
}
BENCHMARK(BM_SqliteThousandSetsAndEndFrame)->Unit(benchmark::kMillisecond);

void BM_SqliteGet(benchmark::State& state) {
    BenchFolder folder;
    engine::SqlitePrefStore store(folder.path / "prefs.db");
    const auto keys = GameKeys(1000);
    for (const auto& k : keys)
        store.SetInt(k, 1);
    // Commits the setup writes before timing starts.
    store.EndFrame();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.GetInt(keys[i], 0));
        // Wraps from 999 to 0, so reads cycle through all the keys.
        i = (i + 1) % keys.size();
    }
}
BENCHMARK(BM_SqliteGet);

void BM_SqliteOneSetAndEndFrame(benchmark::State& state) {
    BenchFolder folder;
    engine::SqlitePrefStore store(folder.path / "prefs.db");
    int v = 0;
    for (auto _ : state) {
        store.SetInt("Gold", ++v);
        store.EndFrame();
    }
}
BENCHMARK(BM_SqliteOneSetAndEndFrame)->Unit(benchmark::kMicrosecond);

} // namespace
