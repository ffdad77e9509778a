#include "standin_panels.h"

#include "level_interface.h"
#include "level_services.h"
#include "level_state.h"
#include "standin_level_services.h"
#include "standin_level_windows.h"
#include "standin_record.h"

cover_manager hero_panel_covers;

void heroes_load() { standin_record("heroes_load"); }
void heroes_frame() { standin_record("heroes_frame"); }
void heroes_update() { standin_record("heroes_update"); }
void heroes_render() { standin_record("heroes_render"); }
void heroes_render_covers() { standin_record("heroes_render_covers"); }
void heroes_show() { standin_record("heroes_show"); }
void heroes_hide() { standin_record("heroes_hide"); }
// The stand-ins' nodes go with the level, before its resources do.
void heroes_level_exit() { standin_record("heroes_level_exit"); }
bool heroes_power_busy() { return standin_answers.hero_power_busy; }
std::string heroes_first_hero_id() { return standin_answers.first_hero; }
hero_slot_view heroes_slot_view(int slot) {
    return slot >= 0 && slot < 3 ? standin_answers.hero_slots[static_cast<size_t>(slot)] : hero_slot_view();
}
