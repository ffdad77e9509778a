// The kombo knock-out, the destroyer's aim and strikes, and the magnet's pull, on a board of
// doors with the few elements each case paints.
#include "strike_fixture.h"

#include "geometry_2d.h"
#include "task_kinds.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

namespace {

using field_test::StrikeFixture;
using ::testing::UnorderedElementsAreArray;

// Adds nothing to the shared fixture; it gives these tests a suite of their own and a base for the
// destroyer's fixture below.
class FieldStrikesTest : public StrikeFixture {};

// Column 6 rows 4..6 lies beside the kombo at (5, 5); column 9 does not.
const std::vector<field_pos> beside = {{6, 4}, {6, 5}, {6, 6}};
const std::vector<field_pos> apart = {{9, 4}, {9, 5}, {9, 6}};

// The chains to paint and the cells the kombo must take. An empty `knocked` means that the kombo
// finds nothing and has to stay on the board.
struct kombo_case {
    const char* what;
    std::vector<std::vector<field_pos>> chains;
    std::vector<field_pos> knocked;
};

// The second case is the telling one: both chains are complete, yet the one that does not touch
// the kombo must be left alone.
const kombo_case kombo_cases[] = {
    {"a chain beside the kombo", {beside}, beside},
    {"a chain beside and one apart", {beside, apart}, beside},
    {"only a chain apart: nothing to knock", {apart}, {}},
    {"no chain at all", {}, {}},
};

TEST_F(FieldStrikesTest, AKomboKnocksOutTheChainsBesideItWithHitsByDistance) {
    for (const kombo_case& k : kombo_cases) {
        Doors();
        Paint(5, 5, kind_kombo);
        int colour = 1;
        // Every chain gets a colour of its own, starting with 1, so that two chains in one case
        // cannot be taken for a single one.
        for (const std::vector<field_pos>& chain : k.chains) {
            for (const field_pos& p : chain) Paint(p.column, p.row, colour);
            ++colour;
        }
        calls_.clear();
        board.score_multiplier = 1;
        board.field_kombo_knock();
        const field_cell& kombo = board.cell(5, 5);
        int latest = 0;
        for (const field_pos& p : k.knocked) {
            const field_cell& c = board.cell(p.column, p.row);
            // The hit runs outwards from the kombo at 15 ms for each unit of distance between the
            // cell positions: a chip 40 units away is struck after 600 ms.
            const int due = int_distance(kombo.x, kombo.y, c.x, c.y) * 15;
            EXPECT_EQ(board.element(p.column, p.row).hit_times[0], due) << k.what;
            // Four flags of 0 or 1 are added up, so the sum is 4 when all of them are set.
            EXPECT_EQ(c.selected + c.struck + c.combo_element + c.bonus_hit_flags[0], 4) << k.what;
            latest = std::max(latest, due);
        }
        for (const field_pos& p : apart) EXPECT_EQ(board.cell(p.column, p.row).selected, 0) << k.what;
        const bool knocked = !k.knocked.empty();
        // When nothing is knocked, `latest` is still 0, so the same line also checks that no wait
        // was set up.
        EXPECT_EQ(board.kombo_wait_ms, latest) << k.what << ": the latest hit time";
        EXPECT_EQ(board.element(5, 5).present, knocked ? 0 : 1) << k.what << ": the kombo is used up";
        EXPECT_EQ(kombo.holds_element, knocked ? 0 : 1) << k.what;
        EXPECT_EQ(board.move_phase, knocked ? 0 : 3) << k.what;
        EXPECT_EQ(Calls("task_progress_event(12, 1, 0)"), knocked ? 1 : 0) << k.what;
        EXPECT_EQ(LayerNodes(board.effect_layer, "spr_pri_sbit_kombo"), knocked ? 1 : 0) << k.what;
        // The search mode has to be back at 0 on both outcomes, also when the kombo found no
        // chain.
        EXPECT_EQ(board.kombo_search_mode, 0) << k.what;
        EXPECT_EQ(board.chain_steps[0].active, 0) << k.what << ": the chain table is left clear";
        if (knocked) {
            // The destruction takes the knocked chain, each chip scored as a combo.
            StrikeFrames(1 + latest / 20);
            for (const field_pos& p : k.knocked)
                EXPECT_EQ(board.element(p.column, p.row).present, 0) << k.what;
            EXPECT_EQ(CallsStarting("res_panel_cell_event_noop(5, 17,"), 3) << k.what;
        }
        // The board has to come to rest before the kombo's nodes and timers are removed, so that
        // the next case paints a quiet board.
        UntilWaiting(200);
        node_instance_remove_all(board.effect_layer);
        board.kombo_running = 0;
        board.kombo_wait_ms = 0;
    }
}

TEST_F(FieldStrikesTest, AKnockedCellWithoutAFreeHitSlotIsStillMarked) {
    Doors();
    Paint(5, 5, kind_kombo);
    for (const field_pos& p : beside) Paint(p.column, p.row, 1);
    // A free hit slot holds -1. Filling them all with 7 leaves no place for the kombo's hit, and
    // the 7 must survive, while the marks on the cell are set regardless.
    board.element(6, 4).hit_times.fill(7);
    board.field_kombo_knock();
    EXPECT_EQ(board.element(6, 4).hit_times[0], 7);
    EXPECT_EQ(board.cell(6, 4).selected, 1);
    EXPECT_EQ(board.cell(6, 4).combo_element, 1);
    EXPECT_GT(board.element(6, 5).hit_times[0], 0);
    // Frees the slots again, so that no stale hit times stay on the shared board after the test.
    board.element(6, 4).hit_times.fill(-1);
}

// A board and its open tasks, with the cells the destroyer must mark. The order of marking is not
// compared.
struct aim_case {
    const char* what;
    std::function<void()> set;
    std::vector<field_pos> marked;
};

// Puts the chips on every second column of row 1 from column 2 on: seven chips reach column 14,
// and no two of them touch.
void ChipsOfSkin3(int count) {
    for (int k = 0; k < count; ++k) StrikeFixture::Paint(2 + 2 * k, 1, 3);
}

const aim_case aim_cases[] = {
    {"the open chip task's colour first",
     [] {
         // Seven chips match the task, but five marks are the limit, so columns 12 and 14 are left
         // out, as is the plain chip at (1, 0).
         StrikeFixture::OpenTask(0, task_chip, level_chips.skins[3]);
         ChipsOfSkin3(7);
         StrikeFixture::Paint(1, 0, 0);
     },
     {{2, 1}, {4, 1}, {6, 1}, {8, 1}, {10, 1}}},
    {"fewer of that colour than five: then plain chips",
     [] {
         StrikeFixture::OpenTask(0, task_chip, level_chips.skins[3]);
         ChipsOfSkin3(2);
         // Four plain chips for the three marks left after the two task chips, so the one at (7,
         // 8) goes without.
         for (int col = 1; col < 9; col += 2) StrikeFixture::Paint(col, 8, 0);
     },
     {{2, 1}, {4, 1}, {1, 8}, {3, 8}, {5, 8}}},
    {"a completed chip task counts for nothing",
     [] {
         StrikeFixture::OpenTask(0, task_chip, level_chips.skins[3]);
         // The colour loses its priority here, so the chip at (1, 0) is marked and the task's
         // colour fills the other four places as ordinary chips.
         task_panel.slots[0].complete = true;
         ChipsOfSkin3(7);
         StrikeFixture::Paint(1, 0, 0);
     },
     {{1, 0}, {2, 1}, {4, 1}, {6, 1}, {8, 1}}},
    {"a goal item: the chip below it, then the plain chips",
     [] {
         StrikeFixture::OpenTask(0, task_goal, 0);
         // The goal item itself is not a target. The chip under it is marked for the task, and the
         // distant one at (10, 9) comes from the plain chips that follow.
         StrikeFixture::Paint(4, 4, kind_goal);
         StrikeFixture::Paint(4, 5, 0);
         StrikeFixture::Paint(10, 9, 1);
     },
     {{4, 5}, {10, 9}}},
    {"a stone: a clouded cell below is skipped for the one down-right",
     [] {
         StrikeFixture::OpenTask(0, task_stone, 0);
         StrikeFixture::Paint(4, 4, kind_stone);
         for (const field_pos& p : std::vector<field_pos>{{4, 3}, {5, 3}, {5, 4}, {4, 5}, {3, 4}, {3, 3}})
             StrikeFixture::Paint(p.column, p.row, 0);
         // Cloud 0 is a cloud and -1 is none. The clouded chip is passed over in the plain phase
         // too, so of the six chips around the stone the other five are marked.
         board.cell(4, 5).cloud = 0;
     },
     {{5, 4}, {3, 3}, {4, 3}, {5, 3}, {3, 4}}},
    {"a monolith task finds no monolith element; plain chips follow",
     [] {
         StrikeFixture::OpenTask(0, task_monolith, 0);
         StrikeFixture::Paint(1, 0, 0);
         StrikeFixture::Paint(3, 0, 2);
     },
     {{1, 0}, {3, 0}}},
    {"nothing to strike", [] {}, {}},
};

TEST_F(FieldStrikesTest, TheDestroyerMarksTargetsForTheOpenTasksPhaseByPhase) {
    for (const aim_case& a : aim_cases) {
        Doors();
        a.set();
        // Keeps the removal of a shown hint out of these cases; it has its own test below.
        board.hint_shown = 0;
        board.field_destroyer_aim();
        EXPECT_THAT(Attracted(), UnorderedElementsAreArray(a.marked)) << a.what;
        for (const field_pos& p : a.marked) {
            const field_element& e = board.element(p.column, p.row);
            EXPECT_EQ(e.hero_pause1_ms, 500) << a.what << ": the scripted draw, the range's low end";
            EXPECT_EQ(e.hero_pause2_ms, 500) << a.what;
            EXPECT_EQ(e.hero_step, 0) << a.what;
        }
        // The aim also sets up what the strikes start from: stage 0, the closing wait of 2000 ms
        // and the suspended flashing, which is lifted once that wait is over.
        EXPECT_EQ(board.fire_stage, 0) << a.what;
        EXPECT_EQ(board.fire_lasttimeout_ms, 2000) << a.what;
        EXPECT_EQ(board.flash_suspended, 1) << a.what;
        // The board and the task panel are shared by all cases, so the marks, the cloud and the
        // open tasks must go before the next one is set up.
        for (const field_pos& p : Attracted()) board.element(p.column, p.row).attracted = 0;
        board.cell(4, 5).cloud = -1;
        task_panel = task_panel_record();
    }
}

TEST_F(FieldStrikesTest, TheDestroyerTakesTheShownHintDown) {
    Doors();
    Paint(2, 2, 0);
    board.hint_shown = 1;
    board.hint_chain = 0;
    // A shown hint made by hand: chain 0 with a single step at (2, 2) and the matching mark on the
    // cell. The aim has to undo all of it, the flag, the mark and the step.
    board.chain_steps[0] = {1, 2, 2, 0};
    board.cell(2, 2).hint_mark = 1;
    board.field_destroyer_aim();
    EXPECT_EQ(board.hint_shown, 0);
    EXPECT_EQ(board.cell(2, 2).hint_mark, 0);
    EXPECT_EQ(board.chain_steps[0].active, 0);
}

// `set` paints the target and `check` looks at what the strike left there. It reads the shared
// board, so the fixture handed to it goes unused.
struct strike_case {
    const char* what;
    std::function<void()> set;
    std::function<void(const FieldStrikesTest&)> check;
};

// The target at (3, 5) with a chip above it; the destroyer at (8, 8).
class FieldDestroyerStrikeTest : public FieldStrikesTest {
public:
    // Puts the board in the state the aim leaves behind, with (3, 5) as the one target and pauses
    // short enough to test. The first pause runs before the trembling, the second before the shot.
    // Clearing the recorded calls last keeps those of the painting out of the counts.
    void Target(int pause1, int pause2) {
        field_element& e = board.element(3, 5);
        e.attracted = 1;
        e.hero_timer_ms = 0;
        e.hero_pause1_ms = pause1;
        e.hero_pause2_ms = pause2;
        e.hero_step = 0;
        board.destroyer_x = board.cell(8, 8).x;
        board.destroyer_y = board.cell(8, 8).y;
        board.fire_stage = 0;
        board.fire_timer_ms = 0;
        board.fire_lasttimeout_ms = 2000;
        // These two values hold the fall back while targets are being struck; the end of the
        // closing wait changes both.
        board.blast_hits_state = 2;
        board.move_phase = -1;
        calls_.clear();
    }

    // Gives up quietly after `limit` frames, so the caller has to check that the target is no
    // longer attracted.
    void UntilLanded(int limit = 30) {
        for (int i = 0; i < limit && board.element(3, 5).attracted; ++i) StrikeFrames(1);
    }

    int CallCount(const std::string& call) const { return Calls(call); }
    int CallPrefix(const std::string& prefix) const { return CallsStarting(prefix); }
};

TEST_F(FieldDestroyerStrikeTest, ATargetTremblesIsShotAndStruckThenTheFallWaits) {
    Doors();
    Paint(3, 5, 1);
    Paint(3, 4, 2);
    Target(100, 60);
    StrikeFrames(4);
    EXPECT_EQ(board.element(3, 5).hero_step, 0) << "the first pause, 80 of 100 ms";
    // The fifth frame brings the timer to exactly 100 ms, and that is enough: a pause ends when it
    // is reached, not when it is passed. The timer starts again and already counts this frame's 20
    // ms.
    StrikeFrames(1);
    EXPECT_EQ(board.element(3, 5).hero_step, 1) << "trembling; the second pause runs from this frame";
    EXPECT_EQ(board.element(3, 5).hero_timer_ms, 20);
    // Two more frames take the timer from 20 to 60 ms, the whole second pause.
    StrikeFrames(2);
    EXPECT_EQ(board.element(3, 5).hero_step, 2);
    EXPECT_EQ(LayerNodes(panel_instances, "g_h07_fire_fire"), 1) << "the projectile flies in the interface's list";
    EXPECT_EQ(Sounds("g_h03_fire_fire"), 1);
    // The flight has no fixed number of frames here, so the test runs until the mark on the target
    // is gone.
    UntilLanded();
    EXPECT_EQ(board.element(3, 5).attracted, 0);
    EXPECT_EQ(board.element(3, 5).present, 0) << "the plain chip is struck";
    EXPECT_EQ(board.element(3, 4).present, 1) << "the chip above only trembles";
    EXPECT_EQ(Sounds("g_h03_fire_expl"), 1);
    EXPECT_EQ(Calls("task_progress_event(8, 1, " + std::to_string(level_chips.skins[1]) + ")"), 1);
    // The closing wait: 2000 ms from the frame no target was left busy.
    StrikeFrames(98);
    EXPECT_EQ(board.blast_hits_state, 2);
    EXPECT_EQ(board.move_phase, -1) << "locked until the wait is over";
    StrikeFrames(3);
    EXPECT_EQ(board.blast_hits_state, 0);
    EXPECT_NE(board.move_phase, -1) << "the fall follows";
    EXPECT_EQ(board.flash_suspended, 0);
}

// The order of the rows matters: the test below recognises the bomb and the coin by their
// positions 1 and 2, so a new row belongs at the end.
const strike_case strike_cases[] = {
    {"a lock of two keeps its element and shows one",
     [] {
         StrikeFixture::Paint(3, 5, 1);
         board.cell(3, 5).lock_hits = 2;
     },
     [](const FieldStrikesTest&) {
         EXPECT_EQ(board.element(3, 5).present, 1);
         EXPECT_EQ(board.cell(3, 5).lock_hits, 1);
     }},
    {"a bomb fires the selected bonuses once and restarts the destruction",
     [] { StrikeFixture::Paint(3, 5, kind_bomb); },
     [](const FieldStrikesTest&) {
         EXPECT_EQ(board.element(3, 5).present, 0);
     }},
    {"a coin is taken", [] { StrikeFixture::Paint(3, 5, kind_coin); },
     [](const FieldStrikesTest&) {
         EXPECT_EQ(board.element(3, 5).present, 0);
         EXPECT_EQ(board.cell(3, 5).fall_open, 1);
     }},
    {"a time bonus gives its time", [] { StrikeFixture::Paint(3, 5, kind_time); },
     [](const FieldStrikesTest&) { EXPECT_EQ(board.element(3, 5).present, 0); }},
    {"a chest stays", [] { StrikeFixture::Paint(3, 5, kind_chest); },
     [](const FieldStrikesTest&) { EXPECT_EQ(board.element(3, 5).present, 1); }},
};

TEST_F(FieldDestroyerStrikeTest, EachKindTakesTheStrikeItsOwnWay) {
    int n = 0;
    for (const strike_case& s : strike_cases) {
        Doors();
        s.set();
        // Each pause lasts a single frame, since these cases look at the strike and not at its
        // timing.
        Target(20, 20);
        UntilLanded();
        EXPECT_EQ(board.element(3, 5).attracted, 0) << s.what;
        s.check(*this);
        const bool bomb = n == 1, coin = n == 2;
        EXPECT_EQ(CallPrefix("task_progress_event(11,"), bomb ? 1 : 0) << s.what << ": the explosion reports the bomb, once";
        // Target set the phase to -1, so a 0 here shows that the bomb itself restarted the
        // destruction without waiting for the closing wait.
        if (bomb) EXPECT_EQ(board.move_phase, 0) << s.what;
        EXPECT_EQ(CallCount("task_progress_event(7, 1, 0)"), coin ? 1 : 0) << s.what;
        // The lock case leaves one hit on the cell, and the closing wait has not been run out, so
        // the cell, the strike state and the phase are put back by hand for the next case.
        board.cell(3, 5).lock_hits = 0;
        board.cell(3, 5).selected = 0;
        board.blast_hits_state = 0;
        board.move_phase = 3;
        ++n;
    }
}

// The chain's chip by its kind, an index into the level's skins, and the number of chips that must
// take off.
struct magnet_case {
    const char* what;
    int chain_kind;  // -1: no chain skin
    int expected;
};

const magnet_case magnet_cases[] = {
    {"every chip of the chain's skin, locked and black ones too", 1, 4},
    {"a skin with no chip on the board", 4, 0},
    {"no chain skin", -1, 0},
};

TEST_F(FieldStrikesTest, TheMagnetPullsEveryPresentChipOfTheChainsSkin) {
    for (const magnet_case& m : magnet_cases) {
        Doors();
        // Four chips of kind 1 far apart, so the pull cannot depend on their being neighbours. The
        // chip of kind 2 at (5, 5) has another skin and must stay put in all cases.
        for (const field_pos& p : std::vector<field_pos>{{1, 1}, {14, 9}, {7, 3}, {2, 10}}) Paint(p.column, p.row, 1);
        Paint(5, 5, 2);
        board.cell(14, 9).lock_hits = 1;
        board.element(7, 3).black = 1;
        // The element kind is turned into a skin, because the magnet compares skins; -1 is passed
        // on as it is and not used as an index.
        board.chain_skin = m.chain_kind < 0 ? -1 : level_chips.skins[m.chain_kind];
        // The state of a move that waits for its flights. With chips pulled it has to stay as it
        // is; with none the call itself has to end the wait.
        board.fly_away_pending = 1;
        board.move_phase = -1;
        // The magnet takes the position of cell (8, 8) on the screen, not its column and row.
        const field_cell& magnet = board.cell(8, 8);
        board.field_magnet_fly(magnet.x, magnet.y);
        EXPECT_EQ(board.fly_away_count, m.expected) << m.what;
        EXPECT_EQ(board.element(1, 1).moving, m.expected > 0 ? 1 : 0) << m.what;
        EXPECT_EQ(board.element(5, 5).moving, 0) << m.what;
        EXPECT_EQ(board.fly_away_pending, m.expected > 0 ? 1 : 0) << m.what;
        EXPECT_EQ(board.move_phase, m.expected > 0 ? -1 : 1) << m.what << ": nothing pulled goes straight to the fall";
        // Ten frames are the most the flights may take; in the cases that pull nothing the loop
        // does not run at all.
        for (int i = 0; i < 10 && board.fly_away_pending; ++i) StrikeFrames(1);
        EXPECT_EQ(board.fly_away_pending, 0) << m.what << ": the flights end";
        EXPECT_EQ(board.fly_away_count, 0) << m.what;
        EXPECT_NE(board.move_phase, -1) << m.what;
        // The lock on (14, 9) would otherwise stay on the board for the following cases.
        board.cell(14, 9).lock_hits = 0;
        UntilWaiting(100);
    }
}

}  // namespace
