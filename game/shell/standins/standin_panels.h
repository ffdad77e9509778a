// Stand-ins for the level's panels that are not built yet: the heroes panel. Each step
// reports its call.
#pragma once

#include "cover_manager.h"
#include "standin_level_services.h"

#include <string>

// The heroes panel's hover covers.
extern cover_manager hero_panel_covers;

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
// A slot of the panel (0 to 2) as the tips read it; what a test sets.
hero_slot_view heroes_slot_view(int slot);
