// Where the factory overlay stands over each floor position, per layout.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/frame/Singleton.h"
#include "game/harbour/MoveHelp.h"

/// The factory overlay (the build-a-floor and unlock panels) is placed over the floor it concerns at this
/// anchor. Read from "FactoryUIPosData/FactoryUIPosData_1" and "_2", one child per floor position.
class FactoryUIPosData : public Singleton<FactoryUIPosData> {
  public:
    void Init();

    /// The overlay anchor of floor `FloorID` (1..5 cycling) in the layout of factory `WorldID`.
    engine::Transform* GetMoveHelp(int FloorID, int WorldID) const;

    std::vector<engine::Transform*> ShipMoveHelp_World1;
    std::vector<engine::Transform*> ShipMoveHelp_World2;
};
