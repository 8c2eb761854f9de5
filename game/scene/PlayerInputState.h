// The input states of the player: the game state that turns presses into messages, and the blocking one.
#pragma once

#include <cstdint>

#include "engine/scene/Math.h"
#include "game/scene/ClickMesWithUI.h"

enum class PlayerInputEnum : std::int32_t { BlockInput = 0, GameInput = 1 };

/// One way of handling the player's presses; only the state on top of the input stack runs.
class PlayerInputState {
public:
    virtual ~PlayerInputState() = default;
    virtual void Update() = 0;
    virtual void Ento() = 0;
    virtual void Exit() = 0;
};

/// Swallows every press (the guided tutorial puts it on top while it shows its own hand).
class BlockInputState final : public PlayerInputState {
public:
    void Update() override {}
    void Ento() override {}
    void Exit() override {}
};

/// The normal state: a press sends `PlayerClickDown` (pointer position, Vec3), a release `PlayerClickUp`
/// (press position Vec3, release position Vec3, ClickMesWithUI of the press).
class GameInputState final : public PlayerInputState {
public:
    void Update() override;
    void Ento() override {}
    void Exit() override {}

    engine::Vec3 DownPos{0.0f};
    ClickMesWithUI ClickDownMesWithUI;
};
