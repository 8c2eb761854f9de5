/*
 * Moves one tractor model along its track and draws the tow rope between it and the floor's
 * current boat. SetViewAndView binds the floor, the data and a pooled model, and Update does
 * nothing until that has happened. Each Update places the model by the distance in TractorInfo,
 * finds the view of the current boat, and then throws the rope, holds it or hides it.
 * ClearDataAndView gives the model back and forgets all that pointed into it.
 */
#include "game/scene/TractorView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "game/economy/FloorInfo.h"
#include "game/economy/ProductInfo.h"
#include "game/frame/ObjectPool.h"
#include "game/harbour/MoveHelp.h"
#include "game/harbour/TractorInfo.h"
#include "game/scene/FloorView.h"
#include "game/scene/ProductView.h"
#include "game/scene/Util.h"

void TractorView::SetViewAndView(SampleView::FloorView* owner, const ::TractorInfo* info) {
    floorView = owner;
    TractorInfo = info;
    FoloweView = nullptr;
    LogProductInfo = nullptr;
    // A view that still holds a model keeps it on rebinding and just looks its parts up again.
    if (TractorObj == nullptr)
        TractorObj = ObjectPool::Instance().Get("Tractor", owner ? owner->TrackRoot : nullptr, false);
    if (TractorObj == nullptr || TractorInfo == nullptr) return;
    DragLineObj = TractorObj->Find("TexturedRope");
    LineAndTR = TractorObj->Find("TexturedRope/FrontEnd");
    LineStartTR = TractorObj->Find("TexturedRope/BackEnd");
    RopeLine = TractorObj->Find("TexturedRope/Line");
    // The anchors are crossed: a left tractor throws from "Start_right", a right one from
    // "Start_left".
    LineStartTROffset = TractorObj->Find(TractorInfo->isLeft ? "TexturedRope/Start_right" : "TexturedRope/Start_left");
    if (LineStartTR && LineStartTROffset)
        LineStartTR->transform().SetLocalPosition(LineStartTROffset->transform().LocalPosition());
    // Both ends begin at the same anchor, so the rope starts without length.
    if (LineAndTR && LineStartTR) LineAndTR->transform().SetLocalPosition(LineStartTR->transform().LocalPosition());
    const char* models[3] = {"Tractor", "Tractor2", "Tractor3"};
    for (int i = 0; i < 3; ++i) TrackStepModel[static_cast<size_t>(i)] = TractorObj->Find(models[i]);
    logCurDistance = TractorInfo->CurDistance;
    if (TractorInfo->MoveHelp) TractorInfo->MoveHelp->SetByDistance(TractorObj->transform(), TractorInfo->CurDistance, false, 0.0f);
    HideRope();
    RefreshView();
}

// The tractor shows while its floor is in the Unlock state; a missing floor or floor info hides
// it.
void TractorView::RefreshView() {
    const bool shown = floorView && floorView->FloorInfo && floorView->FloorInfo->State == FloorState::Unlock;
    Util::SetExpandActive(TractorObj, shown);
}

// Two stages share a model: 1 and 2 give index 0, 3 and 4 give 1, 5 and 6 give 2. For example,
// stage 3 gives ceil(1.5) - 1 = 1. A stage outside 1 to 6 matches no index and hides all three
// models.
void TractorView::SetTrackModel(int Stage) {
    const int index = static_cast<int>(std::ceil(static_cast<float>(Stage) / 2.0f)) - 1;
    for (int i = 0; i < 3; ++i) Util::SetExpandActive(TrackStepModel[static_cast<size_t>(i)], i == index);
}

void TractorView::SetExpandActive(bool isActive) { Util::SetExpandActive(TractorObj, isActive); }

bool TractorView::RopeShown() const { return DragLineObj && DragLineObj->ActiveSelf(); }

// Brings the far end back beside the tractor, so it is not left at the last boat's tow point.
void TractorView::HideRope() {
    if (LineAndTR && LineStartTR)
        LineAndTR->transform().SetPosition(LineStartTR->transform().Position() + engine::Vec3(0.0f, 0.0f, 1.0f));
    Util::SetExpandActive(DragLineObj, false);
}

// Stretches the line between the present positions of the two ends, so the caller has to place the
// front end first.
void TractorView::DrawRope() {
    Util::SetExpandActive(DragLineObj, true);
    if (RopeLine == nullptr || LineAndTR == nullptr || LineStartTR == nullptr) return;
    Util::StretchBetween(RopeLine->transform(), LineStartTR->transform().Position(), LineAndTR->transform().Position());
}

void TractorView::Update() {
    if (TractorInfo == nullptr || TractorObj == nullptr) return;
    if (TractorInfo->MoveHelp) TractorInfo->MoveHelp->SetByDistance(TractorObj->transform(), TractorInfo->CurDistance, false, 0.0f);
    // When the current boat changes, the old one is let go. The branch at the end then looks up
    // the new boat's view, and the rope stays hidden until the next Update. A view not found yet
    // is looked up again each frame.
    if (TractorInfo->CurProductInfo() != LogProductInfo) FoloweView = nullptr;

    if (FoloweView != nullptr) {
        if (FoloweView->ProductInfo == nullptr) {
            engine::LogError("FoloweView.ProductInfo == null");
        } else if (LineAndTR && LineStartTR) {
            const float p = FoloweView->ProductInfo->Progress;
            const engine::Vec3 link =
                FoloweView->LinkTr ? FoloweView->LinkTr->transform().Position() : LineStartTR->transform().Position();
            // Both bounds are strict, so the divisor below is above zero. With a start of 10 and a
            // fix point of 20, a boat at 15 gives t = 0.5 and the rope's end is halfway to the tow
            // point.
            if (TractorInfo->StartLineAnimDis < p && p < TractorInfo->FixStartDIs) {
                // The rope flies out from the tractor toward the boat as the boat comes up.
                const float t = std::clamp((p - TractorInfo->StartLineAnimDis) /
                                               (TractorInfo->FixStartDIs - TractorInfo->StartLineAnimDis),
                                           0.0f, 1.0f);
                const engine::Vec3 from = LineStartTR->transform().Position();
                LineAndTR->transform().SetPosition(from + (link - from) * t);
                DrawRope();
                return;
            }
            // The rope holds while the boat is at or past the fix point and the tractor has left
            // its starting distance without moving back. An equal distance still counts as
            // pulling, so a tractor that pauses keeps its rope; a smaller one means it is
            // returning, and the rope drops.
            if (p >= TractorInfo->FixStartDIs && TractorInfo->CurDistance > TractorInfo->startCurDistance() &&
                TractorInfo->CurDistance >= logCurDistance) {
                LineAndTR->transform().SetPosition(link);
                DrawRope();
                logCurDistance = TractorInfo->CurDistance;
                return;
            }
        }
    } else if (const ProductInfo* product = TractorInfo->CurProductInfo()) {
        LogProductInfo = product;
        FoloweView = floorView ? floorView->GetProductViewByInfo(product) : nullptr;
    }
    // Reached whenever no rope was drawn above. Recording the distance here too lets the next
    // frame tell pulling from returning.
    HideRope();
    logCurDistance = TractorInfo->CurDistance;
}

void TractorView::ClearDataAndView() {
    // The part pointers lead into the recycled model, which the pool may hand to another user, so
    // they are all cleared below. The null TractorObj makes the next SetViewAndView fetch a model
    // again.
    if (TractorObj) ObjectPool::Instance().Recycle(TractorObj, true);
    TractorObj = nullptr;
    TractorInfo = nullptr;
    FoloweView = nullptr;
    LogProductInfo = nullptr;
    floorView = nullptr;
    LineAndTR = LineStartTR = DragLineObj = LineStartTROffset = RopeLine = nullptr;
    TrackStepModel.fill(nullptr);
}
