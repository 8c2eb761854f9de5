// Boosts: the multiplier of every coin a factory earns while boosts run.
#pragma once

#include "game/frame/Singleton.h"

/// The running boosts. Until boosts are in the game none runs, so the total multiplier is 1.
class BoostMgr : public Singleton<BoostMgr> {
public:
    float GetTotalMul() const { return 1.0f; }
};
