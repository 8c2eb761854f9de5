/*
 * Draws the sail home by placing the tow boat on the state's path; the start caches the state that
 * the update and the end read.
 */
#include "game/scene/LittleBoadBackView.h"

#include "game/harbour/LittleBoadBackState.h"
#include "game/harbour/MoveHelp.h"

namespace SampleView {

void LittleBoadBackView::StateViewStart(BaseState<LittleBoatInfo>* stateInfo, LittleBoadView* view) {
    view->SetRope(false);
    littleBoadBackState = dynamic_cast<LittleBoadBackState*>(stateInfo);
}

void LittleBoadBackView::StateViewUpdate(LittleBoadView* view) {
    if (littleBoadBackState == nullptr || littleBoadBackState->moveHelp == nullptr || view->Boat == nullptr)
        return;
    MoveHelp& path = *littleBoadBackState->moveHelp;
    // Process is a share of the path, so 0.25 on a Lenght of 200 gives distance 50.
    path.SetByDistance(view->Boat->transform(), littleBoadBackState->Process * path.Lenght, false, 0.0f);
}

void LittleBoadBackView::StateViewEnd(LittleBoadView* view) {
    // Snaps to the path's end, since the last update may have left the boat short of it.
    if (littleBoadBackState != nullptr && littleBoadBackState->moveHelp != nullptr && view->Boat != nullptr)
        view->Boat->transform().SetPosition(littleBoadBackState->moveHelp->GetByProcess(1.0f).position);
    littleBoadBackState = nullptr;
}

} // namespace SampleView
