// What leaves at the bottom of its column, through the board's frames: each kind's arrival,
// chest flights by quadrant and their prizes, battle and bonus chests, keys opening the doors of
// their number, full show slots and show nodes that are gone.
#include "arrival_fixture.h"

#include "level_state.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace field_test {
namespace {

using ::testing::Contains;
using ::testing::Not;

class FieldArrivalTest : public ArrivalFixture {
protected:
    // Tests here switch level_mode to battle or bonus; it is a global, so it goes back to normal
    // for the test after, whatever the result.
    void TearDown() override {
        level_mode = "normal";
        ArrivalFixture::TearDown();
    }

    // The call, with the cell's centre after the first two arguments.
    std::string CallAt(const char* head, int column, int row, const char* tail) const {
        return std::string(head) + Cell(column, row) + tail;
    }
};

// A null effect_node or top_node means that nothing is checked there, while a null sound asserts
// that neither of the two sounds was heard. chest_slots and key_slots are the expected active
// value of the first slot.
struct arrival_case {
    const char* what;
    int kind;
    int number;
    const char* mode;
    // Calls the arrival makes, "@" in place of the arriving cell's centre.
    std::vector<std::string> calls;
    const char* effect_node;
    const char* top_node;
    const char* sound;
    int chest_slots, key_slots;
};

const arrival_case arrival_cases[] = {
    {"a stone", kind_stone, 2, "normal", {"task_progress_event(9, 1, 0)"}, "kamen_2", nullptr, "g_stone_down", 0, 0},
    {"a goal item", kind_goal, 3, "normal", {"task_progress_event(2, 1, 0)", "collect_effects(5, 100, @, 3, 3, 10)"},
     nullptr, nullptr, nullptr, 0, 0},
    {"a chest", kind_chest, 0, "normal", {"task_progress_event(5, 1, 0)"}, nullptr, "sunduk_show", "g_chest_show", 1, 0},
    {"a battle chest", kind_chest, 0, "battle", {"collect_effects(0, 1, @, 0, 0, 0)"}, nullptr, nullptr, nullptr, 0, 0},
    {"a key", kind_key, 2, "normal", {}, nullptr, "rom_klyuch_2", "g_chest_show", 0, 1},
};

// Puts the text of the centre, which holds both coordinates, in place of the first @; a call
// without one comes back unchanged.
std::string at_cell(std::string call, const std::string& centre) {
    const std::size_t at = call.find('@');
    return at == std::string::npos ? call : call.replace(at, 1, centre);
}

TEST_F(FieldArrivalTest, EachKindLeavesTheBottomItsOwnWay) {
    for (const arrival_case& a : arrival_cases) {
        level_mode = a.mode;
        calls_.clear();
        // Emptied slots make slot 0 the one that the next arrival takes, which the checks below
        // rely on.
        board.chest_shows = {};
        board.key_shows = {};
        // Sounds counts lines of a log that keeps growing, so the rows compare the difference.
        const int stone_sounds = Sounds("g_stone_down"), show_sounds = Sounds("g_chest_show");
        Arrive(3, a.kind, a.number);
        for (const std::string& call : a.calls) EXPECT_THAT(calls_, Contains(at_cell(call, Cell(3, 10)))) << a.what;
        if (a.effect_node) EXPECT_EQ(Live(board.effect_layer, a.effect_node), 1) << a.what;
        if (a.top_node) EXPECT_EQ(Live(board.top_layer, a.top_node), 1) << a.what;
        const std::string sound = a.sound ? a.sound : "";
        EXPECT_EQ(Sounds("g_stone_down") - stone_sounds, sound == "g_stone_down") << a.what;
        EXPECT_EQ(Sounds("g_chest_show") - show_sounds, sound == "g_chest_show") << a.what;
        EXPECT_EQ(board.chest_shows[0].active, a.chest_slots) << a.what;
        EXPECT_EQ(board.chest_open_pending, a.chest_slots) << a.what;
        EXPECT_EQ(board.key_shows[0].active, a.key_slots) << a.what;
        if (a.key_slots) EXPECT_EQ(board.key_shows[0].key_number, a.number) << a.what;
        // The flight of a chest or key is not played out: clearing the pending counts and removing
        // the nodes lets the board return to waiting for the next row.
        board.chest_open_pending = board.keys_doors_pending = 0;
        node_instance_remove_all(board.top_layer);
        node_instance_remove_all(board.effect_layer);
        UntilWaiting();
    }
}

TEST_F(FieldArrivalTest, OnlyTheBottomGroupAtTheBottomLeaves) {
    // A chip at the bottom, a stone above a cell: both stay.
    Paint(4, 10, 1);
    board.field_bottom_arrival(4, 10);
    Paint(5, 4, kind_stone);
    board.field_bottom_arrival(5, 4);
    EXPECT_EQ(board.element(4, 10).present, 1);
    EXPECT_EQ(board.element(5, 4).present, 1);
    EXPECT_TRUE(calls_.empty());
    // Above a hole the stone is at the bottom of its column.
    board.cell(5, 5).exists = 0;
    board.field_bottom_arrival(5, 4);
    EXPECT_THAT(calls_, Contains("task_progress_event(9, 1, 0)"));
    board.cell(5, 5).exists = 1;
}

TEST_F(FieldArrivalTest, AGoalItemOfTenSendsASwordToTheNearestFreeMedusa) {
    // Type 14 is the target sought. From the arrival at (8, 10) the cell (9, 9) is one column and
    // one row away, (2, 8) six columns and (1, 2) seven.
    for (const field_pos& p : {field_pos{1, 2}, field_pos{9, 9}, field_pos{2, 8}}) {
        board.cell(p.column, p.row).trigger_cell = 1;
        board.cell(p.column, p.row).trigger_type = 14;
    }
    // A trigger of another type nearer still is no target.
    board.cell(8, 9).trigger_cell = 1;
    board.cell(8, 9).trigger_type = 13;
    Arrive(8, kind_goal, 10);
    EXPECT_TRUE(std::any_of(board.signs.begin(), board.signs.end(), [](const sign_slot& s) {
        return s.active && s.stage == 1 && s.target_column == 9 && s.target_row == 9;
    })) << "the sword flies to the nearest free medusa cell";
    // The sword takes the place of the goal's progress call, which is not made at the arrival.
    EXPECT_THAT(calls_, Not(Contains("task_progress_event(2, 1, 0)")));
    for (int col = 0; col < field_columns; ++col)
        for (int r = 0; r < field_rows; ++r) board.cell(col, r).trigger_cell = 0;
    // The first sword must be gone before the second arrival, or the check that no slot is active
    // would find it.
    UntilWaiting();
    board.field_signs_clear();
    calls_.clear();
    Arrive(8, kind_goal, 10);
    EXPECT_TRUE(std::none_of(board.signs.begin(), board.signs.end(), [](const sign_slot& s) { return s.active; }))
        << "no medusa: the item is only collected";
}

struct quadrant_case {
    int column, row;
    float velocity;
    const char* what;
};

TEST_F(FieldArrivalTest, ChestsAndKeysFlyTowardsTheCentreFromTheirQuadrant) {
    const quadrant_case cases[] = {
        {0, 2, 1, "upper left: right, short"},
        {0, 10, 2, "lower left: right"},
        {12, 2, 3, "upper right: left, short"},
        {12, 10, 4, "lower right: left"},
    };
    for (const quadrant_case& q : cases) {
        for (int kind : {kind_chest, kind_key}) {
            board.chest_shows = {};
            board.key_shows = {};
            // An item leaves when no cell lies below it. At row 2 the cell at row 3 is taken away
            // to make that so; row 10 is the last row and needs nothing.
            if (q.row + 1 < field_rows) board.cell(q.column, q.row + 1).exists = 0;
            Paint(q.column, q.row, kind);
            board.element(q.column, q.row).key_number = 1;
            board.field_bottom_arrival(q.column, q.row);
            const int id = kind == kind_chest ? board.chest_shows[0].node_id : board.key_shows[0].node_id;
            const vorn_engine::NodePtr node = Node(board.top_layer, id);
            ASSERT_TRUE(node && node->GetFx()) << q.what;
            // The velocity is the mark that identifies the effect chosen: a chest at (12, 2) must
            // have 100 + 3 = 103, a key there 110 + 3 = 113.
            EXPECT_FLOAT_EQ(node->GetFx()->GetVelocity(), (kind == kind_chest ? 100 : 110) + q.velocity) << q.what;
            if (q.row + 1 < field_rows) board.cell(q.column, q.row + 1).exists = 1;
            board.chest_open_pending = board.keys_doors_pending = 0;
            node_instance_remove_all(board.top_layer);
            UntilWaiting();
        }
    }
}

struct prize_case {
    const char* what;
    // score, gold, special prize, time, coins: weight, least, bound.
    std::array<int, 15> prizes;
    int pick;
    // The call that pays it, "@" the chest's last point.
    const char* paid;
    int coins;
};

// With weights 3, 4, 5, 6 and 7, summing to 25, the picks fall into ranges in that order: 0 to 2
// score, 3 to 6 gold, 7 to 11 special prize, 12 to 17 time, 18 to 24 coins. The picks 2, 7 and 24
// stand at the edges of theirs.
const prize_case prize_cases[] = {
    {"gold alone", {0, 0, 0, 1, 10, 20, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, "collect_effects(0, 15, @, 0, 0, 0)", 0},
    {"score first of all", {3, 40, 50, 4, 10, 20, 5, 1, 3, 6, 7, 9, 7, 2, 4}, 2, "res_panel_cell_event_noop(0, 45, @)", 0},
    {"the special prize", {3, 40, 50, 4, 10, 20, 5, 1, 3, 6, 7, 9, 7, 2, 4}, 7, "collect_effects(8, 2, @, 0, 0, 0)", 0},
    {"coins last of all", {3, 40, 50, 4, 10, 20, 5, 1, 3, 6, 7, 9, 7, 2, 4}, 24, "res_panel_score_add(0, 3, @, 0)", 3},
};

TEST_F(FieldArrivalTest, AChestAtRestPaysTheDrawnPrizeAndOpens) {
    // Scripted draws, keyed by the range asked for, with the upper end left out: gold from 10 to
    // 20 gives 15, score 45, the special prize 2, coins 3. The time range 7 to 9 has no answer, as
    // no row picks time.
    answers_ = {{{0, 25}, 0}, {{10, 20}, 15}, {{40, 50}, 45}, {{1, 3}, 2}, {{2, 4}, 3}};
    for (const prize_case& p : prize_cases) {
        answers_[{0, 25}] = p.pick;
        calls_.clear();
        Paint(6, 10, kind_chest);
        board.element(6, 10).chest_prize_values = p.prizes;
        board.field_bottom_arrival(6, 10);
        // The prize is drawn at the arrival, not at the opening: a coin prize is marked before a
        // frame has run.
        EXPECT_EQ(board.chest_opening, p.coins > 0) << p.what;
        const int prize_sounds = Sounds("g_chest_prize"), dis_sounds = Sounds("g_chest_dis");
        Frames(5);
        EXPECT_EQ(board.chest_shows[0].active, 1) << p.what << ": still flying";
        Frames(7);
        EXPECT_EQ(board.chest_shows[0].active, 0) << p.what;
        // A closed slot keeps the last point of its show, so it can still be read after active has
        // gone to 0; the call carries it cut to whole numbers.
        const chest_show_slot& slot = board.chest_shows[0];
        const std::string at = std::to_string(static_cast<int>(slot.x)) + ", " + std::to_string(static_cast<int>(slot.y));
        EXPECT_THAT(calls_, Contains(at_cell(p.paid, at))) << p.what;
        EXPECT_EQ(Sounds("g_chest_prize") - prize_sounds, 1) << p.what;
        EXPECT_EQ(Sounds("g_chest_dis") - dis_sounds, 1) << p.what;
        // The coins wait for the board to rest, then fly onto chips.
        Frames(20);
        EXPECT_EQ(board.chest_coins_pending, 0) << p.what;
        EXPECT_EQ(board.chest_payout_pending, 0) << p.what;
        EXPECT_EQ(board.coins_landing_pending, 0) << p.what;
        int coins = 0;
        // The kind is counted together with holds_element, so that an empty cell with a kind left
        // over is not taken for a coin.
        for (int i = 0; i < field_places; ++i) coins += board.cells[i].holds_element && board.elements[i].kind == kind_coin;
        EXPECT_EQ(coins, p.coins) << p.what;
        EXPECT_EQ(board.chest_open_pending, 0) << p.what << ": the last chest opened ends the step";
        // Coins on the board are turned into plain chips, or the next row would count them too.
        // Index i runs down the columns: column i / field_rows, row i % field_rows.
        for (int i = 0; i < field_places; ++i)
            if (board.elements[i].kind == kind_coin) Paint(i / field_rows, i % field_rows, 0);
        UntilWaiting();
    }
}

TEST_F(FieldArrivalTest, AChestWithoutWeightsGivesNoPrize) {
    // The slot's last prize is not paid again.
    board.chest_shows[0].prize_type = 1;
    board.chest_shows[0].prize_min = 5;
    board.chest_shows[0].prize_max = 6;
    Arrive(6, kind_chest);
    Frames(12);
    EXPECT_EQ(board.chest_shows[0].active, 0);
    // The prize sound is heard even so; what must be missing is a payment.
    EXPECT_EQ(Sounds("g_chest_prize"), 1);
    EXPECT_EQ(CallsStarting("collect_effects"), 0);
    EXPECT_EQ(CallsStarting("res_panel"), 0);
}

TEST_F(FieldArrivalTest, EveryBonusChestPaysTheLevelsNextGold) {
    level_mode = "bonus";
    bonus_chest_list = bonus_chest_record();
    bonus_chest_list.count = 2;
    bonus_chest_list.values[0] = 7;
    bonus_chest_list.values[1] = 9;
    std::vector<std::string> paid;
    for (int n = 0; n < 3; ++n) {
        calls_.clear();
        Paint(6, 10, kind_chest);
        // The chest's own prize, score from 50 to 60, must be passed over; the last check of the
        // test looks for its call.
        board.element(6, 10).chest_prize_values = {1, 50, 60};
        board.field_bottom_arrival(6, 10);
        Frames(12);
        // Twenty characters reach to the first digit of the amount, which is enough for the
        // one-digit values 7 and 9.
        for (const std::string& call : CallsWith("collect_effects(0, ")) paid.push_back(call.substr(0, 20));
        UntilWaiting();
    }
    // Two values for three chests: once the list is used up, its last value is paid again.
    EXPECT_THAT(paid, ::testing::ElementsAre("collect_effects(0, 7", "collect_effects(0, 9", "collect_effects(0, 9"));
    EXPECT_EQ(CallsStarting("res_panel_cell_event_noop"), 0);
}

// Doors of numbers 1, 2, 2 and 3, and a second key of number 2 still on the board.
void paint_doors() {
    const struct {
        int column, row, kind, number;
    } items[] = {{2, 2, kind_door, 1}, {5, 3, kind_door, 2}, {9, 6, kind_door, 2}, {12, 4, kind_door, 3},
                 {7, 2, kind_key, 2}};
    for (const auto& item : items) {
        TurnFixture::Paint(item.column, item.row, item.kind);
        // Doors and keys keep their number in the same field, key_number, so opening has to look
        // at the kind as well.
        board.element(item.column, item.row).key_number = item.number;
    }
}

TEST_F(FieldArrivalTest, AKeyAtRestOpensTheDoorsOfItsNumberOnly) {
    paint_doors();
    Arrive(0, kind_key, 2);
    EXPECT_EQ(board.element(0, 10).key_number, 0);
    Frames(12);
    EXPECT_EQ(board.key_shows[0].active, 0);
    for (const field_pos& p : {field_pos{5, 3}, field_pos{9, 6}}) {
        EXPECT_EQ(board.cell(p.column, p.row).holds_element, 0);
        EXPECT_EQ(board.element(p.column, p.row).kind, 0);
    }
    EXPECT_EQ(board.element(2, 2).kind, kind_door);
    EXPECT_EQ(board.element(12, 4).kind, kind_door);
    EXPECT_EQ(board.element(7, 2).kind, kind_key) << "a key of the same number is no door";
    // Two doors open with a node for each, but with one sound and one pending wait between them.
    EXPECT_EQ(Live(board.top_layer, "rom_otkriv_dver_2"), 2);
    EXPECT_EQ(Live(board.top_layer, "rom_klyuch_2"), 1) << "the key's show gives way to its ending";
    EXPECT_EQ(Sounds("g_door_open"), 1);
    EXPECT_EQ(board.wait_animations_pending, 1);
    Frames(4);
    EXPECT_EQ(board.keys_doors_pending, 0);
    EXPECT_EQ(board.wait_animations_pending, 0) << "the door openings are over: the board falls";
    UntilWaiting();
    EXPECT_EQ(board.move_phase, 3);
}

TEST_F(FieldArrivalTest, FullSlotsStillCountAndFall) {
    // Every chest show busy: the chest counts and the board falls, without a show.
    for (chest_show_slot& slot : board.chest_shows)
        slot = chest_show_slot{1, node_instance_create(board.top_layer, "busy", "", false, false, 0, 0, 0, 0), 0, 1, 2};
    // The busy slots point at living nodes, since a slot whose node is gone would open its chest
    // in the next frame and become free.
    Arrive(6, kind_chest);
    EXPECT_THAT(calls_, Contains("task_progress_event(5, 1, 0)"));
    EXPECT_EQ(Live(board.top_layer, "sunduk_show"), 0);
    EXPECT_EQ(board.cell(6, 10).holds_element, 1) << "the column fell";
    board.chest_shows = {};
    board.chest_open_pending = 0;
    UntilWaiting();
    // Every key show busy: the key opens its doors at once.
    paint_doors();
    // The busy slots carry number 3 and the arriving key 2, so the doors opened below are the
    // arriving key's.
    for (key_show_slot& slot : board.key_shows)
        slot = key_show_slot{1, node_instance_create(board.top_layer, "busy", "", false, false, 0, 0, 0, 0), 3};
    board.keys_doors_pending = 0;
    Arrive(0, kind_key, 2);
    EXPECT_EQ(board.element(5, 3).kind, 0);
    EXPECT_EQ(board.element(9, 6).kind, 0);
    EXPECT_EQ(board.element(2, 2).kind, kind_door);
    EXPECT_EQ(Live(board.top_layer, "rom_otkriv_dver_2"), 2);
    EXPECT_EQ(Sounds("g_door_open"), 1);
    board.key_shows = {};
}

TEST_F(FieldArrivalTest, AFullWaitListLeavesTheLastDoorShut) {
    paint_doors();
    // 29 busy entries leave room for one, so the list has thirty. The door at (5, 3) is reached
    // before the one at (9, 6), which then finds no entry.
    for (int n = 0; n < 29; ++n)
        board.wait_list[n] = wait_entry{1, node_instance_create(board.top_layer, "busy", "", false, false, 0, 0, 0, 0)};
    Arrive(0, kind_key, 2);
    Frames(12);
    EXPECT_EQ(board.element(5, 3).kind, 0) << "the first door takes the last entry";
    EXPECT_EQ(board.element(9, 6).kind, kind_door);
    board.wait_list = {};
}

TEST_F(FieldArrivalTest, AGoneShowOpensWhereItWasLastSeen) {
    answers_ = {{{10, 20}, 12}};
    Paint(6, 10, kind_chest);
    board.element(6, 10).chest_prize_values = {0, 0, 0, 1, 10, 20};
    board.field_bottom_arrival(6, 10);
    // The point is copied after a frame of flight and before the node goes, since the payment must
    // come from there.
    Frames(1);
    const chest_show_slot seen = board.chest_shows[0];
    node_instance_remove(board.top_layer, seen.node_id);
    // The next frame finds the node missing and opens the chest at once, well before the twelve
    // frames given to a full flight.
    Frames(1);
    EXPECT_EQ(board.chest_shows[0].active, 0);
    EXPECT_THAT(calls_, Contains("collect_effects(0, 12, " + std::to_string(static_cast<int>(seen.x)) + ", " +
                                 std::to_string(static_cast<int>(seen.y)) + ", 0, 0, 0)"));
    UntilWaiting();
    // A key show gone: its doors open and its ending shows where it was.
    paint_doors();
    Arrive(0, kind_key, 3);
    // Here the node goes right after the arrival; of the four doors, the key of number 3 opens the
    // one at (12, 4).
    node_instance_remove(board.top_layer, board.key_shows[0].node_id);
    Frames(1);
    EXPECT_EQ(board.key_shows[0].active, 0);
    EXPECT_EQ(board.element(12, 4).kind, 0);
    EXPECT_EQ(Live(board.top_layer, "rom_klyuch_3"), 1);
}

}  // namespace
}  // namespace field_test
