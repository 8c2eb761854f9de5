// Small value types of the interface: rectangles in canvas units and the draw and hit context of a widget.
#pragma once

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

namespace engine::ui {

/// A rectangle in a widget's own space: canvas units (750 across the screen), x to the right, y up.
struct UIRect {
    float xMin = 0, yMin = 0, width = 0, height = 0;

    float xMax() const { return xMin + width; }
    float yMax() const { return yMin + height; }
    glm::vec2 Min() const { return {xMin, yMin}; }
    glm::vec2 Max() const { return {xMin + width, yMin + height}; }
    glm::vec2 Size() const { return {width, height}; }
    glm::vec2 Center() const { return {xMin + width * 0.5f, yMin + height * 0.5f}; }
    /// Inclusive at the edges, so a point on the border of two touching buttons hits both (the top one wins).
    bool Contains(glm::vec2 p) const {
        return p.x >= xMin && p.x <= xMin + width && p.y >= yMin && p.y <= yMin + height;
    }
    bool operator==(const UIRect&) const = default;
};

/// How one widget reaches the screen: `toScreen` maps its local point (y up) to screen pixels (y down),
/// `scale` is the canvas scale factor (screen pixels per canvas unit) and `alpha` the product of the group
/// alphas above it.
struct UIDrawState {
    glm::mat3 toScreen{1.0f};
    float scale = 1.0f;
    float alpha = 1.0f;
};

} // namespace engine::ui
