// The mosaic's part stage, from a player set forward to each chapter's mosaic: the intro's
// reveals and the input it blocks, drops into the lowest free slot in reach, take-out, draw
// order, the bounds, the stage's win that records nothing and leads on, and the mark.
#include "mosaic_kit.h"

#include "profile_file.h"
#include "staged_loader.h"

#include "vorn_node_factory.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

using minigame_test::FramesOf;
using minigame_test::MosaicKit;
using minigame_test::mosaic_entries;
using minigame_test::mosaic_entry;

std::string EntryName(const ::testing::TestParamInfo<mosaic_entry>& info) { return info.param.label; }

class MosaicIntroTest : public MosaicKit, public ::testing::WithParamInterface<mosaic_entry> {};

// The reveals come 500, 1200, 1900 and 2600 ms after the open, the end at 3800 ms; until then
// a click on a part takes nothing and Escape opens no menu.
TEST_P(MosaicIntroTest, RevealsThePartsOneByOneAndHoldsTheInputUntilItEnds) {
    OpenMosaic(GetParam());
    struct look {
        int ms;
        int step;
        bool busy;
    };
    const look looks[] = {{450, 0, true}, {550, 1, true}, {1250, 2, true}, {1950, 3, true},
                          {2650, 4, true}, {3750, 4, true}, {3850, 5, false}};
    std::vector<std::pair<int, bool>> seen;
    for (const look& l : looks)
        At(open_frame + FramesOf(l.ms), [&seen] { seen.emplace_back(mosaic_game.intro_step, p_main.minigame_busy); });
    At(open_frame + 100, [this] { ClickAt(open_frame + 100, MStart(1).x, MStart(1).y); });
    Release(open_frame + 110, platform::HGEK_ESCAPE);
    bool taken = true;
    At(open_frame + 115, [&taken] { taken = mosaic_game.dragging; });
    ASSERT_EQ(Run(parts_play_frame), 0);
    ASSERT_EQ(seen.size(), std::size(looks));
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].first, looks[i].step) << looks[i].ms << " ms";
        EXPECT_EQ(seen[i].second, looks[i].busy) << looks[i].ms << " ms";
    }
    EXPECT_FALSE(taken);
    EXPECT_EQ(CountOf("A11_Open"), 0);
    EXPECT_FALSE(mosaic_game.intro);
    EXPECT_EQ(mosaic_game.stage, mosaic_part_stage);
    EXPECT_EQ(mosaic_game.num_parts, 4);
}

TEST_P(MosaicIntroTest, TheTipOpensAtTheIntrosEndWhenTheTableAsksForIt) {
    OpenMosaic(GetParam(), 0, true);
    bool tip_during_intro = true;
    At(open_frame + FramesOf(3700), [&] { tip_during_intro = p_main.tip_shown; });
    ASSERT_EQ(Run(parts_play_frame), 0);
    EXPECT_FALSE(tip_during_intro);
    EXPECT_TRUE(p_main.tip_shown);
}

INSTANTIATE_TEST_SUITE_P(Entries, MosaicIntroTest, ::testing::ValuesIn(mosaic_entries), EntryName);

// Part 1 is taken at its start and dropped at its own slot's place moved by (dx, dy), or at
// (dx, dy) itself; part 2's slot may be moved next to part 1's.
struct mosaic_drop_case {
    const char* name;
    float dx, dy;
    bool absolute;
    // Part 2's place 10 pixels right of part 1's.
    bool slots_side_by_side;
    bool placed;
    int slot;
    float expect_x, expect_y;
};

// Snap distance 30; the bounds are x in [40, 984], y in [90, 728].
const mosaic_drop_case mosaic_drop_cases[] = {
    {"at_the_snap_distance", 30, 0, false, false, false, 0, 0, 0},
    {"just_under_it", 29, 0, false, false, true, 0, 0, 0},
    {"two_in_reach_the_lower_index_not_the_nearer", 8, 0, false, true, true, 0, 0, 0},
    {"left_border", 5, 400, true, false, false, 0, 40, 400},
    {"bottom_right_corner", 1020, 760, true, false, false, 0, 984, 728},
};

class MosaicDropTest : public MosaicKit, public ::testing::WithParamInterface<mosaic_drop_case> {};

TEST_P(MosaicDropTest, ADropGoesIntoTheFirstFreeSlotInReachOrStaysOnTop) {
    const mosaic_drop_case& c = GetParam();
    const mosaic_entry& e = mosaic_entries[0];
    if (c.slots_side_by_side)
        WithGameData(*e.level + ".parts_info.part_2.place_pos = { " + *e.level + ".parts_info.part_1.place_pos[1] + 10, " +
                     *e.level + ".parts_info.part_1.place_pos[2] }");
    OpenMosaic(e);
    At(parts_play_frame, [this, c] {
        const float x = c.absolute ? c.dx : MPlace(1).x + c.dx, y = c.absolute ? c.dy : MPlace(1).y + c.dy;
        CarryAt(parts_play_frame + 1, 1, x, y);
    });
    bool held = false;
    At(parts_play_frame + 6, [&held] { held = mosaic_game.dragging && p_main.minigame_busy; });
    ASSERT_EQ(Run(parts_play_frame + 20), 0);
    EXPECT_TRUE(held) << "the own release of the take drops nothing";
    EXPECT_FALSE(mosaic_game.dragging);
    EXPECT_FALSE(p_main.minigame_busy);
    EXPECT_EQ(MPart(1).placed, c.placed);
    EXPECT_EQ(mosaic_game.order_count, 4) << "placed parts stay in the draw order";
    if (c.placed) {
        EXPECT_EQ(MPart(1).slot_index, c.slot);
        EXPECT_TRUE(mosaic_game.slot_used[static_cast<size_t>(c.slot)]);
        EXPECT_EQ(mosaic_game.order[3], 0) << "a placed part is drawn below the others";
        return;
    }
    EXPECT_EQ(mosaic_game.order[0], 0) << "a part dropped elsewhere is drawn on top";
    if (c.absolute) {
        EXPECT_EQ(MPart(1).container->GetPosition().x, c.expect_x);
        EXPECT_EQ(MPart(1).container->GetPosition().y, c.expect_y);
    }
}

INSTANTIATE_TEST_SUITE_P(Drops, MosaicDropTest, ::testing::ValuesIn(mosaic_drop_cases),
                         [](const ::testing::TestParamInfo<mosaic_drop_case>& info) { return std::string(info.param.name); });

class MosaicPartsTest : public MosaicKit {};

// Every part into another part's slot fills the slots without a win; taking one out frees its
// slot, and putting each home wins.
TEST_F(MosaicPartsTest, AWrongArrangementStaysAndTakingAPartOutFreesItsSlot) {
    OpenMosaic(mosaic_entries[0]);
    int frame = parts_play_frame;
    const int wrong_slot[4] = {2, 1, 4, 3};
    for (int n = 1; n <= 4; ++n, frame += 12)
        At(frame, [this, frame, n, wrong_slot] { CarryAt(frame, n, MPlace(wrong_slot[n - 1]).x, MPlace(wrong_slot[n - 1]).y); });
    bool all_used = false, won_wrong = true;
    At(frame, [&] {
        all_used = mosaic_game.slot_used[0] && mosaic_game.slot_used[1] && mosaic_game.slot_used[2] && mosaic_game.slot_used[3];
        won_wrong = p_main.win_sequence.active;
    });
    // Part 1 sits in slot 2: a press there takes it out.
    At(frame + 1, [this, frame] { ClickAt(frame + 1, MPlace(2).x, MPlace(2).y); });
    bool freed = false;
    At(frame + 6, [&freed] { freed = mosaic_game.dragging && !mosaic_game.slot_used[1] && !MPart(1).placed; });
    ASSERT_EQ(Run(frame + 10), 0);
    EXPECT_TRUE(all_used);
    EXPECT_FALSE(won_wrong);
    EXPECT_TRUE(freed);
    EXPECT_EQ(mosaic_game.held, 0);
}

// The part stage's win records nothing; its click starts the tile stage after 200 ms, sets the
// mark, and the mark reaches the saved profile.
TEST_F(MosaicPartsTest, ThePartStagesWinRecordsNothingAndItsClickStartsTheTileStage) {
    OpenMosaic(mosaic_entries[0]);
    int frame = parts_play_frame;
    for (int n = 1; n <= 4; ++n, frame += 12) At(frame, [this, frame, n] { CarryAt(frame, n, MPlace(n).x, MPlace(n).y); });
    int common_at_win = -1, mark_at_win = -1;
    bool won = false, glow_joined = false;
    At(frame + 5, [&] {
        won = p_main.win_sequence.active;
        common_at_win = player_progress.level_common;
        mark_at_win = player_progress.mg_mosaic[0];
    });
    // 10 + 1000 + 3500 ms to the prompt.
    const int prompt = frame + FramesOf(10 + 1000 + 3500) + 10;
    // As the loading makes it; the win's rays turn around the picture.
    At(parts_play_frame, [] { rays_node = vorn_engine::GetNodeByName("rays_01"); });
    vorn_engine::LuaVector rays{-1, -1};
    At(prompt - 1, [&glow_joined, &rays] {
        glow_joined = mosaic_game.complete2->GetParent() == mosaic_game.back1.get();
        if (rays_node) rays = rays_node->GetPosition();
    });
    At(prompt, [this, prompt] { ClickAt(prompt, 512, 700); });
    int step_before = -1, step_after = -1;
    At(prompt + 3 + 10, [&step_before] { step_before = mosaic_game.intro_step; });
    At(prompt + 3 + 14, [&step_after] { step_after = mosaic_game.intro_step; });
    At(prompt + 20, [] { save_profile(); });
    const int ran = Run(prompt + 22);
    rays_node.reset();
    ASSERT_EQ(ran, 0);
    EXPECT_TRUE(won);
    EXPECT_EQ(rays.x, mosaic_game.back_pos.x);
    EXPECT_EQ(rays.y, mosaic_game.back_pos.y);
    EXPECT_EQ(common_at_win, 17);
    EXPECT_EQ(mark_at_win, 0);
    EXPECT_TRUE(glow_joined);
    EXPECT_EQ(mosaic_game.stage, mosaic_tile_stage);
    EXPECT_EQ(step_before, 0);
    EXPECT_EQ(step_after, 1);
    EXPECT_TRUE(mosaic_game.intro);
    EXPECT_TRUE(p_main.minigame_busy);
    EXPECT_EQ(player_progress.level_common, 17);
    EXPECT_EQ(std::count(p_main.back_effects.used.begin(), p_main.back_effects.used.end(), true), 0)
        << "the part stage's texts leave with it";
    EXPECT_EQ(player_progress.mg_mosaic[0], 1);
    EXPECT_THAT(ReadGameUserFile(ActiveProfileFile()), ::testing::HasSubstr("mg_mosaic = { 1,0,0,0,0,0,0 }"));
}

TEST_F(MosaicPartsTest, TheSolveInThePartStageWinsThatStageOnly) {
    OpenMosaic(mosaic_entries[1]);
    At(parts_play_frame, [] { minigame_solve(); });
    ASSERT_EQ(Run(parts_play_frame + 5), 0);
    for (int n = 1; n <= 4; ++n) {
        EXPECT_TRUE(MPart(n).placed) << n;
        EXPECT_EQ(MPart(n).place->GetPosition().x, MPlace(n).x) << n;
    }
    EXPECT_EQ(mosaic_game.order_count, 0);
    EXPECT_TRUE(p_main.win_sequence.active);
    EXPECT_EQ(mosaic_game.stage, mosaic_part_stage);
    EXPECT_EQ(player_progress.level_common, 1);
}

// The mends: a number outside 1 to 7 keeps no mark and starts the part stage; an unknown grid
// leaves the game inactive and the menu reachable; more than twenty parts give twenty.
struct mosaic_mend_case {
    const char* name;
    const char* data;
    bool active;
    int num_parts;
};

const mosaic_mend_case mosaic_mend_cases[] = {
    {"number_0", ".mg_mosaic_num = 0", true, 4},
    {"number_missing", ".mg_mosaic_num = nil", true, 4},
    {"number_8", ".mg_mosaic_num = 8", true, 4},
    {"grid_7_by_4", ".field_w = 7", false, 0},
    {"parts_25", ".num_parts = 25", true, 20},
};

class MosaicMendTest : public MosaicKit, public ::testing::WithParamInterface<mosaic_mend_case> {};

TEST_P(MosaicMendTest, BadDataIsLoggedAndPlayedSafely) {
    const mosaic_mend_case& c = GetParam();
    const mosaic_entry& e = mosaic_entries[0];
    WithGameData(*e.level + c.data);
    // Every mark set: a number out of range must touch none.
    WithPlayer(1, "Mira", [](player_progress_record& p) { p.mg_mosaic.fill(1); });
    OpenMosaic(e, 1);
    Release(parts_play_frame, platform::HGEK_ESCAPE);
    ASSERT_EQ(Run(parts_play_frame + 5), 0);
    EXPECT_EQ(mosaic_game.active, c.active);
    EXPECT_EQ(mosaic_game.num_parts, c.num_parts);
    if (!c.active) {
        EXPECT_EQ(CountOf("A11_Open"), 1) << "the menu leaves an inactive game";
        return;
    }
    if (c.num_parts == 20) return;
    EXPECT_EQ(mosaic_game.stage, mosaic_part_stage);
    for (int m : player_progress.mg_mosaic) EXPECT_EQ(m, 1);
}

INSTANTIATE_TEST_SUITE_P(Mends, MosaicMendTest, ::testing::ValuesIn(mosaic_mend_cases),
                         [](const ::testing::TestParamInfo<mosaic_mend_case>& info) { return std::string(info.param.name); });

}  // namespace
