// The project's content gives every alpha-window node a counter that COUNTER holds: without one
// the node logs an error each time it is made and never changes frame. Every node's picture
// is one that IMAGES holds: a node on a missing one showed whatever its texture slot held. The
// shared light rays' pictures stay loaded on every screen.
#include "program_content_fixture.h"
#include "vorn_lua.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using vorn_engine::StackValue;

class WindowNodesContentTest : public vorn_test::ProgramContentFixture {};

TEST_F(WindowNodesContentTest, EveryAlphaWindowNodeNamesACounterThatExists) {
    const StackValue nodes = vorn_engine::LuaState::Instance().GetGlobal("NODES");
    const StackValue counters = vorn_engine::LuaState::Instance().GetGlobal("COUNTER");
    ASSERT_TRUE(nodes.IsTable());
    ASSERT_TRUE(counters.IsTable());
    constexpr int alpha_window_type = 2;
    int windows = 0;
    std::vector<std::string> without;
    for (const std::string& key : nodes.GetKeys()) {
        const StackValue node = nodes.GetField(key);
        if (!node.IsTable() || node.GetField("type").ToInt() != alpha_window_type) continue;
        ++windows;
        const std::string counter = node.GetField("counter").ToString();
        if (counter.empty() || !counters.GetField(counter).IsTable()) without.push_back(key + " [" + counter + "]");
    }
    EXPECT_GT(windows, 3);
    EXPECT_THAT(without, ::testing::IsEmpty());
}

TEST_F(WindowNodesContentTest, EveryNodesPictureIsOneTheContentHolds) {
    const StackValue nodes = vorn_engine::LuaState::Instance().GetGlobal("NODES");
    const StackValue images = vorn_engine::LuaState::Instance().GetGlobal("IMAGES");
    ASSERT_TRUE(nodes.IsTable());
    ASSERT_TRUE(images.IsTable());
    int pictured = 0;
    std::vector<std::string> missing;
    for (const std::string& key : nodes.GetKeys()) {
        const StackValue node = nodes.GetField(key);
        if (!node.IsTable() || node.GetField("image").Type() != vorn_engine::Lua::TYPE_STRING) continue;
        const std::string image = node.GetField("image").ToString();
        if (image.empty()) continue;
        ++pictured;
        if (!images.GetField(image).IsTable()) missing.push_back(key + " [" + image + "]");
    }
    EXPECT_GT(pictured, 100);
    EXPECT_THAT(missing, ::testing::IsEmpty());
}

// The light rays the staged loader makes for heroes, the gallery, the trophy room, the castle and
// a won level turn whatever resource groups are loaded: their picture must come from the
// start-up group, which no screen unloads, or they draw as a plain white square.
TEST_F(WindowNodesContentTest, TheSharedLightRaysTakeTheirPictureFromTheStartUpGroup) {
    vorn_engine::LuaState& lua = vorn_engine::LuaState::Instance();
    const StackValue nodes = lua.GetGlobal("NODES"), images = lua.GetGlobal("IMAGES"), textures = lua.GetGlobal("TEXTURES");
    ASSERT_TRUE(nodes.IsTable() && images.IsTable() && textures.IsTable());
    const std::string image = nodes.GetField("rays_01_light").GetField("image").ToString();
    const std::string texture = images.GetField(image).GetField("tex").ToString();
    ASSERT_FALSE(texture.empty()) << image;
    EXPECT_EQ(textures.GetField(texture).GetField("group").ToString(), "0") << image << " on " << texture;
}

}  // namespace
