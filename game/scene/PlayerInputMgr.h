// The player's input stack: which input state handles the presses this frame.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "game/frame/Singleton.h"
#include "game/scene/PlayerInputState.h"

/// Presses reach the game through a stack of input states; each frame only the top one runs. The game state
/// sits at the bottom; the tutorial swaps the top for the blocking state while it guides the player's hand.
class PlayerInputMgr : public Singleton<PlayerInputMgr> {
public:
    /// Registers the blocking and the game state and pushes the game state.
    void Init();
    void Update();

    /// Registering a kind twice logs "已经存在对应的输入状态" and keeps the first.
    void LogStates(PlayerInputEnum kind, std::unique_ptr<PlayerInputState> state);
    /// An unregistered kind logs "没有对应的输入状态" and changes nothing.
    void PushState(PlayerInputEnum kind);
    void ChangeState(PlayerInputEnum kind);
    /// Pops and returns the top state (null when the stack is empty).
    PlayerInputState* ExitCurState();
    PlayerInputState* CurState() const { return InputStack.empty() ? nullptr : InputStack.back(); }

    std::vector<PlayerInputState*> InputStack; ///< bottom first
    std::map<PlayerInputEnum, std::unique_ptr<PlayerInputState>> LogState;

private:
    friend class Singleton<PlayerInputMgr>;
    PlayerInputMgr() = default;
};
