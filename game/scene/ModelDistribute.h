// Picks the models that the harbour's boats, ships and visitors are shown with.
#pragma once

#include <string>

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "game/frame/ObjectPool.h"
#include "game/frame/Singleton.h"
#include "game/progression/collection/IllustrationsMgr.h"

/// Chooses models for what the harbour shows. The ship model of a new boat is a random one of the models
/// collected for its factory, or model 1 when none is; a tower visitor is one of ten walkers.
class ModelDistribute : public Singleton<ModelDistribute> {
  public:
    int GetRandomShipModelIndex(int FactoryID) const {
        const auto models = IllustrationsMgr::Instance().GetHasUnlockShopIndex(FactoryID);
        if (models.empty()) return 1;
        return models[static_cast<size_t>(engine::GetRandom().RangeInt(0, static_cast<int>(models.size())))];
    }

    /// A visitor of the observation tower: "Role/Role{nameIndex}" from the scene-object pool, under `parent`
    /// (the pool's parking object when null).
    engine::GameObject* GetRoleModel(int nameIndex, engine::GameObject* parent = nullptr) const {
        return ObjectPool::Instance().Get("Role", "Role" + std::to_string(nameIndex), parent, false);
    }
};
