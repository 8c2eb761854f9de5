/*
 * Looks up two SDL_image functions at run time and forwards calls through the pointers found. Load
 * and SavePng both run Open first, so a pointer is called only after its lookup succeeded. They
 * share one Codecs object.
 */
#include "engine/render/ImageLibrary.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/SharedLibrary.h"

namespace engine {

namespace {

struct Codecs {
    decltype(&IMG_Load) load = nullptr;
    decltype(&IMG_SavePNG) savePng = nullptr;

    /// True when both functions are found; SDL's error says why not.
    bool Open() {
#if defined(__ANDROID__)
        // Being static, the library object is constructed on the first Open and then reused by
        // later calls.
        static SharedLibrary library("libSDL2_image.so");
#else
        static SharedLibrary library("libSDL2_image-2.0.so.0");
#endif
        const bool found = library.Find("IMG_Load", load) && library.Find("IMG_SavePNG", savePng);
        if (!found) SDL_SetError("the image library did not load (%s)", library.Error().c_str());
        return found;
    }
};

Codecs& Get() {
    static Codecs codecs;
    return codecs;
}

} // namespace

SDL_Surface* ImageLibrary::Load(const char* path) {
    Codecs& c = Get();
    return c.Open() ? c.load(path) : nullptr;
}

bool ImageLibrary::SavePng(SDL_Surface* surface, const char* path) {
    Codecs& c = Get();
    return c.Open() && c.savePng(surface, path) == 0;
}

} // namespace engine
