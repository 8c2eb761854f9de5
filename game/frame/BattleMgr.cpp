#include "game/frame/BattleMgr.h"

#include "game/progression/offline/OfflineMgr.h"

void BattleMgr::StartBattle() {
    // Settles the time the game was closed.
    OfflineMgr::Instance().OnPause(false);
    // ResetWorldMgr::Instance().StartBattle(): lets the world reset start.
    state = BattleState::Game;
}
