// Land f2 in the whole program under chapter 2's map: saved states and progress to what it
// draws and where; its feature events; the mermaids' three steps with their later sounds; the
// forest within one visit and across a rebuild; an event that restarts the mermaids.
#include "land_f2.h"
#include "land_kit.h"

namespace {

using land_test::drawn_list;

// Checks land f2, at index 1 of the chapters, mostly through shared helpers that take a table of
// saved states, layers or events. The tests written out by hand cover what such tables cannot
// express: the three steps of the mermaids, a rebuild or a foreign event in the middle of them,
// and a forest whose look depends on whether it was played in this visit. They schedule everything
// by frame from ready, let Run play it, and judge the recorded samples afterwards.
const int f2_land = 1;

class LandF2Test : public land_test::LaterLandKit {};

// The features stand in index order: forest, illusion, living mermaids, first mermaid gone. The
// last one only takes the first mermaid away from the living ones, so with the third still 0 all
// three stones stay. The fog is tested on both sides of its bound: f2_hidden_place_3 shows at
// level_common 8 and is gone at 9.
TEST_F(LandF2Test, ItDrawsEachFeatureByItsSavedStateAndTheFogByTheChaptersProgress) {
    CheckStates(f2_land, {
        {"a new profile", {0, 0, 0, 0}, 0,
         {"f2_forest_close_01", "f2_forest_close_14", "f2_illusion", "f2_illusion_shadow", "f2_p_mermaid_1_stone",
          "f2_p_mermaid_3_stone", "f2_hidden_place_1", "f2_hidden_place_2", "f2_hidden_place_3", "f2_mg_broken",
          "f2_tree_01", "f2_tree_14", "f2_village_4", "f2_p_medusa"},
         {"f2_forest_open_01", "f2_earth_good", "f2_p_mermaid_1", "f2_p_mermaid_2", "f2_mg_full_sign", "f2_mg_full"}},
        {"everything done, the monument at its bound", {1, 1, 1, 1}, 10,
         {"f2_forest_open_01", "f2_forest_open_12", "f2_earth_good", "f2_p_mermaid_2", "f2_p_mermaid_3",
          "f2_mg_full_sign", "f2_mg_full"},
         {"f2_forest_close_01", "f2_illusion", "f2_illusion_shadow", "f2_p_mermaid_1", "f2_p_mermaid_1_stone",
          "f2_hidden_place_3", "f2_mg_broken"}},
        {"values of 2 are not done; one past the last fog", {2, 2, 2, 2}, 9,
         {"f2_forest_close_01", "f2_illusion", "f2_p_mermaid_2_stone", "f2_mg_broken"},
         {"f2_forest_open_01", "f2_earth_good", "f2_p_mermaid_2", "f2_hidden_place_3", "f2_mg_full"}},
        {"a mermaid gone while none lives; fog at its bounds", {0, 0, 0, 1}, 8,
         {"f2_p_mermaid_1_stone", "f2_p_mermaid_2_stone", "f2_p_mermaid_3_stone", "f2_hidden_place_3"},
         {"f2_p_mermaid_1", "f2_p_mermaid_2", "f2_p_mermaid_3", "f2_hidden_place_2"}},
        {"living mermaids, the first still here", {0, 0, 1, 0}, 5,
         {"f2_p_mermaid_1", "f2_p_mermaid_2", "f2_p_mermaid_3", "f2_hidden_place_2"},
         {"f2_p_mermaid_1_stone", "f2_hidden_place_1"}},
    });
}

TEST_F(LandF2Test, PlanesOverlaysAndPinnedNodesTakeTheirFixedLayers) {
    // Living mermaids bring the monument's sign into the drawing, and level_common 0 keeps all
    // three fog nodes, so that each listed node has a layer to compare.
    CheckLayers(f2_land, {0, 0, 1, 0}, 0,
                {{"f2_back", 3}, {"f2_water_normal", 2}, {"f2_flower", 760}, {"f2_forest_flies", 600},
                 {"f2_moun_storm", 750}, {"f2_p_apata", 200}, {"f2_p_medusa", 530}, {"f2_snow_normal", 765},
                 {"f2_water_normal_island_waves", 525}, {"f2_illusion", 197}, {"f2_illusion_shadow", 198},
                 {"f2_mg_full_sign", 402}, {"f2_hidden_place_1", 420}, {"f2_hidden_place_2", 291},
                 {"f2_hidden_place_3", 107}},
                {199});
}

TEST_F(LandF2Test, EachFeatureOfOneStepPlaysForItsTimeWithItsSoundAndStays) {
    CheckEvents(f2_land, land_f2.scene, {0, 0, 0, 0},
                {
                    // The closed pieces stay drawn, moved, for the rest of the visit.
                    {0, 2000, "f2_forest_open", "f2_forest_close_07", "f2_forest_close_07", "f2_forest_open_01", nullptr},
                    {1, 6000, "f2_illusion_open", "f2_earth_good", "f2_earth_good", "f2_illusion", "f2_illusion_delete"},
                });
    // The first mermaid leaves the living ones, without a sound.
    CheckEvents(f2_land, land_f2.scene, {0, 0, 1, 0},
                {{3, 1000, nullptr, "f2_p_mermaid_1", "f2_p_mermaid_2", "f2_p_mermaid_1", nullptr}});
}

// The stage and the sound are sampled once per frame, so a position in the samples is a number of
// frames since the event. At 16 ms a frame the first step falls near frame 106, the next two 43
// frames apart, and the end 168 frames after the third. The first sound follows its step by 120
// frames, near frame 226.
TEST_F(LandF2Test, TheMermaidsWakeOneByOneEachSoundTwoSecondsLaterOnTheLandsCalls) {
    OpenLandOf(f2_land);
    Event(ready, 2);
    // 1700 + 700 + 700 + 2700 ms, and the last sound 2000 ms after the third step.
    const int span = FramesOf(5800) + FramesOf(2000);
    std::vector<int> stages;
    std::vector<bool> playing;
    Trace(ready, ready + span, land_f2.scene, "f2_obelisk_mermaid", &stages, &playing);
    bool lit = false;
    At(ready + 1, [&] { lit = vorn_engine::IsSoundPlaying("f1_obelisk_active"); });
    std::vector<bool> busy;
    for (int f = ready; f < ready + span; ++f) At(f, [&busy] { busy.push_back(land_f2.scene.busy[f2_mermaids_alive]); });
    drawn_list at_event;
    WatchDrawing(ready + 3, &at_event);
    ASSERT_EQ(Run(ready + span + 1), 0);
    const std::vector<int> steps = Changes(stages);
    ASSERT_EQ(steps.size(), 3u) << "three steps, the last one ends the sequence in step 3";
    EXPECT_EQ(stages.back(), 3);
    EXPECT_NEAR(steps[0], 1700 / 16, 2);
    EXPECT_NEAR(steps[1] - steps[0], 700 / 16, 2);
    EXPECT_NEAR(steps[2] - steps[1], 700 / 16, 2);
    // The first false sample is the frame in which the feature completed. This needs the sample at
    // ready to see the event of the same frame; otherwise the search would stop at 0.
    const int end = static_cast<int>(std::find(busy.begin(), busy.end(), false) - busy.begin());
    EXPECT_NEAR(end - steps[2], 2700 / 16, 2) << "the stones stay until the sequence ends";
    const std::vector<int> sounds = Starts(playing);
    // Only the first start is certain to be seen: the samples ask for one sound name, so later
    // sounds that overlap it read as one long playing.
    ASSERT_GE(sounds.size(), 1u);
    // The land layer's calls count the frame's own time, a sixtieth of a second.
    EXPECT_NEAR(sounds[0] - steps[0], 2000 * 60 / 1000, 2) << "each mermaid's sound 2000 ms after its step";
    EXPECT_TRUE(lit);
    for (const char* name : {"f2_p_mermaid_1", "f2_p_mermaid_3", "f2_p_mermaid_1_stone"})
        EXPECT_TRUE(Drawn(at_event, name)) << name << ": living ones under noalpha over the stones from the event";
    EXPECT_EQ(LayerOf(at_event, "f2_mg_full_sign"), 402);
}

// The rebuild comes 5 frames after the first step, well before that step's sound is due and before
// the second step, about 43 frames on, could request another. Unlike f1's gate sound, this one
// waits on the land layer's calls, which a build drops.
TEST_F(LandF2Test, AMermaidSoundStillPendingIsDroppedByTheNextBuild) {
    OpenLandOf(f2_land);
    Event(ready, 2);
    const int first_step = ready + FramesOf(1700);
    Reopen(first_step + 5);
    bool sound = true;
    At(first_step + FramesOf(2000) + 2, [&] { sound = vorn_engine::IsSoundPlaying("f2_obelisk_mermaid"); });
    ASSERT_EQ(Run(first_step + FramesOf(2000) + 4), 0);
    EXPECT_FALSE(sound);
}

TEST_F(LandF2Test, AnEventDuringTheMermaidsRestartsThemFromTheFirstStep) {
    OpenLandOf(f2_land);
    Event(ready, 2);
    const int second_step = ready + FramesOf(1700) + FramesOf(700);
    int stage_before = -1, stage_reset = -1, stage_again = -1;
    At(second_step + 2, [&] { stage_before = land_f2.scene.land_stage; });
    // A feature this land does not handle: step 0, the timer at 1 ms.
    Event(second_step + 3, 9);
    // Read in the event's own frame, after the event and before the timer has run its 1 ms. Two
    // frames later the still busy mermaids have taken their first step again.
    At(second_step + 3, [&] { stage_reset = land_f2.scene.land_stage; });
    At(second_step + 5, [&] { stage_again = land_f2.scene.land_stage; });
    ASSERT_EQ(Run(second_step + 6), 0);
    EXPECT_EQ(stage_before, 2);
    EXPECT_EQ(stage_reset, 0);
    EXPECT_EQ(stage_again, 1) << "mermaid 1 wakes again";
    EXPECT_EQ(land_features[9], 1) << "the value is stored all the same";
}

// The done flag alone does not choose the pieces. Saved as done, the forest is built open; playing
// its event again brings back the closed pieces, which stay after the 2000 ms although the feature
// is done again. Only the rebuild returns to the open ones.
TEST_F(LandF2Test, TheForestPlayedInAVisitStaysClosedAndShowsOpenOnlyFromTheNextBuild) {
    OpenLandOf(f2_land, {1, 0, 0, 0});
    drawn_list built, played, rebuilt;
    WatchDrawing(ready, &built);
    Event(ready + 2, 0);
    const int end = ready + 2 + FramesOf(2000);
    WatchDrawing(end + 3, &played);
    Reopen(end + 5);
    WatchDrawing(end + 8, &rebuilt);
    ASSERT_EQ(Run(end + 10), 0);
    EXPECT_TRUE(Drawn(built, "f2_forest_open_01"));
    EXPECT_FALSE(Drawn(built, "f2_forest_close_01"));
    EXPECT_TRUE(Drawn(played, "f2_forest_close_01")) << "played again in the visit: the moved closed pieces";
    EXPECT_FALSE(Drawn(played, "f2_forest_open_01"));
    EXPECT_TRUE(Drawn(rebuilt, "f2_forest_open_12"));
    EXPECT_FALSE(Drawn(rebuilt, "f2_forest_close_14"));
}

}  // namespace
