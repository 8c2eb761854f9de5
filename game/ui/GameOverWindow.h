// The end-of-game screen of the game-over state.
#pragma once

#include "game/ui/BaseWindowWrapper.h"

/// The screen of the game-over state: a plain cover with nothing driven by code.
class GameOverWindow : public BaseWindowWrapper<GameOverWindow> {
public:
    GameOverWindow() = default;
    GameOverWindow(const GameOverWindow& other) : BaseWindowWrapper<GameOverWindow>(other) {}
};
