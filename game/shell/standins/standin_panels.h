// Stand-ins for the level's panels that are not built yet: the menu, top, resources, heroes,
// weapon and battle monster panels. Each step reports its call. In play F raises the fail
// request (the resources panel's timer stand-in), W the win request of a battle level (its
// beaten monster); Escape opens the in-game menu.
#pragma once

#include "cover_manager.h"

#include <string>

// _G_INT_MENU: view mode shows the background with every panel slid out.
struct menu_panel_record {
    bool view_mode = false;
};
extern menu_panel_record menu_panel;

// _G_INT_RES: the result amount the win sets, the level time, the gold counter and the gold
// still to be counted, the parts of the level's goal item, the gold fly-outs in flight.
struct res_panel_record {
    int level_result_amount = 0;
    int time_used_ms = 0;
    int time_limit_ms = 0;
    int pending_gold = 0;
    float time_left_ms = 0;
    int gold_counter = 0;
    int part_count = 0;
    int flyouts_in_flight = 0;
};
extern res_panel_record res_panel;

// The heroes panel's hover covers.
extern cover_manager hero_panel_covers;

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

void res_panel_load();
void res_panel_update();
void res_panel_render();
void res_panel_view_show();
void res_panel_view_hide();
void res_panel_start_show();
void res_panel_win_hide();
void res_panel_fail_hide();
// The shown gold counter's text.
void res_panel_gold_text_set(int gold);

void heroes_load();
void heroes_frame();
void heroes_update();
void heroes_render();
void heroes_render_covers();
void heroes_show();
void heroes_hide();
void heroes_level_exit();
// A hero power is armed or running.
bool heroes_power_busy();
// The id of the panel's first hero ("h01_ger" when Zeus is not among them).
std::string heroes_first_hero_id();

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
