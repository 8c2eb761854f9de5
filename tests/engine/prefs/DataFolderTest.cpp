/*
 * Checks that a given data folder is created along with its missing parents, and that an empty
 * path returns to the per-user folder, here redirected into a temporary base.
 */
#include "engine/prefs/DataFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

TEST(DataFolder, AGivenFolderIsMadeAndUsedElseThePlatformFolderForTheGame) {
    const fs::path base = fs::temp_directory_path() / ("harbour-data-" + std::to_string(::getpid()));
    fs::remove_all(base);

    engine::SetDataFolder(base / "given" / "deeper");
    EXPECT_EQ(engine::GetDataFolder(), base / "given" / "deeper");
    EXPECT_TRUE(fs::is_directory(base / "given" / "deeper"));

    // The platform's per-user folder follows the user's data home.
    ::setenv("XDG_DATA_HOME", (base / "home").c_str(), 1);
    engine::SetDataFolder({});
    const fs::path platform = engine::GetDataFolder();
    // canonical throws for a missing path, so this also shows that the folder was made.
    EXPECT_EQ(fs::canonical(platform), fs::canonical(base / "home" / "Harbour" / "Harbour"));
    fs::remove_all(base);
}

} // namespace
