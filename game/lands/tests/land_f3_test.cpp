// Land f3 in the whole program under chapter 3's map: saved states and progress to what it
// draws and where; its feature events; the dragon's arrival in two steps, its place advanced
// by the update alone, none past its last place; features busy together completing together.
#include "land_f3.h"
#include "land_kit.h"

namespace {

using land_test::drawn_list;

// Chapters count from 0 here, so chapter 3's map is number 2.
const int f3_land = 2;

class LandF3Test : public land_test::LaterLandKit {};

// The five saved features stand in index order: harpy 1 gone, dragon shown, dragon place, harpy 2
// gone, darkness lifted. Only 1 counts as done, so a saved 2 leaves the harpies and the darkness
// drawn. The dragon needs its shown flag and a place from 0 to 2: place 2 is f3_p_dragon_s3, place
// 3 draws none. The fog and the monument follow progress alone: f3_mg_broken still stands at 7 and
// f3_mg_full at 8; f3_place_hidden_6 is there at 14 and gone at 15.
TEST_F(LandF3Test, ItDrawsEachFeatureByItsSavedStateAndTheFogByTheChaptersProgress) {
    CheckStates(f3_land, {
        {"a new profile", {0, 0, 0, 0, 0}, 0,
         {"f3_p_garpia_1", "f3_p_garpia_2", "f3_dark", "f3_place_hidden_1", "f3_place_hidden_6", "f3_mg_broken",
          "f3_forest_6", "f3_stake_6", "f3_moun_7", "f3_p_himera"},
         {"f3_p_dragon_s1", "f3_p_dragon_s2", "f3_p_dragon_s3", "f3_mg_full_sign", "f3_mg_full",
          "f3_p_garpia_1_fly_1", "f3_p_garpia_2_fly_2"}},
        {"everything done, the dragon at its last place", {1, 1, 2, 1, 1}, 15,
         {"f3_p_dragon_s3", "f3_mg_full_sign", "f3_mg_full"},
         {"f3_p_garpia_1", "f3_p_garpia_2", "f3_dark", "f3_p_dragon_s1", "f3_p_dragon_s2", "f3_place_hidden_6",
          "f3_mg_broken"}},
        {"the dragon past its last place; the monument at its bound", {0, 1, 3, 0, 0}, 8,
         {"f3_mg_full_sign", "f3_mg_full", "f3_place_hidden_4", "f3_place_hidden_5"},
         {"f3_p_dragon_s1", "f3_p_dragon_s2", "f3_p_dragon_s3", "f3_place_hidden_3"}},
        {"values of 2 are not done; a place without the dragon", {2, 2, 1, 2, 2}, 7,
         {"f3_p_garpia_1", "f3_p_garpia_2", "f3_dark", "f3_mg_broken", "f3_place_hidden_4"},
         {"f3_p_dragon_s1", "f3_p_dragon_s2", "f3_mg_full_sign", "f3_place_hidden_3"}},
        {"the dragon shown at its first place; the last fog at its bound", {0, 1, 0, 0, 0}, 14,
         {"f3_p_dragon_s1", "f3_mg_full_sign", "f3_place_hidden_6"},
         {"f3_p_dragon_s2", "f3_place_hidden_5"}},
    });
}

TEST_F(LandF3Test, PlanesOverlaysAndPinnedNodesTakeTheirFixedLayers) {
    // The dragon is marked shown because f3_mg_full_sign is drawn only then. The darkness at 0 and
    // progress at 0 keep f3_dark and the six fogs on screen, so their layers can be read too.
    CheckLayers(f3_land, {0, 1, 0, 0, 0}, 0,
                {{"f3_water", 2}, {"f3_back", 3}, {"f3_water_lava_2", 4}, {"f3_water_fire_1", 5}, {"f3_water_fire_3", 5},
                 {"f3_lava", 6}, {"f3_forest_light", 364}, {"f3_gold_1_shine", 231}, {"f3_gold_4_shine", 689},
                 {"f3_place_1", 547}, {"f3_place_4", 120}, {"f3_moun_2", 765}, {"f3_moun_4", 766}, {"f3_moun_5", 766},
                 {"f3_moun_7", 560}, {"f3_water_lava_3", 760}, {"f3_mg_full_sign", 174}, {"f3_dark", 502},
                 {"f3_place_hidden_1", 548}, {"f3_place_hidden_2", 245}, {"f3_place_hidden_3", 121},
                 {"f3_place_hidden_4", 121}, {"f3_place_hidden_5", 405}, {"f3_place_hidden_6", 501}},
                // The darkness's placeholder at its layer; the dragon's by its y.
                {0, 503});
}

TEST_F(LandF3Test, EachFeatureOfOneStepPlaysForItsTimeWithItsSoundAndStays) {
    // Features 1 and 2 are left out: the dragon's arrival has two steps and its move depends on
    // the place it starts from, so they have tests of their own below.
    CheckEvents(f3_land, land_f3.scene, {0, 0, 0, 0, 0},
                {
                    {0, 8000, "f3_garpia_fly", "f3_p_garpia_1_fly_2", nullptr, "f3_p_garpia_1", nullptr},
                    {3, 8000, "f3_garpia_fly", "f3_p_garpia_2_fly_1", nullptr, "f3_p_garpia_2", nullptr},
                    {4, 6000, "f2_illusion_open", "f3_dark", nullptr, "f3_dark", "f3_dark_fx_dis"},
                });
}

TEST_F(LandF3Test, TheDragonArrivesInTwoStepsWhileTheSignLights) {
    OpenLandOf(f3_land);
    Event(ready, 1);
    // The arrival lasts 1600 + 4500 = 6100 ms, about 381 frames at 16 ms each. The checks sit a
    // frame or more past each boundary, so the step has been taken when they look.
    const int second = ready + FramesOf(1600), end = second + FramesOf(4500);
    // No step has the number -1, so a callback that did not run fails the check below instead of
    // passing by chance.
    int stage = -1;
    bool lit = false, whirl = false, done = false;
    At(ready + 1, [&] { lit = vorn_engine::IsSoundPlaying("f1_obelisk_active"); });
    At(second + 2, [&] {
        stage = land_f3.scene.land_stage;
        whirl = vorn_engine::IsSoundPlaying("f5_whirlpool_dis");
    });
    // Done must be set and busy cleared together; done alone would also accept a feature that is
    // still playing.
    At(end + 2, [&] { done = land_f3.scene.done[f3_dragon_shown] && !land_f3.scene.busy[f3_dragon_shown]; });
    drawn_list arriving, after;
    WatchDrawing(ready + 3, &arriving);
    WatchDrawing(second + 3, &after);
    // The callbacks and watched lists are filled only during the run, so a failed run stops here
    // before unfilled values are compared.
    ASSERT_EQ(Run(end + 4), 0);
    EXPECT_TRUE(lit);
    EXPECT_EQ(stage, 1);
    EXPECT_TRUE(whirl);
    EXPECT_TRUE(done);
    EXPECT_TRUE(Drawn(arriving, "f3_p_dragon_s1")) << "under noalpha from the event";
    EXPECT_EQ(LayerOf(arriving, "f3_mg_full_sign"), 174);
    EXPECT_TRUE(Drawn(after, "f3_p_dragon_app")) << "the placeholder's new effect node";
}

// Every row adds exactly one to the place, even from the last place (2 becomes 3) and while the
// dragon is hidden (0 becomes 1). The sound plays in those cases as well.
TEST_F(LandF3Test, EachMoveAdvancesTheDragonByOnePlaceWhateverTheValue) {
    struct row {
        const char* what;
        std::array<int, 5> features;
        std::vector<const char*> moving;
        // Null when no dragon may be drawn once the move has ended.
        const char* after;
        int place_after;
    };
    const row rows[] = {
        {"from the first place", {0, 1, 0, 0, 0}, {"f3_p_dragon_s1", "f3_p_dragon_s2"}, "f3_p_dragon_s2", 1},
        {"from the second", {0, 1, 1, 0, 0}, {"f3_p_dragon_s2", "f3_p_dragon_s3"}, "f3_p_dragon_s3", 2},
        {"from the last: no fx, none drawn after", {0, 1, 2, 0, 0}, {"f3_p_dragon_s3"}, nullptr, 3},
        {"while the dragon is not shown", {0, 0, 0, 0, 0}, {}, nullptr, 1},
    };
    for (const row& r : rows) {
        // Several whole runs share one test, so the backend is reset before each row; otherwise a
        // sound or node from the row before could satisfy this one.
        ResetBackend();
        OpenLandOf(f3_land, r.features);
        // The value is not read: the place follows the update.
        Event(ready, 2, 7);
        const int end = ready + FramesOf(1000);
        int place = -1;
        bool sound = false;
        At(ready + 1, [&] { sound = vorn_engine::IsSoundPlaying("f1_boat_move"); });
        // Read two frames after the move's 1000 ms, when the update has advanced the place.
        At(end + 2, [&] { place = land_f3.dragon_place; });
        drawn_list moving, after;
        WatchDrawing(ready + 3, &moving);
        WatchDrawing(end + 3, &after);
        ASSERT_EQ(Run(end + 4), 0) << r.what;
        // A search pinned to position 0 is a prefix test. It counts the three place nodes but not
        // the effect node f3_p_dragon_app, whose name differs right after the shared part.
        auto dragons = [](const drawn_list& d) {
            return std::count_if(d.begin(), d.end(), [](const map_test::drawn_node& n) {
                return n.node->GetId().rfind("f3_p_dragon_s", 0) == 0;
            });
        };
        EXPECT_TRUE(sound) << r.what;
        EXPECT_EQ(place, r.place_after) << r.what;
        // The count catches a dragon that is drawn but not listed; the names alone would miss it.
        EXPECT_EQ(dragons(moving), static_cast<long>(r.moving.size())) << r.what;
        for (const char* name : r.moving) EXPECT_TRUE(Drawn(moving, name)) << r.what << ": " << name;
        EXPECT_EQ(dragons(after), r.after ? 1 : 0) << r.what;
        if (r.after) EXPECT_TRUE(Drawn(after, r.after)) << r.what;
    }
}

TEST_F(LandF3Test, FeaturesBusyTogetherCompleteTogetherWhenTheSharedTimerRuns) {
    OpenLandOf(f3_land);
    // The first harpy (8000 ms), then the darkness (6000 ms): both advance the one timer the
    // darkness restarted, twice a frame, and both complete when it runs.
    Event(ready, 0);
    // Thirty frames into the harpy's flight the shared timer starts over with the darkness's 6000
    // ms, so the harpy's own 8000 ms no longer decides when it ends.
    Event(ready + 30, 4);
    // 6000 ms is about 375 frames; with two advances a frame the timer runs out after about 187,
    // hence the half.
    const int end = ready + 30 + FramesOf(6000) / 2;
    bool both_busy = false, both_done = false;
    const land_scene& s = land_f3.scene;
    // Two frames before the end both must still be busy, which rules out one of them completing
    // earlier by itself.
    At(end - 2, [&] { both_busy = s.busy[f3_harpy_1_gone] && s.busy[f3_darkness_lifted]; });
    At(end + 2, [&] { both_done = s.done[f3_harpy_1_gone] && s.done[f3_darkness_lifted] && !s.busy[f3_harpy_1_gone]; });
    ASSERT_EQ(Run(end + 3), 0);
    EXPECT_TRUE(both_busy);
    EXPECT_TRUE(both_done);
}

}  // namespace
