// The shop window: time warps and boosts for diamonds, in two groups in a scrolled list.
#pragma once

#include <memory>

#include "game/frame/BroadcastCallBack.h"
#include "game/progression/shop/ShopGroupView.h"
#include "game/ui/BaseWindowWrapper.h"

namespace engine::ui {
class RectTransform;
}

/// Opened from the shop button of the bottom panel, the coin and diamond counters, the multiplier button and
/// a tip. It opens at the top of its list with fresh rows, tells the currency bar to offer its close button,
/// and redraws its rows after every purchase while it is open.
///
/// It has no close button of its own: the currency bar offers one while the shop is open.
///
/// Children: "Root/Scroll/groups" (the scrolled content), "Root/Scroll/groups/TimeWarp" and
/// "Root/Scroll/groups/Boost" (the groups).
class ShopWindow : public BaseWindowWrapper<ShopWindow> {
  public:
    static constexpr float kGroupGap = 24.0f; ///< between the two groups

    ShopWindow() = default;
    ShopWindow(const ShopWindow& other) : BaseWindowWrapper<ShopWindow>(other) {}

    engine::ui::RectTransform* groups = nullptr;
    std::unique_ptr<TimeWarpGroup> timeWarpGroup;
    std::unique_ptr<BoostGroup> boostGroup;

    void InitCtrl() override;
    void OnPreOpen() override;
    void OnOpen() override;
    void InitMsg() override;
    void ClearMsg() override;
    /// The back button presses the currency bar's close button, as a finger closing the shop does.
    bool OnBack() override;

    /// Redraws both groups and stacks them.
    void RefreshGroups();

  private:
    void OnItemChange(const SendArgs&) { RefreshGroups(); }
};
