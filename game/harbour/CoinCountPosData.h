// Where earned-coin numbers pop up along each floor's line, one anchor per stage.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/frame/Singleton.h"
#include "game/harbour/MoveHelp.h"

/// When a boat reaches a new stage of its floor's line, the coins it earned rise from that stage's anchor.
/// "CoinCountPos/CoinCountPosData_1" and "_2" have one child per floor position and under it one anchor per
/// stage, in stage order.
class CoinCountPosData : public Singleton<CoinCountPosData> {
  public:
    void Init();

    /// Anchor `index` (0-based: stage − 1) of floor `FloorID` (1..5 cycling) in the layout of `WorldID`.
    engine::Transform* GetDiviedeData(int FloorID, int index, int WorldID) const;

    std::vector<std::vector<engine::Transform*>> DividesData_1;
    std::vector<std::vector<engine::Transform*>> DividesData_2;
};
