// The background manager over the program's background scripts and scripts of the tests' own:
// texture groups, ambient sounds, the mask, unknown names and broken scripts.
#include "back_fixture.h"

#include "back_scene_table.h"

#include <algorithm>

namespace {

using back_test::BackFixture;

class BackManagerTest : public BackFixture {
protected:
    // "Play(" calls of the audio output in each frame.
    std::vector<int> PlaysPerFrame(int frames, float dt) {
        std::vector<int> plays;
        Frames(frames, dt, [&] {
            const auto& calls = audio_->Calls();
            plays.push_back(static_cast<int>(std::count_if(calls.begin(), calls.end(), [](const std::string& c) {
                return c.compare(0, 5, "Play(") == 0;
            })));
            audio_->ClearCalls();
        });
        return plays;
    }

    // Nothing of the bull loaded before: no groups, sounds or cloud set.
    void expectNothingOfTheBull() const {
        EXPECT_EQ(back_manager.group_count, 0);
        EXPECT_EQ(back_manager.sound_count, 0);
        EXPECT_TRUE(back_lua_state().GetGlobal("effectc_cloud_1").IsNil());
    }

    // Alpha of the last quad drawn in the last frame: the mask.
    // The alpha of the mask's veil over the last quad drawn.
    int MaskAlpha() const { return static_cast<int>(graphics_->Quads().back().veil >> 24); }
};

TEST_F(BackManagerTest, GroupsAreLoadedPerBackgroundAndReleasedOnTheNext) {
    load_back_config("g_back_e0_helios", 3);
    EXPECT_EQ(back_manager.group_count, 3);
    EXPECT_EQ(back_manager.groups[0], 2038);
    EXPECT_EQ(back_manager.groups[1], 100);
    // The scenario's own sky comes with its group; the other scenarios' skies stay unloaded.
    EXPECT_EQ(back_manager.groups[2], 383);
    EXPECT_TRUE(TextureLoaded("tex_gb38_back_3"));
    EXPECT_FALSE(TextureLoaded("tex_gb38_back_6"));
    EXPECT_TRUE(TextureLoaded("tex_gb38_temple"));
    EXPECT_TRUE(TextureLoaded("tex_gb_cloud_3"));
    EXPECT_TRUE(back_manager.active);

    load_back_config("g_back_chariot", 1);
    EXPECT_FALSE(TextureLoaded("tex_gb38_back_3"));
    EXPECT_FALSE(TextureLoaded("tex_gb_cloud_3"));
    EXPECT_TRUE(TextureLoaded("tex_gb6_fog"));

    unload_back();
    EXPECT_FALSE(back_manager.active);
    EXPECT_FALSE(back_manager.textures_loaded);
    EXPECT_FALSE(TextureLoaded("tex_gb6_fog"));
    // A second unload does nothing.
    unload_back();
    EXPECT_FALSE(TextureLoaded("tex_gb6_fog"));
}

TEST_F(BackManagerTest, EachScenarioLoadsOnlyTheSkyItShows) {
    // Scenarios without a sky of their own show the first.
    const struct {
        int scenario;
        int sky;
    } cases[] = {{1, 1}, {2, 2}, {7, 7}, {0, 1}, {8, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scenario);
        load_back_config("g_back_e0_helios", c.scenario);
        for (int sky = 1; sky <= 7; ++sky)
            EXPECT_EQ(TextureLoaded("tex_gb38_back_" + std::to_string(sky)), sky == c.sky) << sky;
        EXPECT_EQ(g_back_e0_helios.nodes[0]->GetId(), "gb38_back_" + std::to_string(c.sky));
    }
    unload_back();
    for (int sky = 1; sky <= 7; ++sky) EXPECT_FALSE(TextureLoaded("tex_gb38_back_" + std::to_string(sky))) << sky;
}

TEST_F(BackManagerTest, ReloadingTheBoatLoadsItsGroupsAgainAndMakesNewNodes) {
    load_back_config("g_back_boat", 1);
    const vorn_engine::NodePtr ship = g_back_boat.nodes[1];
    const vorn_engine::NodePtr mask = back_manager.mask_node;
    load_back_config("g_back_boat", 1);
    EXPECT_TRUE(TextureLoaded("tex_gb5_ship"));
    EXPECT_TRUE(TextureLoaded("tex_gb_cloud_1"));
    EXPECT_NE(g_back_boat.nodes[1], ship);
    EXPECT_EQ(g_back_boat.nodes[1]->GetId(), "gb5_ship");
    EXPECT_NE(back_manager.mask_node, mask);
}

TEST_F(BackManagerTest, AnAmbientSoundPlaysWhenMoreThanItsIntervalHasGathered) {
    // 125 ms frames; the first elapsed value (5000) already passes at the first update.
    WriteBackScript("g_back_sounds", R"(
        sounds = { sound_surr_num = 1, sound_surr_name = { "snd_gb_gulls" }, sound_surr_time = { { 5000, 5000 } } }
        mask_color = { 0, 0, 0, 0 })");
    load_back_config("g_back_sounds", 0);
    ASSERT_EQ(back_manager.sound_count, 1);
    EXPECT_EQ(back_manager.sounds[0].interval_ms, 5000);
    EXPECT_EQ(back_manager.sounds[0].elapsed_ms, 5000);
    const std::vector<int> plays = PlaysPerFrame(90, 0.125f);
    std::vector<int> expected(90, 0);
    expected[0] = expected[41] = expected[82] = 1;
    EXPECT_EQ(plays, expected);
}

TEST_F(BackManagerTest, IntervalsAreDrawnFromTheirRangeAndTheLongestBelowTheShortestGivesTheShortest) {
    WriteBackScript("g_back_sounds", R"(
        sounds = { sound_surr_num = 2, sound_surr_name = { "snd_gb_gulls", "snd_gb_surf" },
                   sound_surr_time = { { 1000, 3000 }, { 4000, 2000 } } }
        mask_color = { 0, 0, 0, 0 })");
    for (int load = 0; load < 20; ++load) {
        load_back_config("g_back_sounds", 0);
        EXPECT_GE(back_manager.sounds[0].interval_ms, 1000);
        EXPECT_LT(back_manager.sounds[0].interval_ms, 3000);
        EXPECT_GE(back_manager.sounds[0].elapsed_ms, 1000);
        EXPECT_EQ(back_manager.sounds[1].interval_ms, 4000);
        EXPECT_EQ(back_manager.sounds[1].elapsed_ms, 4000);
    }
}

TEST_F(BackManagerTest, AtMostTwentyAmbientSoundsAndNoneWithoutACount) {
    const struct {
        const char* count;
        int expected;
    } cases[] = {{"25", 20}, {"20", 20}, {"3", 3}, {"0", 0}, {"-2", 0}, {"nil", 0}};
    for (const auto& c : cases) {
        std::string names, times;
        for (int i = 0; i < 25; ++i) names += "'snd_gb_surf', ", times += "{ 100, 200 }, ";
        WriteBackScript("g_back_many", std::string("sounds = { sound_surr_num = ") + c.count +
                                           ", sound_surr_name = { " + names + "}, sound_surr_time = { " + times +
                                           "} }\nmask_color = { 0, 0, 0, 0 }");
        load_back_config("g_back_many", 0);
        EXPECT_EQ(back_manager.sound_count, c.expected) << c.count;
    }
}

TEST_F(BackManagerTest, TheMaskStartsHiddenAndFadesInAndOutOverTheScene) {
    load_back_config("g_back_bull", 1);
    EXPECT_EQ(back_manager.mask_color.a * 255, 150);
    EXPECT_EQ(back_manager.mask_holder->GetChild(0), back_manager.mask_node);
    Frames(2, 0.125f);
    EXPECT_EQ(MaskAlpha(), 0);

    back_mask_play(true);
    Frames(5, 0.125f);
    EXPECT_EQ(MaskAlpha(), 150);
    // Every picture of the scene draws under the mask's colour, as if it lay over them all.
    const uint32_t veil = vorn_engine::ColorToArgb(back_manager.mask_color);
    const int last = window_->FramesRun() - 1;
    for (const platform::RecordedQuad& q : graphics_->Quads())
        if (q.frame == last) EXPECT_EQ(q.veil, veil);
    EXPECT_FALSE(LastFrameDrawList().empty());

    back_mask_play(false);
    Frames(5, 0.125f);
    EXPECT_EQ(MaskAlpha(), 0);
}

TEST_F(BackManagerTest, MaskPlayBeforeAnyLoadAndAfterAnUnloadIsHarmless) {
    back_mask_play(true);
    load_back_config("g_back_bull", 1);
    unload_back();
    back_mask_play(true);
    graphics_->ClearQuads();
    Frames(3, 0.125f);
    // Nothing runs or draws while no background is active.
    EXPECT_TRUE(graphics_->Quads().empty());
    EXPECT_EQ(back_manager.mask_holder->GetFx()->GetTime(), 0);
}

TEST_F(BackManagerTest, AnUnknownNameLoadsItsGroupsSoundsAndMaskAndDrawsNothing) {
    WriteBackScript("g_back_nowhere", R"(
        max_textures = 1
        tex_num = { 2005 }
        sounds = { sound_surr_num = 1, sound_surr_name = { "snd_gb_creak" }, sound_surr_time = { { 100, 100 } } }
        mask_color = { 200, 255, 0, 0 })");
    load_back_config("g_back_nowhere", 2);
    EXPECT_EQ(back_manager.scene, nullptr);
    EXPECT_TRUE(TextureLoaded("tex_gb5_back"));
    EXPECT_EQ(back_manager.sound_count, 1);
    back_mask_play(true);
    graphics_->ClearQuads();
    Frames(5, 0.125f);
    EXPECT_EQ(LastFrameDrawList(), std::vector<std::string>{});
    EXPECT_FLOAT_EQ(back_manager.mask_node->GetWorldData().a, 200 / 255.0f);
    // A name is matched exactly.
    load_back_config("G_BACK_BOAT", 0);
    EXPECT_EQ(back_manager.scene, nullptr);
}

TEST_F(BackManagerTest, AFailedScriptLeavesAnEmptyBackgroundNotThePreviousOne) {
    load_back_config("g_back_bull", 1);
    WriteBackScript("g_back_broken", "max_textures = 1\ntex_num = { 6 }\nthis is not lua");
    load_back_config("g_back_broken", 1);
    expectNothingOfTheBull();
    EXPECT_EQ(back_manager.mask_color.a, 0);
    EXPECT_TRUE(back_lua_state().GetGlobal("tex_num").IsNil());
    EXPECT_EQ(LogCount("background g_back_broken: script failed"), 1);
    // A missing script is a failed one; a scene of that name does not load either.
    std::filesystem::remove(root_ / "program" / "config_gamedata" / "g_back" / "g_back_boat.lua");
    const vorn_engine::NodePtr ship = g_back_boat.nodes[1];
    load_back_config("g_back_boat", 1);
    EXPECT_EQ(g_back_boat.nodes[1], ship);
    EXPECT_EQ(back_manager.scene, nullptr);
    graphics_->ClearQuads();
    Frames(2, 0.125f);
    EXPECT_EQ(LastFrameDrawList(), std::vector<std::string>{});
}

TEST_F(BackManagerTest, AScriptBuildsOnTheSharedTablesAndFailsCleanlyWithoutThem) {
    WriteBackScript("g_back_shared", R"(
        usual_scene(12, "snd_gb_gust", "snd_gb_surf")
        border_color = { 255, 1, 2, 3 }
        effectc_cloud_1 = cloud_band(200, { "gb_cloud_1", "gb_cloud_3" }))");
    load_back_config("g_back_shared", 1);
    EXPECT_EQ(back_manager.group_count, 2);
    EXPECT_EQ(back_manager.groups[0], 2012);
    EXPECT_EQ(back_manager.groups[1], 100);
    EXPECT_EQ(back_manager.sounds[1].name, "snd_gb_surf");
    EXPECT_EQ(back_manager.sounds[1].longest_ms, 16000);
    EXPECT_EQ(static_cast<int>(back_manager.mask_color.a * 255.0f + 0.5f), 150);
    vorn_engine::LuaState& state = back_lua_state();
    EXPECT_EQ(state.GetGlobal("border_color").GetAt(2).ToInt(), 1);
    const vorn_engine::StackValue clouds = state.GetGlobal("effectc_cloud_1").GetField("clouds");
    EXPECT_EQ(state.GetGlobal("effectc_cloud_1").GetField("num_clouds").ToInt(), 2);
    EXPECT_EQ(clouds.GetAt(1).GetField("fx").ToString(), "gb_cloud_drift_fast");
    EXPECT_EQ(clouds.GetAt(2).GetField("fx").ToString(), "gb_cloud_drift_slow");
    EXPECT_EQ(clouds.GetAt(2).GetField("rect_start_area").GetAt(2).ToInt(), 225);
    EXPECT_EQ(clouds.GetAt(2).GetField("rect_start_area").GetAt(4).ToInt(), 265);

    // Without the program's shared tables a scene that calls them fails as a broken script does.
    std::filesystem::remove(root_ / "program" / "config_gamedata" / "g_back" / "back_tables.lua");
    load_back_config("g_back_shared", 1);
    EXPECT_EQ(back_manager.group_count, 0);
    EXPECT_EQ(LogCount("background g_back_shared: script failed"), 1);
}

TEST_F(BackManagerTest, AGlobalOfAnEarlierScriptDoesNotLinger) {
    load_back_config("g_back_bull", 1);
    WriteBackScript("g_back_bare", "mask_color = { 0, 0, 0, 0 }");
    load_back_config("g_back_bare", 1);
    expectNothingOfTheBull();
}

TEST_F(BackManagerTest, MissingRequiredTablesAreLoggedAndTheRestLoads) {
    WriteBackScript("g_back_partial", "max_textures = 2\nsounds = 5\n");
    load_back_config("g_back_partial", 1);
    EXPECT_EQ(back_manager.group_count, 0);
    EXPECT_EQ(back_manager.sound_count, 0);
    EXPECT_TRUE(back_manager.active);
    EXPECT_EQ(LogCount("tex_num is not a table"), 1);
    EXPECT_EQ(LogCount("sounds is not a table"), 1);
    EXPECT_EQ(LogCount("mask_color is not a table"), 1);
    Frames(2, 0.125f);
    EXPECT_EQ(LastFrameDrawList(), std::vector<std::string>{});

    // A boat script without its cloud set: the nodes load, the clouds are skipped.
    WriteBackScript("g_back_boat", "sounds = {}\nmask_color = { 0, 0, 0, 0 }\n");
    load_back_config("g_back_boat", 1);
    EXPECT_EQ(LogCount("effectc_cloud_1 is not a table"), 1);
    graphics_->ClearQuads();
    Frames(1, 0.125f);
    EXPECT_EQ(LastFrameDrawList(), (std::vector<std::string>{"gb5_back", "gb5_sun", "gb5_wave_3", "gb5_ship",
                                                             "gb5_wave_2", "gb5_wave_1"}));
}

TEST_F(BackManagerTest, MoreThanTwentyGroupsLoadTwentyAndSayWhy) {
    std::string groups;
    for (int g = 1; g <= 25; ++g) groups += std::to_string(g) + ", ";
    WriteBackScript("g_back_groups", "max_textures = 25\ntex_num = { " + groups + "}\nsounds = {}\nmask_color = {0,0,0,0}");
    load_back_config("g_back_groups", 1);
    EXPECT_EQ(back_manager.group_count, 20);
    EXPECT_EQ(back_manager.groups[19], 20);
    EXPECT_EQ(LogCount("max_textures 25 above 20, loading 20"), 1);
}

}  // namespace
