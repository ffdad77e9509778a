// The board's level-end wave, ring by ring on a clock that runs twice a frame, and view mode's
// hide and show waves: what each plays on which node and what it clears.
#include "chain_fixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

namespace {

using field_test::ChainFixture;

// Each effect holds its own hscale, so the scale a node's fx reads tells which one it plays.
const char* const wave_effects = R"(
    local function mark(k) return { stopflags = 0, hscale = { data = { 0, k, k } } } end
    FX = { Poyavlenie = mark(1), Poyavl_LevelFailed = mark(2), Poyavl_Show = mark(3), Poyavl_Hide = mark(4),
        noalpha = mark(5), nofx = mark(6), Poyavlenie_cloud = mark(11), Poyavl_LevelFailed_cloud = mark(12),
        Poyavl_Show_cloud = mark(13), Poyavl_Hide_cloud = mark(14),
        padenie_el_na_pole = { stopflags = 1, lifetime = 40 }, padenie_el_na_pole_podskok = { stopflags = 1, lifetime = 20 } }
)";

// Each value equals the k that mark(k) puts in the tables above, so both lists must change
// together. The cloud effects, 11 to 14, have no name here and would match none of these values.
enum played { none = 0, appear = 1, level_end = 2, show = 3, hide = 4, rest_alpha = 5, rest = 6 };

// Reads the scale off the running fx and rounds it, so a float just off 3 still reads as show. A
// missing node and a node without fx both give none.
int Played(const vorn_engine::NodePtr& node) {
    return node && node->GetFx() ? static_cast<int>(std::lround(node->GetFx()->GetHScale())) : none;
}

int Used(const node_instance_list& list) {
    int n = 0;
    for (bool used : list.used) n += used;
    return n;
}

class FieldWavesTest : public ChainFixture {
protected:
    std::string EngineTables() override { return std::string(field_test::any_node) + wave_effects; }

    // The hint delay goes up to 15 minutes before the board starts, so no idle hint comes up among
    // the marks the tests set and count.
    void SetUp() override {
        ChainFixture::SetUp();
        hint_delay_ms = 900000;
        StartBoard();
        // A monolith over the chip at (5, 5) and a cell the appear wave never showed.
        board.cell(5, 5).monolith_level = 0;
        // The node is built after the level is set; level 0 already counts as a monolith.
        board.field_monolith_node_build(5, 5);
        board.cell(6, 6).shown = 0;
        // Gives the unshown cell a known reading, rest, so a wave that wrongly played on it would
        // change the number.
        board.cell(6, 6).tile_node->StartFx("nofx");
    }

    void TearDown() override {
        // The delay is a global that outlives the fixture, so it is put back for the tests that
        // follow.
        hint_delay_ms = 5000;
        ChainFixture::TearDown();
    }
};

TEST_F(FieldWavesTest, TheLevelEndWaveGoesRingByRingOnAClockOfTwiceTheFrameTime) {
    Tables("levels_fieldappear.time_do_poyavlenie_tile = 40");
    board.cell(2, 2).selected = 1;
    board.element(2, 2).arrow_shown = 1;
    board.element(3, 3).flash_marked = 1;
    board.cell(4, 4).blast_marked = 1;
    // One node goes in each layer, so the summed count below reaches 0 only if all three are
    // emptied.
    for (node_instance_list* layer : {&board.flash_layer, &board.effect_layer, &board.tile_tip_layer})
        node_instance_create_at_ex(*layer, "spark", "", 10, 10);
    const int dt = vorn_engine::GetTimerDeltaMs();
    // The frame time is a divisor in the frame count below, and with 0 the clock would never
    // advance.
    ASSERT_GT(dt, 0);

    board.field_failed_wave_start();
    EXPECT_EQ(board.failed_wave_active, 1);
    EXPECT_EQ(board.failed_wave_flag, 0);
    EXPECT_EQ(board.board_ready, 0) << "the board takes no input any more";
    EXPECT_EQ(board.flash_blocked, 1);
    EXPECT_EQ(board.cell(2, 2).selected, 0);
    EXPECT_EQ(board.element(2, 2).arrow_shown, 0);
    EXPECT_EQ(board.element(3, 3).flash_marked, 0);
    EXPECT_EQ(board.cell(4, 4).blast_marked, 0);
    EXPECT_EQ(Played(board.cell(4, 4).blast_mark_node), rest);
    EXPECT_EQ(Played(board.cell(8, 8).tile_flash_node), rest_alpha);
    EXPECT_EQ(Used(board.flash_layer) + Used(board.effect_layer) + Used(board.tile_tip_layer), 0);
    EXPECT_EQ(board.wave_clock_ms, dt) << "the first call adds the frame time once";

    int expected_clock = dt, frames = 0;
    // The limit of 100 frames keeps a wave that never ends from hanging the test.
    while (board.failed_wave_active && frames < 100) {
        // Row 0's cell in column k lies k rings from the start cell (0, 0).
        for (int k = 0; k < field_columns; ++k)
            EXPECT_EQ(board.cell(k, 0).failed_wave_done, 40 * k <= expected_clock ? 1 : 0)
                << "column " << k << " at " << expected_clock << " ms";
        Frames(1);
        expected_clock += 2 * dt;
        ++frames;
        if (board.failed_wave_active) EXPECT_EQ(board.wave_clock_ms, expected_clock);
    }
    EXPECT_EQ(board.failed_wave_active, 0);
    int last = 0;
    for (const field_cell& c : board.cells)
        if (c.exists) last = std::max(last, c.wave_delay_ms);
    // The clock starts at dt and gains 2 * dt a frame, so this is (last - dt) / (2 * dt) rounded
    // up. With dt 20 and last 360 it gives 379 / 40 = 9: after 8 frames the clock is at 340, after
    // 9 at 380.
    EXPECT_EQ(frames, (last - dt + 2 * dt - 1) / (2 * dt)) << "it ends in the frame its last ring plays";
    for (const field_cell& c : board.cells) EXPECT_EQ(c.failed_wave_done, 0) << "the marks go when the wave ends";
    EXPECT_EQ(Played(board.cell(9, 9).tile_node), level_end);
    EXPECT_EQ(Played(board.element(9, 9).node), level_end);
    EXPECT_EQ(Played(board.cell(5, 5).monolith_node), level_end);
    EXPECT_NE(Played(board.element(5, 5).node), level_end) << "under a monolith only the monolith goes";
    EXPECT_EQ(board.board_ready, 0);
}

TEST_F(FieldWavesTest, HideClearsTheBoardsMarksAndShowBringsTheShownCellsBack) {
    board.cell(2, 2).selected = 1;
    board.cell(2, 2).selection_node->StartFx("nofx");
    board.element(2, 2).arrow_shown = 1;
    board.element(3, 3).flash_marked = 1;
    node_instance_create_at_ex(board.effect_layer, "spark", "", 10, 10);
    node_instance_create_at_ex(board.tile_tip_layer, "spark", "", 10, 10);
    board.hint_chain = 4;
    board.hint_shown = 1;
    // The steps lie in one flat array, a row per chain, so this is the first step of row 4, the
    // chain hint_chain names. It is a reference, so the checks below see what hide writes.
    field_effect_slot& step = board.chain_steps[4 * chain_step_columns];
    // The step points at cell (7, 7), whose hint mark hide has to find through it.
    step = field_effect_slot{1, 7, 7, 1};
    board.cell(7, 7).hint_mark = 1;

    board.field_hide_wave();
    EXPECT_EQ(board.board_ready, 0);
    EXPECT_EQ(board.flash_suspended, 1);
    EXPECT_EQ(board.cell(2, 2).selected, 0);
    EXPECT_EQ(board.element(2, 2).arrow_shown, 0);
    EXPECT_EQ(board.element(3, 3).flash_marked, 0);
    EXPECT_EQ(Used(board.effect_layer) + Used(board.tile_tip_layer), 0);
    EXPECT_EQ(board.hint_shown, 0);
    EXPECT_EQ(board.cell(7, 7).hint_mark, 0);
    EXPECT_EQ(step.active + step.step_expanded, 0);
    EXPECT_EQ(Played(board.cell(1, 1).tile_node), hide);
    EXPECT_EQ(Played(board.cell(1, 1).tile_flash_node), rest_alpha);
    EXPECT_EQ(Played(board.element(1, 1).node), hide);
    EXPECT_EQ(Played(board.cell(2, 2).selection_node), rest) << "hide never plays on the selection";
    EXPECT_EQ(Played(board.cell(5, 5).monolith_node), hide);
    EXPECT_NE(Played(board.element(5, 5).node), hide);
    EXPECT_EQ(Played(board.cell(6, 6).tile_node), rest) << "a cell never shown stays hidden";

    board.field_show_wave();
    EXPECT_EQ(board.board_ready, 1);
    EXPECT_EQ(board.flash_suspended, 0);
    EXPECT_EQ(Played(board.cell(1, 1).tile_node), show);
    EXPECT_EQ(Played(board.element(1, 1).node), show);
    EXPECT_EQ(Played(board.cell(5, 5).monolith_node), show);
    EXPECT_NE(Played(board.element(5, 5).node), show);
    EXPECT_EQ(Played(board.cell(6, 6).tile_node), rest);
}

TEST_F(FieldWavesTest, HideTouchesTheHintRowOnlyInsideTheTable) {
    struct Case {
        int hint_chain;
        bool cleared;
    };
    // The values sit on both sides of each edge: rows 0 and 57 are the first and last that hide
    // may clear, -1 and 58 lie just outside.
    for (const Case& c : {Case{-1, false}, Case{0, true}, Case{57, true}, Case{58, false}}) {
        // Every step points at (7, 7), so whichever row is read clears that mark. The table is
        // refilled for each case because hide clears the row it uses.
        for (field_effect_slot& s : board.chain_steps) s = field_effect_slot{1, 7, 7, 1};
        board.cell(7, 7).hint_mark = 1;
        board.hint_chain = c.hint_chain;
        board.hint_shown = 1;
        board.field_hide_wave();
        // The hint flag drops in all four cases, even when the row is out of range.
        EXPECT_EQ(board.hint_shown, 0) << c.hint_chain;
        EXPECT_EQ(board.cell(7, 7).hint_mark, c.cleared ? 0 : 1) << c.hint_chain;
        board.cell(7, 7).hint_mark = 0;
        // Ends view mode, so the next case hides a board that is showing again.
        board.field_show_wave();
    }
    // The board is shared between tests, so the filled steps and the out-of-range row must not
    // stay behind.
    for (field_effect_slot& s : board.chain_steps) s = field_effect_slot{};
    board.hint_chain = -1;
}

}  // namespace
