// The coarse game states and the play-gate states.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "game/frame/EnumNames.h"

/// The coarse state of the game; each has a window group of the same number.
enum class GameState : std::int32_t { None = 0, Loading = 1, Main = 2, Battle = 3, GameOver = 4 };

/// The play gate: the simulation runs only in `Game`. Only `Wait` (initial) and `Game` are ever reached.
enum class BattleState : std::int32_t { Wait = 0, Game = 1, Pause = 2, WaitRevive = 3, GameOver = 4 };

template <> struct EnumTraits<GameState> {
    static constexpr std::string_view typeName = "GameState";
    static constexpr std::array<std::pair<GameState, std::string_view>, 5> members{{
        {GameState::None, "None"},
        {GameState::Loading, "Loading"},
        {GameState::Main, "Main"},
        {GameState::Battle, "Battle"},
        {GameState::GameOver, "GameOver"},
    }};
};

template <> struct EnumTraits<BattleState> {
    static constexpr std::string_view typeName = "BattleState";
    static constexpr std::array<std::pair<BattleState, std::string_view>, 5> members{{
        {BattleState::Wait, "Wait"},
        {BattleState::Game, "Game"},
        {BattleState::Pause, "Pause"},
        {BattleState::WaitRevive, "WaitRevive"},
        {BattleState::GameOver, "GameOver"},
    }};
};
