/*
 * The hook runs before the state changes, so if it throws, the gate stays as it was.
 */
#include "game/frame/BattleMgr.h"

void BattleMgr::StartBattle() {
    if (onStart) onStart();
    state = BattleState::Game;
}
