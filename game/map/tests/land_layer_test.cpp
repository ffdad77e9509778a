// The land layer under the map in the whole program: its build from the land tables and the
// profile with the mends for broken data, the level points' add and delete with the take-over,
// the figure's motions, one bubble at a time, the feature store, the save into the profile,
// and the level spot under the figure.
#include "depth_draw_queue.h"
#include "land_f1.h"
#include "land_layer.h"
#include "map_kit.h"
#include "transition_kinds.h"

#include "vorn_node_factory.h"
#include "vorn_sound.h"
#include "level_names.h"

#include <algorithm>

namespace {

// Land f1 lists a level point for each of chapter 1's eighteen levels.
const int f1_points = 19;
// The points of land index 6, the land shown when the profile's chapter is too high.
const int f7_points = 15;

using map_test::from_level;

class LandLayerTest : public map_test::LandKit {
protected:
    // One more run on the content as shipped, with the line added to the game script.
    void FreshRun(const char* script) {
        // The shipped content is copied back before the line is added, so a table that an earlier
        // row set to nil is there again. The other way round, the copy would wipe out the new
        // line.
        ResetBackend();
        vorn_test::CopyAllProgramContent(root_ / "program");
        AppendToScript("vorn_game.lua", script);
    }
};

TEST_F(LandLayerTest, TheBuildReadsTheLandTableAndTheProfilesRowsOfTheChapter) {
    // The profile also marks point 3 of chapter 1. It must stay hidden, which shows that the build
    // takes the row of the current chapter and no other.
    OpenLand([](player_progress_record& p) {
        p.feat_lp[0][2] = 1;
        p.feat_lp[0][5] = 1;
        p.feat_lp[1][3] = 1;
        p.feat_fm[0] = 3;
        p.feat_data[0][7] = 9;
    });
    int points = 0, bubbles = 0, spot = -1, layer = -1, feature_7 = 0;
    std::vector<int> shown;
    float figure_x = 0, figure_y = 0;
    std::string bubble;
    At(ready, [&] {
        points = land_layer.point_count;
        bubbles = land_layer.bubble_count;
        for (int i = 0; i < land_level_point_count; ++i)
            if (land_layer.points[i].shown) shown.push_back(i);
        spot = land_layer.player_spot;
        layer = land_layer.player_layer;
        figure_x = land_layer.figure->GetPosition().x;
        figure_y = land_layer.figure->GetPosition().y;
        feature_7 = land_features[7];
        bubble = land_layer.bubble->GetId();
    });
    map_test::drawn_list drawn;
    // The record is filled while the frame is drawn, so it is looked at one frame later, when it
    // is complete.
    WatchDrawing(ready, &drawn);
    bool points_drawn = false, hidden_drawn = true, figure_drawn = false;
    At(ready + 1, [&] {
        points_drawn = Holds(drawn, land_layer.points[2].node) && Holds(drawn, land_layer.points[5].node);
        hidden_drawn = Holds(drawn, land_layer.points[3].node);
        figure_drawn = Holds(drawn, land_layer.figure);
    });
    ASSERT_EQ(Run(ready + 2), 0);
    EXPECT_EQ(points, f1_points);
    EXPECT_EQ(bubbles, 3);
    EXPECT_EQ(shown, (std::vector<int>{2, 5})) << "chapter 0's row only";
    EXPECT_EQ(spot, 3);
    EXPECT_FLOAT_EQ(figure_x, 430);
    EXPECT_FLOAT_EQ(figure_y, 450);
    // The figure's layer is its point's y, 450, so it is sorted among the other nodes by the row
    // it stands on.
    EXPECT_EQ(layer, 450);
    EXPECT_EQ(feature_7, 9);
    EXPECT_EQ(bubble, "empty");
    EXPECT_TRUE(points_drawn);
    EXPECT_FALSE(hidden_drawn);
    EXPECT_TRUE(figure_drawn);
}

// One kind of damage in the script or the profile, with the land, the number of points and the
// figure's spot that the map must fall back to. A null log means that no line is checked.
struct broken_data_row {
    const char* what;
    const char* script;
    int chapter;
    int feat_fm;
    int land;
    int points;
    int spot;
    const char* log;
};

TEST_F(LandLayerTest, BrokenDataIsMendedAndTheMapStillOpens) {
    // The Lua loop replaces the list with 60 points. The build keeps 49 of them, indices 0 to 48.
    const char* sixty = "feat_1.level_points = {} for i = 1, 60 do feat_1.level_points[i] = { 'a3_spot_level', { i, 100 + i } } end";
    // A figure outside the land's points goes back to spot 0: 30 is beyond the 19 points and -2 is
    // below them. A chapter outside the lands goes to the nearest one, 9 to land 6 and -1 to land
    // 0, and keeps a valid figure spot of 1.
    const broken_data_row rows[] = {
        {"60 points", sixty, 0, 0, 0, 49, 0, nullptr},
        {"figure beyond the points", "", 0, 30, 0, f1_points, 0, nullptr},
        {"figure below 0", "", 0, -2, 0, f1_points, 0, nullptr},
        {"chapter too high", "", 9, 1, 6, f7_points, 1, "chapter 9 has no land; land 6 is shown"},
        {"chapter below 0", "", -1, 1, 0, f1_points, 1, "chapter -1 has no land; land 0 is shown"},
        {"no land table", "feat_1 = nil", 0, 0, 0, 0, 0, "land table [feat_1] is missing"},
        {"no level point list", "feat_1.level_points = nil", 0, 0, 0, 0, 0, "land table [feat_1] has no list [level_points]"},
        {"no bubble list", "feat_1.bubbles = nil", 0, 0, 0, f1_points, 0, "land table [feat_1] has no list [bubbles]"},
        {"no figure distance table", "a33_feat = nil", 0, 0, 0, f1_points, 0, "[a33_feat] is missing"},
    };
    for (const broken_data_row& row : rows) {
        FreshRun(row.script);
        OpenLand([&row](player_progress_record& p) {
            p.chapter = row.chapter;
            // Both rows are set because the mended chapter ends at land 0 or at land 6, and the
            // figure's spot is read from the row of the land that is shown.
            p.feat_fm[0] = p.feat_fm[6] = row.feat_fm;
            p.feat_lp[0][49] = 1;
        });
        int land = -1, points = -1, spot = -1, saved_49 = -1;
        bool map_open = false;
        At(ready, [&] {
            land = current_land;
            points = land_layer.point_count;
            spot = land_layer.player_spot;
            map_open = screen_is_active(screen_map) && screen_is_active(screen_land_layer);
            // Index 49 exists in the saved row but lies past the last point a land can have. The
            // profile marks it and the add asks for it again, and the save must still write 0.
            land_lp_add(49);
            land_state_save();
            saved_49 = player_progress.feat_lp[static_cast<size_t>(current_land)][49];
        });
        ASSERT_EQ(Run(ready + 2), 0) << row.what;
        EXPECT_EQ(land, row.land) << row.what;
        EXPECT_EQ(points, row.points) << row.what;
        EXPECT_EQ(spot, row.spot) << row.what;
        EXPECT_TRUE(map_open) << row.what;
        EXPECT_EQ(saved_49, 0) << row.what << ": point 49 is never read";
        if (row.log) EXPECT_EQ(LogLinesWith(row.log), 1) << row.what;
    }
}

TEST_F(LandLayerTest, APointAddedShowsADeletedOneIsDrawn2000MsMoreAndASecondDeleteTakesOver) {
    OpenLand([](player_progress_record& p) { p.feat_lp[0][2] = 1; });
    // The second delete comes 30 frames after the first, while point 1 is still being drawn out.
    // This overlap is what the take-over needs.
    const int add = ready, first_del = ready + 5, second_del = first_del + 30;
    int shown_1 = 0, effects = 0;
    bool add_sound = false;
    At(add, [] { land_lp_add(1); });
    At(add + 1, [&] {
        shown_1 = land_layer.points[1].shown;
        // Looks one frame after the add, when the effect and the sound have begun.
        add_sound = vorn_engine::IsSoundPlaying("a33_lp_add");
        for (int i = 0; i < node_instance_slots; ++i) effects += map_effects.used[i];
    });
    At(first_del, [] { land_lp_del(1); });
    At(second_del, [] { land_lp_del(2); });
    // Point 1 goes on being drawn after its delete, until the second delete takes over.
    map_test::drawn_list before_takeover, after_takeover, late, gone;
    // The frames on both sides of the second delete show the drawing pass from point 1 to point 2.
    // The last two watches close in on the end of the 2000 ms, with a few frames to spare on each
    // side.
    WatchDrawing(second_del - 1, &before_takeover);
    WatchDrawing(second_del + 1, &after_takeover);
    WatchDrawing(second_del + FramesOf(2000) - 4, &late);
    WatchDrawing(second_del + FramesOf(2000) + 2, &gone);
    // The nodes are picked up during the run and compared with the records afterwards. A delete
    // leaves the node in its point, so they can still be fetched after both deletes.
    std::array<vorn_engine::NodePtr, 3> points;
    int shown_after = -1;
    At(second_del + 1, [&] {
        for (int i = 0; i < 3; ++i) points[i] = land_layer.points[i].node;
        shown_after = land_layer.points[1].shown + land_layer.points[2].shown;
    });
    ASSERT_EQ(Run(second_del + FramesOf(2000) + 4), 0);
    EXPECT_EQ(shown_1, 1);
    EXPECT_TRUE(add_sound);
    EXPECT_EQ(effects, 1) << "the point's effect plays in the map's effect list";
    EXPECT_TRUE(Holds(before_takeover, points[1])) << "a deleted point is drawn while its fx plays";
    EXPECT_FALSE(Holds(after_takeover, points[1])) << "the second delete took over";
    EXPECT_TRUE(Holds(after_takeover, points[2]));
    EXPECT_TRUE(Holds(late, points[2]));
    EXPECT_FALSE(Holds(gone, points[2])) << "2000 ms after its delete";
    // A delete clears the shown mark at once. The drawing that goes on after it does not depend on
    // that mark.
    EXPECT_EQ(shown_after, 0);
}

struct figure_row {
    const char* what;
    const char* script;
    float distance;
};

TEST_F(LandLayerTest, TheFigureGlidesUpOntoItsPointAndDownAwayFromIt) {
    // With the distance missing from the script it counts as 0, so the figure still reaches and
    // leaves its point but does not move on the way.
    const figure_row rows[] = {{"40 pixels", "", 40}, {"no distance", "a33_feat.player_add_del_dy = nil", 0}};
    for (const figure_row& row : rows) {
        FreshRun(row.script);
        OpenLand();
        // The figure gets 120 frames to settle before it is sent away, as the readings at leave -
        // 1 expect it exactly on its point.
        const int arrive = ready, leave = ready + 120;
        float start_y = 0, arrived_y = 0, arrived_x = 0, left_y = 0;
        int spot = -1, layer = -1;
        bool sounds = false;
        At(arrive, [] { land_fm_add(4); });
        // Point 4 lies at y 400 and y grows downwards, so the figure starts near 440. The
        // tolerance of 3 allows for the way it has already glided in these two frames.
        At(arrive + 2, [&] { start_y = land_layer.figure->GetPosition().y; });
        At(leave - 1, [&] {
            arrived_x = land_layer.figure->GetPosition().x;
            arrived_y = land_layer.figure->GetPosition().y;
            spot = land_layer.player_spot;
            layer = land_layer.player_layer;
        });
        At(leave, [] { land_fm_del(); });
        At(leave + 110, [&] {
            left_y = land_layer.figure->GetPosition().y;
            sounds = vorn_engine::IsSoundPlaying("a33_fm_add") && vorn_engine::IsSoundPlaying("a33_fm_del");
        });
        ASSERT_EQ(Run(leave + 112), 0) << row.what;
        EXPECT_NEAR(start_y, 400 + row.distance, 3) << row.what << ": it starts below its point";
        EXPECT_FLOAT_EQ(arrived_x, 520) << row.what;
        EXPECT_FLOAT_EQ(arrived_y, 400) << row.what;
        EXPECT_EQ(spot, 4) << row.what;
        EXPECT_EQ(layer, 400) << row.what;
        EXPECT_FLOAT_EQ(left_y, 400 + row.distance) << row.what << ": it glides down and away";
        EXPECT_TRUE(sounds) << row.what;
    }
}

TEST_F(LandLayerTest, OneBubbleShowsAtATimeAndItsDeleteModesFadeItFastOrSlowly) {
    struct row {
        int mode;
        bool faded;
        bool fading;
    };
    // Mode 0 has faded the bubble out 30 frames later, mode 1 is then still on its way, and an
    // unknown mode such as 7 leaves it fully visible.
    const row rows[] = {{0, true, false}, {1, false, true}, {7, false, false}};
    for (const row& r : rows) {
        ResetBackend();
        OpenLand();
        std::string shown;
        float x = 0, y = 0, alpha_after = -1;
        int out_of_range_kept = 0;
        // Both bubbles are added in the same frame. The second takes the place of the first, and
        // index 1 shows a3_bubble_2.
        At(ready, [] {
            land_bubble_add(0);
            land_bubble_add(1);
        });
        At(ready + 1, [&] {
            shown = land_layer.bubble->GetId();
            x = land_layer.bubble->GetPosition().x;
            y = land_layer.bubble->GetPosition().y;
            // The land has three bubbles, so 3 is the first index past the end. Comparing the node
            // itself shows that a refused index does not even rebuild the bubble on screen.
            const vorn_engine::NodePtr before = land_layer.bubble;
            land_bubble_add(3);
            land_bubble_add(-1);
            out_of_range_kept = land_layer.bubble == before;
        });
        At(ready + 40, [&r] { land_bubble_del(r.mode); });
        At(ready + 40 + 30, [&] { alpha_after = land_layer.bubble->GetData().a; });
        ASSERT_EQ(Run(ready + 72), 0);
        EXPECT_EQ(shown, "a3_bubble_2") << "only the second bubble";
        EXPECT_FLOAT_EQ(x, 760);
        EXPECT_FLOAT_EQ(y, 270);
        EXPECT_TRUE(out_of_range_kept);
        if (r.faded) EXPECT_LT(alpha_after, 0.05f) << r.mode;
        if (r.fading) EXPECT_GT(alpha_after, 0.3f) << r.mode;
        if (r.fading) EXPECT_LT(alpha_after, 0.95f) << r.mode;
        if (!r.faded && !r.fading) EXPECT_FLOAT_EQ(alpha_after, 1.0f) << r.mode;
    }
}

TEST_F(LandLayerTest, AFeatureEventStoresIndices0To19AndNothingElse) {
    OpenLand();
    std::array<int, land_feature_count> after{};
    bool busy = true;
    At(ready, [&] {
        // The build has filled the store from the profile, so it is emptied to leave just what the
        // events write.
        land_features.fill(0);
        land_feature_event(-1, 5);
        land_feature_event(20, 5);
        land_feature_event(19, 4);
        land_feature_event(7, 3);
        after = land_features;
        // Indices 7 and 19 are stored although this land has nothing to play for them, so no part
        // of its scene may become busy.
        busy = std::any_of(land_f1.scene.busy.begin(), land_f1.scene.busy.end(), [](bool b) { return b; });
    });
    ASSERT_EQ(Run(ready + 1), 0);
    std::array<int, land_feature_count> expected{};
    expected[19] = 4;
    expected[7] = 3;
    EXPECT_EQ(after, expected);
    EXPECT_FALSE(busy) << "land f1 has no feature 7 or 19";
}

TEST_F(LandLayerTest, TheSaveWritesTheThreeRowsAndABuildWithoutASaveRestoresTheOlderOnes) {
    // The value in land 1's row is there to be left alone: the save must not touch the rows of
    // another land.
    OpenLand([](player_progress_record& p) {
        p.feat_lp[0][0] = 1;
        p.feat_data[1][2] = 7;
    });
    // Adds and deletes change the layer first and reach the profile only through the save, which
    // is why it comes last here.
    At(ready, [] {
        land_lp_add(3);
        land_lp_del(0);
        land_fm_add(3);
        land_feature_event(9, 2);
        land_state_save();
    });
    std::array<int, land_level_point_count> saved_lp{};
    std::array<int, land_feature_count> saved_data{};
    int saved_fm = -1, other_land = -1;
    At(ready + 1, [&] {
        // The saved rows are copied before the unsaved changes below, so the later checks compare
        // what the save itself wrote.
        saved_lp = player_progress.feat_lp[0];
        saved_data = player_progress.feat_data[0];
        saved_fm = player_progress.feat_fm[0];
        other_land = player_progress.feat_data[1][2];
        // Changes without a save, then the map closes and opens again.
        land_lp_add(4);
        land_fm_add(5);
        land_feature_event(9, 8);
        A3_Close();
        // Opening the map again builds the layer from the profile, which still holds the saved
        // state: point 3 shown, the figure on 3 and feature 9 at 2.
        A3_Open(false, from_level);
    });
    int rebuilt_4 = -1, rebuilt_3 = -1, rebuilt_spot = -1, rebuilt_9 = -1;
    At(ready + 3, [&] {
        rebuilt_3 = land_layer.points[3].shown;
        rebuilt_4 = land_layer.points[4].shown;
        rebuilt_spot = land_layer.player_spot;
        rebuilt_9 = land_features[9];
    });
    ASSERT_EQ(Run(ready + 4), 0);
    std::array<int, land_level_point_count> expected_lp{};
    expected_lp[3] = 1;
    EXPECT_EQ(saved_lp, expected_lp);
    EXPECT_EQ(saved_fm, 3);
    EXPECT_EQ(saved_data[9], 2);
    EXPECT_EQ(other_land, 7) << "only the current land's rows";
    EXPECT_EQ(rebuilt_3, 1);
    EXPECT_EQ(rebuilt_4, 0) << "what the reels changed after the save is lost";
    EXPECT_EQ(rebuilt_spot, 3);
    EXPECT_EQ(rebuilt_9, 2);
}

TEST_F(LandLayerTest, OverTheFigureTheCursorIsAHandAndAClickStartsTheChaptersNextLevel) {
    struct row {
        const char* what;
        float dx, dy;
        bool during_transition;
        bool hand;
        int transition;
    };
    // The hand column says whether the cursor lies over the figure. During a transition the cursor
    // still does not become a hand and the click starts nothing, so the transition already under
    // way is the one that is read.
    const row rows[] = {
        {"on the figure", 0, -40, false, true, transition_map_to_level},
        {"beside it", 80, -40, false, false, -1},
        {"during a transition", 0, -40, true, true, transition_map_to_menu},
    };
    for (const row& r : rows) {
        ResetBackend();
        OpenLand([](player_progress_record& p) {
            p.feat_fm[0] = 2;
            p.level_common = 2;
        });
        const int click = shown_frame;
        // The figure's position is known only once the map is built, so the mouse target is worked
        // out during the run. The move comes one frame later and the click one frame after that,
        // when the cursor already rests on its target.
        At(click, [this, r] {
            const vorn_engine::LuaVector at = land_layer.figure->GetPosition();
            window_->MouseMove(click + 1, at.x + r.dx, at.y + r.dy);
            if (r.during_transition) start_transition(transition_map_to_menu);
        });
        std::string cursor;
        At(click + 2, [&] { cursor = cursor_wanted; });
        Release(click + 2, platform::HGEK_LBUTTON);
        int kind = -2;
        TransitionAt(click + 5, &kind);
        bool sound = false;
        SoundAt(click + 5, "menu_up", &sound);
        ASSERT_EQ(Run(click + 6), 0) << r.what;
        EXPECT_EQ(cursor == "cursor_hand", r.hand && !r.during_transition) << r.what << " " << cursor;
        EXPECT_EQ(kind, r.transition) << r.what;
        // The click's sound goes with the start of the level and must be absent when the click is
        // refused.
        EXPECT_EQ(sound, r.transition == transition_map_to_level) << r.what;
        if (r.transition == transition_map_to_level) EXPECT_EQ(level_name, level_names::holes) << r.what;
    }
}

}  // namespace
