// The 2D batch: every screen-space quad of a frame (UI images, text, sprites), sorted by layer and merged
// into as few draw calls as the textures and clip rectangles allow.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/RenderTypes.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

/// One corner of a quad as the GPU receives it: screen pixels, texture coordinates, straight-alpha colour,
/// and which of the command's two textures it samples (0 the colour texture, 1 the glyph page).
struct Vertex2D {
    glm::vec2 pos;
    glm::vec2 uv;
    glm::vec4 color;
    float glyph = 0.0f;
};

/// One draw call: a run of quads that share a colour texture, a glyph page and a clip rectangle. Text and
/// the sprites around it alternate all through a window; with the page bound beside the atlas they draw in
/// one call, in their order.
struct Batch2DCommand {
    const Texture* texture = nullptr; ///< the colour texture, never null (Texture::White() when unused)
    const Texture* glyphs = nullptr;  ///< the one-channel glyph page of its text; null without text
    std::optional<RectF> clip;        ///< scissor in screen pixels; none draws everywhere
    uint32_t firstIndex = 0;          ///< into Indices()
    uint32_t indexCount = 0;          ///< six per quad
};

/// Batch2D collects what the interface draws in one frame. Positions are screen pixels with the origin at
/// the top-left corner and y growing downwards (the drawable size, so high-DPI screens get sharp text).
///
/// Order: quads draw by layer (lower first); within a layer, in the order they were added. Consecutive
/// quads merge into one command while they keep to one colour texture, one glyph page (one-channel textures
/// are the text's) and one clip rectangle, so keep a window's sprites on one atlas page.
///
/// State that applies to the quads added after it is set: the layer, the clip rectangle stack (each push is
/// intersected with the one below) and the transform stack (an affine 2D transform, local -> screen, each
/// push multiplied onto the one below; use it for rotated or scaled widgets). Clip rectangles are in screen
/// pixels and are not transformed.
///
/// Textures are referenced, not owned: a texture must live until the frame has been drawn.
class Batch2D {
  public:
    /// Starts a frame for a target of this size in pixels; drops all quads and resets the state.
    void Begin(glm::vec2 targetSize);
    glm::vec2 TargetSize() const { return m_targetSize; }

    void SetLayer(int layer) { m_layer = layer; }
    int Layer() const { return m_layer; }

    void PushClip(const RectF& screenRect);
    void PopClip();
    /// The clip rectangle in force, if any.
    std::optional<RectF> Clip() const;

    /// `m` maps local points to screen pixels: screen = m * (x, y, 1).
    void PushTransform(const glm::mat3& m);
    void PopTransform();
    const glm::mat3& Transform() const;

    /// A solid rectangle.
    void DrawRect(const RectF& dst, Color color);
    /// A textured rectangle; `uv` is the part of the texture to show (0..1). A null texture draws solid.
    void DrawQuad(const Texture* texture, const RectF& dst, const RectF& uv, Color color);
    /// A textured quad with free corners, in the order top-left, top-right, bottom-right, bottom-left.
    void DrawQuad(const Texture* texture, const std::array<glm::vec2, 4>& corners, const RectF& uv,
                  Color color);
    /// The sprite stretched over `dst`.
    void DrawSprite(const Sprite& sprite, const RectF& dst, Color color = Color::White());
    /// Nine-slice: the corners keep their size (`border`, in texture pixels, times `borderScale`), the edges
    /// stretch along one axis and the middle along both. When `dst` is smaller than the borders they shrink
    /// in proportion. Up to nine quads; empty slices are left out.
    void DrawNineSlice(const Texture* texture, const RectF& dst, const RectF& uv, const SliceBorder& border,
                       Color color, float borderScale = 1.0f);
    /// Nine-slice with the sprite's own borders (a plain quad for a sprite without borders).
    void DrawSlicedSprite(const Sprite& sprite, const RectF& dst, Color color = Color::White(),
                          float borderScale = 1.0f);

    /// Sorts by layer and builds the vertex, index and command lists. Drawing calls it when needed; adding a
    /// quad afterwards reopens the batch.
    void Finish();
    size_t QuadCount() const { return m_quads.size(); }
    const std::vector<Vertex2D>& Vertices();
    const std::vector<uint32_t>& Indices();
    const std::vector<Batch2DCommand>& Commands();

  private:
    struct Quad {
        int layer;
        uint32_t order;
        const Texture* texture;
        int clip; ///< index into m_clips, -1 for none
        std::array<Vertex2D, 4> v;
    };

    void AddQuad(const Texture* texture, const std::array<glm::vec2, 4>& corners, const RectF& uv,
                 Color color);

    glm::vec2 m_targetSize{0, 0};
    int m_layer = 0;
    std::vector<RectF> m_clips;   ///< every clip rectangle used this frame
    std::vector<int> m_clipStack; ///< indices into m_clips
    std::vector<glm::mat3> m_transforms{glm::mat3(1.0f)};
    std::vector<Quad> m_quads;
    bool m_finished = false;
    std::vector<Vertex2D> m_vertices;
    std::vector<uint32_t> m_indices;
    std::vector<Batch2DCommand> m_commands;
};

} // namespace engine
