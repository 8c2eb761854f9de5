// The strolls of visitors on each deck of the observation tower.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/frame/Singleton.h"
#include "game/harbour/MoveHelp.h"

/// On every deck of the tower visitors stroll along one of a few paths: "RoleMoveLine/RoleInTowData" has one
/// child per deck and, under it, that deck's paths.
class RoleInTowData : public Singleton<RoleInTowData> {
  public:
    void Init();

    /// Path `lineIndex` of deck `Layer` (both 0-based, not reduced).
    MoveHelp* GetRandomeLine(int Layer, int lineIndex) const;

    std::vector<std::vector<std::unique_ptr<MoveHelp>>> ShipMoveHelp_World1;
};
