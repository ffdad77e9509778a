// Node type 100, the bomb node. It is a plain node until the bomb node is built, so that
// descriptors of type 100 already load.
#pragma once

#include "vorn_node.h"

// The creator of type 100: a new node built like a plain one; never fails.
vorn_engine::NodePtr bomb_node_create();
// Registers type 100 with the node factory; false when it already has a creator.
bool register_bomb_node_type();
