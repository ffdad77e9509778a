// Named resources whose data is loaded and released a resource group at a time.
// Resources carry a plain reference count; the registry holds one reference of its own.
#pragma once

#include <boost/intrusive_ptr.hpp>

#include <string>

namespace vorn_engine {

namespace Lua {
class StackValue;
}

class RefCounted {
public:
    virtual ~RefCounted() = default;

    int GetRefCount() const { return ref_count_; }

private:
    friend void intrusive_ptr_add_ref(RefCounted* object);
    friend void intrusive_ptr_release(RefCounted* object);

    int ref_count_ = 0;  // plain, not atomic: one thread
};

inline void intrusive_ptr_add_ref(RefCounted* object) { ++object->ref_count_; }
inline void intrusive_ptr_release(RefCounted* object) {
    if (--object->ref_count_ == 0) delete object;
}

class Resource : public RefCounted {
public:
    Resource(const std::string& name, const std::string& group) : name_(name), group_(group) {}

    // Loads the data unless it is loaded already (no reload).
    virtual void Load();
    virtual void Unload();
    // Unload and Load, only when loaded.
    virtual void Reload();
    virtual void LoadDescriptor(const Lua::StackValue& descriptor) = 0;
    virtual bool LoadData() = 0;
    virtual void ReleaseData() = 0;

    bool IsLoaded() const { return loaded_ != 0; }
    const std::string& GetName() const { return name_; }
    const std::string& GetGroup() const { return group_; }
    // UTF-8 path of the data file, '/' separated; empty for resources without a file.
    const std::string& GetFile() const { return file_; }

protected:
    void SetLoaded(bool loaded) { loaded_ = loaded ? 1 : 0; }
    void SetFile(const std::string& file) { file_ = file; }

private:
    int loaded_ = 0;
    std::string name_;
    std::string group_;
    std::string file_;
};

using ResourcePtr = boost::intrusive_ptr<Resource>;
using ResourceCreator = Resource* (*)(const std::string& name, const std::string& group);

// The group of descriptors that name none, and the group of the engine's own textures.
extern const char* const kDefaultGroup;
extern const char* const kEngineGroup;

// A second registration of a type name is refused with an Error; the first stays.
void RegisterResourceType(const std::string& type, ResourceCreator creator);
// Empty (with an Error) when the name is taken or the type unknown. The descriptor is
// not read here: the caller calls LoadDescriptor next.
ResourcePtr CreateResource(const std::string& type, const std::string& name,
                           const std::string& group);
// Empty, with an Error, when no resource has the name.
ResourcePtr FindResourceByName(const std::string& name);
// The same lookup without a log line, for callers that only ask.
bool HasResource(const std::string& name);
void LoadResourceGroup(const std::string& group);
void UnloadResourceGroup(const std::string& group);
// Unloads everything and empties the registry; resources still held elsewhere live on,
// unloaded. Registered types stay.
void FreeAllResources();
// Engine start-up, after the platform is initiated: the texture type, "texture.null",
// "texture.default" and every entry of TEXTURES.
void InitResources();

}  // namespace vorn_engine
