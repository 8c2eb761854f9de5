// The window that ends a finished run and leads into the next world.
#pragma once

#include "game/ui/BaseWindowWrapper.h"

namespace engine::ui {
class Button;
class Label;
} // namespace engine::ui

/// Opened by the world reset once the last factory is finished: it congratulates the player and names the
/// world about to begin; its button takes the game to factory 1 of the new world.
class GameClearWindow : public BaseWindowWrapper<GameClearWindow> {
  public:
    GameClearWindow() = default;
    GameClearWindow(const GameClearWindow& other) : BaseWindowWrapper<GameClearWindow>(other) {}

    static constexpr const char* WorldDes = "World {0} begins";

    engine::ui::Button* btnYes = nullptr;
    engine::ui::Label* txtWorld = nullptr;

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;
    void RefreshWorld();
    void OnYesClick();
};
