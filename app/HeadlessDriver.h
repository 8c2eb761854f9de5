// The game loop without a window: the real start-up and frames on a fake clock, fed by console commands.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

/// Runs the same start-up and per-frame driver as the windowed game, with no window: frames of 1/fps
/// seconds of game time, a fake wall clock that starts at a given moment and moves on with the frames, and
/// the saved game in an SQLite store committed once per frame. Commands come one per line (tests, balance
/// tools, scripted scenarios) and each answers one JSON object. One driver per process: the game's managers
/// are process-wide.
class HeadlessDriver {
  public:
    struct Config {
        std::filesystem::path dataFolder; ///< empty: the user's data folder
        int fps = 60;
        std::optional<std::int64_t> nowSeconds; ///< the clock's start; empty: the real time now
    };

    explicit HeadlessDriver(Config config);
    ~HeadlessDriver();
    HeadlessDriver(const HeadlessDriver&) = delete;
    HeadlessDriver& operator=(const HeadlessDriver&) = delete;

    /// Installs the clock and the store, registers the commands and creates the entry component.
    void Start();
    /// One frame: frame time, the game's frame driver, destroyed objects collected, the store committed.
    void Frame(bool seen = true);
    void Frames(int count);
    /// `count` frames as `advance` runs them: nobody looks at a fast-forward, so the views, effects and the
    /// interface rest until its last two seconds, which bring them up to date with the game.
    void Advance(int count);

    /// Runs one command line; null for blank lines and comments.
    nlohmann::json Execute(std::string_view line);
    /// Reads commands until `quit` or the end of the input, printing each answer as one line. At the end
    /// of the input the game quits as for `quit`. Returns the exit code.
    int Run(std::istream& in, std::ostream& out);

    /// The quit handling (offline clock, save broadcast, store made durable); later calls do nothing.
    void Quit();
    bool HasQuit() const { return m_quit; }

    /// What draws the frame just stepped onto the surface, as the window does after each step (`step N
    /// draw`); none in the headless game, which has nothing to draw on.
    void SetDraw(std::function<void()> draw) { m_draw = std::move(draw); }

    engine::FakeClock& Clock() { return *m_clock; }
    double FrameSeconds() const { return 1.0 / m_config.fps; }

  private:
    void RegisterCommands();
    /// finger, drag and key: platform events queued frame by frame, and the frames that deliver them.
    void RegisterInputCommands();
    void FramesUntilInputDelivered();
    nlohmann::json GetKey(const std::string& key) const;

    Config m_config;
    std::function<void()> m_draw;
    std::shared_ptr<engine::FakeClock> m_clock;
    int m_logSink = 0;
    std::deque<engine::MemoryLogSink::Line> m_log;
    bool m_started = false;
    bool m_quit = false;
};
