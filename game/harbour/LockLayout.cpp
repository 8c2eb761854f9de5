/*
 * Builds a floor's staircase of gates and water surfaces, then steps and resets it. Build lists n
 * + 1 gates and n + 2 surfaces from the bottom up, so chamber k is surface k + 1 and lies between
 * gates k and k + 1. The links made in Build and the stage lookup in GetCurWaterY both rely on
 * that order.
 */
#include "game/harbour/LockLayout.h"

#include "game/harbour/WaterFxiedLevelInfo.h"
#include "game/harbour/WaterLevelInfo.h"

int LockLayout::HasWaterNum(int FloorID) {
    switch (FloorID) {
    case 1:
    case 2: return 1;
    case 3:
    case 4: return 2;
    case 5: return 3;
    default: return 1;
    }
}

void LockLayout::Build(FloorInfo* floor, int factoryID, int floorPos, int chambers, std::vector<DoorInfo>& doors,
                       Surfaces& surfaces) {
    // A count below 1 is built as a single chamber.
    const int n = chambers < 1 ? 1 : chambers;
    doors.clear();
    surfaces.clear();
    // Gates and chambers point at one another, so both lists are filled once and never grow afterwards.
    doors.reserve(static_cast<size_t>(n) + 1);
    // With n = 2 the gates get base heights 0, 1 and 1, as the top gate shares the last chamber's
    // height.
    for (int i = 0; i <= n; ++i) {
        const bool top = i == n;
        doors.emplace_back(floor, top ? n - 1 : i, top, i, factoryID, floorPos);
    }
    surfaces.reserve(static_cast<size_t>(n) + 2);
    surfaces.push_back(std::make_unique<WaterFxiedLevelInfo>(0, factoryID, floorPos));
    for (int k = 0; k < n; ++k) surfaces.push_back(std::make_unique<WaterLevelInfo>(k, k == n - 1, factoryID, floorPos));
    surfaces.push_back(std::make_unique<WaterFxiedLevelInfo>(n, factoryID, floorPos));

    // Linking waits until both lists are full, because a chamber also takes the addresses of the
    // gate and surface above it. The cast holds because entries 1 to n were made as
    // WaterLevelInfo.
    for (int k = 0; k < n; ++k) {
        auto& chamber = static_cast<WaterLevelInfo&>(*surfaces[static_cast<size_t>(k) + 1]);
        chamber.Link(floor, &doors[static_cast<size_t>(k)], &doors[static_cast<size_t>(k) + 1],
                     surfaces[static_cast<size_t>(k)].get(), surfaces[static_cast<size_t>(k) + 2].get());
    }
    // Gate i gets the gate below it, null for the lowest, and the surface on its lower side.
    for (int i = 0; i <= n; ++i) {
        const DoorInfo* below = i > 0 ? &doors[static_cast<size_t>(i) - 1] : nullptr;
        doors[static_cast<size_t>(i)].Link(below, surfaces[static_cast<size_t>(i)].get());
    }
}

float LockLayout::GetCurWaterY(const Surfaces& surfaces, int stage) {
    if (surfaces.empty()) return 0.0f;
    // Stage 1 or lower reads the bottom canal and stage 2 the first chamber. With 4 surfaces,
    // stage 9 is held to the last one, index 3.
    size_t pos = stage <= 0 ? 0 : static_cast<size_t>(stage) - 1;
    if (pos >= surfaces.size()) pos = surfaces.size() - 1;
    return surfaces[pos]->WorldWaterLevel();
}

void LockLayout::Update(std::vector<DoorInfo>& doors, Surfaces& surfaces, float mul, float deltaTime) {
    // Gates are stepped before the chambers linked to them, so a chamber meets its gates as they
    // stand after this frame's step.
    for (auto& door : doors) door.Update(mul, deltaTime);
    // The open canal at either end does nothing in a frame; every other surface is a chamber.
    for (auto& surface : surfaces)
        if (!surface->FixedLevel()) static_cast<WaterLevelInfo&>(*surface).Update(mul, deltaTime);
}

void LockLayout::Reset(std::vector<DoorInfo>& doors, Surfaces& surfaces) {
    for (auto& door : doors) door.Reset();
    for (auto& surface : surfaces) surface->Reset();
}
