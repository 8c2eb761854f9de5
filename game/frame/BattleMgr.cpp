#include "game/frame/BattleMgr.h"

void BattleMgr::StartBattle() {
    // OfflineMgr::Instance().OnPause(false): settles the time the game was closed.
    // ResetWorldMgr::Instance().StartBattle(): lets the world reset start.
    state = BattleState::Game;
}
