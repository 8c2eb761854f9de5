// Picks the models that the harbour's boats, ships and visitors are shown with.
#pragma once

#include "engine/core/Random.h"
#include "game/frame/Singleton.h"
#include "game/progression/collection/IllustrationsMgr.h"

/// Chooses models for what the harbour shows. The ship model of a new boat is a random one of the models
/// collected for its factory, or model 1 when none is.
class ModelDistribute : public Singleton<ModelDistribute> {
public:
    int GetRandomShipModelIndex(int FactoryID) const {
        const auto models = IllustrationsMgr::Instance().GetHasUnlockShopIndex(FactoryID);
        if (models.empty()) return 1;
        return models[static_cast<size_t>(engine::GetRandom().RangeInt(0, static_cast<int>(models.size())))];
    }
};
