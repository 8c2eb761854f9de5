// One row of the shop window: an item's icon, what it gives, its price and its buy button.
#pragma once

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Label;
class Image;
} // namespace engine::ui

class ShopItemInfo;

/// A row of the shop list, made from the group's hidden template and reused on every refresh. The kinds of
/// item fill its labels their own way (TimeWarpView, BoostView); buying is the same for all: the item's
/// condition is checked, and with too few diamonds the player is told so.
///
/// Children: "BG/txtCount", "BG/bg/icon (1)", "BG/bg/txtMul", "BG/btnBuy" and its price "BG/btnBuy/txtCount".
class GroupItemView {
  public:
    explicit GroupItemView(engine::GameObject* row);
    virtual ~GroupItemView() = default;
    GroupItemView(const GroupItemView&) = delete;
    GroupItemView& operator=(const GroupItemView&) = delete;

    engine::GameObject* go;
    const ShopItemInfo* info = nullptr;
    engine::ui::Label* txtCount = nullptr;
    engine::ui::Image* icon = nullptr;
    engine::ui::Label* txtMul = nullptr;
    engine::ui::Button* btnBuy = nullptr;
    engine::ui::Label* txtPrice = nullptr;

    /// Shows the row for this item.
    void SetItem(const ShopItemInfo& item);
    void Hide();
    /// The buy button: buys when the item's condition holds.
    void OnBuyClick();

  protected:
    virtual void Refresh() = 0;
    /// After a purchase of this row (time warps send their coins flying).
    virtual void OnBought() {}
};
