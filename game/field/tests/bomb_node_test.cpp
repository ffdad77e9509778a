#include "bomb_node.h"

#include "vorn_lua.h"
#include "vorn_node_factory.h"

#include <gtest/gtest.h>

namespace {

TEST(BombNodeTypeTest, RegistersOnceAndDescriptorsOfType100LoadThroughIt) {
    EXPECT_FALSE(vorn_engine::NodeFactoryInstance().Create(100));
    EXPECT_TRUE(register_bomb_node_type());
    EXPECT_FALSE(register_bomb_node_type());
    ASSERT_TRUE(vorn_engine::NodeFactoryInstance().Create(100));

    ASSERT_EQ(vorn_engine::DoLuaString(
                  "NODES = { bomb = { type = 100, id = 'b', layer = 3, node_data = { x = 7, y = 9,"
                  " hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } } }"),
              0);
    const vorn_engine::NodePtr node = vorn_engine::GetNodeByNameTyped("bomb", 100);
    EXPECT_EQ(node->TypeId(), 0);
    EXPECT_EQ(node->GetId(), "b");
    EXPECT_EQ(node->GetLayer(), 3);
    EXPECT_EQ(node->GetData().x, 7);
}

}  // namespace
