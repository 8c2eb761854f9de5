#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Batch2D.h"

using engine::Batch2D;
using engine::Color;
using engine::RectF;
using engine::SliceBorder;
using engine::Texture;

namespace {

/// The screen rectangle covered by the quad of vertices [4q, 4q+4).
RectF QuadRect(Batch2D& b, size_t q) {
    const auto& v = b.Vertices();
    glm::vec2 lo = v[q * 4].pos, hi = v[q * 4].pos;
    for (size_t i = q * 4; i < q * 4 + 4; ++i) {
        lo = glm::min(lo, v[i].pos);
        hi = glm::max(hi, v[i].pos);
    }
    return RectF::FromMinMax(lo, hi);
}

} // namespace

TEST(Batch2D, DrawsByLayerThenInOrderAndMergesWhatItCan) {
    Texture atlas(64, 64), other(8, 8);
    Batch2D b;
    b.Begin({540, 960});
    b.SetLayer(2);
    b.DrawQuad(&atlas, {0, 0, 10, 10}, RectF::Unit(), Color::White()); // A
    b.SetLayer(0);
    b.DrawQuad(&atlas, {10, 0, 10, 10}, RectF::Unit(), Color::White()); // B
    b.DrawQuad(&other, {20, 0, 10, 10}, RectF::Unit(), Color::White()); // C
    b.DrawQuad(&other, {30, 0, 10, 10}, RectF::Unit(), Color::White()); // D
    b.SetLayer(2);
    b.DrawQuad(&atlas, {40, 0, 10, 10}, RectF::Unit(), Color::White()); // E

    // Order B, C, D, A, E: three runs of one texture each.
    const auto& cmds = b.Commands();
    ASSERT_EQ(cmds.size(), 3u);
    EXPECT_EQ(cmds[0].texture, &atlas);
    EXPECT_EQ(cmds[0].indexCount, 6u);
    EXPECT_EQ(cmds[1].texture, &other);
    EXPECT_EQ(cmds[1].indexCount, 12u);
    EXPECT_EQ(cmds[2].texture, &atlas);
    EXPECT_EQ(cmds[2].indexCount, 12u);
    EXPECT_EQ(QuadRect(b, 0).x, 10.0f);
    EXPECT_EQ(QuadRect(b, 3).x, 0.0f);
    EXPECT_EQ(QuadRect(b, 4).x, 40.0f);

    // Adding after reading reopens the batch.
    b.DrawRect({0, 0, 1, 1}, Color::White());
    EXPECT_EQ(b.Commands().size(), 4u);
    EXPECT_EQ(b.Commands().back().texture, Texture::White().get());
}

TEST(Batch2D, TextBetweenSpritesSharesTheirCallUntilATextureChanges) {
    Texture atlas(64, 64), other(8, 8);
    Texture page(Texture::Format::Alpha8, 32, 32), page2(Texture::Format::Alpha8, 32, 32);
    struct Case {
        const char* name;
        std::vector<const Texture*> quads; ///< in the order drawn; null for a solid rectangle
        std::vector<std::pair<const Texture*, const Texture*>> calls; ///< colour texture, glyph page
    };
    const Texture* white = Texture::White().get();
    const Case cases[] = {
        {"sprites and text in turn", {&atlas, &page, &atlas, &page}, {{&atlas, &page}}},
        {"text first, then its panel", {&page, &atlas}, {{&atlas, &page}}},
        {"text alone", {&page, &page}, {{white, &page}}},
        {"a solid rectangle is the white texture", {&atlas, &page, nullptr}, {{&atlas, &page}, {white, nullptr}}},
        {"a second atlas", {&atlas, &page, &other, &page}, {{&atlas, &page}, {&other, &page}}},
        {"a second glyph page", {&atlas, &page, &atlas, &page2}, {{&atlas, &page}, {white, &page2}}},
    };
    for (const Case& c : cases) {
        Batch2D b;
        b.Begin({540, 960});
        for (const Texture* t : c.quads)
            b.DrawQuad(t, {0, 0, 10, 10}, RectF::Unit(), Color::White());
        const auto& cmds = b.Commands();
        ASSERT_EQ(cmds.size(), c.calls.size()) << c.name;
        uint32_t indices = 0;
        for (size_t i = 0; i < cmds.size(); ++i) {
            EXPECT_EQ(cmds[i].texture, c.calls[i].first) << c.name << " call " << i;
            EXPECT_EQ(cmds[i].glyphs, c.calls[i].second) << c.name << " call " << i;
            EXPECT_EQ(cmds[i].firstIndex, indices) << c.name;
            indices += cmds[i].indexCount;
        }
        EXPECT_EQ(indices, c.quads.size() * 6) << c.name;
        // Each corner says which of its call's textures it samples.
        for (size_t q = 0; q < c.quads.size(); ++q) {
            const bool glyph = c.quads[q] != nullptr && c.quads[q]->GetFormat() == Texture::Format::Alpha8;
            EXPECT_EQ(b.Vertices()[q * 4].glyph, glyph ? 1.0f : 0.0f) << c.name << " quad " << q;
        }
    }
}

TEST(Batch2D, ClipRectanglesNestSplitCallsAndDropHiddenQuads) {
    Batch2D b;
    b.Begin({540, 960});
    b.PushClip({0, 0, 100, 100});
    b.PushClip({50, 50, 100, 100});
    ASSERT_TRUE(b.Clip().has_value());
    EXPECT_EQ(*b.Clip(), (RectF{50, 50, 50, 50}));
    b.DrawRect({60, 60, 10, 10}, Color::White());
    b.DrawRect({0, 0, 20, 20}, Color::White()); // wholly outside: dropped
    b.PopClip();
    b.DrawRect({10, 10, 10, 10}, Color::White());
    b.PopClip();
    b.DrawRect({10, 10, 10, 10}, Color::White());
    b.PopClip(); // one pop too many is harmless
    EXPECT_EQ(b.QuadCount(), 3u);
    const auto& cmds = b.Commands();
    ASSERT_EQ(cmds.size(), 3u);
    EXPECT_EQ(*cmds[0].clip, (RectF{50, 50, 50, 50}));
    EXPECT_EQ(*cmds[1].clip, (RectF{0, 0, 100, 100}));
    EXPECT_FALSE(cmds[2].clip.has_value());
}

TEST(Batch2D, NineSliceKeepsCornersAndStretchesTheMiddle) {
    Texture t(40, 40);
    Batch2D b;
    b.Begin({540, 960});
    const RectF uv{0.5f, 0.0f, 0.5f, 0.5f}; // a 20x20 sprite in the top-right quarter of the page
    b.DrawNineSlice(&t, {100, 100, 200, 60}, uv, SliceBorder{4, 4, 4, 4}, Color::White());
    ASSERT_EQ(b.QuadCount(), 9u);
    EXPECT_EQ(QuadRect(b, 0), (RectF{100, 100, 4, 4}));    // top-left corner, unstretched
    EXPECT_EQ(QuadRect(b, 4), (RectF{104, 104, 192, 52})); // middle
    EXPECT_EQ(QuadRect(b, 8), (RectF{296, 156, 4, 4}));    // bottom-right corner
    // The corner shows the corner texels of the sprite: 4 of the page's 40 pixels.
    const auto& v = b.Vertices();
    EXPECT_FLOAT_EQ(v[0].uv.x, 0.5f);
    EXPECT_FLOAT_EQ(v[2].uv.x, 0.6f);
    EXPECT_FLOAT_EQ(v[8 * 4 + 2].uv.x, 1.0f);

    // Smaller than its borders: the borders shrink in proportion and no middle is left.
    b.Begin({540, 960});
    b.DrawNineSlice(&t, {0, 0, 6, 40}, uv, SliceBorder{4, 4, 8, 4}, Color::White(), 1.0f);
    EXPECT_EQ(b.QuadCount(), 6u);
    EXPECT_EQ(QuadRect(b, 0).w, 2.0f);
    EXPECT_EQ(QuadRect(b, 1).w, 4.0f);
}

TEST(Batch2D, TransformsMoveQuadsAndInvisibleOnesCostNothing) {
    Batch2D b;
    b.Begin({540, 960});
    // Scale by 2 about the origin, then move by (100, 50): local (10, 10) lands at (120, 70).
    glm::mat3 m(1.0f);
    m[2] = glm::vec3(100, 50, 1);
    m[0][0] = m[1][1] = 2.0f;
    b.PushTransform(m);
    b.DrawRect({10, 10, 5, 5}, Color::White());
    b.PopTransform();
    b.DrawRect({10, 10, 5, 5}, Color::White().WithAlpha(0)); // fully transparent: dropped
    ASSERT_EQ(b.QuadCount(), 1u);
    EXPECT_EQ(QuadRect(b, 0), (RectF{120, 70, 10, 10}));
}
