/*
 * Holds the tow boat on the floor's canal path, 40 units ahead of the product it tows and at that
 * product's water level, and ties the rope to the product's link point. The start finds the
 * product's view, and each update places the boat before it handles the rope, because the rope
 * depends on where the boat is now.
 */
#include "game/scene/LittleBoadKeepMissionView.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Log.h"
#include "game/economy/FloorInfo.h"
#include "game/economy/ProductInfo.h"
#include "game/harbour/LittleBoadKeepMission.h"
#include "game/harbour/MoveHelp.h"
#include "game/harbour/PathDataTool.h"
#include "game/scene/FactoryView.h"
#include "game/scene/FactoryViewMgr.h"
#include "game/scene/FloorView.h"
#include "game/scene/ProductView.h"
#include "game/scene/WaterPlaneView.h"

namespace SampleView {

void LittleBoadKeepMissionView::StateViewStart(BaseState<LittleBoatInfo>* stateInfo, LittleBoadView* view) {
    view->SetRope(true);
    littleBoadKeepMission = dynamic_cast<LittleBoadKeepMission*>(stateInfo);
    productView = nullptr;
    if (littleBoadKeepMission == nullptr) return;
    const ProductInfo* product = littleBoadKeepMission->productInfo;
    // Without a view for this floor productView stays null: the boat still moves, but the rope's
    // end is not pinned to the towed boat.
    if (FactoryView* factory = FactoryViewMgr::Instance().CurrentFactoryView())
        if (FloorView* floor = factory->GetFloorViewWithInfo(view->LittleBoatInfo->floor))
            productView = floor->GetProductViewByInfo(product);
    // On the raised floors of the fishing-ground layout the boat jumps from the end of its curve up to the
    // canal: no wake is drawn across that jump.
    const LittleBoatInfo& boat = *view->LittleBoatInfo;
    m_waveOffOneFrame = PathDataTool::IsSecondLayout(boat.FactoryID) && boat.FloorID >= 3;
    if (m_waveOffOneFrame && view->wave != nullptr) view->wave->SetEmissionEnabled(false);
    // Makes the jump now, while emission is off, so that the first update can switch the wake back
    // on without the jump still ahead of it.
    if (m_waveOffOneFrame) Place(view);
}

void LittleBoadKeepMissionView::Place(LittleBoadView* view) {
    if (littleBoadKeepMission == nullptr || view->Boat == nullptr) return;
    const ProductInfo* product = littleBoadKeepMission->productInfo;
    const FloorInfo* floor = product != nullptr ? product->floorInfo : nullptr;
    if (floor == nullptr) {
        engine::LogError("productInfo.FloorInfo == null");
        return;
    }
    if (floor->moveHelp == nullptr) return;
    engine::Transform& tr = view->Boat->transform();
    floor->moveHelp->SetByDistance(tr, product->Progress + LittleBoadView::LittleBoadForwardDis, false, 0.0f);
    engine::Vec3 p = tr.Position();
    // The height is read at the product's Progress, not 40 units further on where the tow boat is.
    // It has to follow SetByDistance, which writes the position that this y corrects.
    p.y = WaterPlaneView::GetRealHeigjt(floor->GetCurWaterY(product->Progress, true), floor->FactoryID,
                                        floor->GetFloorID()) +
          LittleBoadView::YOffset;
    tr.SetPosition(p);
}

void LittleBoadKeepMissionView::StateViewUpdate(LittleBoadView* view) {
    if (m_waveOffOneFrame) {
        m_waveOffOneFrame = false;
        if (view->wave != nullptr) view->wave->SetEmissionEnabled(true);
    }
    Place(view);
    // The rope's end is a child of the tow boat and was carried along by Place, so it is pinned
    // again in world space before the rope is drawn.
    if (view->BoatRopoTr != nullptr && productView != nullptr && productView->LinkTr != nullptr)
        view->BoatRopoTr->transform().SetPosition(productView->LinkTr->transform().Position());
    view->DrawRope();
}

void LittleBoadKeepMissionView::StateViewEnd(LittleBoadView* view) {
    view->SetRope(false);
    // Covers a state that ends before its first update, which would otherwise leave the wake off.
    if (view->wave != nullptr) view->wave->SetEmissionEnabled(true);
    littleBoadKeepMission = nullptr;
    productView = nullptr;
}

} // namespace SampleView
