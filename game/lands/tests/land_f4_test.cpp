// Land f4 in the whole program under chapter 4's map: saved states and progress to what it
// draws and where, the boat chosen at build; its feature events; the gate's two steps with its
// sound on the game's calls even after the map closed; the ghosts raised by the update alone.
#include "land_f4.h"
#include "land_kit.h"

#include "map_screen.h"

#include <memory>

namespace {

using land_test::drawn_list;

// Chapter 4's map, counted from 0.
const int f4_land = 3;

class LandF4Test : public land_test::LaterLandKit {};

// The four saved features are, in order, the gate, the boat, the ghosts and Fobos, and a 2 again
// means not done. f4_mg_full_sign comes with the opened gate, while f4_mg_full comes with
// progress, from 5 in these rows. The elder stands at 5 and is gone at 6, where f4_place_hidden_2
// still remains; f4_place_hidden_4 lasts through 14 and is gone at 15.
TEST_F(LandF4Test, ItDrawsEachFeatureByItsSavedStateAndTheFogByTheChaptersProgress) {
    CheckStates(f4_land, {
        {"a new profile", {0, 0, 0, 0}, 0,
         {"f4_gate_close", "f4_boat", "f4_p_ghost_1", "f4_p_ghost_3", "f4_p_fobos", "f4_place_hidden_1",
          "f4_place_hidden_4", "f4_p_elder", "f4_mg_broken", "f4_torch_6", "f4_stalagmite_back_4", "f4_gold_6"},
         {"f4_gate_open", "f4_mg_full_sign", "f4_boat2", "f4_mg_full"}},
        {"everything done", {1, 1, 1, 1}, 15,
         {"f4_gate_open", "f4_mg_full_sign", "f4_boat2", "f4_mg_full"},
         {"f4_gate_close", "f4_boat", "f4_p_ghost_1", "f4_p_ghost_2", "f4_p_fobos", "f4_place_hidden_4", "f4_p_elder"}},
        {"the monument at its bound, the elder still here", {2, 2, 2, 2}, 5,
         {"f4_mg_full", "f4_p_elder", "f4_gate_close", "f4_boat", "f4_p_ghost_2", "f4_p_fobos", "f4_place_hidden_2"},
         {"f4_mg_broken", "f4_boat2", "f4_place_hidden_1"}},
        {"one further: the elder gone, the fog of place 2 still here", {0, 0, 0, 0}, 6,
         {"f4_place_hidden_2", "f4_place_hidden_3"}, {"f4_p_elder"}},
        {"the last fog at its bound", {0, 0, 0, 0}, 14, {"f4_place_hidden_4"}, {"f4_place_hidden_3"}},
    });
}

TEST_F(LandF4Test, PlanesOverlaysAndPinnedNodesTakeTheirFixedLayers) {
    // The opened gate brings f4_mg_full_sign on screen; ghosts and Fobos stay at 0 so that they
    // are drawn. The last list lies one above their layers: 340 gives 341, 350 gives 351, 363
    // gives 364 and 385 gives 386, which puts an effect just over its figure.
    CheckLayers(f4_land, {1, 0, 0, 0}, 0,
                {{"f4_water", 1}, {"f4_back", 2}, {"f4_fog", 760}, {"f4_stalagmite_fore_1", 765},
                 {"f4_stalagmite_fore_2", 765}, {"f4_gold_1", 608}, {"f4_gold_1_shine", 609}, {"f4_gold_2_shine", 703},
                 {"f4_gold_3_shine", 196}, {"f4_gold_4_shine", 251}, {"f4_gold_5_shine", 461}, {"f4_gold_6_shine", 111},
                 {"f4_mg_full_sign", 582}, {"f4_p_ghost_1", 340}, {"f4_p_ghost_2", 363}, {"f4_p_ghost_3", 350},
                 {"f4_p_fobos", 385}},
                {341, 351, 364, 386});
}

TEST_F(LandF4Test, EachFeatureOfOneStepPlaysForItsTimeWithItsSoundAndStays) {
    // The boat keeps the node picked at build: after its event f4_boat is still the one drawn and
    // f4_boat2 is not. The gate and the ghosts run in several steps and are tested below.
    CheckEvents(f4_land, land_f4.scene, {0, 0, 0, 0},
                {
                    {1, 3000, "f1_boat_move", "f4_boat", "f4_boat", "f4_boat2", nullptr},
                    {3, 4000, "f4_fobos_dis", "f4_p_fobos", nullptr, "f4_p_fobos", "f4_p_fobos_dis"},
                });
    // A boat crossed at build is "f4_boat2", and it is the one that moves again.
    CheckEvents(f4_land, land_f4.scene, {0, 1, 0, 0}, {{1, 3000, "f1_boat_move", "f4_boat2", "f4_boat2", "f4_boat", nullptr}});
}

TEST_F(LandF4Test, TheGateOpensInItsSecondStepItsSoundComingASecondLaterAfterTheMapClosed) {
    OpenLandOf(f4_land);
    Event(ready, 0);
    const int second = ready + FramesOf(2000);
    int stage = -1;
    bool lit = false, open_busy = false, sound = false;
    At(ready + 1, [&] { lit = vorn_engine::IsSoundPlaying("f1_obelisk_active"); });
    // Must be read before the map is closed one frame later, while the land's update still runs.
    At(second + 2, [&] { stage = land_f4.scene.land_stage; });
    drawn_list busy;
    WatchDrawing(ready + 3, &busy);
    At(ready + 3, [&] { open_busy = land_f4.scene.busy[f4_gate_opened]; });
    // The map closes right after the second step; the game's delayed calls still run.
    At(second + 3, [] { A3_Close(); });
    // By now the map has been closed for about 1000 ms, so the sound can only come from the
    // delayed call and not from the land's update.
    At(second + FramesOf(1000) + 3, [&] { sound = vorn_engine::IsSoundPlaying("f1_obelisk_change"); });
    ASSERT_EQ(Run(second + FramesOf(1000) + 5), 0);
    EXPECT_TRUE(lit);
    EXPECT_TRUE(open_busy);
    EXPECT_EQ(stage, 1);
    EXPECT_TRUE(sound);
    EXPECT_TRUE(Drawn(busy, "f4_gate_close"));
    // Both gate nodes are drawn from the event on, the open one without being visible yet, ready
    // for the second step.
    EXPECT_TRUE(Drawn(busy, "f4_gate_open")) << "under noalpha from the event";
    EXPECT_EQ(LayerOf(busy, "f4_mg_full_sign"), 582);
}

TEST_F(LandF4Test, TheGhostsRiseOneByOneFromTheUpdateAfterAQuietFirstStep) {
    OpenLandOf(f4_land);
    Event(ready, 2);
    // The steps add up to 7100 ms, about 443 frames; the ten extra frames leave room to see the
    // end.
    const int span = FramesOf(100 + 1500 + 1500 + 4000) + 10;
    std::vector<int> stages;
    std::vector<bool> first_sound;
    Trace(ready, ready + span, land_f4.scene, "f4_ghost_dis_1", &stages, &first_sound);
    std::vector<bool> busy;
    // One sample a frame, so an index into the list is the number of frames since the event and
    // can be compared with the stage changes.
    for (int f = ready; f < ready + span; ++f) At(f, [&busy] { busy.push_back(land_f4.scene.busy[f4_ghosts_gone]); });
    drawn_list quiet, first;
    WatchDrawing(ready + 2, &quiet);
    // Three frames after the first wait: ghost 1 has its effect by then, and ghost 2 is still
    // almost 1500 ms away.
    WatchDrawing(ready + FramesOf(100) + 3, &first);
    ASSERT_EQ(Run(ready + span + 1), 0);
    const std::vector<int> steps = Changes(stages);
    // Three changes mean stages 0 to 3, one for each ghost. Asserted, because the lines below
    // index these entries.
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_NEAR(steps[0], 100 / 16, 2) << "the first ghost rises only when the update's timer fires";
    EXPECT_NEAR(steps[1] - steps[0], 1500 / 16, 2);
    EXPECT_NEAR(steps[2] - steps[1], 1500 / 16, 2);
    // If busy never turned false, the search would give the list's size, about ten frames too
    // many, and the check with its tolerance of 2 would fail.
    const int end = static_cast<int>(std::find(busy.begin(), busy.end(), false) - busy.begin());
    EXPECT_NEAR(end - steps[2], 4000 / 16, 2);
    const std::vector<int> sounds = Starts(first_sound);
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_NEAR(sounds[0], steps[0], 1);
    EXPECT_FALSE(Drawn(quiet, "f4_p_ghost_1_dis")) << "nothing in the first 100 ms";
    EXPECT_TRUE(Drawn(quiet, "f4_p_ghost_3"));
    EXPECT_EQ(LayerOf(first, "f4_p_ghost_1_dis"), 341);
    EXPECT_FALSE(Drawn(first, "f4_p_ghost_2_dis"));
}

TEST_F(LandF4Test, TheGhostsStayDrawnUntilTheSequenceEndsTheirTrailsUntilTheNextBuild) {
    OpenLandOf(f4_land);
    Event(ready, 2);
    const int span = FramesOf(100 + 1500 + 1500 + 4000) + 10;
    std::vector<int> ghost_3_drawn;
    for (int f = ready; f < ready + span; ++f) {
        // Each frame needs its own list, and the loop variable is gone before the run starts. The
        // callback's copy of the shared pointer keeps the list alive while the watcher writes
        // through the raw pointer.
        auto drawn = std::make_shared<drawn_list>();
        WatchDrawing(f, drawn.get());
        // Read one frame later, when the watched frame has been drawn completely.
        At(f + 1, [drawn, &ghost_3_drawn] { ghost_3_drawn.push_back(Drawn(*drawn, "f4_p_ghost_3") ? 1 : 0); });
    }
    drawn_list after;
    WatchDrawing(ready + span + 2, &after);
    ASSERT_EQ(Run(ready + span + 4), 0);
    // The index of the first frame without ghost 3. It rises last, yet stays drawn for the whole
    // 7100 ms, about 443 frames.
    const int gone = static_cast<int>(std::find(ghost_3_drawn.begin(), ghost_3_drawn.end(), 0) - ghost_3_drawn.begin());
    EXPECT_NEAR(gone, 7100 / 16, 4) << "drawn through all the steps";
    // The sequence is over and the ghosts are gone, but their effect nodes keep their layers until
    // the map is built again.
    EXPECT_EQ(LayerOf(after, "f4_p_ghost_3_dis"), 351);
    EXPECT_EQ(LayerOf(after, "f4_p_ghost_1_dis"), 341);
}

}  // namespace
