/*
 * Puts the boat at the ship's MoveDistance along the path of the state's moveHelp. The distance is
 * read afresh from the ship, so this view keeps no position of its own.
 */
#include "game/scene/ShipCome1View.h"

#include "game/harbour/FishShip.h"
#include "game/harbour/MoveHelp.h"
#include "game/harbour/ShipCome1.h"
#include "game/scene/ShipView.h"

void ShipCome1View::StateViewStart(BaseState<FishShip>* stateInfo, ShipView* view) {
    littleBoadBackState = dynamic_cast<ShipCome1*>(stateInfo);
    // Places the boat at once instead of waiting for the next update.
    StateViewUpdate(view);
}

void ShipCome1View::StateViewUpdate(ShipView* view) {
    if (littleBoadBackState == nullptr || littleBoadBackState->moveHelp == nullptr || view->BoatTR == nullptr) return;
    littleBoadBackState->moveHelp->SetByDistance_Reseve(*view->BoatTR, view->fishShipInfo->MoveDistance, 0.0f, false,
                                                        true, false);
}
