// The particle-system node: loading, start at the first drawing, its ends of life, Fire and
// Stop, independent clones, and the node's world data reaching its particles.
#include "particle_fixture.h"

#include "vorn_node_factory.h"
#include "vorn_ps_node.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using vorn_engine::ParticleSystemNodePtr;

// The templates and the frame length are chosen together: in 1/8 s an emitter at 8 a second makes
// one particle, and a life of 0.5 s lasts four frames. These times are exact in binary, so the
// tests can compare whole counts.
class ParticleSystemNodeTest : public vorn_test::ParticleFixture {
protected:
    // The nodes text is joined to the same script and not run after it, because data is a local
    // function that a second script could not see. data(a, s) sets the alpha, the first value of
    // color, and both scales; left out, they are 255 and 1. The 0.375 s duration of short is three
    // frames of emission.
    void StartNodes(const std::string& nodes) {
        StartWith(R"(
            PS.short = { emitters = { point({ duration = 0.375, emission_rate = 8, time_to_live_min = 0.5,
                                             time_to_live_max = 0.5 }) } }
            PS.endless = { emitters = { point({ emission_rate = 8, time_to_live_min = 0.5,
                                               time_to_live_max = 0.5 }) } }
            local function data(a, s)
                return { x = 100, y = 50, hscale = s or 1, vscale = s or 1, color = { a or 255, 255, 255, 255 } }
            end
            )" + nodes);
    }

    // Frames of 1/8 s (one particle a frame at 8 a second): the node updated, then drawn as
    // the scene would.
    void Frames(const vorn_engine::NodePtr& node, int frames, std::vector<int>* live = nullptr) {
        RunFrames(
            frames, 0.125f,
            [node, live] {
                node->Update();
                // Counted after the update and before the drawing, so the first count still
                // belongs to the system before its start. The cast is unchecked: when live is
                // given, the node must be a particle-system node.
                if (live) live->push_back(std::static_pointer_cast<vorn_engine::ParticleSystemNode>(node)->GetSystem()->LiveCount());
            },
            [node] {
                // The transform has to be current before the drawing, since the first drawing
                // takes the system to the node's place.
                node->UpdateTransform();
                vorn_engine::RenderTreeSorted(node);
            });
    }
};

// The flags may be given as true or as 1, and are false when the entry leaves them out. The plain
// node is updated before any drawing to show that its system runs even then, and that the start
// throws those particles away.
TEST_F(ParticleSystemNodeTest, TheDescriptorGivesTheFlagsAndASystemThatStartsAtTheFirstDrawing) {
    StartNodes(R"(NODES.n = { type = 3, ps_file = "endless", die_with_ps_stop = true,
                              live_until_all_particles_die = 1, node_data = data() }
                  NODES.plain = { type = 3, ps_file = "endless", node_data = data() })");
    const ParticleSystemNodePtr n = vorn_engine::GetParticleSystemNode("n");
    EXPECT_EQ(n->TypeId(), 3);
    EXPECT_TRUE(n->GetDieWithPsStop());
    EXPECT_TRUE(n->GetLiveUntilAllParticlesDie());
    const ParticleSystemNodePtr plain = vorn_engine::GetParticleSystemNode("plain");
    EXPECT_FALSE(plain->GetDieWithPsStop());
    EXPECT_FALSE(plain->GetLiveUntilAllParticlesDie());
    // Updated but never drawn: the unfired five-second phase emits at the old origin.
    RunFrames(3, 0.125f, [plain] { plain->Update(); });
    EXPECT_EQ(plain->GetSystem()->LiveCount(), 3);
    EXPECT_EQ(plain->GetSystem()->GetX(), 0);
    // The first drawing moves the system to the node and starts it afresh.
    plain->UpdateTransform();
    Drawn([&] { plain->Render(); });
    EXPECT_EQ(plain->GetSystem()->LiveCount(), 0);
    EXPECT_EQ(plain->GetSystem()->GetX(), 100);
    // A node made by the factory has nothing to fire.
    const ParticleSystemNodePtr bare = std::static_pointer_cast<vorn_engine::ParticleSystemNode>(
        vorn_engine::CreateNodeByType(3));
    EXPECT_FALSE(bare->Fire());
    // With no entry loaded, Stop passes without effect and Render draws no quads.
    bare->Stop();
    EXPECT_TRUE(Drawn([&] { bare->Render(); }).empty());
}

TEST_F(ParticleSystemNodeTest, WithDieWithPsStopTheNodeGoesAfterItsLastParticle) {
    StartNodes(R"(NODES.n = { type = 3, ps_file = "short", die_with_ps_stop = true, node_data = data() })");
    const ParticleSystemNodePtr n = vorn_engine::GetParticleSystemNode("n");
    std::vector<int> live;
    // Counting frames from 1, frames 2 to 4 emit one particle each. The one born in frame 2 is
    // gone in frame 6 and the last, born in frame 4, in frame 8. The remaining frames show that
    // updating an ended node brings nothing back.
    Frames(n, 12, &live);
    // The unfired phase's particle goes at the first drawing; then three frames of emission,
    // lives of four frames, and the update that finds none left ends the node.
    EXPECT_EQ(live, (std::vector<int>{1, 1, 2, 3, 3, 2, 1, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(n->IsAlive());
}

// Without live_until_all_particles_die, Die ends the node at once even with particles in the air.
// With it, Die stops the emission and turns on die_with_ps_stop, so the node ends by the same path
// as one whose emission ran out.
TEST_F(ParticleSystemNodeTest, AKilledNodeGoesAtOnceUnlessItLetsItsParticlesLiveOut) {
    StartNodes(R"(NODES.lingers = { type = 3, ps_file = "endless", live_until_all_particles_die = true, node_data = data() }
                  NODES.plain = { type = 3, ps_file = "endless", node_data = data() })");
    const ParticleSystemNodePtr plain = vorn_engine::GetParticleSystemNode("plain");
    Frames(plain, 3);
    plain->Die();
    EXPECT_FALSE(plain->IsAlive());

    const ParticleSystemNodePtr lingers = vorn_engine::GetParticleSystemNode("lingers");
    Frames(lingers, 8);
    const int before = lingers->GetSystem()->LiveCount();
    // With no particles at this point, the node would have nothing to wait for and the checks
    // below would prove little.
    ASSERT_GT(before, 0);
    lingers->Die();
    EXPECT_TRUE(lingers->IsAlive());
    EXPECT_TRUE(lingers->GetDieWithPsStop());
    EXPECT_FALSE(lingers->GetSystem()->IsActive());
    std::vector<int> live;
    Frames(lingers, 8, &live);
    // With emission stopped the count may only fall. Lives of four frames are over well within the
    // eight run here.
    for (size_t i = 1; i < live.size(); ++i) EXPECT_LE(live[i], live[i - 1]);
    EXPECT_EQ(live.back(), 0);
    EXPECT_FALSE(lingers->IsAlive());
}

// Fire only notes a request: the old particles stay until the next drawing, which empties the
// system and starts it again.
TEST_F(ParticleSystemNodeTest, FireRestartsAtTheNextDrawingAndStopEmptiesTheSystem) {
    StartNodes(R"(NODES.n = { type = 3, ps_file = "endless", node_data = data() })");
    const ParticleSystemNodePtr n = vorn_engine::GetParticleSystemNode("n");
    Frames(n, 4);
    EXPECT_GT(n->GetSystem()->LiveCount(), 0);
    EXPECT_TRUE(n->Fire());
    // Nothing happens before the drawing.
    EXPECT_GT(n->GetSystem()->LiveCount(), 0);
    n->UpdateTransform();
    Drawn([&] { n->Render(); });
    EXPECT_EQ(n->GetSystem()->LiveCount(), 0);
    Frames(n, 3);
    EXPECT_GT(n->GetSystem()->LiveCount(), 0);
    // Stop also cancels a start asked for.
    n->Fire();
    n->Stop();
    EXPECT_EQ(n->GetSystem()->LiveCount(), 0);
    Frames(n, 3);
    EXPECT_EQ(n->GetSystem()->LiveCount(), 0);
    // Without die_with_ps_stop an empty, stopped system does not end its node, so it can be fired
    // again.
    EXPECT_TRUE(n->IsAlive());
}

// The clone shares the template but has particle objects of its own, equal in age to the
// originals, so stopping one system leaves the other as it was.
TEST_F(ParticleSystemNodeTest, AClonesSystemIsACopyThatRunsOnItsOwn) {
    StartNodes(R"(NODES.n = { type = 3, ps_file = "endless", die_with_ps_stop = true, node_data = data() })");
    const ParticleSystemNodePtr n = vorn_engine::GetParticleSystemNode("n");
    Frames(n, 3);
    const ParticleSystemNodePtr copy = std::dynamic_pointer_cast<vorn_engine::ParticleSystemNode>(n->Clone());
    ASSERT_TRUE(copy);
    ASSERT_NE(copy->GetSystem(), n->GetSystem());
    EXPECT_TRUE(copy->GetDieWithPsStop());
    EXPECT_EQ(copy->GetSystem()->GetTemplate(), n->GetSystem()->GetTemplate());
    const int count = n->GetSystem()->LiveCount();
    ASSERT_EQ(copy->GetSystem()->LiveCount(), count);
    for (int i = 0; i < count; ++i) {
        EXPECT_NE(copy->GetSystem()->LiveParticles()[i], n->GetSystem()->LiveParticles()[i]);
        EXPECT_EQ(copy->GetSystem()->LiveParticles()[i]->age, n->GetSystem()->LiveParticles()[i]->age);
    }
    n->Stop();
    EXPECT_EQ(copy->GetSystem()->LiveCount(), count);
    Frames(copy, 2);
    EXPECT_EQ(n->GetSystem()->LiveCount(), 0);
    // The count is 2 when cloned, and two frames add two more before the oldest particle's four
    // frames are over. A copy that started afresh at its first drawing would have only 1 here.
    EXPECT_EQ(copy->GetSystem()->LiveCount(), count + 2);
}

// The node stands at x = 100 and the emitter 10 to its right, which gives 110 at scale 1 and 100 +
// 2 * 10 = 120 at scale 2. The 8 wide sprite becomes 16 wide.
TEST_F(ParticleSystemNodeTest, TheNodesAlphaAndScaleReachItsParticles) {
    StartNodes(R"(PS.still = { emitters = { point({ position = { 10, 0 }, emission_rate = 8 }) } }
                  NODES.half = { type = 3, ps_file = "still", node_data = data(127) }
                  NODES.double = { type = 3, ps_file = "still", node_data = data(255, 2) })");
    for (const char* name : {"half", "double"}) {
        SCOPED_TRACE(name);
        const ParticleSystemNodePtr n = vorn_engine::GetParticleSystemNode(name);
        // Two frames are needed: the first ends with the start that empties the system, and the
        // second emits the particle drawn below.
        Frames(n, 2);
        n->UpdateTransform();
        const std::vector<platform::Quad> quads = Drawn([&] { n->Render(); });
        ASSERT_FALSE(quads.empty());
        const bool doubled = std::string(name) == "double";
        const QuadShape s = ShapeOf(quads[0]);
        // The default scaling: sprites doubled, and positions spread twice as far.
        EXPECT_NEAR(s.x, doubled ? 120 : 110, 1e-3f);
        EXPECT_NEAR(s.width, doubled ? 16 : 8, 1e-3f);
        // The alpha is the top byte of the colour. One step of difference is allowed for rounding.
        EXPECT_NEAR(static_cast<int>(quads[0].v[0].col >> 24), doubled ? 255 : 127, 1);
    }
}

// The default template has nothing to emit, so with die_with_ps_stop the node is over within its
// first frame.
TEST_F(ParticleSystemNodeTest, AMissingOrWrongEntryGivesANodeThatShowsNothing) {
    StartNodes(R"(NODES.missing = { type = 3, ps_file = "nope", die_with_ps_stop = true, node_data = data() }
                  NODES.image = { type = 1, image = "dot", node_data = data() })");
    const ParticleSystemNodePtr missing = vorn_engine::GetParticleSystemNode("missing");
    EXPECT_EQ(LogCount("| Warning   | particle system template [nope] not exist. using default. | at "), 1);
    Frames(missing, 1);
    EXPECT_FALSE(missing->IsAlive());
    const ParticleSystemNodePtr image = vorn_engine::GetParticleSystemNode("image");
    // A node of the wrong type gives an error line and a node object that cannot fire, not a null
    // pointer.
    ASSERT_TRUE(image);
    EXPECT_EQ(LogCount("| Error     | node [image] has type 1, required type 3. | at "), 1);
    EXPECT_FALSE(image->Fire());
}

}  // namespace
