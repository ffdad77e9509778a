// Stand-ins for the level's panels that are not built yet: the menu, top, resources,
// weapon and battle monster panels. Each step reports its call. In play W raises the win
// request of a battle level (its beaten monster); Escape opens the in-game menu.
#pragma once

#include "cover_manager.h"

#include <string>

// _G_INT_MENU: view mode shows the background with every panel slid out.
struct menu_panel_record {
    bool view_mode = false;
};
extern menu_panel_record menu_panel;

// The resources panel's gold and part fly-outs are not built: at load their weapon cells
// empty and the level's amount arrives as the panel's pending gold or, in a level of parts, as its parts placed; no
// fly-out is ever in flight unless a test says so.
void res_panel_flyouts_load();
bool res_panel_gold_flying();

void menu_panel_load();
void menu_panel_frame();
void menu_panel_render();
void menu_panel_show();
void menu_panel_hide();
void menu_panel_show_mask_on();
void menu_panel_hide_mask_off();

void up_panel_load();
void up_panel_render();
void up_panel_show();
void up_panel_hide();
void up_panel_show_end();
void up_panel_hide_end();

void weapon_panel_load();
void weapon_panel_show();
void weapon_panel_hide();
void weapon_panel_start_show();
void weapon_panel_end_hide();

void battle_monster_load();
void battle_update();
void battle_monster_render();
void battle_monster_show();
void battle_monster_hide();
void battle_monster_start_show();
void battle_monster_end_hide();
