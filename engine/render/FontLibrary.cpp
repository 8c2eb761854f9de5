/*
 * Finds font files on disk, opens their faces with FreeType and HarfBuzz, picks a face for a
 * codepoint and turns single glyphs into coverage bitmaps. Each weight has a chain of candidate
 * fonts in order of preference; a chain is built on first use, and a candidate's file is opened
 * only when a search reaches it. Opened faces belong to the library and stay until it is
 * destroyed, so the chains hold plain pointers to them. A language change rebuilds the chains but
 * reuses those faces.
 */
#include "engine/render/FontLibrary.h"

#include <algorithm>
#include <system_error>

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ot.h>
#include <hb.h>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/TextRenderer.h"

namespace engine {

namespace {

// Han faces of the CJK collection, by the family name each face carries.
constexpr const char* kHanSC = "Noto Sans CJK SC";
constexpr const char* kHanTC = "Noto Sans CJK TC";
constexpr const char* kHanJP = "Noto Sans CJK JP";
constexpr const char* kHanKR = "Noto Sans CJK KR";

// Matches by prefix, so "zh-Hant-HK" puts the TC face first, while "zh-CN", "en" or an empty tag
// reach the last line and put SC first. All four faces stay in each order, so a character missing
// from the first can still come from another.
std::vector<const char*> HanOrder(std::string_view lang) {
    auto starts = [&](std::string_view p) { return lang.substr(0, p.size()) == p; };
    if (starts("ja")) return {kHanJP, kHanSC, kHanTC, kHanKR};
    if (starts("ko")) return {kHanKR, kHanSC, kHanTC, kHanJP};
    if (starts("zh-Hant") || starts("zh-TW") || starts("zh-HK") || starts("zh_TW") || starts("ZH_TW"))
        return {kHanTC, kHanSC, kHanJP, kHanKR};
    return {kHanSC, kHanTC, kHanJP, kHanKR};
}

} // namespace

// Glyph 0 is the font's "missing" glyph, so it counts as not covered. `glyph` may be null;
// otherwise it is written even when the answer is false.
bool FontFace::Covers(uint32_t codepoint, uint32_t* glyph) const {
    hb_codepoint_t g = 0;
    bool ok = hb_font_get_nominal_glyph(hbFont, codepoint, &g);
    if (glyph) *glyph = g;
    return ok && g != 0;
}

FontLibrary::FontLibrary() {
    if (FT_Init_FreeType(&m_ft) != 0) {
        LogError("Text: FreeType did not start; text is laid out without glyphs");
        m_ft = nullptr;
    }
    // Order matters: Locate returns the first file of a given name, so a font shipped with the
    // assets wins over a system copy.
    m_searchDirs.push_back(AssetsRoot() / "fonts");
    m_searchDirs.push_back("/usr/share/fonts");
    m_searchDirs.push_back("/usr/local/share/fonts");
    m_searchDirs.push_back("/system/fonts"); // Android
}

// Faces go before the FreeType library, because FT_Done_FreeType also frees the faces still open
// and a later FT_Done_Face would free them twice.
FontLibrary::~FontLibrary() {
    for (auto& f : m_faces) {
        if (f->hbFont) hb_font_destroy(f->hbFont);
        if (f->ftFace) FT_Done_Face(f->ftFace);
    }
    if (m_ft) FT_Done_FreeType(m_ft);
}

void FontLibrary::SetLanguage(std::string_view tag) {
    if (m_language == tag) return;
    m_language = std::string(tag);
    // The chains are rebuilt with the new Han order; opened faces are kept and reused.
    m_chainsBuilt[0] = m_chainsBuilt[1] = false;
}

// Walks the directories once, on the first call, and answers later calls from that index; a font
// file added afterwards is not found. An empty path means no such file.
std::filesystem::path FontLibrary::Locate(const std::string& file) {
    if (!m_indexed) {
        m_indexed = true;
        for (const auto& dir : m_searchDirs) {
            std::error_code ec;
            if (!std::filesystem::is_directory(dir, ec)) continue;
            for (auto it = std::filesystem::recursive_directory_iterator(
                     dir, std::filesystem::directory_options::skip_permission_denied, ec);
                 it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
                if (ec) break;
                if (it->is_regular_file(ec))
                    m_fileIndex.emplace_back(it->path().filename().string(), it->path());
            }
        }
    }
    for (const auto& [name, path] : m_fileIndex)
        if (name == file) return path;
    return {};
}

FontFace* FontLibrary::Open(const Candidate& c) {
    if (!m_ft) return nullptr;
    std::filesystem::path path = Locate(c.file);
    if (path.empty()) return nullptr;
    // A face already open is shared between chains; an empty family accepts whichever face of that
    // file was opened first.
    for (auto& f : m_faces)
        if (f->path == path && (c.family.empty() || f->family == c.family)) return f.get();

    hb_blob_t* blob = hb_blob_create_from_file_or_fail(path.c_str());
    if (!blob) return nullptr;
    const unsigned count = hb_face_count(blob);
    FontFace* result = nullptr;
    // A collection holds several faces in one file, so each index is opened in turn until the
    // family name matches. An empty family takes index 0.
    for (unsigned index = 0; index < std::max(count, 1u) && !result; ++index) {
        FT_Face ft = nullptr;
        if (FT_New_Face(m_ft, path.c_str(), FT_Long(index), &ft) != 0) break;
        std::string family = ft->family_name ? ft->family_name : "";
        if (!c.family.empty() && family != c.family) {
            FT_Done_Face(ft);
            continue;
        }
        auto face = std::make_unique<FontFace>();
        face->id = int(m_faces.size()) + 1;
        face->family = family;
        face->path = path;
        face->index = int(index);
        face->ftFace = ft;
        hb_face_t* hbFace = hb_face_create(blob, index);
        face->unitsPerEm = int(std::max(1u, hb_face_get_upem(hbFace)));
        face->hbFont = hb_font_create(hbFace);
        hb_face_destroy(hbFace);
        // With the scale set to the em size, HarfBuzz reports font units. Dividing by the em makes
        // the metrics size-independent: an ascender of 800 in a 1000-unit em becomes 0.8.
        hb_font_set_scale(face->hbFont, face->unitsPerEm, face->unitsPerEm);
        hb_ot_font_set_funcs(face->hbFont);
        hb_font_extents_t ext{};
        if (hb_font_get_h_extents(face->hbFont, &ext)) {
            face->ascender = float(ext.ascender) / face->unitsPerEm;
            face->descender = float(ext.descender) / face->unitsPerEm;
            face->lineGap = float(ext.line_gap) / face->unitsPerEm;
        }
        result = face.get();
        m_faces.push_back(std::move(face));
    }
    // Drops only this function's reference; the HarfBuzz face inside hbFont keeps the file data
    // alive.
    hb_blob_destroy(blob);
    return result;
}

// `tried` is set before opening, so a missing font costs one attempt and one warning, not one per
// character.
FontFace* FontLibrary::SlotFace(Slot& slot) {
    if (!slot.tried) {
        slot.tried = true;
        slot.face = Open(slot.candidate);
        if (!slot.face)
            LogWarning("Text: font not found: " + slot.candidate.file +
                       (slot.candidate.family.empty() ? "" : " (" + slot.candidate.family + ")"));
    }
    return slot.face;
}

std::vector<FontLibrary::Slot>& FontLibrary::Chain(FontWeight weight) {
    const int w = weight == FontWeight::Bold ? 1 : 0;
    if (!m_chainsBuilt[w]) {
        m_chainsBuilt[w] = true;
        std::vector<Slot> old = std::move(m_chains[w]);
        auto& chain = m_chains[w];
        chain.clear();
        auto add = [&](std::string file, std::string family = {}) {
            Slot slot{{std::move(file), std::move(family)}};
            // Takes over the old slot with its `tried` flag and face, so a language change neither
            // reopens a font nor repeats its warning.
            for (const auto& o : old)
                if (o.candidate.file == slot.candidate.file && o.candidate.family == slot.candidate.family)
                    slot = o;
            chain.push_back(std::move(slot));
        };
        const bool bold = w == 1;
        add(bold ? "NotoSans-Bold.ttf" : "NotoSans-Regular.ttf");
        add(bold ? "NotoSansThai-Bold.ttf" : "NotoSansThai-Regular.ttf");
        for (const char* han : HanOrder(m_language))
            add(bold ? "NotoSansCJK-Bold.ttc" : "NotoSansCJK-Regular.ttc", han);
        add(bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
        if (bold) add("NotoSans-Regular.ttf"); // a missing bold font falls back to the regular one
    }
    return m_chains[w];
}

// Trying `preferred` first lets neighbouring characters stay in one face. Null means no font in
// the chain has the character.
FontFace* FontLibrary::FaceFor(uint32_t codepoint, FontWeight weight, FontFace* preferred) {
    if (preferred && preferred->Covers(codepoint)) return preferred;
    for (Slot& slot : Chain(weight)) {
        FontFace* face = SlotFace(slot);
        if (face && face->Covers(codepoint)) return face;
    }
    return nullptr;
}

FontFace* FontLibrary::MainFace(FontWeight weight) {
    for (Slot& slot : Chain(weight))
        if (FontFace* face = SlotFace(slot)) return face;
    return nullptr;
}

bool FontLibrary::HasFonts() {
    return MainFace(FontWeight::Regular) != nullptr;
}

// On failure returns false and leaves `out` untouched. A glyph without ink, such as a space,
// succeeds with an empty bitmap.
bool FontLibrary::Rasterise(FontFace& face, uint32_t glyph, int pixelSize, GlyphBitmap& out) {
    pixelSize = std::clamp(pixelSize, 1, 512);
    // The size is remembered per face, and only after FreeType accepts it, so runs of glyphs at
    // one size skip the call.
    if (face.ftPixelSize != pixelSize) {
        if (FT_Set_Pixel_Sizes(face.ftFace, 0, FT_UInt(pixelSize)) != 0) return false;
        face.ftPixelSize = pixelSize;
    }
    if (FT_Load_Glyph(face.ftFace, glyph, FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT) != 0) return false;
    FT_GlyphSlot slot = face.ftFace->glyph;
    if (slot->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(slot, FT_RENDER_MODE_LIGHT) != 0)
        return false;
    const FT_Bitmap& bm = slot->bitmap;
    out.width = int(bm.width);
    out.height = int(bm.rows);
    out.left = slot->bitmap_left;
    out.top = slot->bitmap_top;
    out.coverage.assign(size_t(out.width) * size_t(out.height), 0);
    for (int y = 0; y < out.height; ++y) {
        // Rows are stepped by `pitch`, which can differ from the width; `coverage` is packed
        // without padding.
        const uint8_t* row = bm.buffer + std::ptrdiff_t(y) * bm.pitch;
        for (int x = 0; x < out.width; ++x) {
            // One-bit bitmaps store eight pixels per byte, leftmost in the highest bit: x = 10
            // reads byte 1, shifted right by 5, and a set bit becomes 255.
            uint8_t v =
                bm.pixel_mode == FT_PIXEL_MODE_MONO ? ((row[x >> 3] >> (7 - (x & 7))) & 1) * 255 : row[x];
            out.coverage[size_t(y) * out.width + x] = v;
        }
    }
    return true;
}

} // namespace engine
