#include "graphics_base.h"

#include "image_decode.h"

namespace platform {

namespace {

int NextPowerOfTwo(int n) {
    int p = 1;
    while (p < n) p <<= 1;
    return p;
}

}  // namespace

TextureHandle GraphicsBase::Texture_Create(int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    Texture& tex = textures_.Add(width, height);
    OnTextureChanged(tex);
    return &tex;
}

TextureHandle GraphicsBase::Texture_Load(const void* data, size_t size, ImageInfo* info) {
    DecodedImage image;
    if (!DecodeImage(data, size, image)) return nullptr;
    const int width = NextPowerOfTwo(image.width);
    const int height = NextPowerOfTwo(image.height);
    std::vector<uint32_t> texels;
    if (width == image.width && height == image.height) {
        texels = std::move(image.texels);
    } else {
        // Each row padded to the texture's width with clear texels, in one pass.
        texels.reserve(static_cast<size_t>(width) * height);
        for (int y = 0; y < image.height; ++y) {
            const uint32_t* row = image.texels.data() + static_cast<size_t>(y) * image.width;
            texels.insert(texels.end(), row, row + image.width);
            texels.resize(texels.size() + (width - image.width));
        }
    }
    Texture& tex = textures_.Add(width, height, std::move(texels));
    if (info) *info = ImageInfo{image.width, image.height};
    OnTextureChanged(tex);
    return &tex;
}

void GraphicsBase::Texture_Free(TextureHandle tex) {
    Texture* live = textures_.Find(tex);
    if (!live) return;
    OnTextureFreed(*live);
    textures_.Remove(live);
}

int GraphicsBase::Texture_GetWidth(TextureHandle tex) const {
    const Texture* live = textures_.Find(tex);
    return live ? live->width : 0;
}

int GraphicsBase::Texture_GetHeight(TextureHandle tex) const {
    const Texture* live = textures_.Find(tex);
    return live ? live->height : 0;
}

uint32_t* GraphicsBase::Texture_Lock(TextureHandle tex, bool read_only, int left, int top,
                                     int width, int height) {
    Texture* live = textures_.Find(tex);
    if (!live || live->locked) return nullptr;
    if (width == 0 && height == 0) left = top = 0;
    if (left < 0 || top < 0 || left >= live->width || top >= live->height) return nullptr;
    live->locked = true;
    live->lock_writable = !read_only;
    return &live->texels[static_cast<size_t>(top) * live->width + left];
}

void GraphicsBase::Texture_Unlock(TextureHandle tex) {
    Texture* live = textures_.Find(tex);
    if (!live || !live->locked) return;
    live->locked = false;
    if (live->lock_writable) OnTextureChanged(*live);
    live->lock_writable = false;
}

}  // namespace platform
