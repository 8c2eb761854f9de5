/*
 * Builds a facility's properties from the types its subclass names and searches them in that
 * order.
 */
#include "game/progression/levelgroups/LVInfoGroup.h"

LVInfoGroup::LVInfoGroup(ShipLvGroupType name, int worldIndex, std::initializer_list<LVProfitType> types)
    : Name(name), WorldIndex(worldIndex) {
    // Each property keeps a pointer to this group for its precondition lookup, so the group must
    // stay at one address.
    for (LVProfitType type : types)
        if (const RefLv* row = RefLv::GetRef(type))
            lVInfos.push_back(std::make_unique<LVInfo>(*row, *this, worldIndex));
}

LVInfo* LVInfoGroup::GetLVInfo(LVProfitType type) const {
    for (const auto& info : lVInfos)
        if (info->refLv->ProfitType == type) return info.get();
    return nullptr;
}

bool LVInfoGroup::HasEnyCanUpgrade() const {
    for (const auto& info : lVInfos)
        if (info->CanUpgrade()) return true;
    return false;
}
