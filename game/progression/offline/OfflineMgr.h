// Offline earnings: what a factory earns for the time the game was closed.
#pragma once

#include <cstdint>

#include "game/frame/Singleton.h"

/// The time away and its rewards. Until the boosts that ran at the last save are counted here, time away
/// earns the plain income of its seconds, and the reward multiplier is 1.
class OfflineMgr : public Singleton<OfflineMgr> {
public:
    double CountBoostReward(double income, std::int64_t seconds) const {
        return income * static_cast<double>(seconds);
    }
    float GetOffTimeRewardMul() const { return 1.0f; }
};
