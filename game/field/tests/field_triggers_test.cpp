// Triggers: firing a trigger element (delays by distance, its effects, used up), what each
// destroy and replace action does, trigger cells charged and spread once, and the turn that
// waits for the actions before the fall and the magnet.
#include "turn_fixture.h"

#include <gmock/gmock.h>

#include <functional>

namespace {

using field_test::TurnFixture;

// The one cell on which Trigger() paints its element. The tests read the same cell after firing
// and measure target distances from it.
const int trigger_column = 5, trigger_row = 5;

class FieldTriggersTest : public TurnFixture {
protected:
    // Appends to the base fixture's tables instead of replacing them, so the effects that the turn
    // tests rely on stay defined beside the one added here.
    std::string EngineTables() override {
        return TurnFixture::EngineTables() + "FX.poyavlenie_el_trigera = { stopflags = 1, lifetime = 100 }";
    }

    // A trigger element of that effect on (5, 5) with its targets (column, row, code, value).
    static void Trigger(int effect, const std::vector<std::array<int, 4>>& targets) {
        // The element becomes a trigger before its own fields are filled in. trigger_effect later
        // turns up as board.trigger_mode when the trigger fires: effect 2 gives mode 2.
        Paint(trigger_column, trigger_row, kind_trigger);
        field_element& e = board.element(trigger_column, trigger_row);
        e.trigger_effect = effect;
        e.trigger_skin = 3;
        // A target's four numbers go to the same index n of four parallel arrays, so {8, 5, -1,
        // -1} at n = 1 fills slot 1 with column 8, row 5 and two values of -1. The lists in these
        // tests hold at most four targets.
        for (size_t n = 0; n < targets.size(); ++n) {
            e.trigger_cell_columns[n] = targets[n][0];
            e.trigger_cell_rows[n] = targets[n][1];
            e.trigger_values_a[n] = targets[n][2];
            e.trigger_values_b[n] = targets[n][3];
        }
        e.trigger_cell_count = static_cast<int>(targets.size());
    }

    // One action of the mode on the cell, due now; the step runs once.
    static void Act(int mode, int column, int row, int code = -1, int value = -1) {
        field_element& e = board.element(column, row);
        board.trigger_mode = mode;
        board.trigger_actions_pending = 1;
        e.trigger_action_pending = 1;
        e.action_delay_ms = e.action_elapsed_ms = 0;
        e.action_code = code;
        e.action_value = value;
        board.field_trigger_actions();
    }

    // Frames of 20 ms while trigger actions are pending, at most `limit`.
    void UntilActionsDone(int limit = 300) {
        // Reaching the limit ends the loop without a failure, so callers check
        // trigger_actions_pending themselves afterwards. 300 frames are 6000 ms, well beyond the
        // delays of about 3000 ms expected in the distance test.
        for (int i = 0; i < limit && board.trigger_actions_pending; ++i) Frames(1);
    }

    // Cell and element each keep a flag for being occupied, and both must drop together or the two
    // records disagree.
    static void Empty(int column, int row) {
        board.cell(column, row).holds_element = 0;
        board.element(column, row).present = 0;
    }
};

TEST_F(FieldTriggersTest, TargetsActAfterADelayThatGrowsWithTheirDistance) {
    // The targets' pixel positions are overwritten next, so it is the x and y of a cell and not
    // its column and row that decide the delay.
    Trigger(2, {{7, 5, -1, -1}, {8, 5, -1, -1}, {9, 5, -1, -1}, {5, 5, -1, -1}});
    const field_cell& t = board.cell(trigger_column, trigger_row);
    // Distances 100, 200 and 0 pixels.
    board.cell(7, 5).x = t.x + 100, board.cell(7, 5).y = t.y;
    // 120 across and 160 down make a straight line of 200, since 14400 + 25600 = 40000. Adding the
    // two sides would give 280 and a different delay, so this target tells the two measures apart.
    board.cell(8, 5).x = t.x + 120, board.cell(8, 5).y = t.y + 160;
    // This cell is put exactly on the trigger, which leaves the bare delay without any distance in
    // it.
    board.cell(9, 5).x = t.x, board.cell(9, 5).y = t.y;
    board.field_trigger_charge(trigger_column, trigger_row);
    // The delay is 2700 ms plus 1.95 ms for each pixel: 100 pixels add 195 and give 2895, 200
    // pixels add 390 and give 3090.
    EXPECT_EQ(board.element(7, 5).action_delay_ms, 2895);
    EXPECT_EQ(board.element(8, 5).action_delay_ms, 3090);
    EXPECT_EQ(board.element(9, 5).action_delay_ms, 2700);
    // No frame has run since the charge, so the target is only scheduled here and its action has
    // not been carried out.
    EXPECT_EQ(board.element(9, 5).trigger_action_pending, 1);
    EXPECT_EQ(board.trigger_mode, 2);
    EXPECT_EQ(board.trigger_actions_pending, 1);
}

TEST_F(FieldTriggersTest, AFiredTriggerPlaysItsEffectsAndIsUsedUpAlsoWithoutTargets) {
    // The round without targets comes first. Counters keep running from one round to the next, so
    // each expectation compares with a value read at the start of its own round.
    for (const int targets : {0, 2}) {
        SCOPED_TRACE(targets);
        const int sounds = Sounds("g_trigger_activate");
        const size_t delayed = level_delayed_calls.Size();
        const int effects = board.effect_layer.id_counter, floor = board.floor_layer.id_counter;
        std::vector<std::array<int, 4>> list;
        for (int n = 0; n < targets; ++n) list.push_back({8 + n, 2, -1, -1});
        // The round before used the trigger up, so it is painted and filled again here.
        Trigger(2, list);
        board.field_trigger_charge(trigger_column, trigger_row);
        const field_element& e = board.element(trigger_column, trigger_row);
        EXPECT_EQ(Sounds("g_trigger_activate"), sounds + 1);
        EXPECT_EQ(level_delayed_calls.Size(), delayed + 2) << "the second charge-up and the burst";
        EXPECT_EQ(board.effect_layer.id_counter, effects + 1);
        EXPECT_EQ(board.floor_layer.id_counter, floor + 1) << "the fading outline";
        EXPECT_EQ(e.kind, 0);
        EXPECT_EQ(e.present, 0);
        EXPECT_EQ(board.cell(trigger_column, trigger_row).holds_element, 0);
        // The used trigger leaves an empty cell that is open to the fall, so the elements above
        // can close the gap.
        EXPECT_EQ(board.cell(trigger_column, trigger_row).fall_open, 1);
        EXPECT_EQ(e.trigger_effect, 0);
        // In the round with two targets these slots held columns 8 and 9. Both must be back at -1,
        // or a later element in this cell would start with old targets.
        EXPECT_EQ(e.trigger_cell_columns[0], -1);
        EXPECT_EQ(e.trigger_cell_columns[1], -1);
        // The flag goes up even when there is no target. The step that runs the actions lowers it
        // again once it finds none waiting.
        EXPECT_EQ(board.trigger_actions_pending, 1);
        // Does nothing in the first round. In the second it drops the actions on (8, 2) and (9,
        // 2), which no frame has carried out.
        for (int n = 0; n < targets; ++n) board.element(8 + n, 2).trigger_action_pending = 0;
    }
}

struct destroy_case {
    const char* what;
    // Prepares the cell after the loop has reset the covers, the lock and the overlay, so a case
    // sets just what differs from a bare cell.
    std::function<void(field_cell&, field_element&)> set;
    // The complete list in its order: a report that is missing, extra or out of place fails the
    // case. A started sign is written as "sign N" after the calls, because it is read from
    // board.signs and not from the call log.
    std::vector<std::string> calls;
    // The cell afterwards.
    bool holds;
    byte fall_open;
};

// Cell (8, 3), whose centre stands for "X, Y", under a chain multiplier of 2.
const destroy_case destroy_cases[] = {
    {"a plain chip", [](field_cell&, field_element&) { TurnFixture::Paint(8, 3, 2); }, {"task_progress_event(8, 1, 9)"},
     false, 1},
    {"a stone", [](field_cell&, field_element&) { TurnFixture::Paint(8, 3, kind_stone); },
     {"task_progress_event(9, 1, 0)"}, false, 1},
    {"a chest", [](field_cell&, field_element&) { TurnFixture::Paint(8, 3, kind_chest); },
     {"task_progress_event(5, 1, 0)"}, false, 1},
    {"a lightning bonus", [](field_cell&, field_element&) { TurnFixture::Paint(8, 3, 28); },
     {"task_progress_event(18, 1, 0)"}, false, 1},
    {"a mega bomb", [](field_cell&, field_element&) { TurnFixture::Paint(8, 3, kind_mega_bomb); },
     {"task_progress_event(11, 1, 0)"}, false, 1},
    {"a coin bundle", [](field_cell&, field_element&) { TurnFixture::Paint(8, 3, kind_coin_bundle); },
     {"task_progress_event(7, 1, 0)"}, false, 1},
    {"an empty cell whose last element was a coin",
     [](field_cell& c, field_element& e) {
         // The kind remains a coin after both flags are cleared. With no report expected, the case
         // shows that the flags decide what is destroyed and that a left-over kind is ignored.
         TurnFixture::Paint(8, 3, kind_coin);
         c.holds_element = 0;
         e.present = 0;
     },
     {}, false, 0},
    {"a chip with a feather",
     [](field_cell&, field_element& e) {
         // Colour 0 is skin 1, which is the last number of the chip's own event. Overlay kind 0
         // adds the collect call and a second task event after it.
         TurnFixture::Paint(8, 3, 0);
         e.has_overlay = 1;
         e.overlay_kind = 0;
     },
     {"task_progress_event(8, 1, 1)", "collect_effects(8, 1, X, Y, 0, 8, 3)", "task_progress_event(6, 1, 0)"},
     false, 1},
    {"a chip with a sign",
     [](field_cell&, field_element& e) {
         // Unlike the feather, overlay kind 4 makes no collect call. It shows up as an active sign
         // in stage 0.
         TurnFixture::Paint(8, 3, 0);
         e.has_overlay = 1;
         e.overlay_kind = 4;
     },
     {"task_progress_event(8, 1, 1)", "sign 4"}, false, 1},
    {"a monolith of level 1 holding nothing",
     [](field_cell& c, field_element& e) {
         // Level 1 is cleared in a single action, not lowered to 0, and scores 200, twice the 100
         // of the level 0 case below.
         c.holds_element = e.present = 0;
         c.monolith_level = 1;
         c.hidden_content = 0;
     },
     {"res_panel_cell_event_noop(5, 200, X, Y)"}, false, 0},
    {"a monolith of level 0 holding a chip",
     [](field_cell& c, field_element& e) {
         c.holds_element = e.present = 0;
         c.monolith_level = 0;
         // 21 is 20 plus skin 1. The chip inside comes out instead of being destroyed too, which
         // is why this is the one case where the cell holds something afterwards and stays closed
         // to the fall.
         c.hidden_content = 21;
     },
     {"res_panel_cell_event_noop(5, 100, X, Y)"}, true, 0},
    {"a trigger cell's monolith",
     [](field_cell& c, field_element& e) {
         // Same level as the case before, but the trigger cell flag changes the score from 100 to
         // 38, and the cell is left empty.
         c.holds_element = e.present = 0;
         c.monolith_level = 0;
         c.trigger_cell = 1;
         c.trigger_type = 12;
     },
     {"res_panel_cell_event_noop(5, 38, X, Y)"}, false, 0},
    {"a locked chip",
     [](field_cell& c, field_element&) {
         TurnFixture::Paint(8, 3, 4);
         // One action takes away both hits of the lock together with the chip under it. Only the
         // chip is reported, as skin 7 for colour 4.
         c.lock_hits = 2;
     },
     {"task_progress_event(8, 1, 7)"}, false, 1},
};

TEST_F(FieldTriggersTest, ADestroyActionClearsWhatTheCellHoldsAndReportsIt) {
    board.score_multiplier = 2;
    for (const destroy_case& d : destroy_cases) {
        SCOPED_TRACE(d.what);
        field_cell& c = board.cell(8, 3);
        field_element& e = board.element(8, 3);
        // All cases use the same cell, so whatever covered it in the last one is removed first. -1
        // stands for no monolith and no cloud, while 0 is already a level.
        c.monolith_level = c.cloud = -1;
        c.trigger_cell = 0;
        c.lock_hits = 0;
        e.has_overlay = 0;
        d.set(c, e);
        const int sounds = Sounds("g_trigger_cell_action");
        // Cleared after the setup, so that the log holds only what the action itself causes.
        calls_.clear();
        Act(2, 8, 3);
        std::vector<std::string> reported;
        for (const std::string& call : calls_)
            if (call.rfind("task_progress_event", 0) == 0 || call.rfind("collect_effects", 0) == 0 ||
                call.rfind("res_panel_cell_event_noop", 0) == 0)
                reported.push_back(call);
        // Looks for signs that have just started, since a sign reaches the board's slots without
        // any of the three calls filtered above.
        for (const sign_slot& s : board.signs)
            if (s.active && s.stage == 0) reported.push_back("sign " + std::to_string(s.sign_type));
        // Without this the sign from one case would still be in its slot and be counted again in
        // the next.
        board.field_signs_clear();
        std::vector<std::string> expected;
        const std::string at = std::to_string(c.x) + ", " + std::to_string(c.y);
        // Takes a copy of each call, because the placeholder is replaced in it and the table is
        // const. Calls without a position pass through unchanged.
        for (std::string call : d.calls) {
            const size_t p = call.find("X, Y");
            if (p != std::string::npos) call.replace(p, 4, at);
            expected.push_back(call);
        }
        EXPECT_EQ(reported, expected);
        EXPECT_EQ(Sounds("g_trigger_cell_action"), sounds + 1);
        EXPECT_EQ(e.trigger_action_pending, 0);
        EXPECT_EQ(c.holds_element, d.holds ? 1 : 0);
        EXPECT_EQ(c.fall_open, d.fall_open);
        // These four hold for each case, whatever it set: an action removes the monolith, the
        // trigger cell, the lock and the overlay completely.
        EXPECT_EQ(c.monolith_level, -1);
        EXPECT_EQ(c.trigger_cell, 0);
        EXPECT_EQ(c.lock_hits, 0);
        EXPECT_EQ(e.has_overlay, 0);
    }
    // The loop resets the cloud to -1 before each case, so it is tried here by itself, at level 0.
    board.cell(8, 3).cloud = 0;
    Act(2, 8, 3);
    EXPECT_EQ(board.cell(8, 3).cloud, -1) << "a cloud is destroyed";
}

struct replace_case {
    const char* what;
    // For chips the code carries the skin on top of a base: 25 is 20 + 5, a plain chip of skin 5;
    // 49 is 40 + 9, a black one of skin 9; 103 is 100 + 3, skin 3 under a black chip. The value
    // adds to it, for instance a lock's hits or a monolith's content.
    int code, value;
    // -2 means that the kind is not compared. The rows that leave the cell empty use it.
    int kind;
    bool holds;
    int monolith_level;
    int lock;
    // An empty string skips the check of the node, so such a row says nothing about which picture
    // is shown.
    std::string node;
    // What else the code sets up.
    std::function<void(const field_cell&, const field_element&, const std::array<int, target_total_count>&)> check;
};

using totals = std::array<int, target_total_count>;
// The loop calls check for each row without testing it first, and calling an empty std::function
// throws, so rows with nothing to add need this one.
const auto nothing_else = [](const field_cell&, const field_element&, const totals&) {};

// Skins 1, 5, 9, 3, 7 are colours 0..4.
const replace_case replace_cases[] = {
    {"a chip of skin 5 (colour 1)", 25, 0, 1, true, -1, 0, "element_0_5", nothing_else},
    {"a chip of a skin not in play leaves the cell empty", 26, 0, -2, false, -1, 0, "", nothing_else},
    {"a black chip of skin 9", 49, 0, 2, true, -1, 0, "element_bl_0_9", nothing_else},
    {"a goal item", 5, 0, kind_goal, true, -1, 0, "", nothing_else},
    {"a lightning bonus", 62, 0, 28, true, -1, 0, "", nothing_else},
    {"a key", 71, 0, kind_key, true, -1, 0, "", nothing_else},
    {"a coin", 80, 0, kind_coin, true, -1, 0, "", nothing_else},
    {"a bomb", 82, 0, kind_bomb, true, -1, 0, "", nothing_else},
    {"a stone", 84, 0, kind_stone, true, -1, 0, "", nothing_else},
    {"a door of key 2", 76, 0, kind_door, true, -1, 0, "",
     [](const field_cell&, const field_element& e, const totals&) { EXPECT_EQ(e.key_number, 2); }},
    {"a chip of skin 3 under a black chip", 103, 0, 3, true, -1, 0, "element_bl_0_3",
     [](const field_cell&, const field_element& e, const totals&) { EXPECT_EQ(e.hides_bonus, 1); }},
    {"a bomb under a black chip", 119, 0, kind_bomb, true, -1, 0, "element_bl_0_1",
     [](const field_cell&, const field_element& e, const totals&) { EXPECT_EQ(e.hides_bonus, 1); }},
    {"a coin under a black chip", 121, 0, kind_coin, true, -1, 0, "element_bl_0_1",
     [](const field_cell&, const field_element& e, const totals&) { EXPECT_EQ(e.hides_bonus, 1); }},
    {"a monolith of level 0 holding a chip", 91, 25, -2, false, 0, 0, "",
     [](const field_cell& c, const field_element& e, const totals&) {
         // The action's value becomes the hidden content, and here the picture has the same
         // number. The next row shows that the two can differ: value 4 gives picture 6.
         EXPECT_EQ(c.hidden_content, 25);
         EXPECT_EQ(e.monolith_picture, 25);
     }},
    {"a monolith of level 2 holding a goal item", 93, 4, -2, false, 2, 0, "",
     [](const field_cell&, const field_element& e, const totals& before) {
         EXPECT_EQ(e.monolith_picture, 6);
         // A goal item counts towards the level's total as soon as it is put into a monolith,
         // before anything has uncovered it.
         EXPECT_EQ(board.target_totals[total_goal], before[total_goal] + 1);
     }},
    {"a trigger cell of type 12", 94, 12, -2, false, 0, 0, "",
     [](const field_cell& c, const field_element&, const totals&) {
         // For code 94 the value is the type of the trigger cell, the number that
         // field_trigger_type_charge() is later called with.
         EXPECT_EQ(c.trigger_cell, 1);
         EXPECT_EQ(c.trigger_type, 12);
     }},
    {"a lock of two hits on a cleared monolith", 95, 2, -2, false, -1, 2, "",
     [](const field_cell&, const field_element&, const totals&) { EXPECT_EQ(board.monolith_recount_pending, 1); }},
    {"any other code keeps the element", 99, 0, kind_chest, true, -1, 0, "", nothing_else},
    {"a chip with a lock of one hit", 21, 1, 0, true, -1, 1, "", nothing_else},
};

TEST_F(FieldTriggersTest, AReplaceActionRebuildsTheCellByItsCode) {
    for (const replace_case& r : replace_cases) {
        SCOPED_TRACE(r.what);
        // Each row starts from a chest, so the old content has a known report. It also makes code
        // 99 visible, where the chest is reported and yet still there afterwards.
        TurnFixture::Paint(8, 3, kind_chest);
        field_cell& c = board.cell(8, 3);
        field_element& e = board.element(8, 3);
        c.lock_hits = 0;
        c.trigger_cell = 0;
        // Code 95 is the one row that starts under a monolith. Its expected level of -1 then
        // proves that the monolith was cleared and had not just been absent.
        c.monolith_level = r.code == 95 ? 1 : -1;
        // A copy, not a reference, so the row's check can compare the totals with those from
        // before the action.
        const totals before = board.target_totals;
        calls_.clear();
        Act(3, 8, 3, r.code, r.value);
        EXPECT_EQ(Calls("task_progress_event(5, 1, 0)"), 1) << "the chest it held is reported";
        EXPECT_EQ(c.holds_element, r.holds ? 1 : 0);
        EXPECT_EQ(e.present, r.holds ? 1 : 0);
        if (r.kind != -2) {
            EXPECT_EQ(e.kind, r.kind);
        }
        EXPECT_EQ(c.monolith_level, r.monolith_level);
        EXPECT_EQ(c.lock_hits, r.lock);
        EXPECT_EQ(e.moving, 0);
        if (!r.node.empty()) {
            // Has to stop the test, because the next line goes through the node.
            ASSERT_TRUE(e.node);
            EXPECT_EQ(e.node->GetId(), r.node);
        }
        r.check(c, e, before);
        // A flag left up by this row would make the check of the lock row pass without its code
        // having done anything.
        board.monolith_recount_pending = 0;
        c.monolith_level = -1;
        c.trigger_cell = 0;
        e.hides_bonus = e.black = 0;
    }
}

TEST_F(FieldTriggersTest, AReplaceValueGivesTheNewElementAnItem) {
    const struct {
        int value;
        int item;
        // The item is the value less 3: 3 gives item 0, 7 gives item 4 and 13 gives item 10. Item
        // 0 has its own node name, and the other two are named after their number.
        std::string node;
    } items[] = {{3, 0, "pero"}, {7, 4, "sign_4"}, {13, 10, "sign_10"}};
    for (const auto& i : items) {
        SCOPED_TRACE(i.value);
        TurnFixture::Paint(8, 3, 0);
        const int feathers = board.target_totals[total_phoenix];
        Act(3, 8, 3, 22, i.value);
        const field_element& e = board.element(8, 3);
        EXPECT_EQ(e.has_overlay, 1);
        EXPECT_EQ(e.overlay_kind, i.item);
        ASSERT_TRUE(e.overlay_node);
        EXPECT_EQ(e.overlay_node->GetId(), i.node);
        // Only item 0 raises this total; the signs leave it as it was.
        EXPECT_EQ(board.target_totals[total_phoenix], feathers + (i.item == 0 ? 1 : 0));
    }
}

TEST_F(FieldTriggersTest, TheThirdChargeSpreadsTheTriggerCellOnceAndSparesCoveredNeighboursOfItems) {
    // A type-12 trigger cell on (6, 5) spreading chips of skin 5; its neighbour above is locked.
    const auto setup = [](int code) {
        field_cell& c = board.cell(6, 5);
        Empty(6, 5);
        c.monolith_level = 0;
        c.trigger_cell = 1;
        c.trigger_type = 12;
        c.trigger_charge = 0;
        // Slot 0 holds the code that the cell will spread. It is read at the third charge and then
        // set to -1.
        board.element(6, 5).trigger_values_a[0] = code;
        board.element(6, 5).trigger_values_b[0] = 0;
        board.cell(6, 4).lock_hits = 1;
        // Clears the whole board, so that actions left from the first spread cannot be taken for
        // those of the second.
        for (int i = 0; i < field_places; ++i) board.elements[i].trigger_action_pending = 0;
    };
    setup(25);
    board.field_trigger_type_charge(12);
    // A charge of type 11 among those of type 12. The cell counts only its own type and stands at
    // 2, not 3.
    board.field_trigger_type_charge(11);
    board.field_trigger_type_charge(12);
    EXPECT_EQ(board.cell(6, 5).trigger_charge, 2);
    EXPECT_EQ(board.trigger_actions_pending, 0) << "two charges spread nothing";
    board.field_trigger_type_charge(12);
    EXPECT_EQ(board.trigger_actions_pending, 1);
    EXPECT_EQ(board.trigger_mode, 3);
    field_element& own = board.element(6, 5);
    EXPECT_EQ(own.trigger_values_a[0], -1);
    board.field_neighbours(6, 5, 0, 9);
    // Copied, since the list belongs to the board and later calls may fill it for another cell.
    const std::array<field_pos, hex_direction_count> around = board.neighbours;
    for (const field_pos& p : around) {
        const field_element& e = board.element(p.column, p.row);
        EXPECT_EQ(e.trigger_action_pending, 1) << p.column << ", " << p.row;
        // The locked neighbour at (6, 4) is among these: a chip is spread to it in spite of the
        // lock.
        EXPECT_EQ(e.action_code, 25);
        // A spread is due at once, unlike the targets of a fired trigger with their 2700 ms or
        // more. That is why a single frame is enough further down.
        EXPECT_EQ(e.action_delay_ms, 0);
    }
    EXPECT_EQ(own.trigger_action_pending, 1);

    // A fourth charge before the cell's own action has run finds its content spent.
    board.field_trigger_type_charge(12);
    // Spreading again would have written the spent -1 over the 25 that is still waiting here.
    EXPECT_EQ(board.element(7, 5).action_code, 25) << "the pending actions keep their code";

    Frames(1);
    EXPECT_EQ(board.cell(6, 5).trigger_cell, 0) << "its own action removed the trigger cell";
    EXPECT_EQ(board.cell(6, 5).monolith_level, -1);
    EXPECT_EQ(board.element(6, 5).kind, 1);
    EXPECT_EQ(board.element(7, 5).kind, 1);
    // Lowered by hand, so that the next line can tell whether the charge raised it again.
    board.trigger_actions_pending = 0;
    board.field_trigger_type_charge(12);
    EXPECT_EQ(board.trigger_actions_pending, 0) << "no trigger cell is left to spread";

    // The same cell once more with code 10. setup() also puts the charge back to 0 and locks (6,
    // 4) again, so three new charges are needed.
    setup(10);
    for (int n = 0; n < 3; ++n) board.field_trigger_type_charge(12);
    EXPECT_EQ(board.element(6, 4).trigger_action_pending, 0) << "a goal item spares the locked neighbour";
    EXPECT_EQ(board.element(6, 6).trigger_action_pending, 1);
}

TEST_F(FieldTriggersTest, TheTurnWaitsForTheActionsAndTheMagnetFliesAfterTheLast) {
    // A chain of colour 3 through the trigger; the trigger clears (10, 2) and (12, 2).
    Paint(5, 4, 3);
    Paint(5, 6, 3);
    Trigger(2, {{10, 2, -1, -1}, {12, 2, -1, -1}});
    // The two targets get colours other than the chain's 3.
    Paint(10, 2, 0);
    Paint(12, 2, 1);
    Commit({{5, 4}, {5, 5}, {5, 6}});
    // The magnet is made due by hand and aimed at cell (0, 0), so that the only thing left to hold
    // it back is the pending actions.
    board.fly_away_pending = 1;
    board.magnet_x = board.cell(0, 0).x, board.magnet_y = board.cell(0, 0).y;
    Frames(2);
    ASSERT_EQ(board.trigger_actions_pending, 1);
    // Up to just before the first action (about 2.9 s).
    Frames(130);
    // 130 frames are 2600 ms, less than the 2700 ms that even a target at no distance waits. The
    // destruction is over by now, and the turn stands before its fall.
    EXPECT_GE(board.move_phase, 1);
    EXPECT_EQ(board.cell(10, 2).holds_element, 1);
    EXPECT_EQ(board.cell(5, 4).holds_element, 0) << "no fall while actions wait";
    EXPECT_EQ(board.fly_away_pending, 1) << "the magnet waits";
    UntilActionsDone();
    EXPECT_EQ(board.trigger_actions_pending, 0);
    // Either sign will do, as the flight may still be under way or already have finished when the
    // loop ends.
    EXPECT_TRUE(board.fly_away_count > 0 || board.fly_away_pending == 0) << "the magnet flew";
    EXPECT_EQ(Sounds("g_trigger_cell_action"), 2);
    board.fly_away_pending = 0;
}

TEST_F(FieldTriggersTest, AnAppearingTargetExistsAtOnceAndItsActionEndsWithItsTileEffect) {
    // Both targets start as cells that are not part of the board, so finding them there after the
    // charge is the work of effect 1.
    board.cell(9, 8).exists = 0;
    board.cell(10, 8).exists = 0;
    Trigger(1, {{9, 8, -1, -1}, {10, 8, -1, -1}});
    const size_t delayed = level_delayed_calls.Size();
    const int glows = board.top_layer.id_counter;
    board.field_trigger_charge(trigger_column, trigger_row);
    EXPECT_EQ(board.trigger_mode, 1);
    // Checked before a frame has run: the cell exists from the charge on, while its action goes on
    // waiting.
    EXPECT_EQ(board.cell(9, 8).exists, 1);
    EXPECT_EQ(board.element(10, 8).trigger_action_pending, 1);
    EXPECT_EQ(board.top_layer.id_counter, glows + 2) << "a glow over each target";
    EXPECT_EQ(level_delayed_calls.Size(), delayed + 2 + 2) << "the trigger's two effects and a sound per target";
    ASSERT_TRUE(board.cell(9, 8).tile_node->GetFx());
    EXPECT_FALSE(board.cell(9, 8).tile_node->GetFx()->IsFinished());

    Frames(100);
    // 100 frames are 2000 ms, still under the base delay of 2700 ms.
    EXPECT_EQ(board.element(9, 8).trigger_action_pending, 1) << "its tile has not appeared yet";
    UntilActionsDone();
    EXPECT_EQ(board.trigger_actions_pending, 0);
    EXPECT_EQ(board.element(9, 8).trigger_action_pending, 0);
    // The pending flag and the tile's effect are both over at this point, so the turn is not
    // released while a tile is still appearing.
    EXPECT_TRUE(board.cell(9, 8).tile_node->GetFx()->IsFinished());
}

}  // namespace
