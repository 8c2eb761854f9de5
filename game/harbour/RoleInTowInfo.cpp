/*
 * Advances one distance count that serves the climb, the stay and, restarted from 0, the walk
 * down.
 */
#include "game/harbour/RoleInTowInfo.h"

#include "game/harbour/MoveHelp.h"

float RoleInTowInfo::Length() const {
    return moveHelp ? moveHelp->Lenght : 0.0f;
}

bool RoleInTowInfo::Update(float deltaTime) {
    Process += deltaTime * Speed;
    if (isBack || Process <= Length() + MaxSteyTime) return false;
    isBack = true;
    Process = 0.0f;
    return true;
}
