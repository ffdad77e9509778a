// Land f6 in the whole program under the map of chapter 6: what it draws by saved state and by
// the chapter's progress (unknown warrior states, places 3 and 4, the fog and the monument at
// their bounds); the warriors closing and opening; the field's and the serene figures' changes.
#include "land_f6.h"
#include "land_layer.h"
#include "map_kit.h"

#include "vorn_sound.h"

#include <algorithm>

namespace {

using map_test::drawn_list;

// Chapter 6's map, counted from 0.
const int f6_chapter = 5;

class LandF6Test : public map_test::LandKit {
protected:
    // The saved features are, in order, the warriors' state, the ploughed field and the sleeping
    // serene figures.
    void OpenF6(std::vector<int> features = {}, int level_common = 0) {
        OpenChapterLand(f6_chapter, std::move(features), level_common);
    }
    // The effect now on a node, empty for none; it is meaningful only while the run is going, so
    // it is called from callbacks.
    static std::string FxOf(land_f6_node n) { return FxName(land_f6.scene.nodes[static_cast<size_t>(n)]); }
};

// One saved state with the chapter's progress, and the nodes that must and must not appear for it.
struct f6_state_row {
    const char* what;
    std::vector<int> features;
    int level_common;
    std::vector<const char*> drawn;
    std::vector<const char*> not_drawn;
};

TEST_F(LandF6Test, ItDrawsEachFeatureByItsSavedStateAndThePlacesByTheChaptersProgress) {
    // The warriors have more than two states: 0 and 2 are open, 1 is closed, 3 is unknown and
    // draws no warrior, and -2 counts as 0. Place 3 changes its form twice, f6_place_3 at 5,
    // f6_place_3_1 at 6 and f6_place_3_2 at 7, while place 4 changes once, between 7 and 8. The
    // last fog is still there at 17 and gone at 18. f6_mg_full_sign depends on the sleeping
    // figures, not on progress.
    const f6_state_row rows[] = {
        {"a new land", {0, 0, 0}, 0,
         {"f6_p_warrior_1_open", "f6_p_warrior_2_open", "f6_p_bull_sleep", "f6_p_serene_1_live", "f6_p_serene_2_live",
          "f6_place_3", "f6_place_4", "f6_place_hidden_1", "f6_place_hidden_8", "f6_mg_broken", "f6_bush_01",
          "f6_forest_phoenix_08", "f6_forest_serene_06"},
         {"f6_p_warrior_1_close", "f6_field_plowed", "f6_gold_4", "f6_p_bull_work_final", "f6_mg_full_sign",
          "f6_p_serene_1_sleep", "f6_place_3_1"}},
        {"everything done", {1, 1, 1}, 5,
         {"f6_p_warrior_1_close", "f6_p_warrior_2_close", "f6_field_plowed", "f6_gold_4", "f6_gold_4_shine",
          "f6_p_bull_work_final", "f6_p_serene_1_sleep", "f6_p_serene_2_sleep", "f6_mg_full_sign", "f6_place_3",
          "f6_place_hidden_3"},
         {"f6_p_warrior_1_open", "f6_p_bull_sleep", "f6_p_bull_work1", "f6_p_serene_1_live", "f6_place_hidden_2"}},
        {"open again; place 3's middle form", {2, 2, 2}, 6,
         {"f6_p_warrior_1_open", "f6_p_bull_sleep", "f6_p_serene_1_live", "f6_place_3_1", "f6_place_4"},
         {"f6_p_warrior_1_close", "f6_field_plowed", "f6_mg_full_sign", "f6_place_3", "f6_place_3_2"}},
        {"an unknown state draws neither pair", {3, 0, 0}, 7,
         {"f6_place_3_2", "f6_place_4", "f6_place_hidden_4"},
         {"f6_p_warrior_1_open", "f6_p_warrior_2_open", "f6_p_warrior_1_close", "f6_p_warrior_2_close",
          "f6_place_4_1", "f6_place_hidden_3"}},
        {"a state below 0 is the first", {-2, 0, 0}, 8,
         {"f6_p_warrior_1_open", "f6_place_4_1", "f6_place_hidden_5"},
         {"f6_p_warrior_1_close", "f6_place_4", "f6_place_hidden_4"}},
        {"the monument at its bound", {0, 0, 0}, 12,
         {"f6_mg_broken", "f6_place_hidden_7"}, {"f6_mg_full", "f6_place_hidden_6"}},
        {"the monument past its bound; the last fog", {0, 0, 0}, 17,
         {"f6_mg_full", "f6_place_hidden_8"}, {"f6_mg_broken", "f6_place_hidden_7"}},
        {"past every bound", {0, 0, 0}, 18, {"f6_mg_full"}, {"f6_place_hidden_8"}},
    };
    for (const f6_state_row& row : rows) {
        // A fresh backend for each row, so that nodes of the state before cannot be mistaken for
        // this one's.
        ResetBackend();
        OpenF6(row.features, row.level_common);
        drawn_list drawn;
        WatchDrawing(ready, &drawn);
        ASSERT_EQ(Run(ready + 2), 0) << row.what;
        for (const char* name : row.drawn) EXPECT_TRUE(Drawn(drawn, name)) << row.what << ": " << name;
        // The other forms of the same feature are listed here, since drawing two of them at once
        // is the likely error.
        for (const char* name : row.not_drawn) EXPECT_FALSE(Drawn(drawn, name)) << row.what << ": " << name;
    }
}

TEST_F(LandF6Test, PinnedNodesTakeTheirFixedLayers) {
    // The field and the serene figures are saved as done because f6_field_plowed, f6_gold_4_shine
    // and f6_mg_full_sign are drawn only in that state.
    OpenF6({0, 1, 1}, 3);
    drawn_list drawn;
    WatchDrawing(ready, &drawn);
    ASSERT_EQ(Run(ready + 2), 0);
    const std::pair<const char*, int> fixed[] = {
        {"f6_back", 2},           {"f6_field_stones", 4},   {"f6_field_plowed", 3},  {"f6_gold_4_shine", 555},
        {"f6_gold_1_shine", 258}, {"f6_gold_11_shine", 186}, {"f6_gold_2_shine", 366}, {"f6_gold_3_shine", 293},
        {"f6_p_dragon", 210},     {"f6_p_phoenix_1", 170},  {"f6_p_phoenix_2", 184}, {"f6_runo", 211},
        {"f6_sand", 750},         {"f6_mg_full_sign", 574},
    };
    for (const auto& f : fixed) EXPECT_EQ(LayerOf(drawn, f.first), f.second) << f.first;
}

TEST_F(LandF6Test, TheWarriorsCloseAndOpenAgainWithOppositeCrossFadesAndAnUnknownStatePlaysNothing) {
    struct row {
        // The saved state the land is built with, and the value the event then brings.
        int from, to;
        const char* dis_on_1;  // the node of warrior 1 that fades out, none for an unknown state
        const char* app_on_1;
        // The warriors drawn during the change. For the two known changes that is all four nodes,
        // because the open and closed pairs fade across each other.
        std::vector<const char*> changing;
        std::vector<const char*> after;
    };
    // Closing and opening use the same two effects with the nodes swapped. In the last row state 3
    // replaces a closed pair: the warriors disappear at once, without an effect.
    const row rows[] = {
        {0, 1, "f6_p_warrior_1_open", "f6_p_warrior_1_close",
         {"f6_p_warrior_1_open", "f6_p_warrior_2_open", "f6_p_warrior_1_close", "f6_p_warrior_2_close"},
         {"f6_p_warrior_1_close", "f6_p_warrior_2_close"}},
        {1, 2, "f6_p_warrior_1_close", "f6_p_warrior_1_open",
         {"f6_p_warrior_1_open", "f6_p_warrior_2_open", "f6_p_warrior_1_close", "f6_p_warrior_2_close"},
         {"f6_p_warrior_1_open", "f6_p_warrior_2_open"}},
        {1, 3, nullptr, nullptr, {}, {}},
    };
    for (const row& r : rows) {
        ResetBackend();
        OpenF6({r.from, 0, 0});
        Event(ready, f6_warrior_state, r.to);
        std::string dis, app;
        std::vector<std::string> warrior_fx;
        bool busy_late = false, busy_after = true;
        At(ready + 1, [&] {
            // The target state tells which node fades: towards 1 the open one leaves, towards 2
            // the closed one does. The unknown state leaves the name empty, and the checks on it
            // are skipped.
            dis = r.dis_on_1 ? FxOf(r.to == 1 ? f6n_p_warrior_1_open : f6n_p_warrior_1_close) : "";
            app = r.app_on_1 ? FxOf(r.to == 1 ? f6n_p_warrior_1_close : f6n_p_warrior_1_open) : "";
            // Relies on the four warrior nodes standing next to each other in the enumeration,
            // from the first open to the second closed.
            for (int n = f6n_p_warrior_1_open; n <= f6n_p_warrior_2_close; ++n) warrior_fx.push_back(FxOf(static_cast<land_f6_node>(n)));
        });
        // Busy lasts its full 1000 ms for the unknown state too, although there is nothing to see.
        At(ready + FramesOf(1000) - 2, [&] { busy_late = land_f6.scene.busy[f6_warrior_state]; });
        At(ready + FramesOf(1000) + 2, [&] { busy_after = land_f6.scene.busy[f6_warrior_state]; });
        drawn_list changing, after;
        WatchDrawing(ready + 3, &changing);
        WatchDrawing(ready + FramesOf(1000) + 3, &after);
        ASSERT_EQ(Run(ready + FramesOf(1000) + 5), 0) << r.to;
        if (r.dis_on_1) EXPECT_EQ(dis, "f6_pers_dis") << r.to;
        if (r.app_on_1) EXPECT_EQ(app, "f6_pers_app") << r.to;
        EXPECT_TRUE(busy_late) << r.to;
        EXPECT_FALSE(busy_after) << r.to;
        int warriors_changing = 0, warriors_after = 0;
        // A name that starts with the prefix adds 1, so warriors of either form are counted.
        for (const auto& d : changing) warriors_changing += d.node->GetId().rfind("f6_p_warrior", 0) == 0;
        for (const auto& d : after) warriors_after += d.node->GetId().rfind("f6_p_warrior", 0) == 0;
        // Count and names together prove that exactly the listed warriors are drawn.
        EXPECT_EQ(warriors_changing, static_cast<int>(r.changing.size())) << r.to;
        EXPECT_EQ(warriors_after, static_cast<int>(r.after.size())) << r.to;
        for (const char* n : r.changing) EXPECT_TRUE(Drawn(changing, n)) << r.to << " " << n;
        for (const char* n : r.after) EXPECT_TRUE(Drawn(after, n)) << r.to << " " << n;
        // Only for the unknown state: none of the four nodes may carry a fading effect.
        if (!r.dis_on_1)
            for (const std::string& fx : warrior_fx) EXPECT_TRUE(fx != "f6_pers_dis" && fx != "f6_pers_app") << fx;
    }
}

TEST_F(LandF6Test, TheBullsWakeAndPloughForTenSecondsThenOnlyTheLastStands) {
    OpenF6();
    Event(ready, f6_field_ploughed, 1);
    // The ploughing takes 10000 ms, about 625 frames, in a single step.
    const int end = ready + FramesOf(10000);
    std::string sleep_fx, field_fx, bull_fx;
    bool sound = false;
    // One frame after the event the sleeping bull, the field's gold and a working bull each have
    // an effect of their own.
    At(ready + 1, [&] {
        sleep_fx = FxOf(f6n_p_bull_sleep);
        field_fx = FxOf(f6n_gold_4);
        bull_fx = FxOf(f6n_p_bull_work3);
        sound = vorn_engine::IsSoundPlaying("f6_field_plowed");
    });
    drawn_list busy, after;
    WatchDrawing(ready + 3, &busy);
    WatchDrawing(end + 3, &after);
    ASSERT_EQ(Run(end + 5), 0);
    EXPECT_EQ(sleep_fx, "f6_pers_dis");
    EXPECT_EQ(field_fx, "f6_field_plowed_app");
    EXPECT_EQ(bull_fx, "f6_bull_3_app");
    EXPECT_TRUE(sound);
    // During the ploughing the sleeping bull, the working ones and the final one are drawn
    // together; their effects decide what is visible.
    for (const char* n : {"f6_p_bull_sleep", "f6_field_plowed", "f6_gold_4", "f6_p_bull_work1", "f6_p_bull_work4",
                          "f6_p_bull_work_final"})
        EXPECT_TRUE(Drawn(busy, n)) << n;
    // The state after the event must match what a build from a saved 1 draws: the final bull,
    // without the sleeping or working ones.
    EXPECT_TRUE(Drawn(after, "f6_p_bull_work_final"));
    for (const char* n : {"f6_p_bull_sleep", "f6_p_bull_work1", "f6_p_bull_work4"}) EXPECT_FALSE(Drawn(after, n)) << n;
}

TEST_F(LandF6Test, TheSereneFiguresFallAsleepInFourTimedStepsWithoutASoundOfTheirOwn) {
    OpenF6();
    Event(ready, f6_serene_asleep, 1);
    // The boundaries lie 2400, 4100, 4200 and 5200 ms after the event. The step between the second
    // and third is only 100 ms, about six frames, so it has to be looked at right away.
    const int s1 = ready + FramesOf(2400), s2 = s1 + FramesOf(1700), s3 = s2 + FramesOf(100), end = s3 + FramesOf(1000);
    std::string sign_fx, sleep_fx_event, live_fx_step2, sleep_fx_step2;
    int stage1 = -1, stage2 = -1, stage3 = -1;
    bool busy_late = false, done = false;
    At(ready + 1, [&] {
        sign_fx = FxOf(f6n_mg_full_sign);
        // The sleeping figures are drawn from the event on but hidden by noalpha, so they are in
        // place when their fade begins in the second step.
        sleep_fx_event = FxOf(f6n_p_serene_1_sleep);
    });
    At(s1 + 1, [&] { stage1 = land_f6.scene.land_stage; });
    // The cross-fade is read from figure 2, while the event's first effect is read from figure 1,
    // so both figures are covered.
    At(s2 + 1, [&] {
        stage2 = land_f6.scene.land_stage;
        live_fx_step2 = FxOf(f6n_p_serene_2_live);
        sleep_fx_step2 = FxOf(f6n_p_serene_2_sleep);
    });
    At(s3 + 1, [&] { stage3 = land_f6.scene.land_stage; });
    // Each later step polls its fresh timer in the frame it starts: the end comes a few frames
    // before the sum of the counts.
    At(end - 6, [&] { busy_late = land_f6.scene.busy[f6_serene_asleep]; });
    // Counted from the full sums, so the steps that ended a little early cannot make this check
    // come too soon.
    At(end + 2, [&] { done = land_f6.scene.done[f6_serene_asleep]; });
    drawn_list busy, after;
    WatchDrawing(ready + 3, &busy);
    WatchDrawing(end + 3, &after);
    ASSERT_EQ(Run(end + 5), 0);
    EXPECT_EQ(sign_fx, "f1_mg_full_sign");
    EXPECT_EQ(sleep_fx_event, "noalpha");
    EXPECT_EQ(stage1, 1);
    EXPECT_EQ(stage2, 2);
    EXPECT_EQ(live_fx_step2, "f6_pers_dis");
    EXPECT_EQ(sleep_fx_step2, "f6_pers_app");
    EXPECT_EQ(stage3, 3);
    EXPECT_TRUE(busy_late);
    EXPECT_TRUE(done);
    EXPECT_EQ(LayerOf(busy, "f6_mg_full_sign"), 574);
    // The living and sleeping forms are drawn together while the sequence runs; only the sleeping
    // one may stay afterwards.
    EXPECT_TRUE(Drawn(busy, "f6_p_serene_1_live"));
    EXPECT_TRUE(Drawn(busy, "f6_p_serene_1_sleep"));
    EXPECT_FALSE(Drawn(after, "f6_p_serene_1_live"));
    EXPECT_TRUE(Drawn(after, "f6_p_serene_2_sleep"));
}

}  // namespace
