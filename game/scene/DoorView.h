// One lock gate on screen: its swinging leaves, the waves at it, the waterfall over it and the splash.
#pragma once

#include <vector>

#include "engine/scene/GameObject.h"

class AbsWaterLeveInfo;
class DoorInfo;
class FloorInfo;

/// Shows one gate of a floor's canal. The leaves swing open as the gate goes down (75 degrees fully down),
/// waves foam on the upper side while it is not fully up, the chamber above pours over it as a waterfall
/// that narrows as the gate rises and fades out when that chamber runs dry, and the splash at the foot of
/// the fall follows the water below. Ten skins: five levels for each factory layout.
///
/// Children of the gate object: "Fall" (with "Fall/Down"), "Skin/Door2_1" .. "Skin/Door2_10", each skin
/// with "Left" and "Right" leaves carrying "Left/LeftWave" and "Right/RightWave" (particle foam whose
/// emission follows the gate; a wave without particles is shown and hidden instead).
class DoorView {
public:
    static constexpr float DoorYFixedWaterY = -8.0f;
    static constexpr float WaterFallXSacle = 32.0f;
    static constexpr float DoorOpenAngle = 75.0f;
    static constexpr int SkinCount = 10;

    void SetView(engine::GameObject* Door);
    void SetData(const DoorInfo* doorInfo, const FloorInfo* floorInfo);
    void Update(float deltaTime);
    void SetDoorModel(int lv);
    /// The skin of a level: 1 below 5, 2 for 5-9, 3 for 10-14, 4 for 15-24, 5 from 25; plus 5 for the
    /// second factory layout. Gates and valves share it.
    static int GetDoorSkin(int lv, int factoryID);
    /// World height of the gate object.
    float GetDoorY() const;
    /// Height of the gate in steps: its base height plus its local height.
    static float WorldHeightRate(const DoorInfo& doorInfo);
    void ClearDataAndView();

    const DoorInfo* doorInfo = nullptr;
    const FloorInfo* floorInfo = nullptr;
    engine::GameObject* Door = nullptr;
    engine::GameObject* Door_left = nullptr;
    engine::GameObject* Door_Right = nullptr;
    engine::GameObject* FX_left = nullptr;
    engine::GameObject* FX_right = nullptr;
    engine::GameObject* CenterFallTR = nullptr;
    engine::GameObject* DownFX = nullptr;
    const AbsWaterLeveInfo* NextWaterLevelInfo = nullptr;
    const AbsWaterLeveInfo* PreWaterLevelInfo = nullptr;
    std::vector<engine::GameObject*> DoorModles;
    float LogWaterPlane = 0.0f;
    float CurLerpValue = 0.0f;
    int CurSkin = 0;

private:
    float SurfaceY(const AbsWaterLeveInfo* surface) const;
    int FactoryID() const;
    int FloorPos() const;
};
