// The end of a run: the world reset that takes the game back to its first factory, and how often it happened.
#pragma once

#include <string_view>

#include "game/frame/Singleton.h"

/// When the last factory of the run is finished, the whole run starts over: the game-clear window opens,
/// coins, factories, floors, research and the other progression systems go back to their start, and play
/// resumes at factory 1 once the player presses the window's button. Diamonds, boosts, settings and the
/// tutorial stay. `ResetWorldLevel` counts the resets done and only grows.
///
/// A reset touches the keys of many systems, so it is made safe against the game being killed half-way:
/// RESET_WORLD_RUNNING is written and made durable before anything else changes and removed, durably, once
/// every system is reset. A launch that finds it still there finishes the reset before play, so the save
/// always starts as the old world or as the new one. RESET_WORLD_CLEAR stays set from the end of a reset
/// until the player has pressed the game-clear button, so a launch in between shows the window again
/// instead of resetting a second time.
class ResetWorldMgr : public Singleton<ResetWorldMgr> {
  public:
    static constexpr std::string_view RESET_WORLD_LEVEL = "RESET_WORLD_LEVEL";
    static constexpr std::string_view RESET_WORLD_RUNNING =
        "RESET_WORLD_RUNNING"; ///< the level a reset leads to
    static constexpr std::string_view RESET_WORLD_CLEAR = "RESET_WORLD_CLEAR";

    /// Reads the level and the reset's markers, listens to `TryResetWorld` and `FactoryChange`.
    void Init();
    void Clear();
    /// Play begins: an interrupted reset is finished, a reset run waiting for the game-clear button shows its
    /// window again, otherwise the factory manager checks whether the content is complete.
    void StartBattle();

    int ResetWorldLevel() const { return m_resetWorldLevel; }
    /// Writes the level and sends `ResetWorldLevelChange`.
    void SetResetWorldLevel(int value);
    /// A reset run waits for the player to press the game-clear button.
    bool IsClearWaiting() const { return m_clearWaiting; }
    bool IsResetting() const { return m_resetting; }

    /// The whole reset, in its fixed order. Ignored while one runs or while the game-clear button is waiting
    /// (the run has been reset already).
    void Reset();
    /// The game-clear button: closes the window and goes to factory 1; once it is on screen the new world
    /// begins (`NewWorld`). False, and nothing done, when no reset run is waiting.
    bool GoNewWorld();

  private:
    friend class Singleton<ResetWorldMgr>;
    ResetWorldMgr() = default;

    void RunReset(int targetLevel);
    void OnTryResetWorld();
    void OnFactoryChange();

    int m_resetWorldLevel = 0;
    bool m_clearWaiting = false;
    bool m_resetting = false;
    bool m_listening = false;
};
