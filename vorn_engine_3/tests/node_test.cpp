/*
 * Exercises nodes on their own and in trees: world transforms, visibility, drawing order, parent
 * links, death, cloning and the fx that can drive a node. The fixtures build trees of named nodes
 * that record their names in a shared list when drawn, so drawing order is compared as a list of
 * strings. World data and effective visibility come from UpdateTransform, which therefore runs
 * before a draw or a world-data check. Update is the pass that runs node logic, copies fx values
 * into the node and drops dead children. TreeTest adds a fixed seven-node tree and NodeFxTest a
 * small FX table.
 */
#include "node_test_util.h"

#include "vorn_node.h"
#include "vorn_scene.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using vorn_engine::Node;
using vorn_engine::NodeData;
using vorn_engine::NodePtr;
using vorn_test::Named;
using vorn_test::NamedNode;

const float kPi = 3.14159265f;

// Depth and colour are not set here and keep NodeData's own initial values; callers that need them
// set them afterwards.
NodeData Data(float x, float y, float angle = 0, float hscale = 1, float vscale = 1) {
    NodeData d;
    d.x = x, d.y = y, d.angle = angle, d.hscale = hscale, d.vscale = vscale;
    return d;
}

// Works on its own copy, so it can wrap a Data(...) call inside a case table.
NodeData Tinted(NodeData d, float r, float g, float b, float a) {
    d.r = r, d.g = g, d.b = b, d.a = a;
    return d;
}

// Compares field by field so that a failure names the field. The tolerances are needed because kPi
// is rounded, so a quarter turn leaves a tiny remainder where the exact result would be 0.
void ExpectData(const NodeData& actual, const NodeData& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4);
    EXPECT_NEAR(actual.y, expected.y, 1e-4);
    EXPECT_NEAR(actual.z, expected.z, 1e-4);
    EXPECT_NEAR(actual.angle, expected.angle, 1e-5);
    EXPECT_NEAR(actual.hscale, expected.hscale, 1e-5);
    EXPECT_NEAR(actual.vscale, expected.vscale, 1e-5);
    EXPECT_NEAR(actual.r, expected.r, 1e-5);
    EXPECT_NEAR(actual.g, expected.g, 1e-5);
    EXPECT_NEAR(actual.b, expected.b, 1e-5);
    EXPECT_NEAR(actual.a, expected.a, 1e-5);
}

// Each node alive until the test ends, whoever else drops it.
class NodeTest : public ::testing::Test {
protected:
    // The scene is shared by the whole process, while nodes write to this fixture's drawn list.
    // Clearing it here keeps nodes from staying there after the list is gone and from being
    // counted by the next test.
    void TearDown() override { vorn_engine::ClearScene(); }

    // The fixture stores no reference of its own: the caller's pointer and the parents' child
    // lists keep the node alive, which the tests that reset a pointer depend on.
    std::shared_ptr<NamedNode> Make(const std::string& name, float z = 0, int layer = 0) {
        return Named(name, &drawn, z, layer);
    }

    // Names in the order the nodes were drawn. It is only appended to, so a test clears it before
    // a draw it wants to see alone.
    std::vector<std::string> drawn;
};

TEST_F(NodeTest, WorldDataComesFromTheParentsWorldData) {
    struct Case {
        const char* what;
        NodeData parent, child, expected;
    };
    // A child's offset is scaled, then turned, then added to the parent's position. In the first
    // case (10, 0) times 2 is (20, 0), a quarter turn makes it (0, 20), and from (100, 50) that
    // lands on (100, 70). With scales 2 and 3, (5, 5) becomes (10, 15) and lands on (110, 65).
    const Case cases[] = {
        {"scaled, then turned a quarter", Data(100, 50, kPi / 2, 2), Data(10, 0), Data(100, 70, kPi / 2, 2)},
        {"each axis its own scale", Data(100, 50, 0, 2, 3), Data(5, 5), Data(110, 65, 0, 2, 3)},
        {"half a turn", Data(100, 50, kPi), Data(10, 4), Data(90, 46, kPi)},
        {"angles add, scales multiply", Data(0, 0, 0.5f, 2, 3), Data(0, 0, 0.25f, 0.5f, 2),
         Data(0, 0, 0.75f, 1, 6)},
        {"colours multiply", Tinted(Data(0, 0), 0.5f, 1, 0.5f, 0.5f), Tinted(Data(0, 0), 0.5f, 0.25f, 1, 0.5f),
         Tinted(Data(0, 0), 0.25f, 0.25f, 0.5f, 0.25f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const NodePtr parent = Make("p");
        const NodePtr child = Make("c");
        parent->SetData(c.parent);
        child->SetData(c.child);
        parent->AddChild(child);
        parent->UpdateTransform(true);
        // A node without a parent has its own data as world data.
        ExpectData(parent->GetWorldData(), c.parent);
        ExpectData(child->GetWorldData(), c.expected);
    }
}

TEST_F(NodeTest, ATreeIsTransformedFromTheRootDownInOnePass) {
    const NodePtr root = Make("r"), mid = Make("m"), leaf = Make("l");
    for (const NodePtr& n : {root, mid, leaf}) n->SetPosition(10, 0);
    root->AddChild(mid);
    mid->AddChild(leaf);
    root->UpdateTransform(true);
    // Three offsets of 10 add up to 30 in one call, which works only if each parent's world data
    // is ready before its child's is computed.
    EXPECT_FLOAT_EQ(leaf->GetWorldData().x, 30);
    // Without children only the node itself moves on.
    root->SetPosition(20, 0);
    root->UpdateTransform(false);
    EXPECT_FLOAT_EQ(root->GetWorldData().x, 20);
    // Still 10 + 10 from the previous pass; had the child been transformed again, it would be at
    // 30.
    EXPECT_FLOAT_EQ(mid->GetWorldData().x, 20);
}

TEST_F(NodeTest, DepthAddsUpWithinALayerOnly) {
    struct Case {
        int parent_layer, child_layer;
        float parent_z, child_z, expected;
    };
    // The parent's depth counts when both layers are equal: 5 + 3 = 8 on layer 0 and -2 + 0.5 =
    // -1.5 on layer 7. On differing layers, higher or lower, the child's own depth stands alone.
    const Case cases[] = {
        {0, 0, 5, 3, 8},
        {0, 1, 5, 3, 3},
        {7, 7, -2, 0.5f, -1.5f},
        {2, 1, 4, 0, 0},
    };
    for (const Case& c : cases) {
        const NodePtr parent = Make("p", c.parent_z, c.parent_layer);
        const NodePtr child = Make("c", c.child_z, c.child_layer);
        parent->AddChild(child);
        parent->UpdateTransform(true);
        EXPECT_FLOAT_EQ(child->GetWorldData().z, c.expected)
            << c.parent_layer << "/" << c.child_layer << " " << c.parent_z << "+" << c.child_z;
    }
}

TEST_F(NodeTest, HiddenNodesHideTheirWholeSubtree) {
    struct Case {
        const char* hidden;
        std::vector<std::string> tree_order, sorted_order;
    };
    // All depths are equal here, so the two orders differ just by the walk: RenderTree finishes
    // a's subtree before b, while sorted drawing keeps the collected order, with a and b ahead of
    // a1.
    const Case cases[] = {
        {"", {"r", "a", "a1", "b"}, {"r", "a", "b", "a1"}},
        {"r", {}, {}},
        {"a", {"r", "b"}, {"r", "b"}},
        {"a1", {"r", "a", "b"}, {"r", "a", "b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hidden);
        const auto r = Make("r"), a = Make("a"), a1 = Make("a1"), b = Make("b");
        r->AddChild(a);
        r->AddChild(b);
        a->AddChild(a1);
        for (const auto& n : {r, a, a1, b}) n->SetVisible(n->Name() != c.hidden);
        // Needed after SetVisible, since drawing goes by the visibility worked out in this pass.
        r->UpdateTransform(true);
        drawn.clear();
        r->RenderTree(true);
        EXPECT_EQ(drawn, c.tree_order);
        drawn.clear();
        vorn_engine::RenderTreeSorted(r);
        EXPECT_EQ(drawn, c.sorted_order);
    }
}

TEST_F(NodeTest, VisibilityTakesEffectAtTheNextTransform) {
    const auto parent = Make("p"), child = Make("c");
    parent->AddChild(child);
    parent->UpdateTransform(true);
    parent->SetVisible(false);
    // The child still has the result of the last transform, even though its parent has just been
    // hidden.
    EXPECT_TRUE(child->IsEffectivelyVisible());
    parent->UpdateTransform(true);
    EXPECT_FALSE(child->IsEffectivelyVisible());
    // Hiding a parent leaves the child's own flag alone, so showing the parent again brings the
    // child back without touching it.
    EXPECT_TRUE(child->IsVisible());
    parent->SetVisible(true);
    parent->UpdateTransform(true);
    EXPECT_TRUE(child->IsEffectivelyVisible());
}

// r: a (a1 (a1x), a2), b (b1)
class TreeTest : public NodeTest {
protected:
    void SetUp() override {
        r = Make("r"), a = Make("a"), b = Make("b"), a1 = Make("a1"), a2 = Make("a2"), a1x = Make("a1x"),
        b1 = Make("b1");
        r->AddChild(a);
        r->AddChild(b);
        a->AddChild(a1);
        a->AddChild(a2);
        a1->AddChild(a1x);
        b->AddChild(b1);
    }

    // The cast is unchecked, so each node passed in must be a NamedNode, as the ones made by Make
    // are.
    std::vector<std::string> Names(const std::vector<NodePtr>& nodes) {
        std::vector<std::string> names;
        for (const NodePtr& n : nodes) names.push_back(static_cast<NamedNode&>(*n).Name());
        return names;
    }

    // The transform comes first because sorting uses world depth, and the list is cleared so that
    // the result holds this draw alone.
    std::vector<std::string> DrawSorted() {
        r->UpdateTransform(true);
        drawn.clear();
        vorn_engine::RenderTreeSorted(r);
        return drawn;
    }

    // These members own the nodes as well, so one removed from the tree lives on until its member
    // is reset.
    std::shared_ptr<NamedNode> r, a, b, a1, a2, a1x, b1;
};

TEST_F(TreeTest, DescendantsAreCollectedChildrenFirstThenEachChildsOwn) {
    std::vector<NodePtr> list;
    vorn_engine::CollectDescendants(r, list, true);
    // Not level by level: after r's children a and b comes everything under a, including a1x, and
    // b1 follows last. This order also settles ties in sorted drawing.
    EXPECT_THAT(Names(list), ElementsAre("a", "b", "a1", "a2", "a1x", "b1"));
    list.clear();
    vorn_engine::CollectDescendants(r, list, false);
    EXPECT_THAT(Names(list), ElementsAre("a", "b"));
}

TEST_F(TreeTest, UnsortedDrawingGoesDepthFirst) {
    r->UpdateTransform(true);
    r->RenderTree(true);
    EXPECT_THAT(drawn, ElementsAre("r", "a", "a1", "a1x", "a2", "b", "b1"));
    drawn.clear();
    r->RenderTree(false);
    EXPECT_THAT(drawn, ElementsAre("r"));
}

TEST_F(TreeTest, SortedDrawingKeepsTheCollectedOrderForTies) {
    EXPECT_THAT(DrawSorted(), ElementsAre("r", "a", "b", "a1", "a2", "a1x", "b1"));
}

TEST_F(TreeTest, SortedDrawingGoesByLayerThenWorldDepth) {
    // World depths: a1x 0.5; r, a, a1 1 (a tie); b1 1.5; b 3. a2 is alone on layer 1,
    // where its parent's depth does not count.
    r->SetZ(1);
    b->SetZ(2);
    b1->SetZ(-1.5f);
    a1x->SetZ(-0.5f);
    a2->SetLayer(1);
    // Layer is compared before depth, so even -100 does not bring a2 ahead of the nodes on layer
    // 0.
    a2->SetZ(-100);
    EXPECT_THAT(DrawSorted(), ElementsAre("a1x", "r", "a", "a1", "b1", "b", "a2"));
}

// The order is kept between draws and sorted again after any change it depends on.
TEST_F(TreeTest, SortedDrawingFollowsChangesBetweenDraws) {
    EXPECT_THAT(DrawSorted(), ElementsAre("r", "a", "b", "a1", "a2", "a1x", "b1"));
    EXPECT_THAT(DrawSorted(), ElementsAre("r", "a", "b", "a1", "a2", "a1x", "b1")) << "nothing changed";
    b->SetZ(-1);  // b and b1 go first once the transform has run
    // b1 has depth 0 of its own, so its world depth becomes -1 as well. The tie with b is settled
    // by the collected order, parent first.
    EXPECT_THAT(DrawSorted(), ElementsAre("b", "b1", "r", "a", "a1", "a2", "a1x"));
    a2->SetLayer(1);
    EXPECT_THAT(DrawSorted(), ElementsAre("b", "b1", "r", "a", "a1", "a1x", "a2"));
    const auto c = Make("c", -2);
    a1x->AddChild(c);
    // The new node's parents are all at depth 0, so its world depth is -2, in front of b at -1.
    EXPECT_THAT(DrawSorted(), ElementsAre("c", "b", "b1", "r", "a", "a1", "a1x", "a2"));
    // Takes a1x and c out of the drawing too, since they hang below a1.
    a->RemoveChild(a1);
    EXPECT_THAT(DrawSorted(), ElementsAre("b", "b1", "r", "a", "a2"));
    b->Kill();
    // Kill only marks b; it leaves r's list in this update, so the next draw has neither b nor b1.
    r->Update(true);  // drops the dead child
    EXPECT_THAT(DrawSorted(), ElementsAre("r", "a", "a2"));
}

TEST_F(NodeTest, SortedDrawingKeepsTiesInOrderInAWideTree) {
    // Wide enough that a sort without a tie rule would reorder equal nodes.
    const auto root = Make("root", 1);
    std::vector<std::string> low, high;
    for (int i = 0; i < 64; ++i) {
        const std::string name = std::to_string(i);
        // True for multiples of 3: 22 of the 64 children get depth -1, the other 42 get 0.
        const float z = (i * 7) % 3 == 0 ? -1.0f : 0.0f;
        root->AddChild(Make(name, z));
        (z < 0 ? low : high).push_back(name);
    }
    // The root's depth of 1 puts the first group at world depth 0 and the second at 1, level with
    // the root. The root is drawn before its equals because it comes before its children in the
    // collected order.
    std::vector<std::string> expected = low;
    expected.push_back("root");
    expected.insert(expected.end(), high.begin(), high.end());
    root->UpdateTransform(true);
    vorn_engine::RenderTreeSorted(root);
    EXPECT_EQ(drawn, expected);
}

TEST_F(TreeTest, ChildrenAreFoundByIndexAndRemovedByPointer) {
    EXPECT_EQ(r->GetChild(1), b);
    // An index below zero or past the end gives an empty pointer instead of failing.
    for (const int bad : {-1, 2, 100}) EXPECT_FALSE(r->GetChild(bad)) << bad;

    r->RemoveChild(a1);  // not r's child: nothing changes
    EXPECT_EQ(r->GetChildCount(), 2);
    EXPECT_EQ(a1->GetParent(), a.get());

    const auto c = Make("c");
    r->AddChild(c);
    r->RemoveChild(b);
    EXPECT_FALSE(b->HasParent());
    EXPECT_THAT(Names(r->GetChildren()), ElementsAre("a", "c"));

    a->RemoveAllChildren();
    EXPECT_EQ(a->GetChildCount(), 0);
    EXPECT_FALSE(a1->HasParent());
    EXPECT_FALSE(a2->HasParent());
}

TEST_F(TreeTest, AChildAddedToASecondParentStaysInTheFirstList) {
    // AddChild changes the parent link but does not take the node out of the old parent's list, so
    // a1 is now in two lists and points to b.
    b->AddChild(a1);
    EXPECT_EQ(a1->GetParent(), b.get());
    EXPECT_EQ(a->GetChild(0), a1);
    // The first parent going away clears only the links that point to it.
    std::weak_ptr<Node> watch = a;
    // r's list and the fixture's member are the two owners of a, so both must let go before it is
    // destroyed; the ASSERT confirms that it is.
    r->RemoveChild(a);
    a.reset();
    ASSERT_TRUE(watch.expired());
    EXPECT_EQ(a1->GetParent(), b.get());
    EXPECT_FALSE(a2->HasParent());
}

TEST_F(TreeTest, DyingWithChildrenKillsTheSubtreeAndTheParentDropsIt) {
    a->Die(true);
    for (const auto& n : {a, a1, a2, a1x}) EXPECT_FALSE(n->IsAlive()) << n->Name();
    EXPECT_TRUE(b->IsAlive());
    // Death marks nodes without changing the lists: a keeps its children and r keeps a until r is
    // next updated.
    EXPECT_EQ(a->GetChildCount(), 2);
    EXPECT_EQ(r->GetChildCount(), 2);
    r->Update(true);
    EXPECT_THAT(Names(r->GetChildren()), ElementsAre("b"));
    EXPECT_TRUE(a->IsFinished());
}

TEST_F(TreeTest, DyingAloneHandsTheChildrenToTheParent) {
    a->Die(false);
    EXPECT_FALSE(a->IsAlive());
    EXPECT_EQ(a->GetChildCount(), 0);
    // The children are appended after b, in their old order. The dead node itself stays listed
    // until r's next update.
    EXPECT_THAT(Names(r->GetChildren()), ElementsAre("a", "b", "a1", "a2"));
    EXPECT_EQ(a1->GetParent(), r.get());
    EXPECT_TRUE(a1->IsAlive());
    // Only the direct children move up; a1 keeps its own subtree.
    EXPECT_EQ(a1->GetChild(0), a1x);

    r->Die(false);  // no parent: the children are let go
    EXPECT_FALSE(b->HasParent());
    EXPECT_EQ(r->GetChildCount(), 0);
}

// Die calls the virtual Kill, so a class may refuse to die by overriding it. The subtree is ended
// all the same, down to a1x.
TEST_F(TreeTest, AKillThatKeepsTheNodeAliveStillEndsItsChildren) {
    struct Lingering : NamedNode {
        using NamedNode::NamedNode;
        void Kill() override { ++kills; }
        int kills = 0;
    };
    const auto node = std::make_shared<Lingering>("l", &drawn);
    node->AddChild(a);
    node->Die(true);
    EXPECT_EQ(node->kills, 1);
    EXPECT_TRUE(node->IsAlive());
    EXPECT_FALSE(a->IsAlive());
    EXPECT_FALSE(a1x->IsAlive());
}

// Mended: a dropped child used to keep pointing at the parent, which could be gone when
// the child was next transformed.
TEST_F(TreeTest, ADeadChildDroppedByItsParentLosesTheLink) {
    a->SetPosition(100, 0);
    a1->SetPosition(10, 0);
    a1->Kill();
    a->Update(true);
    // The link has to go when the parent drops the child: a is destroyed next, and transforming a1
    // with the link in place would read a node that no longer exists.
    EXPECT_FALSE(a1->HasParent());
    r->RemoveChild(a);
    a.reset();
    a1->UpdateTransform(true);
    // With no parent, a1 stands at its own 10, not at 100 + 10. Its child has no offset and shares
    // that place.
    EXPECT_FLOAT_EQ(a1->GetWorldData().x, 10);
    EXPECT_FLOAT_EQ(a1x->GetWorldData().x, 10);
}

// Mended: the copy used to keep the original's parent link, so it was placed as a child
// of a node that does not hold it.
TEST_F(TreeTest, ACloneOfAChildHasNoParent) {
    a->SetPosition(100, 0);
    a1->SetPosition(10, 0);
    const NodePtr copy = a1->Clone(true);
    EXPECT_FALSE(copy->HasParent());
    copy->UpdateTransform(true);
    // The copy takes the position relative to the old parent as its own, so it lands on 10 and not
    // on 110.
    EXPECT_FLOAT_EQ(copy->GetWorldData().x, 10);
    // Cloned children point to the cloned parent, not to the original.
    EXPECT_EQ(copy->GetChild(0)->GetParent(), copy.get());
    // Dropping the original parent leaves the copy untouched.
    r->RemoveChild(a);
    a.reset();
    copy->UpdateTransform(true);
    EXPECT_FLOAT_EQ(copy->GetWorldData().x, 10);
}

TEST_F(TreeTest, ACloneIsANewTreeOfTheSameTypesAndData) {
    a->SetId("node a");
    // The second argument passes the layer on to the descendants; the loop below expects layer 3
    // on each copied node.
    a->SetLayer(3, true);
    a->SetPosition(4, 5);
    a->SetVivid(true);
    a1->SetVisible(false);
    const NodePtr copy = a->Clone(true);

    // CollectDescendants appends and leaves out the node it starts from, so each list is given its
    // root first.
    std::vector<NodePtr> originals{a}, copies{copy};
    vorn_engine::CollectDescendants(a, originals, true);
    vorn_engine::CollectDescendants(copy, copies, true);
    // Fatal because the loop indexes both lists by the same counter; equal name lists also mean
    // equal lengths.
    ASSERT_EQ(Names(copies), Names(originals));
    for (size_t i = 0; i < copies.size(); ++i) {
        EXPECT_NE(copies[i], originals[i]);
        EXPECT_NE(std::dynamic_pointer_cast<NamedNode>(copies[i]), nullptr);
        EXPECT_EQ(copies[i]->GetLayer(), 3);
        EXPECT_EQ(copies[i]->IsVisible(), originals[i]->IsVisible());
    }
    EXPECT_EQ(copy->GetId(), "node a");
    EXPECT_TRUE(copy->IsVivid());
    EXPECT_FLOAT_EQ(copy->GetPosition().y, 5);
    // The original tree is as it was.
    EXPECT_THAT(Names(a->GetChildren()), ElementsAre("a1", "a2"));
    EXPECT_EQ(a1->GetParent(), a.get());
    EXPECT_EQ(a->GetParent(), r.get());

    const NodePtr alone = a->Clone(false);
    // Without children the copy is a single node, and the original keeps its two.
    EXPECT_EQ(alone->GetChildCount(), 0);
    EXPECT_EQ(a->GetChildCount(), 2);
}

TEST_F(TreeTest, ACloneOfASceneNodeStaysOutOfTheSceneWithItsChildren) {
    vorn_engine::AddToScene(r);
    const NodePtr copy = a->Clone(true);
    EXPECT_FALSE(copy->IsInScene());
    EXPECT_FALSE(copy->GetChild(0)->IsInScene());
    // Adding r put its whole tree of seven nodes into the scene. The copy of a has four nodes, so
    // a clone that joined the scene would have raised the count to 11.
    EXPECT_EQ(vorn_engine::Scene::Instance().Nodes().size(), 7u);
}

TEST_F(TreeTest, AClassWithoutItsOwnCloneSelfClonesToAPlainNode) {
    struct Uncloned : Node {
        int TypeId() const override { return 55; }
    };
    const auto node = std::make_shared<Uncloned>();
    node->AddChild(a);
    const NodePtr copy = node->Clone(true);
    // The type is lost in such a copy: it comes out as type 0 rather than 55. The children are
    // cloned by their own classes and still attached.
    EXPECT_EQ(copy->TypeId(), 0);
    EXPECT_EQ(copy->GetChildCount(), 1);
}

TEST_F(TreeTest, UpdateSkipsInactiveNodesAndReachesChildrenAddedDuringTheWalk) {
    // An inactive node stops the walk at itself, so a1 below it is not updated either, while b's
    // branch runs as usual.
    a->SetActive(false);
    r->Update(true);
    EXPECT_EQ(r->updates, 1);
    EXPECT_EQ(a->updates, 0);
    EXPECT_EQ(a1->updates, 0);
    EXPECT_EQ(b1->updates, 1);

    // b dies alone during its own update: its child moves to r and is updated in this pass.
    struct DiesAlone : NamedNode {
        using NamedNode::NamedNode;
        void UpdateSelf() override { Die(false); }
    };
    const auto dying = std::make_shared<DiesAlone>("d", &drawn);
    // The orphan is appended to r's list while r is walking it, so the walk must cope with a list
    // that grows. A count of 1 shows the orphan was neither missed nor updated twice.
    const auto orphan = Make("o");
    dying->AddChild(orphan);
    r->AddChild(dying);
    r->Update(true);
    EXPECT_EQ(orphan->updates, 1);
    EXPECT_EQ(orphan->GetParent(), r.get());
}

// Effects from an FX table of the test's own; without a running engine the frame delta is 0,
// so the tests advance an fx by hand.
class NodeFxTest : public NodeTest {
protected:
    // glide moves along a path of length 500 at speed 100; still has no motion at all; pose
    // changes angle, scales and colour; pop has a lifetime of 0 and so ends at its first update.
    // The table is replaced before each test.
    void SetUp() override {
        vorn_test::SetFxTable(R"({
            glide = { pos = { 0, 0, 300, 400 }, motion = { type = 1 }, velocity = { data = { 0, 100, 100 } } },
            pose = { pos = { 0, 0, 0, 0 }, angle = { data = { 0, 90, 90 } }, hscale = { data = { 0, 2, 2 } },
                     vscale = { data = { 0, 3, 3 } }, color_a = { data = { 0, 204, 204 } },
                     color_r = { data = { 0, 51, 51 } }, color_g = { data = { 0, 102, 102 } },
                     color_b = { data = { 0, 153, 153 } } },
            still = { pos = { 0, 0, 0, 0 }, hscale = { data = { 0, 2, 2 } } },
            pop = { pos = { 0, 0, 0, 0 }, stopflags = 1, lifetime = 0 },
        })");
    }
};

TEST_F(NodeFxTest, StartFxRunsFromTheCurrentPositionToTheEntrysOwnEnd) {
    const auto node = Make("n");
    node->SetPosition(30, 40);
    node->StartFx("glide");
    ASSERT_TRUE(node->GetFx());
    vorn_engine::Fx& fx = *node->GetFx();
    EXPECT_FLOAT_EQ(fx.GetX(), 30);
    EXPECT_FLOAT_EQ(fx.GetY(), 40);
    fx.Update(100);
    // Stepping the fx does not move the node; the node takes over the fx's values in its own
    // update.
    node->Update(false);
    EXPECT_FLOAT_EQ(node->GetPosition().x, 300);
    EXPECT_FLOAT_EQ(node->GetPosition().y, 400);
}

TEST_F(NodeFxTest, TheFxDecidesPositionAngleScalesAndColourButNotDepth) {
    const auto node = Make("n", 7);
    node->SetPosition(5, 6);
    node->StartFx("pose");
    NodeData direct = Tinted(Data(100, 100, 1, 1, 1), 1, 1, 1, 1);
    direct.z = 7;
    // SetData writes the node's values without telling the fx, so the next update puts the
    // position back to (5, 6), where the fx was started. Depth is left alone and stays 7.
    node->SetData(direct);  // lasts until the next update only
    node->Update(false);
    // The table gives the angle in degrees and colours in 0-255: 90 becomes kPi / 2, and 51, 102,
    // 153 and 204 become 0.2, 0.4, 0.6 and 0.8.
    NodeData expected = Tinted(Data(5, 6, kPi / 2, 2, 3), 0.2f, 0.4f, 0.6f, 0.8f);
    expected.z = 7;
    ExpectData(node->GetData(), expected);
}

TEST_F(NodeFxTest, SetPositionMovesTheFxStartAndRestartsOnlyWhenAsked) {
    struct Case {
        const char* fx;
        bool restart;
        float x, y, time;
    };
    // After 0.5 at speed 100, glide has covered 50 of the 500 between (0, 0) and (300, 400), a
    // tenth of the way, which is (30, 40). A restart sets the time back to 0 and begins from the
    // new point (8, 9).
    const Case cases[] = {
        // A running motion keeps its course until the next restart.
        {"glide", false, 30, 40, 0.5f},
        {"glide", true, 8, 9, 0},
        // Without a motion the new start point shows at once.
        {"still", false, 8, 9, 0.5f},
        {"still", true, 8, 9, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fx) + (c.restart ? " restarted" : " moved"));
        const auto node = Make("n");
        node->StartFx(c.fx);
        node->GetFx()->Update(0.5f);
        node->SetPosition(8, 9, c.restart);
        node->Update(false);
        EXPECT_NEAR(node->GetPosition().x, c.x, 1e-4);
        EXPECT_NEAR(node->GetPosition().y, c.y, 1e-4);
        EXPECT_FLOAT_EQ(node->GetFx()->GetTime(), c.time);
    }
}

TEST_F(NodeFxTest, AFinishedFxEndsTheNodeAndItsSubtreeOnlyWhenAsked) {
    for (const bool die : {false, true}) {
        const auto parent = Make("p"), node = Make("n"), child = Make("c");
        parent->AddChild(node);
        node->AddChild(child);
        node->SetDieWithFxStop(die);
        node->StartFx("pop");
        parent->Update(true);
        EXPECT_EQ(node->IsAlive(), !die);
        EXPECT_EQ(child->IsAlive(), !die);
        // The first pass ends the node and its child; the second lets the parent drop the dead
        // node, so the count is read after it.
        parent->Update(true);
        EXPECT_EQ(parent->GetChildCount(), die ? 0 : 1);
    }
}

TEST_F(NodeFxTest, ACloneRunsItsOwnCopyOfTheFx) {
    const auto node = Make("n");
    node->StartFx("glide");
    node->GetFx()->Update(0.5f);
    const NodePtr copy = node->Clone(true);
    ASSERT_TRUE(copy->GetFx());
    EXPECT_NE(copy->GetFx(), node->GetFx());
    // The motion has to be copied along with the fx; a shared one would let the copy's steps move
    // the original.
    EXPECT_NE(copy->GetFx()->GetMotion(), node->GetFx()->GetMotion());
    EXPECT_FLOAT_EQ(copy->GetFx()->GetTime(), 0.5f);
    copy->GetFx()->Update(0.25f);
    // 0.5 + 0.25 at speed 100 is 75 along the path, and three fifths of that is x = 45. The
    // original stays at 50 along, x = 30.
    EXPECT_FLOAT_EQ(copy->GetFx()->GetX(), 45);
    EXPECT_FLOAT_EQ(node->GetFx()->GetTime(), 0.5f);
    EXPECT_FLOAT_EQ(node->GetFx()->GetX(), 30);
}

TEST_F(NodeFxTest, ANameFXLacksStillReplacesTheOldFxAndHoldsTheNodeAtItsStart) {
    const auto node = Make("n");
    node->SetPosition(1, 2);
    node->StartFx("still");
    // Keeping the old fx alive stops the new one from getting its address, so the comparison below
    // proves a replacement.
    const vorn_engine::FxPtr first = node->GetFx();
    node->StartFx("missing");
    ASSERT_TRUE(node->GetFx());
    EXPECT_NE(node->GetFx(), first);
    // Each value set here differs from what the update should restore: position (1, 2), angle 0,
    // scales 1 and the node's own colour.
    node->SetData(Tinted(Data(50, 60, 1, 4, 5), 0, 0, 0, 0));
    node->Update(true);
    // It animates no colour channel: the node shows its own colour, not the one set meanwhile.
    ExpectData(node->GetData(), Data(1, 2));
    EXPECT_FALSE(node->GetFx()->IsFinished());
    EXPECT_TRUE(node->IsAlive());
}

}  // namespace
