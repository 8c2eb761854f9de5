#include "engine/render/TextRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <unordered_map>

#include <hb.h>
#include <thai/thbrk.h>
#include <thai/thwbrk.h>

#include "engine/core/FrameTime.h"
#include "engine/core/Log.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/GlyphCache.h"
#include "engine/render/RichText.h"

namespace engine {

namespace {

constexpr size_t kMaxCachedLayouts = 2048;

/// Decodes UTF-8; a malformed byte becomes U+FFFD so that bad text still shows (as boxes) and never stops.
void DecodeUtf8(std::string_view s, std::vector<uint32_t>& out) {
    out.clear();
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        uint32_t cp = len == 1 ? c : len == 2 ? (c & 0x1f) : len == 3 ? (c & 0x0f) : (c & 0x07);
        bool ok = len > 0 && i + size_t(len) <= s.size();
        for (int k = 1; ok && k < len; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + size_t(k)]);
            if ((cc >> 6) != 2) ok = false;
            cp = (cp << 6) | (cc & 0x3f);
        }
        if (!ok || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) {
            out.push_back(0xfffd);
            ++i;
        } else {
            out.push_back(cp);
            i += size_t(len);
        }
    }
}

bool IsSpaceCp(uint32_t cp) {
    return cp == ' ' || cp == '\t' || cp == 0x3000 || cp == 0xa0;
}

/// Scripts written without spaces between words, where a line may break between any two characters.
bool BreaksAnywhere(uint32_t cp) {
    return (cp >= 0x2e80 && cp <= 0x2fff) || (cp >= 0x3040 && cp <= 0x30ff) ||
           (cp >= 0x3400 && cp <= 0x4dbf) || (cp >= 0x4e00 && cp <= 0x9fff) ||
           (cp >= 0xf900 && cp <= 0xfaff) || (cp >= 0x3000 && cp <= 0x303f) ||
           (cp >= 0xff00 && cp <= 0xffef) || (cp >= 0x0e00 && cp <= 0x0e7f) ||
           (cp >= 0x20000 && cp <= 0x2ffff);
}

bool IsThai(uint32_t cp) { return cp >= 0x0e00 && cp <= 0x0e7f; }

/// Where a line may break inside runs of Thai: between words, as the Thai dictionary of libthai finds them
/// (Thai writes no spaces between words). One flag per code point of `cps`: a break may come before it.
/// Without the dictionary every Thai code point is allowed, and the syllable rules below still hold.
void ThaiWordBreaks(const std::vector<uint32_t>& cps, std::vector<char>& breaks) {
    breaks.assign(cps.size(), 0);
    static ThBrk* const brk = th_brk_new(nullptr);
    for (size_t i = 0; i < cps.size();) {
        if (!IsThai(cps[i])) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < cps.size() && IsThai(cps[end]))
            ++end;
        if (brk == nullptr) {
            std::fill(breaks.begin() + long(i), breaks.begin() + long(end), 1);
        } else {
            std::vector<thwchar_t> run(cps.begin() + long(i), cps.begin() + long(end));
            run.push_back(0);
            std::vector<int> pos(run.size());
            const int n = th_brk_wc_find_breaks(brk, run.data(), pos.data(), pos.size());
            for (int k = 0; k < n; ++k)
                if (pos[size_t(k)] > 0 && size_t(pos[size_t(k)]) < end - i) breaks[i + size_t(pos[size_t(k)])] = 1;
        }
        i = end;
    }
}

/// What must not start a line: punctuation that closes what stands before it, and Thai vowels that follow
/// their consonant. Thai lines break between words (ThaiWordBreaks), and never split a vowel from its
/// consonant even where the dictionary is missing.
bool NoBreakBefore(uint32_t cp) {
    static constexpr uint32_t kClosing[] = {0x3001, 0x3002, 0xff0c, 0xff0e, 0xff01, 0xff1f, 0xff09,
                                            0x300d, 0x300f, 0x3011, 0x3009, 0x300b, 0x30fc, 0x3005,
                                            0x2026, 0xff1a, 0xff1b, 0x201d, 0x2019, '!',    '?',
                                            ',',    '.',    ':',    ';',    ')',    ']',    '%'};
    // Thai vowels and signs written after their consonant (sara a, aa, am, lakkhangyao, mai yamok).
    if (cp == 0x0e30 || cp == 0x0e32 || cp == 0x0e33 || cp == 0x0e45 || cp == 0x0e46) return true;
    return std::find(std::begin(kClosing), std::end(kClosing), cp) != std::end(kClosing);
}

/// What must not end a line: opening punctuation, and Thai vowels written before their consonant.
bool NoBreakAfter(uint32_t cp) {
    static constexpr uint32_t kOpening[] = {0xff08, 0x300c, 0x300e, 0x3010, 0x3008,
                                            0x300a, 0x201c, 0x2018, '(',    '['};
    // Thai vowels written before their consonant (sara e, ae, o, ai maimuan, ai maimalai).
    if (cp >= 0x0e40 && cp <= 0x0e44) return true;
    return std::find(std::begin(kOpening), std::end(kOpening), cp) != std::end(kOpening);
}

struct GlyphPiece {
    FontFace* face;
    uint32_t glyph;
    float x, y; ///< offset from the cluster's pen position, pixels (y up)
    float size;
    Color color;
    bool styled; ///< in the style's colour (no colour tag)
};

/// The smallest piece a line may not split: one user-perceived character with its shaped glyphs.
struct Cluster {
    float width = 0;
    float size = 0;
    uint32_t cp = 0; ///< its first code point
    int index = 0;   ///< that code point's place among all characters of the text
    bool space = false;
    bool newline = false;
    bool breakBefore = false;
    uint32_t firstGlyph =
        0; ///< its shaped glyphs: pieces [firstGlyph, firstGlyph + glyphCount) of the layout
    uint32_t glyphCount = 0;
};

struct Line {
    size_t begin, end; ///< clusters
    float width = 0;
    float size = 0; ///< largest font size on the line
};

/// A stretch of text in one colour, size and weight: a span of rich text, or the whole of a plain one.
struct SpanView {
    std::string_view text;
    std::optional<Color> color;
    std::optional<float> size;
    bool bold = false;
};

/// What laying out works in, kept from one layout to the next: a counter whose text changed is laid out
/// again without going to the heap once these have grown (rich text still parses into new spans).
struct LayoutScratch {
    std::vector<RichSpan> richSpans;
    std::vector<SpanView> spans;
    std::vector<uint32_t> cps;
    std::vector<char> thaiBreaks;
    std::vector<Cluster> clusters;
    std::vector<GlyphPiece> pieces;
    std::vector<Line> lines;
};

/// A cached layout and the last frame it was asked for.
struct CachedLayout {
    TextLayout layout;
    int64_t lastFrame = 0;
};

} // namespace

struct TextRenderer::Impl {
    std::string language = "en";
    TextStats stats;
    std::unordered_map<std::string, CachedLayout> layouts;
    /// Entries not asked for in a while, taken out of the map to hold the next new layouts: a counter
    /// that ticks leaves a layout behind at each value, and these take the new ones without allocating.
    std::vector<std::unordered_map<std::string, CachedLayout>::node_type> spare;
    int64_t lastSweep = -1; ///< the frame the map was last searched for entries to reuse
    LayoutScratch scratch;
    TextLayout made, best, trial; ///< the layout being made, and auto-size's candidates
    std::string key; ///< the key being looked up (its buffer is reused)

    /// Takes the layouts not asked for in the last seconds out of the map, to be filled with new ones. It
    /// runs at most once a frame, when a new layout finds no entry to reuse.
    void Sweep(int64_t frame) {
        lastSweep = frame;
        constexpr int64_t kStaleFrames = 180;
        constexpr size_t kMaxSpare = 256;
        for (auto it = layouts.begin(); it != layouts.end() && spare.size() < kMaxSpare;) {
            auto next = std::next(it);
            if (frame - it->second.lastFrame > kStaleFrames) spare.push_back(layouts.extract(it));
            it = next;
        }
    }
    uint64_t generation = 0;
    hb_buffer_t* buffer = hb_buffer_create();
    bool warnedNoFonts = false;

    ~Impl() { hb_buffer_destroy(buffer); }
};

TextRenderer& TextRenderer::Get() {
    static TextRenderer renderer;
    return renderer;
}

TextRenderer::TextRenderer()
    : m_fonts(std::make_unique<FontLibrary>()), m_glyphs(std::make_unique<GlyphCache>(*m_fonts)),
      m_impl(std::make_unique<Impl>()) {}

TextRenderer::~TextRenderer() = default;

void TextRenderer::SetLanguage(std::string_view tag) {
    if (m_impl->language == tag) return;
    m_impl->language = std::string(tag);
    m_fonts->SetLanguage(tag);
    m_impl->layouts.clear();
}

const std::string& TextRenderer::Language() const {
    return m_impl->language;
}

bool TextRenderer::HasFonts() const {
    return m_fonts->HasFonts();
}

float TextRenderer::LineHeight(float size) const {
    FontFace* main = m_fonts->MainFace(FontWeight::Regular);
    if (!main) return size * 1.2f;
    return (main->ascender - main->descender + main->lineGap) * size;
}

const TextStats& TextRenderer::Stats() const {
    m_impl->stats.glyphsRasterised = m_glyphs->Rasterised();
    m_impl->stats.glyphHits = m_glyphs->Hits();
    m_impl->stats.pages = m_glyphs->PageCount();
    m_impl->stats.resets = m_glyphs->Resets();
    return m_impl->stats;
}

void TextRenderer::ClearCache() {
    m_impl->layouts.clear();
    m_glyphs->Clear();
}

namespace {

/// Shapes the text into clusters with break opportunities, in the order they are read.
void Shape(FontLibrary& fonts, hb_buffer_t* buffer, std::string_view language, std::string_view text,
           const TextStyle& style, float fontSize, LayoutScratch& scratch) {
    std::vector<SpanView>& spans = scratch.spans;
    spans.clear();
    if (style.rich) {
        scratch.richSpans = ParseRichText(text, fontSize);
        for (const RichSpan& span : scratch.richSpans)
            spans.push_back(SpanView{span.text, span.color, span.size, span.bold});
    } else {
        spans.push_back(SpanView{text, std::nullopt, std::nullopt, false});
    }
    const hb_language_t hbLang = hb_language_from_string(language.data(), int(language.size()));
    std::vector<Cluster>& clusters = scratch.clusters;
    std::vector<GlyphPiece>& pieces = scratch.pieces;
    clusters.clear();
    pieces.clear();
    uint32_t prevCp = 0;
    int spanBase = 0; // characters of the spans before this one
    for (const SpanView& span : spans) {
        const float size = span.size.value_or(fontSize);
        const Color color = span.color.value_or(style.color);
        const FontWeight weight = span.bold ? FontWeight::Bold : style.weight;
        std::vector<uint32_t>& cps = scratch.cps;
        DecodeUtf8(span.text, cps);
        std::vector<char>& thaiBreaks = scratch.thaiBreaks;
        ThaiWordBreaks(cps, thaiBreaks);
        FontFace* main = fonts.MainFace(weight);

        size_t i = 0;
        while (i < cps.size()) {
            if (cps[i] == '\n' || cps[i] == '\r') {
                if (cps[i] == '\n') {
                    Cluster nl;
                    nl.newline = true;
                    nl.size = size;
                    nl.index = spanBase + int(i);
                    clusters.push_back(nl);
                }
                prevCp = cps[i];
                ++i;
                continue;
            }
            // A run: code points that one face draws, up to the next line break.
            FontFace* face = fonts.FaceFor(cps[i], weight);
            if (!face) face = main;
            size_t end = i + 1;
            while (end < cps.size() && cps[end] != '\n' && cps[end] != '\r') {
                FontFace* next = fonts.FaceFor(cps[end], weight, face);
                if (next && next != face) break;
                ++end;
            }
            const size_t firstCluster = clusters.size();
            if (!face) {
                // No font at all: a fixed advance keeps layout and wrapping working.
                for (size_t k = i; k < end; ++k) {
                    Cluster c;
                    c.width = size * 0.5f;
                    c.size = size;
                    c.cp = cps[k];
                    c.index = spanBase + int(k);
                    c.space = IsSpaceCp(cps[k]);
                    clusters.push_back(c);
                }
            } else {
                hb_buffer_clear_contents(buffer);
                hb_buffer_add_codepoints(buffer, cps.data(), int(cps.size()), unsigned(i), int(end - i));
                hb_buffer_set_language(buffer, hbLang);
                hb_buffer_guess_segment_properties(buffer);
                hb_shape(face->hbFont, buffer, nullptr, 0);
                unsigned count = 0;
                const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
                const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
                const float scale = size / float(face->unitsPerEm);
                unsigned lastClusterIndex = ~0u;
                for (unsigned g = 0; g < count; ++g) {
                    if (info[g].cluster != lastClusterIndex) {
                        lastClusterIndex = info[g].cluster;
                        Cluster c;
                        c.size = size;
                        c.cp = cps[info[g].cluster];
                        c.index = spanBase + int(info[g].cluster);
                        c.space = IsSpaceCp(c.cp);
                        c.firstGlyph = uint32_t(pieces.size());
                        clusters.push_back(c);
                    }
                    Cluster& c = clusters.back();
                    pieces.push_back(GlyphPiece{face, info[g].codepoint, c.width + pos[g].x_offset * scale,
                                                pos[g].y_offset * scale, size, color, !span.color});
                    ++c.glyphCount;
                    c.width += pos[g].x_advance * scale;
                }
            }
            // Break opportunities, judged on the first code point of each cluster; inside Thai, only
            // between words.
            for (size_t k = firstCluster; k < clusters.size(); ++k) {
                Cluster& c = clusters[k];
                const uint32_t cp = c.cp;
                const bool withinThai = IsThai(cp) && IsThai(prevCp);
                c.breakBefore = (IsSpaceCp(prevCp) && !c.space) ||
                                ((BreaksAnywhere(cp) || BreaksAnywhere(prevCp)) && !NoBreakBefore(cp) &&
                                 !NoBreakAfter(prevCp) && !c.space && !IsSpaceCp(prevCp) && prevCp != '\n' &&
                                 (!withinThai || thaiBreaks[size_t(c.index - spanBase)] != 0));
                prevCp = cp;
            }
            i = end;
        }
        spanBase += int(cps.size());
    }
}

void BreakLines(const std::vector<Cluster>& clusters, float maxWidth, bool wrap, float baseSize,
                std::vector<Line>& lines) {
    lines.clear();
    auto close = [&](size_t begin, size_t end) {
        Line line{begin, end, 0, 0};
        size_t trimmed = end;
        while (trimmed > begin && clusters[trimmed - 1].space)
            --trimmed;
        for (size_t k = begin; k < end; ++k) {
            if (k < trimmed) line.width += clusters[k].width;
            line.size = std::max(line.size, clusters[k].size);
        }
        if (line.size == 0) line.size = end < clusters.size() ? clusters[end].size : baseSize;
        if (line.size == 0) line.size = baseSize;
        lines.push_back(line);
    };
    size_t start = 0;
    size_t lastBreak = 0;
    float width = 0;
    for (size_t k = 0; k < clusters.size(); ++k) {
        const Cluster& c = clusters[k];
        if (c.newline) {
            close(start, k);
            start = k + 1;
            lastBreak = start;
            width = 0;
            continue;
        }
        if (wrap && maxWidth > 0 && k > start && !c.space && width + c.width > maxWidth + 0.01f) {
            size_t at = (lastBreak > start && lastBreak <= k) ? lastBreak : k;
            if (c.breakBefore) at = k;
            close(start, at);
            start = at;
            width = 0;
            for (size_t j = start; j < k; ++j)
                width += clusters[j].width;
        }
        if (c.breakBefore && k > start) lastBreak = k;
        width += c.width;
    }
    close(start, clusters.size());
}

} // namespace

namespace {

struct LayoutContext {
    FontLibrary& fonts;
    GlyphCache& glyphs;
    hb_buffer_t* buffer;
    std::string_view language;
};

/// Lays the text out into `out`, whose buffers are reused.
void LayoutAt(LayoutContext& ctx, std::string_view text, const TextStyle& style, glm::vec2 box,
              float fontSize, LayoutScratch& scratch, TextLayout& out) {
    out.glyphs.clear();
    out.lineStarts.clear();
    out.fontSize = fontSize;
    Shape(ctx.fonts, ctx.buffer, ctx.language, text, style, fontSize, scratch);
    const std::vector<Cluster>& clusters = scratch.clusters;
    std::vector<Line>& lines = scratch.lines;
    BreakLines(clusters, box.x, style.wrap, fontSize, lines);

    FontFace* main = ctx.fonts.MainFace(FontWeight::Regular);
    const float ascender = main ? main->ascender : 0.9f;
    const float descender = main ? main->descender : -0.25f;
    const float gap = main ? main->lineGap : 0.0f;

    float height = 0, width = 0;
    for (const Line& line : lines) {
        height += (ascender - descender + gap) * line.size * style.lineSpacing;
        width = std::max(width, line.width);
    }
    // The last line needs no gap below it.
    if (!lines.empty())
        height -= (gap * lines.back().size +
                   (style.lineSpacing - 1.0f) * (ascender - descender + gap) * lines.back().size);
    height = std::max(height, 0.0f);
    out.size = {width, height};
    out.lineCount = int(lines.size());
    for (const Line& line : lines) {
        if (line.begin < clusters.size())
            out.lineStarts.push_back(clusters[line.begin].index);
        else
            out.lineStarts.push_back(clusters.empty() ? 0 : clusters.back().index + 1);
    }
    const float boxW = box.x > 0 ? box.x : width;
    const float boxH = box.y > 0 ? box.y : height;
    out.fits = (box.x <= 0 || width <= box.x + 0.5f) && (box.y <= 0 || height <= box.y + 0.5f);

    float y = 0;
    switch (style.valign) {
    case TextVAlign::Top:
        y = 0;
        break;
    case TextVAlign::Middle:
        y = (boxH - height) * 0.5f;
        break;
    case TextVAlign::Bottom:
        y = boxH - height;
        break;
    }
    float minX = boxW;
    for (const Line& line : lines) {
        float x = 0;
        switch (style.align) {
        case TextAlign::Left:
            x = 0;
            break;
        case TextAlign::Center:
            x = (boxW - line.width) * 0.5f;
            break;
        case TextAlign::Right:
            x = boxW - line.width;
            break;
        }
        minX = std::min(minX, x);
        const float baseline = y + ascender * line.size;
        float pen = x;
        for (size_t k = line.begin; k < line.end; ++k) {
            const Cluster& c = clusters[k];
            for (uint32_t p = c.firstGlyph; p < c.firstGlyph + c.glyphCount; ++p) {
                const GlyphPiece& g = scratch.pieces[p];
                const CachedGlyph cached = ctx.glyphs.Get(*g.face, g.glyph, int(std::lround(g.size)));
                if (!cached.page) continue;
                RectF dst{std::round(pen + g.x + cached.left), std::round(baseline - g.y - cached.top),
                          cached.width, cached.height};
                out.glyphs.push_back(PlacedGlyph{cached.page, dst, cached.uv, g.color, g.styled});
            }
            pen += c.width;
        }
        y += (ascender - descender + gap) * line.size * style.lineSpacing;
    }
    float top = style.valign == TextVAlign::Top      ? 0
                : style.valign == TextVAlign::Middle ? (boxH - height) * 0.5f
                                                     : boxH - height;
    out.bounds = RectF{lines.empty() ? 0 : minX, top, width, height};
}

/// Gives the glyphs without a colour tag the style's colour, when a cached layout was made in another.
void Recolour(TextLayout& layout, const Color& color) {
    if (layout.styleColor == color) return;
    layout.styleColor = color;
    for (PlacedGlyph& g : layout.glyphs)
        if (g.styled) g.color = color;
}

/// Writes the cache key into `key`, whose buffer is kept from call to call: a label drawn every frame finds
/// its layout without going to the heap.
void CacheKey(std::string& key, std::string_view text, const TextStyle& s, glm::vec2 box) {
    key.assign(text);
    key.push_back('\x1f');
    // The colour is left out: a label fading or changing colour keeps its layout (see Recolour).
    const float fields[] = {s.size, s.minSize, s.lineSpacing, box.x, box.y};
    key.append(reinterpret_cast<const char*>(fields), sizeof(fields));
    const char flags[] = {char(s.weight), char(s.align), char(s.valign),
                          char(s.wrap),   char(s.rich),  char(s.autoSize)};
    key.append(flags, sizeof(flags));
}

} // namespace

glm::vec2 TextRenderer::Measure(std::string_view text, const TextStyle& style, float maxWidth) {
    TextStyle s = style;
    s.autoSize = false;
    return Layout(text, s, {s.wrap ? maxWidth : 0.0f, 0.0f}).size;
}

const TextLayout& TextRenderer::Layout(std::string_view text, const TextStyle& requested, glm::vec2 boxSize) {
    Impl& im = *m_impl;
    // Sizes from data may be anything; keep them to what can be drawn (NaN fails every comparison).
    TextStyle style = requested;
    auto sane = [](float v, float lo, float hi, float fallback) {
        return v >= lo && v <= hi ? v : (v > hi ? hi : fallback);
    };
    style.size = sane(style.size, 1.0f, 512.0f, 1.0f);
    style.minSize = sane(style.minSize, 1.0f, style.size, 1.0f);
    style.lineSpacing = sane(style.lineSpacing, 0.1f, 10.0f, 1.0f);
    if (!(boxSize.x >= 0)) boxSize.x = 0;
    if (!(boxSize.y >= 0)) boxSize.y = 0;
    if (im.generation != m_glyphs->Generation()) {
        im.layouts.clear(); // the glyph pages were wiped; every cached layout points at old pictures
        im.generation = m_glyphs->Generation();
    }
    std::string& key = im.key;
    CacheKey(key, text, style, boxSize);
    const int64_t frame = GetFrameTime().frameCount();
    if (auto it = im.layouts.find(key); it != im.layouts.end()) {
        ++im.stats.layoutHits;
        it->second.lastFrame = frame;
        Recolour(it->second.layout, style.color);
        return it->second.layout;
    }
    if (!m_fonts->HasFonts() && !im.warnedNoFonts) {
        im.warnedNoFonts = true;
        LogError("Text: no font found (install fonts-noto-core or put NotoSans-Regular.ttf in assets/fonts)");
    }
    ++im.stats.layouts;
    if (im.layouts.size() >= kMaxCachedLayouts) im.layouts.clear();
    if (im.spare.empty() && frame != im.lastSweep) im.Sweep(frame);

    LayoutContext ctx{*m_fonts, *m_glyphs, im.buffer, im.language};
    LayoutAt(ctx, text, style, boxSize, style.size, im.scratch, im.made);
    if (style.autoSize && !im.made.fits && style.size > style.minSize) {
        // Largest whole size (not below minSize) at which the text fits.
        int lo = int(std::ceil(style.minSize)), hi = int(std::floor(style.size)) - 1;
        LayoutAt(ctx, text, style, boxSize, float(std::max(lo, 1)), im.scratch, im.best);
        while (lo <= hi) {
            int mid = (lo + hi + 1) / 2;
            LayoutAt(ctx, text, style, boxSize, float(mid), im.scratch, im.trial);
            if (im.trial.fits) {
                std::swap(im.best, im.trial);
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
        std::swap(im.made, im.best);
    }
    // A glyph page reset during this layout leaves earlier glyphs of it on wiped pixels: lay out once more.
    if (im.generation != m_glyphs->Generation()) {
        im.layouts.clear();
        im.generation = m_glyphs->Generation();
        const float size = im.made.fontSize;
        LayoutAt(ctx, text, style, boxSize, size, im.scratch, im.made);
    }
    im.made.styleColor = style.color;
    // Into an entry left over from an old text where there is one; its buffers keep their room.
    if (!im.spare.empty()) {
        auto node = std::move(im.spare.back());
        im.spare.pop_back();
        ++im.stats.layoutsReused;
        node.key() = key;
        node.mapped().layout = im.made;
        node.mapped().lastFrame = frame;
        return im.layouts.insert(std::move(node)).position->second.layout;
    }
    CachedLayout& entry = im.layouts[key];
    entry.layout = im.made;
    entry.lastFrame = frame;
    return entry.layout;
}

void TextRenderer::Draw(Batch2D& batch, std::string_view text, const TextStyle& style, const RectF& box,
                        Color tint) {
    const TextLayout& layout = Layout(text, style, box.Size());
    Draw(batch, layout, box.Min(), tint);
}

void TextRenderer::Draw(Batch2D& batch, const TextLayout& layout, glm::vec2 origin, Color tint) {
    for (const PlacedGlyph& g : layout.glyphs) {
        RectF dst{g.dst.x + origin.x, g.dst.y + origin.y, g.dst.w, g.dst.h};
        batch.DrawQuad(g.texture, dst, g.uv, g.color * tint);
    }
}

} // namespace engine
