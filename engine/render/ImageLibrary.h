// SDL_image, opened when the game first reads or writes a picture file.
#pragma once

struct SDL_Surface;

namespace engine {

/// The image codecs are opened with the first picture, not with the program: a game that never draws (the
/// headless one) never maps SDL_image nor the PNG, JPEG, TIFF and WebP libraries behind it.
class ImageLibrary {
  public:
    /// The picture file as a surface (SDL_image's IMG_Load); null with SDL's error set when it cannot be
    /// read, or when the library cannot be opened.
    static SDL_Surface* Load(const char* path);
    /// Writes the surface as a PNG file; false with SDL's error set when it cannot.
    static bool SavePng(SDL_Surface* surface, const char* path);
};

} // namespace engine
