// The scenes of every chapter as the manager drives them: draw lists by scene and scenario,
// the water's double draw, creation order, the ferry's crossing, the boat groups, the tree's
// timers and reloads.
#include "back_fixture.h"

#include "back_scene_table.h"
#include "boat_crossing.h"
#include "random_range.h"
#include "tree_scene.h"

#include <algorithm>

namespace {

using back_test::BackFixture;
using names = std::vector<std::string>;

// The helpers load a background by name and scenario, run frames at a fixed step and read back
// what the last frame drew. SirenWith and Group build a reduced siren scene whose boat groups come
// from the test itself. The scenes, the 30 Hz tick and the random script are globals shared
// between tests, so a test loads the background it needs before it looks at a scene's state.
class BackFamilyTest : public BackFixture {
protected:
    void TearDown() override {
        // A scripted draw would otherwise stay in force for the next test. TearDown also runs
        // after a failed ASSERT, so clearing here covers tests that stop halfway.
        random_range_script.clear();
        BackFixture::TearDown();
    }

    // The background stays loaded afterwards, so a caller can go on to inspect its nodes or quads.
    // One frame has to run after the load, because the list is taken from recorded drawing and not
    // from the scene's layout.
    names DrawListOf(const std::string& background, int scenario) {
        LoadStartUpGroup();
        load_back_config(background, scenario);
        Frames(1, 0.016f);
        return LastFrameDrawList();
    }

    // Quads are matched by texture handle, so pictures that share a texture would be counted
    // together. The texture has to be loaded already, since the looked-up resource is used without
    // a null check.
    int QuadsOfLastFrame(const std::string& texture) const {
        const platform::TextureHandle handle =
            static_cast<vorn_engine::Texture*>(vorn_engine::FindResourceByName("tex_" + texture).get())->GetHandle();
        int count = 0;
        // The recording holds quads of earlier frames too. Frames are numbered from 0, so after
        // FramesRun() frames the last one is FramesRun() - 1.
        for (const platform::RecordedQuad& q : graphics_->Quads())
            count += q.frame == window_->FramesRun() - 1 && q.quad.tex == handle;
        return count;
    }

    static int Active(const boat_group& group) {
        return static_cast<int>(std::count_if(group.slots.begin(), group.slots.end(), [](const boat_traveller& t) { return t.active; }));
    }

    // The siren's background with a scenario of the test's own groups.
    void SirenWith(const std::string& scenario_1) {
        // The script keeps only what the scene reads besides its groups. The cloud tables are
        // empty and the strips name no direction, so neither adds anything to the draw list. An
        // empty scenario_1 argument leaves that table undefined, which the malformed-table cases
        // use.
        WriteBackScript("g_back_e3_siren", "max_textures = 2\ntex_num = { 2007, 100 }\nsounds = {}\nmask_color = { 0, 0, 0, 0 }\n"
                                           "effectc_cloud_1 = {}\neffectc_cloud_2 = {}\neffectc_cloud_3 = {}\n"
                                           "effectw_skymove_1 = { node = \"gb7_band_sky_1\", start_pos = { 0, 0 } }\n"
                                           "effectw_skymove_2 = { node = \"gb7_band_sky_2\", start_pos = { 0, 0 } }\n" +
                                               scenario_1);
        // The script has to be written first, as the load is what reads it. Scenario 1 is fixed
        // here, so the text passed in must define its groups under scenario_1.
        load_back_config("g_back_e3_siren", 1);
    }

    // The caller adds ver, max, scale, y and on_boat. With ver = 1 the two effect names lead to
    // "gb_bob_1" and "gb_cross_1".
    static std::string Group(const std::string& fields) {
        return "{ node_left = \"gb7_boat_l\", node_right = \"gb7_boat_r\", fx_v = \"gb_bob\", fx_h = \"gb_cross\", " + fields + " }";
    }
};

// The vectors are compared whole, so a changed order fails just as a missing or extra picture
// does. An empty list, as for the tree's scenario 3, means that nothing is drawn at all.
TEST_F(BackFamilyTest, EachSceneDrawsItsListForItsScenario) {
    const struct {
        const char* background;
        int scenario;
        names expected;
    } cases[] = {
        {"g_back_e0_titan", 1, {"gb17_back", "gb17_sun", "gb17_rock", "clouds", "gb17_sky", "gb17_earth", "gb17_titan", "clouds"}},
        {"g_back_e1_labirint", 1,
         {"gb32_back", "clouds", "gb32_labirint", "gb32_torch_3", "gb32_torch_2_fire", "gb32_ground", "gb32_torch_2",
          "clouds", "gb32_torch_1"}},
        {"g_back_olive", 1,
         {"gb4_back", "gb4_sun", "clouds", "gb4_earth", "gb4_band_water_1", "gb4_band_water_2", "gb4_wave_2", "gb4_wave_1",
          "gb4_vine_1", "gb4_vine_2", "gb4_vine_3"}},
        {"g_back_e2_meduza", 2,
         {"gb26_back", "clouds", "gb26_snow_1", "gb26_moun_1", "gb26_snow_2", "gb26_wave_1", "gb26_wave_2", "gb26_wave_3",
          "gb26_snow_3", "gb26_snow_4"}},
        {"g_back_e2_water", 1,
         {"gb20_back", "gb20_sun", "gb20_cloud_2", "gb20_cloud_1", "gb20_cloud_3", "gb20_cloud_4", "clouds", "gb20_moun_far",
          "gb20_temple_rays", "gb20_sun_light", "gb20_temple_light", "gb20_temple_fire", "gb20_snow_1", "gb20_moun_1",
          "gb20_snow_2", "gb20_moun_2", "gb20_snow_3", "gb20_wave_1", "gb20_wave_2", "gb20_moun_3", "gb20_snow_4"}},
        {"g_back_e4_cerber", 1,
         {"gb27_back", "gb27_moun_1", "gb27_moun_2", "clouds", "gb27_moun_4", "gb27_wave_1", "gb27_wave_2", "gb27_moun_3",
          "gb27_wave_3"}},
        {"g_back_e5_cyclop", 2,
         {"gb25_back", "gb25_sun", "clouds", "gb25_wave_1", "gb25_rock_2", "gb25_rock_1", "gb25_wing_1", "gb25_rock_3",
          "gb25_wave_2", "gb25_wave_3", "gb25_wing_2", "gb25_wing_3", "gb25_wing_4"}},
        {"g_back_e6_dragon", 1,
         {"gb28_back", "gb28_band_cloud", "clouds", "gb28_tree_small_1", "gb28_tree_small_3", "gb28_moun_2", "gb28_dragon",
          "gb28_tree_big_1", "gb28_moun_1", "gb28_tree_small_2", "gb28_tree_small_4", "gb28_moun_3", "gb28_tree_big_2",
          "gb28_moun_4", "gb28_tree_big_3", "gb28_tree_big_4"}},
        {"g_back_e6_dragon", 3,
         {"gb28_back", "gb28_band_cloud", "clouds", "gb28_tree_small_1", "gb28_tree_small_3", "gb28_moun_2",
          "gb28_tree_big_1", "gb28_moun_1", "gb28_tree_small_2", "gb28_tree_small_4", "gb28_moun_3", "gb28_tree_big_2",
          "gb28_moun_4", "gb28_tree_big_3", "gb28_tree_big_4"}},
        {"g_back_e6_tree", 1,
         {"gb12_sky", "gb12_sun", "gb12_far_1", "gb12_far_2", "gb12_ground_4", "gb12_ground_3", "gb12_s1_branch_4",
          "gb12_ground_2", "gb12_ground_1", "gb12_s1_tree", "gb12_s1_hill_1", "gb12_s1_branch_1", "gb12_s1_branch_2",
          "gb12_s1_branch_3", "gb12_s1_hill_2"}},
        {"g_back_e6_tree", 3, {}},
        {"g_back_e7_islands", 2,
         {"gb11_back", "gb11_sun", "gb11_island_3", "gb11_island_2", "gb11_island_1_2", "clouds", "gb11_cloud_up_3",
          "gb11_cloud_up_1", "gb11_cloud_up_5", "gb11_cloud_up_4", "gb11_cloud_up_2"}},
        {"g_back_e7_kronos", 1,
         {"gb9_back", "clouds", "gb9_band_fog", "gb9_mask", "gb9_sun", "gb9_light", "gb9_moun_far", "gb9_cloud_far_1",
          "gb9_cloud_far_2", "gb9_moun", "gb9_rock", "clouds"}},
        {"g_back_e7_kronos", 2,
         {"gb9_back", "clouds", "gb9_band_fog", "gb9_mask", "gb9_sun", "gb9_light", "gb9_moun_far", "gb9_cloud_far_1",
          "gb9_cloud_far_2", "gb9_moun", "gb9_rock_no_kronos", "clouds"}},
    };
    // The cases run one after another in the same engine, so a picture left over from the previous
    // background would show up here as an extra name.
    for (const auto& c : cases) EXPECT_EQ(DrawListOf(c.background, c.scenario), c.expected) << c.background << " " << c.scenario;
}

TEST_F(BackFamilyTest, MedusaAndTheCyclopsShowInTheFirstScenarioOnly) {
    const struct {
        const char* background;
        const char* figure;
    } cases[] = {{"g_back_e2_meduza", "gb26_meduza_main"}, {"g_back_e5_cyclop", "gb25_cyclop"}, {"g_back_e6_dragon", "gb28_dragon"}};
    // Both scenarios are checked because absence alone would also pass if the figure's name were
    // misspelt or its picture never drawn.
    for (const auto& c : cases) {
        const names first = DrawListOf(c.background, 1);
        EXPECT_NE(std::find(first.begin(), first.end(), c.figure), first.end()) << c.background;
        const names second = DrawListOf(c.background, 2);
        EXPECT_EQ(std::find(second.begin(), second.end(), c.figure), second.end()) << c.background;
    }
}

// Drawing a node also advances its effect, so a second pass in the same frame both adds a quad and
// doubles the speed. Merging the two passes would therefore slow the wave as well as change the
// picture.
TEST_F(BackFamilyTest, TheWatersFirstWaveIsDrawnTwiceAFrameAndMovesAtTwiceTheSpeed) {
    DrawListOf("g_back_e2_water", 1);
    EXPECT_EQ(QuadsOfLastFrame("gb20_wave_1"), 2);
    EXPECT_EQ(QuadsOfLastFrame("gb20_wave_2"), 1);
    // One slot, two passes: its effect runs twice the frame time.
    const vorn_engine::FxPtr& once = g_back_e2_water.nodes[3]->GetFx();
    // DrawListOf ran a single 0.016 s frame after the load, so two passes give 0.032 s here
    // against 0.016 s for the wave drawn once.
    const vorn_engine::FxPtr& twice = g_back_e2_water.nodes[2]->GetFx();
    ASSERT_TRUE(once && twice);
    EXPECT_NEAR(twice->GetRawTime(), 2 * once->GetRawTime(), 0.001);
}

// Other code addresses nodes by slot index, as the tree test does with nodes[16], so the index
// must match the layout even where the nodes are created in a different order.
TEST_F(BackFamilyTest, SlotsHoldTheirNamesWhateverTheCreationOrderAndSelenasStarsComeOut) {
    const struct {
        back_scene* scene;
        const char* background;
    } cases[] = {{&g_back_olive, "g_back_olive"}, {&g_back_orange, "g_back_orange"}, {&g_back_vodoley, "g_back_vodoley"},
                 {&g_back_e7_selena, "g_back_e7_selena"}};
    for (const auto& c : cases) {
        load_back_config(c.background, 1);
        for (size_t i = 0; i < c.scene->nodes.size(); ++i)
            EXPECT_EQ(c.scene->nodes[i]->GetId(), c.scene->layout.slots[i]) << c.background;
    }
    // Selena is the last background loaded by the loop above, so these are the nodes of the live
    // scene. Its stars fill the slots from 6 to the end.
    for (size_t star = 6; star < g_back_e7_selena.nodes.size(); ++star) {
        // Stars have no effect of their own: the load gave them this one.
        EXPECT_TRUE(g_back_e7_selena.nodes[star]->GetFx()) << star;
    }
}

TEST_F(BackFamilyTest, TheFerryCrossesFullThenEmptyWithPausesBetween) {
    // The draw from 0 to 5 picks the full boat. The value 2 counts from zero, which gives
    // "gb31_boat_full_3"; other draws return their low end.
    random_range_script = [](int a, int b) { return a == 0 && b == 5 ? 2 : a; };
    load_back_config("g_back_e4_boat", 1);
    // This refers to the global state itself, so the checks after the reload below see the new
    // crossing without fetching it again.
    const boat_crossing& c = g_back_e4_boat_crossing;
    ASSERT_TRUE(c.crossing);
    EXPECT_EQ(c.current->GetId(), "gb31_boat_full_3");
    EXPECT_FLOAT_EQ(c.current->GetFx()->GetX(), -450);
    EXPECT_FLOAT_EQ(c.current->GetFx()->GetY(), 565);
    // Each crossing, then a pause of 2 to 8 s with the boat still drawn, then the other boat back.
    struct crossing_seen {
        std::string boat;
        float start_x;
    };
    std::vector<crossing_seen> crossings;
    std::vector<int> pauses;
    vorn_engine::NodePtr last = c.current;
    // From here the boat draw returns 0, hence "gb31_boat_full_1" for the next full boat. The
    // pause draw returns b - 1, its largest value, because the upper bound is exclusive.
    random_range_script = [&](int a, int b) { return a == kCrossingPauseLow ? b - 1 : a; };
    // 600 frames of 0.25 s make 150 s, enough for at least two changes of boat with the longest
    // pauses in between.
    Frames(4 * 150, 0.25f, [&] {
        // Zero elapsed time outside a crossing marks a pause that has just begun, so its drawn
        // length is noted before it starts to count.
        if (!c.crossing && c.pause.elapsed_ms == 0) pauses.push_back(c.pause.duration_ms);
        if (c.current != last) {
            // The position is read in the very frame in which the boat changes, while it still
            // stands at its starting point. A frame later it would have moved and the exact
            // comparisons below would fail.
            crossings.push_back({c.current->GetId(), c.current->GetFx()->GetX()});
            last = c.current;
        }
    });
    ASSERT_GE(crossings.size(), 2u);
    EXPECT_EQ(crossings[0].boat, "gb31_boat_empty");
    EXPECT_FLOAT_EQ(crossings[0].start_x, 1450);
    EXPECT_EQ(crossings[1].boat, "gb31_boat_full_1");
    EXPECT_FLOAT_EQ(crossings[1].start_x, -450);
    ASSERT_FALSE(pauses.empty());
    for (int pause : pauses) EXPECT_EQ(pause, kCrossingPauseHigh - 1);
    // A reload starts afresh with a full boat, whatever the state.
    load_back_config("g_back_e4_boat", 1);
    EXPECT_TRUE(c.crossing);
    // The flag already names the boat after this one: a full boat is under way, so the empty one
    // comes next.
    EXPECT_TRUE(c.next_empty);
    EXPECT_EQ(c.current->GetId(), "gb31_boat_full_1");
    // The templates are never drawn: only the boat under way.
    Frames(1, 0.016f);
    const names drawn = LastFrameDrawList();
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "gb31_boat_full_1"), 1);
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "gb31_boat_empty"), 0);
}

// A tick starts at most one traveller per group. Ten ticks last about a third of a second, far
// less than a crossing, so nobody retires and the count shows the starts alone: max 3 stops at 3,
// while max 12 reaches 10.
TEST_F(BackFamilyTest, GroupsStartTravellersOnTicksUpToTheirLimit) {
    const struct {
        const char* what;
        std::string fields;
        int after_ten_ticks;
    } cases[] = {
        {"no limit", "ver = 1, max = 0, scale = { 1, 1 }, y = { 300, 300 }, on_boat = 1", 0},
        {"every tick", "ver = 1, max = 3, scale = { 1, 1 }, y = { 300, 300 }, on_boat = 1", 3},
        {"above ten", "ver = 1, max = 12, scale = { 1, 1 }, y = { 300, 300 }, on_boat = 1", 10},
        {"never drawn", "ver = 1, max = 2, scale = { 1, 1 }, y = { 300, 300 }, on_boat = 7", 2},
    };
    for (const auto& c : cases) {
        SirenWith("scenario_1 = { serene = { num = 1, group_1 = " + Group(c.fields) + " } }");
        int ticks = 0;
        while (ticks < 10) {
            // A frame of 0.02 s is shorter than the 1/30 s between ticks, so a frame holds at most
            // one tick and adding up the flag misses none.
            Frames(1, 0.02f);
            ticks += tick_30hz.ticked;
            EXPECT_LE(Active(g_back_e3_siren.groups.groups[0]), ticks) << c.what;
        }
        EXPECT_EQ(Active(g_back_e3_siren.groups.groups[0]), c.after_ten_ticks) << c.what;
    }
}

TEST_F(BackFamilyTest, ATravellerTakesTheTemplateOfItsDirectionAndATruncatedScale) {
    SirenWith("scenario_1 = { serene = { num = 1, group_1 = " +
              Group("ver = 1, max = 1, scale = { 0.29, 0.29 }, y = { 350, 350 }, on_boat = 2") + " } }");
    // The scale is kept in whole hundredths. 0.29 times 100 comes out just below 29 and is cut to
    // 28, which the traveller turns back into 0.28. The value is set by the load, so no traveller
    // is needed yet.
    EXPECT_EQ(g_back_e3_siren.groups.groups[0].scale_low, 28);
    for (int direction : {0, 1}) {
        // Only the draw from 0 to 2, the direction, is forced; 0 sends the boat right and 1 left.
        // The reload that follows empties slot 0, so the traveller found there was started under
        // this script.
        random_range_script = [direction](int a, int b) { return a == 0 && b == 2 ? direction : a; };
        load_back_config("g_back_e3_siren", 1);
        while (Active(g_back_e3_siren.groups.groups[0]) == 0) Frames(1, 0.02f);
        const boat_traveller& t = g_back_e3_siren.groups.groups[0].slots[0];
        EXPECT_EQ(t.body->GetId(), direction == 0 ? "gb7_boat_r" : "gb7_boat_l");
        EXPECT_FLOAT_EQ(t.body->GetData().hscale, 0.28f);
        // "gb_cross_1" runs at 70 pixels a second, "gb_bob_1" circles at 5.
        EXPECT_FLOAT_EQ(t.track->GetFx()->GetVelocity(), 70);
        EXPECT_FLOAT_EQ(t.bob->GetFx()->GetVelocity(), 5);
        // The nodes are nested: the track carries the bob and the bob carries the body. The
        // crossing and the bobbing thus add up, and each effect can run without knowing of the
        // other.
        EXPECT_EQ(t.bob->GetChildren().front(), t.body);
        EXPECT_EQ(t.track->GetChildren().front(), t.bob);
    }
}

// The two groups differ only in on_boat: 1 is a layer the scene draws and 9 is not. Since drawing
// is what advances the effects, the second traveller keeps its slot and its starting point for
// good.
TEST_F(BackFamilyTest, TravellersMoveOnlyWhileDrawnAndRetireWhenTheirCrossingEnds) {
    SirenWith("scenario_1 = { serene = { num = 2, group_1 = " +
              Group("ver = 1, max = 1, scale = { 1, 1 }, y = { 300, 300 }, on_boat = 1") + ", group_2 = " +
              Group("ver = 1, max = 1, scale = { 1, 1 }, y = { 300, 300 }, on_boat = 9") + " } }");
    while (Active(g_back_e3_siren.groups.groups[0]) == 0) Frames(1, 0.02f);
    Frames(10, 0.1f);
    const boat_traveller& drawn = g_back_e3_siren.groups.groups[0].slots[0];
    const boat_traveller& undrawn = g_back_e3_siren.groups.groups[1].slots[0];
    const float start = undrawn.track->GetFx()->GetX();
    // The direction is left to chance here, so both sides are allowed: -400 for a boat going
    // right, 1424 for one going left.
    EXPECT_TRUE(start == -400 || start == 1424);
    EXPECT_FALSE(drawn.track->GetFx()->GetX() == -400 || drawn.track->GetFx()->GetX() == 1424);
    // 1824 pixels at 70 a second: the drawn one retires after about 26 s, the other never.
    const vorn_engine::NodePtr first_track = drawn.track;
    bool retired = false;
    // The slot may be filled again at once, so active could be true on both sides of a retirement.
    // A different track node is the reliable sign that the first traveller has gone. The loop
    // covers 120 frames of 0.25 s, or 30 s.
    Frames(4 * 30, 0.25f, [&] { retired = retired || drawn.track != first_track; });
    EXPECT_TRUE(retired);
    EXPECT_TRUE(undrawn.active);
    EXPECT_FLOAT_EQ(undrawn.track->GetFx()->GetX(), start);
}

// With max = 12 a start is still due when all ten slots are busy, and it takes slot 0 instead of
// being dropped. The traveller there is cut off in mid-crossing.
TEST_F(BackFamilyTest, AGroupAboveTenSlotsRestartsSlotZero) {
    SirenWith("scenario_1 = { serene = { num = 1, group_1 = " +
              Group("ver = 1, max = 12, scale = { 1, 1 }, y = { 300, 300 }, on_boat = 1") + " } }");
    const boat_group& group = g_back_e3_siren.groups.groups[0];
    while (Active(group) < 10) Frames(1, 0.02f);
    const vorn_engine::NodePtr first = group.slots[0].track, second = group.slots[1].track;
    int ticks = 0;
    // Exactly one more tick passes. Far less than a crossing's 26 s has gone by, so a new track in
    // slot 0 can't come from a boat that reached its end.
    while (ticks < 1) {
        Frames(1, 0.02f);
        ticks += tick_30hz.ticked;
    }
    EXPECT_NE(group.slots[0].track, first);
    EXPECT_EQ(group.slots[1].track, second);
    EXPECT_EQ(Active(group), 10);
}

// The expected group count tells how far the reading got. Without serene it is 0, but once num is
// read it counts even when the group's own table is missing or incomplete, so such a group exists
// with no travellers.
TEST_F(BackFamilyTest, MalformedGroupTablesAreLoggedAndLeaveTheirGroupEmpty) {
    const struct {
        const char* what;
        std::string script;
        const char* log;
        int groups;
    } cases[] = {
        {"no scenario", "", "scenario_1 is not a table", 0},
        {"no serene", "scenario_1 = {}", "scenario_1.serene is not a table", 0},
        {"no group", "scenario_1 = { serene = { num = 1 } }", "scenario_1.serene.group_1 is not a table", 1},
        {"no scale", "scenario_1 = { serene = { num = 1, group_1 = { ver = 1, max = 3, y = { 1, 2 } } } }",
         "scenario_1.serene.group_1.scale is not a table", 1},
        {"no y", "scenario_1 = { serene = { num = 1, group_1 = { ver = 1, max = 3, scale = { 1, 1 } } } }",
         "scenario_1.serene.group_1.y is not a table", 1},
        {"twelve groups", "scenario_1 = { serene = { num = 12 } }", "scenario_1.serene.num 12 above 10, reading 10", 10},
    };
    for (const auto& c : cases) {
        // The log runs on from case to case, so only the increase belongs to this one.
        const int logged = LogCount(c.log);
        SirenWith(c.script);
        EXPECT_EQ(LogCount(c.log) - logged, 1) << c.what;
        EXPECT_EQ(g_back_e3_siren.groups.count, c.groups) << c.what;
        // The rest of the scene loads and draws; an empty group starts nothing.
        Frames(20, 0.02f);
        // The 20 frames make 0.4 s, about twelve ticks, so a group that was wrongly allowed to
        // start would have had several chances.
        for (int g = 0; g < g_back_e3_siren.groups.count; ++g) EXPECT_EQ(Active(g_back_e3_siren.groups.groups[g]), 0) << c.what;
        EXPECT_EQ(LastFrameDrawList().front(), "gb7_sky") << c.what;
    }
}

TEST_F(BackFamilyTest, ATableOnlyAnEarlierBackgroundDefinedIsNotFound) {
    // The siren's script defines scenario_1; the ghost's own script is replaced by one without.
    load_back_config("g_back_e3_siren", 1);
    // Were globals kept between backgrounds, the siren's scenario_1 would fill the gap and the
    // ghost would show the siren's boats. The logged line and the count of 0 show that a scene
    // sees only its own script's tables.
    WriteBackScript("g_back_e4_ghost", "sounds = {}\nmask_color = { 0, 0, 0, 0 }\neffectc_cloud_1 = {}\n");
    load_back_config("g_back_e4_ghost", 1);
    EXPECT_EQ(LogCount("scenario_1 is not a table"), 1);
    EXPECT_EQ(g_back_e4_ghost.groups.count, 0);
}

TEST_F(BackFamilyTest, ReloadingAGroupSceneStartsWithNoTravellersAndDrawsNothingTwice) {
    load_back_config("g_back_e3_siren", 1);
    Frames(4 * 20, 0.25f);
    int before = 0;
    // The sum runs over the groups because chance decides which of them have a boat under way
    // after 20 s.
    for (int g = 0; g < g_back_e3_siren.groups.count; ++g) before += Active(g_back_e3_siren.groups.groups[g]);
    EXPECT_GT(before, 0);
    load_back_config("g_back_e3_siren", 1);
    for (int g = 0; g < g_back_e3_siren.groups.count; ++g) EXPECT_EQ(Active(g_back_e3_siren.groups.groups[g]), 0);
    random_range_script = [](int a, int) { return a; };
    // With the tick restarted, a frame of 1 ms stays well short of 1/30 s, so no traveller joins
    // the list before it is compared.
    tick_30hz_reset();
    Frames(1, 0.001f);
    EXPECT_EQ(LastFrameDrawList(), DrawListOf("g_back_e3_siren", 1));
}

TEST_F(BackFamilyTest, TheTreesSecondScenarioRestartsItsTwoCrossingsOnTheirTimers) {
    const struct {
        int scenario;
        bool runs;
    } cases[] = {{2, true}, {1, false}};
    for (const auto& c : cases) {
        load_back_config("g_back_e6_tree", c.scenario);
        const int elapsed = g_back_e6_tree_timers[0].elapsed_ms;
        std::vector<float> first_x, second_x;
        Frames(4 * 90, 0.25f, [&] {
            const auto& nodes = g_back_e6_tree.nodes;
            // A slot may have no node or effect in a given scenario. The constant 0 stands in for
            // it, so it reads as not moving. The nodes are looked up again each frame because a
            // restart may replace them.
            first_x.push_back(nodes[16] && nodes[16]->GetFx() ? nodes[16]->GetFx()->GetX() : 0);
            second_x.push_back(nodes[17] && nodes[17]->GetFx() ? nodes[17]->GetFx()->GetX() : 0);
        });
        if (!c.runs) {
            // Another scenario neither counts the timers down nor restarts anything.
            EXPECT_EQ(g_back_e6_tree_timers[0].elapsed_ms, elapsed);
            EXPECT_EQ(first_x.front(), first_x.back());
            continue;
        }
        // Restarted once more than 29300 ms have passed (frame 117 at 29500 ms), again 118 frames
        // later, and the second once more than 87900 ms have passed.
        EXPECT_GT(first_x[116], -3300);
        EXPECT_FLOAT_EQ(first_x[117], -3300);
        // Entry i is taken after (i + 1) * 250 ms. The timer starts again from zero and drops the
        // 200 ms it ran over: the second restart comes at 59000 ms, entry 235. Carrying the rest
        // over would bring it to 58750 ms, entry 234.
        EXPECT_GT(first_x[234], -3300);
        EXPECT_FLOAT_EQ(first_x[235], -3300);
        // 87900 ms lies between 351 frames, 87750 ms, and 352 frames, 88000 ms, so entry 351 is
        // the first to show the restart.
        EXPECT_GT(second_x[350], -3270);
        EXPECT_FLOAT_EQ(second_x[351], -3270);
    }
}

}  // namespace

namespace {

TEST_F(BackFamilyTest, EachGroupIsDrawnOnceAtItsLayersPlace) {
    // Layer 4 behind the first scene cloud, layer 1 in front of the cloud layers (empty here).
    const std::string far = "{ node_left = \"gb7_boat_l\", node_right = \"gb7_boat_l\", fx_v = \"gb_bob\", fx_h = \"gb_cross\", "
                            "ver = 1, max = 1, scale = { 1, 1 }, y = { 300, 300 }, on_boat = 4 }";
    // Each group uses one picture for both directions, so the direction drawn by chance can't
    // change the expected list, and the two pictures tell the groups apart.
    const std::string near = "{ node_left = \"gb7_boat_r\", node_right = \"gb7_boat_r\", fx_v = \"gb_bob\", fx_h = \"gb_cross\", "
                             "ver = 1, max = 1, scale = { 1, 1 }, y = { 500, 500 }, on_boat = 1 }";
    SirenWith("scenario_1 = { serene = { num = 2, group_1 = " + far + ", group_2 = " + near + " } }");
    while (Active(g_back_e3_siren.groups.groups[0]) == 0 || Active(g_back_e3_siren.groups.groups[1]) == 0)
        Frames(1, 0.02f);
    // One more frame makes sure that both boats, which may have started on different ticks, are
    // drawn together in the frame compared.
    Frames(1, 0.02f);
    EXPECT_EQ(LastFrameDrawList(),
              (names{"gb7_sky", "gb7_sun_1", "gb7_moun", "gb7_boat_l", "gb7_scloud_1",
                     "gb7_boat_r", "gb7_scloud_3", "gb7_scloud_2", "gb7_olive_1", "gb7_olive_2", "gb7_olive_3", "gb7_olive_4",
                     "gb7_olive_5"}));
    // A second quad would mean a second pass over the group, which would also move its travellers
    // at twice their speed.
    EXPECT_EQ(QuadsOfLastFrame("gb7_boat_l"), 1);
    EXPECT_EQ(QuadsOfLastFrame("gb7_boat_r"), 1);
}

}  // namespace
