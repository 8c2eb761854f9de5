// Where each floor's overlay panel and its level badge stand, per floor position and layout.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/frame/Singleton.h"
#include "game/harbour/MoveHelp.h"

/// A floor's overlay has a main panel (children of "DamUI") and a badge above it (children of "DamUpUI"),
/// one of each per floor position, in "FloorUIPosData/FloorUIPosData_1" and "_2".
class FloorUIPosData : public Singleton<FloorUIPosData> {
  public:
    void Init();

    engine::Transform* GetTipTr(int FloorID, int WorldID) const;
    engine::Transform* GetMainTr(int FloorID, int WorldID) const;

    std::vector<engine::Transform*> TipTrs_1;
    std::vector<engine::Transform*> MainTrs_1;
    std::vector<engine::Transform*> TipTrs_2;
    std::vector<engine::Transform*> MainTrs_2;
};
