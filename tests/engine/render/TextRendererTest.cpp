#include <cmath>
#include <iterator>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/core/FrameTime.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/GlyphCache.h"
#include "engine/render/TextRenderer.h"

using engine::RectF;
using engine::TextAlign;
using engine::TextRenderer;
using engine::TextStyle;

namespace {

TextStyle Style(float size = 24) {
    TextStyle s;
    s.size = size;
    return s;
}

} // namespace

// The CI machine has Debian's Noto fonts; without them every other test here would prove nothing.
TEST(TextRenderer, FindsTheGameFonts) {
    ASSERT_TRUE(TextRenderer::Get().HasFonts());
}

TEST(TextRenderer, LaysOutEveryScriptOfTheGame) {
    struct Case {
        const char* language;
        const char* text;
    };
    const Case cases[] = {
        {"en", "Collect"},       {"ru", "Собрать"},       {"vi", "Thu thập tiền"},  {"th", "เก็บเงิน"},
        {"zh-Hans", "收集金币"}, {"zh-Hant", "收集金幣"}, {"ja", "コインを集める"}, {"ko", "코인 수집"},
    };
    TextRenderer text;
    for (const Case& c : cases) {
        text.SetLanguage(c.language);
        const auto& layout = text.Layout(c.text, Style(), {0, 0});
        EXPECT_GE(layout.glyphs.size(), 3u) << c.language;
        EXPECT_GT(layout.size.x, 24.0f) << c.language;
        EXPECT_EQ(layout.lineCount, 1) << c.language;
        for (const auto& g : layout.glyphs)
            EXPECT_NE(g.texture, nullptr) << c.language;
    }
}

TEST(TextRenderer, WrapsAtSpacesAndAnywhereInChinese) {
    TextRenderer text;
    TextStyle s = Style(20);
    s.wrap = true;
    const auto& latin = text.Layout("Upgrade the floor to earn more coins", s, {120, 0});
    EXPECT_GE(latin.lineCount, 3);
    EXPECT_LE(latin.size.x, 120.0f);

    text.SetLanguage("zh-Hans");
    const auto& han = text.Layout("升级楼层可以赚取更多的金币", s, {100, 0});
    EXPECT_GE(han.lineCount, 2);
    EXPECT_LE(han.size.x, 100.0f);

    s.wrap = false;
    EXPECT_EQ(text.Layout("Upgrade the floor to earn more coins", s, {120, 0}).lineCount, 1);
    EXPECT_EQ(text.Layout("one\ntwo\n\nfour", s, {0, 0}).lineCount, 4);
}

TEST(TextRenderer, ThaiLinesBreakBetweenWordsAndNeverSplitAVowelFromItsConsonant) {
    TextRenderer text;
    text.SetLanguage("th");
    TextStyle s = Style(20);
    s.wrap = true;
    // "Collect the coins from the factory, then upgrade the floor higher to earn more than before", full of
    // vowels written before (เ แ โ ไ) and after (ะ า ำ) their consonant.
    const std::u32string words[] = {U"เก็บ", U"เหรียญ", U"จาก", U"โรงงาน", U"แล้ว", U"อัปเกรด", U"ชั้น", U"ให้",
                                    U"สูง", U"ขึ้น", U"ทำ", U"เงิน", U"ได้", U"มาก", U"กว่า", U"เดิม"};
    std::u32string thai;
    std::vector<int> wordStarts;
    for (const auto& w : words) {
        wordStarts.push_back(int(thai.size()));
        thai += w;
    }
    auto toUtf8 = [](const std::u32string& from) {
        std::string out;
        for (char32_t c : from) { // all three-byte characters
            out += char(0xe0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3f));
            out += char(0x80 | (c & 0x3f));
        }
        return out;
    };
    float longestWord = 0.0f;
    for (const auto& w : words) longestWord = std::max(longestWord, text.Measure(toUtf8(w), s).x);
    for (float width : {60.0f, 75.0f, 90.0f, 110.0f, 130.0f}) {
        const auto& layout = text.Layout(toUtf8(thai), s, {width, 0});
        ASSERT_GE(layout.lineCount, 2) << width;
        ASSERT_EQ(layout.lineStarts.size(), size_t(layout.lineCount));
        EXPECT_EQ(layout.lineStarts[0], 0);
        for (size_t l = 1; l < layout.lineStarts.size(); ++l) {
            const char32_t first = thai[size_t(layout.lineStarts[l])];
            const char32_t before = thai[size_t(layout.lineStarts[l]) - 1];
            EXPECT_FALSE(first == U'ะ' || first == U'า' || first == U'ำ') << width << " line " << l;
            EXPECT_FALSE(before >= U'เ' && before <= U'ไ') << width << " line " << l;
            // Only a word longer than the line itself is cut.
            if (longestWord <= width) {
                EXPECT_NE(std::find(wordStarts.begin(), wordStarts.end(), layout.lineStarts[l]), wordStarts.end())
                    << width << " line " << l << " starts inside a word";
            }
            // Marks above and below never start a line either: they sit in their consonant's cluster.
            EXPECT_FALSE(first == U'้' || first == U'็' || first == U'ู' || first == U'ั')
                << width << " line " << l;
        }
    }
}

TEST(TextRenderer, AlignsInsideTheBox) {
    TextRenderer text;
    TextStyle s = Style();
    const float width = text.Layout("42", s, {300, 60}).size.x;
    for (auto [align, expectedX] : {std::pair{TextAlign::Left, 0.0f},
                                    {TextAlign::Center, (300 - width) / 2},
                                    {TextAlign::Right, 300 - width}}) {
        s.align = align;
        EXPECT_NEAR(text.Layout("42", s, {300, 60}).bounds.x, expectedX, 0.5f);
    }
    s.valign = engine::TextVAlign::Bottom;
    const auto& bottom = text.Layout("42", s, {300, 60});
    EXPECT_NEAR(bottom.bounds.Bottom(), 60.0f, 0.5f);
}

TEST(TextRenderer, AutoSizeShrinksUntilTheTextFits) {
    TextRenderer text;
    TextStyle s = Style(40);
    s.autoSize = true;
    s.minSize = 10;
    const auto& fitted = text.Layout("1,234,567,890 coins", s, {150, 50});
    EXPECT_TRUE(fitted.fits);
    EXPECT_LT(fitted.fontSize, 40.0f);
    EXPECT_GE(fitted.fontSize, 10.0f);
    EXPECT_LE(fitted.size.x, 150.5f);
    // One size larger would not have fitted: auto-size picks the largest size, not just any.
    TextStyle bigger = s;
    bigger.autoSize = false;
    bigger.size = fitted.fontSize + 1;
    EXPECT_FALSE(text.Layout("1,234,567,890 coins", bigger, {150, 50}).fits);

    // Too long even at the smallest size: it stays at minSize and says it does not fit.
    const auto& overflow = text.Layout(std::string(200, 'W'), s, {150, 50});
    EXPECT_FLOAT_EQ(overflow.fontSize, 10.0f);
    EXPECT_FALSE(overflow.fits);
}

TEST(TextRenderer, RichTextColoursAndSizesItsSpans) {
    TextRenderer text;
    TextStyle s = Style(20);
    s.rich = true;
    const auto& layout = text.Layout("a<color=#ff0000>b</color><size=40>c</size>", s, {0, 0});
    ASSERT_EQ(layout.glyphs.size(), 3u);
    EXPECT_EQ(layout.glyphs[0].color, engine::Color::White());
    EXPECT_EQ(layout.glyphs[1].color, (engine::Color{1, 0, 0, 1}));
    EXPECT_GT(layout.glyphs[2].dst.h, layout.glyphs[0].dst.h * 1.5f);

    s.rich = false;
    EXPECT_GT(text.Layout("a<color=#ff0000>b</color>", s, {0, 0}).glyphs.size(), 10u);
}

// A label fading out changes its colour every frame: it keeps its layout, and only the glyphs without a
// colour tag take the new colour.
TEST(TextRenderer, AFadingLabelKeepsItsLayout) {
    TextRenderer text;
    TextStyle s = Style(20);
    s.rich = true;
    const char* label = "a<color=#ff0000>b</color>";
    text.Layout(label, s, {100, 40});
    const uint64_t made = text.Stats().layouts;
    for (float alpha : {0.75f, 0.5f, 1.0f}) {
        s.color = engine::Color{0.2f, 0.4f, 0.6f, alpha};
        const auto& layout = text.Layout(label, s, {100, 40});
        ASSERT_EQ(layout.glyphs.size(), 2u);
        EXPECT_EQ(layout.glyphs[0].color, s.color) << alpha;
        EXPECT_EQ(layout.glyphs[1].color, (engine::Color{1, 0, 0, 1})) << alpha;
    }
    EXPECT_EQ(text.Stats().layouts, made);
}

TEST(TextRenderer, ReusesGlyphsAndLayoutsAcrossFrames) {
    TextRenderer text;
    engine::Batch2D batch;
    batch.Begin({540, 960});
    text.Draw(batch, "Income 123/s", Style(), RectF{10, 10, 300, 40});
    const auto first = text.Stats();
    EXPECT_GT(first.glyphsRasterised, 0u);

    // The same label next frame: a layout hit, nothing rasterised, the same quads.
    const size_t quads = batch.QuadCount();
    batch.Begin({540, 960});
    text.Draw(batch, "Income 123/s", Style(), RectF{10, 10, 300, 40});
    EXPECT_EQ(text.Stats().glyphsRasterised, first.glyphsRasterised);
    EXPECT_EQ(text.Stats().layoutHits, first.layoutHits + 1);
    EXPECT_EQ(batch.QuadCount(), quads);

    // A counter that changes needs a new layout but only glyphs it has not shown before.
    text.Draw(batch, "Income 321/s", Style(), RectF{10, 10, 300, 40});
    EXPECT_EQ(text.Stats().glyphsRasterised, first.glyphsRasterised);
    // Every glyph of all labels comes from one page: text costs one draw call.
    EXPECT_EQ(batch.Commands().size(), 1u);
}

// A counter ticking through values leaves a layout behind at each; once those are a few seconds old their
// entries take the new values, and what comes out is what a fresh renderer makes (nothing of the old text,
// its lines or its size stays behind).
TEST(TextRenderer, ACounterReusesTheLayoutsOfItsOldValues) {
    TextRenderer text, fresh;
    TextStyle s = Style(20);
    s.wrap = true;
    s.autoSize = true;
    s.minSize = 10;
    const std::string values[] = {"Income 1.25K/s and rising", "9", "Coins 12.50M", "a\nb\nc", "777.77B"};
    for (int round = 0; round < 12; ++round) {
        for (int step = 0; step < 200; ++step)
            engine::GetFrameTime().BeginFrame(1.0 / 60.0);
        const std::string& value = values[size_t(round) % std::size(values)];
        const std::string shown = value + " #" + std::to_string(round);
        const auto& layout = text.Layout(shown, s, {120, 40});
        const auto& expected = fresh.Layout(shown, s, {120, 40});
        ASSERT_EQ(layout.glyphs.size(), expected.glyphs.size()) << shown;
        for (size_t g = 0; g < layout.glyphs.size(); ++g)
            EXPECT_EQ(layout.glyphs[g].dst, expected.glyphs[g].dst) << shown << " glyph " << g;
        EXPECT_EQ(layout.lineStarts, expected.lineStarts) << shown;
        EXPECT_EQ(layout.lineCount, expected.lineCount) << shown;
        EXPECT_FLOAT_EQ(layout.fontSize, expected.fontSize) << shown;
        EXPECT_EQ(layout.fits, expected.fits) << shown;
    }
    EXPECT_GE(text.Stats().layoutsReused, 10u);
}

TEST(TextRenderer, BadTextAndSizesStillLayOut) {
    TextRenderer text;
    EXPECT_GE(text.Layout("ok\xff\xfe!", Style(), {0, 0}).glyphs.size(), 3u);
    EXPECT_TRUE(text.Layout("", Style(), {100, 40}).glyphs.empty());
    for (float size : {0.0f, -5.0f, std::numeric_limits<float>::quiet_NaN(), 1e9f}) {
        TextStyle s = Style(size);
        s.autoSize = true;
        s.lineSpacing = std::numeric_limits<float>::infinity();
        const auto& layout = text.Layout("Coins", s, {std::numeric_limits<float>::quiet_NaN(), 40});
        EXPECT_GE(layout.fontSize, 1.0f) << size;
        EXPECT_LE(layout.fontSize, 512.0f) << size;
        EXPECT_TRUE(std::isfinite(layout.size.x) && std::isfinite(layout.size.y)) << size;
    }
}

TEST(FontLibrary, ShippedFontsComeFirstAndCjkLoadsOnlyWhenNeeded) {
    engine::FontLibrary fonts;
    engine::FontFace* latin = fonts.MainFace(engine::FontWeight::Regular);
    ASSERT_NE(latin, nullptr);
    EXPECT_EQ(latin->path.parent_path(), engine::AssetsRoot() / "fonts");
    EXPECT_EQ(fonts.FaceFor('A', engine::FontWeight::Regular), latin);
    EXPECT_EQ(fonts.FaceFor(0x0e01, engine::FontWeight::Bold)->family, "Noto Sans Thai"); // ก

    // One Han character, drawn by the face of the language that is set.
    for (auto [tag, family] : {std::pair{"zh-Hans", "Noto Sans CJK SC"},
                               {"zh-TW", "Noto Sans CJK TC"},
                               {"ja", "Noto Sans CJK JP"},
                               {"ko", "Noto Sans CJK KR"}}) {
        fonts.SetLanguage(tag);
        engine::FontFace* han = fonts.FaceFor(0x9aa8, engine::FontWeight::Regular); // 骨
        ASSERT_NE(han, nullptr) << tag;
        EXPECT_EQ(han->family, family) << tag;
    }
    // A space between Han characters stays in the Han run; a Latin letter does not.
    engine::FontFace* han = fonts.FaceFor(0x9aa8, engine::FontWeight::Regular);
    EXPECT_EQ(fonts.FaceFor(' ', engine::FontWeight::Regular, han), han);
    EXPECT_EQ(fonts.FaceFor(0x10FFFD /* private use: no font has it */, engine::FontWeight::Regular),
              nullptr);
}

namespace {
std::string HanRange(char32_t first, int count) {
    std::string out;
    for (char32_t c = first; c < first + char32_t(count); ++c) {
        out += char(0xe0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3f));
        out += char(0x80 | (c & 0x3f));
    }
    return out;
}

/// Coverage under a placed glyph's picture: zero when the page was wiped under it.
int Ink(const engine::PlacedGlyph& g) {
    const engine::Texture& page = *g.texture;
    int sum = 0;
    const int x0 = int(g.uv.x * page.Width()), y0 = int(g.uv.y * page.Height());
    for (int y = y0; y < y0 + int(g.dst.h); ++y)
        for (int x = x0; x < x0 + int(g.dst.w); ++x)
            sum += page.Pixels()[size_t(y) * page.Width() + x];
    return sum;
}
} // namespace

TEST(GlyphCache, AFullCacheStartsAgainAndTheTextBeingSetStaysWhole) {
    TextRenderer text;
    text.SetLanguage("zh-Hans");
    const TextStyle s = Style(110);
    // About 70 of these fit a page: the first text takes three of the four pages, the second cannot fit in
    // what is left and makes the cache start again while it is being set.
    text.Layout(HanRange(0x4e00, 200), s, {0, 0});
    EXPECT_EQ(text.Stats().resets, 0);
    const auto& second = text.Layout(HanRange(0x5000, 200), s, {0, 0});
    EXPECT_EQ(text.Stats().resets, 1);
    EXPECT_LE(text.Stats().pages, engine::GlyphCache::kMaxPages);
    ASSERT_EQ(second.glyphs.size(), 200u);
    for (const auto& g : second.glyphs)
        ASSERT_GT(Ink(g), 0) << "a glyph points at wiped pixels";
    // And the glyphs are in the cache: setting it again rasterises nothing.
    const auto rasterised = text.Stats().glyphsRasterised;
    text.Layout(HanRange(0x5000, 200), s, {1, 0});
    EXPECT_EQ(text.Stats().glyphsRasterised, rasterised);
}
