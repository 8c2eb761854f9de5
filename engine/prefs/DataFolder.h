// Where the player's data lives: the platform's per-user folder for the game, or a folder given by hand.
#pragma once

#include <filesystem>

namespace engine {

/// The folder that holds the saved game. By default the platform's per-user application folder for
/// "Harbour" (made when missing); SetDataFolder overrides it (the app's --data DIR). When neither can be
/// had, the current directory, with an error line.
std::filesystem::path GetDataFolder();
/// Uses this folder from now on (made when missing); an empty path goes back to the platform's folder.
void SetDataFolder(std::filesystem::path folder);

} // namespace engine
