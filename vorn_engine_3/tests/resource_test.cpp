/*
 * Checks the life of resources in the headless engine: creation by type name, loading and
 * unloading singly or by group, and what is left when the registry is emptied. A probe type counts
 * the calls made to it in one global record, reset before each test, so the manager's rules show
 * up as exact numbers. The texture tests then follow real pictures from script entry to graphics
 * memory, including the sharing of one file's picture and the heap trim after a decoding.
 */
#include "resource_fixture.h"

#include "heap_trim.h"
#include "vorn_lua.h"
#include "vorn_texture.h"

#include <gtest/gtest.h>

namespace {

using vorn_engine::AsTexture;
using vorn_engine::FindResourceByName;
using vorn_engine::ResourcePtr;
using vorn_engine::Texture;

// Counts its loads and releases; a load fails while `fail` is set.
struct ProbeStats {
    // loads counts attempts, so a load that fails is counted too.
    int loads = 0, releases = 0, destroyed = 0;
    bool fail = false;
};
// Global because the destructor adds to it, and a resource may be destroyed at a time the test
// does not choose.
ProbeStats probe;

class ProbeResource : public vorn_engine::Resource {
public:
    using Resource::Resource;
    ~ProbeResource() override { ++probe.destroyed; }
    void LoadDescriptor(const vorn_engine::StackValue&) override {}
    // Returning false leaves the resource unloaded, so a later Load calls this again.
    bool LoadData() override {
        ++probe.loads;
        return !probe.fail;
    }
    void ReleaseData() override { ++probe.releases; }
};

// Gives the new object to its caller, which has to take ownership, as no pointer is kept here.
vorn_engine::Resource* CreateProbe(const std::string& name, const std::string& group) {
    return new ProbeResource(name, group);
}

class ResourceManagerTest : public vorn_test::ResourceFixture {
protected:
    // The counts are cleared before the engine starts, and the type is registered only once the
    // engine is running. The tests compare exact totals, so counts left by an earlier test would
    // break them.
    void SetUp() override {
        ResourceFixture::SetUp();
        probe = ProbeStats();
        Start("");
        vorn_engine::RegisterResourceType("probe", &CreateProbe);
    }
};

// The totals run on through the test. Loads: one from the first Load, one from Reload, one failed
// attempt and one from the group, which makes 4. Releases: one from Reload and one from the first
// Unload, as a second Unload finds nothing to release.
TEST_F(ResourceManagerTest, LoadIsOnceUntilUnloadAndAFailedLoadIsTriedAgain) {
    ResourcePtr r = vorn_engine::CreateResource("probe", "p", "g");
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->IsLoaded());
    r->Load();
    r->Load();
    EXPECT_EQ(probe.loads, 1);
    r->Reload();
    EXPECT_EQ(probe.loads, 2);
    EXPECT_EQ(probe.releases, 1);
    r->Unload();
    r->Unload();
    EXPECT_EQ(probe.releases, 2);
    r->Reload();  // not loaded: nothing
    EXPECT_EQ(probe.loads, 2);

    probe.fail = true;
    r->Load();
    EXPECT_FALSE(r->IsLoaded());
    probe.fail = false;
    vorn_engine::LoadResourceGroup("g");
    EXPECT_TRUE(r->IsLoaded());
    EXPECT_EQ(probe.loads, 4);
}

TEST_F(ResourceManagerTest, GroupsLoadAndUnloadOnlyTheirOwnResources) {
    ResourcePtr a1 = vorn_engine::CreateResource("probe", "a1", "100");
    ResourcePtr a2 = vorn_engine::CreateResource("probe", "a2", "100");
    ResourcePtr b = vorn_engine::CreateResource("probe", "b", "102");

    // Unloading a group that was never loaded and loading a group with no members both pass
    // without touching a resource.
    vorn_engine::UnloadResourceGroup("100");  // never loaded
    vorn_engine::LoadResourceGroup("nothing here");
    EXPECT_EQ(probe.loads + probe.releases, 0);

    vorn_engine::LoadResourceGroup("100");
    // The second call finds both members loaded, so the total stays at 2 loads.
    vorn_engine::LoadResourceGroup("100");
    EXPECT_TRUE(a1->IsLoaded() && a2->IsLoaded());
    EXPECT_FALSE(b->IsLoaded());
    EXPECT_EQ(probe.loads, 2);

    // A resource loaded singly still belongs to its group and goes with it. With a1 and a2 that
    // makes 3 releases in all.
    b->Load();  // on its own, released with its group
    vorn_engine::UnloadResourceGroup("102");
    EXPECT_FALSE(b->IsLoaded());
    EXPECT_TRUE(a1->IsLoaded());
    vorn_engine::UnloadResourceGroup("100");
    EXPECT_FALSE(a1->IsLoaded() || a2->IsLoaded());
    EXPECT_EQ(probe.releases, 3);
}

// The first to take a name keeps it, for resources and for types alike. The texts looked for must
// match the log letter for letter.
TEST_F(ResourceManagerTest, ClashesUnknownTypesAndNamesAreLoggedAndGiveEmptyPointers) {
    ResourcePtr first = vorn_engine::CreateResource("probe", "same", "g1");
    EXPECT_FALSE(vorn_engine::CreateResource("probe", "same", "g2"));
    EXPECT_EQ(FindResourceByName("same")->GetGroup(), "g1");
    EXPECT_FALSE(vorn_engine::CreateResource("sound", "s", "g"));
    EXPECT_FALSE(FindResourceByName("nowhere"));
    EXPECT_FALSE(vorn_engine::HasResource("s"));

    // SetUp has registered this type already and may have logged the same line, so only the
    // increase is checked.
    const int earlier_registrations = LogCount("resource type already registered : probe");
    vorn_engine::RegisterResourceType("probe", &vorn_engine::CreateTextureResource);
    ResourcePtr second = vorn_engine::CreateResource("probe", "other", "g");
    // The second registration named the texture creator, yet the type still makes probes, so the
    // first creator was kept.
    EXPECT_NE(dynamic_cast<ProbeResource*>(second.get()), nullptr);

    EXPECT_EQ(LogCount("can't create resouce. already exist : same"), 1);
    EXPECT_EQ(LogCount("can't create resouce. unkonwn type : sound"), 1);
    EXPECT_EQ(LogCount("can't find resouce : nowhere"), 1);
    EXPECT_EQ(LogCount("resource type already registered : probe"), earlier_registrations + 1);
}

// The pointer returned for dropped is not kept, so the registry holds its only reference and
// emptying the registry destroys it. The held one is unloaded at that moment although the caller
// still has it, and is destroyed only when that last reference goes.
TEST_F(ResourceManagerTest, ReferencesOutliveTheRegistryUnloaded) {
    ResourcePtr held = vorn_engine::CreateResource("probe", "held", "g");
    EXPECT_EQ(held->GetRefCount(), 2);  // registry and caller
    vorn_engine::CreateResource("probe", "dropped", "g");
    held->Load();

    vorn_engine::FreeAllResources();
    EXPECT_EQ(probe.destroyed, 1);
    EXPECT_FALSE(vorn_engine::HasResource("held"));
    EXPECT_FALSE(held->IsLoaded());
    EXPECT_EQ(held->GetRefCount(), 1);
    held.reset();
    EXPECT_EQ(probe.destroyed, 2);
}

class TextureTest : public vorn_test::ResourceFixture {};

// The default texture is ready right after the start: 2 by 2 texels, in order red, green, blue and
// white with full alpha. The null texture has nothing to load, so Load leaves it unloaded and
// without a handle.
TEST_F(TextureTest, DefaultTextureHoldsFourTexelsAndNullTextureNoData) {
    Start("");
    Texture* def = AsTexture(FindResourceByName("texture.default"));
    ASSERT_NE(def, nullptr);
    EXPECT_TRUE(def->IsLoaded());
    EXPECT_EQ(def->GetGroup(), "engine_group");
    EXPECT_EQ(def->GetTextureWidth(), 2);
    EXPECT_EQ(def->GetTextureHeight(), 2);
    EXPECT_EQ(def->GetImageWidth(), 2);
    EXPECT_EQ(def->GetImageHeight(), 2);
    const uint32_t* texels = def->Lock(true);
    ASSERT_NE(texels, nullptr);
    EXPECT_EQ(texels[0], 0xFFFF0000u);
    EXPECT_EQ(texels[1], 0xFF00FF00u);
    EXPECT_EQ(texels[2], 0xFF0000FFu);
    EXPECT_EQ(texels[3], 0xFFFFFFFFu);
    def->Unlock();

    Texture* null = AsTexture(FindResourceByName("texture.null"));
    ASSERT_NE(null, nullptr);
    null->Load();
    EXPECT_FALSE(null->IsLoaded());
    EXPECT_EQ(null->GetHandle(), nullptr);
}

// Starting the engine only registers the textures; pixels come with the group. A backslash in a
// file name becomes a slash, and an entry with no group goes to default_group.
TEST_F(TextureTest, TexturesRegisterWithoutDataAndLoadByGroup) {
    WritePng("art/pic.png", 100, 60, 0xFF123456);
    WritePng("art/other.png", 4, 4);
    Start(R"(TEXTURES = {
        pic = { file = "art\\pic.png", group = "1000" },
        other = { file = "art/other.png" },
        missing = { file = "art/none.png", group = "1000" },
        ["texture.default"] = { file = "art/other.png" },
    })");
    Texture* pic = AsTexture(FindResourceByName("pic"));
    Texture* other = AsTexture(FindResourceByName("other"));
    Texture* missing = AsTexture(FindResourceByName("missing"));
    ASSERT_TRUE(pic && other && missing);
    EXPECT_EQ(pic->GetFile(), "art/pic.png");
    EXPECT_EQ(other->GetGroup(), "default_group");
    EXPECT_FALSE(pic->IsLoaded() || other->IsLoaded());
    EXPECT_EQ(LogCount("can't create resouce. already exist : texture.default"), 1);
    // The script's entry of this name is refused, so the engine's own 2 wide texture stays and not
    // the 4 wide picture.
    EXPECT_EQ(AsTexture(FindResourceByName("texture.default"))->GetImageWidth(), 2);

    // The missing file fails by itself and does not stop pic, which is in the same group, from
    // loading.
    vorn_engine::LoadResourceGroup("1000");
    EXPECT_TRUE(pic->IsLoaded());
    EXPECT_FALSE(other->IsLoaded());
    EXPECT_FALSE(missing->IsLoaded());
    EXPECT_EQ(missing->GetHandle(), nullptr);
    // The texture is the image's own size.
    EXPECT_EQ(pic->GetTextureWidth(), 100);
    EXPECT_EQ(pic->GetTextureHeight(), 60);
    EXPECT_EQ(pic->GetImageWidth(), 100);
    EXPECT_EQ(pic->GetImageHeight(), 60);
    // Locks a single texel, the last column and row of the 100 by 60 picture, for reading only.
    const uint32_t* texels = pic->Lock(true, 99, 59, 1, 1);
    ASSERT_NE(texels, nullptr);
    EXPECT_EQ(*texels, 0xFF123456u);
    pic->Unlock();

    vorn_engine::UnloadResourceGroup("1000");
    EXPECT_FALSE(pic->IsLoaded());
    EXPECT_EQ(pic->GetHandle(), nullptr);
    EXPECT_EQ(pic->GetImageWidth(), 100);  // sizes stay after release
    vorn_engine::LoadResourceGroup("default_group");
    EXPECT_TRUE(other->IsLoaded());
    EXPECT_EQ(other->GetTextureWidth(), 4);
}

// Textures of one file (groups that each name a shared picture) hold one copy of it while any
// of them is loaded; the last one unloaded frees it. A writable lock gives its texture a copy
// of its own, and the others keep the picture as it was.
TEST_F(TextureTest, TexturesOfOneFileShareOnePictureWhileAnyIsLoaded) {
    WritePng("art/panel.png", 8, 4, 0xFF102030);
    Start(R"(TEXTURES = {
        a = { file = "art/panel.png", group = "1" },
        b = { file = "art\\panel.png", group = "2" },
    })");
    Texture* a = AsTexture(FindResourceByName("a"));
    Texture* b = AsTexture(FindResourceByName("b"));
    ASSERT_TRUE(a && b);
    const size_t bytes_before = graphics_->TextureBytesHeld();
    vorn_engine::LoadResourceGroup("1");
    const size_t one_picture = graphics_->TextureBytesHeld() - bytes_before;
    vorn_engine::LoadResourceGroup("2");
    ASSERT_NE(a->GetHandle(), nullptr);
    // The two entries spell the path with different slashes and still share a handle, and the
    // second load adds no texture memory.
    EXPECT_EQ(a->GetHandle(), b->GetHandle());
    EXPECT_EQ(graphics_->TextureBytesHeld() - bytes_before, one_picture);
    EXPECT_EQ(b->GetImageWidth(), 8);
    EXPECT_EQ(b->GetTextureHeight(), 4);

    // Unloading a takes away only its own hold: b can still read the picture, and loading a again
    // joins the one b holds.
    vorn_engine::UnloadResourceGroup("1");
    EXPECT_EQ(a->GetHandle(), nullptr);
    const uint32_t* texel = b->Lock(true, 7, 3, 1, 1);
    ASSERT_NE(texel, nullptr);
    EXPECT_EQ(*texel, 0xFF102030u);
    b->Unlock();
    vorn_engine::LoadResourceGroup("1");
    EXPECT_EQ(a->GetHandle(), b->GetHandle());

    // Asking for a writable lock is what parts the two textures, so the handles differ afterwards
    // and b still reads the old colour at the texel a has overwritten.
    uint32_t* written = a->Lock(false);
    ASSERT_NE(written, nullptr);
    written[0] = 0xFFFFFFFF;
    a->Unlock();
    EXPECT_NE(a->GetHandle(), b->GetHandle());
    texel = b->Lock(true, 0, 0, 1, 1);
    ASSERT_NE(texel, nullptr);
    EXPECT_EQ(*texel, 0xFF102030u);
    b->Unlock();

    vorn_engine::UnloadResourceGroup("1");
    vorn_engine::UnloadResourceGroup("2");
    // Both the shared picture and the copy made for writing have to be freed for the total to
    // return to its start.
    EXPECT_EQ(graphics_->TextureBytesHeld(), bytes_before);
}

// A screen's pictures load one after another: each gives its decoding's buffers back once
// uploaded, so no two pictures' buffers are resident at once. A missing file costs no trim.
TEST_F(TextureTest, EachLoadedPictureGivesTheHeapBackAfterItsDecoding) {
    WritePng("art/a.png", 64, 32);
    WritePng("art/b.png", 16, 16);
    Start(R"(TEXTURES = {
        a = { file = "art/a.png", group = "7" },
        b = { file = "art/b.png", group = "7" },
        missing = { file = "art/none.png", group = "8" },
    })");
    // The count is a running total that other work may have raised, so each step compares it with
    // the value taken just before. Two pictures loaded give 2 trims, one for each decoding and not
    // one for the group.
    unsigned long before = platform::HeapTrimCount();
    vorn_engine::LoadResourceGroup("7");
    EXPECT_TRUE(AsTexture(FindResourceByName("a"))->IsLoaded());
    EXPECT_TRUE(AsTexture(FindResourceByName("b"))->IsLoaded());
    EXPECT_EQ(platform::HeapTrimCount() - before, 2u);

    before = platform::HeapTrimCount();
    vorn_engine::LoadResourceGroup("8");
    EXPECT_FALSE(AsTexture(FindResourceByName("missing"))->IsLoaded());
    EXPECT_EQ(platform::HeapTrimCount(), before);

    // A picture already loaded is not decoded again, nor trimmed for.
    before = platform::HeapTrimCount();
    vorn_engine::LoadResourceGroup("7");
    EXPECT_EQ(platform::HeapTrimCount(), before);
}

}  // namespace
