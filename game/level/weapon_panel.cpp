// The battle weapon panel: unloaded in every mode, so each of its steps does nothing but report.
#include "weapon_panel.h"

#include "level_services.h"
#include "call_record.h"

weapon_panel_record weapon_panel;

void weapon_panel_load() {
    call_record("weapon_panel_load");
    weapon_panel.loaded = false;
}
void weapon_panel_show() { call_record("weapon_panel_show"); }
void weapon_panel_hide() { call_record("weapon_panel_hide"); }
void weapon_panel_start_show() { call_record("weapon_panel_start_show"); }
void weapon_panel_end_hide() { call_record("weapon_panel_end_hide"); }
void weapon_panel_event_noop(int, float, float) {}
