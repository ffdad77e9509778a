// The heroes panel _G_INT_HERO: up to three hero slots from the level's `levels_hero` entry,
// their hover covers, and the answers the board and the interface ask of them. The board's
// hooks (heroes_charge_chip, heroes_chip_in_flight, heroes_any_charged, heroes_fire_armed,
// heroes_fire_target_notify) are declared in level_services.h.
#pragma once

#include "cover_manager.h"
#include "hero_slot.h"

#include <array>
#include <string>

constexpr int hero_slot_count = 3;

struct hero_panel_record {
    bool loaded = false;
    std::array<std::string, hero_slot_count> hero_ids;
    std::array<hero_slot, hero_slot_count> slots;
};
extern hero_panel_record hero_panel;
// The panel's hover covers, the cover manager "g_heroes".
extern cover_manager hero_panel_covers;

void heroes_load();
void heroes_frame();
void heroes_update();
void heroes_render();
void heroes_render_covers();
void heroes_show();
void heroes_hide();
void heroes_level_exit();
// Some slot's power is armed or running.
bool heroes_power_busy();
// show_pos of the first armed or running slot; (0, 0) when none.
vorn_engine::LuaVector heroes_fire_origin();
// The id of the panel's first present hero ("" when there is none).
std::string heroes_first_hero_id();
// A slot of the panel as the tips read it: present, its hero's id and rank.
struct hero_slot_view {
    bool present = false;
    std::string id;
    int rank = 0;
};
// Slot 0 to 2; an empty view for any other number.
hero_slot_view heroes_slot_view(int slot);
// The program's end: the slots' nodes go before the engine frees their resources.
void heroes_release();
