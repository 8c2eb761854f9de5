// The dock of a fishing ground: the fish waiting for a ship, last in first out.
#pragma once

#include <vector>

/// Fish that reached the dock wait here for a loading ship, which takes the newest one first. Each fish is
/// kept as the index of the machine that caught it. There is no capacity limit: while no ship is loading the
/// pile simply grows.
class FishStore {
  public:
    void PushFish(int FishIndex) { Store.push_back(FishIndex); }
    /// The newest fish's machine index, or -1 when the dock is empty (the ship then waits).
    int PopFish();
    void Reset() { Store.clear(); }
    int Count() const { return static_cast<int>(Store.size()); }

    std::vector<int> Store; ///< oldest first; the back is the top
};
