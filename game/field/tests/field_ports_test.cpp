// Ports: the gravity step's passage through an entry port to its exit ports (several exits,
// blocked columns, an element still falling), the teleport step that drops the elements out
// of the exit ports, and the entry ports shown open or closed.
#include "turn_fixture.h"

#include <gmock/gmock.h>

#include <functional>

namespace {

using field_test::TurnFixture;
using ::testing::Contains;

// The entry port is on the bottom row, so the whole of column 3 stands above it as supply. Both
// exits are in row 1 and feed the cells from row 2 down.
const int entry_column = 3, entry_row = 10;
const field_pos exit_a{9, 1}, exit_b{13, 1};

// Only the flags are cleared; the kind stays behind. A test must therefore look at holds_element
// before it trusts the kind of a cell.
void Empty(int column, int row) {
    board.cell(column, row).holds_element = 0;
    board.element(column, row).present = 0;
    board.element(column, row).moving = 0;
}

// The number is what ties an entry port to its exits. Paint takes only a kind, so the number is
// written afterwards.
void Port(int column, int row, int kind, int number) {
    TurnFixture::Paint(column, row, kind);
    board.element(column, row).port_number = number;
}

// Rows first..last of the column emptied.
void EmptyRows(int column, int first, int last) {
    for (int r = first; r <= last; ++r) Empty(column, r);
}

// The entry column's chips, rows 5..9, each of its own kind (0, 1, 2, 3, 4 bottom-up),
// the rows above empty.
void FiveChipsOverTheEntry() {
    EmptyRows(entry_column, 0, 4);
    // The kind records where a chip started: kind k stands in row 9 - k, so kind 0 is next to the
    // port and kind 4 is in row 5. The tests use this to trace a chip after its passage.
    for (int k = 0; k < 5; ++k) TurnFixture::Paint(entry_column, 9 - k, k);
}

class FieldPortsTest : public TurnFixture {
protected:
    void SetUp() override {
        TurnFixture::SetUp();
        level_mode = "puzzle";  // the listed cells stay empty
        Port(entry_column, entry_row, kind_port_closed, 1);
        Port(exit_a.column, exit_a.row, kind_port_exit, 1);
        Port(exit_b.column, exit_b.row, kind_port_exit, 1);
    }

    std::string EngineTables() override {
        return TurnFixture::EngineTables() +
               "FX.padenie_el_v_port = { stopflags = 1, lifetime = 60 } "
               "FX.padenie_el_iz_porta = { stopflags = 1, lifetime = 40 }";
    }

    // Keeps the order of the refill list and skips its unused entries, so callers can check the
    // order of listing as well as the cells.
    static std::vector<field_pos> Listed() {
        std::vector<field_pos> cells;
        for (int b = 0; b < board.refill_count; ++b)
            if (board.refill_list[b].used) cells.push_back({board.refill_list[b].column, board.refill_list[b].row});
        return cells;
    }

};

// Six cells are free under the two exits and five chips are in supply, so exactly one cell must go
// without.
TEST_F(FieldPortsTest, OnePassageFillsTheLowestFreeCellUnderEachExitWithTheNextChipUpTheEntryColumn) {
    FiveChipsOverTheEntry();
    EmptyRows(exit_a.column, 2, 4);
    EmptyRows(exit_b.column, 2, 4);
    board.field_gravity_step();

    // Row by row from the bottom, each exit in board order takes the next chip.
    const struct {
        // Row 4 takes kinds 0 and 1, row 3 takes 2 and 3, and row 2 has only kind 4 left for
        // column 9. Filling one exit's column completely before the other would give kinds 0, 1, 2
        // to column 9 instead.
        field_pos cell;
        int kind;
    } filled[] = {{{9, 4}, 0}, {{13, 4}, 1}, {{9, 3}, 2}, {{13, 3}, 3}, {{9, 2}, 4}};
    for (const auto& f : filled) {
        const field_element& e = board.element(f.cell.column, f.cell.row);
        SCOPED_TRACE(::testing::Message() << f.cell.column << ", " << f.cell.row);
        EXPECT_EQ(board.cell(f.cell.column, f.cell.row).holds_element, 1);
        EXPECT_EQ(e.kind, f.kind);
        EXPECT_EQ(e.via_port, 1);
        EXPECT_EQ(e.moving, 1);
        EXPECT_EQ(e.entry_port_cell, (std::array<int, 2>{entry_column, entry_row}));
        EXPECT_EQ(e.exit_port_cell[0], f.cell.column);
        // Kind k came from row 9 - k, so the chip of kind 2 must start its fall at the height of
        // row 7.
        EXPECT_EQ(e.fall_from_y, board.cell(entry_column, 9 - f.kind).y) << "it falls from its old cell";
    }
    EXPECT_EQ(board.cell(13, 2).holds_element, 0);
    EXPECT_THAT(Listed(), Contains(field_pos{13, 2})) << "the sixth cell is left to the refill";
    // A cell left to the refill gets its entry port recorded too, although no chip came through
    // for it.
    EXPECT_EQ(board.element(13, 2).entry_port_cell, (std::array<int, 2>{entry_column, entry_row}));
    for (int r = 5; r <= 9; ++r) EXPECT_EQ(board.cell(entry_column, r).holds_element, 0) << r;
    EXPECT_EQ(board.port_transfer_pending, 1);
    EXPECT_EQ(board.element(entry_column, entry_row).kind, kind_port_closed) << "ports never move";
}

// The set function changes a board that the test has already put in its starting state: three free
// cells under the first exit and none under the second.
struct passage_case {
    const char* what;
    std::function<void()> set;
    // Kinds in column 9 rows 2..4 after one gravity step; -1 empty.
    std::vector<int> column;
    // Whether the top free cell, column 9 row 2, ends up in the refill list. A blocked supply
    // leaves it empty and unlisted, while an exhausted supply lists it.
    bool listed_row_2;
};

const passage_case passage_cases[] = {
    {"a lock up the entry column ends the scan: nothing is filled or listed",
     [] {
         FiveChipsOverTheEntry();
         // The lock is on the lowest chip, and the four free chips above it must not be taken past
         // it.
         board.cell(entry_column, 9).lock_hits = 1;
     },
     {-1, -1, -1}, false},
    {"a monolith up the entry column blocks",
     [] {
         FiveChipsOverTheEntry();
         // The chip is removed first, so that the monolith alone is what blocks the cell.
         Empty(entry_column, 9);
         board.cell(entry_column, 9).monolith_level = 0;
     },
     {-1, -1, -1}, false},
    {"a trigger up the entry column blocks",
     [] {
         FiveChipsOverTheEntry();
         TurnFixture::Paint(entry_column, 9, kind_trigger);
     },
     {-1, -1, -1}, false},
    {"missing cells and empty ones up the entry column are passed",
     [] {
         // Rows 9 and 8 drop out, which leaves kinds 2, 3 and 4 in rows 7 to 5. Kind 2 goes to the
         // lowest free cell, so column 9 reads 4, 3, 2 from row 2 down.
         FiveChipsOverTheEntry();
         Empty(entry_column, 9);
         board.cell(entry_column, 8).exists = 0;
     },
     {4, 3, 2}, false},
    {"a monolith two rows under the exit port leaves only the row between",
     [] {
         // Only row 2 can be reached from the exit, and it gets the first chip, kind 0. Rows 3 and
         // 4 stay empty although four chips remain.
         FiveChipsOverTheEntry();
         Empty(exit_a.column, 3);
         board.cell(exit_a.column, 3).monolith_level = 0;
     },
     {0, -1, -1}, false},
    {"no entry port of the number: the exit port blocks like any port",
     [] {
         FiveChipsOverTheEntry();
         board.element(entry_column, entry_row).port_number = 2;
     },
     {-1, -1, -1}, false},
    {"nothing above the entry port: every free cell is listed once, bottom-up", [] { EmptyRows(entry_column, 0, 9); },
     {-1, -1, -1}, true},
};

TEST_F(FieldPortsTest, PassagesStopAtBlockersAndListWhatNothingCanFill) {
    for (const passage_case& p : passage_cases) {
        SCOPED_TRACE(p.what);
        // The cases share one board, so missing cells, locks and monoliths left by the previous
        // case are undone first. The index r + 1 covers rows 1 to 10 of the exit's column.
        for (int r = 0; r < 10; ++r) {
            board.cell(entry_column, r).exists = 1;
            board.cell(entry_column, r).lock_hits = 0;
            board.cell(entry_column, r).monolith_level = -1;
            board.cell(exit_a.column, r + 1).monolith_level = -1;
        }
        Port(entry_column, entry_row, kind_port_closed, 1);
        Paint(exit_b.column, 2, 0);  // the second exit has no room
        for (int r = 2; r <= 10; ++r) {
            Paint(exit_a.column, r, 0);
            board.element(exit_a.column, r).via_port = 0;
        }
        EmptyRows(exit_a.column, 2, 4);
        // Runs after the whole reset, because it relies on that state and overrides parts of it.
        p.set();
        board.field_gravity_step();
        std::vector<int> kinds;
        for (int r = 2; r <= 4; ++r)
            kinds.push_back(board.cell(exit_a.column, r).holds_element ? board.element(exit_a.column, r).kind : -1);
        EXPECT_EQ(kinds, p.column);
        const std::vector<field_pos> listed = Listed();
        // Counting rather than searching also catches a cell that was listed twice.
        EXPECT_EQ(std::count(listed.begin(), listed.end(), field_pos{exit_a.column, 2}), p.listed_row_2 ? 1 : 0);
        if (p.listed_row_2) {
            EXPECT_EQ(std::count(listed.begin(), listed.end(), field_pos{exit_a.column, 4}), 1);
            EXPECT_EQ(std::count(listed.begin(), listed.end(), field_pos{exit_a.column, 3}), 1);
        }
        // The transfer step does not run in this loop, so the passage flags and the pending mark
        // are dropped by hand before the next case.
        for (int i = 0; i < field_places; ++i) board.elements[i].via_port = 0;
        board.port_transfer_pending = 0;
    }
}

TEST_F(FieldPortsTest, AnElementStillFallingGoesIntoThePortFromWhereItIsOnScreen) {
    FiveChipsOverTheEntry();
    // A single free cell and a full second exit leave the lowest chip, the falling one, as the
    // only chip that can pass.
    EmptyRows(exit_a.column, 2, 2);
    Paint(exit_b.column, 2, 0);
    field_element& falling = board.element(entry_column, 9);
    const field_cell& above = board.cell(entry_column, 6);
    falling.moving = 1;
    falling.node->StartFx("padenie_el_v_port");
    // The effect starts and ends at the same point, three rows above the chip's own cell, so its
    // on-screen position is known and differs from the cell's.
    falling.node->GetFx()->StartMode(static_cast<float>(above.x), static_cast<float>(above.y),
                                     static_cast<float>(above.x), static_cast<float>(above.y), 1);
    board.field_gravity_step();
    const field_element& moved = board.element(exit_a.column, 2);
    EXPECT_EQ(moved.via_port, 1);
    EXPECT_EQ(moved.fall_from_y, above.y) << "its on-screen position, not its cell";
    // The old cell must give up the motion along with the element, or it would still count as
    // moving while empty.
    EXPECT_EQ(board.element(entry_column, 9).moving, 0);
    EXPECT_EQ(board.element(entry_column, 9).present, 0);
    ASSERT_TRUE(moved.node);
    EXPECT_FALSE(node_animation_done(moved.node));
}

TEST_F(FieldPortsTest, FallenIntoTheEntryPortTheElementsDropOutOfTheirExitPortsAndTheFlowGoesOn) {
    FiveChipsOverTheEntry();
    EmptyRows(exit_a.column, 2, 4);
    Paint(exit_b.column, 2, 0);
    board.field_gravity_step();
    ASSERT_EQ(board.port_transfer_pending, 1);
    // Called straight after the gravity step, while the falls into the entry port are still
    // running, so it must leave the elements and the pending mark alone.
    board.field_port_transfer();
    EXPECT_EQ(board.element(exit_a.column, 4).via_port, 1) << "still falling into the entry port";
    EXPECT_EQ(Sounds("g_teleport_work"), 0);

    // The counter's growth stands for the number of effects added to the top layer from here on.
    const int effects_before = board.top_layer.id_counter;
    // The frame limit keeps a transfer that never finishes from hanging the test; the check after
    // the loop then reports it.
    for (int i = 0; i < 10 && board.port_transfer_pending; ++i) Frames(1);
    EXPECT_EQ(board.port_transfer_pending, 0);
    for (int r = 2; r <= 4; ++r) {
        const field_element& e = board.element(exit_a.column, r);
        EXPECT_EQ(e.via_port, 0) << r;
        // Three chips filled rows 4, 3 and 2 in that order, so row r holds kind 4 - r, and
        // dropping out of the exit must not change it.
        EXPECT_EQ(e.kind, 4 - r) << r;
    }
    EXPECT_EQ(Sounds("g_teleport_work"), 3);
    // Three elements with one flash at the entry and one at the exit make 3 * 2 = 6.
    EXPECT_EQ(board.top_layer.id_counter - effects_before, 6) << "a flash at each port per element";
}

struct open_case {
    const char* what;
    std::function<void()> set;
    bool open;
};

// The port shows open when some exit of its own number has an existing cell below that is empty or
// still has a moving element. Each case changes one thing on a board where neither exit has room.
const open_case open_cases[] = {
    {"every exit port's cell below settled and full", [] {}, false},
    {"an empty cell under an exit port", [] { Empty(exit_b.column, 2); }, true},
    {"an element still falling under an exit port", [] { board.element(exit_a.column, 2).moving = 1; }, true},
    {"an empty cell under an exit port of another number",
     [] {
         Port(5, 1, kind_port_exit, 2);
         Empty(5, 2);
     },
     false},
    {"an exit port on the bottom row", [] { Port(7, 10, kind_port_exit, 1); }, false},
    {"an empty missing cell under an exit port",
     [] {
         Empty(exit_b.column, 2);
         board.cell(exit_b.column, 2).exists = 0;
     },
     false},
};

TEST_F(FieldPortsTest, AnEntryPortShowsOpenWhileAnExitPortCanEmit) {
    for (const open_case& o : open_cases) {
        SCOPED_TRACE(o.what);
        // Both exits and the cells below them are set up afresh, since a case may have emptied a
        // cell or marked it missing.
        Port(entry_column, entry_row, kind_port_closed, 1);
        for (const field_pos p : {exit_a, exit_b}) {
            Port(p.column, p.row, kind_port_exit, 1);
            board.cell(p.column, p.row + 1).exists = 1;
            Paint(p.column, p.row + 1, 0);
        }
        // Plain chips painted over these places remove the extra exit ports that some cases add.
        Paint(5, 1, 0);
        Paint(5, 2, 0);
        Paint(7, 10, 0);
        // The forced update gives every case the same closed starting state; the unforced one
        // after the change has to notice the new state by itself.
        board.field_ports_update(true);
        ASSERT_EQ(board.element(entry_column, entry_row).port_closed, 1);
        o.set();
        board.field_ports_update(false);
        const field_element& port = board.element(entry_column, entry_row);
        EXPECT_EQ(port.port_closed, o.open ? 0 : 1);
        ASSERT_TRUE(port.node);
        EXPECT_EQ(port.node->GetId(), o.open ? "port_otkrit_1" : "port_zakrit_1");
        EXPECT_EQ(port.node->GetPosition().x, board.cell(entry_column, entry_row).x);
    }
}

// Comparing node pointers shows whether the port was rebuilt. The state stays closed throughout,
// so the forced update alone may replace the node.
TEST_F(FieldPortsTest, OnlyAForcedUpdateRebuildsAPortWhoseStateStands) {
    board.field_ports_update(true);
    field_element& port = board.element(entry_column, entry_row);
    const vorn_engine::NodePtr shown = port.node;
    board.field_ports_update(false);
    EXPECT_EQ(port.node, shown);
    board.field_ports_update(true);
    EXPECT_NE(port.node, shown);
    EXPECT_EQ(port.node->GetId(), "port_zakrit_1");
}

// Thirteen exits share the number: two in row 1 and eleven in row 6. With ten served, the last one
// is in column 11, and columns 12 to 14 get nothing.
TEST_F(FieldPortsTest, AtMostTenExitPortsOfANumberAreServed) {
    FiveChipsOverTheEntry();
    Paint(exit_a.column, 2, 0);
    Paint(exit_b.column, 2, 0);
    // Eleven more exit ports along row 6, each over an empty cell.
    int served = 0;
    for (int col = 4; col <= 14; ++col) {
        Port(col, 6, kind_port_exit, 1);
        EmptyRows(col, 7, 10);
        // Only row 7 exists below each new exit, so each has room for exactly one chip and the
        // filled cells count the exits supplied.
        for (int r = 7; r <= 10; ++r) board.cell(col, r).exists = r == 7;
    }
    board.field_ports_update(false);
    // Called directly for number 1, so the result comes from this one passage and not from a whole
    // gravity step.
    board.field_port_passage(1);
    for (int col = 4; col <= 14; ++col) served += board.cell(col, 7).holds_element;
    // Board order: the two full exits of row 1, then eight of row 6.
    EXPECT_EQ(served, 5) << "five chips for the first exits with room";
    // Columns 4 to 8 took the five chips. The other three served exits have room but no supply
    // left, so their cells are listed for the refill in board order.
    EXPECT_THAT(Listed(), ::testing::ElementsAre(field_pos{9, 7}, field_pos{10, 7}, field_pos{11, 7}));
    // The eleventh exit is passed over entirely: its cell is neither filled nor listed.
    EXPECT_EQ(board.cell(12, 7).holds_element, 0);
}

}  // namespace
