// The live textures of a graphics service, owned in one place: made, looked up, freed.
#pragma once

#include "alpha_map.h"
#include "graphics.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace platform {

// A texture's texels live in memory while anyone may read or write them: a made texture
// always, a loaded one only once it was locked. Until then the loaded one keeps its image file's
// bytes and is decoded again when its texels are needed (a lock, a new GPU context).
struct Texture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> texels;
    std::vector<unsigned char> image_file;
    bool texels_kept = false;
    // Along a side of a loaded image that is no power of two, it reads clear beyond its edges,
    // as it did when padded with clear texels up to powers of two; other sides repeat.
    bool clear_beyond_x = false, clear_beyond_y = false;
    // Every texel has alpha 255.
    bool opaque = false;
    // Every texel is the same.
    bool one_colour = false;
    // Where texels show, kept while the texels themselves may be dropped.
    AlphaMap alpha;
    bool locked = false;
    bool lock_writable = false;
    unsigned gpu_id = 0;
    // A still layer's target: the quads last drawn into it and the parts of it that show them,
    // whether it still holds them (a new GPU context loses them) and what the textures they
    // read held then.
    bool target = false;
    unsigned framebuffer_id = 0;
    std::vector<Quad> still_quads, still_parts;
    bool still_held = false;
    unsigned long still_texel_changes = 0;
};

class TextureRegistry {
public:
    // A new texture of that size, texels 0.
    Texture& Add(int width, int height);
    // A new texture of that size holding the given rows of texels (any rest 0).
    Texture& Add(int width, int height, std::vector<uint32_t> texels);
    // A new texture of that size whose texels are not in memory (a loaded image's, decoded from
    // its file when needed; a target's, which keeps them on the GPU alone).
    Texture& AddUndecoded(int width, int height);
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
