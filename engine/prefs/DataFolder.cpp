/*
 * Answers with the folder given through SetDataFolder, or asks SDL for the platform's own while
 * none is set, and falls back to the current directory when either fails.
 */
#include "engine/prefs/DataFolder.h"

#include <SDL.h>

#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::filesystem::path& Override() {
    static std::filesystem::path folder;
    return folder;
}

std::filesystem::path PlatformFolder() {
    char* path = SDL_GetPrefPath("Harbour", "Harbour");
    if (!path) {
        LogError(std::string("No data folder for the saved game: ") + SDL_GetError() +
                 "; using the current directory");
        return std::filesystem::current_path();
    }
    std::filesystem::path folder(path);
    // SDL allocated the text, so it goes back through SDL_free once the path has copied it.
    SDL_free(path);
    return folder;
}

} // namespace

std::filesystem::path GetDataFolder() {
    const std::filesystem::path& chosen = Override();
    if (chosen.empty()) return PlatformFolder();
    std::error_code ec;
    std::filesystem::create_directories(chosen, ec);
    // The creation's own error is not used: a folder that stands here afterwards is enough.
    if (!std::filesystem::is_directory(chosen, ec)) {
        LogError("Data folder " + chosen.string() + " cannot be made; using the current directory");
        return std::filesystem::current_path();
    }
    return chosen;
}

void SetDataFolder(std::filesystem::path folder) {
    Override() = std::move(folder);
}

} // namespace engine
