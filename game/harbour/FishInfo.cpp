/*
 * Decides when a swimming fish counts as having reached the dock.
 */
#include "game/harbour/FishInfo.h"

#include "game/harbour/MoveHelp.h"

bool FishInfo::isOver() const { return moveHelp == nullptr || moveDistance >= moveHelp->Lenght; }
