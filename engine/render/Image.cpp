/*
 * Reads single pixels out of an RGBA byte buffer, counts those that stand out from a background,
 * and writes the buffer as a PNG. CountDifferent goes through At, which converts what RGBA8At
 * packs, so the bounds check sits in one place. SavePng hands the bytes to SDL and ImageLibrary.
 */
#include "engine/render/Image.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/render/ImageLibrary.h"

namespace engine {

uint32_t Image::RGBA8At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    const uint8_t* p = &rgba[(size_t(y) * width + x) * 4];
    // Red lands in the top byte: bytes 255, 128, 0, 255 give 0xFF8000FF.
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

Color Image::At(int x, int y) const {
    return Color::FromRGBA8(RGBA8At(x, y));
}

int Image::CountDifferent(const RectF& rect, Color background, float tolerance) const {
    int count = 0;
    // Partly covered pixels count: edges at 1.5 and 3.5 take in columns 1 to 3. Alpha is not
    // compared.
    const int x0 = std::max(0, int(rect.x)), y0 = std::max(0, int(rect.y));
    const int x1 = std::min(width, int(std::ceil(rect.Right()))),
              y1 = std::min(height, int(std::ceil(rect.Bottom())));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            Color c = At(x, y);
            if (std::abs(c.r - background.r) > tolerance || std::abs(c.g - background.g) > tolerance ||
                std::abs(c.b - background.b) > tolerance)
                ++count;
        }
    }
    return count;
}

bool SavePng(const Image& image, const std::string& path) {
    if (image.Empty()) {
        LogError("Screenshot: nothing to save to " + path);
        return false;
    }
    // The surface borrows the image's pixels without copying, so the image must outlive it.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()), image.width, image.height,
                                           32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        LogError(std::string("Screenshot: ") + SDL_GetError());
        return false;
    }
    const bool ok = ImageLibrary::SavePng(surface, path.c_str());
    SDL_FreeSurface(surface);
    if (!ok) LogError("Screenshot: cannot write " + path + ": " + SDL_GetError());
    return ok;
}

} // namespace engine
