#include "image_decode.h"

#include <SDL.h>
#include <SDL_image.h>

namespace platform {

bool DecodeImage(const void* data, size_t size, DecodedImage& out) {
    if (!data || size == 0) return false;
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (!rw) return false;
    SDL_Surface* loaded = IMG_Load_RW(rw, 1);
    if (!loaded) return false;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!argb) return false;
    out.width = argb->w;
    out.height = argb->h;
    // Each texel is written once: a large image is loaded often (every screen's art), and
    // clearing the buffer first costs as much as the copy.
    out.texels.clear();
    out.texels.reserve(static_cast<size_t>(argb->w) * argb->h);
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) +
                                                            static_cast<size_t>(y) * argb->pitch);
        out.texels.insert(out.texels.end(), row, row + argb->w);
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return out.width > 0 && out.height > 0;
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
