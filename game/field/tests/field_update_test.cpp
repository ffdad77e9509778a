// The board's frame cycle: a turn through its move phases, frames held by busy steps, wave
// frames, the waiting report, board tips, black chips after a turn, the blockers beside a
// released chain, the monolith recount and the no-moves sequence.
#include "chain_fixture.h"
#include "level_stats.h"
#include "task_panel.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

namespace {

using field_test::ChainFixture;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class FieldUpdateTest : public ChainFixture {
protected:
    // Builds the tables from two shared pieces and does not add those of the base fixture.
    std::string EngineTables() override { return std::string(field_test::any_node) + field_test::fall_effects; }

    void SetUp() override {
        ChainFixture::SetUp();
        // 900000 ms are 45000 frames of 20 ms, far more than a test here runs, so the idle hint
        // cannot add sounds or effects to what is counted.
        hint_delay_ms = 900000;
        StartBoard();
        // The refall the level start asks for, out of the way.
        Frames(1);
        calls_.clear();
    }

    // One frame's calls and the phase it left.
    std::vector<std::string> Frame() {
        // Drops the earlier calls first, so the result covers exactly one frame. A later Calls()
        // also sees no more than that frame.
        calls_.clear();
        Frames(1);
        return calls_;
    }

    static int Instances(const node_instance_list& list, const std::string& id) {
        int n = 0;
        // Skips free slots and slots without a node before asking for the id, and compares the id
        // as a whole.
        for (int i = 0; i < node_instance_slots; ++i) n += list.used[i] && list.nodes[i] && list.nodes[i]->GetId() == id;
        return n;
    }

    // Elements put in from above the board.
    static int Redealt() {
        int n = 0;
        // An element dealt in from above has -40 as its starting height. The value stays after the
        // landing, so a test that counts twice has to reset it in between.
        for (const field_element& e : board.elements) n += e.fall_from_y == -40;
        return n;
    }

    static int BlackChips() {
        int n = 0;
        for (int i = 0; i < field_places; ++i) n += board.cells[i].exists && board.elements[i].black;
        return n;
    }

    // The level is set before the node is built, because the picture depends on it.
    // board.monolith_count is not touched, so tests of the recount set it themselves.
    static void Monolith(int column, int row, int level) {
        field_cell& c = board.cell(column, row);
        c.monolith_level = level;
        c.holds_element = 0;
        board.element(column, row).present = 0;
        board.field_monolith_node_build(column, row);
    }
};

TEST_F(FieldUpdateTest, AReleasedChainGoesThroughDestructionFallAndEndOfTurn) {
    std::vector<field_pos> cells = {{3, 3}, {3, 4}, {3, 5}};
    for (const field_pos& p : cells) Paint(p.column, p.row, 1);
    // A move left for afterwards, so that no no-moves sequence follows the turn.
    for (int r = 6; r < 9; ++r) Paint(12, r, 1);
    // The chain is only dragged here. The calls it makes are dropped, and the button is let go by
    // hand so that each frame after it can be looked at singly.
    Drag(cells);
    calls_.clear();
    window_->KeyUp(window_->FramesRun(), platform::HGEK_LBUTTON);
    Frames(1);
    EXPECT_EQ(board.element(3, 4).present, 0) << "the chain's hits resolve in the release frame";
    // From here the phase moves by one a frame: 0 in the release frame, then 1 after the
    // destruction, 2 after the fall and 3 at the end of the turn.
    EXPECT_EQ(board.move_phase, 0);
    EXPECT_FALSE(level_stats.play_active);
    Frames(1);
    EXPECT_EQ(board.move_phase, 1) << "destruction ends phase 0 once nothing is queued";
    Frames(1);
    EXPECT_EQ(board.move_phase, 2);
    EXPECT_EQ(board.board_settled, 1);
    EXPECT_EQ(board.cell(3, 3).selected, 0) << "the fall unselects";
    EXPECT_EQ(board.chain_length, 0);
    EXPECT_EQ(board.cell(3, 5).holds_element, 1) << "the column fell into the chain's cells";
    Frames(1);
    EXPECT_EQ(board.move_phase, 3);
    EXPECT_EQ(board.chain_started, 0);
    // -1 means that no hit is scheduled. The end of the turn clears the chain's times, so they
    // cannot strike the elements that fell into its cells.
    EXPECT_EQ(board.element(3, 3).hit_times[0], -1);
    EXPECT_EQ(board.cell(3, 3).turn_flag_on, 1);
    EXPECT_FALSE(level_stats.play_active) << "the end of the turn is work";
    // Gives the falling elements 160 ms to land, as the board does not count as waiting while one
    // of them moves.
    Frames(8);
    EXPECT_THAT(Frame(), IsEmpty());
    EXPECT_TRUE(level_stats.play_active) << "an idle frame once the falls are over reports the board waiting";
}

struct hold_case {
    const char* what;
    // Puts the board into one busy state. The loop undoes all of these states after each case, so
    // a new case with another flag or slot needs its reset added there.
    std::function<void()> set;
};

const hold_case hold_cases[] = {
    {"keys and doors", [] { board.keys_doors_pending = 1; }},
    {"a sign",
     [] {
         // The sign is taken straight from starting to running, the state that this case is about.
         board.field_sign_start(0, 5, 5, 1, 0, 0);
         board.sign_starting = 0;
         board.sign_running = 1;
     }},
    {"the medusa", [] { board.field_sign_start(1, 5, 5, 0, 6, 6); }},
    {"landing coins",
     [] {
         board.coins_landing_pending = 1;
         // The flag comes with a real coin node in the first slot, so the step has a flight to
         // wait for.
         board.coin_flights[0] =
             cell_node_entry{1, node_instance_create(board.top_layer, "coin", "", false, false, 0, 0, 0, 0), 5, 5};
     }},
    {"trigger actions once the fall is due", [] { board.trigger_actions_pending = 1; }},
    {"waiting animations",
     [] {
         board.wait_animations_pending = 1;
         board.wait_list[0] = wait_entry{1, node_instance_create(board.top_layer, "waiting", "", false, false, 0, 0, 0, 0)};
     }},
};

TEST_F(FieldUpdateTest, BusyStepsHoldTheTurnAndTheWaitingReport) {
    for (const hold_case& h : hold_cases) {
        h.set();
        board.move_phase = 1;
        // A gap in the corner cell. If the fall ran in spite of the busy step, it would be filled
        // and the check below would notice.
        board.cell(0, 0).holds_element = 0;
        board.element(0, 0).present = 0;
        Frame();
        EXPECT_EQ(board.move_phase, 1) << h.what;
        EXPECT_EQ(board.cell(0, 0).holds_element, 0) << h.what << ": no fall fills the gap";
        EXPECT_FALSE(level_stats.play_active) << h.what;
        board.keys_doors_pending = board.sign_running = board.medusa_running = board.coins_landing_pending = 0;
        board.field_signs_clear();
        board.trigger_actions_pending = board.wait_animations_pending = 0;
        board.wait_list[0] = wait_entry();
        board.coin_flights[0] = cell_node_entry();
        // Lets the turn that was held back run to its end, which also fills the gap. The next case
        // then starts from a finished turn.
        UntilWaiting();
        ASSERT_EQ(board.move_phase, 3) << h.what;
    }
    board.trigger_actions_pending = 1;
    // The same flag as in the table, but in phase 0. It holds the step from 1 to 2 and not the one
    // from 0 to 1.
    board.move_phase = 0;
    Frame();
    EXPECT_EQ(board.move_phase, 1) << "trigger actions do not hold the destruction";
    EXPECT_EQ(board.trigger_actions_pending, 0) << "the step ran and found no action left";
}

TEST_F(FieldUpdateTest, AHeroPowerInPhaseZeroRunsTheDestructionTwice) {
    board.fire_active = 1;
    // A power in its closing wait: its timer shows that the frame ran it.
    board.fire_kind = 4;
    board.fire_stage = 1;
    board.fire_timer_ms = 0;
    // Far longer than the test runs, so the power cannot finish and change the phase in the frame
    // that is measured.
    board.fire_lasttimeout_ms = 100000;
    board.move_phase = 0;
    board.blast_hits_state = 1;
    board.chain_clock_ms = 0;
    // A hit still to come keeps the phase.
    board.cell(2, 2).selected = 1;
    // Due at 1000 ms on a clock that only reaches 40, so the destruction still has work and phase
    // 0 cannot end.
    board.element(2, 2).hit_times[5] = 1000;
    const std::vector<std::string> calls = Frame();
    // Two destruction steps of 20 ms in one frame. The power's own timer shows 20 below, so the
    // power itself ran once.
    EXPECT_EQ(board.chain_clock_ms, 40);
    EXPECT_EQ(board.move_phase, 0);
    board.element(2, 2).hit_times[5] = -1;
    board.cell(2, 2).selected = 0;
    EXPECT_EQ(board.fire_timer_ms, 20) << "the power's frame ran";
    board.fire_active = 0;
    board.blast_hits_state = 0;
}

TEST_F(FieldUpdateTest, WaveFramesRunOnlyTheWaveAndTheCommonEnd) {
    board.appear_wave_active = 1;
    board.cell(5, 5).shown = 0;
    // One cell with a very long delay keeps the whole wave going for as long as the test needs it.
    board.cell(5, 5).wave_delay_ms = 100000;
    // The turn, the no-moves sequence and the recount are all made ready to run, so that the
    // checks can show the wave holding them back.
    board.move_phase = 1;
    board.no_moves_state = 1;
    board.monolith_recount_pending = 1;
    EXPECT_THAT(Frame(), IsEmpty());
    EXPECT_EQ(board.move_phase, 1);
    EXPECT_EQ(board.no_moves_elapsed_ms, 0);
    // Another cell has counted one frame of 20 ms, which proves that the wave itself did run.
    EXPECT_EQ(board.cell(9, 9).wave_countdown, 20);
    EXPECT_FALSE(level_stats.play_active);
    board.chest_prizes_active = 1;
    Frame();
    EXPECT_EQ(board.chest_prizes_active, 0) << "the chest prizes step runs in a wave frame too";
    // Releases the last cell. The wave ends in this frame, and the same frame still takes the turn
    // from 1 to 2 instead of leaving that to the next.
    board.cell(5, 5).wave_delay_ms = 0;
    Frame();
    EXPECT_EQ(board.appear_wave_active, 0);
    EXPECT_EQ(board.move_phase, 2) << "the frame the wave ends goes on with the turn";
    board.no_moves_state = 0;
}

TEST_F(FieldUpdateTest, AMovingElementKeepsTheBoardFromWaiting) {
    board.element(6, 6).moving = 1;
    // The moving flag goes together with a running effect, as it does for an element in the middle
    // of its fall.
    board.element(6, 6).node->StartFx("falling");
    Frame();
    EXPECT_FALSE(level_stats.play_active);
    board.element(6, 6).moving = 0;
    Frame();
    EXPECT_TRUE(level_stats.play_active);
    // Makes a blink due in the next frame, and the flash layer is emptied so that only the new one
    // is counted.
    board.blink_pause_ms = 0;
    node_instance_remove_all(board.flash_layer);
    Frame();
    int blinks = 0;
    // The chip is chosen at random, so the nodes of the seven possible pictures are added up
    // instead of looking for a certain one.
    for (int skin = 0; skin < 7; ++skin) blinks += Instances(board.flash_layer, "mig_el_" + std::to_string(skin));
    EXPECT_EQ(blinks, 1) << "one random chip blinks";
    EXPECT_TRUE(level_stats.play_active) << "a blink is idle work";
}

struct tip_case {
    const char* what;
    // How many each open task still needs. With 8 the stone tips stop while the monolith tips
    // still come, so the two kinds do not share this limit.
    int task_remaining;
    int monoliths, stones;
    int monolith_tips, stone_tips;
};

const tip_case tip_cases[] = {
    {"few left on the board", 3, 2, 2, 2, 2},
    {"too many on the board", 3, 3, 3, 0, 0},
    {"too many still to collect", 8, 2, 2, 2, 0},
};

// The task panel holding an open slot of each kind, each with `remaining` still to collect.
void OpenTasks(std::initializer_list<int> kinds, int remaining) {
    // Starts from an empty panel, so slots of an earlier call are gone. With no kinds at all, no
    // task is open, which the no-moves test uses as a level with its tasks done.
    task_panel = task_panel_record();
    int slot = 0;
    for (int kind : kinds) {
        task_panel.present[slot] = true;
        task_panel.slots[slot].kind = kind;
        task_panel.slots[slot].target = remaining;
        ++slot;
    }
}

TEST_F(FieldUpdateTest, BoardTipsPointAtTheLastBlockersAfterTheirTime) {
    for (const tip_case& t : tip_cases) {
        node_instance_remove_all(board.effect_layer);
        for (int i = 0; i < 3; ++i) {
            Paint(2 + i, 8, 0);
            // Removes the monolith of the case before, which would otherwise still stand when this
            // case asks for fewer or none.
            board.cell(2 + i, 8).monolith_level = -1;
            Paint(2 + i, 9, 0);
        }
        for (int i = 0; i < t.monoliths; ++i) Monolith(2 + i, 8, 1);
        for (int i = 0; i < t.stones; ++i) Paint(2 + i, 9, kind_stone);
        // A chest task is opened as well, although no chest is placed. It must not lead to a tip.
        OpenTasks({task_monolith, task_stone, task_chest}, t.task_remaining);
        board.tip_monolith_elapsed_ms = board.tip_stone_elapsed_ms = 0;
        // 14 frames bring the timers from 0 to 280 ms, and the tips come with the 15th, at 300 ms.
        // Each blocker then gets a tip of its own.
        Frames(14);
        EXPECT_EQ(Instances(board.effect_layer, "pokaz_monolit"), 0) << t.what << ": not before its time";
        Frames(1);
        EXPECT_EQ(Instances(board.effect_layer, "pokaz_monolit"), t.monolith_tips) << t.what;
        EXPECT_EQ(Instances(board.effect_layer, "pokaz_kamen"), t.stone_tips) << t.what;
        EXPECT_EQ(Instances(board.effect_layer, "pokaz_sunduk"), 0) << t.what;
    }
}

struct blackchip_case {
    const char* what;
    int tries, weight, cap;
    // The random numbers in the order they are used: a try takes one for the chance and, if it
    // succeeds, another for the chip. With {31, 30, 4} and a chance of 30 the first try misses on
    // 31, the second succeeds on 30 and 4 picks the chip.
    std::deque<int> draws;
    int black;
};

const blackchip_case blackchip_cases[] = {
    {"a chance of 0 spawns on a draw of 0", 1, 0, 5, {0, 7}, 1},
    {"a chance of 0 misses a draw of 1", 1, 0, 5, {1}, 0},
    {"a draw equal to the chance spawns", 2, 30, 5, {31, 30, 4}, 1},
    {"a chance of 100 spawns until the cap", 5, 100, 2, {100, 0, 100, 1, 100, 2}, 2},
};

TEST_F(FieldUpdateTest, BlackChipsAreTriedAfterATurnWithTheScheduledChance) {
    for (const blackchip_case& b : blackchip_cases) {
        for (field_element& e : board.elements) e.black = 0;
        board.refill_stage[20] = 0;
        board.refill_extra[20][0] = b.tries;
        board.refill_weight[20][0] = b.weight;
        board.refill_cap[20] = b.cap;
        board.blackchip_check_pending = 1;
        draws_ = b.draws;
        const int searches = Sounds("g_hint");
        Frame();
        EXPECT_EQ(BlackChips(), b.black) << b.what;
        // A new black chip can take away a possible move, so the board is searched again after
        // each one and not once at the end.
        EXPECT_EQ(Sounds("g_hint") - searches, b.black) << b.what << ": a search after each black chip";
        EXPECT_EQ(board.blackchip_check_pending, 0) << b.what;
    }
    board.blackchip_check_pending = 1;
    board.element(1, 1).moving = 1;
    Frame();
    EXPECT_EQ(board.blackchip_check_pending, 1) << "the tries wait until nothing moves";
    board.element(1, 1).moving = 0;
}

TEST_F(FieldUpdateTest, BlockersBesideAReleasedChainAreHitOnce) {
    // Chain (8, 3), (9, 3), (9, 4) around the black chip at (8, 4).
    for (const field_pos& p : std::vector<field_pos>{{8, 3}, {9, 3}, {9, 4}}) Paint(p.column, p.row, 2);
    Paint(8, 4, 3);
    board.element(8, 4).black = 1;
    board.field_blackchip_appear(8, 4, true);
    Paint(8, 2, 3);
    board.element(8, 2).black = 1;
    // Marks the chip as the work of a trigger. It lies beside the chain like the one at (8, 4),
    // but must keep its cover.
    board.element(8, 2).trigger_action_pending = 1;
    // A black chip far from the chain, to show that being black is not enough to be hit.
    Paint(13, 8, 3);
    board.element(13, 8).black = 1;
    Monolith(10, 4, 0);
    Monolith(9, 2, 2);
    // The number the recount will compare with. Monolith() does not count, so it is set to the two
    // placed above.
    board.monolith_count = 2;
    board.cell(10, 3).cloud = 0;
    // 20 plus the skin of colour 0, which is the kind expected at (10, 4) once the monolith is
    // gone.
    board.cell(10, 4).hidden_content = 20 + level_chips.skins[0];
    board.score_multiplier = 1;
    // The chain has the same colour as the last one, which raises the multiplier from 1 when it is
    // released.
    board.last_chain_colour = 2;
    Drag({{8, 3}, {9, 3}, {9, 4}});
    calls_.clear();
    Release();
    EXPECT_EQ(board.element(8, 4).black, 0);
    // Only the black cover is lost. The chip below stays in place and gets the ordinary picture of
    // its colour.
    EXPECT_EQ(Id(board.element(8, 4).node), "element_0_" + std::to_string(level_chips.skins[3]));
    EXPECT_EQ(Calls("res_panel_cell_event_noop(5, 60, " + std::to_string(board.cell(8, 4).x) + ", " +
                    std::to_string(board.cell(8, 4).y) + ")"),
              1)
        << "one score, with the multiplier of the second chain in the colour";
    EXPECT_EQ(board.element(8, 2).black, 1) << "placed by a trigger this turn";
    EXPECT_EQ(board.element(13, 8).black, 1) << "away from the chain";
    EXPECT_EQ(board.cell(10, 4).monolith_level, -1);
    EXPECT_EQ(board.element(10, 4).present, 1) << "the monolith's chip came out";
    EXPECT_EQ(board.element(10, 4).kind, 0);
    // More than one cell of the chain may touch a blocker, but it takes a single hit for the whole
    // chain: level 2 goes to 1 and not to 0.
    EXPECT_EQ(board.cell(9, 2).monolith_level, 1);
    EXPECT_EQ(Id(board.cell(9, 2).monolith_node), "monolit_1_0");
    EXPECT_EQ(board.cell(10, 3).cloud, -1);
    EXPECT_EQ(Calls("task_progress_event(16, 1, 0)"), 1) << "the cloud's task";
    EXPECT_EQ(Calls("task_progress_event(3, 1, 0)"), 1) << "the recount in the same frame";
    // One of the two monoliths is gone and the other just lost a level, so the recount goes from 2
    // to 1 and makes one event.
    EXPECT_EQ(board.monolith_count, 1);
    EXPECT_EQ(LogLines("sound not found [g_black_chip_destroy]"), 1);
}

struct recount_case {
    const char* what;
    // The count remembered from earlier and the monoliths really on the board. Going from 2 to 0
    // gives two events; going from 1 to 2 gives none but adds 1 to the level's total.
    int before, now;
    int events;
    bool cleared;
    int totals_added;
};

const recount_case recount_cases[] = {
    {"two monoliths gone in one turn", 2, 0, 2, true, 0},
    {"one of two gone", 2, 1, 1, false, 0},
    {"a level without monoliths", 0, 0, 0, true, 0},
    {"a monolith more", 1, 2, 0, false, 1},
};

TEST_F(FieldUpdateTest, TheMonolithRecountReportsEachMissingMonolith) {
    for (const recount_case& r : recount_cases) {
        // Removes those of the case before, so that the recount finds exactly the r.now that are
        // placed next.
        for (int i = 0; i < 3; ++i) board.cell(i, 10).monolith_level = -1;
        for (int i = 0; i < r.now; ++i) Monolith(i, 10, 0);
        board.monolith_count = r.before;
        board.target_totals[total_monolith] = 0;
        board.monolith_recount_pending = 1;
        task_panel.totals.monoliths = 0;
        const std::vector<std::string> calls = Frame();
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "task_progress_event(3, 1, 0)"), r.events) << r.what;
        // The panel counts every monolith task done once none is left on the board.
        EXPECT_EQ(task_panel.totals.monoliths >= 1000, r.cleared) << r.what;
        EXPECT_EQ(board.target_totals[total_monolith], r.totals_added) << r.what;
        EXPECT_EQ(board.monolith_count, r.now) << r.what;
    }
}

TEST_F(FieldUpdateTest, NoMovesShowTheMessageThenReDeal) {
    board.no_moves_state = 1;
    // The message needs 100 ms, which is five frames: state 1 still stands after the fourth and
    // becomes 2 in the fifth.
    Frames(4);
    EXPECT_EQ(board.no_moves_state, 1);
    Frames(1);
    EXPECT_EQ(board.no_moves_state, 2);
    EXPECT_EQ(Instances(board.top_layer, "nt_g_int_no_moves"), 1);
    EXPECT_EQ(LogLines("sound not found [g_no_moves]"), 1);
    EXPECT_FALSE(level_stats.play_active) << "the board is not waiting while the message shows";
    Frames(10);
    EXPECT_EQ(Redealt(), field_places) << "every chip fell in again";
    EXPECT_EQ(board.no_moves_state, 0);
    // Takes the mark of the re-deal off again, as the check for a puzzle at the end expects to
    // count none.
    for (field_element& e : board.elements) e.fall_from_y = 0;

    level_mode = "puzzle";
    OpenTasks({}, 0);
    board.no_moves_state = 1;
    board.no_moves_elapsed_ms = 0;
    // As many frames as the message took above, so its absence is not just a matter of time.
    Frames(5);
    EXPECT_EQ(board.no_moves_state, 0) << "a puzzle with its tasks done shows no message";
    EXPECT_EQ(LogLines("sound not found [g_no_moves]"), 1);
    OpenTasks({task_chip}, 5);
    board.no_moves_state = 1;
    turns_left = 3;
    // The five frames to the message and the ten after it, with one to spare. A re-deal would have
    // taken place by then.
    Frames(16);
    EXPECT_EQ(turns_left, 0) << "a puzzle loses its turns instead of a re-deal";
    EXPECT_EQ(Redealt(), 0);
}

}  // namespace
