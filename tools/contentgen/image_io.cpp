/*
 * Writes a canvas to disk through SDL2_image by wrapping its pixels in a short-lived surface,
 * without copying them. A failure to wrap or to write becomes an exception.
 */
#include "image_io.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <stdexcept>

namespace contentgen {

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The surface borrows the canvas pixels; it must not outlive the canvas.
SurfacePtr Wrap(const Canvas& canvas) {
    // The cast is needed because SDL takes a mutable pointer, though saving only reads. The pitch
    // of width * 4 relies on canvas rows being packed.
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Argb*>(canvas.Pixels().data()), canvas.Width(), canvas.Height(),
                                           32, canvas.Width() * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!s) throw std::runtime_error(std::string("cannot wrap canvas: ") + SDL_GetError());
    return SurfacePtr(s, SDL_FreeSurface);
}

void Check(int result, const std::string& path) {
    if (result != 0) throw std::runtime_error("cannot write " + path + ": " + SDL_GetError());
}

}  // namespace

void SavePng(const Canvas& canvas, const std::string& path) {
    // The temporary surface lives until the full expression ends, so it outlasts the write.
    Check(IMG_SavePNG(Wrap(canvas).get(), path.c_str()), path);
}

void SaveJpeg(const Canvas& canvas, const std::string& path, int quality) {
    Check(IMG_SaveJPG(Wrap(canvas).get(), path.c_str(), quality), path);
}

}  // namespace contentgen
