// Small value types the renderer and everything that draws share: colours and rectangles.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine {

/// A colour with straight (not premultiplied) alpha, each channel 0..1.
struct Color {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    /// 0xRRGGBBAA.
    static Color FromRGBA8(uint32_t rgba);
    /// "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa" (the '#' may be left out); none for anything else.
    static std::optional<Color> Parse(std::string_view text);

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
    glm::vec4 ToVec4() const { return {r, g, b, a}; }
    uint32_t ToRGBA8() const;
};

/// An axis-aligned rectangle: x, y is the top-left corner in screen pixels (y grows downwards) or, for
/// texture coordinates, the corner at u, v (0..1).
struct RectF {
    float x = 0, y = 0, w = 0, h = 0;

    float Right() const { return x + w; }
    float Bottom() const { return y + h; }
    glm::vec2 Min() const { return {x, y}; }
    glm::vec2 Max() const { return {x + w, y + h}; }
    glm::vec2 Size() const { return {w, h}; }
    glm::vec2 Center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    bool Empty() const { return w <= 0 || h <= 0; }
    bool Contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
    /// The overlap of the two; an empty rectangle when they do not meet.
    RectF Intersect(const RectF& o) const;
    bool operator==(const RectF&) const = default;

    static RectF FromMinMax(glm::vec2 min, glm::vec2 max) {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }
    /// The whole texture: u, v from 0 to 1.
    static constexpr RectF Unit() { return {0, 0, 1, 1}; }
};

} // namespace engine
