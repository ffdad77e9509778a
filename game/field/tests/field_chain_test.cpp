// Drawing chains with the mouse: the pointer's cell, the catch-up of a fast pointer, the
// chain rules with specials, triggers, coin bundles, bridges and take-backs, the arrows and
// looks, the selection sounds, and what the release commits or drops.
#include "chain_fixture.h"
#include "level_stats.h"

#include <gmock/gmock.h>

namespace {

using field_test::ChainFixture;
using ::testing::ElementsAre;

// The tests paint the chips they need, drag the pointer over them and read the chain from the
// board. A press keeps the chain open between calls to Drag, so a test can check it half-way and
// then go on. The move phases seen here are 3 while waiting for the player, 0 once a chain is
// committed and 2 after a drop.
class FieldChainTest : public ChainFixture {
protected:
    void SetUp() override {
        ChainFixture::SetUp();
        hint_delay_ms = 7000;
        StartBoard();
    }

    // A chain of `kind` down column `column` from `row`, `length` cells.
    static std::vector<field_pos> Column(int column, int row, int length, int kind) {
        // The cells come back from top to bottom, ready to be handed to Drag as the pointer's
        // path.
        std::vector<field_pos> cells;
        for (int r = row; r < row + length; ++r) {
            Paint(column, r, kind);
            cells.push_back({column, r});
        }
        return cells;
    }
};

// Offsets are in pixels from the cell's centre, with y growing downwards, so a positive dy lies in
// the lower half.
struct hit_case {
    const char* what;
    int dx, dy;
    bool hits;
};

// Cell (4, 4) and its neighbours, all chips of other colours.
const hit_case hit_cases[] = {
    {"the bottom edge is closed", 0, 31, true},
    {"the top edge is open", 0, -31, false},
    {"the right end of the box", 35, 0, false},
    {"the left end of the box", -35, 0, false},
    {"inside the right side's slant", 25, 19, true},
    {"just outside it", 25, 20, false},
    {"the core band reaches the box's top", 15, -30, true},
    {"the box alone decides up to 19 pixels out", -19, 30, true},
};

// The hexagon is a box with slanted sides. The box takes in its bottom edge at 31 but not its top
// edge at -31, so a point on the border between two cells of a column belongs to one of them only.
// At 25 pixels to the right, the slant lets in a height of 19 and refuses 20.
TEST_F(FieldChainTest, ThePointerStartsAChainOnlyInsideTheCellsHexagon) {
    for (const hit_case& h : hit_cases) {
        const field_cell& c = board.cell(4, 4);
        HoldAt(c.x + h.dx, c.y + h.dy);
        // A point outside this hexagon may still start a chain on a neighbour, so the length alone
        // would not tell a hit from a miss.
        const bool started_here = board.chain_length == 1 && board.chain[0].column == 4 && board.chain[0].row == 4;
        EXPECT_EQ(started_here, h.hits) << h.what;
        Release();
        UntilWaiting();
    }
}

// The second chip joins although the pointer never enters its hexagon: it must be a fitting
// neighbour of the chain's end and near enough to the pointer. The offsets 33 and 22 give about
// 39.7 pixels, which is accepted, and 50 and 32 give about 59.4, which is not.
TEST_F(FieldChainTest, AFastPointerIsCaughtUpByANeighbourCloseEnough) {
    Paint(4, 4, 1);
    Paint(4, 5, 1);
    const field_cell& next = board.cell(4, 5);
    Drag({{4, 4}});
    // 40 pixels from (4, 5)'s centre, outside its hexagon, over a chip of another colour.
    HoldAt(next.x + 33, next.y + 22);
    EXPECT_EQ(Chain(), (std::vector<field_pos>{{4, 4}, {4, 5}}));
    Release();
    UntilWaiting();
    // The two chips of the dropped chain are still on the board, so the same start can be used
    // again.
    Drag({{4, 4}});
    HoldAt(next.x + 50, next.y + 32);
    EXPECT_EQ(board.chain_length, 1) << "60 pixels away is too far";
}

struct release_case {
    const char* what;
    std::vector<int> kinds;
    bool commits;
    const char* sound;
};

// A commit needs three cells and at least one chip among them. A single coin or time element is
// enough to change the commit sound.
const release_case release_cases[] = {
    {"two chips drop", {2, 2}, false, ""},
    {"three bonuses without a chip drop", {26, 27, 28}, false, ""},
    {"three chips commit", {2, 2, 2}, true, "g_chain_3"},
    {"a coin plays the bonus sound", {2, 35, 2}, true, "g_chain_bonus"},
    {"a time element too", {15, 2, 2}, true, "g_chain_bonus"},
};

TEST_F(FieldChainTest, AReleasedChainCommitsInOrderOrDrops) {
    for (const release_case& rc : release_cases) {
        std::vector<field_pos> cells;
        for (size_t i = 0; i < rc.kinds.size(); ++i) {
            Paint(7, 2 + static_cast<int>(i), rc.kinds[i]);
            cells.push_back({7, 2 + static_cast<int>(i)});
        }
        draws_ = {3};
        Drag(cells);
        ASSERT_EQ(board.chain_length, static_cast<int>(rc.kinds.size())) << rc.what;
        calls_.clear();
        const int chains_before = level_stats.chains;
        // Both commit sounds are summed so that the check at the end of the loop also catches a
        // second sound beside the expected one, or any sound on a drop.
        const int chain_sounds = Sounds("g_chain_3") + Sounds("g_chain_bonus");
        const int before = Sounds(rc.sound);
        // The button goes up and only the input step runs, so the checks see the board just as the
        // release left it, before the destruction or the return to waiting goes on.
        window_->KeyUp(window_->FramesRun(), platform::HGEK_LBUTTON);
        RunFrames(1, 0.02f, [] { board.field_input_update(); });
        if (rc.commits) {
            EXPECT_EQ(board.move_phase, 0) << rc.what;
            EXPECT_EQ(level_stats.chains, chains_before + 1) << rc.what;
            EXPECT_EQ(Sounds(rc.sound), before + 1) << rc.what;
            for (const field_pos& p : cells) {
                EXPECT_EQ(board.element(p.column, p.row).hit_times[0], 0) << rc.what;
                EXPECT_EQ(board.cell(p.column, p.row).turn_flag_on, 0) << rc.what;
                EXPECT_EQ(board.element(p.column, p.row).arrow_shown, 0) << rc.what;
            }
        } else {
            EXPECT_EQ(board.move_phase, 2) << rc.what;
            // A dropped chain must not reach any of the calls the fixture records.
            EXPECT_THAT(calls_, ::testing::IsEmpty()) << rc.what;
            EXPECT_EQ(level_stats.chains, chains_before) << rc.what;
            EXPECT_EQ(board.chain_length, 0) << rc.what;
            EXPECT_EQ(board.cell(7, 2).selected, 0) << rc.what;
        }
        EXPECT_EQ(Sounds("g_chain_3") + Sounds("g_chain_bonus"), chain_sounds + (rc.commits ? 1 : 0)) << rc.what;
        UntilWaiting();
        // The next case paints the same column, so the board must be back in the waiting phase
        // first.
        ASSERT_EQ(board.move_phase, 3) << rc.what;
    }
}

// The run counts chains in a row that share a first colour: colours 2, 2, 2, 4, 4 give multipliers
// 1, 2, 3, 1, 2. The wait after each chain lets the board settle before the column is painted
// again.
TEST_F(FieldChainTest, TheMultiplierGrowsWhileChainsStartOnTheSameColour) {
    const std::vector<int> first_colours = {2, 2, 2, 4, 4};
    const std::vector<int> multipliers = {1, 2, 3, 1, 2};
    for (size_t i = 0; i < first_colours.size(); ++i) {
        Drag(Column(9, 3, 3, first_colours[i]));
        Release();
        EXPECT_EQ(board.score_multiplier, multipliers[i]) << "chain " << i;
        EXPECT_EQ(board.last_chain_colour, first_colours[i]);
        UntilWaiting();
    }
    // A chain of a trigger and bonuses keeps the colour and starts the run again.
    Paint(9, 3, 26);
    Paint(9, 4, 27);
    Paint(9, 5, kind_trigger);
    // The trigger carries the very colour of the last chain, yet with no chip in the chain the
    // multiplier falls from 2 to 1 and the remembered colour stays 4.
    board.element(9, 5).trigger_skin = level_chips.skins[4];
    Drag({{9, 3}, {9, 4}, {9, 5}});
    Release();
    EXPECT_EQ(board.score_multiplier, 1);
    EXPECT_EQ(board.last_chain_colour, 4);
}

// Two states make a release leave the chain alone: rays in flight, when it is still the player's,
// and phase 0, when it is already being destroyed and its cells must stay selected until that is
// done.
TEST_F(FieldChainTest, AReleaseWhileRaysFlyOrHitsResolveKeepsTheChain) {
    Drag(Column(3, 2, 3, 1));
    board.rays_active = 1;
    Release();
    EXPECT_EQ(board.chain_length, 3);
    EXPECT_EQ(board.move_phase, 3);
    board.rays_active = 0;
    // The cell is the chain's own end, so the drag presses the button again without adding a cell.
    Drag({{3, 4}});
    board.move_phase = 0;
    window_->KeyUp(window_->FramesRun(), platform::HGEK_LBUTTON);
    RunFrames(1, 0.02f, [] { board.field_input_update(); });
    EXPECT_EQ(board.chain_length, 3) << "the committed chain belongs to its destruction";
    EXPECT_EQ(board.cell(3, 2).selected, 1);
}

// The board holds its input while keys fly to doors, coins land or rays fly: a release in
// that time is not lost, the chain ends once the hold is over.
TEST_F(FieldChainTest, AReleaseDuringAHoldEndsTheChainWhenTheHoldIsOver) {
    struct hold_case {
        const char* what;
        // A pointer to the board's flag, so that one loop can raise and lower each kind of hold.
        byte game_field::*flag;
        int length;
    };
    const hold_case holds[] = {
        {"keys flying to doors", &game_field::keys_doors_pending, 3},
        {"coins landing", &game_field::coins_landing_pending, 3},
        {"rays", &game_field::rays_active, 3},
        {"a chain too short", &game_field::coins_landing_pending, 2},
    };
    // The button goes up once, during the hold, and no second release follows. The single input
    // step after the flag is cleared must therefore act on the remembered release, committing
    // three cells or dropping two.
    for (const hold_case& h : holds) {
        Drag(Column(3, 2, h.length, 1));
        const int chains_before = level_stats.chains;
        board.*h.flag = 1;
        // Only the input step runs while held: the board's own step would end the hold at once.
        window_->KeyUp(window_->FramesRun(), platform::HGEK_LBUTTON);
        RunFrames(3, 0.02f, [] { board.field_input_update(); });
        EXPECT_EQ(board.chain_length, h.length) << h.what << ": held, the chain waits";
        EXPECT_EQ(board.cell(3, 2).selected, 1) << h.what;
        EXPECT_EQ(level_stats.chains, chains_before) << h.what;
        board.*h.flag = 0;
        RunFrames(1, 0.02f, [] { board.field_input_update(); });
        const bool commits = h.length >= 3;
        EXPECT_EQ(level_stats.chains, chains_before + (commits ? 1 : 0)) << h.what;
        EXPECT_EQ(board.move_phase, commits ? 0 : 2) << h.what;
        if (!commits) EXPECT_EQ(board.cell(3, 2).selected, 0) << h.what;
        UntilWaiting();
        ASSERT_EQ(board.move_phase, 3) << h.what;
        // A fresh board keeps the changes of a committed chain out of the next case.
        StartBoard();
    }
}

// A bonus fits any chain and does not replace a colour already set. In a chain begun on a bonus,
// the first chip sets the kind and skin, and the arrows drawn so far are rebuilt to match.
TEST_F(FieldChainTest, SpecialsJoinAnyChainAndTheFirstChipColoursAChainBegunOnOne) {
    Paint(6, 2, 1);
    Paint(6, 3, 27);
    Paint(6, 4, 3);
    Paint(7, 3, 1);
    // The chip of colour 3 at the end of the path is refused, because the chain still has colour 1
    // after the bonus; the chip of colour 1 at (7, 3), next to the bonus, is then accepted.
    Drag({{6, 2}, {6, 3}, {6, 4}});
    EXPECT_EQ(board.chain_length, 2) << "the bonus did not change the chain's colour";
    EXPECT_EQ(board.chain_kind, 1);
    Drag({{7, 3}});
    EXPECT_EQ(board.chain_length, 3);
    // The marks lie above and below the bonus in its own column, on cells that are not part of the
    // chain.
    EXPECT_EQ(board.cell(6, 1).blast_marked, 1) << "a joining bonus shows its reach";
    EXPECT_EQ(board.cell(6, 5).blast_marked, 1) << "a joining bonus shows its reach";
    Release();
    // Its rays strike down to the board's edge, a step of 150 ms a cell.
    UntilWaiting(100);

    Paint(6, 2, 27);
    Paint(6, 3, 3);
    Paint(6, 4, 3);
    Drag({{6, 2}});
    EXPECT_EQ(board.chain_kind, 27);
    // A skin of -1 means that no chip has coloured the chain yet.
    EXPECT_EQ(board.chain_skin, -1);
    Drag({{6, 3}});
    EXPECT_EQ(Id(board.element(6, 2).arrow_node), "strelka_3_" + std::to_string(level_chips.skins[3]))
        << "the red chip recolours the arrows";
    EXPECT_EQ(board.chain_kind, 3);
    EXPECT_EQ(board.chain_skin, level_chips.skins[3]);
}

// With bonuses only, the chain has no skin to name the arrow after, so the number 20 stands in its
// place.
TEST_F(FieldChainTest, AnUncolouredChainShowsWhiteArrows) {
    Paint(6, 2, 27);
    Paint(6, 3, 28);
    Drag({{6, 2}, {6, 3}});
    EXPECT_EQ(Id(board.element(6, 2).arrow_node), "strelka_3_20");
    EXPECT_EQ(board.element(6, 2).arrow_shown, 1);
}

// The bundle takes over as the chain's kind, which opens the chain to any next chip. That chip
// then fixes the colour again: 3 joins after the bundle, and the 1 behind it is refused, leaving
// three cells.
TEST_F(FieldChainTest, ACoinBundleLetsTheColourChangeOnce) {
    Paint(10, 2, 1);
    Paint(10, 3, kind_coin_bundle);
    Paint(10, 4, 3);
    Paint(10, 5, 1);
    Drag({{10, 2}, {10, 3}});
    EXPECT_EQ(board.chain_kind, kind_coin_bundle);
    Drag({{10, 4}, {10, 5}});
    EXPECT_EQ(board.chain_kind, 3);
    EXPECT_EQ(board.chain_length, 3) << "after the red chip only red follows";
}

// A trigger counts as a chip of the colour whose skin it holds. The chain begun on it has kind 2
// at once, takes the chip of colour 2 and refuses the one of colour 1.
TEST_F(FieldChainTest, ATriggerJoinsByItsColourAndColoursTheArrows) {
    Paint(12, 2, kind_trigger);
    board.element(12, 2).trigger_skin = level_chips.skins[2];
    Paint(12, 3, 2);
    Paint(12, 4, 1);
    Drag({{12, 2}, {12, 3}, {12, 4}});
    EXPECT_EQ(board.chain_kind, 2);
    EXPECT_EQ(board.chain_length, 2);
    EXPECT_EQ(Id(board.element(12, 2).arrow_node), "strelka_3_" + std::to_string(level_chips.skins[2]));
}

// The pointer jumps from row 2 to row 4. The cell between them fits the chain, so it is added
// first, and each of the two cells plays its own sound as if the pointer had crossed it.
TEST_F(FieldChainTest, ASkippedMiddleCellIsBridgedWithTwoSounds) {
    Column(5, 2, 3, 4);
    Drag({{5, 2}, {5, 4}});
    EXPECT_EQ(Chain(), (std::vector<field_pos>{{5, 2}, {5, 3}, {5, 4}}));
    EXPECT_EQ(Sounds("g_select_2"), 1);
    EXPECT_EQ(Sounds("g_select_3"), 1);
    EXPECT_EQ(board.chain_end_row, 4);
}

TEST_F(FieldChainTest, MovingBackTakesTheChainBackAndItsLookReturnsToRest) {
    // This effect is not in the fixture's tables, so each attempt to start it logs one line, and
    // counting the lines counts the chips that were told to tremble. The rest effect nofx is
    // counted the same way.
    const std::string tremble = "fx descriptor [droj_videlen_el] not found";
    Column(8, 2, 3, 0);
    Drag({{8, 2}, {8, 3}});
    EXPECT_EQ(LogLines(tremble), 0) << "two chips do not tremble";
    Drag({{8, 4}});
    EXPECT_EQ(board.chain_highlight, 1);
    EXPECT_EQ(LogLines(tremble), 3) << "three chips tremble";
    // Resting effects may have been logged earlier, so only the growth from here on counts.
    const int rests = LogLines("fx descriptor [nofx] not found");
    Drag({{8, 2}});
    EXPECT_EQ(board.chain_length, 1);
    EXPECT_EQ(board.chain_highlight, 0);
    EXPECT_EQ(board.cell(8, 3).selected, 0);
    EXPECT_EQ(board.cell(8, 4).selected, 0);
    EXPECT_EQ(board.element(8, 2).arrow_shown, 0);
    EXPECT_EQ(board.element(8, 3).arrow_shown, 0);
    EXPECT_EQ(LogLines("fx descriptor [nofx] not found"), rests + 3) << "two taken back, then the one left";
    EXPECT_EQ(LogLines(tremble), 3);
}

// The number in an arrow's name gives its direction on screen: 1 is up to the right, 3 straight
// down and 4 down to the left. Each cell's arrow points to the next cell, so it depends on the
// half-cell shift between columns and not just on the row numbers.
TEST_F(FieldChainTest, ArrowsPointAlongTheChainOnScreen) {
    // Column 2 to its u_r neighbour in column 3, a half cell lower: right and up.
    Paint(2, 4, 1);
    Paint(3, 3, 1);
    Paint(3, 4, 1);
    Paint(2, 5, 1);
    Drag({{2, 4}, {3, 3}, {3, 4}, {2, 5}});
    ASSERT_EQ(board.chain_length, 4);
    const std::string skin = std::to_string(level_chips.skins[1]);
    EXPECT_EQ(Id(board.element(2, 4).arrow_node), "strelka_1_" + skin);
    EXPECT_EQ(Id(board.element(3, 3).arrow_node), "strelka_3_" + skin);
    EXPECT_EQ(Id(board.element(3, 4).arrow_node), "strelka_4_" + skin);
    EXPECT_EQ(board.element(2, 5).arrow_shown, 0) << "the end has no arrow";
}

// Eleven cells play sounds 1 to 7 once each; cells 8, 9, 10 and 11 all play the eighth, which
// makes 4.
TEST_F(FieldChainTest, SelectionSoundsRiseToTheEighth) {
    std::vector<field_pos> cells = Column(1, 0, 11, 2);
    Drag(cells);
    ASSERT_EQ(board.chain_length, 11);
    for (int n = 1; n <= 7; ++n) EXPECT_EQ(Sounds("g_select_" + std::to_string(n)), 1) << n;
    EXPECT_EQ(Sounds("g_select_8"), 4);
}

// A chain with an entry for every place on the board must refuse one more, or it would grow beyond
// the number of places.
TEST_F(FieldChainTest, AChainStopsAtTheBoardsSize) {
    for (int col = 0; col < field_columns; ++col)
        for (int r = 0; r < field_rows; ++r) Paint(col, r, 0);
    // The full chain is written by hand, column by column: entry m stands for column m /
    // field_rows and row m % field_rows.
    board.chain_started = 1;
    board.chain_length = field_places;
    for (int m = 0; m < field_places; ++m) board.chain[m] = chain_entry{1, 0, m / field_rows, m % field_rows};
    board.chain_end_column = 0;
    board.chain_end_row = 0;
    // The neighbours of the chain's end are worked out and (0, 1) is marked as free, so that the
    // cell would otherwise be a candidate and the length is what stops it.
    board.field_neighbours(0, 0, 0, 0);
    board.cell(0, 1).selected = 0;
    board.selected_this_frame = 0;
    board.field_selection(0, 1);
    EXPECT_EQ(board.chain_length, field_places);
}

// The selected look of a lock comes with the third cell and goes when the chain falls back to two.
// The picture's number is one less than the hits left, so 3 hits show number 2.
TEST_F(FieldChainTest, ALockedChipInAChainOfThreeShowsItsSelectedLock) {
    Column(11, 2, 3, 3);
    board.cell(11, 4).lock_hits = 3;
    board.field_lock_node_build(11, 4);
    Drag({{11, 2}, {11, 3}, {11, 4}});
    EXPECT_EQ(Id(board.cell(11, 4).lock_node), "zamok_select_2");
    Drag({{11, 3}});
    EXPECT_EQ(Id(board.cell(11, 4).lock_node), "zamok_2") << "at rest the lock is rebuilt";
}

// Only a press on a marked cell ends the hint. It clears the shown flag, the cell's mark and the
// step's slot together, and the same press still starts a chain.
TEST_F(FieldChainTest, ThePressOnAHintCellTakesTheHintDown) {
    board.hint_chain = 2;
    board.hint_shown = 1;
    field_effect_slot& step = board.chain_steps[2 * chain_step_columns];
    step = field_effect_slot{1, 4, 4, 1};
    board.cell(4, 4).hint_mark = 1;
    Drag({{6, 6}});
    EXPECT_EQ(board.hint_shown, 1) << "a press elsewhere leaves it";
    Release();
    UntilWaiting();
    Drag({{4, 4}});
    EXPECT_EQ(board.hint_shown, 0);
    EXPECT_EQ(board.cell(4, 4).hint_mark, 0);
    EXPECT_EQ(step.active, 0);
    EXPECT_EQ(board.chain_length, 1);
    // A hint row outside the table is left alone.
    board.hint_chain = 58;
    board.field_hint_steps_clear();
    board.hint_chain = -1;
    board.field_hint_steps_clear();
}

// The hint waits its whole delay on every board, however long the board before stood idle.
TEST_F(FieldChainTest, IdleTimeCallsUpTheHintSearch) {
    hint_delay_ms = 100;
    // Only 10 ms short of the delay, so idle time carried over into the new board would bring the
    // hint up far too early.
    board.hint_idle_ms = 90;
    ASSERT_TRUE(board.field_level_start(level_mode));
    EXPECT_EQ(board.hint_idle_ms, 0) << "the idle time of the board before";
    StartBoard();
    // Three chips of one colour give the search a chain to find; its middle cell is the one
    // checked for a mark.
    Column(6, 2, 3, 1);
    // The hint must still be down after four frames and up after six, which sets the delay of 100
    // ms between the two.
    Frames(4);
    EXPECT_EQ(board.hint_shown, 0);
    Frames(2);
    EXPECT_EQ(board.hint_shown, 1);
    EXPECT_EQ(board.cell(6, 3).hint_mark, 1);
}

}  // namespace
