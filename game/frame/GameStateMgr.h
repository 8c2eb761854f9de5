// The coarse game state and the windows that belong to each state.
#pragma once

#include <functional>
#include <string>

#include "game/frame/FrameTypes.h"
#include "game/frame/Singleton.h"

/// The game goes None -> Loading (start-up) -> Main (0.5 s after the managers are up) and stays in Main.
/// Every switch closes the window groups 0 to 4 and opens the new state's window through the window hooks,
/// which the window framework connects; until it does, the switch only changes the state.
class GameStateMgr : public Singleton<GameStateMgr> {
  public:
    /// How a state switch reaches the window manager.
    struct WindowHooks {
        std::function<void(int group)> closeGroupWindow;         ///< close every open window of a group
        std::function<void(const std::string& name)> openWindow; ///< open a window by class name
    };

    GameState curState = GameState::None;
    GameState preState = GameState::None;
    WindowHooks windowHooks;

    void Init() {}
    void Clear() {}

    void SwitchState(GameState state);
    /// Switches to Main 0.5 seconds of game time from now.
    void StartGame();
};
