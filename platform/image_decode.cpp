#include "image_decode.h"

#include <SDL.h>
#include <SDL_image.h>

namespace platform {

namespace {

// Rows of a surface that is already 0xAARRGGBB, each texel written once: a large image is
// loaded often (every screen's art), and clearing the buffer first costs as much as the copy.
void CopyRows(const SDL_Surface& argb, std::vector<uint32_t>& texels) {
    texels.clear();
    texels.reserve(static_cast<size_t>(argb.w) * argb.h);
    for (int y = 0; y < argb.h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb.pixels) +
                                                            static_cast<size_t>(y) * argb.pitch);
        texels.insert(texels.end(), row, row + argb.w);
    }
}

// The texels of a decoded surface. Plain colour formats convert straight into the texels, with
// no second surface of the image's size; palettes and colour keys take SDL's surface conversion,
// which turns them into alpha.
bool ToTexels(SDL_Surface* loaded, std::vector<uint32_t>& texels) {
    SDL_LockSurface(loaded);
    const Uint32 format = loaded->format->format;
    bool ok = false;
    if (format == SDL_PIXELFORMAT_ARGB8888) {
        CopyRows(*loaded, texels);
        ok = true;
    } else if (!SDL_ISPIXELFORMAT_INDEXED(format) && !SDL_HasColorKey(loaded)) {
        texels.resize(static_cast<size_t>(loaded->w) * loaded->h);
        ok = SDL_ConvertPixels(loaded->w, loaded->h, format, loaded->pixels, loaded->pitch,
                               SDL_PIXELFORMAT_ARGB8888, texels.data(), loaded->w * 4) == 0;
    } else {
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        if (argb) {
            SDL_LockSurface(argb);
            CopyRows(*argb, texels);
            SDL_UnlockSurface(argb);
            SDL_FreeSurface(argb);
            ok = true;
        }
    }
    SDL_UnlockSurface(loaded);
    return ok;
}

}  // namespace

bool DecodeImage(const void* data, size_t size, DecodedImage& out) {
    if (!data || size == 0) return false;
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (!rw) return false;
    SDL_Surface* loaded = IMG_Load_RW(rw, 1);
    if (!loaded) return false;
    out.width = loaded->w;
    out.height = loaded->h;
    const bool ok = ToTexels(loaded, out.texels);
    SDL_FreeSurface(loaded);
    return ok && out.width > 0 && out.height > 0;
}

bool WritePng(const std::string& path, int width, int height, const uint32_t* texels) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint32_t*>(texels), width, height, 32, width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return false;
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace platform
