// The rating window: asks the player whether they like the game enough to rate it.
#pragma once

#include "game/ui/BaseWindowWrapper.h"

namespace engine::ui {
class Button;
}

/// "Yes" hands over to the store's review prompt; "No" just closes.
///
/// Children: "Root/BG/btnYes", "Root/BG/btnNo".
class RateWindow : public BaseWindowWrapper<RateWindow> {
public:
    RateWindow() = default;
    RateWindow(const RateWindow& other) : BaseWindowWrapper<RateWindow>(other) {}

    engine::ui::Button* btnYes = nullptr;
    engine::ui::Button* btnNo = nullptr;

    void InitCtrl() override;
    void InitMsg() override;
    void ClearMsg() override;
};
