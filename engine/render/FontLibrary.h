// The fonts the text renderer draws with: Noto faces found at run time, one fallback chain per weight.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct hb_font_t;
struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace engine {

enum class FontWeight;

/// One loaded face of a font file: HarfBuzz shapes with it (in font units), FreeType rasterises its glyphs.
struct FontFace {
    int id = 0;         ///< unique within the library; the glyph cache keys by it
    std::string family; ///< "Noto Sans CJK SC"
    std::filesystem::path path;
    int index = 0;               ///< face index inside a collection (.ttc)
    hb_font_t* hbFont = nullptr; ///< scaled to units per em
    FT_FaceRec_* ftFace = nullptr;
    int unitsPerEm = 1000;
    float ascender = 0.8f;   ///< per em, positive up
    float descender = -0.2f; ///< per em, negative
    float lineGap = 0.0f;    ///< per em
    int ftPixelSize = 0;     ///< the pixel size FreeType is set to now

    /// True when the face has a glyph for the code point; `glyph` receives it.
    bool Covers(uint32_t codepoint, uint32_t* glyph = nullptr) const;
};

/// The font library finds Debian's Noto fonts (fonts-noto-core, fonts-noto-cjk) under the system font
/// folders, and any fonts shipped in assets/fonts, and builds for each weight the chain of faces that
/// covers the game's fifteen languages: Noto Sans (Latin, Cyrillic, Greek, Vietnamese), Noto Sans Thai, then
/// the four Han faces of Noto Sans CJK with the current language's first, then DejaVu Sans for stray
/// symbols. Faces load on first use, so a game in English never opens the 20 MB CJK collection.
class FontLibrary {
  public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    /// Picks the Han face order from a language tag ("ja", "ko", "zh-Hant", "zh-TW", "zh-HK", else
    /// Simplified Chinese).
    void SetLanguage(std::string_view tag);

    /// The face for a code point: the first face of the weight's chain that covers it, or `preferred` when
    /// that covers it too (so punctuation and spaces stay in the run they are in). Null when no face has it
    /// (then the first face's missing-glyph box is used by the caller).
    FontFace* FaceFor(uint32_t codepoint, FontWeight weight, FontFace* preferred = nullptr);
    /// The first face of a weight's chain (the main Latin font); null when no font was found at all.
    FontFace* MainFace(FontWeight weight);
    bool HasFonts();

    /// Rasterises a glyph at a pixel size into an 8-bit coverage bitmap. False when FreeType cannot.
    struct GlyphBitmap {
        int width = 0, height = 0;
        int left = 0, top = 0; ///< offset of the bitmap from the pen position, top positive up
        std::vector<uint8_t> coverage;
    };
    bool Rasterise(FontFace& face, uint32_t glyph, int pixelSize, GlyphBitmap& out);

  private:
    struct Candidate {
        std::string file;   ///< file name searched for
        std::string family; ///< for collections: the family name of the wanted face, else empty
    };
    struct Slot {
        Candidate candidate;
        FontFace* face = nullptr;
        bool tried = false;
    };
    FontFace* Open(const Candidate& c);
    FontFace* SlotFace(Slot& slot);
    std::vector<Slot>& Chain(FontWeight weight);
    std::filesystem::path Locate(const std::string& file);

    FT_LibraryRec_* m_ft = nullptr;
    std::vector<std::unique_ptr<FontFace>> m_faces;
    std::vector<std::filesystem::path> m_searchDirs;
    std::vector<std::pair<std::string, std::filesystem::path>> m_fileIndex;
    bool m_indexed = false;
    std::string m_language = "en";
    std::vector<Slot> m_chains[2];
    bool m_chainsBuilt[2] = {false, false};
};

} // namespace engine
