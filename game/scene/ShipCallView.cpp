/*
 * Shows the loading of a ship as boxes in flight plus a filled deck. Starting the state puts the
 * boat at distance 0 of ShipGo and makes a box for each fish already on its way; updates then add
 * a box when the ship's call count changes and step those in the air. A box that finishes returns
 * to the shared pool, and the deck is redrawn from the state's store. Ending the state returns the
 * boxes still flying.
 */
#include "game/scene/ShipCallView.h"

#include "game/frame/ViewDistribute.h"
#include "game/harbour/FishInfo.h"
#include "game/harbour/FishLineData.h"
#include "game/harbour/FishShip.h"
#include "game/harbour/MoveHelp.h"
#include "game/harbour/ShipCall.h"
#include "game/scene/FishBoxFiew.h"
#include "game/scene/ShipView.h"

ShipCallView::ShipCallView() = default;
ShipCallView::~ShipCallView() = default;

void ShipCallView::AddBox(const std::shared_ptr<FishInfo>& fish) {
    auto box = ViewDistribute::Instance().FishBoxFiewPool().Get();
    box->SetData(fish);
    FishBoxFiews.push_back(std::move(box));
}

void ShipCallView::StateViewStart(BaseState<FishShip>* stateInfo, ShipView* view) {
    littleBoadBackState = dynamic_cast<ShipCall*>(stateInfo);
    LastFishCall = 0;
    if (MoveHelp* out = FishLineData::Instance().ShipGo.get(); out != nullptr && view->BoatTR != nullptr)
        out->SetByDistance_Reseve(*view->BoatTR, 0.0f, 0.0f, false, true, false);
    if (littleBoadBackState == nullptr) return;
    for (const auto& fish : littleBoadBackState->fishToShipInfos) AddBox(fish);
    // Taken after the loop above, so the first update does not make a second box for a fish that
    // already has one.
    LastFishCall = littleBoadBackState->HasCallNum;
    view->SetBoxNum(littleBoadBackState->store);
}

void ShipCallView::StateViewUpdate(ShipView* view) {
    if (littleBoadBackState == nullptr) return;
    const auto& flying = littleBoadBackState->fishToShipInfos;
    if (!flying.empty() && littleBoadBackState->HasCallNum != LastFishCall) {
        AddBox(flying.back());
        LastFishCall = littleBoadBackState->HasCallNum;
    }
    // The index stays put after an erase because the next box moves into the freed slot: with the
    // second of three boxes landed, i remains 1 and the former third is stepped there.
    for (size_t i = 0; i < FishBoxFiews.size();) {
        if (FishBoxFiews[i]->UpdateView()) {
            ++i;
            continue;
        }
        FishBoxFiews[i]->Clear();
        ViewDistribute::Instance().FishBoxFiewPool().Recycle(std::move(FishBoxFiews[i]));
        FishBoxFiews.erase(FishBoxFiews.begin() + static_cast<long>(i));
        // Show every crate on board, not only the newest place: two boxes may land in one frame.
        view->SetBoxNum(littleBoadBackState->store);
    }
}

void ShipCallView::StateViewEnd(ShipView*) {
    for (auto& box : FishBoxFiews) {
        box->Clear();
        ViewDistribute::Instance().FishBoxFiewPool().Recycle(std::move(box));
    }
    FishBoxFiews.clear();
    littleBoadBackState = nullptr;
    LastFishCall = 0;
}
