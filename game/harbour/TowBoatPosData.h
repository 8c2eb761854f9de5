// Where each floor's tow-boat berth stands on the pier, per floor position and layout.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/frame/Singleton.h"
#include "game/harbour/MoveHelp.h"

/// The pier has one berth per floor; the berth model is placed on this anchor's position and rotation.
/// Read from "TowBoatPosData/TowBoatPosData_1" and "_2", one child per floor position.
class TowBoatPosData : public Singleton<TowBoatPosData> {
  public:
    void Init();

    /// The berth anchor of floor `FloorID` (1..5 cycling) in the layout of factory `WorldID`.
    engine::Transform* GetMoveHelp(int FloorID, int WorldID) const;

    std::vector<engine::Transform*> RootPos_1;
    std::vector<engine::Transform*> RootPos_2;
};
