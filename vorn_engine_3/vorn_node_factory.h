// Nodes by type number and by name: creators per type, and the loader of the NODES
// descriptors. Asking for a node always yields one; what goes wrong is logged.
#pragma once

#include "vorn_lua.h"
#include "vorn_node.h"

#include <boost/function.hpp>

#include <string>
#include <unordered_map>

namespace vorn_engine {

using NodeCreator = boost::function<NodePtr()>;

class NodeFactory {
public:
    NodeFactory();

    // False, keeping the first, when the id already has a creator.
    bool RegisterNodeCreator(int type_id, const NodeCreator& creator);
    // Empty, and logged, for an id without creator.
    NodePtr Create(int type_id) const;
    // The node a descriptor table describes; a plain node for anything else.
    static NodePtr LoadNode(const StackValue& descriptor);

private:
    std::unordered_map<int, NodeCreator> creators_;
};

// The one factory, with the built-in types, made on first use.
NodeFactory& NodeFactoryInstance();

bool RegisterNodeCreator(int type_id, const NodeCreator& creator);
NodePtr CreatePlainNode();
NodePtr MakePlainNode();
// Create, falling back to a plain node.
NodePtr CreateNodeByType(int type_id);
// The NODES entry of that name, loaded; a plain node when there is none.
NodePtr GetNodeByName(const std::string& name);
// A node of the required type, loaded only when the entry has that type.
NodePtr GetNodeByNameTyped(const std::string& name, int required_type);
// Reads the common keys, the type's own keys and the children into the node.
void LoadNodeDescriptor(Node& node, const StackValue& descriptor);
void ReadNodeData(NodeData& target, const StackValue& node_data);

}  // namespace vorn_engine
