// The fish processing of one world: how many machines run and what a fish sells for.
#pragma once

#include "game/progression/levelgroups/LVInfoGroup.h"

/// The fish processing's levels: one more machine per level, and a better price once a machine runs.
class FishInfoGroup : public LVInfoGroup {
  public:
    explicit FishInfoGroup(int worldIndex)
        : LVInfoGroup(ShipLvGroupType::Build, worldIndex,
                      {LVProfitType::FishMachineNum, LVProfitType::FishPrice}) {}
};
