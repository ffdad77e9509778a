#include "vorn_texture.h"

#include "heap_trim.h"
#include "vorn_context.h"
#include "vorn_file.h"
#include "vorn_log.h"
#include "vorn_lua.h"

#include <algorithm>
#include <map>

namespace vorn_engine {

const char* const kTextureType = "texture";
const char* const kDefaultTextureName = "texture.default";
const char* const kNullTextureName = "texture.null";

Texture::~Texture() { Texture::ReleaseData(); }

void Texture::LoadDescriptor(const Lua::StackValue& descriptor) {
    std::string file = descriptor.GetField("file").ToString();
    std::replace(file.begin(), file.end(), '\\', '/');
    SetFile(file);
}

namespace {

// A loaded file's picture and the textures that draw it, on the graphics that holds it: a file
// named by several textures is decoded and held once.
struct SharedPicture {
    platform::Graphics* graphics = nullptr;
    platform::TextureHandle handle = nullptr;
    platform::ImageInfo info;
    int users = 0;
};

std::map<std::string, SharedPicture>& shared_pictures() {
    static std::map<std::string, SharedPicture> pictures;
    return pictures;
}

// The shared picture that this handle of the file's texture is; null for a picture of its own.
SharedPicture* shared_picture_of(const std::string& file, platform::TextureHandle handle) {
    const auto shared = shared_pictures().find(file);
    return shared != shared_pictures().end() && shared->second.handle == handle ? &shared->second : nullptr;
}

// The picture decoded from the file, on its own; null when it is missing or no image.
platform::TextureHandle load_picture(platform::Graphics& graphics, const std::string& path, platform::ImageInfo& info) {
    const std::shared_ptr<InputStream> file = OpenProgramFile(path);
    if (!file->IsOpen()) return nullptr;
    const MemoryStream memory(*file);
    if (!memory.IsOpen()) return nullptr;
    platform::TextureHandle handle =
        graphics.Texture_Load(memory.GetData(), static_cast<size_t>(memory.GetSize()), &info);
    // The file's bytes and the decoded picture are free now: given back at once, they are not
    // resident beside the next picture. Its own buffers come on what the last load gave back.
    if (handle) platform::TrimHeap();
    return handle;
}

}  // namespace

bool Texture::LoadData() {
    platform::Graphics* graphics = GetGraphics();
    // An empty path would open the program folder itself.
    if (!graphics || GetFile().empty()) return false;
    DropHandle();
    auto shared = shared_pictures().find(GetFile());
    if (shared == shared_pictures().end() || shared->second.graphics != graphics) {
        SharedPicture picture;
        picture.graphics = graphics;
        picture.handle = load_picture(*graphics, GetFile(), picture.info);
        if (!picture.handle) return false;
        // A picture left on a graphics service that is gone is forgotten, not freed.
        shared = shared_pictures().insert_or_assign(GetFile(), picture).first;
    }
    SharedPicture& picture = shared->second;
    ++picture.users;
    handle_ = picture.handle;
    SetSizes(graphics->Texture_GetWidth(handle_), graphics->Texture_GetHeight(handle_), picture.info.width,
             picture.info.height);
    return true;
}

void Texture::DropHandle() {
    if (!handle_) return;
    if (SharedPicture* shared = shared_picture_of(GetFile(), handle_)) {
        if (--shared->users > 0) {
            handle_ = nullptr;
            return;
        }
        shared_pictures().erase(GetFile());
    }
    if (GetGraphics()) GetGraphics()->Texture_Free(handle_);
    handle_ = nullptr;
}

void Texture::ReleaseData() { DropHandle(); }

void Texture::Create(int width, int height) {
    SetLoaded(true);
    DropHandle();
    handle_ = GetGraphics() ? GetGraphics()->Texture_Create(width, height) : nullptr;
    if (!handle_) {
        VORN_LOG(LOG_ERROR, "Can't create texture");
        SetLoaded(false);
    }
}

uint32_t* Texture::Lock(bool read_only, int left, int top, int width, int height) {
    if (!handle_ || !GetGraphics()) return nullptr;
    SharedPicture* shared = read_only ? nullptr : shared_picture_of(GetFile(), handle_);
    if (shared && shared->users > 1) {
        platform::ImageInfo info;
        platform::TextureHandle own = load_picture(*GetGraphics(), GetFile(), info);
        if (!own) return nullptr;
        --shared->users;
        handle_ = own;
    }
    return GetGraphics()->Texture_Lock(handle_, read_only, left, top, width, height);
}

void Texture::Unlock() {
    if (handle_ && GetGraphics()) GetGraphics()->Texture_Unlock(handle_);
}

void Texture::SetSizes(int tex_width, int tex_height, int image_width, int image_height) {
    tex_width_ = tex_width;
    tex_height_ = tex_height;
    image_width_ = image_width;
    image_height_ = image_height;
}

Texture* AsTexture(const ResourcePtr& resource) { return dynamic_cast<Texture*>(resource.get()); }

Resource* CreateTextureResource(const std::string& name, const std::string& group) {
    return new Texture(name, group);
}

void CreateDefaultTextures() {
    CreateResource(kTextureType, kNullTextureName, kEngineGroup);
    Texture* texture = AsTexture(CreateResource(kTextureType, kDefaultTextureName, kEngineGroup));
    if (!texture) return;
    texture->Create(2, 2);
    // Sprites falling back to this texture divide by these sizes.
    texture->SetSizes(2, 2, 2, 2);
    if (uint32_t* texels = texture->Lock(false)) {
        const uint32_t colors[4] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF};
        std::copy(colors, colors + 4, texels);
        texture->Unlock();
    }
}

void RegisterTextures() {
    StackValue textures = LuaState::Instance().GetGlobal("TEXTURES");
    if (!textures.IsTable()) return;
    for (const std::string& name : textures.GetKeys()) {
        StackValue entry = textures.GetField(name);
        if (!entry.IsTable()) {
            VORN_LOGF(LOG_WARNING, boost::format("texture descriptor [%1%] is not a table") % name);
            continue;
        }
        std::string group = entry.GetField("group").ToString();
        if (group.empty()) group = kDefaultGroup;
        if (ResourcePtr texture = CreateResource(kTextureType, name, group))
            texture->LoadDescriptor(entry);
    }
}

}  // namespace vorn_engine
