// Textures: the resource type "texture", declared by the table TEXTURES and decoded by the
// platform from the file's bytes when their group is loaded.
#pragma once

#include "graphics.h"
#include "vorn_resource_manager.h"

#include <cstdint>

namespace vorn_engine {

extern const char* const kTextureType;
extern const char* const kDefaultTextureName;
extern const char* const kNullTextureName;

class Texture : public Resource {
public:
    Texture(const std::string& name, const std::string& group) : Resource(name, group) {}
    ~Texture() override;

    // Reads `file`; paths in data use '\\', which becomes '/'.
    void LoadDescriptor(const Lua::StackValue& descriptor) override;
    // False, silently, when the file is missing or does not decode. Textures of one file share
    // its picture while more than one is loaded.
    bool LoadData() override;
    void ReleaseData() override;

    // An empty 32-bit texture made in memory; marks the texture loaded. Sizes are left alone.
    void Create(int width, int height);
    // Texels 0xAARRGGBB in rows of the texture width; 0 width and height lock all of it. A
    // writable lock of a shared picture takes a copy of its own first.
    uint32_t* Lock(bool read_only = true, int left = 0, int top = 0, int width = 0,
                   int height = 0);
    void Unlock();

    platform::TextureHandle GetHandle() const { return handle_; }
    int GetTextureWidth() const { return tex_width_; }
    int GetTextureHeight() const { return tex_height_; }
    int GetImageWidth() const { return image_width_; }
    int GetImageHeight() const { return image_height_; }
    void SetSizes(int tex_width, int tex_height, int image_width, int image_height);

private:
    // Gives up the handle, freeing the picture unless another texture shares it.
    void DropHandle();

    platform::TextureHandle handle_ = nullptr;
    int tex_width_ = 0, tex_height_ = 0;
    int image_width_ = 0, image_height_ = 0;
};

using TexturePtr = boost::intrusive_ptr<Texture>;

// The Texture behind a resource pointer; null for an empty pointer or another type.
Texture* AsTexture(const ResourcePtr& resource);

Resource* CreateTextureResource(const std::string& name, const std::string& group);
// "texture.null" (never any data) and "texture.default" (2x2 in memory), both in engine_group.
void CreateDefaultTextures();
// One unloaded texture per entry of TEXTURES.
void RegisterTextures();

}  // namespace vorn_engine
