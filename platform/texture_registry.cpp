/*
 * Keys each heap-allocated texture by its own address, so a handle is checked by lookup, without
 * being dereferenced.
 */
#include "texture_registry.h"

namespace platform {

Texture& TextureRegistry::Add(int width, int height) { return Add(width, height, {}); }

Texture& TextureRegistry::Add(int width, int height, std::vector<uint32_t> texels) {
    Texture& added = AddUndecoded(width, height);
    added.texels = std::move(texels);
    // Cuts surplus texels or fills missing ones with 0; the cast widens before multiplying.
    added.texels.resize(static_cast<size_t>(width) * height);
    return added;
}

Texture& TextureRegistry::AddUndecoded(int width, int height) {
    auto tex = std::make_unique<Texture>();
    tex->width = width;
    tex->height = height;
    // Taken before the move empties tex; rehashing leaves the texture's address unchanged.
    Texture& added = *tex;
    textures_.emplace(&added, std::move(tex));
    return added;
}

Texture* TextureRegistry::Find(TextureHandle tex) const {
    if (!tex) return nullptr;
    const auto it = textures_.find(tex);
    return it == textures_.end() ? nullptr : it->second.get();
}

// Destroys the texture; an unknown handle changes nothing.
void TextureRegistry::Remove(TextureHandle tex) { textures_.erase(tex); }

}  // namespace platform
