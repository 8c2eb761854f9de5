/*
 * Follows the ship's MoveDistance on the path of the ShipCome2 state, as ShipCome1View does for
 * its own state, but passes false as the fifth argument, which turns the boat stern first.
 */
#include "game/scene/ShipCome2View.h"

#include "game/harbour/FishShip.h"
#include "game/harbour/MoveHelp.h"
#include "game/harbour/ShipCome2.h"
#include "game/scene/ShipView.h"

void ShipCome2View::StateViewStart(BaseState<FishShip>* stateInfo, ShipView* view) {
    littleBoadBackState = dynamic_cast<ShipCome2*>(stateInfo);
    StateViewUpdate(view);
}

void ShipCome2View::StateViewUpdate(ShipView* view) {
    // The first test also covers a state of another type, for which the cast gives null.
    if (littleBoadBackState == nullptr || littleBoadBackState->moveHelp == nullptr || view->BoatTR == nullptr) return;
    littleBoadBackState->moveHelp->SetByDistance_Reseve(*view->BoatTR, view->fishShipInfo->MoveDistance, 0.0f, false,
                                                        false, false);
}
