// The level start and what it leaves: the random fill, the appear wave's rings and its end,
// the borders, nothing carried into the next level, and the debris of broken blockers.
#include "board_fixture.h"

#include "call_record.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

namespace {

using field_test::BoardFixture;

// Prepares a level whose appear wave starts at (0, 0) and moves on one ring in 40 ms, and gives
// the tests ways to start the level, run the wave and count live nodes. A test that needs other
// tables or another level loads them before calling Start.
class FieldStartTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        Tables(
            "levels_fieldappear = { time_do_poyavlenie_tile = 40, test_level = { { 1, 0, 0 } } }"
            "g_interface = { effect_chip_flash_time = { 100, 200 }, tip_tile_wavepause = { 700 } }");
    }

    bool Start() { return board.field_level_start(level_mode); }

    // Runs the appear wave as the frame cycle does, `ms` of wave time a frame, until it ends;
    // the frames it took.
    int RunWave(int ms, int limit = 1000) {
        // The clock moves before the update, so the first frame already has `ms` on it. A wave
        // that does not end returns `limit`, which is why callers compare the result with it.
        board.field_appear_start();
        int frames = 0;
        while (board.appear_wave_active && frames < limit) {
            board.wave_clock_ms += ms;
            board.field_appear_update();
            ++frames;
        }
        return frames;
    }

    // Adds up the used flags, since the slots of a list may be occupied with gaps between them.
    int Instances(const node_instance_list& list) const {
        int n = 0;
        for (bool used : list.used) n += used;
        return n;
    }
};

TEST_F(FieldStartTest, EmptyCellsGetChipsOfTheColoursInPlayOnly) {
    // Three colours, so kinds 0, 1 and 2 map to skins 1, 5 and 9: a chip of kind 1 must show node
    // element_0_5, named by skin and not by kind.
    Tables("levels_chips = { test_level = { num = 3, skin = { 1, 5, 9 } } }");
    Level(
        "predefined_element = { { element = 100, pos = { 2, 2 } },"
        " { element = 81, drag_kam = 0, ver_priza = { 0, 1 }, pos = { 3, 3 }, score = {}, gold = {}, spec = {}, time = "
        "{}, coin = {} } }");
    draws_ = {0, 0};
    // The cycle 0, 1, 2 makes all three kinds turn up. The board has 16 columns and 11 rows, 176
    // places, so 200 draws are enough for one a place.
    for (int i = 0; i < 200; ++i) draws_.push_back(i % 3);
    ASSERT_TRUE(Start());
    std::set<int> kinds, skins;
    for (int i = 0; i < field_places; ++i)
        if (board.cells[i].exists && board.cells[i].holds_element) {
            kinds.insert(board.elements[i].kind);
            skins.insert(board.elements[i].chip_skin);
            EXPECT_EQ(Id(board.elements[i].node), "element_0_" + std::to_string(board.elements[i].chip_skin));
        }
    EXPECT_EQ(kinds, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(skins, (std::set<int>{1, 5, 9}));
    EXPECT_EQ(board.cell(2, 2).holds_element, 0) << "kept empty by the level";
    EXPECT_EQ(board.cell(3, 3).holds_element, 0) << "under a monolith";
    EXPECT_EQ(board.move_phase, 3);
    // The start fills the board but leaves it not ready; the end of the appear wave raises this
    // flag.
    EXPECT_EQ(board.board_ready, 0);
    EXPECT_EQ(board.tip_tile_pause_ms, 700);
}

TEST_F(FieldStartTest, ATriggersAppearingCellsAreFilledToo) {
    Level(
        "predefined_element = { { element = 46, effect = 1, cvet = 5, kol_el = 1, cell = { { 9, 9 } }, pos = { 1, 1 } "
        "} }");
    ASSERT_TRUE(Start());
    // The trigger names (9, 9) as a cell that is still to appear, so the start leaves it without
    // existence and the fill passes over it.
    EXPECT_EQ(board.cell(9, 9).exists, 0);
    EXPECT_EQ(board.cell(9, 9).holds_element, 0) << "only existing target cells are filled";
    // Lets the cell appear by hand and fills again: the same call that skipped it now gives it an
    // element.
    board.cell(9, 9).exists = 1;
    board.field_fill_empty_cells();
    EXPECT_EQ(board.cell(9, 9).holds_element, 1);
}

// `starts` is one Lua list: the number of start cells, then a column and a row for each. `delays`
// holds cells with the wave delay expected of them.
struct ring_case {
    const char* what;
    const char* starts;
    std::vector<std::pair<field_pos, int>> delays;
};

// A delay is the distance in rings from the nearest start times 40 ms: (3, 0) is three rings from
// (0, 0), so 120, and (0, 10) is ten, so 400. With two starts (14, 10) takes 40 from (15, 10) and
// not its long way from (0, 0). A start listed twice changes nothing.
const ring_case ring_cases[] = {
    {"one start cell", "{ 1, 0, 0 }", {{{0, 0}, 0}, {{1, 0}, 40}, {{0, 1}, 40}, {{3, 0}, 120}, {{0, 10}, 400}}},
    {"two start cells", "{ 2, 0, 0, 15, 10 }", {{{0, 0}, 0}, {{15, 10}, 0}, {{14, 10}, 40}, {{1, 0}, 40}}},
    {"a start cell listed twice", "{ 2, 5, 5, 5, 5 }", {{{5, 5}, 0}, {{5, 4}, 40}, {{5, 2}, 120}}},
};

TEST_F(FieldStartTest, RingDelaysFromOneAndSeveralStartCells) {
    for (const ring_case& c : ring_cases) {
        // Replaces the level's entry alone, so the 40 ms a ring set in SetUp stay in force.
        Tables(std::string("levels_fieldappear.test_level = { ") + c.starts + " }");
        ASSERT_TRUE(Start());
        board.field_appear_start();
        for (const auto& [pos, delay] : c.delays)
            EXPECT_EQ(board.cell(pos.column, pos.row).wave_delay_ms, delay)
                << c.what << " " << pos.column << "," << pos.row;
        // The delays are fixed when the wave starts, so it is not run; lowering the flag keeps it
        // from still being active when the next case starts the level.
        board.appear_wave_active = 0;
    }
}

TEST_F(FieldStartTest, TheWaveShowsCellsInTurnAndEndsWithTheBoardReady) {
    ASSERT_TRUE(Start());
    board.field_appear_start();
    // The clock is still at 0 here, which is enough for the start cell because its delay is 0.
    board.field_appear_update();
    EXPECT_EQ(board.cell(0, 0).shown, 1) << "the start cell plays in the first frame";
    EXPECT_EQ(board.cell(1, 0).shown, 0);
    EXPECT_EQ(Id(board.cell(0, 0).tile_node), "tile_0");
    EXPECT_EQ(board.board_ready, 0);
    // At exactly 40 ms the first ring is due, so a cell shows as soon as its delay is reached; (2,
    // 0) has 80 and stays hidden.
    board.wave_clock_ms = 40;
    board.field_appear_update();
    EXPECT_EQ(board.cell(1, 0).shown, 1);
    EXPECT_EQ(board.cell(2, 0).shown, 0);
    while (board.appear_wave_active) {
        EXPECT_EQ(board.board_ready, 0);
        board.wave_clock_ms += 40;
        board.field_appear_update();
    }
    EXPECT_EQ(board.board_ready, 1);
    // A cell that does not exist is compared with itself, so the line asks for shown = 1 of the
    // existing cells and nothing of the holes.
    for (const field_cell& c : board.cells) EXPECT_EQ(c.shown, c.exists ? 1 : c.shown);
}

TEST_F(FieldStartTest, UnreachedCellsAndAMissingTableStillEndTheWave) {
    // A wall of holes in column 8 cuts the right half off from the start cell.
    Level("for r = 0, 10 do tiles['yy_' .. r][9] = 0 end");
    ASSERT_TRUE(Start());
    // Staying below the limit of 1000 frames shows that the wave ended by itself although the
    // cells behind the wall were not reached.
    EXPECT_LT(RunWave(40), 1000);
    EXPECT_EQ(board.board_ready, 1);
    EXPECT_EQ(board.cell(12, 5).shown, 1);
    // The largest delay among columns 0 to 7, the side the wave can reach. The cut-off cell must
    // have been given this value, so it appears together with the last reached cells.
    int last_ring = 0;
    for (int c = 0; c < 8; ++c)
        for (int r = 0; r < field_rows; ++r) last_ring = std::max(last_ring, board.cell(c, r).wave_delay_ms);
    EXPECT_EQ(board.cell(12, 5).wave_delay_ms, last_ring) << "the last ring's delay";

    // No entry at all: everything at once, and a log line.
    Tables("levels_fieldappear = { time_do_poyavlenie_tile = 40 }");
    ASSERT_TRUE(Start());
    // With no delays to wait for, the first update shows the board and ends the wave.
    EXPECT_EQ(RunWave(40), 1);
    EXPECT_EQ(board.board_ready, 1);
    EXPECT_EQ(LogLines("level [test_level]: no levels_fieldappear entry, the board appears at once"), 1);

    // No start cell in the list.
    Tables("levels_fieldappear = { time_do_poyavlenie_tile = 40, test_level = { { 0 } } }");
    // The entry exists here but its count is 0, a different path from the missing entry with the
    // same result.
    ASSERT_TRUE(Start());
    EXPECT_EQ(RunWave(40), 1);
    EXPECT_EQ(board.board_ready, 1);
}

TEST_F(FieldStartTest, BorderSidesOfIsolatedAndAdjacentCells) {
    // Adds up the flags of all directions, so the result is the number of sides that carry a
    // border.
    const auto sides = [](int column, int row) {
        int n = 0;
        for (byte shown : board.element(column, row).border_shown) n += shown;
        return n;
    };
    // Only (3, 3), and the pair (7, 3), (7, 4).
    Level(
        "for r = 0, 10 do for c = 1, 16 do tiles['yy_' .. r][c] = 0 end end"
        " tiles.yy_3[4] = 1; tiles.yy_3[8] = 1; tiles.yy_4[8] = 1");
    // Lua lists count from 1, so yy_3[4] is column 3 of row 3, and the two entries at index 8 are
    // column 7. A lone cell has six open sides; the pair loses the one between them, which leaves
    // five each.
    ASSERT_TRUE(Start());
    EXPECT_EQ(sides(3, 3), 6);
    EXPECT_EQ(sides(7, 3), 5);
    EXPECT_EQ(sides(7, 4), 5);
    EXPECT_EQ(board.element(7, 3).border_shown[dir_d], 0);
    EXPECT_EQ(Id(board.element(3, 3).border_nodes[dir_u_l]), "border_u_l");
    // The variant is drawn from 1 to 3 and kept with the element, because the node's name has to
    // be found again from it, here and when the border fades.
    const int variant = board.element(3, 3).border2_variants[dir_u];
    EXPECT_GE(variant, 1);
    EXPECT_LE(variant, 3);
    EXPECT_EQ(Id(board.element(3, 3).border2_nodes[dir_u]), "border2_u_" + std::to_string(variant));
    EXPECT_EQ(LogLines("background []: no border_color, the borders are white"), 1);

    // A second build adds nothing and fades nothing.
    const vorn_engine::NodePtr before = board.element(3, 3).border_nodes[dir_u];
    board.field_borders_build_all(0, 0);
    EXPECT_EQ(board.element(3, 3).border_nodes[dir_u], before);
    EXPECT_EQ(Instances(board.border_layer), 0);

    // A cell appears below (3, 3): that side fades, held by its distance from the origin.
    board.cell(3, 4).exists = 1;
    board.field_borders_build_all(3, 4);
    EXPECT_EQ(board.element(3, 3).border_shown[dir_d], 0);
    EXPECT_EQ(sides(3, 3), 5);
    // One instance stands for both border parts, the second being a child of the first. The
    // assertion comes before nodes[0] is read, and the list was empty above, so the fading node is
    // in the first slot.
    ASSERT_EQ(Instances(board.border_layer), 1);
    const vorn_engine::NodePtr fading = board.border_layer.nodes[0];
    ASSERT_TRUE(fading->GetFx());
    EXPECT_EQ(fading->GetId(), "border_d");
    EXPECT_EQ(fading->GetChild(0)->GetId(), "border2_d_" + std::to_string(board.element(3, 3).border2_variants[dir_d]));
    EXPECT_EQ(sides(3, 4), 5) << "the new cell's own outer sides";
}

TEST_F(FieldStartTest, NothingOfTheLevelBeforeIsCarriedIntoTheNext) {
    ASSERT_TRUE(Start());
    RunWave(40);
    // Leaves different kinds of remains behind: fragments in the effect layer, a running tip
    // timer, a black element and, from the wave, cells marked as shown.
    board.field_stone_debris(2, 2);
    board.tip_stone_elapsed_ms = 999;
    board.element(4, 4).black = 1;
    board.game_field_clear();
    // The effect layer must be empty right after the clearing; the other remains are checked after
    // the next start, so either step may have reset them.
    EXPECT_EQ(Instances(board.effect_layer), 0);
    Level("tiles.yy_0[1] = 0");
    ASSERT_TRUE(Start());
    EXPECT_EQ(board.tip_stone_elapsed_ms, 0);
    EXPECT_EQ(board.board_ready, 0);
    EXPECT_EQ(board.element(4, 4).black, 0);
    for (const field_cell& c : board.cells) EXPECT_EQ(c.shown, 0);
    EXPECT_EQ(board.cell(0, 0).exists, 0);
}

// One kind of burst, called through a member pointer so that one loop covers them all. A null
// `closing` means that no closing node may appear, and `shapes` is the highest number a fragment's
// name may end in.
struct debris_case {
    const char* what;
    void (game_field::*burst)(int, int);
    int monolith_level;
    int fragments;
    const char* fragment_prefix;
    int shapes;
    const char* closing;
    const char* sound;
};

// The two monolith rows share one method: the cell's level picks the fragment set, the count and
// whether a closing node follows. The sound names do not follow the level: level 0 plays the one
// with 1, level 2 the one with 2.
const debris_case debris_cases[] = {
    {"stone", &game_field::field_stone_debris, -1, 40, "oskolok_kam_", 6, nullptr, "g_stone_destroy"},
    {"lock", &game_field::field_lock_debris, -1, 20, "oskolok_zam_", 6, nullptr, "g_lock_destroy"},
    {"monolith 0", &game_field::field_monolith_debris, 0, 27, "oskolok_mono_0_", 13, "g_monolith_expl",
     "g_monolith_1_destroy"},
    {"monolith 2", &game_field::field_monolith_debris, 2, 36, "oskolok_mono_2_", 8, nullptr, "g_monolith_2_destroy"},
    {"mega monolith", &game_field::field_megamonolith_debris, -1, 27, "oskolok_megamono_", 17, "g_monolith_expl",
     "g_megamonolith_destroy"},
    {"medusa", &game_field::field_medusa_debris, -1, 27, "oskolok_meduza_", 17, "g_meduza_expl", "g_meduza_destroy"},
    {"black chip", &game_field::field_blackchip_debris, -1, 60, "oskolok_ch_f_", 14, "g_blackchip_dis",
     "g_black_chip_destroy"},
};

TEST_F(FieldStartTest, DebrisCountsRangesClosingNodesAndSounds) {
    ASSERT_TRUE(Start());
    for (const debris_case& c : debris_cases) {
        // Emptied for each case, so that the fragments counted below belong to this burst alone.
        node_instance_remove_all(board.effect_layer);
        board.cell(2, 2).monolith_level = c.monolith_level;
        ranges_.clear();
        (board.*c.burst)(2, 2);
        int fragments = 0, closing = 0;
        for (int i = 0; i < node_instance_slots; ++i) {
            if (!board.effect_layer.used[i]) continue;
            const std::string id = board.effect_layer.nodes[i]->GetId();
            if (id.rfind(c.fragment_prefix, 0) == 0) {
                // What follows the prefix is the shape number, so oskolok_mono_0_7 gives 7. Shapes
                // are named from 1 although the draw behind them starts at 0.
                const int shape = std::stoi(id.substr(std::string(c.fragment_prefix).size()));
                EXPECT_GE(shape, 1);
                EXPECT_LE(shape, c.shapes);
                ++fragments;
            } else if (c.closing && id == c.closing) {
                ++closing;
            }
        }
        EXPECT_EQ(fragments, c.fragments) << c.what;
        EXPECT_EQ(closing, c.closing ? 1 : 0) << c.what;
        // Shape and motion drawn in turn for every fragment.
        ASSERT_EQ(ranges_.size(), 2u * c.fragments) << c.what;
        EXPECT_EQ(ranges_[0], std::make_pair(0, c.shapes));
        EXPECT_EQ(ranges_[1], std::make_pair(0, 10));
        // The sound is not found in the test set-up, and the log line naming it serves as proof
        // that it was asked for.
        EXPECT_GE(LogLines(std::string("sound not found [") + c.sound + "]"), 1) << c.what;
    }
}

TEST_F(FieldStartTest, MonolithAndCloudSoundsAreLimitedForAReleasedChain) {
    ASSERT_TRUE(Start());
    board.cell(2, 2).monolith_level = 1;
    // The bursts share this counter. Starting from 0, the first three of the five are heard and
    // raise it to 3, and the last two stay silent.
    board.destroy_sound_count = 0;
    for (int i = 0; i < 5; ++i) board.field_monolith_debris(2, 2);
    EXPECT_EQ(LogLines("sound not found [g_monolith_2_destroy]"), 3);
    EXPECT_EQ(board.destroy_sound_count, 3);
    // A hit queued for later is always heard and not counted.
    board.element(2, 2).hit_times[0] = 120;
    board.field_monolith_debris(2, 2);
    EXPECT_EQ(LogLines("sound not found [g_monolith_2_destroy]"), 4);
    EXPECT_EQ(board.destroy_sound_count, 3);
    // A cloud of kind 0 dissolves and counts for the cloud task; other kinds do nothing.
    std::vector<std::string> calls;
    // The hook holds a reference to the local list, so it has to be cleared before that list goes
    // out of scope.
    call_hook = [&calls](const char* call) { calls.push_back(call); };
    board.cell(5, 5).cloud = 1;
    board.field_cloud_destroy(5, 5);
    // Now the kind is 0, and variant 2 selects cloud_3_dis, since the node names count from 1. One
    // recorded event after two calls shows that kind 1 reported nothing.
    board.cell(5, 5).cloud = 0;
    board.cell(5, 5).cloud_variant = 2;
    board.field_cloud_destroy(5, 5);
    call_hook.clear();
    EXPECT_THAT(calls, ::testing::ElementsAre("task_progress_event(16, 1, 0)"));
    EXPECT_EQ(Id(board.effect_layer.nodes[node_instance_find(board.effect_layer, board.effect_layer.id_counter)]),
              "cloud_3_dis");
}

TEST_F(FieldStartTest, FlyingCopiesFallOrScatter) {
    ASSERT_TRUE(Start());
    board.element(3, 3).chip_skin = 3;
    draws_ = {5};
    board.flying_copy(0, 3, 3);
    // The id counter holds the id given out last, so looking it up finds the newest node in
    // whichever slot it landed.
    const auto last = [] {
        return board.effect_layer.nodes[node_instance_find(board.effect_layer, board.effect_layer.id_counter)];
    };
    EXPECT_EQ(Id(last()), "element_fly_0_3");
    EXPECT_EQ(ranges_.back(), std::make_pair(0, 8));
    // A scattered cell takes its direction from the cell, and the copy uses the mark up, so a
    // later copy of the same cell would fall again.
    board.cell(3, 3).scattered = 1;
    board.cell(3, 3).scatter_direction = 5;
    const int before = board.effect_layer.id_counter;
    board.flying_copy(0, 3, 3);
    EXPECT_EQ(board.cell(3, 3).scattered, 0);
    EXPECT_EQ(board.effect_layer.id_counter, before + 1);
}

}  // namespace
