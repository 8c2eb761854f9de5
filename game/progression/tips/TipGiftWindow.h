// The "RANDOM GIFT" window: a chest of coins, ten times as many after a video.
#pragma once

#include "engine/tween/Tween.h"
#include "game/progression/tips/TipInfoWindow.h"

class TipGiftInfo;

/// A random gift from the tip column: a number of coins shown at once, or ten times as many for a video.
/// The plain collect button appears after two seconds, so the video offer is seen first. The gift is paid
/// once: by the collect button, or by a watched video (also when it ends after the window closed); the close
/// button pays nothing.
///
/// Children besides the base's: "Root/BG/imgRewardIcon", "Root/BG/txtDesc", "Root/BG/txtCount" with
/// "Iamge", "Root/BG/btnAD" with "layout/Image", "layout/Text" ("x10") and "txtCount".
class TipGiftWindow : public TipInfoWindow<TipGiftWindow> {
  public:
    TipGiftWindow() = default;
    TipGiftWindow(const TipGiftWindow& other) : TipInfoWindow<TipGiftWindow>(other) {}

    static constexpr float kOkDelay = 2.0f;

    TipGiftInfo* tipGiftInfo = nullptr;
    engine::ui::Image* imgRewardIcon = nullptr;
    engine::ui::Image* imgCountIcon = nullptr;
    engine::ui::Label* txtDesc = nullptr;
    engine::ui::Label* txtRewardCount = nullptr;
    int factoryID = 0;
    double reward = 0.0;
    float adMul = 10.0f;
    engine::ui::Button* btnAD = nullptr;
    engine::ui::Image* imgAD = nullptr;
    engine::ui::Label* txtAdMul = nullptr;
    engine::ui::Label* txtADReward = nullptr;
    engine::Tween coDelay; ///< shows the collect button
    int openCount = 0;     ///< counts the openings; each pays at most once
    int paidOpen = 0;

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void OnPreClose() override;
    void OnOKClick() override;
    void Refresh() override;

    /// Draws the gift's coins and opens the window; a tip that is no gift opens nothing.
    void OpenWindow(TipInfo* tip);
    void OnADClick();
    /// Pays the gift of opening `open` times `mul`, once, and closes the window if it is still that one.
    void CollectReward(int open, double coins, float mul);
};
