// Achievements: the gain multiplier that claimed achievements give a factory.
#pragma once

#include "game/frame/Singleton.h"

/// The claimed achievements. Until they are in the game nothing is claimed, so the multiplier is 1.
class AchievementMgr : public Singleton<AchievementMgr> {
public:
    float GetProfit(int /*factory*/) const { return 1.0f; }
};
