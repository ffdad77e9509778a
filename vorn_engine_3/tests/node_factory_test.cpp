/*
 * Builds nodes from Lua descriptors and compares the result with what the factory is expected to
 * give. A test writes a global NODES table, asks for a node by name or loads a descriptor
 * directly, then reads back the node's fields, children and fx. The fixture registers two test
 * types and turns the game log into short strings, so a fallback is judged both by the node
 * returned and by the line it logged. Creator registrations last for the whole process and the log
 * grows during a test, so the tests allow for what earlier steps left behind.
 */
#include "engine_fixture.h"
#include "node_test_util.h"

#include "vorn_lua.h"
#include "vorn_node_factory.h"

#include <gmock/gmock.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using vorn_engine::NodePtr;

// Test-only types, away from the numbers the engine and the game use.
const int kTypeA = 41;
const int kTypeB = 42;
const int kUnregistered = 77;

template <int kType>
class TypedNode : public vorn_engine::Node {
public:
    int TypeId() const override { return kType; }
    // Reads a key that the common fields do not have, so a test can tell that loading went through
    // the override of the registered type.
    void LoadFields(const vorn_engine::StackValue& descriptor) override {
        own_key = descriptor.GetField("own_key").ToString();
    }
    std::string own_key;
};

// Being a template without captures, each instantiation is an ordinary function whose address can
// be registered as a creator for its type number.
template <int kType>
NodePtr CreateTyped() {
    return std::make_shared<TypedNode<kType>>();
}

class NodeFactoryTest : public vorn_test::EngineFixture {
protected:
    // The base fixture has to be up before the engine core is initialised, and the core before
    // creators are registered. A failed ASSERT here makes gtest skip the test body.
    void SetUp() override {
        EngineFixture::SetUp();
        ASSERT_TRUE(vorn_engine::InitCore());
        // One process may run several tests: the second registration is refused, harmlessly.
        vorn_engine::RegisterNodeCreator(kTypeA, &CreateTyped<kTypeA>);
        vorn_engine::RegisterNodeCreator(kTypeB, &CreateTyped<kTypeB>);
    }

    // Takes a Lua table expression and replaces the whole NODES global, so entries from an earlier
    // call are gone. The ASSERT leaves this helper only; the calling test goes on.
    void Nodes(const std::string& lua) {
        ASSERT_EQ(vorn_engine::DoLuaString("NODES = " + lua), 0);
    }

    // "Level: message" of each line the factory logged, in order.
    std::vector<std::string> FactoryLog() const {
        // Reads the log from its beginning each time, so the result is cumulative within a test. A
        // line such as "time | Error   | node [nope] not found. | at vorn_node_factory.cpp:9"
        // becomes "Error: node [nope] not found".
        std::vector<std::string> lines;
        std::istringstream log(ReadUserFile("game.log"));
        // Starting the marker with the message's closing dot does two jobs: it picks the factory's
        // lines and cuts the dot off the message.
        const std::string source = ". | at vorn_node_factory.cpp:";
        for (std::string line; std::getline(log, line);) {
            const size_t end = line.find(source);
            if (end == std::string::npos) continue;
            const size_t level = line.find(" | ") + 3;
            const size_t bar = line.find('|', level);
            std::string name = line.substr(level, bar - level);
            // The level may be padded with spaces before its bar; they go, so that the expected
            // strings need no padding.
            name.erase(name.find_last_not_of(' ') + 1);
            // The message begins two characters after the bar, past the bar and one space, and
            // runs up to the marker; hence the length end - bar - 2.
            lines.push_back(name + ": " + line.substr(bar + 2, end - bar - 2));
        }
        return lines;
    }
};

// Comparing one vector of ten floats shows all the values in a single failure. The comparison is
// exact, which suits defaults of 0 and 1.
void ExpectDefaultData(const NodePtr& node) {
    const vorn_engine::NodeData& d = node->GetData();
    EXPECT_EQ(std::vector<float>({d.x, d.y, d.z, d.angle, d.hscale, d.vscale, d.r, d.g, d.b, d.a}),
              std::vector<float>({0, 0, 0, 0, 1, 1, 1, 1, 1, 1}));
}

void ExpectPlainDefaults(const NodePtr& node) {
    ExpectDefaultData(node);
    EXPECT_EQ(node->TypeId(), 0);
    EXPECT_EQ(node->GetId(), "");
    EXPECT_TRUE(node->IsAlive());
    EXPECT_EQ(node->GetChildCount(), 0);
}

TEST_F(NodeFactoryTest, EveryFallBackLogsItsLineAndGivesAUsableNode) {
    struct Case {
        const char* what;
        std::string nodes;
        // A function rather than a node, because the lookup must run after the loop has installed
        // this case's NODES table.
        std::function<NodePtr()> ask;
        std::vector<std::string> log;
        int type;
        std::string id;  // "" when the descriptor must not have been loaded
    };
    // The inner lambda keeps just the pointer, which is enough because the names passed in are
    // string literals.
    const auto by_name = [](const char* name) { return [name] { return vorn_engine::GetNodeByName(name); }; };
    const auto typed = [](const char* name, int type) {
        return [name, type] { return vorn_engine::GetNodeByNameTyped(name, type); };
    };
    const std::string a = "{ type = 41, id = 'a', node_data = { x = 5, hscale = 1, vscale = 1 } }";
    // With a wrong or missing entry the node still has the required type, 42, but no descriptor
    // data. An unregistered type in a descriptor falls back to type 0 and does load the data,
    // hence id "u". When both the required type and the entry are missing, the type is reported
    // first.
    const Case cases[] = {
        {"missing entry", "{}", by_name("nope"), {"Error: node [nope] not found"}, 0, ""},
        {"NODES not a table", "5", by_name("nope"), {"Error: node [nope] not found"}, 0, ""},
        {"missing typed entry", "{}", typed("nope", kTypeB), {"Error: node [nope] not found"}, kTypeB, ""},
        {"wrong type", "{ a = " + a + " }", typed("a", kTypeB),
         {"Error: node [a] has type 41, required type 42"}, kTypeB, ""},
        {"unregistered type", "{ u = { type = 77, id = 'u' } }", by_name("u"),
         {"Critical: node with id 77 not registered in factory"}, 0, "u"},
        {"unregistered required type, missing entry", "{}", typed("nope", kUnregistered),
         {"Critical: node with id 77 not registered in factory", "Error: node [nope] not found"}, 0, ""},
        {"descriptor that is not a table", "{ n = 5 }",
         [] { return vorn_engine::NodeFactory::LoadNode(vorn_engine::LuaState::Instance().GetGlobal("NODES").GetField("n")); },
         {"Error: NodeFactory::LoadNode : wrong node descriptor"}, 0, ""},
        {"right type", "{ a = " + a + " }", typed("a", kTypeA), {}, kTypeA, "a"},
    };
    // Number of log lines already accounted for; each case compares just the lines after it, since
    // the log is not emptied between cases.
    size_t logged = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Nodes(c.nodes);
        const NodePtr node = c.ask();
        // Fatal on purpose: the checks below dereference the node.
        ASSERT_TRUE(node);
        const std::vector<std::string> log = FactoryLog();
        EXPECT_EQ(std::vector<std::string>(log.begin() + static_cast<std::ptrdiff_t>(logged), log.end()), c.log);
        logged = log.size();
        EXPECT_EQ(node->TypeId(), c.type);
        EXPECT_EQ(node->GetId(), c.id);
        if (c.id.empty()) {
            // A scale of 1 is the default of a node that loaded nothing; node_data that leaves the
            // scales out would give 0 instead.
            EXPECT_FLOAT_EQ(node->GetData().hscale, 1);
        }
    }
    // NODES still holds the last case's table, which has no such entry, so this is once more the
    // missing-entry fallback, now checked field by field.
    ExpectPlainDefaults(vorn_engine::GetNodeByName("nope"));
}

TEST_F(NodeFactoryTest, MalformedDataGivesDefaultsWithoutALogLine) {
    struct Case {
        const char* what;
        const char* descriptor;
        std::function<void(const NodePtr&)> check;
    };
    // Bad node_data must not stop the other fields: the id is still read while position, scales
    // and colour keep their defaults.
    const auto defaults_with_id = [](const NodePtr& n) {
        ExpectDefaultData(n);
        EXPECT_EQ(n->GetId(), "d");
    };
    // Missing node_data and incomplete node_data differ. Without the table both scales stay 1;
    // with a table that omits them they become 0, while a missing colour stays at 1.
    const Case cases[] = {
        {"no node_data", "{ id = 'd' }", defaults_with_id},
        {"node_data not a table", "{ id = 'd', node_data = 'x' }", defaults_with_id},
        {"colour not a table", "{ node_data = { x = 3, hscale = 1, color = 'red' } }",
         [](const NodePtr& n) {
             EXPECT_FLOAT_EQ(n->GetData().x, 3);
             EXPECT_FLOAT_EQ(n->GetData().r, 1);
             EXPECT_FLOAT_EQ(n->GetData().a, 1);
         }},
        {"no colour", "{ node_data = { } }", [](const NodePtr& n) { EXPECT_FLOAT_EQ(n->GetData().g, 1); }},
        {"no scales", "{ node_data = { x = 1 } }",
         [](const NodePtr& n) {
             EXPECT_FLOAT_EQ(n->GetData().hscale, 0);
             EXPECT_FLOAT_EQ(n->GetData().vscale, 0);
         }},
        {"children as a string", "{ children = 'leaf' }",
         [](const NodePtr& n) { EXPECT_EQ(n->GetChildCount(), 0); }},
        {"fx_end_coords as a number", "{ fx_end_coords = 5 }",
         [](const NodePtr& n) {
             EXPECT_FLOAT_EQ(n->GetFxEndPoint().x, -1000);
             EXPECT_FLOAT_EQ(n->GetFxEndPoint().y, -1000);
         }},
        {"no type", "{ id = 'd' }", [](const NodePtr& n) { EXPECT_EQ(n->TypeId(), 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The extra leaf entry makes the children = 'leaf' case meaningful: the name could be
        // resolved, yet a bare string in place of a list must add no child.
        Nodes(std::string("{ d = ") + c.descriptor + ", leaf = { } }");
        c.check(vorn_engine::GetNodeByName("d"));
    }
    // One check covers all the cases, as the log is cumulative.
    EXPECT_THAT(FactoryLog(), IsEmpty());
}

TEST_F(NodeFactoryTest, ADescriptorFillsTheCommonFieldsTheOwnKeysAndTheChildren) {
    // The entry's own coordinates are all zero, so an fx that goes from (10, 20) to (300, 400)
    // must have taken both ends from the node's descriptor.
    vorn_test::SetFxTable("{ glide = { pos = { 0, 0, 0, 0 }, motion = { type = 1 }, velocity = { data = { 0, 100, 100 } } } }");
    Nodes(R"({
        leaf = { id = 'leaf', node_data = { x = 1, hscale = 1, vscale = 1 },
                 children = { { id = 'grandchild' } } },
        tree = {
            id = 'tree', layer = 2.7, vivid = 1, die_with_fx_stop = true,
            node_data = { x = 10, y = 20, z = 3, angle = 0.5, hscale = 2, vscale = 4,
                          color = { 128, 255, 0, 51 } },
            fx_end_coords = { 300, 400 }, fx = 'glide',
            children = { 'leaf', { type = 41, id = 'nested', own_key = 'mine' }, 5, 'leaf' },
        },
    })");
    const NodePtr tree = vorn_engine::GetNodeByName("tree");

    EXPECT_EQ(tree->GetId(), "tree");
    // The fraction is dropped, not rounded: 2.7 gives layer 2.
    EXPECT_EQ(tree->GetLayer(), 2);
    EXPECT_TRUE(tree->IsVivid());
    EXPECT_TRUE(tree->GetDieWithFxStop());
    const vorn_engine::NodeData& d = tree->GetData();
    EXPECT_EQ(std::vector<float>({d.x, d.y, d.z, d.angle, d.hscale, d.vscale}),
              std::vector<float>({10, 20, 3, 0.5f, 2, 4}));
    // Colours are listed alpha first and scaled from 0-255 to 0-1: { 128, 255, 0, 51 } gives a =
    // 0.502, r = 1, g = 0, b = 0.2.
    EXPECT_NEAR(d.a, 128 / 255.0f, 1e-6);
    EXPECT_NEAR(d.r, 1, 1e-6);
    EXPECT_NEAR(d.g, 0, 1e-6);
    EXPECT_NEAR(d.b, 0.2f, 1e-6);
    EXPECT_FLOAT_EQ(tree->GetLoadedData().x, 10);

    // The fx starts at the loaded position and ends where the descriptor says.
    ASSERT_TRUE(tree->GetFx());
    vorn_engine::Fx& fx = *tree->GetFx();
    EXPECT_FLOAT_EQ(fx.GetTime(), 0);
    EXPECT_EQ(std::vector<float>({fx.GetX(), fx.GetY()}), std::vector<float>({10, 20}));
    // One step long enough to complete the motion, so the fx rests exactly on its end point.
    fx.Update(100);
    EXPECT_EQ(std::vector<float>({fx.GetX(), fx.GetY()}), std::vector<float>({300, 400}));

    // A name, a nested descriptor, a number (nothing), the same name again.
    ASSERT_EQ(tree->GetChildCount(), 3);
    const NodePtr first = tree->GetChild(0), nested = tree->GetChild(1), last = tree->GetChild(2);
    EXPECT_EQ(first->GetId(), "leaf");
    EXPECT_EQ(last->GetId(), "leaf");
    // Naming an entry twice builds it twice, down to the grandchildren, so no node is shared
    // between two places in the tree.
    EXPECT_NE(first, last);
    EXPECT_NE(first->GetChild(0), last->GetChild(0));
    EXPECT_EQ(first->GetChild(0)->GetId(), "grandchild");
    EXPECT_EQ(first->GetChild(0)->GetParent(), first.get());
    EXPECT_EQ(nested->TypeId(), kTypeA);
    // The cast fits because type 41 is created by CreateTyped<kTypeA>.
    EXPECT_EQ(static_cast<TypedNode<kTypeA>&>(*nested).own_key, "mine");
    for (const NodePtr& child : tree->GetChildren()) {
        EXPECT_EQ(child->GetParent(), tree.get());
        EXPECT_FALSE(child->IsInScene());
    }
    EXPECT_FALSE(tree->HasParent());
    EXPECT_THAT(FactoryLog(), IsEmpty());
}

TEST_F(NodeFactoryTest, EachCallBuildsFreshNodesFromTheCurrentTable) {
    Nodes("{ n = { id = 'first' } }");
    const NodePtr one = vorn_engine::GetNodeByName("n");
    // Holding the first node while the second is built rules out a reused address, so different
    // pointers do mean different nodes.
    EXPECT_NE(one, vorn_engine::GetNodeByName("n"));
    Nodes("{ n = { id = 'second' } }");
    EXPECT_EQ(vorn_engine::GetNodeByName("n")->GetId(), "second");
}

TEST_F(NodeFactoryTest, ATypeKeepsItsFirstCreator) {
    // Type 0 is already taken once the core is initialised, and the refusal leaves the existing
    // creator in place.
    EXPECT_FALSE(vorn_engine::RegisterNodeCreator(0, &CreateTyped<kTypeA>));
    EXPECT_EQ(vorn_engine::CreateNodeByType(0)->TypeId(), 0);
    EXPECT_FALSE(vorn_engine::RegisterNodeCreator(kTypeA, &CreateTyped<kTypeB>));
    EXPECT_EQ(vorn_engine::CreateNodeByType(kTypeA)->TypeId(), kTypeA);
    // Create gives an empty pointer for an unknown type, whereas CreateNodeByType falls back to
    // type 0. Each call logs its own line, so two are expected.
    EXPECT_FALSE(vorn_engine::NodeFactoryInstance().Create(kUnregistered));
    EXPECT_EQ(vorn_engine::CreateNodeByType(kUnregistered)->TypeId(), 0);
    EXPECT_THAT(FactoryLog(), ElementsAre("Critical: node with id 77 not registered in factory",
                                          "Critical: node with id 77 not registered in factory"));
}

TEST_F(NodeFactoryTest, TheContentsSampleTreeIsAParentWithTwoChildren) {
    ASSERT_EQ(vorn_engine::DoLuaFile(std::string(QUORVANE_CONTENT_DIR) + "/vorn_engine.lua"), 0);
    const NodePtr tree = vorn_engine::GetNodeByName("sample_tree");
    // World positions are worked out by the transform pass, so it has to run before they are read.
    tree->UpdateTransform(true);
    ASSERT_EQ(tree->GetChildCount(), 2);
    EXPECT_EQ(tree->GetChild(0)->GetId(), "sample_left");
    EXPECT_EQ(tree->GetChild(1)->GetId(), "sample_leaf");
    EXPECT_FLOAT_EQ(tree->GetChild(0)->GetWorldData().x, 796);
    EXPECT_FLOAT_EQ(tree->GetChild(1)->GetWorldData().x, 924);
    EXPECT_THAT(FactoryLog(), IsEmpty());
}

}  // namespace
