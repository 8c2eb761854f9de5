// A column of equal cells: how the HUD's side panels stack their rows.
#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/Component.h"

/// Stacks the active children of its object top-down in cells of one size with a gap between them, from
/// the top-left corner of its rectangle. The side panels of the HUD (running timers, tip buttons) call
/// Arrange when the number of shown rows changes and size themselves from the cell height and spacing.
///
/// Template keys: "cellSize" ([w, h]), "spacing" ([x, y]).
class GridLayout : public engine::Component {
  public:
    GridLayout() = default;
    GridLayout(const GridLayout&) = default;
    bool Load(const nlohmann::json& data) override;

    glm::vec2 cellSize{100.0f, 100.0f};
    glm::vec2 spacing{0.0f, 0.0f};

    /// Places every active child in the next cell, in child order.
    void Arrange();
    /// Makes its rectangle (cell height + vertical spacing) x rows tall, keeping the width, and arranges.
    void FitRows(int rows);
};
