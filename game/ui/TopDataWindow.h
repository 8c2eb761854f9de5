// The currency bar above the main view: coins, diamonds, the shop and settings buttons.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/Math.h"
#include "game/frame/BroadcastCallBack.h"
#include "game/ui/BaseWindowWrapper.h"

namespace engine::ui {
class Button;
class Image;
class Label;
} // namespace engine::ui

/// Shows the coin and diamond balances, takes the coins and diamonds that fly to the counters, opens the
/// shop and the settings, and, while the shop is open over it, offers the shop's close button.
class TopDataWindow : public BaseWindowWrapper<TopDataWindow> {
public:
    TopDataWindow() = default;
    TopDataWindow(const TopDataWindow& other) : BaseWindowWrapper<TopDataWindow>(other) {}

    engine::ui::Label* txtCurrency = nullptr;
    engine::ui::Label* txtDiamond = nullptr;
    engine::ui::Image* imgCoin = nullptr;
    engine::ui::Image* imgDiamond = nullptr;
    engine::ui::Button* btnAddMoney = nullptr;
    engine::ui::Button* btnAddDiamond = nullptr;
    engine::ui::Button* btnClose = nullptr;
    engine::ui::Button* btnSetting = nullptr;
    std::optional<std::string> closeWindowName;

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

    void RefreshCurrency();
    void ShowTopClose(const SendArgs& objs);
    void ShowFlyCoin(const SendArgs& objs);
    void OnMoneyClick();
    void OnDiamondClick();
    void OnCloseClick();
    void OnsettingClick();
    /// Lets go of the window it offers a close button for once that window has closed by any way (its
    /// close button, a tap around it, the back button).
    void OnUpdate(float dt, float unscaledDt) override;
    /// `count` coins (or diamonds) fly from `start` to `final`, both in the interface's world space.
    void ShowFlyEffect(const engine::Vec3& start, const engine::Vec3& final, int count, const std::string& iconStr);

private:
    void OnCurrencyChange(const SendArgs&);
    /// The bar goes above the dimming mask while it offers a close button, and back to the HUD after.
    void LiftAboveMask(bool lifted);
};
