// The black curtain that covers the screen while the factory on show changes.
#pragma once

#include <functional>

#include "game/ui/BaseWindowWrapper.h"

namespace engine::ui {
class Image;
class RectTransform;
} // namespace engine::ui

/// The curtain slides down from above the screen while it fades in; fully down it runs the change (one
/// frame later, so the covered frame is drawn first) and, with auto-close, slides up and fades out again.
/// A frame that takes far longer than the one before it (the change itself was heavy) is skipped on the
/// way out, so the curtain does not jump.
///
/// Children: "BlackImg".
class BlackWindow : public BaseWindowWrapper<BlackWindow> {
public:
    BlackWindow() = default;
    BlackWindow(const BlackWindow& other) : BaseWindowWrapper<BlackWindow>(other) {}

    engine::ui::RectTransform* BlackTR = nullptr;
    engine::ui::Image* BlackImg = nullptr;
    bool IsOpen = true;
    bool IsWorking = false;
    bool AutoClose = false;
    std::function<void()> action;
    float Speed = 0.5f;   ///< of the curtain's travel per second
    float timer = 1;      ///< 1 above the screen, 0 covering it
    float UIWidth = 750;  ///< the reference width of the interface
    float lastdeltaTime = 1.0f / 30.0f;

    void OpenBlack(std::function<void()> action, bool autoClose, float speed);
    void CloseBlack();
    float GetUIWindowHeight() const;

    void InitCtrl() override;
    void OnOpen() override;
    void OnUpdate(float dt, float unscaledDt) override;

private:
    void Place(float offsetRate, float alpha);
};
