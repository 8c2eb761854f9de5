/*
 * Moves the game between its coarse states and swaps the windows to match. StartGame only starts a
 * delayed routine, which later calls SwitchState; entering Main there also calls StartBattle,
 * after the main window has been asked for.
 */
#include "game/frame/GameStateMgr.h"

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "game/frame/BattleMgr.h"
#include "game/frame/CoDelegator.h"

namespace {

engine::Routine SwitchLater(GameState state, double seconds) {
    co_await engine::WaitSeconds(seconds);
    GameStateMgr::Instance().SwitchState(state);
}

} // namespace

void GameStateMgr::SwitchState(GameState state) {
    // Only logged: the switch still runs in full, so preState ends up equal to curState.
    if (state == curState) engine::LogError("The Same State, Please Check Code");
    preState = curState;
    // Set before the hooks run, so a window callback that reads curState sees the new state.
    curState = state;
    // One window group per game state: every switch closes them all, in ascending order.
    if (windowHooks.closeGroupWindow) {
        for (int group = 0; group <= 4; ++group)
            windowHooks.closeGroupWindow(group);
    }
    auto open = [this](const char* window) {
        if (windowHooks.openWindow) windowHooks.openWindow(window);
    };
    switch (state) {
    case GameState::Loading:
        open("LoadingWindow");
        break;
    case GameState::Main:
        open("MainWindow");
        BattleMgr::Instance().StartBattle();
        break;
    case GameState::GameOver:
        open("GameOverWindow");
        break;
    case GameState::None:
    case GameState::Battle:
        break;
    default:
        engine::LogError("Undefined:" + EnumName(state));
        break;
    }
}

void GameStateMgr::StartGame() {
    CoDelegator::StartCoroutine(SwitchLater(GameState::Main, 0.5), "StartGame");
}
