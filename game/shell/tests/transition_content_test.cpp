// The project's content gives the transitions and the loader what they ask for: effect nodes
// whose fx end, the rays nodes, every registered sound, and textures in the shared groups.
#include "sound_registry.h"
#include "transition_kinds.h"

#include "program_content_fixture.h"
#include "vorn_lua.h"
#include "vorn_node_factory.h"
#include "vorn_sound.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// An empty derived class gives both tests the content fixture under a suite name of their own.
class TransitionContentTest : public vorn_test::ProgramContentFixture {};

TEST_F(TransitionContentTest, EveryEffectNodeHasAnFxThatEnds) {
    std::set<std::string> names;
    for (int kind = 0; kind <= 46; ++kind) {
        if (const transition_kind_entry* entry = find_transition_kind(kind)) {
            // Many kinds share an effect, and the set folds them together. The cloud effects add a
            // start and an end node each, the two fades one node each, which makes the six
            // expected below.
            names.insert(transition_start_node(entry->effect));
            if (const char* end = transition_end_node(entry->effect)) names.insert(end);
        }
    }
    ASSERT_EQ(names.size(), 6u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const vorn_engine::NodePtr node = vorn_engine::GetNodeByName(name);
        EXPECT_EQ(node->GetId(), name);
        // The loop below dereferences the fx on every pass, so a node without one has to stop the
        // test here.
        ASSERT_TRUE(node->GetFx());
        // Well within the transitions' time limit.
        int frames = 0;
        // 180 frames of 1/60 s give an effect three seconds to end. The lower bound below rejects
        // one that is over within ten frames.
        for (; frames < 180 && !node->GetFx()->IsFinished(); ++frames) node->GetFx()->Update(1.0f / 60.0f);
        EXPECT_TRUE(node->GetFx()->IsFinished());
        EXPECT_GT(frames, 10);
    }
}

TEST_F(TransitionContentTest, LoaderFindsItsNodesSoundsAndGroups) {
    for (const char* name : {"rays_01", "rays_01_light"}) EXPECT_EQ(vorn_engine::GetNodeByName(name)->GetId(), name);
    for (const char* name : sound_effect_names) EXPECT_TRUE(vorn_engine::LoadSound(name)) << name;
    for (const char* name : {"trans_cloud_start", "trans_cloud_end", "music_menu"})
        EXPECT_TRUE(vorn_engine::LoadSound(name)) << name;

    std::set<std::string> groups;
    const vorn_engine::StackValue textures = vorn_engine::LuaState::Instance().GetGlobal("TEXTURES");
    // The set keeps each group once, so a count of 1 means at least one texture names it.
    for (const std::string& key : textures.GetKeys()) groups.insert(textures.GetField(key).GetField("group").ToString());
    for (const char* group : {"0", "1000", "1001", "1002", "1003"}) EXPECT_EQ(groups.count(group), 1u) << group;
}

}  // namespace
