// Fuzz target: the saved game's open path on a damaged file. The bytes become harbour.db; the store opens
// it (moving a damaged file aside for the newest snapshot), reads every kind of value and writes one.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/SqlitePrefStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path folder = [] {
        engine::SetLogToStderr(false);
        return std::filesystem::temp_directory_path() / ("harbour_fuzz_store_" + std::to_string(::getpid()));
    }();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    {
        std::ofstream out(folder / "harbour.db", std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    {
        engine::SqlitePrefStore store(folder / "harbour.db");
        (void)store.GetString("Gold", "");
        (void)store.GetInt("CURRENT_FACTORY_ID_KEY", 1);
        (void)store.GetFloat("OpenSound", 1.0f);
        (void)store.HasKey("FLOOR_LEVEL_1_1");
        store.SetString("Gold", "12");
        store.SaveAll();
    }
    return 0;
}
