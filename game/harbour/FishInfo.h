// One fish on its way: from a machine to the dock, or from the dock onto a ship.
#pragma once

class MoveHelp;

/// A fish caught by one of the fishing ground's machines swims along that machine's path to the dock; a fish
/// a ship takes from the dock travels along the dock-to-ship path. Only the distance travelled is kept; the
/// views place the fish model from it. `LineIndex` says which machine caught it and stays with it to the dock
/// and onto the ship (it picks the fish's colour).
class FishInfo {
  public:
    static constexpr float MoveSpeed = 10.0f; ///< world units per second

    FishInfo(MoveHelp* path, int lineIndex) : moveHelp(path), LineIndex(lineIndex) {}

    void Update(float deltaTime) { moveDistance += deltaTime * MoveSpeed; }
    /// Arrived: the distance reached the path's length. A fish without a path has nowhere to swim and counts
    /// as arrived, so a missing path never leaves a fish stuck for ever.
    bool isOver() const;

    MoveHelp* moveHelp = nullptr; ///< the path it follows (shared, not owned)
    float moveDistance = 0.0f;    ///< world units travelled along it
    int LineIndex = 0;            ///< the machine that caught it, 0..3
};
