// The fall and refill: columns close their gaps bottom-up around blockers, missing cells and
// elements that never fall; the refill schedule advances once per fall and draws each listed
// cell's kind with the mode, forced-bonus and cap rules; feathers are tried; puzzles never
// refill.
#include "turn_fixture.h"

#include <gmock/gmock.h>

#include <functional>

namespace {

using field_test::TurnFixture;

// The cell and the element each keep their own flag, and both have to be cleared for a proper gap.
// The element's kind is left as it was.
void Empty(int column, int row) {
    board.cell(column, row).holds_element = 0;
    board.element(column, row).present = 0;
}

// Each test opens gaps with Empty and runs one field_gravity_step, which closes the gaps, lists
// the cells still open at the top and draws kinds for them from the refill slots. The fixture
// answers the random draws from draws_ and records the ranges asked for in ranges_.
class FieldGravityTest : public TurnFixture {
protected:
    void SetUp() override {
        TurnFixture::SetUp();
        // Only plain chip 0 drops in unless a test says otherwise.
        for (int s = 0; s < refill_slot_count; ++s) Schedule(s, 0, 0);
        // The cap of 176 equals all 16 * 11 cells of the board, so it never limits the plain chip.
        Schedule(0, 100, 176);
    }

    // One stage of that weight and cap; a stage lasts 3 falls.
    static void Schedule(int slot, int weight, int cap, int extra = 0) {
        // The slot starts at its first stage with an empty counter, so earlier falls have no
        // influence. For slot 21, the feathers, the weight serves as the chance and the extra
        // value as the number of tries.
        board.refill_stage_count[slot] = 1;
        board.refill_cap[slot] = cap;
        board.refill_min[slot].fill(3);
        board.refill_max[slot].fill(4);
        board.refill_weight[slot][0] = weight;
        board.refill_extra[slot][0] = extra;
        board.refill_stage[slot] = 0;
        board.refill_counter[slot] = 0;
        board.refill_threshold[slot] = 3;
    }

    // Reads a column from the top, with -1 for an empty cell. The cell's flag is asked first,
    // because the element of an emptied cell may still show its old kind.
    static std::vector<int> Kinds(int column) {
        std::vector<int> kinds;
        for (int r = 0; r < field_rows; ++r)
            kinds.push_back(board.cell(column, r).holds_element ? board.element(column, r).kind : -1);
        return kinds;
    }

    // Only the first refill_count entries belong to the last fall.
    static std::vector<field_pos> Listed() {
        std::vector<field_pos> cells;
        for (int b = 0; b < board.refill_count; ++b) cells.push_back({board.refill_list[b].column, board.refill_list[b].row});
        return cells;
    }
};

TEST_F(FieldGravityTest, AColumnClosesItsGapsInOrderAndListsTheTopCellsBottomUp) {
    // In puzzle mode the listed cells are not filled, so the fall can be seen on its own.
    level_mode = "puzzle";
    for (int r = 0; r < field_rows; ++r) Paint(5, r, r % 5);
    Empty(5, 9);
    Empty(5, 10);
    Empty(5, 4);
    const std::vector<int> before = Kinds(5);
    board.field_gravity_step();
    const std::vector<int> after = Kinds(5);
    // Rows 5 to 8 have two gaps below them and drop by two, rows 0 to 3 have three and drop by
    // three. The order within the column is kept.
    EXPECT_EQ(after, (std::vector<int>{-1, -1, -1, before[0], before[1], before[2], before[3], before[5], before[6],
                                       before[7], before[8]}));
    EXPECT_THAT(Listed(), ::testing::ElementsAre(field_pos{5, 2}, field_pos{5, 1}, field_pos{5, 0}));
    EXPECT_EQ(board.element(5, 10).moving, 1);
    EXPECT_EQ(board.element(5, 10).fall_from_y, board.cell(5, 8).y) << "it falls from its old cell";
    EXPECT_EQ(board.element(5, 10).fall_to_y, board.cell(5, 10).y);
}

// The two flags cover three outcomes for the empty cell: it gets an element from above, it is
// listed for the refill, or it gets neither and is closed for the fall.
struct blocker_case {
    const char* what;
    std::function<void()> set;
    bool falls;
    bool listed;
};

// Cell (3, 5) over the empty (3, 6); what the empty cell gets.
const blocker_case blocker_cases[] = {
    {"a chip falls", [] {}, true, false},
    {"a lock stops the fall", [] { board.cell(3, 5).lock_hits = 1; }, false, false},
    {"a monolith stops it", [] { board.cell(3, 5).monolith_level = 1; }, false, false},
    {"a cloud stops it", [] { board.cell(3, 5).cloud = 0; }, false, false},
    {"a trigger stops it", [] { board.element(3, 5).kind = kind_trigger; }, false, false},
    {"a numbered door stops it",
     [] {
         board.element(3, 5).kind = kind_door;
         board.element(3, 5).key_number = 1;
     },
     false, false},
    {"a closed port stops it", [] { board.element(3, 5).kind = kind_port_closed; }, false, false},
    {"a door numbered 0 lets the chip above pass", [] { board.element(3, 5).kind = kind_door; }, true, false},
    {"an empty cell lets the chip above pass", [] { Empty(3, 5); }, true, false},
    {"a missing cell: the cell is refilled from above the board", [] { board.cell(3, 5).exists = 0; }, false, true},
};

TEST_F(FieldGravityTest, BlockersStopTheFallAndMissingCellsAreRefilledFromAbove) {
    level_mode = "puzzle";
    for (const blocker_case& b : blocker_cases) {
        for (int r = 0; r < field_rows; ++r) Paint(3, r, (3 + 2 * r) % 5);
        Empty(3, 6);
        // The flag is raised beforehand, so finding 0 afterwards proves that the blocked cell was
        // closed by this step.
        board.cell(3, 6).fall_open = 1;
        b.set();
        board.field_gravity_step();
        EXPECT_EQ(board.cell(3, 6).holds_element == 1, b.falls) << b.what;
        std::vector<field_pos> listed = Listed();
        // The comparison with 1 also fails if the cell is listed twice.
        EXPECT_EQ(std::count(listed.begin(), listed.end(), field_pos{3, 6}) == 1, b.listed) << b.what;
        if (!b.falls && !b.listed) {
            EXPECT_EQ(board.cell(3, 6).fall_open, 0) << b.what;
        }
        // Painting the column does not undo what a case did to the cell itself, so these fields
        // are put back here. For the monolith and the cloud, -1 means none.
        board.cell(3, 5).exists = 1;
        board.cell(3, 5).lock_hits = 0;
        board.cell(3, 5).monolith_level = board.cell(3, 5).cloud = -1;
        board.element(3, 5).key_number = 0;
    }
}

TEST_F(FieldGravityTest, AnElementStillFallingGoesOnFromWhereItIsOnScreen) {
    level_mode = "puzzle";
    Empty(8, 6);
    field_element& e = board.element(8, 5);
    e.moving = 1;
    e.node->StartFx("padenie_el_na_pole");
    // The node is placed at (100, 77), away from its cell's own position, as if caught in the
    // middle of a fall. A new fall starting from the cell would make the chip jump on screen.
    e.node->GetFx()->StartMode(100, 77, 0, 0, 1);
    board.field_gravity_step();
    EXPECT_EQ(board.element(8, 6).fall_from_x, 100);
    EXPECT_EQ(board.element(8, 6).fall_from_y, 77);
    EXPECT_EQ(board.element(8, 6).moving, 1);
}

TEST_F(FieldGravityTest, TheScheduleAdvancesOncePerFallAndWraps) {
    board.refill_stage_count[0] = 2;
    board.refill_min[0][1] = 7;
    board.refill_max[0][1] = 9;
    board.refill_threshold[0] = 2;
    board.refill_counter[0] = 0;
    // The counter is set above its threshold, so this slot would change at the first fall if it
    // were treated like the others.
    board.refill_threshold[24] = 0;
    board.refill_counter[24] = 5;
    struct step {
        int stage, counter;
    };
    // The third fall finds the counter at its threshold of 2, moves to stage 1 and counts as the
    // first fall of that stage.
    const step steps[] = {{0, 1}, {0, 2}, {1, 1}};
    for (const step& s : steps) {
        // The top cell is emptied again before each fall, since the schedule moves only when
        // something is listed.
        Empty(0, 0);
        board.field_gravity_step();
        EXPECT_EQ(board.refill_stage[0], s.stage);
        EXPECT_EQ(board.refill_counter[0], s.counter);
    }
    EXPECT_THAT(ranges_, ::testing::Contains(std::make_pair(7, 9))) << "the new stage's length is drawn";
    // Setting the counter to its threshold brings on the next change at once, without running all
    // the falls of the stage.
    board.refill_counter[0] = board.refill_threshold[0];
    Empty(0, 0);
    board.field_gravity_step();
    EXPECT_EQ(board.refill_stage[0], 0) << "past the last stage it starts again";
    EXPECT_EQ(board.refill_counter[24], 5) << "slot 24 never advances";

    const int counter = board.refill_counter[0];
    board.field_gravity_step();
    EXPECT_EQ(board.refill_counter[0], counter) << "a fall that lists nothing advances nothing";
}

// The set function changes the default schedule, and the listed field gives the number of cells
// emptied from the top. The expected kinds run from the lowest of these cells upwards, the order
// in which they are listed.
struct draw_case {
    const char* what;
    const char* mode;
    int listed;
    std::function<void()> set;
    std::vector<int> kinds;
};

const draw_case draw_cases[] = {
    {"plain weights", "normal", 2, [] {}, {0, 0}},
    {"a capped slot is not drawn",
     "normal", 1,
     [] {
         // Slot 0 keeps its weight of 100 but has no room left under its cap, so the draw must
         // fall to slot 13.
         board.refill_cap[0] = 0;
         board.refill_weight[13][0] = 5;
         board.refill_cap[13] = 9;
     },
     {kind_coin}},
    {"bonus mode: chests for the last three listed cells", "bonus", 4,
     [] { board.refill_cap[18] = 9; }, {0, kind_chest, kind_chest, kind_chest}},
    {"battle mode: the last listed cell gets a chest", "battle", 2, [] { board.refill_cap[18] = 9; }, {0, kind_chest}},
    {"the forced bonus on every third chain", "normal", 2,
     [] {
         // Slot 11 has a cap but no weight, so the ordinary draw cannot choose it. The kind 29 in
         // the last cell can come only from the forced pick.
         level_forced_drop_flag = 1;
         chain_cycle = 3;
         board.refill_cap[11] = 9;
     },
     {0, 29}},
    {"nothing drawable leaves the cell empty", "normal", 1, [] { board.refill_weight[0][0] = 0; }, {-1}},
};

TEST_F(FieldGravityTest, EachListedCellDrawsItsKindUnderTheModeAndCapRules) {
    for (const draw_case& d : draw_cases) {
        level_mode = d.mode;
        level_forced_drop_flag = chain_cycle = 0;
        // Each case changes the schedule in its own way, so all slots are cleared before the
        // default and the case's changes are applied.
        for (int s = 0; s < refill_slot_count; ++s) Schedule(s, 0, 0);
        Schedule(0, 100, 176);
        d.set();
        for (int r = 0; r < field_rows; ++r) Paint(11, r, (11 + 2 * r) % 5);
        for (int r = 0; r < d.listed; ++r) Empty(11, r);
        // The first cell's draw, then the forced bonus's pick of slot 11.
        draws_ = {0, 11, 0};
        board.field_gravity_step();
        std::vector<int> kinds;
        for (int b = d.listed - 1; b >= 0; --b) kinds.push_back(board.cell(11, b).holds_element ? board.element(11, b).kind : -1);
        EXPECT_EQ(kinds, d.kinds) << d.what;
    }
    level_forced_drop_flag = chain_cycle = 0;
}

TEST_F(FieldGravityTest, ADrawnChestReadsItsPrizesFromTheLevelsChestTable) {
    // The three lists land in entries 0 to 2, 3 to 5 and 12 to 14 of the chest's values. The
    // entries between them, for which the table has no list, stay 0.
    Tables("levels_chests = { test_level = { score = { 1, 2, 3 }, gold = { 4, 5, 6 }, coins = { 7, 8, 9 } } }");
    Schedule(0, 0, 0);
    Schedule(18, 100, 5);
    Empty(2, 0);
    board.field_gravity_step();
    EXPECT_EQ(board.element(2, 0).kind, kind_chest);
    EXPECT_EQ(board.element(2, 0).chest_prize_values,
              (std::array<int, 15>{1, 2, 3, 4, 5, 6, 0, 0, 0, 0, 0, 0, 7, 8, 9}));
}

// An empty list of rolls stands for a roll of 0 at each try.
struct feather_case {
    const char* what;
    int tries;
    int chance;
    int cap;
    std::vector<int> rolls;
    int feathers;
};

// In the second row the roll of 100 fails against the chance of 100 while 0 and 99 succeed, which
// gives two feathers.
const feather_case feather_cases[] = {
    {"three tries at 101 place three", 3, 101, 5, {}, 3},
    {"a roll must be below the chance", 3, 100, 5, {100, 0, 99}, 2},
    {"the cap stops the tries", 3, 101, 1, {}, 1},
    {"no chance, no feather", 3, 0, 5, {}, 0},
};

TEST_F(FieldGravityTest, FeathersAreTriedAfterARefill) {
    for (const feather_case& f : feather_cases) {
        // Feathers of the last case would be counted again and would also use up the cap.
        for (int i = 0; i < field_places; ++i) board.elements[i].has_overlay = 0;
        Schedule(21, f.chance, f.cap, f.tries);
        Empty(14, 0);
        // The refill's own draw, then per try a roll and a pick of the chip.
        draws_.clear();
        draws_.push_back(0);
        for (int t = 0; t < f.tries; ++t) {
            const int roll = f.rolls.empty() ? 0 : f.rolls[t];
            draws_.push_back(roll);
            // A chip is picked only after a successful roll. An extra number here would be taken
            // for the next try's roll. The step of 7 gives each try a different pick.
            if (roll < f.chance) draws_.push_back(t * 7);
        }
        board.field_gravity_step();
        // When the cap or the chance ends the tries early, numbers are left over, and they must
        // not reach the next case.
        draws_.clear();
        int feathers = 0;
        for (int i = 0; i < field_places; ++i) feathers += board.elements[i].has_overlay;
        EXPECT_EQ(feathers, f.feathers) << f.what;
    }
}

TEST_F(FieldGravityTest, APuzzleFallsButNeverRefills) {
    level_mode = "puzzle";
    // One gap is at the bottom and one at the top, so everything between drops by one and rows 0
    // and 1 end up empty.
    Empty(6, 10);
    Empty(6, 0);
    board.field_gravity_step();
    EXPECT_EQ(board.cell(6, 0).holds_element, 0);
    EXPECT_EQ(board.cell(6, 1).holds_element, 0) << "the chip above fell into the gap";
    EXPECT_EQ(board.cell(6, 10).holds_element, 1);
}

TEST_F(FieldGravityTest, AReleasedChainFallsAndRefillsUntilTheBoardWaitsAgain) {
    const std::vector<field_pos> chain = Column(9, 4, 3, 2);
    // The chip above the chain is read before the drag, since it has moved by the time it is
    // compared. The chain covers rows 4 to 6, so it falls from row 3 to row 6.
    const int above = board.element(9, 3).kind;
    Drag(chain);
    Release();
    UntilWaiting(40);
    EXPECT_EQ(board.move_phase, 3);
    EXPECT_EQ(board.element(9, 6).kind, above) << "the chip above fell three cells";
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(board.cell(9, r).holds_element, 1) << r;
        EXPECT_EQ(board.element(9, r).kind, 0) << "refilled from the schedule";
    }
    // The board waits for input again before the falling chips have come to rest, so a few more
    // frames are needed before the moving flags are checked.
    Frames(10);
    for (int r = 0; r < field_rows; ++r) EXPECT_EQ(board.element(9, r).moving, 0) << "settled " << r;
}

}  // namespace
