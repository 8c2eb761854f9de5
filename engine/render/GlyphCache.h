// The glyph cache: every glyph the game shows, rasterised once per size onto shared texture pages.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderTypes.h"
#include "engine/render/Texture.h"

namespace engine {

class FontLibrary;
struct FontFace;

/// A glyph as the text layout places it: its picture on a page and where that sits from the pen.
struct CachedGlyph {
    const Texture* page = nullptr; ///< null for a glyph with no picture (a space)
    RectF uv;
    float left = 0, top = 0;     ///< bitmap offset from the pen, pixels, top positive up
    float width = 0, height = 0; ///< bitmap size in pixels
};

/// Glyphs are packed in rows onto Alpha8 pages of kPageSize x kPageSize (white, with the glyph's coverage
/// as alpha), so text of any colour draws from the same page and a screen of labels takes one draw call per
/// page. Pages are added as they fill, up to kMaxPages; when the last one is full the cache starts again
/// (every glyph is rasterised anew as it is next asked for) and the reset counter rises.
class GlyphCache {
  public:
    static constexpr int kPageSize = 1024;
    static constexpr int kMaxPages = 4;
    static constexpr int kPadding = 1;

    explicit GlyphCache(FontLibrary& fonts) : m_fonts(fonts) {}

    /// The glyph of `face` at a pixel size, rasterising it on first use.
    const CachedGlyph& Get(FontFace& face, uint32_t glyph, int pixelSize);

    uint64_t Rasterised() const { return m_rasterised; }
    uint64_t Hits() const { return m_hits; }
    int PageCount() const { return m_pages.empty() ? 0 : m_current + 1; }
    int Resets() const { return m_resets; }
    /// Bumped on every reset; layouts made before a reset are stale.
    uint64_t Generation() const { return m_generation; }
    void Clear();

  private:
    bool Place(int w, int h, int& x, int& y, Texture*& page);

    FontLibrary& m_fonts;
    std::unordered_map<uint64_t, CachedGlyph> m_glyphs;
    std::vector<std::shared_ptr<Texture>> m_pages;
    int m_current = 0;
    int m_shelfX = 0, m_shelfY = 0, m_shelfH = 0;
    uint64_t m_rasterised = 0;
    uint64_t m_hits = 0;
    int m_resets = 0;
    uint64_t m_generation = 0;
};

} // namespace engine
