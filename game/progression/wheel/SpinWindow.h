// The reward wheel window: a spin after each video, the wheel turning onto the drawn prize.
#pragma once

#include <vector>

#include "engine/tween/Tween.h"
#include "game/frame/Send.h"
#include "game/progression/wheel/SpinView.h"
#include "game/ui/BaseWindowWrapper.h"

namespace engine::ui {
class Button;
class Label;
} // namespace engine::ui

/// The wheel of prizes, opened from the spin button of the top panel. A spin costs a rewarded video; the
/// prize is drawn before the wheel moves, and the wheel then turns three full turns and onto that prize in
/// three seconds, paying it when it stops. While it turns, neither the spin nor the close button answers.
/// Under the wheel: how many videos of this kind are left today.
///
/// Children: "Root/BG/btnClose", "Root/BG/btnHire" (spin), "Root/BG/spinBg" (the wheel; each direct child
/// is a segment with "Image" and "Text"), "Root/BG/txtPlus" (videos left).
class SpinWindow : public BaseWindowWrapper<SpinWindow> {
  public:
    SpinWindow() = default;
    SpinWindow(const SpinWindow& other) : BaseWindowWrapper<SpinWindow>(other) {}

    static constexpr float kSpinSeconds = 3.0f;

    engine::Tween tweener; ///< the spin running now, if any
    engine::ui::Button* btnSpin = nullptr;
    engine::ui::Button* btnClose = nullptr;
    engine::GameObject* spinParent = nullptr;
    std::vector<SpinView> viewList;
    engine::ui::Label* txtPlus = nullptr;
    int lastIndex = 0; ///< the row drawn by the latest spin (0 before any)

    bool IsSpinning() const { return tweener.IsActive(); }

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

    void RefreshList();
    void RefreshPlus();
    void OnSpinClick();
    void OnCloseClick();
    /// Draws a prize and turns the wheel onto it; the prize is paid when the wheel stops.
    void StartSpin();

  private:
    void OnPlusChange(const SendArgs&) { RefreshPlus(); }
    void OnSpinEnd(int index);
};
