// The operations of the story reel actions, by type.
#include "reel_actions.h"

#include "main_menu.h"
#include "map_screen.h"
#include "map_tasks.h"
#include "player_name_window.h"
#include "player_progress.h"
#include "reel_player.h"
#include "screen_table.h"
#include "land_layer.h"
#include "hero_window.h"
#include "temple.h"

namespace {

// Matched against the `area` text of the reel's entry, which reel_load keeps and reel_step hands
// over. A reel with any other area gets nothing from the area commands.
const char* const menu_area = "a2_mainmenu";
const char* const map_area = "a3_map";

// The name window's mode for a new player's name.
const int new_player_mode = 0;

// A panel command over the main menu and over the map; the map's button commands act on the
// map whatever the area.
struct panel_command {
    const char* data;
    // Null in map_button_commands, whose loop calls only `map`. A row of area_commands must fill
    // both pointers, since either may be called there directly.
    void (*menu)();
    void (*map)();
};

const panel_command area_commands[] = {
    {"show_all", &A2_Show, &A3_Show},
    {"hide_all", &A2_Hide, &A3_Hide},
    {"fast_show_all", &A2_ShowFast, &A3_ShowFast},
    {"fast_hide_all", &A2_HideFast, &A3_HideFast},
};

const panel_command map_button_commands[] = {
    {"show_a3_but", nullptr, &A3_ShowButtons},
    {"hide_a3_but", nullptr, &A3_HideButtons},
    {"fast_show_a3_but", nullptr, &A3_ShowButtonsFast},
    {"fast_hide_a3_but", nullptr, &A3_HideButtonsFast},
};

// With area "a3_map", "hide_all" calls A3_Hide; "hide_a3_but" calls A3_HideButtons even when the
// reel's area is the main menu. Text found in neither table does nothing.
void panel_command_run(const std::string& data, const std::string& area) {
    for (const panel_command& c : area_commands)
        if (data == c.data) {
            if (area == menu_area) c.menu();
            if (area == map_area) c.map();
        }
    for (const panel_command& c : map_button_commands)
        if (data == c.data) c.map();
}

// The name is set before the land is saved, in the same order as reel_halt. Nothing starts here:
// the name waits in the profile until the reel ends and a screen starts its pending reel.
void next_reel(const reel_action& a) {
    player_progress.reel_name = a.data;
    if (screen_is_active(screen_map)) land_state_save();
}

struct action_entry {
    const char* type;
    void (*run)(const reel_action&);
};

// The lambdas capture nothing, so they convert to plain function pointers. A row may use only the
// fields that its type's keys in reel_data.cpp fill, because other fields can still hold an
// earlier reel's values.
const action_entry action_table[] = {
    {"a3_forb", [](const reel_action& a) { reel_state.a3_forb = a.data; }},
    {"new_player", [](const reel_action&) { A16_Open(new_player_mode); }},
    {"a2_open_hero", [](const reel_action& a) { A6_Open(a.face, a.data, hwo_menu_reel); }},
    {"a3_open_hero", [](const reel_action& a) { A6_Open(a.face, a.data, hwo_map_reel); }},
    {"a26_open_hero", [](const reel_action& a) { A6_Open(a.face, a.data, hwo_castle_reel); }},
    {"reel", &next_reel},
    {"temple_event", [](const reel_action& a) { temple_run_event(a.data, a.num); }},
    {"res_new", [](const reel_action& a) { map_task_new(a.res_id); }},
    {"res_add", [](const reel_action& a) { map_task_add(a.res_id, a.res_num, false); }},
    {"res_del", [](const reel_action& a) { map_task_delete(a.res_id); }},
    {"feat_event", [](const reel_action& a) { land_feature_event(a.event_num, a.event_data); }},
    {"lp_add", [](const reel_action& a) { land_lp_add(a.num); }},
    {"lp_del", [](const reel_action& a) { land_lp_del(a.num); }},
    {"fm_add", [](const reel_action& a) { land_fm_add(a.num); }},
    {"fm_del", [](const reel_action&) { land_fm_del(); }},
    {"bubble_add", [](const reel_action& a) { land_bubble_add(a.num); }},
    {"bubble_del", [](const reel_action& a) { land_bubble_del(a.num); }},
};

}  // namespace

// reel_step calls this once as an action begins, for actions that show no window or click prompt.
// The action's time is counted afterwards by reel_close, so the operation runs at the start of its
// time, not at the end.
void reel_action_run(const reel_action& a, const std::string& area) {
    // Handled apart from the table because its operation needs the area, which the table's
    // functions do not take.
    if (a.type == "int_buttons") {
        panel_command_run(a.data, area);
        return;
    }
    for (const action_entry& e : action_table)
        if (a.type == e.type) {
            e.run(a);
            return;
        }
}
