// One group of the shop window: the rows of one kind of item under their title.
#pragma once

#include <memory>
#include <vector>

#include "game/frame/RefDataTypes.h"
#include "game/progression/shop/GroupItemView.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Label;
}

/// The rows of one kind of item, stacked top down under the group's title, one per item of the shop in table
/// order. Rows are cloned from the hidden template "plane/item" when first needed and kept; rows beyond the
/// list are hidden. TimeWarpGroup and BoostGroup say which kind and which row view.
///
/// Children: "title/Text" (the title) and "plane/item" (the row template).
class ShopGroupView {
  public:
    static constexpr float kRowGap = 12.0f; ///< between two rows

    ShopGroupView(engine::GameObject* group, ItemType type);
    virtual ~ShopGroupView() = default;
    ShopGroupView(const ShopGroupView&) = delete;
    ShopGroupView& operator=(const ShopGroupView&) = delete;

    engine::GameObject* go;
    ItemType itemType;
    engine::ui::Label* title = nullptr;
    engine::GameObject* itemTemplate = nullptr;
    std::vector<std::unique_ptr<GroupItemView>> views;

    /// Gives every row its item of the shop's current list.
    void Refresh();
    /// The canvas height of the title and the shown rows.
    float Height() const;

  protected:
    virtual std::unique_ptr<GroupItemView> MakeView(engine::GameObject* row) = 0;

  private:
    size_t m_shown = 0;
};

/// The time warps of the shop.
class TimeWarpGroup : public ShopGroupView {
  public:
    explicit TimeWarpGroup(engine::GameObject* group) : ShopGroupView(group, ItemType::TimeWarp) {}

  protected:
    std::unique_ptr<GroupItemView> MakeView(engine::GameObject* row) override;
};

/// The boosts of the shop.
class BoostGroup : public ShopGroupView {
  public:
    explicit BoostGroup(engine::GameObject* group) : ShopGroupView(group, ItemType::Boost) {}

  protected:
    std::unique_ptr<GroupItemView> MakeView(engine::GameObject* row) override;
};
