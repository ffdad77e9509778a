// The preset pass: every code family in normal, weapon and puzzle modes, entries on the same
// cell acting in list order, the task totals, and entries refused with a log line.
#include "board_fixture.h"

#include <functional>

namespace {

using field_test::BoardFixture;

// A script fragment holding the five prize tables, three zeros each, which the monolith entries
// below append before their closing brace. The chest case spells out the same five names with real
// values.
const char* const no_prizes = "score = { 0, 0, 0 }, gold = { 0, 0, 0 }, spec = { 0, 0, 0 }, time = { 0, 0, 0 }, "
                              "coin = { 0, 0, 0 }";

// One build of a level and what must hold after it. The test feeds these fields to the fixture,
// builds, then runs the check against the global board.
struct preset_case {
    const char* what;
    const char* mode;
    // Entries of the script's list, without the outer braces. A std::string, because several cases
    // join no_prizes in at run time.
    std::string presets;
    // Random results handed out in order during the build. The test fails if one is left over, so
    // list just what the entries use.
    std::vector<int> draws;
    std::function<void()> check;
};

// C and E return references into the global board, so a check reads the state the latest build
// left there.
field_cell& C(int column, int row) { return board.cell(column, row); }
field_element& E(int column, int row) { return board.element(column, row); }
int total(target_total t) { return board.target_totals[t]; }
std::string id(const vorn_engine::NodePtr& node) { return node ? node->GetId() : std::string("<none>"); }

// Skins of colours 0..4: 1, 5, 9, 3, 7.
const std::vector<preset_case> preset_cases = {
    {"a chip of a skin in play", "normal", "{ element = 5, pos = { 2, 3 } }", {}, [] {
         // The kind is the colour whose skin the code names, not the code itself: skin 5 belongs
         // to colour 1. The skin is kept apart in chip_skin, and the node id ends in the skin.
         EXPECT_EQ(E(2, 3).kind, 1);
         EXPECT_EQ(E(2, 3).chip_skin, 5);
         EXPECT_EQ(E(2, 3).present, 1);
         EXPECT_EQ(C(2, 3).holds_element, 1);
         EXPECT_EQ(id(E(2, 3).node), "element_0_5");
         EXPECT_EQ(E(2, 3).node->GetPosition().y, C(2, 3).y);
     }},
    {"a chip of a skin not in play", "normal", "{ element = 2, pos = { 2, 3 } }", {}, [] {
         // Skin 2 belongs to none of the five colours, so the entry leaves the cell as it was:
         // kind -1, no element and no node.
         EXPECT_EQ(E(2, 3).kind, -1);
         EXPECT_EQ(C(2, 3).holds_element, 0);
         EXPECT_EQ(E(2, 3).node, nullptr);
     }},
    {"special elements", "normal",
     "{ element = 15, pos = { 0, 0 } }, { element = 26, pos = { 1, 0 } }, { element = 32, pos = { 2, 0 } },"
     "{ element = 41, pos = { 3, 0 } }, { element = 96, tip = 2, pos = { 4, 0 } }, { element = 97, tip = 1, pos = { 5, 0 } }",
     {}, [] {
         EXPECT_EQ(id(E(0, 0).node), "time");
         EXPECT_EQ(id(E(1, 0).node), "bon_0");
         EXPECT_EQ(id(E(2, 0).node), "bomba_mega");
         EXPECT_EQ(id(E(3, 0).node), "kombo");
         // "tip" is stored as the port number and also ends the node id, so entry port 2 shows
         // port_zakrit_2 and exit port 1 shows port_vihod_1.
         EXPECT_EQ(E(4, 0).port_number, 2);
         EXPECT_EQ(id(E(4, 0).node), "port_zakrit_2");
         EXPECT_EQ(id(E(5, 0).node), "port_vihod_1");
         EXPECT_EQ(total(total_bomb), 2) << "kinds 26..32";
         EXPECT_EQ(total(total_combo), 0) << "the pass never counts kombos";
     }},
    {"goal items count for numbers 0..9 only", "normal",
     "{ element = 18, nom = 3, pos = { 0, 1 } }, { element = 18, nom = 12, pos = { 1, 1 } }", {}, [] {
         EXPECT_EQ(E(0, 1).kind, kind_goal);
         EXPECT_EQ(E(0, 1).goal_number, 3);
         // Number 12 is still placed and keeps its number, but it gets a door's node in place of a
         // gem's and stays out of the total, which is why one goal is counted for two entries.
         EXPECT_EQ(E(1, 1).goal_number, 12);
         EXPECT_EQ(E(0, 1).variant, -1);
         EXPECT_EQ(id(E(0, 1).node), "gem_3");
         EXPECT_EQ(id(E(1, 1).node), "dver_1");
         EXPECT_EQ(total(total_goal), 1);
     }},
    {"a stone draws its variant", "normal", "{ element = 19, pos = { 0, 1 } }", {4}, [] {
         EXPECT_EQ(E(0, 1).kind, kind_stone);
         // The single scripted draw, 4, becomes the variant and also picks the picture kamen_4.
         EXPECT_EQ(E(0, 1).variant, 4);
         EXPECT_EQ(id(E(0, 1).node), "kamen_4");
         EXPECT_EQ(total(total_stone), 1);
     }},
    {"a chest with its prizes", "normal",
     "{ element = 40, pos = { 0, 1 }, score = { 1, 2, 3 }, gold = { 4, 5, 6 }, spec = { 7, 8, 9 },"
     " time = { 10, 11, 12 }, coin = { 13, 14, 15 } }",
     {}, [] {
         // The five tables are laid end to end in the order score, gold, spec, time, coin. Value i
         // sits at 3 * table + position, so the first gold prize, 4, is at index 3 and the last
         // coin prize, 15, at index 14.
         for (int i = 0; i < 15; ++i) EXPECT_EQ(E(0, 1).chest_prize_values[i], i + 1);
         EXPECT_EQ(total(total_chest), 1);
         EXPECT_EQ(id(E(0, 1).node), "sunduk");
     }},
    {"keys and doors", "normal", "{ element = 43, tip_dver = 2, pos = { 0, 1 } }, { element = 44, tip_dver = 3, pos = { 1, 1 } }",
     {}, [] {
         // The same field, tip_dver, numbers both keys and doors; for a key it goes into
         // key_number and picks the node.
         EXPECT_EQ(E(0, 1).key_number, 2);
         EXPECT_EQ(id(E(0, 1).node), "klyuch_2");
         EXPECT_EQ(id(E(1, 1).node), "dver_3");
     }},
    {"a trigger that makes its cells appear", "normal",
     "{ element = 46, effect = 1, cvet = 9, kol_el = 2, cell = { { 6, 6 }, { 7, 6 } }, pos = { 0, 1 } }", {}, [] {
         // The targets are taken off the board at build time: exists drops to 0 while shown stays
         // 1. Slot 1 holds the second pair of the list, { 7, 6 }.
         EXPECT_EQ(E(0, 1).trigger_cell_count, 2);
         EXPECT_EQ(E(0, 1).trigger_cell_columns[1], 7);
         EXPECT_EQ(id(E(0, 1).node), "triger_9");
         EXPECT_EQ(C(6, 6).exists, 0);
         EXPECT_EQ(C(6, 6).shown, 1);
         EXPECT_EQ(C(7, 6).exists, 0);
     }},
    {"a replacing trigger keeps two values a cell", "normal",
     "{ element = 46, effect = 3, cvet = 9, kol_el = 1, cell = { { 6, 6, 22, 5 } }, pos = { 0, 1 } }", {}, [] {
         // Each target here has four numbers: column, row, then the two values kept in the a and b
         // arrays under the same slot. Unlike the appearing trigger, this one leaves its target on
         // the board.
         EXPECT_EQ(E(0, 1).trigger_values_a[0], 22);
         EXPECT_EQ(E(0, 1).trigger_values_b[0], 5);
         EXPECT_EQ(C(6, 6).exists, 1);
     }},
    {"a black chip", "normal", "{ element = 203, pos = { 0, 1 } }", {}, [] {
         // Kind and skin are both 3 only because colour 3 happens to have skin 3; do not read this
         // as the kind being the skin.
         EXPECT_EQ(E(0, 1).kind, 3);
         EXPECT_EQ(E(0, 1).chip_skin, 3);
         EXPECT_EQ(E(0, 1).black, 1);
         EXPECT_EQ(id(E(0, 1).node), "element_bl_0_3");
     }},
    {"black chips that hide a chip, a bonus and a coin", "normal",
     "{ element = 255, pos = { 0, 1 } }, { element = 266, pos = { 1, 1 } }, { element = 271, pos = { 2, 1 } }", {}, [] {
         // What lies inside is already in kind, while the picture is the same black chip for the
         // three, so the node id cannot tell them apart. The hidden bonus, kind 28, counts as a
         // bomb straight away.
         EXPECT_EQ(E(0, 1).kind, 1);
         EXPECT_EQ(E(0, 1).hides_bonus, 1);
         EXPECT_EQ(E(1, 1).kind, 28);
         EXPECT_EQ(E(1, 1).chip_skin, -1);
         EXPECT_EQ(E(2, 1).kind, kind_coin);
         for (int c = 0; c < 3; ++c) EXPECT_EQ(id(E(c, 1).node), "element_bl_0_1");
         EXPECT_EQ(total(total_bomb), 1);
     }},
    {"monoliths and what they hold", "normal",
     std::string("{ element = 81, drag_kam = 0, ver_priza = { 1, 4 }, pos = { 0, 1 }, ") + no_prizes + " }," +
         "{ element = 82, drag_kam = 10, ver_priza = { 0, 1 }, pos = { 1, 1 }, " + no_prizes + " }," +
         "{ element = 83, drag_kam = 11, ver_priza = { 0, 1 }, pos = { 2, 1 }, " + no_prizes + " }," +
         "{ element = 81, drag_kam = 62, ver_priza = { 0, 1 }, pos = { 3, 1 }, " + no_prizes + " }",
     {2}, [] {
         // The element code sets the level and the first number of the node id: 81 gives level 0
         // and monolit_0, 82 gives monolit_1.
         EXPECT_EQ(C(0, 1).monolith_level, 0);
         // With drag_kam 0 the picture is drawn, and the scripted 2 makes monolit_0_2. The other
         // three entries carry their own number: 10 shows picture 12, while 11 keeps picture 0 and
         // goes into hidden_content.
         EXPECT_EQ(E(0, 1).monolith_picture, 2);
         // ver_priza is a pair, the chance first and the range second.
         EXPECT_EQ(E(0, 1).prize_chance, 1);
         EXPECT_EQ(E(0, 1).prize_range, 4);
         EXPECT_EQ(id(C(0, 1).monolith_node), "monolit_0_2");
         EXPECT_EQ(E(1, 1).monolith_picture, 12);
         EXPECT_EQ(id(C(1, 1).monolith_node), "monolit_1_12");
         EXPECT_EQ(E(2, 1).monolith_picture, 0);
         EXPECT_EQ(C(2, 1).hidden_content, 11);
         EXPECT_EQ(id(C(3, 1).monolith_node), "monolit_0_62");
         EXPECT_EQ(total(total_goal), 1) << "only drag_kam 1..10 counts";
         EXPECT_EQ(total(total_monolith), 4);
         EXPECT_EQ(board.monolith_count, 4);
     }},
    {"trigger cells", "normal",
     "{ element = 84, type = 3, pos = { 0, 1 } }, { element = 84, type = 12, el_voz = 20, tip_el = 4, pos = { 1, 1 } },"
     "{ element = 84, type = 14, pos = { 2, 1 } }",
     {}, [] {
         // A trigger cell is built as a monolith of level 0 with a flag on top, so it uses
         // monolith_node for its picture and adds to the monolith total.
         EXPECT_EQ(C(0, 1).trigger_cell, 1);
         EXPECT_EQ(C(0, 1).monolith_level, 0);
         EXPECT_EQ(id(C(0, 1).monolith_node), "monolit_sign_3");
         EXPECT_EQ(id(C(1, 1).monolith_node), "monolit_mega");
         // el_voz and tip_el land in slot 0 of the same two arrays that a replacing trigger uses
         // for its targets.
         EXPECT_EQ(E(1, 1).trigger_values_a[0], 20);
         EXPECT_EQ(E(1, 1).trigger_values_b[0], 4);
         EXPECT_EQ(id(C(2, 1).monolith_node), "monolit_meduza");
         // The total and monolith_count part ways here: the medusa is in the total of 3 but not in
         // the count of 2. Code that needs one must not take the other.
         EXPECT_EQ(total(total_monolith), 3);
         EXPECT_EQ(total(total_meduza), 1);
         EXPECT_EQ(board.monolith_count, 2) << "the medusa is no monolith to clear";
     }},
    {"locks", "normal", "{ element = 91, pos = { 0, 1 } }, { element = 95, pos = { 1, 1 } }", {}, [] {
         // A lock's hits are its code less 90: 91 gives 1 here, and the cases further down get 2
         // from 92 and 3 from 93. The node number is one less than the hits, so 91 shows zamok_0.
         EXPECT_EQ(C(0, 1).lock_hits, 1);
         EXPECT_EQ(id(C(0, 1).lock_node), "zamok_0");
         EXPECT_EQ(id(C(1, 1).lock_node), "zamok_4");
     }},
    {"overlays", "normal",
     "{ element = 99, type = 0, pos = { 0, 1 } }, { element = 99, type = 4, pos = { 1, 1 } },"
     "{ element = 99, type = 11, pos = { 2, 1 } }",
     {}, [] {
         // Overlay kind 0 is a real overlay, the one with node pero, so has_overlay is what tells
         // it from a chip without any.
         EXPECT_EQ(E(0, 1).has_overlay, 1);
         EXPECT_EQ(E(0, 1).overlay_kind, 0);
         EXPECT_EQ(id(E(0, 1).overlay_node), "pero");
         EXPECT_EQ(id(E(1, 1).overlay_node), "sign_4");
         EXPECT_EQ(E(2, 1).overlay_kind, 11);
         EXPECT_EQ(total(total_phoenix), 1);
     }},
    {"clouds drawn twice on one cell and a mega monolith", "normal",
     "{ element = 85, pos = { 0, 1 } }, { element = 85, pos = { 0, 1 } }, { element = 86, pos = { 1, 1 } }", {2, 5},
     [] {
         EXPECT_EQ(C(0, 1).cloud, 0);
         // The later entry on the cell wins: its draw of 5 names the node cloud_5, and the stored
         // variant is one lower, 4.
         EXPECT_EQ(C(0, 1).cloud_variant, 4);
         EXPECT_EQ(id(C(0, 1).cloud_node), "cloud_5");
         EXPECT_EQ(C(1, 1).cloud, 1);
         EXPECT_EQ(id(C(1, 1).cloud_node), "monolit_mega");
         // The total is 2 although three entries are listed.
         EXPECT_EQ(total(total_cloud), 2);
     }},
    {"an empty cell and an element without a node", "normal",
     "{ element = 1, pos = { 0, 1 } }, { element = 100, pos = { 0, 1 } }, { element = 300, pos = { 1, 1 } }", {}, [] {
         // Code 100 marks the cell to be kept empty without undoing the chip entry before it: kind
         // 0 is still there from skin 1.
         EXPECT_EQ(board.keep_empty[field_index(0, 1)], 1);
         EXPECT_EQ(E(0, 1).kind, 0);
         EXPECT_EQ(C(1, 1).holds_element, 1);
         // Code 300 has nothing to show, yet the cell counts as holding an element. Kind 0 alone
         // therefore does not prove a chip; the skin of -1 and the null node do the telling.
         EXPECT_EQ(E(1, 1).kind, 0);
         EXPECT_EQ(E(1, 1).chip_skin, -1);
         EXPECT_EQ(E(1, 1).node, nullptr);
     }},
    {"a lock adds to a chip in either order", "normal",
     "{ element = 1, pos = { 0, 1 } }, { element = 93, pos = { 0, 1 } }, { element = 92, pos = { 1, 1 } },"
     "{ element = 5, pos = { 1, 1 } }",
     {}, [] {
         // Lock and chip live in different records, the cell and the element, so neither entry
         // overwrites the other whichever comes first.
         EXPECT_EQ(E(0, 1).kind, 0);
         EXPECT_EQ(C(0, 1).lock_hits, 3);
         EXPECT_EQ(E(1, 1).kind, 1);
         EXPECT_EQ(C(1, 1).lock_hits, 2);
     }},
    {"a monolith after a chip is ignored, a chip after a monolith lies on it", "normal",
     std::string("{ element = 1, pos = { 0, 1 } }, { element = 82, drag_kam = 0, ver_priza = { 0, 1 }, pos = { 0, 1 }, ") +
         no_prizes + " }, { element = 82, drag_kam = 0, ver_priza = { 0, 1 }, pos = { 1, 1 }, " + no_prizes +
         " }, { element = 1, pos = { 1, 1 } }",
     {}, [] {
         // Order matters for this pair. The chip placed first keeps the monolith out, and the
         // refused one is not counted either, hence a total of 1 for two monolith entries.
         EXPECT_EQ(C(0, 1).monolith_level, -1);
         EXPECT_EQ(C(1, 1).monolith_level, 1);
         EXPECT_EQ(E(1, 1).kind, 0);
         EXPECT_EQ(total(total_monolith), 1);
     }},
    {"a lock clears a monolith placed before it", "normal",
     std::string("{ element = 81, drag_kam = 0, ver_priza = { 0, 1 }, pos = { 0, 1 }, ") + no_prizes +
         " }, { element = 92, pos = { 0, 1 } }",
     {}, [] {
         EXPECT_EQ(C(0, 1).monolith_level, -1);
         EXPECT_EQ(C(0, 1).lock_hits, 2);
         // The monolith was counted when placed, and the lock that removes it does not take it off
         // again, so the total can exceed the monoliths standing.
         EXPECT_EQ(total(total_monolith), 1);
     }},
    {"a later chip entry sets kind and skin again, earlier flags stay", "normal",
     "{ element = 203, pos = { 0, 1 } }, { element = 5, pos = { 0, 1 } }", {}, [] {
         EXPECT_EQ(E(0, 1).kind, 1);
         EXPECT_EQ(E(0, 1).chip_skin, 5);
         // Only kind and skin are replaced. The black flag and the node of the first entry remain,
         // so the picture still shows skin 3 while chip_skin says 5.
         EXPECT_EQ(E(0, 1).black, 1);
         EXPECT_EQ(id(E(0, 1).node), "element_bl_0_3");
     }},
    {"weapon cells by preset", "weapon", "{ element = 99, type = 0, pos = { 0, 1 } }, { element = 99, type = 11, pos = { 1, 1 } }",
     {}, [] {
         // In weapon mode the overlay entries mean something else: type 0 becomes a hidden cell of
         // the flyouts and leaves the element bare, and type 11 becomes the "eye" with kind 0 and
         // adds no phoenix.
         EXPECT_EQ(res_flyouts.hidden_count, 1);
         // The extra parentheses keep the commas inside the braces from splitting the macro's
         // arguments.
         EXPECT_EQ((std::array<int, 2>{res_flyouts.hidden[0].column, res_flyouts.hidden[0].row}), (std::array<int, 2>{0, 1}));
         EXPECT_EQ(E(0, 1).has_overlay, 0);
         EXPECT_EQ(total(total_phoenix), 0);
         EXPECT_EQ(id(E(1, 1).overlay_node), "eye");
         EXPECT_EQ(E(1, 1).overlay_kind, 0);
     }},
    {"puzzle cells: a lone two-hit lock stays empty, a chip or a three-hit lock does not", "puzzle",
     "{ element = 92, pos = { 0, 1 } }, { element = 93, pos = { 1, 1 } }, { element = 1, pos = { 2, 1 } }", {}, [] {
         // Cell (3, 1) has no entry at all, and it too is kept empty: in puzzle mode that is the
         // starting state, which a chip or a lock of three hits lifts and a lock of two does not.
         EXPECT_EQ(board.keep_empty[field_index(0, 1)], 1);
         EXPECT_EQ(board.keep_empty[field_index(1, 1)], 0);
         EXPECT_EQ(board.keep_empty[field_index(2, 1)], 0);
         EXPECT_EQ(board.keep_empty[field_index(3, 1)], 1);
     }},
};

using FieldPresetsTest = BoardFixture;

// Runs the table above. The mode is set before the flyouts are loaded and the level is built, and
// the draws are replaced for each case, so the order of these steps must stay.
TEST_F(FieldPresetsTest, EveryCodeFamilyByMode) {
    for (const preset_case& c : preset_cases) {
        // Names the case in each failure, since the checks are lambdas whose line alone does not
        // tell which build they ran after.
        SCOPED_TRACE(c.what);
        // Node slots outlive a build, as they do from level to level; each case starts bare.
        game_field_destroy();
        level_mode = c.mode;
        res_flyouts_load();
        draws_.assign(c.draws.begin(), c.draws.end());
        Level("predefined_element = { " + c.presets + " }");
        // An assertion, because the checks follow node and cell state that a failed build would
        // not have set. It ends the whole loop, not just this case.
        ASSERT_TRUE(Build());
        c.check();
        EXPECT_TRUE(draws_.empty()) << "every scripted draw used";
    }
}

// Bad entries must cost only themselves: the build still succeeds, each one is logged once, and
// the cells they aimed at stay empty.
TEST_F(FieldPresetsTest, EntriesOffTheBoardOrWithBadNumbersAreRefusedAndLogged) {
    // Column 16 is the first past the right edge and row -1 the first above the top. Door numbers
    // 0 and 4 sit just outside 1..3 on either side.
    Level("predefined_element = {"
          " { element = 1, pos = { 16, 0 } }, { element = 1, pos = { 0, -1 } },"
          " { element = 43, tip_dver = 0, pos = { 1, 1 } }, { element = 44, tip_dver = 4, pos = { 2, 1 } },"
          " { element = 46, effect = 1, cvet = 9, kol_el = 5, cell = { { 4, 4 }, { 20, 4 }, { 5, 5 } }, pos = { 3, 1 } } }");
    ASSERT_TRUE(Build());
    // The index in the message counts from 1, as in the script's list, so the first entry is [1].
    EXPECT_EQ(LogLines("level [test_level]: predefined_element[1] (element 1 at 16, 0) is off the board"), 1);
    EXPECT_EQ(LogLines("level [test_level]: predefined_element[2] (element 1 at 0, -1) is off the board"), 1);
    EXPECT_EQ(LogLines("(element 43 at 1, 1) has a key or door number outside 1..3"), 1);
    EXPECT_EQ(LogLines("(element 44 at 2, 1) has a key or door number outside 1..3"), 1);
    EXPECT_EQ(C(1, 1).holds_element, 0);
    EXPECT_EQ(C(2, 1).holds_element, 0);
    // "kol_el" is held to the cells listed, and a target off the board is left out.
    EXPECT_EQ(LogLines("(element 46 at 20, 4) names a target cell off the board"), 1);
    // Five targets are claimed, three are listed and one of those is off the board, which leaves
    // 2. The kept ones close up: { 5, 5 } moves from third place to slot 1.
    EXPECT_EQ(E(3, 1).trigger_cell_count, 2);
    EXPECT_EQ(E(3, 1).trigger_cell_columns[1], 5);
    // A target listed after the refused one is still taken off the board to wait for its trigger.
    EXPECT_EQ(C(5, 5).exists, 0);
}

}  // namespace
