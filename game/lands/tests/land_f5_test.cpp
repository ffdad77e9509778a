// Land f5 in the whole program under the map of chapter 5: what it draws and at which layers by
// saved state and by the chapter's progress; the boat's places, also outside 0 to 12; the
// lighthouse's event; the hydra's and the island's steps; an event restarting a sequence; a
// save restored by a rebuild.
#include "land_f5.h"
#include "land_layer.h"
#include "map_kit.h"

#include "vorn_sound.h"

#include <algorithm>

namespace {

using map_test::drawn_list;

// Chapter 5's map, counted from 0; it is also the row of this land in player_progress.feat_data.
const int f5_chapter = 4;

class LandF5Test : public map_test::LandKit {
protected:
    // The saved features are, in order, boat place, lighthouse, hydra and island. Without
    // arguments the land opens as new, with the boat at place 0.
    void OpenF5(std::vector<int> features = {}, int level_common = 0) {
        OpenChapterLand(f5_chapter, std::move(features), level_common);
    }
    // Counts boat nodes of whatever place by their common prefix, so a boat the test did not
    // expect is noticed too. One is drawn at rest and two during a move.
    static int Boats(const drawn_list& drawn) {
        return static_cast<int>(std::count_if(drawn.begin(), drawn.end(), [](const map_test::drawn_node& d) {
            return d.node->GetId().rfind("f5_boat_", 0) == 0;
        }));
    }
    // Gives the name of the effect a node has at this moment, empty when it has none. Effects
    // change from frame to frame, so the tests call it from callbacks inside the run.
    static std::string FxOf(land_f5_node n) { return FxName(land_f5.scene.nodes[static_cast<size_t>(n)]); }
};

// One saved state with the chapter's progress, and the nodes it must and must not draw.
struct f5_state_row {
    const char* what;
    std::vector<int> features;
    int level_common;
    // Need not be complete: it names the nodes that this state decides.
    std::vector<const char*> drawn;
    std::vector<const char*> not_drawn;
};

TEST_F(LandF5Test, ItDrawsEachFeatureByItsSavedStateAndTheFogByTheChaptersProgress) {
    // The boat's place picks one of 13 nodes: 3 draws f5_boat_03_06, -4 counts as 0, and 13 draws
    // none. f5_place_hidden_2 and f5_place_hidden_3 need the risen island as well as the progress,
    // which is why a new land at progress 0 does not show place 2. With the island risen, place 2
    // is drawn at 10 and gone at 11, and place 3 is drawn at 11 and gone at 14.
    const f5_state_row rows[] = {
        {"a new land", {0, 0, 0, 0}, 0,
         {"f5_boat_00_00", "f5_lighthouse_broken", "f5_p_hydra1", "f5_p_hydra2", "f5_p_hydra3", "f5_whirlpool",
          "f5_place_hidden_1", "f5_place_hidden_4", "f5_mg_broken", "f5_water", "f5_icyclop", "f5_w_iupright"},
         {"f5_lighthouse_full", "f5_iweapon", "f5_mg_full_sign", "f5_place_hidden_2", "f5_mg_full", "f5_boat_01_01"}},
        {"boat at 3, lighthouse and island done, the monument at its bound", {3, 1, 0, 1}, 10,
         {"f5_boat_03_06", "f5_lighthouse_full", "f5_p_hydra1", "f5_iweapon", "f5_iweapon_reflex", "f5_w_iweapon",
          "f5_mg_full_sign", "f5_place_hidden_2", "f5_place_hidden_3", "f5_mg_full"},
         {"f5_whirlpool", "f5_lighthouse_broken", "f5_place_hidden_1", "f5_boat_02_02", "f5_mg_broken"}},
        {"the last place; 2 is not done; hidden place 3 at its bound", {12, 2, 1, 1}, 11,
         {"f5_boat_12_18", "f5_lighthouse_broken", "f5_place_hidden_3", "f5_place_hidden_4"},
         {"f5_lighthouse_full", "f5_p_hydra1", "f5_p_hydra2", "f5_place_hidden_2", "f5_boat_11_16"}},
        {"a place past the last draws no boat", {13, 0, 0, 1}, 14,
         {"f5_place_hidden_4", "f5_iweapon"},
         {"f5_place_hidden_2", "f5_place_hidden_3", "f5_boat_12_18", "f5_boat_00_00"}},
        {"a place below 0 is place 0; the island not done at 2", {-4, 0, 0, 2}, 15,
         {"f5_boat_00_00", "f5_whirlpool"},
         {"f5_place_hidden_4", "f5_iweapon", "f5_mg_full_sign"}},
    };
    for (const f5_state_row& row : rows) {
        // Each row is a run of its own, so nothing drawn or played in the row before may carry
        // over.
        ResetBackend();
        OpenF5(row.features, row.level_common);
        drawn_list drawn;
        WatchDrawing(ready, &drawn);
        ASSERT_EQ(Run(ready + 2), 0) << row.what;
        for (const char* name : row.drawn) EXPECT_TRUE(Drawn(drawn, name)) << row.what << ": " << name;
        for (const char* name : row.not_drawn) EXPECT_FALSE(Drawn(drawn, name)) << row.what << ": " << name;
        // At most one, not exactly one, because place 13 has no boat.
        EXPECT_LE(Boats(drawn), 1) << row.what;
    }
}

TEST_F(LandF5Test, PinnedNodesTakeTheirLayersAndTheRisenIslandItsPlace) {
    // The island is saved as risen because f5_iweapon, its reflex and the full sign are drawn only
    // then; progress 3 still keeps f5_place_hidden_4.
    OpenF5({0, 0, 0, 1}, 3);
    drawn_list drawn;
    WatchDrawing(ready, &drawn);
    vorn_engine::LuaVector island{0, 0};
    // The position is taken from the live scene during the run, when the build has already placed
    // the island.
    At(ready, [&] { island = land_f5.scene.nodes[f5n_iweapon]->GetPosition(); });
    ASSERT_EQ(Run(ready + 2), 0);
    const std::pair<const char*, int> fixed[] = {
        {"f5_water", 2},         {"f5_icyclop", 9},        {"f5_iobelisk", 620},     {"f5_w_igold", 6},
        {"f5_gold_1_shine", 199}, {"f5_gold_4_shine", 420}, {"f5_p_hydra1", 400},     {"f5_p_hydra2", 700},
        {"f5_p_hydra3", 414},     {"f5_iweapon", 550},      {"f5_iweapon_reflex", 5}, {"f5_mg_full_sign", 644},
        {"f5_place_hidden_4", 308},
    };
    for (const auto& f : fixed) EXPECT_EQ(LayerOf(drawn, f.first), f.second) << f.first;
    EXPECT_FLOAT_EQ(island.x, 384);
    EXPECT_FLOAT_EQ(island.y, 650);
}

// The boat that leaves is the one of the value minus 1, not the one drawn before. The land opens
// at place 0, yet an event with 7 moves from f5_boat_06_11 to f5_boat_07_12.
TEST_F(LandF5Test, TheBoatMovesFromThePlaceBeforeAndAnEventOutsideItsPlacesMovesNone) {
    struct row {
        int value;
        std::vector<const char*> moving;
        // Null when no boat is left after the move.
        const char* after;
        // Null when no boat may get an effect; the check below compares only whether there is one.
        const char* dis_fx_on;
    };
    // Value 0 has no place before it, so its boat just stands there without an effect. Unlike at
    // build, where a place below 0 is taken as 0, an event with -1 draws no boat at all.
    const row rows[] = {
        {1, {"f5_boat_00_00", "f5_boat_01_01"}, "f5_boat_01_01", "f5_boat_00_00"},
        {7, {"f5_boat_06_11", "f5_boat_07_12"}, "f5_boat_07_12", "f5_boat_06_11"},
        {12, {"f5_boat_11_16", "f5_boat_12_18"}, "f5_boat_12_18", "f5_boat_11_16"},
        {0, {"f5_boat_00_00"}, "f5_boat_00_00", nullptr},
        {13, {}, nullptr, nullptr},
        {-1, {}, nullptr, nullptr},
    };
    for (const row& r : rows) {
        ResetBackend();
        OpenF5();
        Event(ready, f5_boat_place, r.value);
        drawn_list moving, after;
        WatchDrawing(ready + 2, &moving);
        WatchDrawing(ready + FramesOf(1000) + 3, &after);
        bool sound = false, fx_started = false, busy_late = false, moving_after = true;
        At(ready + 1, [&] {
            sound = vorn_engine::IsSoundPlaying("f1_boat_move");
            // Looks through all 13 boats, so an effect on a boat of the wrong place counts as
            // well.
            for (int n = f5n_boat_0; n <= f5n_boat_12; ++n) fx_started = fx_started || !FxOf(static_cast<land_f5_node>(n)).empty();
        });
        // Sampled shortly before the second is over: the feature stays busy for its full time even
        // when the value moves no boat.
        At(ready + FramesOf(1000) - 2, [&] { busy_late = land_f5.scene.busy[f5_boat_place]; });
        At(ready + FramesOf(1000) + 3, [&] { moving_after = land_f5.scene.busy[f5_boat_place]; });
        ASSERT_EQ(Run(ready + FramesOf(1000) + 5), 0) << r.value;
        EXPECT_EQ(Boats(moving), static_cast<int>(r.moving.size())) << r.value;
        for (const char* name : r.moving) EXPECT_TRUE(Drawn(moving, name)) << r.value << " " << name;
        EXPECT_EQ(Boats(after), r.after ? 1 : 0) << r.value;
        if (r.after) EXPECT_TRUE(Drawn(after, r.after)) << r.value;
        EXPECT_TRUE(sound) << r.value << ": the sound plays for every value";
        EXPECT_EQ(fx_started, r.dis_fx_on != nullptr) << r.value;
        EXPECT_TRUE(busy_late) << r.value;
        EXPECT_FALSE(moving_after) << r.value;
        // The value is stored as it came, 13 and -1 included.
        EXPECT_EQ(land_features[f5_boat_place], r.value) << r.value << ": stored for the save";
    }
}

TEST_F(LandF5Test, TheLighthouseIsRebuiltForSevenSecondsAndStaysFull) {
    OpenF5();
    // An event plays the rebuilding whatever its value, here 2, whereas a land built with a saved
    // 2 shows the broken lighthouse.
    Event(ready, f5_lighthouse_rebuilt, 2);
    const int end = ready + FramesOf(7000);
    bool sound = false, busy_late = false, done_after = false;
    std::string full_fx, broken_fx;
    // One frame after the event both nodes must already have their effects, one appearing while
    // the other disappears.
    At(ready + 1, [&] {
        sound = vorn_engine::IsSoundPlaying("f1_build");
        full_fx = FxOf(f5n_lighthouse_full);
        broken_fx = FxOf(f5n_lighthouse_broken);
    });
    At(end - 2, [&] { busy_late = land_f5.scene.busy[f5_lighthouse_rebuilt]; });
    // Checked just after the 7000 ms, about 437 frames, together with the end of busy.
    At(end + 2, [&] { done_after = land_f5.scene.done[f5_lighthouse_rebuilt] && !land_f5.scene.busy[f5_lighthouse_rebuilt]; });
    drawn_list busy, after;
    WatchDrawing(ready + 5, &busy);
    WatchDrawing(end + 3, &after);
    ASSERT_EQ(Run(end + 5), 0);
    EXPECT_TRUE(sound);
    EXPECT_EQ(full_fx, "f1_build_app");
    EXPECT_EQ(broken_fx, "f1_build_dis");
    EXPECT_TRUE(busy_late);
    EXPECT_TRUE(done_after) << "the value 2 still plays the whole build";
    // Both lighthouses are drawn during the change; after it only the full one may remain.
    EXPECT_TRUE(Drawn(busy, "f5_lighthouse_broken"));
    EXPECT_TRUE(Drawn(busy, "f5_lighthouse_full"));
    EXPECT_TRUE(Drawn(after, "f5_lighthouse_full"));
    EXPECT_FALSE(Drawn(after, "f5_lighthouse_broken"));
}

TEST_F(LandF5Test, TheHydraLeavesHeadByHeadTwoThreeOneAfterItsEventsShortWait) {
    OpenF5();
    Event(ready, f5_hydra_gone, 1);
    // Step boundaries: 100, then 500, 800 and 4000 ms. A step just reached polls its fresh timer
    // in the same frame, so each later step ends a frame sooner than its own count.
    const int s1 = ready + FramesOf(100), s2 = s1 + FramesOf(500), s3 = s2 + FramesOf(800), end = s3 + FramesOf(4000);
    // What one look at the running sequence found: the step, the effect on each head, and whether
    // the leaving sound plays.
    struct seen {
        int stage = -1;
        std::string h1, h2, h3;
        bool sound = false;
    };
    seen before1, after1, after2, after3;
    // Makes a callback that fills the given record. It keeps only the pointer, so the records must
    // live until the run is over.
    auto look = [](seen* s) {
        return [s] {
            s->stage = land_f5.scene.land_stage;
            s->h1 = FxOf(f5n_p_hydra1);
            s->h2 = FxOf(f5n_p_hydra2);
            s->h3 = FxOf(f5n_p_hydra3);
            s->sound = vorn_engine::IsSoundPlaying("f5_hydra_dis");
        };
    };
    // Two frames before the first boundary, still inside the 100 ms wait, where no head may have
    // an effect yet.
    At(s1 - 2, look(&before1));
    At(s1 + 1, look(&after1));
    At(s2 + 1, look(&after2));
    At(s3 + 1, look(&after3));
    bool busy_late = false, done = false;
    // Six frames early instead of the usual two, because the steps before it have each ended a
    // little sooner than counted.
    At(end - 6, [&] { busy_late = land_f5.scene.busy[f5_hydra_gone]; });
    At(end + 2, [&] { done = land_f5.scene.done[f5_hydra_gone] && !land_f5.scene.busy[f5_hydra_gone]; });
    drawn_list late, after;
    WatchDrawing(end - 6, &late);
    WatchDrawing(end + 3, &after);
    ASSERT_EQ(Run(end + 5), 0);
    EXPECT_EQ(before1.stage, 0);
    EXPECT_EQ(before1.h2, "");
    EXPECT_EQ(after1.stage, 1);
    EXPECT_EQ(after1.h2, "f5_p_hydra_23_dis");
    // Head 3 must still be without an effect when head 2 leaves; this and the same check on head 1
    // one step later fix the order 2, 3, 1.
    EXPECT_EQ(after1.h3, "");
    EXPECT_TRUE(after1.sound);
    EXPECT_EQ(after2.stage, 2);
    EXPECT_EQ(after2.h3, "f5_p_hydra_23_dis");
    EXPECT_EQ(after2.h1, "");
    EXPECT_EQ(after3.stage, 3);
    EXPECT_EQ(after3.h1, "f5_p_hydra_1_dis");
    EXPECT_TRUE(busy_late);
    EXPECT_TRUE(done);
    // A head whose effect has started stays drawn until the whole sequence is done, and only then
    // do the heads vanish together.
    EXPECT_TRUE(Drawn(late, "f5_p_hydra1"));
    EXPECT_FALSE(Drawn(after, "f5_p_hydra1"));
    EXPECT_FALSE(Drawn(after, "f5_p_hydra2"));
}

TEST_F(LandF5Test, TheIslandShowsItsSignAtOnceRisesAfterThreeSecondsAndReplacesTheWhirlpool) {
    // Progress 12 is past the bounds of hidden places 2 and 3, so if they are drawn at all, the
    // rising island is the reason.
    OpenF5({}, 12);
    Event(ready, f5_island_risen, 1);
    // The rise starts 3100 ms after the event and takes another 6000, so the feature ends after
    // 9100 ms.
    const int rise = ready + FramesOf(3100), end = rise + FramesOf(6000);
    std::string sign_fx, island_fx_before, island_fx_after, whirlpool_fx;
    bool sound = false, whirl_sound = false;
    At(ready + 1, [&] {
        sign_fx = FxOf(f5n_mg_full_sign);
        // The island is drawn from the event on but kept unseen under noalpha until its own effect
        // replaces that at the rise.
        island_fx_before = FxOf(f5n_iweapon);
        sound = vorn_engine::IsSoundPlaying("f1_obelisk_active");
    });
    At(rise + 1, [&] {
        island_fx_after = FxOf(f5n_iweapon);
        whirlpool_fx = FxOf(f5n_whirlpool);
        whirl_sound = vorn_engine::IsSoundPlaying("f5_whirlpool_dis");
    });
    drawn_list busy, after;
    // Three frames in, long before the rise, the nodes must already stand at their layers.
    WatchDrawing(ready + 3, &busy);
    WatchDrawing(end + 3, &after);
    bool done = false;
    At(end + 2, [&] { done = land_f5.scene.done[f5_island_risen]; });
    ASSERT_EQ(Run(end + 5), 0);
    EXPECT_EQ(sign_fx, "f1_mg_full_sign");
    EXPECT_EQ(island_fx_before, "noalpha");
    EXPECT_TRUE(sound);
    EXPECT_EQ(island_fx_after, "f5_iweapon_app");
    EXPECT_EQ(whirlpool_fx, "f5_whirlpool_dis");
    EXPECT_TRUE(whirl_sound);
    EXPECT_TRUE(done);
    // While it rises its nodes stand at fixed layers, the two places too whatever the progress.
    const std::pair<const char*, int> rising[] = {
        {"f5_whirlpool", -2}, {"f5_iweapon", 550}, {"f5_iweapon_reflex", 5}, {"f5_w_iweapon", 6},
        {"f5_place_hidden_2", 630}, {"f5_place_hidden_3", 575}, {"f5_mg_full_sign", 644},
    };
    for (const auto& r : rising) {
        // The value -2 marks a node whose layer is not checked, only that it is drawn.
        if (r.second == -2)
            EXPECT_TRUE(Drawn(busy, r.first)) << r.first;
        else
            EXPECT_EQ(LayerOf(busy, r.first), r.second) << r.first;
    }
    // The whirlpool is drawn during the whole rise and goes only when the island is done.
    EXPECT_FALSE(Drawn(after, "f5_whirlpool"));
    EXPECT_FALSE(Drawn(after, "f5_place_hidden_2")) << "once risen, by the progress: 12 is past its bound";
    EXPECT_EQ(LayerOf(after, "f5_mg_full_sign"), 644);
}

TEST_F(LandF5Test, AnEventRestartsTheRunningHydraSequenceFromItsFirstStep) {
    OpenF5();
    Event(ready, f5_hydra_gone, 1);
    // The three waits come to 1400 ms; five more frames put the second event well inside the 4000
    // ms of the third step.
    const int third = ready + FramesOf(100) + FramesOf(500) + FramesOf(800) + 5;
    int stage_before = -1, stage_reset = -1, stage_again = -1;
    At(third - 1, [&] { stage_before = land_f5.scene.land_stage; });
    // An index without a reaction: the common head only.
    Event(third, 5, 1);
    // Set after the event for the same frame, so it sees the step back at 0 before the update
    // moves it on.
    At(third, [&] { stage_reset = land_f5.scene.land_stage; });
    // Two frames are far fewer than the six or so of a 100 ms wait, so the restarted sequence goes
    // on to head 2 without waiting again.
    At(third + 2, [&] { stage_again = land_f5.scene.land_stage; });
    ASSERT_EQ(Run(third + 3), 0);
    EXPECT_EQ(stage_before, 3);
    EXPECT_EQ(stage_reset, 0);
    EXPECT_EQ(stage_again, 1) << "the leave of head 2 plays again";
    // The common head stores the value even for an index that no feature of this land uses.
    EXPECT_EQ(land_features[5], 1);
}

TEST_F(LandF5Test, ASavedChangeComesBackDoneWithoutAnimationAtTheNextBuild) {
    OpenF5();
    Event(ready, f5_boat_place, 5);
    Event(ready + 1, f5_lighthouse_rebuilt, 1);
    // The map is closed and opened five frames in, while the move of 1000 ms and the rebuilding of
    // 7000 ms are both running. Saving comes first, because the new build can only show what has
    // been stored.
    At(ready + 5, [] {
        land_state_save();
        A3_Close();
        A3_Open(false, map_test::from_level);
    });
    drawn_list drawn;
    // Three frames after reopening is too soon for either animation to have finished, so the final
    // nodes must come straight from the build.
    WatchDrawing(ready + 8, &drawn);
    // Starts as true so that the check fails if the callback does not run.
    bool busy = true;
    At(ready + 8, [&] { busy = land_f5.scene.busy[f5_boat_place] || land_f5.scene.busy[f5_lighthouse_rebuilt]; });
    ASSERT_EQ(Run(ready + 10), 0);
    EXPECT_FALSE(busy);
    // Read from the saved progress itself, not from the land's working copy.
    EXPECT_EQ(player_progress.feat_data[f5_chapter][f5_boat_place], 5);
    EXPECT_EQ(Boats(drawn), 1);
    EXPECT_TRUE(Drawn(drawn, "f5_boat_05_09"));
    EXPECT_TRUE(Drawn(drawn, "f5_lighthouse_full"));
    EXPECT_FALSE(Drawn(drawn, "f5_lighthouse_broken"));
}

}  // namespace
