#include "bomb_node.h"

#include "vorn_node_factory.h"

namespace {

const int bomb_node_type = 100;

}  // namespace

vorn_engine::NodePtr bomb_node_create() { return std::make_shared<vorn_engine::Node>(); }

bool register_bomb_node_type() {
    return vorn_engine::RegisterNodeCreator(bomb_node_type, &bomb_node_create);
}
