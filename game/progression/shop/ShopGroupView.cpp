/*
 * Builds and lays out the rows for one item type. Refresh clones the template while there are
 * fewer rows than items, hands each row its item and hides the surplus. Height then uses the count
 * from the last Refresh, so it must be called after it. The subclasses differ only in the item
 * type and the row view they create.
 */
#include "game/progression/shop/ShopGroupView.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/progression/shop/BoostView.h"
#include "game/progression/shop/ShopMgr.h"
#include "game/progression/shop/TimeWarpView.h"
#include "game/scene/Util.h"

namespace {
glm::vec2 SizeOf(engine::GameObject* obj) {
    auto* rt = obj != nullptr ? obj->GetComponent<engine::ui::RectTransform>() : nullptr;
    return rt != nullptr ? rt->SizeDelta() : glm::vec2(0.0f);
}
} // namespace

ShopGroupView::ShopGroupView(engine::GameObject* group, ItemType type) : go(group), itemType(type) {
    title = Util::GetChildControl<engine::ui::Label>(go, "title/Text");
    itemTemplate = Util::GetChild(go, "plane/item");
    // The template stays in the scene as the pattern for clones and for measuring, but must not
    // show as a row itself.
    if (itemTemplate != nullptr) itemTemplate->SetActive(false);
}

void ShopGroupView::Refresh() {
    if (itemTemplate == nullptr) return;
    const auto& list = ShopMgr::Instance().GetTypeList(itemType);
    auto* cell = itemTemplate->GetComponent<engine::ui::RectTransform>();
    const glm::vec2 origin = cell != nullptr ? cell->AnchoredPosition() : glm::vec2(0.0f);
    // Distance from one row's top to the next. With a template 100 high and the gap of 12, the
    // rows sit 0, 112 and 224 below the template's position.
    const float step = SizeOf(itemTemplate).y + kRowGap;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i >= views.size()) {
            engine::GameObject* row = engine::GameObject::Instantiate(*itemTemplate, itemTemplate->Parent());
            // A name of its own, so that the console and the tutorial can point at one row.
            row->SetName("item_" + std::to_string(i + 1));
            // The position depends only on the index, so it is set once and still holds when the
            // row is reused for another item.
            if (auto* rt = row->GetComponent<engine::ui::RectTransform>())
                rt->SetAnchoredPosition(origin - glm::vec2(0.0f, step * static_cast<float>(i)));
            views.push_back(MakeView(row));
        }
        views[i]->SetItem(list[i]);
    }
    for (size_t i = list.size(); i < views.size(); ++i)
        views[i]->Hide();
    m_shown = list.size();
}

float ShopGroupView::Height() const {
    if (itemTemplate == nullptr) return SizeOf(go).y;
    // The rows hang from the plane, which hangs below the title.
    auto* plane = itemTemplate->Parent() != nullptr
                      ? itemTemplate->Parent()->GetComponent<engine::ui::RectTransform>()
                      : nullptr;
    // The plane's y is negative below the title, so it is negated: -60 becomes a top part of 60.
    const float top = plane != nullptr ? -plane->AnchoredPosition().y : SizeOf(go).y;
    const float rows = static_cast<float>(m_shown);
    // Gaps lie only between rows. With a top of 60 and three rows of 100, this is 60 + 300 + 24 =
    // 384; without rows it is just the top.
    return top + rows * SizeOf(itemTemplate).y + (rows > 0 ? (rows - 1) * kRowGap : 0.0f);
}

std::unique_ptr<GroupItemView> TimeWarpGroup::MakeView(engine::GameObject* row) {
    return std::make_unique<TimeWarpView>(row);
}

std::unique_ptr<GroupItemView> BoostGroup::MakeView(engine::GameObject* row) {
    return std::make_unique<BoostView>(row);
}
