/*
 * Keeps the owned units of a boost row in step with the store, announces each change made through
 * the setter, and turns used units into countdown time through `BoostMgr`.
 */
#include "game/progression/boosts/BoostInfo.h"

#include <string>

#include "engine/core/Log.h"
#include "game/frame/LocalSave.h"
#include "game/frame/RefBoost.h"
#include "game/frame/Send.h"
#include "game/progression/boosts/BoostMgr.h"

namespace {
std::string BackpackKey(int index) {
    return "BoostBackpack_" + std::to_string(index);
}
} // namespace

BoostInfo::BoostInfo(const RefBoost* row) : refBoost(row), index(row->Index) {
    m_boostBackpack = LocalSave::GetIntIn(BackpackKey(index), 0, 0, kMaxBackpack);
}

void BoostInfo::SetBoostBackpack(int value) {
    m_boostBackpack = value;
    LocalSave::SetInt(BackpackKey(index), value);
    Send::SendMsg(SendType::BoostBackpackChange);
}

void BoostInfo::Use(int count) {
    if (m_boostBackpack - count < 0) {
        engine::LogError("Not much boost_" + std::to_string(index));
        return;
    }
    SetBoostBackpack(m_boostBackpack - count);
    // Widening before the multiplication keeps large counts exact: 1,000,000 units of 3,600
    // seconds make 3,600,000,000, more than a 32-bit int holds.
    BoostMgr::Instance().AddTime(refBoost->BoostType, static_cast<std::int64_t>(refBoost->Time) * count);
}

void BoostInfo::Add(bool /*showTip*/) {
    if (m_boostBackpack >= kMaxBackpack) return;
    SetBoostBackpack(m_boostBackpack + 1);
}
