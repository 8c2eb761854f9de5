/*
 * Keeps a texture's pixels in main memory and can drop and re-read them when they came from a
 * file. LoadFile decodes at once, while OpenFile tries to learn only the size of a PNG and leaves
 * decoding to RestorePixels. Both record the path in m_file, which is what allows ReleasePixels to
 * free memory. Write and Fill restore the pixels first, then widen the dirty row range and raise
 * m_version to mark the change.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <fstream>
#include <optional>

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/render/ImageLibrary.h"

namespace engine {

namespace {
// Atomic, so textures built on different threads draw different ids; counting starts at 1.
std::atomic<uint32_t> g_nextTextureId{1};
}

Texture::Texture(int width, int height, std::vector<uint8_t> rgba, std::string name)
    : Texture(Format::RGBA8, width, height, std::move(rgba), std::move(name)) {}

Texture::Texture(Format format, int width, int height, std::vector<uint8_t> pixels, std::string name)
    : m_width(std::max(width, 0)), m_height(std::max(height, 0)), m_name(std::move(name)), m_format(format),
      m_pixels(std::move(pixels)), m_id(g_nextTextureId++) {
    // Short input is padded with zeros and long input cut, so the buffer matches the dimensions
    // exactly. RestorePixels relies on this size to tell held pixels from released ones.
    m_pixels.resize(size_t(m_width) * size_t(m_height) * size_t(BytesPerPixel()), 0);
}

namespace {

/// The file's pixels as RGBA8 rows from the top, or none (with an error line).
std::optional<std::vector<uint8_t>> ReadRgba(const std::string& path, int& width, int& height) {
    SDL_Surface* loaded = ImageLibrary::Load(path.c_str());
    if (!loaded) {
        LogError("Texture: cannot load " + path + ": " + SDL_GetError());
        return std::nullopt;
    }
    // RGBA32 names a byte order, so memory holds R, G, B, A on any endianness.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        LogError("Texture: cannot convert " + path + ": " + SDL_GetError());
        return std::nullopt;
    }
    width = rgba->w;
    height = rgba->h;
    std::vector<uint8_t> pixels(size_t(rgba->w) * size_t(rgba->h) * 4);
    SDL_LockSurface(rgba);
    // Copied row by row because a surface's pitch may exceed width * 4, while the vector is
    // tightly packed.
    for (int row = 0; row < rgba->h; ++row)
        std::memcpy(pixels.data() + size_t(row) * rgba->w * 4,
                    static_cast<uint8_t*>(rgba->pixels) + row * rgba->pitch, size_t(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return pixels;
}

} // namespace

std::shared_ptr<Texture> Texture::LoadFile(const std::string& path) {
    int width = 0, height = 0;
    std::optional<std::vector<uint8_t>> pixels = ReadRgba(path, width, height);
    if (!pixels) return nullptr;
    auto texture = std::make_shared<Texture>(width, height, std::move(*pixels), path);
    texture->m_file = path;
    return texture;
}

std::shared_ptr<Texture> Texture::OpenFile(const std::string& path) {
    // A PNG starts with its 8-byte signature, then the IHDR chunk: length, "IHDR", width, height (big-endian).
    static constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    uint8_t head[24] = {};
    std::ifstream in(path, std::ios::binary);
    // A file under 24 bytes or without the PNG header goes to the full decoder, which handles
    // other formats and reports errors.
    if (!in.read(reinterpret_cast<char*>(head), sizeof head) || std::memcmp(head, kSignature, 8) != 0 ||
        std::memcmp(head + 12, "IHDR", 4) != 0)
        return LoadFile(path);
    const auto be32 = [&](int at) {
        return (uint32_t(head[at]) << 24) | (uint32_t(head[at + 1]) << 16) | (uint32_t(head[at + 2]) << 8) | head[at + 3];
    };
    const uint32_t width = be32(16), height = be32(20);
    if (width == 0 || height == 0 || width > 16384 || height > 16384) return LoadFile(path);
    auto texture = std::make_shared<Texture>(int(width), int(height), std::vector<uint8_t>(), path);
    texture->m_file = path;
    // Needs m_file set first, otherwise it does nothing; it frees the zeroed buffer the
    // constructor just made.
    texture->ReleasePixels();
    return texture;
}

void Texture::ReleasePixels() const {
    // Swapping with an empty vector gives the memory back, where clear() would keep the capacity.
    // Without a file the pixels could not be read again, so they stay.
    if (!m_file.empty()) std::vector<uint8_t>().swap(m_pixels);
}

const std::vector<uint8_t>& Texture::RestorePixels() const {
    const size_t size = size_t(m_width) * size_t(m_height) * size_t(BytesPerPixel());
    if (m_pixels.size() == size) return m_pixels;
    int width = 0, height = 0;
    std::optional<std::vector<uint8_t>> pixels = ReadRgba(m_file, width, height);
    // A file changed or gone since reads as transparent rather than out of bounds.
    if (pixels && width == m_width && height == m_height) m_pixels = std::move(*pixels);
    m_pixels.resize(size, 0);
    return m_pixels;
}

const std::shared_ptr<Texture>& Texture::White() {
    static const std::shared_ptr<Texture> white =
        std::make_shared<Texture>(1, 1, std::vector<uint8_t>{255, 255, 255, 255}, "white");
    return white;
}

void Texture::Write(int x, int y, int width, int height, const uint8_t* pixels) {
    RestorePixels();
    int x0 = std::max(x, 0), y0 = std::max(y, 0);
    int x1 = std::min(x + width, m_width), y1 = std::min(y + height, m_height);
    if (x1 <= x0 || y1 <= y0 || !pixels) return;
    const size_t bpp = size_t(BytesPerPixel());
    for (int row = y0; row < y1; ++row) {
        // Skips the source pixels clipped off the left and top. With x = -2 and width 5, x0 is 0
        // and x1 is 3, so each row starts at source pixel 2 and copies 3.
        const uint8_t* src = pixels + (size_t(row - y) * width + (x0 - x)) * bpp;
        std::memcpy(m_pixels.data() + (size_t(row) * m_width + x0) * bpp, src, size_t(x1 - x0) * bpp);
    }
    // An empty range means nothing is pending. Otherwise the two are merged into one span: rows 2
    // to 5 and then 10 to 12 give 2 to 12, including the untouched rows between.
    if (m_dirty.end > m_dirty.first) {
        m_dirty.first = std::min(m_dirty.first, y0);
        m_dirty.end = std::max(m_dirty.end, y1);
    } else {
        m_dirty.first = y0;
        m_dirty.end = y1;
    }
    ++m_version;
}

void Texture::Fill(Color color) {
    RestorePixels();
    uint32_t c = color.ToRGBA8();
    uint8_t px[4] = {uint8_t(c >> 24), uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c)};
    if (m_format == Format::Alpha8) {
        // One byte per pixel here, so only the colour's lowest byte, its alpha, is stored.
        std::fill(m_pixels.begin(), m_pixels.end(), px[3]);
    } else {
        for (size_t i = 0; i + 4 <= m_pixels.size(); i += 4)
            std::memcpy(&m_pixels[i], px, 4);
    }
    m_dirty = DirtyRows{0, m_height, m_dirty.sinceVersion};
    ++m_version;
}

RectF Texture::UvOf(const RectF& pixels) const {
    // An empty texture yields an empty rectangle instead of dividing by zero. Otherwise x = 64 in
    // a 256-wide texture becomes 0.25.
    if (m_width == 0 || m_height == 0) return {};
    return {pixels.x / m_width, pixels.y / m_height, pixels.w / m_width, pixels.h / m_height};
}

} // namespace engine
