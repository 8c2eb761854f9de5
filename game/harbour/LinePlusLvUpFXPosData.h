// Where a floor's level-up effect plays, per floor position and layout.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/frame/Singleton.h"
#include "game/harbour/MoveHelp.h"

/// When a floor levels up, one burst plays over each chamber and one at this anchor over the line. Read from
/// "FloorLVUpPosData/FloorLVUpPosData_1" and "_2", one child per floor position.
class LinePlusLvUpFXPosData : public Singleton<LinePlusLvUpFXPosData> {
  public:
    void Init();

    /// The level-up anchor of floor `FloorID` (1..5 cycling) in the layout of factory `WorldID`.
    engine::Transform* GetPos(int FloorID, int WorldID) const;

    std::vector<engine::Transform*> RootPos_1;
    std::vector<engine::Transform*> RootPos_2;
};
