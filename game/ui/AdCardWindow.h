// The full-screen card of the device's ad service while a video or an interstitial plays.
#pragma once

#include "game/ui/BaseWindowWrapper.h"

namespace engine::ui {
class Button;
class Image;
class Label;
} // namespace engine::ui

/// What the player sees while an ad "plays": a card over everything with the kind of ad, a countdown and a
/// bar. When the countdown ends the close button appears (a rewarded video has paid by then); closing the
/// card ends the ad. It opens and closes with the ad service's displayed and hidden notifications.
///
/// Children: "Root/Card/txtKind", "Root/Card/txtCount", "Root/Card/Bar/Fill", "Root/btnClose".
class AdCardWindow : public BaseWindowWrapper<AdCardWindow> {
public:
    AdCardWindow() = default;
    AdCardWindow(const AdCardWindow& other) : BaseWindowWrapper<AdCardWindow>(other) {}

    engine::ui::Label* txtKind = nullptr;
    engine::ui::Label* txtCount = nullptr;
    engine::ui::Image* imgFill = nullptr;
    engine::ui::Button* btnClose = nullptr;

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;
    void OnUpdate(float dt, float unscaledDt) override;

private:
    void Refresh();
    float m_total = 0;
};
