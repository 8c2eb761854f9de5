// The command line of the harbour program: its running mode and the headless driver's settings.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

/// What `harbour [--headless|--offscreen|--demo] [--data DIR] [--out DIR] [--script FILE] [--fps N] [--now SECONDS]`
/// asked for. A malformed command line leaves `error` set and the program says why and exits 2.
struct CommandLine {
    enum class Mode { Window, Headless, Offscreen, Demo, Help };

    Mode mode = Mode::Window;
    std::optional<std::filesystem::path> data;   ///< the folder of the saved game
    std::optional<std::filesystem::path> script; ///< console commands; standard input when absent
    std::optional<std::filesystem::path> console; ///< lines typed into the window's developer console
    std::optional<std::filesystem::path> out;    ///< where console commands write files; the data folder when absent
    int fps = 60;                    ///< frames per second: headless game time, or the window's cap
    std::optional<std::int64_t> now; ///< the fake clock's start, Unix seconds
    /// Options for the window shell (--size WxH, --battery-saver, --no-vsync), passed on as given.
    std::vector<std::string> platformArgs;
    std::string error;

    static CommandLine Parse(const std::vector<std::string>& args);
    static CommandLine Parse(int argc, char** argv);
    static const char* Usage();
};
