// The offer of a flying reward or of the HUD's x2 button: a video for coins or for a timed bonus.
#pragma once

#include "engine/tween/Tween.h"
#include "game/services/AdType.h"
#include "game/ui/BaseWindowWrapper.h"
#include "game/ui/FlyRewardType.h"

namespace engine::ui {
class Button;
class Image;
class Label;
} // namespace engine::ui

/// Opened by a tapped flying reward (coins or auto-collect, sometimes boost) and by the HUD's x2 button
/// (double income). It shows what one video gives: five minutes of income, or auto-collect, the speed boost
/// or double income for some minutes. Only the button of the offered kind shows. The reward is granted
/// when the video has been watched to the end, once; a video that fails leaves the offer open, and closing
/// the window gives nothing.
///
/// Children: "Root/BG" (the panel, popping in), "Root/BG/btnClose", "Root/BG/title", "Root/BG/BG/imgIcon",
/// "Root/BG/Text (1)" (bonus description), "Root/BG/BG/txtCount" (coins), "Root/BG/btnCollect",
/// "Root/BG/btnBoost", "Root/BG/btnAutoCollect", "Root/BG/btnDoubleIncome" with "txtcontinue" (minutes).
class FlyRewardWindow : public BaseWindowWrapper<FlyRewardWindow> {
  public:
    FlyRewardWindow() = default;
    FlyRewardWindow(const FlyRewardWindow& other) : BaseWindowWrapper<FlyRewardWindow>(other) {}

    static constexpr float kPopTime = 0.3f;

    double reward = 0.0;
    engine::GameObject* bg = nullptr;
    engine::ui::Button* btnClose = nullptr;
    engine::ui::Label* txtTitle = nullptr;
    engine::ui::Image* imgIcon = nullptr;
    engine::ui::Label* txtDesc = nullptr;
    engine::ui::Label* txtReward = nullptr;
    engine::ui::Button* btnCollect = nullptr;
    engine::ui::Button* btnBoost = nullptr;
    engine::ui::Button* btnAutoCollect = nullptr;
    engine::ui::Button* btnDoubleIncome = nullptr;
    FlyRewardType curRewardType = FlyRewardType::Coin;
    AdType adType = AdType::fly_coin;
    engine::ui::Label* COntinueTimeAtBtn = nullptr;
    engine::Tween popTween;
    int offerId = 0;   ///< counts the offers opened; a video pays the offer it was asked for
    int paidOffer = 0; ///< the last offer paid

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

    /// Shows the offer of one kind (reward: the coins of a coin offer) and opens the window.
    void OpenWindow(FlyRewardType _type, double _reward);
    /// The video button: asks for a video of this offer's placement.
    void OnAdClick();
    /// The video was watched: grants the current offer and closes the window.
    void SuccessAD();
    void OnCloseClick();

    /// The minutes of a bonus as the texts show them ("5", "5.5").
    static std::string Minutes(float seconds);

  private:
    void Grant(int offer, FlyRewardType type, double coins);
};
