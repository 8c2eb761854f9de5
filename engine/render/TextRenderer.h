// Text on screen: shaping, measuring, wrapping and drawing strings (plain or rich) into the 2D batch.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/Batch2D.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Texture.h"

namespace engine {

class FontLibrary;
class GlyphCache;

enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };
enum class FontWeight { Regular, Bold };

/// How a label wants its text set. Sizes are pixels of the target (the font's em size).
struct TextStyle {
    float size = 24.0f;
    Color color = Color::White();
    FontWeight weight = FontWeight::Regular;
    TextAlign align = TextAlign::Left;
    TextVAlign valign = TextVAlign::Top;
    bool wrap = false;     ///< break lines to fit the box width (at spaces; anywhere in CJK; between Thai words)
    bool rich = false;     ///< read <color=#rrggbb>, <size=30>, <b> tags (see RichText.h)
    bool autoSize = false; ///< shrink (down to minSize) until the text fits the box
    float minSize = 8.0f;
    float lineSpacing = 1.0f; ///< times the font's line height
};

/// One glyph placed by a layout, relative to the layout's box (top-left corner at 0, 0).
struct PlacedGlyph {
    const Texture* texture = nullptr; ///< a glyph cache page
    RectF dst;                        ///< pixels, relative to the box
    RectF uv;
    Color color;
    bool styled = false; ///< in the style's colour (no colour tag)
};

/// The result of setting a text into a box: glyphs ready to draw, and the size the text takes.
struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    glm::vec2 size{0, 0}; ///< width of the widest line, height of all lines
    RectF bounds;         ///< where the lines lie inside the box after alignment
    float fontSize = 0;   ///< the size used (smaller than asked when auto-size shrank it)
    int lineCount = 0;
    /// Where each line starts: the index of its first character among the text's characters (code points
    /// of the text without its tags, line breaks counted).
    std::vector<int> lineStarts;
    bool fits = true; ///< false when the text is taller or wider than the box
    Color styleColor; ///< the colour of the glyphs without a colour tag
};

/// Counters of the glyph cache, for the benchmarks and the frame-rate display.
struct TextStats {
    uint64_t glyphsRasterised = 0; ///< glyph images made (each glyph at each size once)
    uint64_t glyphHits = 0;        ///< glyphs found already in the cache
    uint64_t layouts = 0;          ///< layouts computed (not taken from the layout cache)
    uint64_t layoutHits = 0;
    uint64_t layoutsReused = 0; ///< new layouts made in the entry of one not asked for in a while
    int pages = 0;  ///< glyph cache pages in use
    int resets = 0; ///< times the cache was full and started again
};

/// The text renderer sets every text of the game. Fonts are Debian's Noto fonts, looked up under the system
/// font folders (and assets/fonts) at run time, with a fallback chain per script: Noto Sans for Latin,
/// Cyrillic, Greek and Vietnamese, Noto Sans Thai, and Noto Sans CJK (its Simplified Chinese, Traditional
/// Chinese, Japanese or Korean face first, by the current language, since one Han character is drawn
/// differently in each). Runs are shaped with HarfBuzz, so Thai marks and Vietnamese diacritics sit right.
/// Each glyph is rasterised once per size into a cache of texture pages and reused in every later frame.
///
/// When no font can be found the renderer still measures and lays out (with a fixed advance) and logs one
/// error; nothing crashes on a missing font.
class TextRenderer {
  public:
    /// The process-wide renderer (fonts load on first use).
    static TextRenderer& Get();

    TextRenderer();
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    /// The display language as a tag: "en", "de", "ru", "th", "vi", "ja", "ko", "zh-Hans" (or "zh-CN"),
    /// "zh-Hant" (or "zh-TW") and so on. It picks the Han face; cached layouts are dropped.
    void SetLanguage(std::string_view tag);
    const std::string& Language() const;
    /// True when at least the Latin font was found.
    bool HasFonts() const;

    /// The size the text takes at the style's size; with maxWidth > 0 and style.wrap, lines break there.
    glm::vec2 Measure(std::string_view text, const TextStyle& style, float maxWidth = 0);
    /// Sets the text into a box of this size (alignment, wrapping and auto-size work against it). Layouts are
    /// cached by text, style (all but its colour) and box, so a label that does not change, or only fades,
    /// costs a lookup per frame. The reference
    /// stays valid until the next Layout, Draw, SetLanguage or ClearCache call; copy it to keep it longer.
    const TextLayout& Layout(std::string_view text, const TextStyle& style, glm::vec2 boxSize);
    /// Lays out and adds the glyph quads to the batch, with `box` in the batch's coordinates (its transform
    /// applies). `tint` multiplies every glyph's colour (group alpha).
    void Draw(Batch2D& batch, std::string_view text, const TextStyle& style, const RectF& box,
              Color tint = Color::White());
    /// Adds a layout made earlier, with the box's top-left corner at `origin`.
    void Draw(Batch2D& batch, const TextLayout& layout, glm::vec2 origin, Color tint = Color::White());

    /// Line height (ascent + descent + gap) of the main font at a size.
    float LineHeight(float size) const;

    const TextStats& Stats() const;
    /// Forgets every glyph and layout (the next draws rasterise again).
    void ClearCache();

  private:
    std::unique_ptr<FontLibrary> m_fonts;
    std::unique_ptr<GlyphCache> m_glyphs;
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace engine
