/*
 * Sails the tow boat along a cubic Bezier curve whose four control points are set once, when the
 * state starts. Each update takes the state's Process as the curve parameter, places the boat with
 * PointAt and turns it along TangentAt.
 */
#include "game/scene/LittleBoadGoToMissionView.h"

#include <cmath>

#include "game/economy/FloorInfo.h"
#include "game/economy/ProductInfo.h"
#include "game/harbour/LittleBoadGoToMission.h"
#include "game/harbour/MoveHelp.h"
#include "game/harbour/PathDataTool.h"

namespace SampleView {

void LittleBoadGoToMissionView::StateViewStart(BaseState<LittleBoatInfo>* stateInfo, LittleBoadView* view) {
    view->SetRope(false);
    littleBoadGoToMission = dynamic_cast<LittleBoadGoToMission*>(stateInfo);
    if (littleBoadGoToMission == nullptr) return;
    const LittleBoatInfo& boat = *view->LittleBoatInfo;
    const float p = littleBoadGoToMission->Process;
    const int position = boat.FloorID;
    const bool second = PathDataTool::IsSecondLayout(boat.FactoryID);
    StartPos = littleBoadGoToMission->StartPoint;
    const ProductInfo* product = littleBoadGoToMission->productInfo;
    if (!second && position <= 2 && boat.floor != nullptr && boat.floor->moveHelp != nullptr &&
        product != nullptr) {
        // Where the boat will be when the tow boat arrives, and a tow boat's length ahead of it.
        const float distance =
            (1.0f - p) * 3.0f * 20.0f + product->Progress + LittleBoadView::LittleBoadForwardDis;
        // The part of the trip still to go sets how far the product is expected to move: with p =
        // 0.5 and Progress 100 the distance is 0.5 * 60 + 100 + 40 = 170.
        EndPos = boat.floor->moveHelp->GetByDistance(distance).position;
    } else {
        EndPos = StartPos + engine::Vec3(0.0f, 0.0f, -250.0f);
    }
    // The handles grow with the sideways gap: x going from 10 to 70 gives handles of length 30
    // along z. With the fixed -250 offset x does not change, so tan is zero and EndTan equals
    // EndPos.
    const float d = std::fabs(EndPos.x - StartPos.x);
    tan = engine::Vec3(0.0f, 0.0f, 1.0f) * (d / 2.0f);
    EndTan = EndPos + tan;
    // In the second layout floor 1 heads off by -42 in x and -80 in z, floor 2 by -54 and -60.
    if (!second)
        StarTan = StartPos - tan;
    else if (position <= 2)
        StarTan = StartPos +
                  engine::Vec3(-1.0f, 0.0f, 0.0f) * (12.0f * static_cast<float>(position) + 30.0f) +
                  engine::Vec3(0.0f, 0.0f, -1.0f) * (100.0f - 20.0f * static_cast<float>(position));
    else
        StarTan = StartPos + engine::Vec3(-1.0f, 0.0f, 0.0f) * 40.0f;
}

engine::Vec3 LittleBoadGoToMissionView::PointAt(float t) const {
    const float u = 1.0f - t;
    return u * u * u * StartPos + 3.0f * u * u * t * StarTan + 3.0f * u * t * t * EndTan + t * t * t * EndPos;
}

engine::Vec3 LittleBoadGoToMissionView::TangentAt(float t) const {
    const float u = 1.0f - t;
    return 3.0f * u * u * (StarTan - StartPos) + 6.0f * u * t * (EndTan - StarTan) +
           3.0f * t * t * (EndPos - EndTan);
}

void LittleBoadGoToMissionView::StateViewUpdate(LittleBoadView* view) {
    if (littleBoadGoToMission == nullptr || view->Boat == nullptr) return;
    // A Process above 1 would carry the cubic on past EndPos.
    const float t = littleBoadGoToMission->Process < 1.0f ? littleBoadGoToMission->Process : 1.0f;
    engine::Transform& tr = view->Boat->transform();
    tr.SetPosition(PointAt(t));
    engine::Vec3 dir = TangentAt(t);
    dir.y = 0.0f;
    const float len = glm::length(dir);
    // A zero tangent has no direction to divide out, as at t = 1 when EndTan equals EndPos; the
    // boat then keeps its last heading.
    if (len > 1e-4f) tr.SetRotation(engine::QuatLookRotation(dir / len));
}

} // namespace SampleView
