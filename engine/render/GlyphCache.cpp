#include "engine/render/GlyphCache.h"

#include <algorithm>
#include <string>

#include "engine/render/FontLibrary.h"

namespace engine {

namespace {
uint64_t Key(int faceId, uint32_t glyph, int pixelSize) {
    return (uint64_t(uint32_t(faceId) & 0xffff) << 48) | (uint64_t(uint32_t(pixelSize) & 0xffff) << 32) |
           glyph;
}
std::shared_ptr<Texture> NewPage(int index) {
    return std::make_shared<Texture>(Texture::Format::Alpha8, GlyphCache::kPageSize, GlyphCache::kPageSize,
                                     std::vector<uint8_t>{}, "glyphs" + std::to_string(index));
}

} // namespace

void GlyphCache::Clear() {
    m_glyphs.clear();
    // Pages are kept (and wiped), never freed: quads of this frame may still point at them, and the
    // renderer reuses their GPU copies.
    for (auto& page : m_pages)
        page->Fill(Color::Clear());
    m_current = 0;
    m_shelfX = m_shelfY = m_shelfH = 0;
    ++m_generation;
}

bool GlyphCache::Place(int w, int h, int& x, int& y, Texture*& page) {
    if (w > kPageSize || h > kPageSize) return false;
    if (m_pages.empty()) m_pages.push_back(NewPage(0));
    if (m_shelfX + w > kPageSize) { // next row
        m_shelfX = 0;
        m_shelfY += m_shelfH;
        m_shelfH = 0;
    }
    if (m_shelfY + h > kPageSize) { // next page
        if (m_current + 1 >= kMaxPages) return false;
        ++m_current;
        if (m_current >= int(m_pages.size())) m_pages.push_back(NewPage(m_current));
        m_shelfX = m_shelfY = m_shelfH = 0;
    }
    x = m_shelfX;
    y = m_shelfY;
    page = m_pages[m_current].get();
    m_shelfX += w;
    m_shelfH = std::max(m_shelfH, h);
    return true;
}

const CachedGlyph& GlyphCache::Get(FontFace& face, uint32_t glyph, int pixelSize) {
    const uint64_t key = Key(face.id, glyph, pixelSize);
    if (auto it = m_glyphs.find(key); it != m_glyphs.end()) {
        ++m_hits;
        return it->second;
    }
    ++m_rasterised;
    CachedGlyph out;
    FontLibrary::GlyphBitmap bm;
    // A glyph larger than a page is left out rather than wiping the cache for nothing.
    if (m_fonts.Rasterise(face, glyph, pixelSize, bm) && bm.width > 0 && bm.height > 0 &&
        bm.width + kPadding <= kPageSize && bm.height + kPadding <= kPageSize) {
        int x = 0, y = 0;
        Texture* page = nullptr;
        if (!Place(bm.width + kPadding, bm.height + kPadding, x, y, page)) {
            // Full: start again. Glyphs already laid out this frame may show wrong for one frame.
            ++m_resets;
            Clear();
            Place(bm.width + kPadding, bm.height + kPadding, x, y, page);
        }
        if (page) {
            page->Write(x, y, bm.width, bm.height, bm.coverage.data());
            out.page = page;
            out.uv = page->UvOf(RectF{float(x), float(y), float(bm.width), float(bm.height)});
            out.left = float(bm.left);
            out.top = float(bm.top);
            out.width = float(bm.width);
            out.height = float(bm.height);
        }
    }
    return m_glyphs.emplace(key, out).first->second;
}

} // namespace engine
