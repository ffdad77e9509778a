// The table of task kinds and the rules of the kinds whose look depends on the level.
#include "task_kinds.h"

#include "game_field.h"
#include "game_settings.h"
#include "id_tables.h"
#include "level_state.h"
#include "player_progress.h"
#include "res_flyouts.h"

#include <boost/format.hpp>

namespace {

// Where an `all` task's target comes from.
enum all_source { from_board, fixed_zero, fixed_hundred, from_hidden_cells };

// One kind's words and the rule for its `all` target. A %1% in the strings is filled by
// task_look_for with param + 1. `total` is read only when the source is from_board, so in the
// other rows its total_tile has no effect.
struct task_kind_row {
    const char* cover;
    const char* icon;
    const char* all_key;
    const char* num_key;
    all_source source;
    target_total total;
};

// Stands at index 0, which is no kind, and at index 4, so that a kind is its own index in the
// table. Kind 4 still passes task_kind_valid: it gets an empty look and an `all` target of 0.
const task_kind_row no_row = {"", "", "", "", fixed_zero, total_tile};

// Kinds 1..18; kind 2's look goes by the mode, kinds 8, 10 and 17 have rules of their own.
const task_kind_row kind_rows[task_kind_last + 1] = {
    no_row,
    {"tile", "g_int_task_icon_tile", "task_tile_all_desc2", "task_tile_num_desc2", from_board, total_tile},
    {"", "", "", "", from_board, total_goal},
    {"monolith", "g_int_task_icon_monolith", "task_monolith_all_desc2", "task_monolith_num_desc2", from_board,
     total_monolith},
    no_row,
    {"chest", "g_int_task_icon_chest", "task_chest_all_desc2", "task_chest_num_desc2", from_board, total_chest},
    {"phoenix", "g_int_task_icon_phoenix", "task_phoenix_all_desc2", "task_phoenix_num_desc2", from_board,
     total_phoenix},
    {"coin", "g_int_task_icon_coin", "task_coin_num_desc2", "task_coin_num_desc2", fixed_zero, total_tile},
    {"chip_%1%", "g_int_task_icon_chip_%1%", "task_chip_%1%_num_desc2", "task_chip_%1%_num_desc2", fixed_zero,
     total_tile},
    {"stone", "g_int_task_icon_stone", "task_stone_all_desc2", "task_stone_num_desc2", from_board, total_stone},
    {"hero_%1%", "g_int_task_icon_hero_%1%", "", "", fixed_zero, total_tile},
    {"bomb", "g_int_task_icon_bomb", "task_bomb_all_desc2", "task_bomb_num_desc2", from_board, total_bomb},
    {"combo", "g_int_task_icon_combo", "task_combo_all_desc2", "task_combo_num_desc2", from_board, total_combo},
    {"score", "g_int_task_icon_score", "task_score_num_desc2", "task_score_num_desc2", fixed_hundred, total_tile},
    {"gold", "g_int_task_icon_gold", "task_gold_num_desc2", "task_gold_num_desc2", fixed_hundred, total_tile},
    {"meduza", "g_int_task_icon_meduza", "task_meduza_all_desc2", "task_meduza_num_desc2", from_board, total_meduza},
    {"cloud", "g_int_task_icon_cloud", "task_cloud_all_desc2", "task_cloud_num_desc2", from_board, total_cloud},
    {"weapon", "g_int_task_icon_weapon", "task_weapon_all_desc2", "task_weapon_all_desc2", from_hidden_cells,
     total_tile},
    {"bomb", "g_int_task_icon_bomb", "task_bomb_all_desc2", "task_bomb_num_desc2", fixed_zero, total_tile},
};

std::string with_number(const char* pattern, int number) {
    // boost::format throws when it is fed an argument the pattern has no place for, so plain words
    // go back untouched. "chip_%1%" with 3 gives "chip_3", "tile" stays "tile".
    if (std::string(pattern).find("%1%") == std::string::npos) return pattern;
    return (boost::format(pattern) % number).str();
}

// Only the gem has separate texts for `all` and for a number; the star, the objects and the crash
// use their one key for both.
task_look goal_look(bool all) {
    const bool castle = castle_level_flag && !gallery_battle_flag;
    if ((level_mode == "normal" || level_mode == "puzzle") && castle)
        return {"star", "g_int_task_icon_star", "task_star_all_desc2"};
    if (level_mode == "normal" || level_mode == "puzzle")
        return {"gem", "g_int_task_icon_gem", all ? "task_gem_all_desc2" : "task_gem_num_desc2"};
    if (level_mode == "object") {
        // Chapters count from 0 and the objects' names from 1: chapter 0 shows object_1.
        const int object = player_progress.chapter + 1;
        return {with_number("object_%1%", object), with_number("g_int_task_icon_object_%1%", object),
                with_number("task_object_%1%_all_desc2", object)};
    }
    if (level_mode == "crash") return {"crash", "g_int_task_icon_crash", "task_crash_all_desc2"};
    // In a mode not listed above all three strings stay empty.
    return {};
}

// Of the three plural rules the last that holds names the key; none leaves it empty.
std::string hero_description_key(int hero, int target) {
    const game_settings_record& s = game_settings;
    int rule = 0;
    // The tests run in rising order and each may overwrite the one before. With nums_rule_1 at {2,
    // 4} and nums_rule_2 at 5, a target of 1 gives rule 1, 3 gives rule 2 and 7 gives rule 3; hero
    // 1 with target 7 then reads task_hero_1_num_desc2_3.
    if (target == 1) rule = 1;
    if (target >= s.nums_rule_1[0] && target <= s.nums_rule_1[1]) rule = 2;
    if (target >= s.nums_rule_2) rule = 3;
    if (rule == 0) return std::string();
    return (boost::format("task_hero_%1%_num_desc2_%2%") % hero % rule).str();
}

bool first_level_of_game() { return player_progress.chapter == 0 && player_progress.level_common == 0; }

}  // namespace

// Both readers of kind_rows ask this before they index the table.
bool task_kind_valid(int kind) { return kind >= task_kind_first && kind <= task_kind_last; }

// read_entry holds param below this count, and the panel's chips and heroes arrays are sized by
// the same two constants.
int task_sub_id_count(int kind) {
    if (kind == task_chip) return task_chip_colours;
    return kind == task_hero ? task_heroes : 0;
}

task_look task_look_for(int kind, int param, int target, bool all) {
    if (!task_kind_valid(kind)) return {};
    // Must come before the table lookup, since the row of kind 2 holds only empty strings.
    if (kind == task_goal) return goal_look(all);
    if (kind == task_weapon && first_level_of_game())
        return {"weapon_start", "g_int_task_icon_weapon", "task_weapon_all_desc_start"};
    const task_kind_row& row = kind_rows[kind];
    // The cover goes by the hero's name, looked up with the sub-id from 0, while icon and text
    // count from 1: param 0 takes g_int_task_icon_hero_1. Here alone the target shapes the key,
    // and `all` plays no part.
    if (kind == task_hero) return {"hero_" + hero_name(param), with_number(row.icon, param + 1),
                                   hero_description_key(param + 1, target)};
    // param + 1 changes only strings that carry a %1%. For chips, param 2 gives chip_3 and
    // task_chip_3_num_desc2.
    return {with_number(row.cover, param + 1), with_number(row.icon, param + 1),
            with_number(all ? row.all_key : row.num_key, param + 1)};
}

int task_all_target(int kind) {
    if (!task_kind_valid(kind)) return 0;
    const task_kind_row& row = kind_rows[kind];
    switch (row.source) {
        // The count as it stands at the call. The slot keeps the number, so a later change of the
        // board's totals does not move its target.
        case from_board: return board.target_totals[row.total];
        case fixed_hundred: return 100;
        case from_hidden_cells: return res_flyouts.hidden_count;
        // A target of 0 is already met by a total of 0, so such a slot completes at its first
        // update.
        case fixed_zero: break;
    }
    return 0;
}
