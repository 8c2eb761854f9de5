// The observation tower of one world: its visitor places and its ticket price.
#pragma once

#include "game/progression/levelgroups/LVInfoGroup.h"

/// The tower's levels: more places on the deck, then a dearer ticket for every visitor.
class ObservationTowerGroup : public LVInfoGroup {
  public:
    explicit ObservationTowerGroup(int worldIndex)
        : LVInfoGroup(ShipLvGroupType::Build, worldIndex,
                      {LVProfitType::ObservationDeckAdd, LVProfitType::ObservationPrice}) {}
};
