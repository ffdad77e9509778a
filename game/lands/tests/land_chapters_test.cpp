// Chapters 5 to 7 played forward from a profile: the map opens on the chapter's land, the next
// level is won through the level route, and its reel moves the figure on and plays the land's
// change; the saved profile then holds the land's state.
#include "land_layer.h"
#include "level_interface.h"
#include "map_kit.h"

#include "vorn_sound.h"

namespace {

using map_test::drawn_list;

class LandChaptersTest : public map_test::LandKit {};

TEST_F(LandChaptersTest, TheNextLevelWonBringsTheReelThatMovesTheFigureAndPlaysTheLandsChange) {
    struct row {
        int chapter;
        int level_common;
        const char* level;
        const char* land_node;
        int feature;
        const char* sound;
    };
    const row rows[] = {
        // The hydra leaves after chapter 5's sixth level.
        {4, 5, "level_5_06_gold", "f5_water", 2, "f5_hydra_dis"},
        // The bulls plough after chapter 6's fourth.
        {5, 3, "level_6_04_gold", "f6_back", 1, "f6_field_plowed"},
        // The first gate opens after chapter 7's second.
        {6, 1, "level_7_02_gold", "f7_back", 0, "f7_gate_open"},
    };
    for (const row& r : rows) {
        ResetBackend();
        OpenMap(false, map_test::from_level, [&r](player_progress_record& p) {
            p.chapter = r.chapter;
            p.level_common = r.level_common;
            p.reel_name.clear();
            // Every tip seen: the chapter's new blockers would bring theirs over the level.
            p.is_tip.fill(false);
            const size_t land = static_cast<size_t>(r.chapter);
            p.feat_fm[land] = r.level_common;
            p.feat_lp[land][static_cast<size_t>(r.level_common)] = 1;
            p.feat_lp[land][static_cast<size_t>(r.level_common + 1)] = 1;
        });
        drawn_list opened;
        WatchDrawing(shown_frame - 4, &opened);
        int land = -1;
        At(shown_frame - 4, [&land] { land = current_land; });
        ClickLevelSpot(shown_frame - 2);
        const int played = shown_frame + 270;
        Release(played, platform::HGEK_ESCAPE);
        At(played + 210, [] { level_interface.win_request = true; });
        Release(played + 490, platform::HGEK_LBUTTON);
        std::string started;
        At(played + 100, [&started] { started = level_name; });
        bool sound = false;
        for (int f = played + 500; f < played + 1400; ++f)
            At(f, [&sound, &r] { sound = sound || vorn_engine::IsSoundPlaying(r.sound); });
        ASSERT_EQ(Run(played + 1400), 0) << r.level;
        EXPECT_EQ(land, r.chapter) << r.level;
        EXPECT_TRUE(Drawn(opened, r.land_node)) << r.level;
        EXPECT_EQ(started, r.level);
        EXPECT_TRUE(sound) << r.level << ": the reel played the land's change";
        const size_t chapter = static_cast<size_t>(r.chapter);
        EXPECT_EQ(player_progress.level_common, r.level_common + 1) << r.level;
        EXPECT_EQ(player_progress.feat_data[chapter][static_cast<size_t>(r.feature)], 1) << r.level << ": saved";
        EXPECT_EQ(player_progress.feat_fm[chapter], r.level_common + 1) << r.level << ": the figure moved on";
        EXPECT_EQ(player_progress.feat_lp[chapter][static_cast<size_t>(r.level_common + 2)], 1) << r.level;
    }
}

}  // namespace
