// The live textures of a graphics service, owned in one place: made, looked up, freed.
#pragma once

#include "graphics.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace platform {

// Texels live in memory in both backends; the OpenGL one mirrors them to the GPU.
struct Texture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> texels;
    bool locked = false;
    bool lock_writable = false;
    unsigned gpu_id = 0;
};

class TextureRegistry {
public:
    // A new texture of that size, texels 0.
    Texture& Add(int width, int height);
    // A new texture of that size holding the given rows of texels (any rest 0).
    Texture& Add(int width, int height, std::vector<uint32_t> texels);
    // Null for a handle that is not (or no longer) a live texture.
    Texture* Find(TextureHandle tex) const;
    void Remove(TextureHandle tex);

    template <typename Visit>
    void ForEach(Visit visit) const {
        for (const auto& entry : textures_) visit(*entry.second);
    }

private:
    std::unordered_map<const Texture*, std::unique_ptr<Texture>> textures_;
};

}  // namespace platform
