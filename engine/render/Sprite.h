// A sprite: one named picture cut from an atlas page, with the borders its nine-slice stretching keeps.
#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/render/RenderTypes.h"
#include "engine/render/Texture.h"

namespace engine {

/// Borders in source pixels that nine-slice drawing keeps unstretched: left, top, right, bottom.
struct SliceBorder {
    float left = 0, top = 0, right = 0, bottom = 0;
    bool Any() const { return left > 0 || top > 0 || right > 0 || bottom > 0; }
    bool operator==(const SliceBorder&) const = default;
};

/// A sprite is what an image on screen shows: an icon, a button background, a ship picture. It is a
/// rectangle of an atlas page; the page texture is shared by every sprite cut from it, so a window full of
/// sprites of one atlas draws in one call.
struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    RectF uv = RectF::Unit();    ///< where the picture lies on the page, 0..1
    glm::vec2 size{0, 0};        ///< its size in source pixels (the "native size" of an image)
    SliceBorder border;          ///< nine-slice borders in source pixels; none for a plain sprite
    glm::vec2 pivot{0.5f, 0.5f}; ///< 0,0 top-left .. 1,1 bottom-right

    bool Valid() const { return texture != nullptr; }
};

} // namespace engine
