// The play gate that decides whether the simulation runs.
#pragma once

#include <functional>

#include "game/frame/FrameTypes.h"
#include "game/frame/Singleton.h"

/// While `state` is `Game` the frame driver steps the economy, the harbour and the views; before that
/// (during loading) they stand still. The gate opens once, when the main state begins, and stays open.
class BattleMgr : public Singleton<BattleMgr> {
  public:
    BattleState state = BattleState::Wait;

    void Init() {}
    void Clear() {}
    void InitMsg() {}
    void ClearMsg() {}

    /// What the game does just before the gate opens (the launch settles the time the game was closed).
    std::function<void()> onStart;

    /// Runs onStart, then opens the gate.
    void StartBattle();
};
