// What every running mode shares: the saved game, the entry component and the frame step.
#pragma once

#include <filesystem>

namespace engine {
class Platform;
}

/// The windowed, offscreen and headless modes bring the game up the same way and step it the same way;
/// they differ only in where frames and time come from.
class GameHost {
  public:
    GameHost() = delete;

    /// The saved game: the SQLite store in `dataFolder` (empty: the user's data folder). Files that console
    /// commands write go under the folder SetOutFolder gave, else the data folder.
    static void OpenSave(const std::filesystem::path& dataFolder);
    /// The folder given with --out.
    static void SetOutFolder(std::filesystem::path folder);
    /// Creates the entry component, which logs the version and attaches the routine host.
    static void CreateLaunch();
    /// One frame of `realDt` seconds: frame time, the game's frame driver, destroyed objects collected,
    /// the frame's store changes committed.
    /// One frame. A frame that is not `seen` (a headless fast-forward) runs the game but not its views,
    /// effects or interface.
    static void Frame(double realDt, bool seen = true);
    /// A frame of the game in its window: the developer overlay first (its console may start a long command
    /// or stop one), then either a slice of the long command's work or the game's own frame. The game waits
    /// while the work runs, for the work's frames are the game's.
    static void WindowFrame(engine::Platform& platform, double realDt);
    /// The real time a long console command gets in each frame of the window: 25 ms, or as long as the rest
    /// of the last frame took (drawing it, mostly) up to 100 ms. On a quick machine the picture and the
    /// overlay go on at about 30 frames a second; on a slow one the work still gets half the time and the
    /// picture at least half its rate (and never fewer than about 5 frames a second).
    static constexpr double kJobSliceSeconds = 0.025;
    static constexpr double kJobSliceMostSeconds = 0.1;
    /// Focus changes and quit, as the platform reports them. Quit also makes the store durable.
    static void FocusChanged(bool focus);
    /// Quit first stops a long console command, between two of its frames, so that what it played is saved.
    static void Quit();
};
