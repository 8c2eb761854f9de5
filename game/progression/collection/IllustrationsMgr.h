// The collection of ship models: which models a factory's boats may sail as.
#pragma once

#include <vector>

#include "game/frame/Singleton.h"

/// The collected ship models. Until the collection is in the game nothing is collected, so no factory has a
/// model of its own and the boats sail as the default model.
class IllustrationsMgr : public Singleton<IllustrationsMgr> {
public:
    std::vector<int> GetHasUnlockShopIndex(int /*FactoryID*/) const { return {}; }
};
