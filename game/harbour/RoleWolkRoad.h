// The tower visitors' walking roads: the way in and the way out.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/frame/Singleton.h"
#include "game/harbour/MoveHelp.h"

/// Visitors of the observation tower walk in along "Come" and leave along "Out", both children of
/// "RoleMoveLine/RoleWolkRoad" (one set for every tower factory).
class RoleWolkRoad : public Singleton<RoleWolkRoad> {
  public:
    void Init();

    std::unique_ptr<MoveHelp> OutLine;
    std::unique_ptr<MoveHelp> ComeLine;
};
