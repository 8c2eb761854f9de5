/*
 * Converts colours between text, packed 32-bit values and floats, and intersects rectangles. Parse
 * and FromRGBA8 both divide bytes by 255, and ToRGBA8 reverses that by clamping and rounding, so a
 * colour made from bytes packs back into the same bytes.
 */
#include "engine/render/RenderTypes.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

uint8_t ToByte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

} // namespace

Color Color::FromRGBA8(uint32_t rgba) {
    return {((rgba >> 24) & 0xff) / 255.0f, ((rgba >> 16) & 0xff) / 255.0f, ((rgba >> 8) & 0xff) / 255.0f,
            (rgba & 0xff) / 255.0f};
}

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    int digits[8];
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return std::nullopt;
    for (size_t i = 0; i < text.size(); ++i) {
        digits[i] = HexDigit(text[i]);
        if (digits[i] < 0) return std::nullopt;
    }
    float ch[4] = {1, 1, 1, 1};
    // Short form: a digit d stands for the pair dd, because d * 17 = d * 16 + d, so '8' gives 136
    // / 255. Without an alpha digit, alpha keeps its 1.
    if (text.size() <= 4) {
        for (size_t i = 0; i < text.size(); ++i)
            ch[i] = digits[i] * 17 / 255.0f;
    } else {
        for (size_t i = 0; i < text.size() / 2; ++i)
            ch[i] = (digits[2 * i] * 16 + digits[2 * i + 1]) / 255.0f;
    }
    return Color{ch[0], ch[1], ch[2], ch[3]};
}

uint32_t Color::ToRGBA8() const {
    return (uint32_t(ToByte(r)) << 24) | (uint32_t(ToByte(g)) << 16) | (uint32_t(ToByte(b)) << 8) | ToByte(a);
}

RectF RectF::Intersect(const RectF& o) const {
    float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    float x1 = std::min(Right(), o.Right()), y1 = std::min(Bottom(), o.Bottom());
    // Rectangles that only touch count as apart; returning zero sizes here keeps width and height
    // from going negative.
    if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

} // namespace engine
