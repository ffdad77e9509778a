// Node names chosen from cell and element state, per kind and level mode, and the check that
// refuses a level whose tables the build would miss.
#include "board_fixture.h"

#include "player_progress.h"

#include <functional>

namespace {

using field_test::BoardFixture;

// One row of the tables below: put changes the reset cell, its element or the global level state,
// then the builder runs, and expected is the id of the node found in the slot. A row's own changes
// win over the defaults because they come last.
struct name_case {
    const char* what;
    std::function<void(field_cell&, field_element&)> put;
    const char* expected;
};

void goal(field_element& e, int number) {
    e.kind = kind_goal;
    e.goal_number = number;
}

// The rows that set several conditions at once show which wins: goal numbers 10 and 12 keep their
// own nodes in an object level, and 12 does so in a castle level too.
const std::vector<name_case> element_cases = {
    {"plain chip", [](field_cell&, field_element& e) { e.kind = 2, e.chip_skin = 9; }, "element_0_9"},
    {"emerald", [](field_cell&, field_element& e) { e.kind = 11; }, "izumrud_1"},
    {"lightning bonus", [](field_cell&, field_element& e) { e.kind = 29; }, "bon_3"},
    {"magnet", [](field_cell&, field_element& e) { e.kind = 20; }, "bon_magnit"},
    {"coin bundle", [](field_cell&, field_element& e) { e.kind = 36; }, "moneta_sv"},
    {"key", [](field_cell&, field_element& e) { e.kind = 43, e.key_number = 3; }, "klyuch_3"},
    {"trigger", [](field_cell&, field_element& e) { e.kind = 46, e.trigger_skin = 7; }, "triger_7"},
    {"goal item", [](field_cell&, field_element& e) { goal(e, 4); }, "gem_4"},
    {"the first chapter's second level", [](field_cell&, field_element& e) {
         player_progress.level_common = 1;
         goal(e, 4);
     }, "gem_a_4"},
    {"crash level without levels_crash", [](field_cell&, field_element& e) {
         level_mode = "crash";
         goal(e, 2);
     }, "gem_2"},
    {"crash level", [](field_cell&, field_element& e) {
         level_mode = "crash";
         // The goal number counts from 0 and the Lua list from 1, so number 1 takes the second
         // entry, part_b. The list is looked up under the level's name, test_level.
         game_script().DoLuaString("levels_crash = { test_level = { gamefield_part_node = { 'part_a', 'part_b' } } }");
         goal(e, 1);
     }, "part_b"},
    {"castle level", [](field_cell&, field_element& e) {
         castle_level_flag = true;
         goal(e, 4);
     }, "g_laureal_gf"},
    {"object level", [](field_cell&, field_element& e) {
         level_mode = "object";
         player_progress.chapter = 2;
         goal(e, 4);
     }, "g_object_3_gf"},
    {"the medusa's sword", [](field_cell&, field_element& e) {
         level_mode = "object";
         goal(e, 10);
     }, "g_sword_gf"},
    {"a door as goal item, over castle and object", [](field_cell&, field_element& e) {
         castle_level_flag = true;
         level_mode = "object";
         goal(e, 12);
     }, "dver_1"},
    {"chest", [](field_cell&, field_element& e) { e.kind = 40; }, "sunduk"},
    {"chest in a battle", [](field_cell&, field_element& e) {
         level_mode = "battle";
         e.kind = 40;
     }, "g_battle_gf"},
    {"a kind without a node keeps the old one", [](field_cell&, field_element& e) { e.kind = 9; }, "old"},
};

// The plain name is made of the monolith level and the picture, so level 2 with picture 7 is
// monolit_2_7. Level -1 gives the empty node, and a trigger cell goes by its type instead.
const std::vector<name_case> monolith_cases = {
    {"no monolith", [](field_cell& c, field_element&) { c.monolith_level = -1; }, "empty"},
    {"level 2", [](field_cell& c, field_element& e) { c.monolith_level = 2, e.monolith_picture = 7; }, "monolit_2_7"},
    {"castle picture 3", [](field_cell& c, field_element& e) {
         castle_level_flag = true;
         c.monolith_level = 1, e.monolith_picture = 3;
     }, "monolit_1_91"},
    {"trigger type 0", [](field_cell& c, field_element&) { c.trigger_cell = 1, c.trigger_type = 0, c.monolith_level = 0; },
     "monolit_mega"},
    {"trigger type 12, charge 2, no monolith left", [](field_cell& c, field_element&) {
         c.trigger_cell = 1, c.trigger_type = 12, c.trigger_charge = 2, c.monolith_level = -1;
     }, "empty"},
    {"trigger type 12, charge 5 keeps its node", [](field_cell& c, field_element&) {
         c.trigger_cell = 1, c.trigger_type = 12, c.trigger_charge = 5, c.monolith_level = 0;
     }, "old"},
    {"trigger type 7", [](field_cell& c, field_element&) { c.trigger_cell = 1, c.trigger_type = 7; }, "monolit_sign_7"},
};

class CellNodesTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        ASSERT_TRUE(Build());
        // The record is reset whole and level_common moved off 1, the value with goal item names
        // of its own.
        player_progress = player_progress_record();
        player_progress.level_common = 3;
    }

    // Each case from a fresh cell (2, 2) whose nodes are "old", in a normal level.
    void Expect(const std::vector<name_case>& cases, void (game_field::*build)(int, int),
                std::function<vorn_engine::NodePtr()> slot) {
        for (const name_case& c : cases) {
            level_mode = "normal";
            castle_level_flag = false;
            player_progress.chapter = 0;
            player_progress.level_common = 3;
            game_script().DoLuaString("levels_crash = nil");
            field_cell& cell = board.cell(2, 2);
            field_element& e = board.element(2, 2);
            e = field_element();
            // Of the cell's own fields just the trigger flag and the monolith node are reset:
            // monolith_level, trigger_type and trigger_charge keep the value of the row before, so
            // a row has to set those it depends on.
            cell.trigger_cell = 0;
            // Both slots hold a known node beforehand, so a builder that assigns nothing shows up
            // as "old" instead of passing for one that made a node.
            e.node = cell.monolith_node = vorn_engine::GetNodeByName("old");
            c.put(cell, e);
            (board.*build)(2, 2);
            EXPECT_EQ(Id(slot()), c.expected) << c.what;
        }
    }
};

TEST_F(CellNodesTest, ElementNodeNamesByKindAndMode) {
    Expect(element_cases, &game_field::field_cell_node_build, [] { return board.element(2, 2).node; });
}

TEST_F(CellNodesTest, MonolithNodeNamesByLevelTypeAndCharge) {
    Expect(monolith_cases, &game_field::field_monolith_node_build, [] { return board.cell(2, 2).monolith_node; });
    // The last row built a new node, monolit_sign_7, and this checks that the builder also placed
    // it at the cell's x.
    EXPECT_EQ(board.cell(2, 2).monolith_node->GetPosition().x, board.cell(2, 2).x);
}

TEST_F(CellNodesTest, AStoneKeepsTheVariantDrawnAtItsFirstBuild) {
    field_element& e = board.element(3, 3);
    e.kind = kind_stone;
    e.variant = -1;
    // The first build finds variant -1 and takes the 3; the second finds a variant and leaves the
    // 1 in the queue, hence one draw left.
    draws_ = {3, 1};
    board.field_cell_node_build(3, 3);
    board.field_cell_node_build(3, 3);
    EXPECT_EQ(e.variant, 3);
    EXPECT_EQ(Id(e.node), "kamen_3");
    EXPECT_EQ(draws_.size(), 1u);
}

// A refusal shows as the element's mark being cleared. Kind 26 is turned away by the first builder
// and accepted by the second, which in its turn refuses a chest.
TEST_F(CellNodesTest, BlackChipBuildersTakeOnlyTheirKinds) {
    field_element& e = board.element(3, 3);
    e = field_element();
    e.kind = 26;
    e.black = 1;
    board.field_blackchip_appear(3, 3, true);
    EXPECT_EQ(e.black, 0) << "not a plain chip";
    e.kind = kind_chest;
    e.hides_bonus = 1;
    board.field_blackchip_place(3, 3, true);
    EXPECT_EQ(e.hides_bonus, 0);
    e.kind = 26;
    e.hides_bonus = 1;
    board.field_blackchip_place(3, 3, false);
    EXPECT_EQ(Id(e.node), "element_bl_0_1");
    EXPECT_EQ(board.effect_layer.nodes[node_instance_find(board.effect_layer, board.effect_layer.id_counter)]->GetId(),
              "ch_f_poyavl_rom_1");
}

// tables is Lua run over the defaults, level is the level's own Lua, and missing is the path the
// log must name.
struct broken_level {
    const char* what;
    const char* tables;
    const char* level;
    const char* missing;
};

// What a level needs depends on its presets: element 3 asks for chip skins, 40 for gold, 81 for
// ver_priza and 46 for a cell list whose entries are tables.
const broken_level broken_levels[] = {
    {"no start position", "levels_startxy = {}", "", "levels_startxy"},
    {"no chip table", "levels_chips = nil", "", "levels_chips"},
    {"no refill table", "levels_ver = { other = {} }", "", "levels_ver"},
    {"no tiles", "", "tiles = nil", "tiles"},
    {"a row of tiles missing", "", "tiles.yy_7 = nil", "tiles.yy_7"},
    {"a preset that is no table", "", "predefined_element = { 5 }", "predefined_element[1]"},
    {"a preset without a position", "", "predefined_element = { { element = 15 } }", "predefined_element[1].pos"},
    {"a chip without skins", "levels_chips = { test_level = { num = 2 } }",
     "predefined_element = { { element = 3, pos = { 1, 1 } } }", "levels_chips.skin"},
    {"a chest without its gold", "",
     "predefined_element = { { element = 40, pos = { 1, 1 }, score = {}, spec = {}, time = {}, coin = {} } }",
     "predefined_element[1].gold"},
    {"a monolith without its prize chance", "",
     "predefined_element = { { element = 81, pos = { 1, 1 }, score = {}, gold = {}, spec = {}, time = {}, coin = {} } }",
     "predefined_element[1].ver_priza"},
    {"a trigger without its cells", "", "predefined_element = { { element = 46, kol_el = 2, pos = { 1, 1 } } }",
     "predefined_element[1].cell"},
    {"a trigger cell that is no table", "",
     "predefined_element = { { element = 46, kol_el = 1, cell = { 7 }, pos = { 1, 1 } } }",
     "predefined_element[1].cell[1]"},
};

using FieldLevelCheckTest = BoardFixture;

TEST_F(FieldLevelCheckTest, MalformedLevelsAreRefusedWithTheMissingTable) {
    for (const broken_level& b : broken_levels) {
        // The defaults run again before each row, since a row overwrites globals such as
        // levels_chips that the next row needs whole.
        Tables(field_test::default_tables);
        Tables(b.tables);
        Level(b.level);
        EXPECT_FALSE(Build()) << b.what;
        // The count covers the whole test's log, so every row must name a path of its own; the
        // closing bracket keeps levels_chips apart from levels_chips.skin.
        EXPECT_EQ(LogLines(std::string("level [test_level]: table [") + b.missing + "] is missing"), 1) << b.what;
    }
    // A level without presets is whole.
    Tables(field_test::default_tables);
    // Success with the defaults shows that the refusals above come from the rows and not from the
    // tables they start from.
    Level("");
    EXPECT_TRUE(Build());
}

}  // namespace
