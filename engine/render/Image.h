// A picture in memory: the frame read back from the screen, or pixels to save as PNG.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/RenderTypes.h"

namespace engine {

/// RGBA pixels, rows from the top. Screenshots and the picture checks of tests use it.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    bool Empty() const { return width <= 0 || height <= 0; }
    /// The pixel at x, y (from the top-left); transparent black outside the picture.
    Color At(int x, int y) const;
    uint32_t RGBA8At(int x, int y) const;
    /// Pixels inside `rect` that differ from `background` by more than `tolerance` (0..1) in any channel.
    int CountDifferent(const RectF& rect, Color background, float tolerance = 0.05f) const;
};

/// Writes the picture as a PNG file; logs an error and returns false when it cannot.
bool SavePng(const Image& image, const std::string& path);

} // namespace engine
