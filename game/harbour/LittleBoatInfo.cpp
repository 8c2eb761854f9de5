/*
 * Copies the floor's ids into the boat and leaves it waiting at its berth.
 */
#include "game/harbour/LittleBoatInfo.h"

#include <memory>

#include "game/economy/FloorInfo.h"
#include "game/harbour/BoatModule.h"
#include "game/harbour/LittleBoadWatingState.h"

LittleBoatInfo::LittleBoatInfo(BoatModule& module, FloorInfo* floorInfo)
    : boatModules(&module), floor(floorInfo) {
    // Without a floor both ids stay 0 and the waiting state never sends the boat out.
    if (floor != nullptr) {
        FactoryID = floor->FactoryID;
        FloorID = floor->GetFloorID();
    }
    stateMachine.ChangeState(std::make_unique<LittleBoadWatingState>(this));
}
