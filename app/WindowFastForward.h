// `advance` and `step` for the game in its window: its own frames run fast-forwarded, a slice a frame.
#pragma once

/// The headless driver's `advance SECONDS` and `step [N]`, for the game in its window: long commands
/// (ConsoleJob) that run the game's own frames of 1/60 s of game time as fast as the machine goes, in
/// slices of each window frame, with the wall clock moving along (and running on at real speed from the
/// moment reached once they end). As headless, `advance` lets the views, effects and interface rest until its
/// last two seconds; `step` shows every frame. At most an hour of game time a command.
class WindowFastForward {
  public:
    WindowFastForward() = delete;
    static constexpr int kFps = 60;
    static void RegisterCommands();
};
