// The three levelled harbour facilities of one world.
#pragma once

#include "game/progression/levelgroups/FishInfoGroup.h"
#include "game/progression/levelgroups/ObservationTowerGroup.h"
#include "game/progression/levelgroups/TowingboatGroup.h"

/// One world's tower, tow-boat pier and fish processing. Every world has all three, although a factory's
/// layout shows only the tower or the fishing grounds.
class LVInfoWorld {
  public:
    explicit LVInfoWorld(int worldIndex)
        : ObservationTowerGroup(worldIndex), TowBoadGroup(worldIndex), FishInfoGroup(worldIndex) {}

    ::ObservationTowerGroup ObservationTowerGroup;
    TowingboatGroup TowBoadGroup;
    ::FishInfoGroup FishInfoGroup;

    /// The property of that type, looked for in the tower, then the pier, then the fish group; null when
    /// none holds it.
    LVInfo* GetLvInfyByType(LVProfitType type) const {
        if (LVInfo* info = ObservationTowerGroup.GetLVInfo(type)) return info;
        if (LVInfo* info = TowBoadGroup.GetLVInfo(type)) return info;
        return FishInfoGroup.GetLVInfo(type);
    }
};
