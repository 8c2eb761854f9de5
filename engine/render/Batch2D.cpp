/*
 * Collects 2D quads for a frame and turns them into one vertex buffer, one index buffer and a
 * short list of draw commands. Begin resets the frame; each draw call ends in AddQuad, which
 * applies the current transform and records the current layer and clip. Vertices, Indices and
 * Commands call Finish, which sorts by layer and merges neighbouring quads, and does nothing until
 * another quad is added. Textures are held as raw pointers, so they must outlive the use of the
 * commands.
 */
#include "engine/render/Batch2D.h"

#include <algorithm>

namespace engine {

void Batch2D::Begin(glm::vec2 targetSize) {
    m_targetSize = targetSize;
    m_layer = 0;
    m_clips.clear();
    m_clipStack.clear();
    // The identity at the bottom is what AddQuad reads when nothing is pushed, and PopTransform
    // never removes it.
    m_transforms.assign(1, glm::mat3(1.0f));
    m_quads.clear();
    m_finished = false;
}

// Clips are in target coordinates and ignore the transform stack. A nested clip can only narrow
// its parent: x from 50 to 200 inside 0 to 100 leaves 50 to 100.
void Batch2D::PushClip(const RectF& screenRect) {
    RectF r = m_clipStack.empty() ? screenRect : m_clips[m_clipStack.back()].Intersect(screenRect);
    m_clips.push_back(r);
    m_clipStack.push_back(int(m_clips.size()) - 1);
}

void Batch2D::PopClip() {
    // Only the stack shrinks. The rectangle stays in m_clips until Begin because quads already
    // added refer to it by index.
    if (!m_clipStack.empty()) m_clipStack.pop_back();
}

std::optional<RectF> Batch2D::Clip() const {
    if (m_clipStack.empty()) return std::nullopt;
    return m_clips[m_clipStack.back()];
}

void Batch2D::PushTransform(const glm::mat3& m) {
    // The new matrix acts first, then the outer ones: under a scale of 2, a pushed move of 10
    // takes x = 1 to 22.
    m_transforms.push_back(m_transforms.back() * m);
}

void Batch2D::PopTransform() {
    if (m_transforms.size() > 1) m_transforms.pop_back();
}

const glm::mat3& Batch2D::Transform() const {
    return m_transforms.back();
}

void Batch2D::DrawRect(const RectF& dst, Color color) {
    DrawQuad(nullptr, dst, RectF::Unit(), color);
}

void Batch2D::DrawQuad(const Texture* texture, const RectF& dst, const RectF& uv, Color color) {
    AddQuad(
        texture,
        {glm::vec2{dst.x, dst.y}, {dst.Right(), dst.y}, {dst.Right(), dst.Bottom()}, {dst.x, dst.Bottom()}},
        uv, color);
}

void Batch2D::DrawQuad(const Texture* texture, const std::array<glm::vec2, 4>& corners, const RectF& uv,
                       Color color) {
    AddQuad(texture, corners, uv, color);
}

void Batch2D::DrawSprite(const Sprite& sprite, const RectF& dst, Color color) {
    DrawQuad(sprite.texture.get(), dst, sprite.uv, color);
}

void Batch2D::DrawNineSlice(const Texture* texture, const RectF& dst, const RectF& uv,
                            const SliceBorder& border, Color color, float borderScale) {
    // Without a texture there is no size to turn border texels into uv, so these cases become one
    // plain quad.
    if (!texture || !border.Any() || dst.Empty()) {
        DrawQuad(texture, dst, uv, color);
        return;
    }
    // Borders on screen; shrink both sides of an axis in proportion when the rectangle is too small for them.
    float l = border.left * borderScale, r = border.right * borderScale;
    float t = border.top * borderScale, b = border.bottom * borderScale;
    // Borders of 20 and 20 in a width of 30 give k = 0.75, so each becomes 15 and the middle
    // column has no width left.
    if (l + r > dst.w && l + r > 0) {
        float k = dst.w / (l + r);
        l *= k;
        r *= k;
    }
    if (t + b > dst.h && t + b > 0) {
        float k = dst.h / (t + b);
        t *= k;
        b *= k;
    }
    const float xs[4] = {dst.x, dst.x + l, dst.Right() - r, dst.Right()};
    const float ys[4] = {dst.y, dst.y + t, dst.Bottom() - b, dst.Bottom()};
    const float tw = float(texture->Width()), th = float(texture->Height());
    // The uv cuts use the unscaled border, so a scaled or shrunk border shows the whole border art
    // resized, not cropped. A border of 8 on a texture 64 wide cuts at 0.125 from the edge.
    const float us[4] = {uv.x, uv.x + border.left / tw, uv.Right() - border.right / tw, uv.Right()};
    const float vs[4] = {uv.y, uv.y + border.top / th, uv.Bottom() - border.bottom / th, uv.Bottom()};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            RectF d{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
            if (d.Empty()) continue;
            DrawQuad(texture, d, RectF{us[col], vs[row], us[col + 1] - us[col], vs[row + 1] - vs[row]},
                     color);
        }
    }
}

void Batch2D::DrawSlicedSprite(const Sprite& sprite, const RectF& dst, Color color, float borderScale) {
    DrawNineSlice(sprite.texture.get(), dst, sprite.uv, sprite.border, color, borderScale);
}

void Batch2D::AddQuad(const Texture* texture, const std::array<glm::vec2, 4>& corners, const RectF& uv,
                      Color color) {
    if (color.a <= 0.0f) return;
    if (!texture) texture = Texture::White().get();
    const glm::mat3& m = m_transforms.back();
    const glm::vec2 uvs[4] = {
        {uv.x, uv.y}, {uv.Right(), uv.y}, {uv.Right(), uv.Bottom()}, {uv.x, uv.Bottom()}};
    // The order is the quad's index at the time it is added, so it is unique within the frame. A
    // clip of -1 means unclipped.
    Quad q{m_layer, uint32_t(m_quads.size()), texture, m_clipStack.empty() ? -1 : m_clipStack.back(), {}};
    const glm::vec4 c = color.ToVec4();
    // One command can carry a colour texture and a glyph texture together, so each vertex says
    // which kind its quad uses.
    const float glyph = texture->GetFormat() == Texture::Format::Alpha8 ? 1.0f : 0.0f;
    for (int i = 0; i < 4; ++i) {
        glm::vec3 p = m * glm::vec3(corners[i], 1.0f);
        q.v[i] = Vertex2D{{p.x, p.y}, uvs[i], c, glyph};
    }
    // A quad wholly outside its clip rectangle costs nothing to drop here and would split a draw call.
    if (q.clip >= 0) {
        const RectF& clip = m_clips[q.clip];
        // The test uses the bounding box of the transformed corners, so a rotated quad may be kept
        // although it misses the clip. Touching an edge counts as outside: a quad starting at x =
        // 100 is dropped by a clip ending there.
        glm::vec2 lo = q.v[0].pos, hi = q.v[0].pos;
        for (const auto& v : q.v) {
            lo = glm::min(lo, v.pos);
            hi = glm::max(hi, v.pos);
        }
        if (clip.Empty() || hi.x <= clip.x || hi.y <= clip.y || lo.x >= clip.Right() || lo.y >= clip.Bottom())
            return;
    }
    m_quads.push_back(q);
    m_finished = false;
}

void Batch2D::Finish() {
    if (m_finished) return;
    m_finished = true;
    // The order a quad was added in breaks ties, so an in-place sort keeps a layer's order (a stable sort
    // would take a buffer from the heap every frame).
    const auto before = [](const Quad& a, const Quad& b) {
        return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
    };
    // Quads added after an earlier Finish get higher order numbers than those already sorted, so
    // they still land last in their layer.
    if (!std::is_sorted(m_quads.begin(), m_quads.end(), before)) std::sort(m_quads.begin(), m_quads.end(), before);
    m_vertices.clear();
    m_indices.clear();
    m_commands.clear();
    // No reserve to the exact size: the buffers keep their room from frame to frame and grow by doubling,
    // where an exact reserve would take a new buffer each time the interface shows one quad more than ever
    // before.
    int lastClip = -2;
    bool colourUsed = false; ///< whether a quad of the open command samples its colour texture
    for (const Quad& q : m_quads) {
        const uint32_t base = uint32_t(m_vertices.size());
        m_vertices.insert(m_vertices.end(), q.v.begin(), q.v.end());
        // Two clip entries with the same rectangle draw the same; compare rectangles, not indices.
        bool sameClip =
            q.clip == lastClip || (q.clip >= 0 && lastClip >= 0 && m_clips[q.clip] == m_clips[lastClip]);
        const bool isGlyph = q.texture->GetFormat() == Texture::Format::Alpha8;
        // Only the newest command can take the quad, which preserves the drawing order. It has one
        // slot for a colour texture and one for glyphs: panel A, text F, panel A share a command,
        // then panel B opens another because the colour slot is taken. Text followed by a panel
        // also fits, as the colour slot is still free.
        bool fits = !m_commands.empty() && sameClip;
        if (fits) {
            const Batch2DCommand& open = m_commands.back();
            fits = isGlyph ? (open.glyphs == nullptr || open.glyphs == q.texture)
                           : (!colourUsed || open.texture == q.texture);
        }
        if (!fits) {
            Batch2DCommand cmd;
            if (q.clip >= 0) cmd.clip = m_clips[q.clip];
            cmd.firstIndex = uint32_t(m_indices.size());
            m_commands.push_back(cmd);
            colourUsed = false;
        }
        Batch2DCommand& cmd = m_commands.back();
        if (isGlyph) {
            cmd.glyphs = q.texture;
        } else {
            cmd.texture = q.texture;
            colourUsed = true;
        }
        lastClip = q.clip;
        // Corners run clockwise from the top left, and both triangles share the diagonal 0 to 2.
        // The second quad has base 4 and gives 4, 5, 6, 4, 6, 7.
        for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u})
            m_indices.push_back(base + i);
        cmd.indexCount += 6;
    }
    const Texture* white = Texture::White().get();
    // A command with nothing but glyphs still gets a colour texture, so users of the commands need
    // not handle null there.
    for (Batch2DCommand& cmd : m_commands)
        if (cmd.texture == nullptr) cmd.texture = white;
}

// The reference is to the batch's own buffer, whose contents are replaced when Finish next
// rebuilds.
const std::vector<Vertex2D>& Batch2D::Vertices() {
    Finish();
    return m_vertices;
}

const std::vector<uint32_t>& Batch2D::Indices() {
    Finish();
    return m_indices;
}

const std::vector<Batch2DCommand>& Batch2D::Commands() {
    Finish();
    return m_commands;
}

} // namespace engine
