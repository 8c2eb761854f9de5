/*
 * Stacks the active children in a single column of equal cells, with the cell size and spacing
 * read from JSON.
 */
#include "game/ui/GridLayout.h"

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

bool GridLayout::Load(const nlohmann::json& data) {
    for (auto [key, out] : {std::pair{"cellSize", &cellSize}, std::pair{"spacing", &spacing}}) {
        auto it = data.find(key);
        if (it == data.end()) continue;
        // A malformed pair is logged and skipped, so the earlier value stays and Load still
        // succeeds.
        if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number()) {
            engine::LogWarning(std::string("GridLayout: ") + key + " is not [x, y], kept");
            continue;
        }
        *out = {(*it)[0].get<float>(), (*it)[1].get<float>()};
    }
    return true;
}

void GridLayout::Arrange() {
    engine::GameObject& self = gameObject();
    int row = 0;
    for (int i = 0; i < self.ChildCount(); ++i) {
        engine::GameObject* child = self.GetChild(i);
        // Hidden children take no row. With cell height 100 and spacing 10, the active ones sit at
        // y = 0, -110 and -220.
        if (!child->ActiveSelf()) continue;
        if (auto* rect = child->GetComponent<engine::ui::RectTransform>()) {
            rect->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
            rect->SetPivot({0.0f, 1.0f});
            rect->SetSizeDelta(cellSize);
            rect->SetAnchoredPosition({0.0f, -(cellSize.y + spacing.y) * static_cast<float>(row)});
        }
        ++row;
    }
}

// The height includes the gap after the last row: 3 rows of 100 + 10 give 330.
void GridLayout::FitRows(int rows) {
    if (auto* rect = gameObject().GetComponent<engine::ui::RectTransform>())
        rect->SetSize({rect->Size().x, (cellSize.y + spacing.y) * static_cast<float>(rows)});
    Arrange();
}
