/*
 * Builds node trees from the Lua table NODES. A type number picks a creator, the node it returns
 * is filled from the descriptor table, and the children named or written there go through the same
 * loading. The creators sit in one shared factory, so a type has to be registered before a
 * descriptor that uses it is loaded; until then a plain node stands in.
 */
#include "vorn_node_factory.h"

#include "vorn_log.h"

#include <boost/format.hpp>

namespace vorn_engine {

namespace {

const int kPlainNodeType = 0;

void LogNodeNotFound(const std::string& name) {
    VORN_LOGF(LOG_ERROR, boost::format("node [%1%] not found") % name);
}

// The NODES entry of that name; nil when NODES itself is not a table.
StackValue FindDescriptor(const std::string& name) {
    const StackValue nodes = LuaState::Instance().GetGlobal("NODES");
    // GetField throws on a value that is not a table, so callers test the result with IsTable,
    // which covers a missing NODES and a missing entry alike.
    return nodes.IsTable() ? nodes.GetField(name) : nodes;
}

void LoadChildren(Node& node, const StackValue& children) {
    // A string here would give its length; only a table lists children.
    if (!children.IsTable()) return;
    const int count = children.Length();
    node.ReserveChildren(count);
    for (int i = 1; i <= count; ++i) {
        // A table is a descriptor written in place, a string names a NODES entry, and other values
        // are skipped. An unknown name still adds a plain node.
        const StackValue entry = children.GetAt(i);
        NodePtr child;
        if (entry.IsTable())
            child = NodeFactory::LoadNode(entry);
        else if (entry.Type() == Lua::TYPE_STRING)
            child = GetNodeByName(entry.ToString());
        if (child) node.AddChild(child, true);
    }
}

}  // namespace

NodeFactory::NodeFactory() {
    // The other built-in types (1 image, 2 alpha window, 3 particle system, 4 text,
    // 5 image grid, 7 lightning) are registered by their own modules.
    creators_.reserve(100);
    // The member, not the free function of that name, which would ask for the shared factory while
    // it is still being constructed.
    RegisterNodeCreator(kPlainNodeType, &CreatePlainNode);
}

bool NodeFactory::RegisterNodeCreator(int type_id, const NodeCreator& creator) {
    return creators_.emplace(type_id, creator).second;
}

NodePtr NodeFactory::Create(int type_id) const {
    const auto it = creators_.find(type_id);
    if (it != creators_.end()) return it->second();
    VORN_LOGF(LOG_CRITICAL, boost::format("node with id %1% not registered in factory") % type_id);
    return NodePtr();
}

NodePtr NodeFactory::LoadNode(const StackValue& descriptor) {
    if (!descriptor.IsTable()) {
        VORN_LOG(LOG_ERROR, "NodeFactory::LoadNode : wrong node descriptor");
        return MakePlainNode();
    }
    // A missing type reads as 0, the plain node. With an unregistered type the common keys and
    // children still load, but the type's own keys are ignored, since the plain LoadFields is
    // empty.
    const NodePtr node = CreateNodeByType(descriptor.GetField("type").ToInt());
    LoadNodeDescriptor(*node, descriptor);
    return node;
}

NodeFactory& NodeFactoryInstance() {
    static NodeFactory factory;
    return factory;
}

bool RegisterNodeCreator(int type_id, const NodeCreator& creator) {
    return NodeFactoryInstance().RegisterNodeCreator(type_id, creator);
}

NodePtr CreatePlainNode() { return std::make_shared<Node>(); }

NodePtr MakePlainNode() { return CreatePlainNode(); }

NodePtr CreateNodeByType(int type_id) {
    NodePtr node = NodeFactoryInstance().Create(type_id);
    return node ? node : MakePlainNode();
}

NodePtr GetNodeByName(const std::string& name) {
    const StackValue descriptor = FindDescriptor(name);
    if (!descriptor.IsTable()) {
        LogNodeNotFound(name);
        return MakePlainNode();
    }
    return NodeFactory::LoadNode(descriptor);
}

NodePtr GetNodeByNameTyped(const std::string& name, int required_type) {
    // Made before the checks, so that a missing entry or one of another type still gives a node of
    // the required type, with default data.
    const NodePtr node = CreateNodeByType(required_type);
    const StackValue descriptor = FindDescriptor(name);
    if (!descriptor.IsTable()) {
        LogNodeNotFound(name);
        return node;
    }
    const int type = descriptor.GetField("type").ToInt();
    if (type != required_type) {
        VORN_LOGF(LOG_ERROR, boost::format("node [%1%] has type %2%, required type %3%") % name %
                                 type % required_type);
        return node;
    }
    LoadNodeDescriptor(*node, descriptor);
    return node;
}

void ReadNodeData(NodeData& target, const StackValue& node_data) {
    // Missing or malformed data gives the defaults rather than a Lua::Error.
    target = NodeData();
    if (!node_data.IsTable()) return;
    // A key missing from a table that exists reads as 0, not as the default: {x = 5} gives hscale
    // and vscale 0, while no table at all gives 1. A missing colour stays at 1 in every channel.
    const auto number = [&node_data](const char* key) {
        return static_cast<float>(node_data.GetField(key).ToNumber());
    };
    target.x = number("x");
    target.y = number("y");
    target.angle = number("angle");
    target.hscale = number("hscale");
    target.vscale = number("vscale");
    const StackValue color_table = node_data.GetField("color");
    if (color_table.IsTable()) {
        const ColorRGBA color = ColorFromLua(color_table);
        target.r = color.r;
        target.g = color.g;
        target.b = color.b;
        target.a = color.a;
    }
    target.z = number("z");
}

// The fx starts from the x and y just loaded. LoadFields runs after the common keys, so a type may
// override them, and the children come last.
void LoadNodeDescriptor(Node& node, const StackValue& descriptor) {
    node.SetId(descriptor.GetField("id").ToString());
    NodeData data;
    ReadNodeData(data, descriptor.GetField("node_data"));
    node.SetLoadedData(data);
    node.SetLayer(descriptor.GetField("layer").ToInt());
    node.SetVivid(descriptor.GetField("vivid").ToBool());
    node.SetDieWithFxStop(descriptor.GetField("die_with_fx_stop").ToBool());

    LuaVector fx_end{kFxUnsetCoord, kFxUnsetCoord};
    const StackValue end_coords = descriptor.GetField("fx_end_coords");
    if (end_coords.IsTable()) fx_end = ReadLuaVector(end_coords);
    node.SetFxEndPoint(fx_end);
    const std::string fx_name = descriptor.GetField("fx").ToString();
    if (!fx_name.empty()) node.StartFxBetween(fx_name, data.x, data.y, fx_end.x, fx_end.y);

    node.LoadFields(descriptor);
    LoadChildren(node, descriptor.GetField("children"));
}

}  // namespace vorn_engine
