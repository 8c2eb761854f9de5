// The lock staircase of a floor position: building its gates and surfaces, and working them for the boats.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "game/harbour/AbsWaterLeveInfo.h"
#include "game/harbour/DoorInfo.h"

class FloorInfo;

/// A floor's canal climbs through N chambers (1 at positions 1 and 2, 2 at positions 3 and 4, 3 at position 5)
/// with N + 1 gates. The floor owns the gates and surfaces; these helpers build them with their links and
/// carry out the floor's lock operations on them, so the staircase can also be worked without a floor.
struct LockLayout {
    using Surfaces = std::vector<std::unique_ptr<AbsWaterLeveInfo>>;

    /// Chambers of a floor position (1..5).
    static int HasWaterNum(int FloorID);

    /// Gates 0..N (gate i at base height i, the top gate at N - 1), then the surfaces bottom first: the fixed
    /// canal at 0, chamber k at base height k, the fixed canal at N; every chamber linked to its neighbours.
    static void Build(FloorInfo* floor, int factoryID, int floorPos, int chambers, std::vector<DoorInfo>& doors,
                      Surfaces& surfaces);

    /// A boat held at stage `stage` calls the lock: the gate ahead goes down, the gates around it go up.
    static void Call(std::vector<DoorInfo>& doors, int stage, bool isUp) {
        const int gates = static_cast<int>(doors.size());
        if (!isUp || stage <= 0 || stage > gates) return;
        doors[static_cast<size_t>(stage) - 1].SetGoal(false);
        if (stage < gates) doors[static_cast<size_t>(stage)].SetGoal(true);
        if (stage >= 2) doors[static_cast<size_t>(stage) - 2].SetGoal(true);
    }
    /// The height in steps at which a boat in `stage` floats.
    static float GetCurWaterY(const Surfaces& surfaces, int stage);

    static void Update(std::vector<DoorInfo>& doors, Surfaces& surfaces, float mul, float deltaTime);
    static void Reset(std::vector<DoorInfo>& doors, Surfaces& surfaces);
};
