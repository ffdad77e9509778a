// The battle weapon panel _G_BATTLE_WEAPON: driven with the other panels in every level and
// shown in none; its load leaves it unloaded, so every request does nothing.
#pragma once

struct weapon_panel_record {
    bool loaded = false;
};
extern weapon_panel_record weapon_panel;

void weapon_panel_load();
void weapon_panel_show();
void weapon_panel_hide();
void weapon_panel_start_show();
void weapon_panel_end_hide();
