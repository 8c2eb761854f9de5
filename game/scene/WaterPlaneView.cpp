/*
 * Turns a chamber's water level into a world height, moves the water plane there and passes the
 * same height to the valves. Call SetView before SetData: without a gate root the valves ignore
 * the skin choice.
 */
#include "game/scene/WaterPlaneView.h"

#include "game/harbour/AbsWaterLeveInfo.h"
#include "game/harbour/PathDataTool.h"
#include "game/scene/Util.h"

float WaterPlaneView::LayoutOffset(int worldIndex, int FloorIndex) {
    return PathDataTool::IsSecondLayout(worldIndex) && FloorIndex >= 3 ? SecendWorldTypeYOffset : 0.0f;
}

float WaterPlaneView::GetRealHeigjt(float RealRate, int worldIndex, int FloorIndex) {
    // Two steps on floor 4 of the second layout give 2 × 21.5 + 0 + 21 = 64; in the first layout,
    // 43.
    return RealRate * YStageHeight + YBaseHeight + LayoutOffset(worldIndex, FloorIndex);
}

void WaterPlaneView::SetView(engine::GameObject* waterObj, engine::GameObject* Gate) {
    water = waterObj;
    // This resets the valve skin, so a later SetData or OnFloorLvUp has to choose it again.
    waterGateView.SetView(Gate);
}

void WaterPlaneView::SetData(const AbsWaterLeveInfo* level, int lv) {
    // The level is borrowed and must outlive its use here; null is allowed and makes Update idle.
    waterLevel = level;
    if (waterLevel) waterGateView.SetStep(lv, waterLevel->FacotryID);
}

void WaterPlaneView::OnFloorLvUp(int FloorStage) {
    if (waterLevel) waterGateView.SetStep(FloorStage, waterLevel->FacotryID);
}

void WaterPlaneView::Update() {
    if (water == nullptr || waterLevel == nullptr) return;
    const float h = GetRealHeigjt(waterLevel->WorldWaterLevel(), waterLevel->FacotryID, waterLevel->FloorIndex);
    engine::Vec3 p = water->transform().Position();
    // The transform is written only when the height has changed.
    if (p.y != h) {
        p.y = h;
        water->transform().SetPosition(p);
    }
    // Kept outside the height check, because the gate value can change while the water stands
    // still.
    waterGateView.Update(waterLevel->GateOpenValue, h);
}

void WaterPlaneView::SetExpandActive(bool isActive) {
    Util::SetExpandActive(water, isActive);
    waterGateView.SetExpandActive(isActive);
}

void WaterPlaneView::ClearDataAndView() {
    waterLevel = nullptr;
    water = nullptr;
    waterGateView.ClearDataAndView();
}
