/*
 * Keeps two maps, one from type names to creator functions and one from resource names to live
 * objects, and loads or unloads the objects by group. A type has to be registered before
 * CreateResource can build it; CreateResource does not load, so the data comes later through Load,
 * singly or through LoadResourceGroup. The registry's own reference keeps a resource alive until
 * FreeAllResources clears the map.
 */
#include "vorn_resource_manager.h"

#include "heap_trim.h"
#include "vorn_image_node.h"
#include "vorn_log.h"
#include "vorn_texture.h"

#include <map>

namespace vorn_engine {

const char* const kDefaultGroup = "default_group";
const char* const kEngineGroup = "engine_group";

namespace {

std::map<std::string, ResourceCreator>& TypeRegistry() {
    static std::map<std::string, ResourceCreator> types;
    return types;
}

std::map<std::string, ResourcePtr>& Registry() {
    static std::map<std::string, ResourcePtr> resources;
    return resources;
}

// The action runs inside the walk over the registry, so it must not clear it: the loop's iterator
// would dangle.
template <typename Action>
void ForGroup(const std::string& group, Action action) {
    for (auto& entry : Registry())
        if (entry.second->GetGroup() == group) action(*entry.second);
}

}  // namespace

void Resource::Load() {
    // A failed LoadData leaves the flag at 0, so a later call tries again.
    if (loaded_ == 0 && LoadData()) loaded_ = 1;
}

void Resource::Unload() {
    if (loaded_ != 1) return;
    ReleaseData();
    loaded_ = 0;
}

void Resource::Reload() {
    if (loaded_ != 1) return;
    Unload();
    Load();
}

void RegisterResourceType(const std::string& type, ResourceCreator creator) {
    if (!TypeRegistry().emplace(type, creator).second)
        VORN_LOGF(LOG_ERROR, boost::format("resource type already registered : %1%") % type);
}

ResourcePtr CreateResource(const std::string& type, const std::string& name,
                           const std::string& group) {
    if (Registry().count(name)) {
        VORN_LOGF(LOG_ERROR, boost::format("can't create resouce. already exist : %1%") % name);
        return ResourcePtr();
    }
    auto creator = TypeRegistry().find(type);
    if (creator == TypeRegistry().end()) {
        VORN_LOGF(LOG_ERROR, boost::format("can't create resouce. unkonwn type : %1%") % type);
        return ResourcePtr();
    }
    // A RefCounted object starts at count 0; this pointer makes it 1 and the registry's copy 2, so
    // dropping the returned pointer does not delete the object.
    ResourcePtr resource(creator->second(name, group));
    Registry().emplace(name, resource);
    return resource;
}

ResourcePtr FindResourceByName(const std::string& name) {
    auto it = Registry().find(name);
    if (it == Registry().end()) {
        VORN_LOGF(LOG_ERROR, boost::format("can't find resouce : %1%") % name);
        return ResourcePtr();
    }
    return it->second;
}

bool HasResource(const std::string& name) { return Registry().count(name) != 0; }

// Each texture gives back its decoding's free blocks as it loads (Texture::LoadData); a group's
// release frees its pictures, given back too, so that what the screen holds is what stays
// resident.
void LoadResourceGroup(const std::string& group) {
    ForGroup(group, [](Resource& resource) { resource.Load(); });
}

void UnloadResourceGroup(const std::string& group) {
    ForGroup(group, [](Resource& resource) { resource.Unload(); });
    platform::TrimHeap();
}

void FreeAllResources() {
    // Unloading comes first, because clearing only drops the registry's references and a resource
    // held elsewhere would otherwise keep its data.
    for (auto& entry : Registry()) entry.second->Unload();
    Registry().clear();
}

void InitResources() {
    RegisterResourceType(kTextureType, &CreateTextureResource);
    CreateDefaultTextures();
    RegisterTextures();
    // Image nodes draw these resources; they join the node factory before any node loads.
    RegisterImageNodeTypes();
}

}  // namespace vorn_engine
