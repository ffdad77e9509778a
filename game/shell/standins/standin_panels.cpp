/*
 * Stands in for the level's panels, mostly by reporting their calls, while a few steps act on the
 * level itself. menu_panel_frame opens the in-game menu, battle_update raises the win request on
 * the level interface, and res_panel_flyouts_load hands the level's amount to the resources panel.
 * That load reads the level's mode, castle flag and amount, so these must be set before it runs.
 */
#include "standin_panels.h"

#include "ingame_menu.h"
#include "key_sets.h"
#include "level_interface.h"
#include "level_services.h"
#include "level_state.h"
#include "res_panel.h"
#include "screen_table.h"
#include "standin_level_services.h"
#include "standin_level_windows.h"
#include "standin_record.h"

menu_panel_record menu_panel;

namespace {

// W acts only while the player may play.
bool win_released() {
    // Static, so the key group is built once, on the first call.
    static const vorn_engine::KeyGroup win = key_group({'W'});
    // A release of W while play is disabled is not remembered for later.
    return level_play_enabled && win.AnyReleased();
}

}  // namespace

void menu_panel_load() { standin_record("menu_panel_load"); }
void menu_panel_frame() {
    standin_record("menu_panel_frame");
    // Without the active check, Escape would open the menu again while it is already up.
    if (keys_cancel.AnyReleased() && !screen_is_active(screen_ingame_menu)) A4_Open(0);
}
void menu_panel_render() { standin_record("menu_panel_render"); }
void menu_panel_show() { standin_record("menu_panel_show"); }
void menu_panel_hide() { standin_record("menu_panel_hide"); }
void menu_panel_show_mask_on() { standin_record("menu_panel_show_mask_on"); }
void menu_panel_hide_mask_off() { standin_record("menu_panel_hide_mask_off"); }

// The top panel's stand-in shows nothing: the level's internal name and keys are no player's.
void up_panel_load() { standin_record("up_panel_load"); }
void up_panel_render() { standin_record("up_panel_render"); }
void up_panel_show() { standin_record("up_panel_show"); }
void up_panel_hide() { standin_record("up_panel_hide"); }
void up_panel_show_end() { standin_record("up_panel_show_end"); }
void up_panel_hide_end() { standin_record("up_panel_hide_end"); }

void res_panel_flyouts_load() {
    // A fresh list, so no cells of an earlier level remain.
    weapon_cells = weapon_cell_list();
    // The castle flag or one of three modes makes this a level of parts, and the conditional below
    // picks the field that takes the amount. In mode "crash" with an amount of 5, parts_placed
    // becomes 5 and gold_pending keeps its value.
    const bool parts = castle_level_flag || level_mode == "object" || level_mode == "crash" || level_mode == "weapon";
    (parts ? res_panel.parts_placed : res_panel.gold_pending) = level_resource_amount;
}
bool res_panel_gold_flying() { return standin_answers.gold_flying; }

void weapon_panel_load() { standin_record("weapon_panel_load"); }
void weapon_panel_show() { standin_record("weapon_panel_show"); }
void weapon_panel_hide() { standin_record("weapon_panel_hide"); }
void weapon_panel_start_show() { standin_record("weapon_panel_start_show"); }
void weapon_panel_end_hide() { standin_record("weapon_panel_end_hide"); }

void battle_monster_load() { standin_record("battle_monster_load"); }
// W beats the monster of a battle level; a board level is won through its tasks.
void battle_update() {
    standin_record("battle_update");
    // The mode is tested first, so W is not polled outside battle levels. The request is only
    // raised here; clearing it is left to other code.
    if (level_mode == "battle" && win_released()) level_interface.win_request = true;
}
void battle_monster_render() { standin_record("battle_monster_render"); }
void battle_monster_show() { standin_record("battle_monster_show"); }
void battle_monster_hide() { standin_record("battle_monster_hide"); }
void battle_monster_start_show() { standin_record("battle_monster_start_show"); }
void battle_monster_end_hide() { standin_record("battle_monster_end_hide"); }
