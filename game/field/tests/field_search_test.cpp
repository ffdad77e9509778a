// The chain search: groups of three or more like chips (specials may join several), its caps,
// the hint's choice and withdrawal, the no-moves start with its chest and puzzle rules, the
// message's timings, and the re-deal of free plain chips only.
#include "turn_fixture.h"
#include "task_panel.h"

#include <gmock/gmock.h>

#include <functional>

namespace {

using field_test::TurnFixture;

// Tests start from a board without chains, paint groups in colours 3 and 4, and run chain_search
// directly or through Frames. The results are read from the board's chain table, its marks and its
// hint and no-moves state.
class FieldSearchTest : public TurnFixture {
protected:
    void SetUp() override {
        TurnFixture::SetUp();
        Repaint();
        board.no_moves_state = 0;
        calls_.clear();
    }

    // Three colours, no two neighbours alike: the board has no chain, and colours 3 and 4 are
    // free for the groups a test paints.
    static void Repaint() {
        // A step down a column changes the sum by 2, a step along a row by 1 or 2, so it never
        // moves by a multiple of 3 and the colour always differs. Column 0 runs 0, 2, 1 and column
        // 1 runs 1, 0, 2.
        for (int col = 0; col < field_columns; ++col)
            for (int r = 0; r < field_rows; ++r) Paint(col, r, (col + 2 * r + col / 2) % 3);
    }

    // The active steps of a chain row.
    static std::vector<field_pos> Steps(int chain_row) {
        // The table is flat, one run of chain_step_columns steps per chain. Active steps are
        // packed from the start of the run, so the first inactive one ends it.
        std::vector<field_pos> cells;
        for (int s = 0; s < chain_step_columns; ++s) {
            const field_effect_slot& step = board.chain_steps[chain_row * chain_step_columns + s];
            if (!step.active) break;
            cells.push_back({step.column, step.row});
        }
        return cells;
    }

    static int SearchMarks() {
        int n = 0;
        for (const field_cell& c : board.cells) n += c.search_mark;
        return n;
    }
};

// A change painted over the chainless board, and the number of chains it should then hold.
struct search_case {
    const char* what;
    std::function<void()> paint;
    int chains;
};

const search_case search_cases[] = {
    {"no group of three", [] {}, 0},
    {"three like chips in a column", [] { TurnFixture::Column(4, 4, 3, 3); }, 1},
    {"two chips alone are no chain", [] { TurnFixture::Column(4, 4, 2, 3); }, 0},
    {"two groups", [] {
         TurnFixture::Column(4, 4, 3, 3);
         TurnFixture::Column(10, 1, 4, 4);
     }, 2},
    {"black chips do not count",
     [] {
         // Blackens the middle chip of rows 4 to 6, which leaves two single chips of the colour.
         TurnFixture::Column(4, 4, 3, 3);
         board.element(4, 5).black = 1;
     }, 0},
    {"chips under clouds start no chain",
     [] {
         TurnFixture::Column(4, 4, 3, 3);
         board.cell(4, 4).cloud = board.cell(4, 5).cloud = board.cell(4, 6).cloud = 0;
     }, 0},
};

TEST_F(FieldSearchTest, TheSearchFindsEveryGroupOfThreeOrMore) {
    for (const search_case& s : search_cases) {
        Repaint();
        s.paint();
        board.chain_search(0);
        // The first search may have shown a hint, so its state and steps are cleared before the
        // second search runs.
        board.hint_shown = 0;
        board.field_hint_steps_clear();
        board.chain_search(1);
        // Outside the kombo count, a board without chains reports 1 and starts the no-moves state
        // instead. The kombo search below gives the true count, 0.
        EXPECT_EQ(board.chains_found, std::max(s.chains, 1)) << s.what;
        EXPECT_EQ(board.no_moves_state, s.chains == 0 ? 1 : 0) << s.what;
        EXPECT_EQ(SearchMarks(), 0) << s.what << ": the clean-up clears every mark";
        board.no_moves_state = 0;
        board.kombo_search_mode = 1;
        board.chain_search(1);
        EXPECT_EQ(board.chains_found, s.chains) << s.what << " (counted as the kombo counts)";
        board.kombo_search_mode = 0;
        // Switching off the first step is enough to free a row.
        for (int row = 0; row < chain_step_rows; ++row) board.chain_steps[row * chain_step_columns].active = 0;
        for (field_cell& c : board.cells) c.search_mark = 0;
        // Takes back what the black and cloud cases set, so that it does not reach the next case.
        // A cloud value of -1 means no cloud; 0 is already a cloud.
        board.element(4, 5).black = 0;
        board.cell(4, 4).cloud = board.cell(4, 5).cloud = board.cell(4, 6).cloud = -1;
    }
}

// A field of one colour is one huge group, so it is cut into chains of 85 steps, with the rest
// going to a third chain.
TEST_F(FieldSearchTest, AChainStopsGrowingAt85StepsAndTheTableAt58Chains) {
    for (int col = 0; col < field_columns; ++col)
        for (int r = 0; r < field_rows; ++r) Paint(col, r, 2);
    board.kombo_search_mode = 1;
    board.chain_search(1);
    EXPECT_EQ(Steps(0).size(), 85u);
    EXPECT_EQ(Steps(1).size(), 85u);
    EXPECT_EQ(board.chains_found, 3) << "the cells left over form more chains";
    board.kombo_search_mode = 0;
    // Steps and marks are wiped by hand so that the second half begins with an empty table.
    for (field_effect_slot& step : board.chain_steps) step = field_effect_slot();
    for (field_cell& c : board.cells) c.search_mark = 0;

    // Rows left in use take their places: three groups find two free rows.
    Repaint();
    Column(1, 1, 3, 3);
    Column(7, 1, 3, 3);
    Column(13, 1, 3, 3);
    // One active step marks a row as taken. All rows but the last two are filled this way, so the
    // third group finds no place and is not counted.
    for (int row = 0; row < chain_step_rows - 2; ++row) board.chain_steps[row * chain_step_columns] = {1, 15, 10, 1};
    board.kombo_search_mode = 1;
    board.chain_search(1);
    EXPECT_EQ(board.chains_found, 2);
    EXPECT_EQ(Steps(chain_step_rows - 1).size(), 3u);
    board.kombo_search_mode = 0;
}

// The group in column 2 becomes chain 0 and the one in column 12 chain 1. A draw of 1 picks the
// second, and only that chain keeps its steps and gets hint marks.
TEST_F(FieldSearchTest, TheHintShowsATriggersChainFirstElseARandomOne) {
    Column(2, 2, 3, 3);
    Column(12, 5, 3, 4);
    draws_ = {1};
    board.chain_search(0);
    EXPECT_EQ(board.hint_shown, 1);
    EXPECT_EQ(board.hint_chain, 1) << "the random pick";
    EXPECT_THAT(Steps(1), ::testing::UnorderedElementsAre(field_pos{12, 5}, field_pos{12, 6}, field_pos{12, 7}));
    EXPECT_EQ(board.cell(12, 6).hint_mark, 1);
    EXPECT_EQ(board.cell(2, 3).hint_mark, 0);
    EXPECT_TRUE(Steps(0).empty()) << "the other chain is cleaned up";
    EXPECT_EQ(Id(board.element(12, 6).node), Id(board.element(12, 6).node));
    // The effect has no descriptor here, so every attempt to start it leaves a log line; three
    // lines stand for three chips.
    EXPECT_EQ(LogLines("fx descriptor [g_tip] not found"), 3) << "each hint chip starts the tip effect";
    EXPECT_EQ(board.hint_idle_ms, 0);

    board.hint_shown = 0;
    board.field_hint_steps_clear();
    Paint(12, 7, kind_trigger);
    // The trigger takes the skin of colour 4, so it joins the two chips of that colour above it.
    board.element(12, 7).trigger_skin = level_chips.skins[4];
    // This draw would pick chain 0 if the choice were random, so a result of 1 can only come from
    // the trigger.
    draws_ = {0};
    board.chain_search(0);
    EXPECT_EQ(board.hint_chain, 1) << "the trigger's chain, whatever the draw";
}

// Only the middle chip of the group is held, yet the whole hint goes: its steps, its marks and the
// shown flag.
TEST_F(FieldSearchTest, AHintOnACellThePlayerHoldsIsWithdrawn) {
    Column(7, 3, 3, 4);
    board.cell(7, 4).selected = 1;
    board.chain_search(0);
    EXPECT_EQ(board.hint_shown, 0);
    EXPECT_TRUE(Steps(board.hint_chain).empty());
    EXPECT_EQ(board.cell(7, 3).hint_mark, 0);
    EXPECT_EQ(SearchMarks(), 0);
    board.cell(7, 4).selected = 0;
}

TEST_F(FieldSearchTest, TheHintComesAfterTheIdleDelay) {
    hint_delay_ms = 200;
    board.hint_idle_ms = 0;
    Column(9, 3, 3, 3);
    // Ten frames make up the 200 ms, 20 ms each: after nine the idle time is 180 and no hint may
    // show.
    Frames(9);
    EXPECT_EQ(board.hint_shown, 0);
    Frames(1);
    EXPECT_EQ(board.hint_shown, 1);
    EXPECT_EQ(board.cell(9, 4).hint_mark, 1);
    // Fifteen minutes, long enough to keep hints out of tests that run frames for other reasons.
    hint_delay_ms = 900000;
}

// A level mode, a change made after the task panel is emptied, and whether the no-moves sequence
// may start.
struct no_moves_case {
    const char* what;
    const char* mode;
    std::function<void()> set;
    bool starts;
};

const no_moves_case no_moves_cases[] = {
    {"a plain level", "normal", [] {}, true},
    {"a pending chest opening", "normal", [] { board.chest_open_pending = 1; }, false},
    {"a pending chest payout", "normal", [] { board.chest_payout_pending = 1; }, false},
    {"a puzzle with turns and open tasks", "puzzle",
     [] {
         turns_left = 3;
         task_panel.present[0] = true;
         task_panel.slots[0].kind = task_chip;
         task_panel.slots[0].target = 5;
     },
     true},
    {"a puzzle without turns", "puzzle",
     [] {
         turns_left = 0;
         task_panel.present[0] = true;
         task_panel.slots[0].kind = task_chip;
         task_panel.slots[0].target = 5;
     },
     false},
    {"a puzzle with its tasks done", "puzzle", [] { turns_left = 3; }, false},
};

// The board from SetUp has no chain, so each search reaches the no-moves decision and only the
// mode, chests, turns and tasks differ. A puzzle needs both turns left and an open task; an empty
// panel counts as done.
TEST_F(FieldSearchTest, NoMovesStartTheSequenceUnlessAChestOrAPuzzleRuleHoldsIt) {
    for (const no_moves_case& n : no_moves_cases) {
        level_mode = n.mode;
        // A fresh panel for each case, or the open task of one puzzle row would still be there in
        // the row whose tasks are done.
        task_panel = task_panel_record();
        n.set();
        board.no_moves_state = 0;
        board.chain_search(1);
        EXPECT_EQ(board.no_moves_state == 1, n.starts) << n.what;
        EXPECT_EQ(board.chains_found, 1) << n.what << ": the refall's loop ends";
        board.chest_open_pending = board.chest_payout_pending = 0;
    }
    level_mode = "normal";
}

// At 20 ms a frame, the first pause ends on the fifth frame and the second on the tenth after
// that, which is when the board is dealt again.
TEST_F(FieldSearchTest, ABoardWithoutMovesShowsTheMessageAndIsDealtAgain) {
    board.chain_search(1);
    ASSERT_EQ(board.no_moves_state, 1);
    Frames(4);
    EXPECT_EQ(board.no_moves_state, 1) << "nomoves_pause_1 is 100 ms";
    Frames(1);
    EXPECT_EQ(board.no_moves_state, 2);
    Frames(9);
    EXPECT_EQ(board.no_moves_state, 2) << "nomoves_pause_2 is 200 ms";
    // With no scripted draws left every draw gives 0, which makes the new colours predictable.
    draws_ = {};
    Frames(1);
    EXPECT_EQ(board.no_moves_state, 0);
    int falling = 0;
    // The sum reaches field_places only if every place has a moving element.
    for (int i = 0; i < field_places; ++i) falling += board.elements[i].moving;
    EXPECT_EQ(falling, field_places) << "every chip falls in again";
    EXPECT_EQ(board.element(3, 3).kind, 0) << "the draws all gave colour 0";
    EXPECT_EQ(board.element(3, 3).fall_from_y, -40);
}

TEST_F(FieldSearchTest, TheReDealLeavesEverythingButFreePlainChips) {
    struct kept {
        const char* what;
        // Must name the same cell that set changes, as the checks after the re-deal look here.
        field_pos at;
        std::function<void()> set;
    };
    const kept kept_cells[] = {
        {"a black chip", {1, 1}, [] { board.element(1, 1).black = 1; }},
        {"a chip under a lock", {2, 2}, [] { board.cell(2, 2).lock_hits = 1; }},
        {"a chip with a feather", {3, 3}, [] { board.element(3, 3).has_overlay = 1; }},
        {"a chip under a cloud", {4, 4}, [] { board.cell(4, 4).cloud = 0; }},
        {"a bonus", {5, 5}, [] { TurnFixture::Paint(5, 5, kind_bomb); }},
        {"a goal item", {6, 6}, [] { TurnFixture::Paint(6, 6, kind_goal); }},
    };
    for (const kept& k : kept_cells) k.set();
    // The collected chip's flight draws first, then the new colour.
    draws_ = {0, 4};
    board.board_reset = 1;
    board.field_redeal();
    for (const kept& k : kept_cells) {
        EXPECT_EQ(board.element(k.at.column, k.at.row).moving, 0) << k.what;
        EXPECT_EQ(board.cell(k.at.column, k.at.row).holds_element, 1) << k.what;
    }
    EXPECT_EQ(board.element(0, 0).kind, 4) << "the first free chip's new colour";
    EXPECT_EQ(board.element(0, 0).moving, 1);
    EXPECT_EQ(board.board_reset, 0);
    EXPECT_EQ(board.no_moves_state, 0);
}

}  // namespace
