// The welcome-back window: the coins earned while the game was away, doubled after a video or tripled for
// diamonds.
#pragma once

#include <cstdint>
#include <string>

#include "game/ui/BaseWindowWrapper.h"

namespace engine::ui {
class Button;
class Label;
} // namespace engine::ui

/// Opened on resume after an absence of five minutes or more. It offers the income of all factories for the
/// counted absence: as it stands for closing the window, twice that after a rewarded video, three times for
/// 50 diamonds. Every way out of the window pays once: a close that did not come from one of its buttons
/// pays the plain amount.
///
/// Children: "Root/BG/btnClose", "Root/BG/missionsBg/txtCount" (the reward), "Root/BG/missionsBg/txtTime"
/// (the time away against the cap), "Root/BG/btnAD",
/// "Root/BG/btnDiamond" and its price "Root/BG/btnDiamond/txtCount".
class OfflineWindow : public BaseWindowWrapper<OfflineWindow> {
  public:
    OfflineWindow() = default;
    OfflineWindow(const OfflineWindow& other) : BaseWindowWrapper<OfflineWindow>(other) {}

    int diamondCost = 50;
    double reward = 0.0;   ///< coins of the plain payout
    bool collected = true; ///< this opening has paid

    engine::ui::Button* btnClose = nullptr;
    engine::ui::Label* txtCount = nullptr;
    engine::ui::Button* btnAD = nullptr;
    engine::ui::Button* btnDiamond = nullptr;
    engine::ui::Label* txtPrice = nullptr;
    engine::ui::Label* txtTime = nullptr; ///< how long the player was away, what of it pays, and the cap

    /// "2h 05min": whole hours and minutes of a number of seconds, localized.
    static std::string DurationText(std::int64_t seconds);

    /// Offers `offTime` seconds of the current income of all factories; nothing opens when that is 0.
    void OpenWindow(std::int64_t offTime);

    void InitCtrl() override;
    void InitMsg() override;
    void ClearMsg() override;
    void OnPreClose() override;

    void OnCloseClick();
    void OnADClick();
    void OnDiamondClick();
    /// Pays `k` times the reward (once per opening) and sends the coins flying to the counter.
    void Collect(int k);
};
