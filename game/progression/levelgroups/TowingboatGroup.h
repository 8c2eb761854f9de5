// The tow-boat pier of one world: how many boats, how fast they tow and what they earn.
#pragma once

#include "game/progression/levelgroups/LVInfoGroup.h"

/// The pier's levels: each count level buys one more tow boat; speed and income need a boat first.
class TowingboatGroup : public LVInfoGroup {
  public:
    explicit TowingboatGroup(int worldIndex)
        : LVInfoGroup(
              ShipLvGroupType::City, worldIndex,
              {LVProfitType::TowBoad_Num, LVProfitType::TowBoad_Speed, LVProfitType::TowBoad_Income}) {}
};
