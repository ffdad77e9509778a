// The staged loader: 21 steps from 0 to 110, each working step once, the sound effects in
// their order, the shared resource groups, and nothing more once done.
#include "sound_registry.h"
#include "staged_loader.h"
#include "call_record.h"

#include "engine_fixture.h"
#include "vorn_resource_manager.h"

#include <gmock/gmock.h>

#include <boost/format.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// The order matters: the groups load one per working step, from progress 40 for "0" up to 80 for
// "1003".
const char* const shared_groups[] = {"0", "1000", "1001", "1002", "1003"};

class StagedLoaderTest : public vorn_test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The progress value and the ray nodes are globals that outlive a test, so they are reset
        // both here and in TearDown.
        loading_progress = 0;
        loader_nodes_release();
        call_hook = [this](const char* call) { calls_.push_back(call); };
        std::filesystem::create_directories(root_ / "program" / "gfx");
        std::filesystem::copy_file(std::string(QUORVANE_GENERATED_CONTENT_DIR) + "/gfx/panel.png",
                                   root_ / "program" / "gfx" / "panel.png");
        // Each sound effect on a file of its own name, so the loads show their order.
        std::string script =
            "NODES = {} SOUNDS = {} TEXTURES = {}\n"
            "NODES.rays_01 = { type = 0, id = 'rays_01' }\n"
            "NODES.rays_01_light = { type = 0, id = 'rays_01_light' }\n";
        // Four backslashes here become two in the script and one in the path Lua sees, as in
        // sfx\name.wav.
        for (const char* name : sound_effect_names)
            script += (boost::format("SOUNDS.%1% = { 'sfx\\\\%1%.wav', 0, false, 100 }\n") % name).str();
        for (const char* group : shared_groups)
            script += (boost::format("TEXTURES.tex_%1% = { file = 'gfx\\\\panel.png', group = '%1%' }\n") % group).str();
        WriteProgramFile("vorn_engine.lua", script);
        ASSERT_TRUE(vorn_engine::InitCore());
        // Forgets the audio calls made while the engine started, so the tests count only what the
        // loader itself causes.
        audio_->ClearCalls();
    }

    void TearDown() override {
        // The hook captures this fixture, so it must be gone before the fixture is destroyed.
        call_hook.clear();
        loader_nodes_release();
        loading_progress = 0;
        EngineFixture::TearDown();
    }

    std::vector<std::string> SampleLoads() const {
        std::vector<std::string> paths;
        for (const std::string& call : audio_->Calls())
            if (call.compare(0, 11, "LoadSample(") == 0) paths.push_back(call);
        return paths;
    }

    static bool GroupLoaded(const char* group) {
        return vorn_engine::FindResourceByName(std::string("tex_") + group)->IsLoaded();
    }

    std::vector<std::string> calls_;
};

TEST_F(StagedLoaderTest, TwentyOneStepsReach110AndTheNextCallDoesNothing) {
    std::vector<int> progress;
    // Twenty calls add 5 each and reach 100; the twenty-first jumps from 100 to 110.
    for (int call = 0; call < 21; ++call) {
        EXPECT_TRUE(loading_step());
        progress.push_back(loading_progress);
    }
    EXPECT_THAT(progress, ElementsAre(5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90,
                                      95, 100, 110));
    // The steps 5, 15, ..., 95 and 100 wait; the working steps do not.
    EXPECT_EQ(system_->Sleeps(), std::vector<uint32_t>(11, 10u));

    // Snapshots for the twenty-second call, which must still return true but add no wait, no audio
    // call and no hooked call.
    const size_t loads = audio_->Calls().size();
    const std::vector<std::string> calls = calls_;
    EXPECT_TRUE(loading_step());
    EXPECT_EQ(loading_progress, loading_done);
    EXPECT_EQ(system_->Sleeps().size(), 11u);
    EXPECT_EQ(audio_->Calls().size(), loads);
    EXPECT_EQ(calls_, calls);
}

TEST_F(StagedLoaderTest, EachWorkingStepRunsAtItsProgressValue) {
    // Stops as soon as the target is reached, before the work belonging to that value has run; the
    // next loading_step does that work. The target must be a value the loader reaches, or the loop
    // passes it by.
    const auto step_to = [](int progress) {
        while (loading_progress < progress) loading_step();
    };
    step_to(20);
    // Arriving at 20 creates nothing yet; the call that moves progress from 20 to 25 creates both
    // nodes.
    EXPECT_FALSE(rays_node);
    loading_step();
    ASSERT_TRUE(rays_node);
    ASSERT_TRUE(rays_light_node);
    EXPECT_EQ(rays_node->GetId(), "rays_01");
    EXPECT_EQ(rays_light_node->GetId(), "rays_01_light");

    step_to(30);
    EXPECT_TRUE(SampleLoads().empty());
    loading_step();
    EXPECT_EQ(SampleLoads().size(), static_cast<size_t>(sound_effect_count));

    int progress = 40;
    // Checking each group just before and just after its own step shows that no earlier step loads
    // it. Group "1000", for example, is still unloaded at 50 and loaded once progress is 55.
    for (const char* group : shared_groups) {
        SCOPED_TRACE(group);
        step_to(progress);
        EXPECT_FALSE(GroupLoaded(group));
        loading_step();
        EXPECT_TRUE(GroupLoaded(group));
        progress += 10;
    }

    step_to(90);
    EXPECT_THAT(calls_, ElementsAre());
    loading_step();
    EXPECT_THAT(calls_, ElementsAre("tips_load", "trophies_load"));
    step_to(loading_done);
    // The same totals as before show that the remaining steps repeat neither the sounds nor the
    // two hooked loads.
    EXPECT_EQ(SampleLoads().size(), static_cast<size_t>(sound_effect_count));
    EXPECT_THAT(calls_, ElementsAre("tips_load", "trophies_load"));
}

TEST_F(StagedLoaderTest, SoundEffectsLoadInTheirListedOrder) {
    sounds_register();
    std::vector<std::string> expected;
    // The expected path is absolute and uses forward slashes, although the script gives a relative
    // one with a backslash.
    for (const char* name : sound_effect_names)
        expected.push_back((boost::format("LoadSample(%1%/sfx/%2%.wav, 3, false)") %
                            (root_ / "program").string() % name)
                               .str());
    EXPECT_THAT(SampleLoads(), ElementsAreArray(expected));
}

TEST_F(StagedLoaderTest, ProgressOffTheStepsIsLeftAlone) {
    // Being a multiple of five is not enough: -5, 105 and 115 match no step either. Such a value
    // never moves on by itself, so code looping until loading is done would not finish.
    for (int progress : {-5, 3, 101, 105, 115}) {
        loading_progress = progress;
        loading_step();
        EXPECT_EQ(loading_progress, progress);
    }
    EXPECT_TRUE(system_->Sleeps().empty());
    EXPECT_TRUE(audio_->Calls().empty());
}

}  // namespace
