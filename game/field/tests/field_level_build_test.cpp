// The level board build: every place positioned and reset, tiles and weapon cells, the
// refill schedule with its defaults, overrides and clamps, and the order of its draws.
#include "board_fixture.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

using field_test::BoardFixture;
using ::testing::ElementsAre;

using FieldLevelBuildTest = BoardFixture;

// The sample places cover both column parities, the corners of the grid and one missing place, so
// a wrong column step, row step or half-cell shift shows up in at least one of them.
TEST_F(FieldLevelBuildTest, EveryPlaceIsPositionedAndMissingOnesHaveNoNodes) {
    // The row is in the key and counts from 0, while the column is the table index and counts from
    // 1, so yy_5[4] is column 3 of row 5.
    Level("tiles.yy_5[4] = 0");  // column 3, row 5
    ASSERT_TRUE(Build());
    struct place {
        int column, row, x, y;
        bool exists;
    };
    // Columns step by 54 and rows by 62, and odd columns sit 31 lower. For column 3, row 5 that
    // gives x = 100 + 3 * 54 = 262 and y = 50 + 5 * 62 + 31 = 391. The missing place has to get
    // its position too.
    const place places[] = {{0, 0, 100, 50, true},   {1, 0, 154, 81, true},   {2, 0, 208, 50, true},
                            {3, 5, 262, 391, false}, {15, 10, 910, 701, true}, {14, 10, 856, 670, true}};
    for (const place& p : places) {
        const field_cell& c = board.cell(p.column, p.row);
        EXPECT_EQ(c.x, p.x) << p.column << "," << p.row;
        EXPECT_EQ(c.y, p.y) << p.column << "," << p.row;
        EXPECT_EQ(c.exists, p.exists) << p.column << "," << p.row;
        EXPECT_EQ(c.tile_node != nullptr, p.exists);
        EXPECT_EQ(c.blast_mark_node != nullptr, p.exists);
        // Reset like every other place.
        EXPECT_EQ(c.monolith_level, -1);
        EXPECT_EQ(c.wave_countdown, -1);
        EXPECT_EQ(c.turn_flag_on, 1);
        EXPECT_EQ(board.element(p.column, p.row).chip_skin, -1);
        EXPECT_EQ(board.element(p.column, p.row).kind, 0);
    }
    EXPECT_EQ(Id(board.cell(0, 0).tile_node), "tile_0");
    EXPECT_EQ(Id(board.cell(0, 0).blast_mark_node), "videlen_bomboyy");
    EXPECT_EQ(Id(board.cell(0, 0).selection_node), "videlenniy");
    EXPECT_EQ(board.cell(0, 0).blast_mark_node->GetPosition().x, 100);
}

// Leftovers come from two sources here: entries of the first level's table, and flags written
// straight onto the board after its build. The second build has an empty level, so whatever is
// still set afterwards was carried over. Note that the rest values differ: a cloud is absent at
// -1, lock hits at 0.
TEST_F(FieldLevelBuildTest, NothingOfAnEarlierLevelSurvivesTheBuild) {
    Level("predefined_element = { { element = 91, pos = { 2, 2 } }, { element = 85, pos = { 3, 3 } } }");
    ASSERT_TRUE(Build());
    board.element(5, 5).black = 1;
    board.cell(5, 5).selected = 1;
    Level("");
    ASSERT_TRUE(Build());
    EXPECT_EQ(board.cell(2, 2).lock_hits, 0);
    EXPECT_EQ(board.cell(3, 3).cloud, -1);
    EXPECT_EQ(board.element(5, 5).black, 0);
    EXPECT_EQ(board.cell(5, 5).selected, 0);
    EXPECT_EQ(board.target_totals[total_cloud], 0);
}

// In normal mode a value v gives tile level v - 1. In weapon mode 2 and 3 both give level 1, and 3
// also hides a weapon in the cell.
TEST_F(FieldLevelBuildTest, TileValuesByMode) {
    struct tile_case {
        const char* mode;
        int value;
        int tile_level;
        bool weapon_cell;
        int tile_total;
    };
    // The total counts tiled cells, not levels: value 4 makes a tile of level 3 but adds only 1.
    const tile_case cases[] = {{"normal", 1, 0, false, 0}, {"normal", 2, 1, false, 1}, {"normal", 3, 2, false, 1},
                               {"normal", 4, 3, false, 1}, {"weapon", 3, 1, true, 1},   {"weapon", 2, 1, false, 1}};
    for (const tile_case& c : cases) {
        level_mode = c.mode;
        // Repeated for each case after its mode is set. The last case expects no hidden cell right
        // after one that has a hidden cell, so the count must not carry over.
        res_flyouts_load();
        Level("tiles.yy_4[8] = " + std::to_string(c.value));
        ASSERT_TRUE(Build());
        EXPECT_EQ(board.cell(7, 4).tile_level, c.tile_level) << c.mode << " " << c.value;
        EXPECT_EQ(board.target_totals[total_tile], c.tile_total) << c.mode << " " << c.value;
        EXPECT_EQ(res_flyouts.hidden_count, c.weapon_cell ? 1 : 0) << c.mode << " " << c.value;
        // The hidden entry is read only where the count is expected to be 1; otherwise its
        // contents mean nothing for the case.
        if (c.weapon_cell) {
            EXPECT_EQ((std::array<int, 2>{res_flyouts.hidden[0].column, res_flyouts.hidden[0].row}), (std::array<int, 2>{7, 4}));
        }
    }
    // The loop ended on value 2, so the weapon cell is built once more to look at its nodes.
    level_mode = "weapon";
    Level("tiles.yy_4[8] = 3");
    ASSERT_TRUE(Build());
    EXPECT_EQ(Id(board.cell(7, 4).tile_node), "etile_1");
    EXPECT_EQ(board.cell(7, 4).tile_flash_node->TypeId(), 2) << "an alpha window";
    // At least one line rather than exactly one, because the loop above has already built weapon
    // tiles in this test.
    EXPECT_GE(LogLines("node [mig_tile_etile_anim] has type 0, required type 2"), 1);
}

// The second build proves that the marks are taken back when the mode changes, not only set.
TEST_F(FieldLevelBuildTest, PuzzleLevelsKeepEveryCellEmpty) {
    level_mode = "puzzle";
    ASSERT_TRUE(Build());
    EXPECT_EQ(std::count(board.keep_empty.begin(), board.keep_empty.end(), 1), field_places);
    level_mode = "normal";
    ASSERT_TRUE(Build());
    EXPECT_EQ(std::count(board.keep_empty.begin(), board.keep_empty.end(), 1), 0);
}

// What one refill slot should hold after the build. The three vectors run in parallel, one entry
// per stage, and need at least count entries.
struct schedule {
    int count, cap;
    std::vector<int> min, max, weight;
    int threshold;
};

// The slot is the index into the board's refill arrays. Only the listed extra values are compared,
// so an empty list checks nothing about them.
struct schedule_case {
    const char* levels_ver;
    int slot;
    schedule expected;
    std::vector<int> extra;
};

// Never is still one stage, but with cap 0 and weight 0, not a stage count of 0.
const schedule never = {1, 0, {0}, {1}, {0}, 0};
const schedule colour_default = {1, 100, {5}, {6}, {100}, 5};

// A table reads as stage count, cap, then minimum, maximum and weight for each stage. { 2, 4, 3,
// 6, 10, 1, 2, 0 } is two stages with cap 4: 3 to 6 at weight 10, then 1 to 2 at weight 0. The
// threshold is drawn from the first stage, hence 3.
const schedule_case schedule_cases[] = {
    // Five colours: colour 4 is in play, colour 5 is not, whatever the table says.
    {"{}", 4, colour_default, {}},
    {"{ el_5 = { 1, 9, 2, 3, 40 } }", 5, never, {}},
    {"{ el_1 = { 1, 9, 2, 3, 40 } }", 1, {1, 9, {2}, {3}, {40}, 2}, {}},
    // Other keys default to never; a number in place of a table too.
    {"{}", 13, never, {}},
    {"{ moneta = 7 }", 13, never, {}},
    {"{ kamen = { 2, 4, 3, 6, 10, 1, 2, 0 } }", 17, {2, 4, {3, 1}, {6, 2}, {10, 0}, 3}, {}},
    // Black chips and feathers read four values a stage.
    {"{ pero = { 2, 3, 1, 4, 50, 2, 4, 8, 0, 0 } }", 21, {2, 3, {1, 4}, {4, 8}, {50, 0}, 1}, {2, 0}},
    {"{ cernaya_fishka = { 1, 5, 2, 4, 30, 1 } }", 20, {1, 5, {2}, {4}, {30}, 2}, {1}},
    // A common schedule for the five lightning bonuses wins over the bonus's own.
    {"{ bon_global = { 1, 2, 3, 5, 50 }, bon_vse = { 1, 9, 1, 2, 1 } }", 12, {1, 2, {3}, {5}, {50}, 3}, {}},
    {"{ bon_global = { 1, 2, 3, 5, 50 } }", 8, {1, 2, {3}, {5}, {50}, 3}, {}},
    {"{ bon_krest = { 2, 1, 4, 8, 20, 1, 3, 0 } }", 11, {2, 1, {4, 1}, {8, 3}, {20, 0}, 4}, {}},
    {"{ bon_krest = { 2, 1, 4, 8, 20, 1, 3, 0 } }", 9, never, {}},
    // Stage counts outside 1..10: none reads as never, more than ten are cut to ten.
    {"{ bomba = { 0, 3, 4, 5, 6 } }", 15, never, {}},
    {"{ bomba = { -2, 3, 4, 5, 6 } }", 15, never, {}},
    {"{ bomba = { 12, 3, 1,2,1, 1,2,2, 1,2,3, 1,2,4, 1,2,5, 1,2,6, 1,2,7, 1,2,8, 1,2,9, 1,2,10, 1,2,11, 1,2,12 } }",
     15, {10, 3, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 1},
     {}},
    // Missing entries inside a table read 0.
    {"{ sunduk = { 1, 2 } }", 18, {1, 2, {0}, {0}, {0}, 0}, {}},
};

TEST_F(FieldLevelBuildTest, RefillScheduleDefaultsOverridesAndClamps) {
    for (const schedule_case& c : schedule_cases) {
        Tables(std::string("levels_ver = { test_level = ") + c.levels_ver + " }");
        ASSERT_TRUE(Build());
        const int k = c.slot;
        const schedule& e = c.expected;
        const std::string what = std::string(c.levels_ver) + " slot " + std::to_string(k);
        EXPECT_EQ(board.refill_stage_count[k], e.count) << what;
        EXPECT_EQ(board.refill_cap[k], e.cap) << what;
        for (int i = 0; i < e.count; ++i) {
            EXPECT_EQ(board.refill_min[k][i], e.min[i]) << what << " stage " << i;
            EXPECT_EQ(board.refill_max[k][i], e.max[i]) << what << " stage " << i;
            EXPECT_EQ(board.refill_weight[k][i], e.weight[i]) << what << " stage " << i;
        }
        for (size_t i = 0; i < c.extra.size(); ++i) EXPECT_EQ(board.refill_extra[k][i], c.extra[i]) << what;
        // The scripted draws answer the range's lowest value.
        EXPECT_EQ(board.refill_threshold[k], e.threshold) << what;
        EXPECT_EQ(board.refill_counter[k], 0);
        EXPECT_EQ(board.refill_stage[k], 0);
    }
}

// The table lists its keys in the reverse of slot order, so draws that followed the text would
// start with 50 to 53 instead of 10 to 13.
TEST_F(FieldLevelBuildTest, ScheduleDrawsComeInSlotOrder) {
    Tables(R"(levels_ver = { test_level = {
        bon_unichtoj = { 1, 1, 50, 53, 1 }, moneta = { 1, 1, 40, 43, 1 }, bon_u_d = { 1, 1, 30, 33, 1 },
        bon_time = { 1, 1, 20, 23, 1 }, el_0 = { 1, 1, 10, 13, 1 } } })");
    // Each scripted answer fits only one of the ranges, so a threshold shows which draw it came
    // from.
    draws_ = {12, 21, 32, 40, 51};
    ASSERT_TRUE(Build());
    // The list must match exactly: slots left at their defaults, with ranges such as 5 to 6, add
    // no entry to it.
    EXPECT_THAT(ranges_, ElementsAre(std::make_pair(10, 13), std::make_pair(20, 23), std::make_pair(30, 33),
                                     std::make_pair(40, 43), std::make_pair(50, 53)));
    EXPECT_EQ(board.refill_threshold[0], 12);
    EXPECT_EQ(board.refill_threshold[7], 21);
    EXPECT_EQ(board.refill_threshold[9], 32);
    EXPECT_EQ(board.refill_threshold[13], 40);
    EXPECT_EQ(board.refill_threshold[23], 51);
}

}  // namespace
