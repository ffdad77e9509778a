// Land f1 in the whole program under the map: what it draws, at which layers, by feature state
// and by the chapter's progress; its feature events with their times, fx slots and sounds;
// busy features completing together; the monument's two steps and the gate's later sound.
#include "depth_draw_queue.h"
#include "land_f1.h"
#include "land_layer.h"
#include "map_kit.h"

#include "vorn_sound.h"

#include <algorithm>
#include <set>

namespace {

// Plays land f1 inside the running map and compares its drawing, flags and sounds with tables and
// computed frames. A test opens the land, schedules events, samples and drawing watches by frame
// number counted from ready, and then calls Run, which makes them happen. The expectations
// therefore follow Run and read locals that the scheduled callbacks filled by reference. Many of
// those locals start at the value that fails, so a callback that never ran is noticed. Tests that
// loop over a table reset the backend before each row, so no row sees the state of the one before.
const int from_level = 1;

using map_test::drawn_list;

class LandF1Test : public map_test::LandKit {
protected:
    // The index and value are captured by copy because the lambda runs later, inside Run, when the
    // arguments of this call are gone.
    void Event(int frame, int index, int value) {
        At(frame, [index, value] { land_feature_event(index, value); });
    }
};

// One saved state and a sample of what it must show. The features stand in index order: tree 5,
// tree 9, bridge, port, boat place, monument, ropes. The two name lists are not complete, and a
// node in neither of them is not checked.
struct state_row {
    const char* what;
    std::array<int, 7> features;
    int level_common;
    std::vector<const char*> drawn;
    std::vector<const char*> not_drawn;
};

// The rows sit at the edges of the drawing rules. A feature counts as done only at exactly 1, so
// the third row's 2s still show the old variants. The boat's value is a place instead: 3 shows
// f1_boat_2_place3, but only with the port done, and 5, which has no node, shows no second boat at
// all. The fog nodes go one after another: at level_common 1 f1_hidden_2 is gone and f1_hidden_1
// remains, and f1_hidden_labirint still shows at 9 but not at 11.
TEST_F(LandF1Test, ItDrawsEachFeatureByItsSavedStateAndTheFogByTheChaptersProgress) {
    const state_row rows[] = {
        {"a new profile", {0, 0, 0, 0, 0, 0, 0}, 0,
         {"f1_tree_05", "f1_tree_09", "f1_tree_05_shadow", "f1_bridge_broken", "f1_port_broken", "f1_boat_1_broken",
          "f1_boat_2_broken", "f1_gate_close", "f1_mg_broken", "f1_hidden_2", "f1_hidden_1", "f1_hidden_sea_2",
          "f1_hidden_sea_1", "f1_hidden_labirint", "f1_tree_01", "f1_tree_11", "f1_lighthouse", "f1_p_minotaur"},
         {"f1_bridge_full", "f1_port_full", "f1_gate_open", "f1_mg_full_sign", "f1_rope_1", "f1_mg_full",
          "f1_boat_2_place1"}},
        {"everything built, boat at place 3", {1, 1, 1, 1, 3, 1, 1}, 9,
         {"f1_bridge_full", "f1_port_full", "f1_boat_1_full", "f1_boat_2_place3", "f1_gate_open", "f1_mg_full",
          "f1_mg_full_sign", "f1_rope_1", "f1_rope_2", "f1_rope_3", "f1_hidden_labirint"},
         {"f1_tree_05", "f1_tree_09", "f1_tree_09_shadow", "f1_bridge_broken", "f1_port_broken", "f1_boat_2_full",
          "f1_boat_2_place2", "f1_gate_close", "f1_mg_broken", "f1_hidden_1", "f1_hidden_2", "f1_hidden_sea_1",
          "f1_hidden_sea_2"}},
        {"a value of 2 is not done; the monument at its threshold", {2, 0, 2, 0, 0, 2, 2}, 8,
         {"f1_tree_05", "f1_bridge_broken", "f1_gate_close", "f1_mg_broken", "f1_hidden_labirint"},
         {"f1_bridge_full", "f1_gate_open", "f1_rope_1", "f1_mg_full", "f1_hidden_sea_1", "f1_hidden_sea_2",
          "f1_hidden_1"}},
        {"boat beyond its places", {0, 0, 0, 1, 5, 0, 0}, 11,
         {"f1_port_full", "f1_boat_1_full", "f1_mg_full"},
         {"f1_boat_2_full", "f1_boat_2_place1", "f1_boat_2_place4", "f1_boat_2_broken", "f1_hidden_labirint"}},
        {"boat moved while the port is broken", {0, 0, 0, 0, 3, 0, 0}, 1,
         {"f1_port_broken", "f1_boat_2_broken", "f1_hidden_1"},
         {"f1_boat_2_place3", "f1_port_full", "f1_hidden_2"}},
    };
    for (const state_row& row : rows) {
        ResetBackend();
        // The saved values have to be in the profile before the land is built, because the build
        // derives the done flags from them; they are handed over as a change to the record, not as
        // events, which would start animations.
        OpenLand([&row](player_progress_record& p) {
            std::copy(row.features.begin(), row.features.end(), p.feat_data[0].begin());
            p.level_common = row.level_common;
        });
        drawn_list drawn;
        WatchDrawing(ready, &drawn);
        ASSERT_EQ(Run(ready + 2), 0) << row.what;
        for (const char* name : row.drawn) EXPECT_TRUE(Drawn(drawn, name)) << row.what << ": " << name;
        for (const char* name : row.not_drawn) EXPECT_FALSE(Drawn(drawn, name)) << row.what << ": " << name;
    }
}

// The monument and the ropes are saved as done because the sign, the ropes and the rope's effect
// slot are not drawn otherwise, and their layers could not be checked.
TEST_F(LandF1Test, BackPlanesOverlaysAndPinnedNodesTakeTheirFixedLayersOthersTheirRow) {
    OpenLand([](player_progress_record& p) {
        p.feat_data[0][5] = 1;
        p.feat_data[0][6] = 1;
    });
    drawn_list drawn;
    WatchDrawing(ready, &drawn);
    ASSERT_EQ(Run(ready + 2), 0);
    const std::pair<const char*, int> fixed[] = {
        {"f1_water", 2},   {"f1_back", 3},    {"f1_dark_clouds", 761}, {"f1_flies_1", 760}, {"f1_lava_1", 760},
        {"f1_lava_2", 760}, {"f1_rays_1", 761}, {"f1_wire", 607},      {"f1_mg_full_sign", 582},
        {"f1_rope_1", 102}, {"f1_rope_2", 101}, {"f1_rope_3", 100},
    };
    for (const auto& f : fixed) EXPECT_EQ(LayerOf(drawn, f.first), f.second) << f.first;
    // The effect slots are "empty" after a build, at the chop layers and the rope's.
    std::multiset<int> empty_layers;
    for (const map_test::drawn_node& d : drawn)
        if (d.node->GetId() == "empty") empty_layers.insert(d.layer);
    // A multiset keeps duplicates, so a slot drawn twice or an extra one fails as well. 485 and
    // 366 are the rows of trees 5 and 9, where the chop effects replace the slots, and 280 is the
    // rope's.
    EXPECT_EQ(empty_layers, (std::multiset<int>{280, 366, 485}));
    EXPECT_EQ(LayerOf(drawn, "f1_tree_05"), 485) << "an upright node at the row of its y";
    EXPECT_EQ(LayerOf(drawn, "f1_tree_09"), 366);
    EXPECT_EQ(LayerOf(drawn, "a3_player"), 700) << "the figure at its point's row";
}

// The sound and the busy node are needed in every row, as they are checked without a test for
// null; the last three names may be null, which skips their check.
struct event_row {
    int index;
    int value;
    int ms;
    const char* sound;
    // Drawn while busy beside the old variant.
    const char* busy_node;
    // Drawn once done.
    const char* done_node;
    // Gone once done.
    const char* gone_node;
    // A slot's new effect node.
    const char* slot_node;
};

// Covers the features that finish in one timed step. The boat (4) and the monument (5) are left
// out because the boat never becomes done and the monument takes two steps; they have tests of
// their own.
TEST_F(LandF1Test, EachFeaturePlaysForItsTimeWithItsSoundAndThenStaysInItsNewState) {
    const event_row rows[] = {
        {0, 1, 1900, "f1_tree_chop", "f1_tree_05", nullptr, "f1_tree_05", "f1_tree_05_chop_fx"},
        {1, 1, 1900, "f1_tree_chop", "f1_tree_09", nullptr, "f1_tree_09", "f1_tree_09_chop_fx"},
        {2, 1, 7000, "f1_build", "f1_bridge_full", "f1_bridge_full", "f1_bridge_broken", nullptr},
        {3, 1, 7000, "f1_build", "f1_boat_2_full", "f1_port_full", "f1_port_broken", nullptr},
        {6, 1, 3700, "f1_rope_app", "f1_rope_2", "f1_rope_3", nullptr, "f1_rope_fx"},
    };
    for (const event_row& row : rows) {
        ResetBackend();
        OpenLand();
        // The time starts at the event's frame, and the flags are sampled two frames before and
        // two frames after the computed end, which leaves room for rounding while still failing on
        // a wrong duration.
        const int start = ready, end = ready + FramesOf(row.ms);
        Event(start, row.index, row.value);
        bool busy_late = false, done_after = false, sound = false;
        At(start + 1, [&] { sound = vorn_engine::IsSoundPlaying(row.sound); });
        At(end - 2, [&] { busy_late = land_f1.scene.busy[row.index] && !land_f1.scene.done[row.index]; });
        // Both flags are read together because completion has to clear busy and set done; either
        // one alone would leave the animation drawn or the old variant back.
        At(end + 2, [&] { done_after = !land_f1.scene.busy[row.index] && land_f1.scene.done[row.index]; });
        drawn_list while_busy, after;
        WatchDrawing(start + 5, &while_busy);
        WatchDrawing(end + 3, &after);
        ASSERT_EQ(Run(end + 5), 0) << row.index;
        EXPECT_TRUE(sound) << row.index;
        EXPECT_TRUE(busy_late) << row.index;
        EXPECT_TRUE(done_after) << row.index;
        EXPECT_TRUE(Drawn(while_busy, row.busy_node)) << row.index;
        if (row.done_node) EXPECT_TRUE(Drawn(after, row.done_node)) << row.index;
        if (row.gone_node) EXPECT_FALSE(Drawn(after, row.gone_node)) << row.index;
        if (row.slot_node) EXPECT_TRUE(Drawn(while_busy, row.slot_node)) << row.index;
    }
}

// While the boat moves to place n, the nodes of n - 1 and n are both drawn, and f1_boat_2_full
// serves as place 0. The pair comes from the new value and not from where the boat was: every row
// starts at place 0, yet value 3 shows places 2 and 3. Value 0 has no earlier place and shows one
// node, and value 5 shows none, but its number is still kept and stored.
TEST_F(LandF1Test, TheBoatMovesOnePlaceAtATimeAndItsPlaceIsKept) {
    struct row {
        int value;
        std::vector<const char*> moving;
        const char* after;
    };
    const row rows[] = {
        {1, {"f1_boat_2_full", "f1_boat_2_place1"}, "f1_boat_2_place1"},
        {3, {"f1_boat_2_place2", "f1_boat_2_place3"}, "f1_boat_2_place3"},
        {0, {"f1_boat_2_full"}, "f1_boat_2_full"},
        {5, {}, nullptr},
    };
    for (const row& r : rows) {
        ResetBackend();
        // The port is saved as done because the second boat is drawn broken, whatever its place,
        // until then.
        OpenLand([](player_progress_record& p) { p.feat_data[0][3] = 1; });
        Event(ready, 4, r.value);
        drawn_list moving, after;
        WatchDrawing(ready + 5, &moving);
        WatchDrawing(ready + FramesOf(1000) + 3, &after);
        // No row uses -1, so a sample that was never taken cannot pass for a place, not even for
        // the row with value 0.
        int position = -1, stored = -1;
        bool sound = false;
        At(ready + FramesOf(1000) + 3, [&] {
            position = land_f1.boat_position;
            stored = land_features[4];
            sound = vorn_engine::IsSoundPlaying("f1_boat_move");
        });
        ASSERT_EQ(Run(ready + FramesOf(1000) + 5), 0) << r.value;
        int boat_nodes = 0;
        // rfind with start 0 can match only at the beginning, so this counts names that begin with
        // f1_boat_2 and leaves out the first boat. The count catches an extra boat node that the
        // list of expected names would miss.
        for (const map_test::drawn_node& d : moving) boat_nodes += d.node->GetId().rfind("f1_boat_2", 0) == 0;
        EXPECT_EQ(boat_nodes, static_cast<int>(r.moving.size())) << r.value;
        for (const char* name : r.moving) EXPECT_TRUE(Drawn(moving, name)) << r.value << " " << name;
        int after_nodes = 0;
        for (const map_test::drawn_node& d : after) after_nodes += d.node->GetId().rfind("f1_boat_2", 0) == 0;
        EXPECT_EQ(after_nodes, r.after ? 1 : 0) << r.value;
        if (r.after) EXPECT_TRUE(Drawn(after, r.after)) << r.value;
        EXPECT_EQ(position, r.value);
        EXPECT_EQ(stored, r.value) << "stored for the save";
        EXPECT_TRUE(sound);
    }
}

TEST_F(LandF1Test, FeaturesBusyTogetherCompleteTogetherWhenTheSharedTimerRuns) {
    OpenLand();
    // The bridge (7000 ms) and, half a second later, tree 5 (1900 ms): the tree's event
    // restarts the one timer, which both busy features advance in every frame, and both
    // complete when it runs.
    Event(ready, 2, 1);
    Event(ready + 30, 0, 1);
    // Halved because two busy features each advance the timer once per frame: the tree's 1900 ms
    // run out in the frames of 950 ms. The bridge's remaining time is lost when the tree's event
    // restarts the timer.
    const int end = ready + 30 + FramesOf(1900) / 2;
    bool both_busy = false, both_done = false;
    At(end - 2, [&] { both_busy = land_f1.scene.busy[2] && land_f1.scene.busy[0]; });
    At(end + 2, [&] { both_done = land_f1.scene.done[2] && land_f1.scene.done[0] && !land_f1.scene.busy[2] && !land_f1.scene.busy[0]; });
    ASSERT_EQ(Run(end + 3), 0);
    EXPECT_TRUE(both_busy);
    EXPECT_TRUE(both_done) << "the bridge completes with the tree, long before its own 7000 ms";
}

// The sequence lasts 2200 ms and then 3700 ms, with the feature busy throughout. The gate's sound
// belongs to the second step but is delayed, so it is due about 3200 ms after the event.
TEST_F(LandF1Test, TheMonumentLightsThenOpensItsGateWithTheGateSoundASecondLater) {
    OpenLand();
    Event(ready, 5, 1);
    const int second_step = ready + FramesOf(2200);
    int stage_before = -1, stage_after = -1, stage_done = -1;
    // gate_sound_early starts as true because silence is expected there; starting from false, the
    // check would pass without ever having run.
    bool lit_sound = false, gate_sound_early = true, gate_sound = false, done = false, busy_before_end = false;
    At(ready + 1, [&] { lit_sound = vorn_engine::IsSoundPlaying("f1_obelisk_active"); });
    At(second_step - 2, [&] { stage_before = land_f1.scene.land_stage; });
    At(second_step + 2, [&] { stage_after = land_f1.scene.land_stage; });
    At(second_step + FramesOf(1000) - 4, [&] { gate_sound_early = vorn_engine::IsSoundPlaying("f1_obelisk_change"); });
    At(second_step + FramesOf(1000) + 3, [&] { gate_sound = vorn_engine::IsSoundPlaying("f1_obelisk_change"); });
    const int end = second_step + FramesOf(3700);
    At(end - 3, [&] { busy_before_end = land_f1.scene.busy[5] && !land_f1.scene.done[5]; });
    At(end + 3, [&] {
        done = land_f1.scene.done[5] && !land_f1.scene.busy[5];
        stage_done = land_f1.scene.land_stage;
    });
    drawn_list busy_drawn;
    WatchDrawing(ready + 5, &busy_drawn);
    ASSERT_EQ(Run(end + 5), 0);
    EXPECT_TRUE(lit_sound);
    EXPECT_EQ(stage_before, 0);
    EXPECT_EQ(stage_after, 1);
    EXPECT_FALSE(gate_sound_early);
    EXPECT_TRUE(gate_sound) << "through the game's delayed calls, 1000 ms after the second step";
    EXPECT_TRUE(busy_before_end);
    EXPECT_TRUE(done);
    EXPECT_EQ(stage_done, 1) << "the step outlives the sequence";
    EXPECT_TRUE(Drawn(busy_drawn, "f1_gate_close"));
    EXPECT_TRUE(Drawn(busy_drawn, "f1_gate_open")) << "drawn from the event on, under noalpha";
    EXPECT_EQ(LayerOf(busy_drawn, "f1_mg_full_sign"), 582);
}

TEST_F(LandF1Test, AFeatureBusyAtTheMonumentsSecondStepWaitsForTheNextEvent) {
    OpenLand();
    Event(ready, 0, 1);
    Event(ready + 10, 5, 1);
    // The monument's 2200 ms run out (tree 5 and the monument both advance the timer): the
    // monument takes its second step, and tree 5, which completes only in step 0, stays busy.
    const int second_step = ready + 10 + FramesOf(2200) / 2;
    // The full 3700 ms is the longest the second step can take, so the monument has finished by
    // the sample even if the waiting tree were to shorten it.
    const int monument_done = second_step + FramesOf(3700);
    bool tree_waiting = false, monument_finished = false, tree_done = false;
    At(monument_done + 3, [&] {
        monument_finished = land_f1.scene.done[5];
        tree_waiting = land_f1.scene.busy[0] && !land_f1.scene.done[0];
    });
    // An event without a reaction sets the step back to 0 and the timer to 1 ms.
    Event(monument_done + 4, 12, 1);
    // The tree does not play its 1900 ms again: with 1 ms on the timer and the step at 0, its next
    // polls complete it, so three frames are enough.
    At(monument_done + 7, [&] { tree_done = land_f1.scene.done[0] && !land_f1.scene.busy[0]; });
    ASSERT_EQ(Run(monument_done + 8), 0);
    EXPECT_TRUE(monument_finished);
    EXPECT_TRUE(tree_waiting);
    EXPECT_TRUE(tree_done);
}

TEST_F(LandF1Test, ARebuildShowsTheSavedStateWithoutAnimationAndEmptySlots) {
    OpenLand();
    Event(ready, 0, 1);
    // Five frames into the chop the event has already stored the value 1. Saving before the map
    // closes puts that 1 into the profile, and the next build turns it into done and clears busy,
    // so the rest of the animation is skipped.
    At(ready + 5, [] {
        land_state_save();
        A3_Close();
        A3_Open(false, from_level);
    });
    drawn_list drawn;
    WatchDrawing(ready + 8, &drawn);
    bool busy = true;
    At(ready + 8, [&] { busy = land_f1.scene.busy[0]; });
    ASSERT_EQ(Run(ready + 10), 0);
    EXPECT_FALSE(busy);
    EXPECT_FALSE(Drawn(drawn, "f1_tree_05")) << "saved busy, so done at the next build";
    EXPECT_FALSE(Drawn(drawn, "f1_tree_05_chop_fx"));
    // The two chop slots are "empty" again (the rope slot is drawn only with the ropes).
    EXPECT_EQ(std::count_if(drawn.begin(), drawn.end(), [](const map_test::drawn_node& d) { return d.node->GetId() == "empty"; }), 2);
}

}  // namespace
