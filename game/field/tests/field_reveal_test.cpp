// What a blocker hid: the content codes and the elements they make, the cell's prize roll with
// its chance and weights, and the rays' queued hits breaking monoliths level by level.
#include "turn_fixture.h"

#include <gmock/gmock.h>

namespace {

using field_test::TurnFixture;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Each test prepares a cell with Hide, scripts the random numbers in draws_, runs the board's
// reveal or monolith step, and then reads the cell, its element and the recorded calls.
class FieldRevealTest : public TurnFixture {
protected:
    // An empty cell whose blocker has just run out, hiding `code`; no prize unless a test sets one.
    static void Hide(int column, int row, int code) {
        field_cell& c = board.cell(column, row);
        field_element& e = board.element(column, row);
        c.holds_element = 0;
        c.trigger_cell = 0;
        c.monolith_level = -1;
        // The code is read only when the cell is revealed, so a test may still change the cell,
        // its monolith level or its prize after Hide.
        c.hidden_content = code;
        e.kind = 0;
        e.chip_skin = -1;
        e.present = e.black = e.hides_bonus = 0;
        e.goal_number = e.key_number = 0;
        e.port_number = -1;
        // A time of -1 marks a free hit slot; any time left over from an earlier case would count
        // as a queued hit.
        e.hit_times.fill(-1);
        e.hit_flags.fill(0);
        e.chest_prize_values.fill(0);
        e.prize_chance = 0;
        e.prize_range = 100;
        // The amounts expected in the score calls below hold for a multiplier of 1.
        board.score_multiplier = 1;
    }
};

// One content code and the element it must make. For chips the code is a base plus a skin: 20 + 9
// is skin 9, third among the level's skins, so kind 2; 40 + 7 is a black chip of skin 7, kind 4.
// Skins 2 and 4 are not in the level, so 22 and 44 leave the cell empty. Numbered items count from
// their own base: 16 is goal 15, 72 is key 3.
struct reveal_case {
    int code;
    bool present;
    int kind;
    int skin;
    bool black;
    // goal_number, key_number or port_number, as the kind has one; else -1.
    int number;
};

// The level's colours have skins 1, 5, 9, 3, 7.
const reveal_case reveal_cases[] = {
    {1, true, kind_goal, -1, false, 0},
    {16, true, kind_goal, -1, false, 15},
    {20 + 9, true, 2, 9, false, -1},
    {20 + 2, false, -1, -1, false, -1},
    {40 + 7, true, 4, 7, true, -1},
    {40 + 4, false, -1, -1, false, -1},
    {60, true, 26, -1, false, -1},
    {64, true, 30, -1, false, -1},
    {70, true, kind_key, -1, false, 1},
    {72, true, kind_key, -1, false, 3},
    {80, true, kind_coin, -1, false, -1},
    {81, true, kind_time, -1, false, -1},
    {82, true, kind_bomb, -1, false, -1},
    {83, true, kind_mega_bomb, -1, false, -1},
    {84, true, kind_stone, -1, false, -1},
    {90, true, kind_goal, -1, false, 10},
    {91, true, kind_destroyer, -1, false, -1},
    {100, true, kind_port_closed, -1, false, 1},
    {102, true, kind_port_closed, -1, false, 3},
    {105, true, kind_port_exit, -1, false, 1},
    {107, true, kind_port_exit, -1, false, 3},
};

TEST_F(FieldRevealTest, EachContentCodePutsItsElement) {
    for (const reveal_case& k : reveal_cases) {
        // All codes go through the same cell, so it has to be reset each time or the last
        // element's fields would show up in the next check.
        Hide(6, 4, k.code);
        board.field_reveal_hidden(6, 4);
        const field_element& e = board.element(6, 4);
        EXPECT_EQ(board.cell(6, 4).holds_element, k.present) << k.code;
        EXPECT_EQ(e.present, k.present) << k.code;
        // With no element made, the row's kind, skin and number are only fillers and must not be
        // compared.
        if (!k.present) continue;
        EXPECT_EQ(e.kind, k.kind) << k.code;
        EXPECT_EQ(e.chip_skin, k.skin) << k.code;
        EXPECT_EQ(e.black, k.black) << k.code;
        // Picks the one number field that belongs to the kind; other kinds give -1, which matches
        // their rows.
        const int number = k.kind == kind_goal ? e.goal_number
                           : k.kind == kind_key ? e.key_number
                           : k.kind == kind_port_closed || k.kind == kind_port_exit ? e.port_number
                                                                                     : -1;
        EXPECT_EQ(number, k.number) << k.code;
        EXPECT_EQ(e.moving, 0) << k.code;
        // With the target height equal to the cell's and moving at 0, the element appears at rest
        // instead of falling in.
        EXPECT_EQ(e.fall_to_y, board.cell(6, 4).y) << k.code;
        ASSERT_NE(e.node, nullptr) << k.code;
        if (k.black) {
            EXPECT_EQ(e.node->GetId(), "element_bl_0_7");
        }
    }
}

TEST_F(FieldRevealTest, CodeEightyFiveSetsUpASpecialMonolith) {
    Hide(6, 4, 85);
    board.cell(6, 4).lock_hits = 2;
    // The level may already hold monoliths, so the totals are compared with their values before
    // the reveal.
    const int total = board.target_totals[total_monolith];
    const int count = board.monolith_count;
    // A chance of 100 and a weight on the first prize mean that a roll, if one were made, would
    // record a score call. This gives the check for no calls its meaning.
    board.element(6, 4).prize_chance = 100;
    board.element(6, 4).chest_prize_values[0] = 1;
    draws_ = {0, 0, 5};
    board.field_reveal_hidden(6, 4);
    const field_cell& c = board.cell(6, 4);
    EXPECT_EQ(c.monolith_level, 0);
    EXPECT_EQ(c.lock_hits, 0);
    EXPECT_EQ(c.holds_element, 0);
    EXPECT_EQ(c.trigger_cell, 1);
    EXPECT_EQ(board.target_totals[total_monolith], total + 1);
    EXPECT_EQ(board.monolith_count, count + 1);
    EXPECT_THAT(CallsWith("res_panel_cell_event_noop"), IsEmpty()) << "a special monolith rolls no prize";
}

// Goal, key and stone raise the flag on the last row, while a plain chip there does not, nor does
// a stone in row 5. Both the kind and the row decide.
TEST_F(FieldRevealTest, ARevealedBottomGroupElementOnTheLowestCellWaitsForItsArrival) {
    const struct {
        int code, row;
        bool arrives;
    } cases[] = {{84, field_rows - 1, true}, {84, 5, false}, {70, field_rows - 1, true}, {1, field_rows - 1, true},
                 {20 + 9, field_rows - 1, false}};
    for (const auto& k : cases) {
        // Cleared for each case, since a case that raises the flag would otherwise make the next
        // one look raised too.
        board.arrival_check_pending = 0;
        Hide(3, k.row, k.code);
        board.field_reveal_hidden(3, k.row);
        EXPECT_EQ(board.arrival_check_pending, k.arrives) << k.code << " in row " << k.row;
    }
    board.arrival_check_pending = 0;
}

struct prize_case {
    const char* what;
    // Relative weights of the five prizes. The pick runs through their running sum: with {3, 0, 0,
    // 0, 2} a pick of 3 passes the first prize's 0..2 and lands on the fifth, coins. A prize of
    // weight 0 cannot be picked.
    int weights[5];
    std::vector<int> draws;
    // The call the prize makes, cut at the cell's centre, and what follows the centre; empty
    // for none.
    std::string call;
    std::string tail;
    int coins;
};

// Each kind's range is 10..20; the draws are the chance roll, the kind pick and the amount.
const prize_case prize_cases[] = {
    {"the chance fails", {1, 1, 1, 1, 1}, {60, 0, 12}, "", "", 0},
    {"score", {1, 1, 1, 1, 1}, {59, 0, 12}, "res_panel_cell_event_noop(2, 12", ")", 0},
    {"gold", {1, 1, 1, 1, 1}, {0, 1, 13}, "collect_effects(2, 13", ", 0, 9, 2)", 0},
    {"spec", {0, 0, 2, 0, 1}, {0, 1, 14}, "collect_effects(8, 14", ", 0, 9, 2)", 0},
    {"coins", {3, 0, 0, 0, 2}, {0, 3, 15}, "res_panel_score_add(2, 15", ", 0)", 15},
    {"all weights 0", {0, 0, 0, 0, 0}, {0, 0, 16}, "", "", 0},
};

// The chance roll must be below prize_chance: of 100, a roll of 59 passes a chance of 60 and a
// roll of 60 fails. When all weights are 0 nothing drops, even though the roll passes.
TEST_F(FieldRevealTest, ThePrizeDropsByChanceAndWeight) {
    for (const prize_case& p : prize_cases) {
        Hide(9, 2, 20 + 9);
        field_element& e = board.element(9, 2);
        e.prize_chance = 60;
        e.prize_range = 100;
        for (int k = 0; k < 5; ++k) {
            // Three values per prize: weight, least amount, greatest amount. Prize 2 sits in slots
            // 6, 7 and 8.
            e.chest_prize_values[3 * k] = p.weights[k];
            e.chest_prize_values[3 * k + 1] = 10;
            e.chest_prize_values[3 * k + 2] = 20;
        }
        board.coin_fly_amount = 0;
        board.coin_fly_pending = 0;
        draws_.assign(p.draws.begin(), p.draws.end());
        calls_.clear();
        board.field_reveal_hidden(9, 2);
        std::vector<std::string> prizes;
        // Other calls may be recorded during a reveal, so only those that pay a prize are kept.
        // Exactly one, or none, must remain.
        for (const std::string& call : calls_)
            if (call.rfind("res_panel", 0) == 0 || call.rfind("collect_effects", 0) == 0) prizes.push_back(call);
        if (p.call.empty()) {
            EXPECT_THAT(prizes, IsEmpty()) << p.what;
        } else {
            EXPECT_THAT(prizes, ElementsAre(At(p.call.c_str(), 9, 2) + p.tail)) << p.what;
        }
        EXPECT_EQ(board.coin_fly_amount, p.coins) << p.what;
        EXPECT_EQ(board.coin_fly_pending, p.coins > 0) << p.what;
    }
    board.coin_fly_pending = 0;
    board.coin_fly_amount = 0;
}

// Skin 2 is not among the level's skins, so no chip is made. The prize does not depend on that:
// the chance passes, the first prize is picked and the draw of 4 is its amount.
TEST_F(FieldRevealTest, AHiddenChipOfAColourNotInPlayLeavesTheCellEmptyButStillRollsThePrize) {
    Hide(9, 2, 20 + 2);
    field_element& e = board.element(9, 2);
    e.prize_chance = 100;
    e.chest_prize_values[0] = 1;
    e.chest_prize_values[1] = 4;
    e.chest_prize_values[2] = 5;
    draws_ = {0, 0, 4};
    board.field_reveal_hidden(9, 2);
    EXPECT_EQ(board.cell(9, 2).holds_element, 0);
    EXPECT_EQ(CallsWith("res_panel_cell_event_noop"), std::vector<std::string>{At("res_panel_cell_event_noop(2, 4", 9, 2) + ")"});
}

// Two hits wait at 20 and 60 ms. The clock reaching 20 takes level 1 to 0, nothing is due at 40,
// and 60 takes it to -1, which means no monolith, so the hidden chip comes out in that same call.
TEST_F(FieldRevealTest, RayHitsBreakAMonolithLevelByLevelThenItsContentComesOut) {
    Hide(5, 5, 20 + 3);
    field_cell& c = board.cell(5, 5);
    c.monolith_level = 1;
    c.turn_counter_a = 2;
    board.element(5, 5).hit_times[0] = 20;
    board.element(5, 5).hit_times[1] = 60;
    board.monolith_hits_pending = 1;
    board.monolith_recount_pending = 0;
    const struct {
        int clock;
        int level;
        // Score calls so far, not per step, because calls_ is not cleared inside the loop.
        int scores;
        bool revealed;
        // Still set at 60, when the last hit is used up; the flag drops in the next call, which
        // finds no hit waiting.
        bool pending;
    } steps[] = {{0, 1, 0, false, true}, {20, 0, 1, false, true}, {40, 0, 1, false, true}, {60, -1, 2, true, true},
                 {80, -1, 2, true, false}};
    for (const auto& s : steps) {
        board.chain_clock_ms = s.clock;
        board.field_monolith_hit();
        EXPECT_EQ(c.monolith_level, s.level) << s.clock;
        EXPECT_EQ(Calls(At("res_panel_cell_event_noop(5, 50", 5, 5) + ")"), s.scores) << s.clock;
        EXPECT_EQ(c.holds_element, s.revealed) << s.clock;
        EXPECT_EQ(board.monolith_hits_pending, s.pending) << s.clock;
    }
    EXPECT_EQ(board.element(5, 5).kind, 3) << "skin 3 is the fourth colour";
    EXPECT_EQ(board.monolith_recount_pending, 1);
    EXPECT_EQ(c.turn_counter_a, 0);
    board.monolith_recount_pending = 0;
}

// One hit pays 19 for the special state and then 50 for the level, in that order. Level 2 falls to
// 1, so the monolith stands and nothing is revealed.
TEST_F(FieldRevealTest, ASpecialMonolithHitOnceScoresBothAndTurnsOrdinary) {
    Hide(7, 3, 0);
    field_cell& c = board.cell(7, 3);
    c.monolith_level = 2;
    c.trigger_cell = 1;
    c.turn_counter_a = 1;
    // The fifth slot is used, with the ones before it free, so the scan may not stop at the first
    // free slot.
    board.element(7, 3).hit_times[4] = 30;
    board.monolith_hits_pending = 1;
    board.chain_clock_ms = 30;
    board.field_monolith_hit();
    EXPECT_EQ(c.monolith_level, 1);
    EXPECT_EQ(c.trigger_cell, 0);
    EXPECT_THAT(CallsWith("res_panel_cell_event_noop"),
                ElementsAre(At("res_panel_cell_event_noop(5, 19", 7, 3) + ")",
                            At("res_panel_cell_event_noop(5, 50", 7, 3) + ")"));
    EXPECT_EQ(board.element(7, 3).hit_times[4], -1) << "the slot is freed";
    board.field_monolith_hit();
    EXPECT_EQ(board.monolith_hits_pending, 0);
    board.monolith_recount_pending = 0;
}

}  // namespace
