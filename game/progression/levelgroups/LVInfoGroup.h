// A harbour facility of one world as the player levels it: its tag and its properties in order.
#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "game/frame/RefDataTypes.h"
#include "game/progression/levelgroups/LVInfo.h"
#include "game/progression/levelgroups/LVTypes.h"

/// The levelled properties of one facility of one world, in the order the level window lists them. Built
/// by the facility's own group class; a property whose table row is missing is left out (with the table's
/// own error line), so lookups of it return null.
class LVInfoGroup {
  public:
    LVInfoGroup(const LVInfoGroup&) = delete;
    LVInfoGroup& operator=(const LVInfoGroup&) = delete;
    virtual ~LVInfoGroup() = default;

    ShipLvGroupType Name;
    int WorldIndex;
    std::vector<std::unique_ptr<LVInfo>> lVInfos;

    /// The group's property of that type, or null.
    LVInfo* GetLVInfo(LVProfitType type) const;
    /// Any property of the group can be bought now.
    bool HasEnyCanUpgrade() const;

  protected:
    LVInfoGroup(ShipLvGroupType name, int worldIndex, std::initializer_list<LVProfitType> types);
};
