// Pictures the renderer draws from: RGBA pixels kept in memory and uploaded to the GPU on first use.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/RenderTypes.h"

namespace engine {

/// A texture is a picture (a sprite atlas page, a glyph page, a mesh's texture). Its pixels stay in memory,
/// so the GPU copy can be rebuilt at any time (after the phone drops the GL context) and the headless
/// renderer needs no GPU at all. A texture that changes (the glyph cache) bumps its version; the renderer
/// uploads the new pixels before its next draw. A texture read from a file is the exception: once the GPU
/// has it, its pixels go (the atlas pages are megabytes each) and are read from the file again when needed.
class Texture {
  public:
    enum class Filter { Linear, Nearest };
    enum class Wrap { Clamp, Repeat };
    /// RGBA8: four bytes a pixel. Alpha8: one byte of coverage a pixel, drawn as white with that alpha (the
    /// glyph pages: a quarter of the memory and of the upload).
    enum class Format { RGBA8, Alpha8 };

    /// `rgba` holds width x height x 4 bytes, rows from the top; a short or empty buffer is filled
    /// transparent.
    Texture(int width, int height, std::vector<uint8_t> rgba = {}, std::string name = {});
    /// A texture of the given format; `pixels` holds width x height x BytesPerPixel bytes.
    Texture(Format format, int width, int height, std::vector<uint8_t> pixels = {}, std::string name = {});

    /// Loads a PNG (or any format SDL_image reads). Logs an error and returns null when it cannot.
    static std::shared_ptr<Texture> LoadFile(const std::string& path);
    /// A PNG whose size is read from its header and whose pixels are read when first needed (the first
    /// upload): a game that never draws never decodes it. Another format, or a header that does not read,
    /// loads at once as LoadFile does.
    static std::shared_ptr<Texture> OpenFile(const std::string& path);
    /// A 1x1 white texture, the one solid-colour quads use.
    static const std::shared_ptr<Texture>& White();

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    glm::ivec2 Size() const { return {m_width, m_height}; }
    const std::string& Name() const { return m_name; }
    /// Empty while a texture from a file has let its pixels go (see ReleasePixels).
    const std::vector<uint8_t>& Pixels() const { return m_pixels; }
    /// The file the texture was read from; empty for one made in memory.
    const std::string& File() const { return m_file; }
    /// Lets the pixels of a texture read from a file go, once the renderer has uploaded them; does nothing
    /// for a texture made in memory (its pixels exist nowhere else).
    void ReleasePixels() const;
    /// The pixels, read from the file again when they were let go (the renderer's full upload).
    const std::vector<uint8_t>& RestorePixels() const;
    Format GetFormat() const { return m_format; }
    int BytesPerPixel() const { return m_format == Format::RGBA8 ? 4 : 1; }

    /// Copies a block of pixels of the texture's format into it (clipped to its bounds) and bumps the
    /// version.
    void Write(int x, int y, int width, int height, const uint8_t* pixels);
    /// Fills the whole texture with one colour (its alpha, for an Alpha8 texture) and bumps the version.
    void Fill(Color color);

    Filter GetFilter() const { return m_filter; }
    void SetFilter(Filter f) {
        m_filter = f;
        m_dirty.sinceVersion = 0; // sampler state changed: a whole new upload
        ++m_version;
    }
    Wrap GetWrap() const { return m_wrap; }
    /// Repeat lets a material scroll its texture offset without seams (water).
    void SetWrap(Wrap w) {
        m_wrap = w;
        m_dirty.sinceVersion = 0;
        ++m_version;
    }

    /// Unique for the life of the process: the renderer keys its GPU copies by it.
    uint32_t Id() const { return m_id; }
    /// Raised by every change; the renderer compares it with the version it uploaded.
    uint64_t Version() const { return m_version; }

    /// Texture coordinates of a pixel rectangle (x, y from the top-left corner).
    RectF UvOf(const RectF& pixels) const;

    /// The rows changed since the renderer last took them, so that a growing glyph page uploads only its new
    /// rows. `sinceVersion` is the version the renderer had uploaded when it took them last; a renderer whose
    /// copy is older (or a texture filled or refiltered since) uploads the whole texture.
    struct DirtyRows {
        int first = 0, end = 0; ///< [first, end)
        uint64_t sinceVersion = 0;
    };
    const DirtyRows& Dirty() const { return m_dirty; }
    /// The renderer has uploaded the current version.
    void MarkUploaded() const { m_dirty = DirtyRows{0, 0, m_version}; }

  private:
    int m_width = 0;
    int m_height = 0;
    std::string m_name;
    Format m_format = Format::RGBA8;
    std::string m_file;
    mutable std::vector<uint8_t> m_pixels; ///< let go and read again for a texture from a file
    Filter m_filter = Filter::Linear;
    Wrap m_wrap = Wrap::Clamp;
    uint32_t m_id = 0;
    uint64_t m_version = 1;
    mutable DirtyRows m_dirty;
};

} // namespace engine
