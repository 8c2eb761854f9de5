/*
 * Keeps whether one ship has been collected, in memory and in the save together, and announces a
 * collect. CallUnlock collects without asking; RefrshUnlockState does so only for a free entry
 * whose floors are built.
 */
#include "game/progression/collection/IllustrationsInfo.h"

#include <any>

#include "game/economy/FactoryInfo.h"
#include "game/economy/FactoryMgr.h"
#include "game/frame/LocalSave.h"
#include "game/frame/Send.h"

IllustrationsInfo::IllustrationsInfo(const RefIllustration& row)
    : refIllustration(row), m_isUnlock(LocalSave::GetBool(SaveKey(row.Index), false)) {}

std::string IllustrationsInfo::SaveKey(int index) {
    return "IllustrationsInfo_isUnlock_" + std::to_string(index);
}

void IllustrationsInfo::SetUnlock(bool value) {
    m_isUnlock = value;
    LocalSave::SetBool(SaveKey(refIllustration.Index), value);
}

bool IllustrationsInfo::ReachPreCondition() const {
    const FactoryInfo* factory = FactoryMgr::Instance().GetFacotryInfoFromID(refIllustration.BelongWorldType);
    // An unknown factory counts as not reached.
    return factory != nullptr && factory->HasUnlockFloorNum() >= refIllustration.PreFloorCondition;
}

void IllustrationsInfo::RefrshUnlockState() {
    // Leaving when already unlocked keeps this path from announcing the same ship twice.
    if (!IsFree() || m_isUnlock) return;
    SetUnlock(ReachPreCondition());
    if (m_isUnlock) SendUnlock();
}

void IllustrationsInfo::CallUnlock() {
    SetUnlock(true);
    SendUnlock();
}

void IllustrationsInfo::SendUnlock() const {
    // Receivers read these by position and exact type: the factory first, then the boat.
    Send::SendMsg(SendType::IllustrationUnlock,
                  {std::any(refIllustration.BelongWorldType), std::any(refIllustration.BoatIndex)});
}
