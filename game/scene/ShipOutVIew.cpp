/*
 * Shows the boat leaving: the cargo is set once at the start, and the position is taken from the
 * ship's MoveDistance at the start and on each update.
 */
#include "game/scene/ShipOutVIew.h"

#include "game/harbour/FishShip.h"
#include "game/harbour/MoveHelp.h"
#include "game/harbour/ShipCall.h"
#include "game/harbour/ShipOut.h"
#include "game/scene/ShipView.h"

void ShipOutVIew::StateViewStart(BaseState<FishShip>* stateInfo, ShipView* view) {
    littleBoadBackState = dynamic_cast<ShipOut*>(stateInfo);
    // The deck is filled from the constant, so it does not depend on what an earlier state view
    // left showing.
    view->SetBoxNum(ShipCall::MaxStore);
    StateViewUpdate(view);
}

void ShipOutVIew::StateViewUpdate(ShipView* view) {
    if (littleBoadBackState == nullptr || littleBoadBackState->moveHelp == nullptr || view->BoatTR == nullptr) return;
    littleBoadBackState->moveHelp->SetByDistance_Reseve(*view->BoatTR, view->fishShipInfo->MoveDistance, 0.0f, false,
                                                        true, false);
}
