/*
 * Turns a gate's height and the water levels on both sides of it into rotations, positions, foam
 * and visibility for one gate model. SetView finds the model's children, SetData binds the gate
 * with its two neighbouring surfaces and picks a skin, and Update reads them again every frame.
 * SetView has to come before SetData, because the skin is chosen from the models it gathered. The
 * view owns none of the objects it points to, so they must stay alive until ClearDataAndView drops
 * them.
 */
#include "game/scene/DoorView.h"

#include <algorithm>
#include <string>

#include "engine/anim/ParticleSystem.h"
#include "game/economy/FloorInfo.h"
#include "game/harbour/AbsWaterLeveInfo.h"
#include "game/harbour/DoorInfo.h"
#include "game/harbour/PathDataTool.h"
#include "game/scene/EaseTool.h"
#include "game/scene/Util.h"
#include "game/scene/WaterPlaneView.h"

namespace {

void SetWorldY(engine::GameObject* obj, float y) {
    if (obj == nullptr) return;
    engine::Vec3 p = obj->transform().Position();
    p.y = y;
    obj->transform().SetPosition(p);
}

} // namespace

int DoorView::GetDoorSkin(int lv, int factoryID) {
    int skin = 5;
    if (lv < 5)
        skin = 1;
    else if (lv < 10)
        skin = 2;
    else if (lv < 15)
        skin = 3;
    else if (lv < 25)
        skin = 4;
    // A level 12 gate gets skin 3, or 3 + 5 = 8 in the second layout.
    return PathDataTool::IsSecondLayout(factoryID) ? skin + 5 : skin;
}

float DoorView::WorldHeightRate(const DoorInfo& info) {
    return info.LocalHeightRate() + static_cast<float>(info.HeightIndex) + WaterPlaneView::YBaseHeight;
}

// The gate's own factory id wins over the floor's; with neither bound the result is 0.
int DoorView::FactoryID() const { return doorInfo ? doorInfo->factoryID : (floorInfo ? floorInfo->FactoryID : 0); }

int DoorView::FloorPos() const { return doorInfo ? doorInfo->FloorID : (floorInfo ? floorInfo->GetFloorID() : 1); }

float DoorView::SurfaceY(const AbsWaterLeveInfo* surface) const {
    return surface ? WaterPlaneView::GetRealHeigjt(surface->WorldWaterLevel(), FactoryID(), FloorPos()) : 0.0f;
}

void DoorView::SetView(engine::GameObject* door) {
    Door = door;
    CenterFallTR = Util::GetChild(door, "Fall");
    DownFX = Util::GetChild(door, "Fall/Down");
    Util::SetExpandActive(CenterFallTR, false);
    DoorModles.clear();
    for (int i = 1; i <= SkinCount; ++i)
        if (engine::GameObject* skin = Util::GetChild(door, "Skin/Door2_" + std::to_string(i))) DoorModles.push_back(skin);
}

void DoorView::SetData(const DoorInfo* info, const FloorInfo* floor) {
    doorInfo = info;
    floorInfo = floor;
    // No skin has number 0, so the SetDoorModel call below cannot return early and binds the
    // leaves afresh.
    CurSkin = 0;
    if (doorInfo == nullptr || floorInfo == nullptr) return;
    const auto& surfaces = floorInfo->waterLevelInfos;
    const auto at = [&](int i) -> const AbsWaterLeveInfo* {
        return i >= 0 && i < static_cast<int>(surfaces.size()) ? surfaces[static_cast<size_t>(i)].get() : nullptr;
    };
    // The surface at Index lies below the gate and the one at Index + 1 above it; either is null
    // when the list has no such entry.
    PreWaterLevelInfo = at(doorInfo->Index);
    NextWaterLevelInfo = at(doorInfo->Index + 1);
    // Starting at 2 for a chamber that is already nearly dry makes the next Update that adds time
    // hide the fall at once, instead of playing its two-second sinking.
    CurLerpValue = (NextWaterLevelInfo && NextWaterLevelInfo->LocalWaterLevel() <= 0.1f)
                       ? 2.0f
                       : 1.0f - (NextWaterLevelInfo ? NextWaterLevelInfo->LocalWaterLevel() : 0.0f);
    SetWorldY(Door, GetDoorY());
    LogWaterPlane = SurfaceY(PreWaterLevelInfo);
    // With no drop between the chambers the splash starts 10 units under the lower surface, out of
    // the way until water pours again.
    if (NextWaterLevelInfo && PreWaterLevelInfo &&
        NextWaterLevelInfo->WorldWaterLevel() <= PreWaterLevelInfo->WorldWaterLevel())
        LogWaterPlane -= 10.0f;
    if (doorInfo->IsLastDoor) Util::SetExpandActive(CenterFallTR, false);
    SetDoorModel(floorInfo->Level());
}

float DoorView::GetDoorY() const {
    if (doorInfo == nullptr) return 0.0f;
    return static_cast<float>(doorInfo->HeightIndex) * WaterPlaneView::YStageHeight +
           WaterPlaneView::LayoutOffset(FactoryID(), FloorPos()) + DoorYFixedWaterY;
}

void DoorView::SetDoorModel(int lv) {
    const int skin = GetDoorSkin(lv, FactoryID());
    if (skin == CurSkin) return;
    CurSkin = skin;
    // Cleared first, so that a skin absent from the model leaves no leaf or wave of the previous
    // skin bound.
    Door_left = Door_Right = FX_left = FX_right = nullptr;
    for (int i = 0; i < static_cast<int>(DoorModles.size()); ++i) {
        const bool shown = i == skin - 1;
        Util::SetExpandActive(DoorModles[static_cast<size_t>(i)], shown);
        if (!shown) continue;
        engine::GameObject* model = DoorModles[static_cast<size_t>(i)];
        Door_left = model->Find("Left");
        Door_Right = model->Find("Right");
        FX_left = model->Find("Left/LeftWave");
        FX_right = model->Find("Right/RightWave");
    }
}

void DoorView::Update(float deltaTime) {
    if (doorInfo == nullptr || Door == nullptr) return;
    const float y = doorInfo->LocalHeightRate();
    // A gate at height 0.4 opens its leaves by 75 * 0.6 = 45 degrees, in opposite directions.
    const float angle = DoorOpenAngle * (1.0f - y);
    if (Door_left) Door_left->transform().SetLocalEulerAngles({0.0f, -angle, 0.0f});
    if (Door_Right) Door_Right->transform().SetLocalEulerAngles({0.0f, angle, 0.0f});

    const float above = SurfaceY(NextWaterLevelInfo);
    const bool emitting = y < 1.0f;
    for (engine::GameObject* wave : {FX_left, FX_right}) {
        if (wave == nullptr) continue;
        SetWorldY(wave, above);
        // Foam keeps drifting off after the gate shuts; only new foam stops.
        if (auto* ps = wave->GetComponent<engine::ParticleSystem>())
            ps->SetEmissionEnabled(emitting);
        else
            Util::SetExpandActive(wave, emitting);
    }

    if (!doorInfo->IsLastDoor && CenterFallTR != nullptr && NextWaterLevelInfo && PreWaterLevelInfo) {
        float b = above;
        bool hidden = false;
        if (NextWaterLevelInfo->LocalWaterLevel() <= 0.1f) {
            // The chamber above has run nearly dry: its fall thins and sinks away, then stops.
            CurLerpValue += deltaTime;
            if (CurLerpValue > 2.0f) {
                Util::SetExpandActive(CenterFallTR, false);
                hidden = true;
            } else {
                b -= 10.0f * CurLerpValue;
            }
        } else {
            CurLerpValue = 0.0f;
        }
        if (!hidden) {
            const bool show = y < 1.0f && NextWaterLevelInfo->WorldWaterLevel() >=
                                              std::clamp(PreWaterLevelInfo->WorldWaterLevel(), 0.0f, 1.0f);
            Util::SetExpandActive(CenterFallTR, show);
            engine::Vec3 s = CenterFallTR->transform().LocalScale();
            // The width grows fast at first: a gate halfway down gives 1 - 0.5^3 = 0.875, so the
            // fall is already 28 wide out of 32.
            s.x = EaseTool::GetEase(EaseType::OutCubic, 1.0f - y) * WaterFallXSacle;
            CenterFallTR->transform().SetLocalScale(s);
            SetWorldY(CenterFallTR, b);
        }
    }

    // While no water pours over, the splash sinks by 20 units a second from where it was; once the
    // upper level is higher again it snaps back to the lower surface.
    if (NextWaterLevelInfo && PreWaterLevelInfo &&
        NextWaterLevelInfo->WorldWaterLevel() <= PreWaterLevelInfo->WorldWaterLevel()) {
        LogWaterPlane -= 20.0f * deltaTime;
    } else {
        LogWaterPlane = SurfaceY(PreWaterLevelInfo);
    }
    SetWorldY(DownFX, LogWaterPlane - 2.0f);
}

void DoorView::ClearDataAndView() {
    doorInfo = nullptr;
    floorInfo = nullptr;
    Door = Door_left = Door_Right = FX_left = FX_right = CenterFallTR = DownFX = nullptr;
    NextWaterLevelInfo = PreWaterLevelInfo = nullptr;
    DoorModles.clear();
    CurSkin = 0;
}
