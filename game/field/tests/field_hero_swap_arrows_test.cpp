// The swap power of h01_ger (pair counts, the chain attempts in order, undo, random pairs, a
// lost partner, the flight speed) and the arrows of h03_per (the task cascade, neighbours by
// column parity, fewer candidates than arrows, the items unmarked, the strike).
#include "field_hero_power.h"
#include "geometry_2d.h"
#include "strike_fixture.h"
#include "task_kinds.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace field_test {
namespace {

// Checks how two self-targeting powers choose their cells and what happens to those cells
// afterwards. Each test starts from Doors(), paints chips and obstacles, and calls
// field_hero_fire_start; the choice is already made when that call returns, so marks and pair
// numbers can be read before a frame runs. UntilEnded then plays the power out to check landings,
// strikes and clean-up. Tests that loop over cases clear fire_active, marks or tiles themselves,
// because the board is shared.
const char* const swap_effects = R"(
    FX.zeus_padenie = { stopflags = 1, lifetime = 1000 }
    FX.g_h03_fire_fire = { stopflags = 1, lifetime = 60 }
)";

// The first list means different things for the two heroes: for h01_ger it is the percentage of
// free chips to swap at levels 1 to 3, for h03_per the number of arrows.
const char* const swap_table = R"(
    g_heroes = {
        h01_ger = { fire_num = { 100, 30, 50 }, fire_pause = { 20, 21 }, fire_move_pause = { 100, 1, 3 },
            fire_lasttimeout = 60 },
        h03_per = { fire_num = { 1, 2, 3 }, fire_timeout = { 20, 21 }, fire_pause = 20, fire_lasttimeout = 60 },
    }
)";

// Starts each test on a board where nothing is a target until the test paints it.
class HeroSwapArrowsTest : public StrikeFixture {
protected:
    std::string EngineTables() override { return StrikeFixture::EngineTables() + swap_effects; }

    void SetUp() override {
        StrikeFixture::SetUp();
        Tables(swap_table);
        Doors();
    }

    void TearDown() override {
        board.fire_active = 0;
        // overlay_stays is cleared along with the mark, since a swap cut short by a failed check
        // can leave either set.
        for (field_element& e : board.elements) e.attracted = e.overlay_stays = 0;
        StrikeFixture::TearDown();
    }

    // Chips of the kind over a block of cells.
    static void Chips(int col0, int col1, int row0, int row1, int kind) {
        for (int col = col0; col <= col1; ++col)
            for (int r = row0; r <= row1; ++r) Paint(col, r, kind);
    }

    // The cells whose chip carries a chain pair number (200 and up), in scan order.
    static std::vector<field_pos> ChainPaired() {
        // Numbers from 200 up are given to chain pairs, so this leaves out the random ones. Both
        // chips of a pair are listed, which makes three pairs six cells.
        std::vector<field_pos> cells;
        for (int r = 0; r < field_rows; ++r)
            for (int col = 0; col < field_columns; ++col)
                if (board.element(col, r).attracted && board.element(col, r).hero_pair_id >= 200)
                    cells.push_back({col, r});
        return cells;
    }

    static bool HasCell(const std::vector<field_pos>& cells, field_pos p) {
        return std::find(cells.begin(), cells.end(), p) != cells.end();
    }
};

// The share is cut to a whole number first and then halved: 20 chips at 30 percent give 6, then 3
// pairs; 19 give 5, then 2. A single chip at 100 percent gives 1 / 2 = 0, so nothing is swapped.
// Each pair marks two chips.
TEST_F(HeroSwapArrowsTest, SwapPairsAreAShareOfTheFreeChipsInTwoWholeNumberDivisions) {
    struct Case {
        const char* what;
        int chips, level, blacks, pairs;
    };
    const Case cases[] = {
        {"20 chips at 30 percent", 20, 2, 0, 3},
        {"19 chips: 5 / 2", 19, 2, 0, 2},
        {"20 chips, two black", 20, 2, 2, 2},
        {"one chip at 100 percent", 1, 1, 0, 0},
        {"10 chips at 50 percent", 10, 3, 0, 2},
    };
    for (const Case& c : cases) {
        Doors();
        for (int n = 0; n < c.chips; ++n) {
            // Rows 1, 3, 5, ... keep chips apart, so no chain attempt finds an anchor.
            Paint(n % field_columns, 1 + 2 * (n / field_columns), n % 5);
            // Black chips aren't free: two of 20 leave 18, whose 30 percent is 5, so 2 pairs
            // remain instead of 3.
            if (n < c.blacks) board.element(n % field_columns, 1).black = 1;
        }
        board.fire_active = 0;
        board.field_hero_fire_start("h01_ger", 0, c.level);
        EXPECT_EQ(board.fire_count, c.pairs) << c.what;
        EXPECT_EQ(static_cast<int>(Attracted().size()), 2 * c.pairs) << c.what << ": random pairs do not count down";
        for (field_element& e : board.elements) e.attracted = e.overlay_stays = 0;
    }
}

TEST_F(HeroSwapArrowsTest, UnderAGemTheFirstColourThatSuppliesThreePairsWinsAndAShortOneIsUndone) {
    // Kind 2 everywhere below the gem; two chips of kind 0 far off give only two pairs.
    Chips(2, 8, 4, 8, 2);
    Paint(2, 8, 0);
    Paint(3, 8, 0);
    // The gem is the anchor of the chain. It isn't counted as a free chip itself, which is why the
    // total below is 35 and not 36.
    Paint(5, 3, kind_goal);
    board.field_hero_fire_start("h01_ger", 0, 1);
    const std::vector<field_pos> chain = ChainPaired();
    EXPECT_EQ(chain.size(), 6u);
    EXPECT_TRUE(HasCell(chain, {5, 4})) << "the chip below the gem";
    // Cells that must stay out of the chain are checked as well as those in it, because an attempt
    // that is undone has to take back its marks and its share of the count.
    EXPECT_FALSE(HasCell(chain, {5, 5})) << "two below the gem never receives one";
    EXPECT_FALSE(HasCell(chain, {2, 8})) << "the short colour was undone";
    EXPECT_EQ(board.element(5, 4).hero_pair_id, 200);
    // 35 chips at 100 percent: 17 pairs, three taken by the chain; the undone two came back.
    EXPECT_EQ(board.fire_count, 14);
}

// Pair 200 is the first one handed out, so the cell that carries it tells which anchor was used.
// Each row removes the anchor that won the row before: the gem, then the trigger, leaving the
// tile.
TEST_F(HeroSwapArrowsTest, ChainAttemptsGoGoalItemThenTriggerThenTile) {
    struct Case {
        const char* what;
        bool gem, trigger, tile;
        field_pos first;  // the chip of pair 200
    };
    const Case cases[] = {
        {"gem, trigger and tile: the gem", true, true, true, {5, 4}},
        {"trigger and tile: the trigger's first neighbour", false, true, true, {11, 2}},
        {"a tile alone", false, false, true, {3, 7}},
    };
    for (const Case& c : cases) {
        Doors();
        Chips(2, 12, 4, 8, 2);
        Chips(9, 11, 2, 4, 2);
        if (c.gem) Paint(5, 3, kind_goal);
        if (c.trigger) {
            Paint(10, 2, kind_trigger);
            // The trigger takes the skin of a kind 2 chip, so the chips around it suit it. The
            // chips have to be painted first for that skin to be there.
            board.element(10, 2).trigger_skin = board.element(4, 4).chip_skin;
        }
        board.cell(3, 7).tile_level = c.tile ? 1 : 0;
        board.fire_active = 0;
        board.field_hero_fire_start("h01_ger", 0, 1);
        const std::vector<field_pos> chain = ChainPaired();
        ASSERT_FALSE(chain.empty()) << c.what;
        bool found = false;
        for (const field_pos& p : chain) found = found || (p == c.first && board.element(p.column, p.row).hero_pair_id == 200);
        EXPECT_TRUE(found) << c.what;
        for (field_element& e : board.elements) e.attracted = e.overlay_stays = 0;
        board.cell(3, 7).tile_level = 0;
    }
}

// The speed is distance / p1 * p3, held between p2 and p3. The kinds trade as soon as the flight
// begins, while both cells are still waiting for their chips to land.
TEST_F(HeroSwapArrowsTest, APairSwapsKindsAndFliesAtOneClampedSpeed) {
    struct Case {
        int p1, p2, p3;
    };
    // About 271 px apart: 2.71 as it stands, 0.81 raised to 1, 8.1 held at 3.
    for (const Case& c : {Case{300, 1, 3}, Case{1000, 1, 3}, Case{100, 1, 3}}) {
        Doors();
        Paint(4, 4, 1);
        Paint(9, 4, 3);
        // Replaces only the flight numbers; at level 1 the share stays at 100 percent, so two
        // chips make exactly one pair.
        Tables("g_heroes.h01_ger.fire_move_pause = { " + std::to_string(c.p1) + ", " + std::to_string(c.p2) + ", " +
               std::to_string(c.p3) + " }");
        board.fire_active = 0;
        board.field_hero_fire_start("h01_ger", 0, 1);
        ASSERT_EQ(Attracted().size(), 2u);
        // Step 2 is the flight. The loop gives up after ten frames, 200 ms, and the check after it
        // reports a pair that never took off.
        for (int i = 0; i < 10 && board.element(4, 4).hero_step != 2; ++i) StrikeFrames(1);
        ASSERT_EQ(board.element(4, 4).hero_step, 2);
        EXPECT_EQ(board.element(4, 4).kind, 3) << "kinds trade before the flights";
        EXPECT_EQ(board.element(9, 4).kind, 1);
        EXPECT_EQ(board.cell(4, 4).holds_element, 0);
        const field_cell& a = board.cell(4, 4);
        const field_cell& b = board.cell(9, 4);
        const float expected =
            std::min(std::max(int_distance(a.x, a.y, b.x, b.y) / static_cast<float>(c.p1) * c.p3, 1.0f * c.p2), 1.0f * c.p3);
        // The slot is used as an index next, so a flight that isn't found must stop the test here.
        const int slot = node_instance_find(board.top_layer, board.element(4, 4).hero_flight_id);
        ASSERT_GE(slot, 0);
        const vorn_engine::FxPtr& fx = board.top_layer.nodes[slot]->GetFx();
        const float before = fx->GetTime();
        // Speed is measured by advancing the effect 0.01 s and seeing how far its own clock moves:
        // at speed 3 it gains 0.03.
        fx->Update(0.01f);
        EXPECT_NEAR((fx->GetTime() - before) / 0.01f, expected, 0.01f) << c.p1;
        UntilEnded();
        EXPECT_EQ(board.cell(4, 4).holds_element, 1) << "the chips land";
        EXPECT_EQ(board.element(4, 4).overlay_stays + board.element(9, 4).overlay_stays, 0);
        EXPECT_EQ(board.element(4, 4).attracted, 0);
    }
}

// The partner is removed after pairing but before its flight. The chip left behind must keep its
// kind, its place and its cell, drop its mark, and not keep the power waiting.
TEST_F(HeroSwapArrowsTest, AChipWhosePartnerIsGoneGivesUpAndStays) {
    Paint(4, 4, 1);
    Paint(9, 4, 3);
    board.field_hero_fire_start("h01_ger", 0, 1);
    ASSERT_EQ(Attracted().size(), 2u);
    board.element(9, 4).present = 0;
    board.cell(9, 4).holds_element = 0;
    UntilEnded();
    EXPECT_EQ(board.element(4, 4).kind, 1);
    EXPECT_EQ(board.element(4, 4).attracted, 0);
    EXPECT_EQ(board.cell(4, 4).holds_element, 1);
    EXPECT_EQ(board.fire_active, 0);
}

// Three arrows serve two open tasks: the two tile cells take the first two, then the coin task
// gets the last. It goes to the coin in column 6, the first in its row, and the plain chip at (12,
// 8) belongs to no task and is left alone.
TEST_F(HeroSwapArrowsTest, ArrowsFollowTheOpenTasksAndNeverGoBack) {
    OpenTask(0, task_tile, 0);
    OpenTask(1, task_coin, 0);
    Paint(2, 2, 1);
    Paint(3, 5, 2);
    board.cell(2, 2).tile_level = board.cell(3, 5).tile_level = 1;
    for (int col = 6; col < 10; ++col) Paint(col, 6, kind_coin);
    Paint(12, 8, 3);
    board.field_hero_fire_start("h03_per", 0, 3);
    EXPECT_THAT(Attracted(), ::testing::UnorderedElementsAre(field_pos{2, 2}, field_pos{3, 5}, field_pos{6, 6}));
    board.cell(2, 2).tile_level = board.cell(3, 5).tile_level = 0;
}

// A chest is hit through a neighbour, tried in the order below, down right, down left, up right.
// Down right of (4, 4) is (5, 4), but of (5, 4) it is (6, 5), since odd columns sit half a cell
// lower. The mark moves to the neighbour, so the chest must not keep one.
TEST_F(HeroSwapArrowsTest, AChestsArrowGoesToItsNeighbourByColumnParityAndTheChestIsUnmarked) {
    struct Case {
        const char* what;
        field_pos chest;
        std::vector<field_pos> blocked;
        field_pos struck;
    };
    const Case cases[] = {
        {"below first", {4, 4}, {}, {4, 5}},
        {"even column: down right is the same row", {4, 4}, {{4, 5}}, {5, 4}},
        {"odd column: down right is the next row", {5, 4}, {{5, 5}}, {6, 5}},
        {"then down left", {4, 4}, {{4, 5}, {5, 4}}, {3, 4}},
        {"up right of an odd column is the same row", {5, 4}, {{5, 5}, {6, 5}, {4, 5}}, {6, 4}},
    };
    for (const Case& c : cases) {
        Doors();
        // Tasks live outside the board, so the panel is emptied before the chest task is opened
        // again.
        task_panel = task_panel_record();
        OpenTask(0, task_chest, 0);
        Chips(c.chest.column - 1, c.chest.column + 1, c.chest.row - 1, c.chest.row + 1, 1);
        Paint(c.chest.column, c.chest.row, kind_chest);
        // Doors go on last, over the chips, so each blocked neighbour pushes the arrow on to the
        // next one in order.
        for (const field_pos& p : c.blocked) Paint(p.column, p.row, kind_door);
        board.fire_active = 0;
        board.field_hero_fire_start("h03_per", 0, 1);
        EXPECT_THAT(Attracted(), ::testing::ElementsAre(c.struck)) << c.what;
        EXPECT_EQ(board.element(c.chest.column, c.chest.row).attracted, 0) << c.what;
        for (field_element& e : board.elements) e.attracted = 0;
    }
}

// Level 3 asks for three arrows. With one chip only one mark is set, and with none the power must
// still end by itself and not wait for a hit.
TEST_F(HeroSwapArrowsTest, FewerCandidatesThanArrowsShootWhatIsThereAndEnd) {
    struct Case {
        const char* what;
        int chips;
        size_t marked;
    };
    for (const Case& c : {Case{"no candidate at all", 0, 0}, Case{"one chip, three arrows", 1, 1}}) {
        Doors();
        for (int n = 0; n < c.chips; ++n) Paint(3 + n, 3, 1);
        board.fire_active = 0;
        board.field_hero_fire_start("h03_per", 0, 3);
        EXPECT_EQ(Attracted().size(), c.marked) << c.what;
        UntilEnded();
        EXPECT_EQ(board.fire_active, 0) << c.what;
    }
}

TEST_F(HeroSwapArrowsTest, AnArrowMarksItsTargetAndStrikesIt) {
    Paint(6, 6, 2);
    const int skin = board.element(6, 6).chip_skin;
    // The difference in the id counter tells how many nodes the shot created, whether or not they
    // are still there when the power has ended.
    const int before = panel_instances.id_counter;
    board.field_hero_fire_start("h03_per", 0, 1);
    ASSERT_THAT(Attracted(), ::testing::ElementsAre(field_pos{6, 6}));
    UntilEnded();
    EXPECT_EQ(board.fire_active, 0);
    EXPECT_EQ(panel_instances.id_counter - before, 3) << "the target mark, the arrow and its impact";
    EXPECT_EQ(Calls("task_progress_event(8, 1, " + std::to_string(skin) + ")"), 1) << "the chip is struck";
}

}  // namespace
}  // namespace field_test
