/*
 * Measures a walker's progress against the length of its road.
 */
#include "game/harbour/RoleWalkInfo.h"

#include "game/harbour/MoveHelp.h"

float RoleWalkInfo::Length() const {
    return moveHelp ? moveHelp->Lenght : 0.0f;
}

bool RoleWalkInfo::isOver() const {
    return Process >= Length();
}
