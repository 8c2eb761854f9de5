// Research upgrades: the bonuses that raise the economy's multipliers, by kind and factory.
#pragma once

#include "game/frame/RefDataTypes.h"
#include "game/frame/Singleton.h"

/// The research the player has bought. Until research is in the game no upgrade has been bought, so every
/// bonus is 0 (the floors use 1 + bonus).
class UpgradeMgr : public Singleton<UpgradeMgr> {
public:
    /// The summed bonus of a kind for a factory; minutes for AutoCollectTime and BoostTime.
    float GetProfit(ProfitType, int /*factoryID*/) const { return 0.0f; }
};
