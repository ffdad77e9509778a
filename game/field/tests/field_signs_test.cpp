// Signs and the medusa's sword: the timings of both, the sign slots freed between levels, the
// shared trigger cells that two signs explode twice, and the fall that only the last slot, with
// nothing else pending, lets run.
#include "hero_panel.h"
#include "strike_fixture.h"

#include "level_services.h"
#include "task_kinds.h"

#include <gmock/gmock.h>

#include <functional>

namespace {

using field_test::StrikeFixture;

// Gives the tests a board with two cells of sign number 2, at (3, 3) and (8, 7), and one of number
// 1 at (12, 2). That third cell is the control for the signs and the target for the sword. The
// score multiplier is fixed at 1 so that an award appears in the recorded call as the bare 19.
class FieldSignsTest : public StrikeFixture {
protected:
    void SetUp() override {
        StrikeFixture::SetUp();
        board.score_multiplier = 1;
        for (const field_pos& p : sign_cells) SignMonolith(p.column, p.row, 2);
        SignMonolith(12, 2, 1);
    }

    // Sets the three fields that Cleared reads back, so a cell prepared here reads as not cleared
    // until a sign or the sword has reset them all.
    static void SignMonolith(int column, int row, int type) {
        field_cell& c = board.cell(column, row);
        c.monolith_level = 0;
        c.trigger_cell = 1;
        c.trigger_type = type;
    }

    // All three fields must be back at their empty values; a cell whose level is reset but whose
    // trigger is still set does not count as cleared.
    static bool Cleared(int column, int row) {
        const field_cell& c = board.cell(column, row);
        return c.monolith_level == -1 && c.trigger_cell == 0 && c.trigger_type == -1;
    }

    // The award of one sign cell, g_interface.score_megamonolith 19 times the multiplier 1.
    int Awards(int column, int row) const { return Calls(At("res_panel_cell_event_noop(5, 19", column, row) + ")"); }

    // The default initialiser runs before SetUp, which loops over this list. Its two entries are
    // the factor behind the node counts: one sign gives two explosions, two signs give four.
    const std::vector<field_pos> sign_cells = {{3, 3}, {8, 7}};
};

TEST_F(FieldSignsTest, ASignExplodesTheTriggerCellsOfItsNumberAfterItsTimers) {
    // The first argument picks a sign (0) or the sword (1). A sign takes the fourth as the number
    // to look for, while the sword takes the last two as its target's column and row.
    board.field_sign_start(0, 5, 5, 2, 0, 0);
    EXPECT_EQ(board.sign_starting, 1);
    EXPECT_EQ(LayerNodes(board.top_layer, "sign_2_dis"), 1);
    EXPECT_EQ(Sounds("g_sign_dis_start"), 1);
    // The 100 ms run out strictly after 100 ms: in the sixth frame of 20 ms.
    Frames(5);
    EXPECT_EQ(board.sign_running, 1);
    EXPECT_EQ(LayerNodes(board.top_layer, "sign_2_expl"), 0);
    Frames(1);
    EXPECT_EQ(LayerNodes(board.top_layer, "sign_2_expl"), 2) << "one explosion per trigger cell of the number";
    EXPECT_EQ(Sounds("g_sign_dis_end"), 1);
    // 85 frames of 20 ms make exactly 1700 ms, which is not yet past the limit, so the cells go in
    // the 86th. From the start that is 6 + 86 = 92 frames.
    Frames(85);
    EXPECT_FALSE(Cleared(3, 3)) << "1700 ms more";
    Frames(1);
    for (const field_pos& p : sign_cells) {
        EXPECT_TRUE(Cleared(p.column, p.row));
        EXPECT_EQ(Awards(p.column, p.row), 1);
    }
    EXPECT_FALSE(Cleared(12, 2)) << "a trigger cell of another number stays";
    EXPECT_EQ(board.sign_running, 0);
    EXPECT_EQ(board.signs[0].active, 0);
}

TEST_F(FieldSignsTest, ASignWaitsWhileTheLevelTakesNoInput) {
    // A hero slot that is both present and running is what makes the level refuse input here.
    hero_panel.slots[0].present = hero_panel.slots[0].running = true;
    board.field_sign_start(0, 5, 5, 2, 0, 0);
    Frames(10);
    EXPECT_EQ(board.sign_starting, 1);
    EXPECT_EQ(board.signs[0].timer.elapsed_ms, 0) << "its timer stands still";
    hero_panel = hero_panel_record();
    // One frame after the hero is gone the timer reads 20 ms, so the ten held frames are not made
    // up for.
    Frames(1);
    EXPECT_EQ(board.sign_running, 1);
    EXPECT_EQ(board.signs[0].timer.elapsed_ms, 20);
}

TEST_F(FieldSignsTest, TwoSignsOfOneNumberExplodeTheSharedCellsTwice) {
    board.field_sign_start(0, 5, 5, 2, 0, 0);
    board.field_sign_start(0, 6, 6, 2, 0, 0);
    Frames(6);
    EXPECT_EQ(LayerNodes(board.top_layer, "sign_2_expl"), 4);
    EXPECT_EQ(Sounds("g_sign_dis_end"), 2) << "once after each slot from the first that explodes";
    Frames(86);
    for (const field_pos& p : sign_cells) {
        EXPECT_TRUE(Cleared(p.column, p.row));
        EXPECT_EQ(Awards(p.column, p.row), 2) << "the second sign clears and awards the cell again";
    }
}

TEST_F(FieldSignsTest, ASignOfANumberNoCellCarriesOnlyRises) {
    board.field_sign_start(0, 5, 5, 7, 0, 0);
    // 100 frames are 2000 ms, more than the 92 frames a sign with matching cells needs, so the
    // slot has had time to free itself.
    Frames(100);
    EXPECT_EQ(LayerNodes(board.top_layer, "sign_7_expl"), 0);
    EXPECT_EQ(Sounds("g_sign_dis_end"), 0);
    EXPECT_EQ(board.signs[0].active, 0);
}

TEST_F(FieldSignsTest, TheMedusasSwordClearsItsTargetAfterItsTimers) {
    // This cell carries number 1 while the start passes 0 as the number: the sword clears its
    // target by position.
    const field_pos target = {12, 2};
    board.field_sign_start(1, 4, 10, 0, target.column, target.row);
    EXPECT_EQ(board.medusa_running, 1);
    EXPECT_EQ(LayerNodes(board.top_layer, "g_sword_gf_dis"), 1);
    EXPECT_EQ(Sounds("g_meduza_dis_start"), 1);
    EXPECT_FALSE(board.field_sign_target_free(target.column, target.row));
    EXPECT_TRUE(board.field_sign_target_free(3, 3));
    // 900 ms: the 46th frame.
    Frames(45);
    EXPECT_EQ(Sounds("g_meduza_dis_end_1"), 0);
    Frames(1);
    EXPECT_EQ(Sounds("g_meduza_dis_end_1"), 1);
    EXPECT_EQ(LayerNodes(board.top_layer, "g_sword_gf_dis"), 2) << "the sword's end at its target";
    EXPECT_FALSE(level_delayed_calls.IsEmpty()) << "the second sound, 700 ms later";
    // 55 frames reach exactly 1100 ms, so the clearing falls in the 56th, 46 + 56 = 102 frames
    // after the start.
    Frames(55);
    EXPECT_FALSE(Cleared(target.column, target.row)) << "1100 ms after the end node";
    EXPECT_EQ(Calls("task_progress_event(15, 1, 0)"), 0);
    Frames(1);
    EXPECT_TRUE(Cleared(target.column, target.row));
    EXPECT_EQ(Calls("task_progress_event(15, 1, 0)"), 1);
    EXPECT_EQ(board.medusa_running, 0);
    EXPECT_TRUE(board.field_sign_target_free(target.column, target.row));
    // Drops whatever is still queued, so that no delayed sound outlives the test in this shared
    // list.
    level_delayed_calls.Clear();
}

TEST_F(FieldSignsTest, ATargetIsFreeWhileNoSwordRunsAndStartsAreDroppedWhenTheSlotsAreFull) {
    board.field_sign_start(1, 4, 10, 0, 12, 2);
    // The flag is lowered by hand while the slot still holds its target, which shows that the
    // answer depends on the flag and not on the slot alone.
    board.medusa_running = 0;
    EXPECT_TRUE(board.field_sign_target_free(12, 2));
    // The sword keeps one slot, so the 19 signs started for k = 1 to 19 fill the twentieth. Both
    // starts after the loop find no room.
    for (int k = 1; k < 20; ++k) board.field_sign_start(0, 5, 5, 2, 0, 0);
    const int nodes = LayerNodes(board.top_layer, "sign_2_dis");
    board.field_sign_start(0, 5, 5, 2, 0, 0);
    board.field_sign_start(2, 5, 5, 2, 0, 0);
    EXPECT_EQ(LayerNodes(board.top_layer, "sign_2_dis"), nodes) << "no node for a dropped start";
    EXPECT_EQ(Sounds("g_sign_dis_start"), 19);
}

// One way of leaving a level. The cases run in turn on the same board, so the second also relies
// on the first having freed its slots.
struct clear_case {
    const char* what;
    std::function<void()> leave;
};

const clear_case clear_cases[] = {
    {"the board is cleared", [] { board.game_field_clear(); }},
    {"the next level starts", [] { board.field_level_start(level_mode); }},
};

TEST_F(FieldSignsTest, SlotsAreFreedBetweenLevels) {
    for (const clear_case& c : clear_cases) {
        board.field_sign_start(0, 5, 5, 2, 0, 0);
        board.field_sign_start(1, 4, 10, 0, 12, 2);
        c.leave();
        for (const sign_slot& slot : board.signs) EXPECT_EQ(slot.active, 0) << c.what;
    }
}

// A coin still in flight, high above the board, keeps the landing coins' wait up; a live node
// in the wait list keeps the doors' wait up.
int flight_far_off() {
    return node_instance_create_at_ex2(board.top_layer, "moneta_fly", "moneta_fly", 0, -5000, 0, 5000);
}

// What else is pending while the last sign ends. A null hold leaves nothing pending, and falls
// tells whether the gap must be filled at that moment.
struct fall_case {
    const char* what;
    std::function<void()> hold;
    bool falls;
};

const fall_case fall_cases[] = {
    {"nothing else pending", nullptr, true},
    {"coins still landing",
     [] {
         board.coins_landing_pending = 1;
         board.coin_flights[0] = cell_node_entry{1, flight_far_off(), 5, 5};
     },
     false},
    {"doors still opening",
     [] {
         board.wait_animations_pending = 1;
         board.wait_list[0] = wait_entry{1, flight_far_off()};
     },
     false},
};

TEST_F(FieldSignsTest, TheLastSlotLetsTheBoardFallOnlyWhenNothingElseIsPending) {
    for (const fall_case& f : fall_cases) {
        board.field_sign_start(0, 5, 5, 2, 0, 0);
        // The sign starts once the board rests and takes input again.
        for (int i = 0; i < 100 && !board.sign_running; ++i) Frames(1);
        // Stops the test here if the sign did not start within 100 frames, because a slot that is
        // not running would say nothing about the fall.
        ASSERT_EQ(board.sign_running, 1) << f.what;
        // A gap the gravity step would fill.
        board.cell(0, 0).holds_element = 0;
        // The cell's flag and the element's own flag are lowered together, so that both records
        // agree that the place is empty.
        board.element(0, 0).present = 0;
        if (f.hold) f.hold();
        // 120 frames leave room for the 92 a sign needs. The loop stops in the frame that frees
        // the slot, so the check below sees whether that same frame filled the gap.
        for (int i = 0; i < 120 && board.signs[0].active; ++i) Frames(1);
        EXPECT_EQ(board.signs[0].active, 0) << f.what;
        EXPECT_EQ(board.cell(0, 0).holds_element, f.falls ? 1 : 0) << f.what;
        // The flying node, its table entries and the counters must go before the board is run on,
        // or the wait would stay up and the gap would remain for the next case.
        if (f.hold) {
            node_instance_remove_all(board.top_layer);
            board.coin_flights[0] = cell_node_entry();
            board.wait_list[0] = wait_entry();
            board.coins_landing_pending = board.wait_animations_pending = 0;
        }
        UntilWaiting(100);
        // The sign has cleared its cells. Without new ones the next sign would find no cell of
        // number 2 and only rise.
        for (const field_pos& p : sign_cells) SignMonolith(p.column, p.row, 2);
    }
}

}  // namespace
