// One water surface of a floor's canal on screen: the chamber's plane rising and falling, and its valves.
#pragma once

#include "engine/scene/GameObject.h"
#include "game/scene/WaterGateView.h"

class AbsWaterLeveInfo;

/// Places a chamber's water plane at the chamber's level and works its filling valves. The open canal
/// below and above the locks has a view without objects (its water is part of the floor's model).
class WaterPlaneView {
public:
    static constexpr float YStageHeight = 21.5f;
    static constexpr float YBaseHeight = 0.0f;
    static constexpr float SecendWorldTypeYOffset = 21.0f;

    void SetView(engine::GameObject* water, engine::GameObject* Gate);
    void SetData(const AbsWaterLeveInfo* waterLevel, int lv);
    void Update();
    void OnFloorLvUp(int FloorStage);
    void SetExpandActive(bool isActive);
    void ClearDataAndView();

    /// World height of a water or gate height in steps, for factory `worldIndex` and floor position
    /// `FloorIndex` (1..5): steps × 21.5, plus 21 for floors 3 to 5 of the second layout.
    static float GetRealHeigjt(float RealRate, int worldIndex, int FloorIndex);
    /// The second-layout lift alone.
    static float LayoutOffset(int worldIndex, int FloorIndex);

    const AbsWaterLeveInfo* waterLevel = nullptr;
    engine::GameObject* water = nullptr;
    WaterGateView waterGateView;
};
