// The filling valves of one lock chamber, in the skin of the floor's level.
#pragma once

#include <vector>

#include "engine/scene/GameObject.h"
#include "game/scene/SingleWaterGateView.h"

/// The valves that refill a chamber from the one above. The valve object has a reference node "Y" and ten
/// skins "Lv_1" .. "Lv_10"; every child of every child of the shown skin is one valve.
class WaterGateView {
public:
    void SetView(engine::GameObject* Root);
    void SetStep(int lv, int factoryID);
    void SetFollowView(engine::GameObject* GateRoot);
    void Update(float LerpValue, float WaterHeight);
    void SetExpandActive(bool isActive);
    void ClearDataAndView();

    engine::GameObject* GateRoot = nullptr;
    std::vector<SingleWaterGateView> SIngleGateView;
    std::vector<engine::GameObject*> GateStage;
    engine::GameObject* Y = nullptr;
    int CurSkin = 0;
};
