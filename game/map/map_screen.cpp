// Screen 3: the map's panels, its input, frame and drawing, the pending reel and the launch.
#include "map_screen.h"

#include "cover_manager.h"
#include "game_globals.h"
#include "game_settings.h"
#include "key_sets.h"
#include "level_choose.h"
#include "land_layer.h"
#include "level_state.h"
#include "map_tasks.h"
#include "menu_gui.h"
#include "mouse_idle.h"
#include "player_progress.h"
#include "screen_script.h"
#include "screen_steps.h"
#include "screen_table.h"
#include "transition_kinds.h"
#include "transitions.h"
#include "view_mode.h"
#include "reel_player.h"
#include "name_card.h"
#include "temple.h"
#include "call_record.h"

#include "vorn_node_factory.h"
#include "vorn_resource_manager.h"
#include "vorn_scene.h"
#include "vorn_sound.h"

#include <boost/bind/bind.hpp>

#include <array>
#include <cstring>
#include <utility>

// Runs the map as an interface laid over the land layer: two sliding panels, the task row, info
// covers and the info window. Opening builds the land first, then reads the tasks, builds the
// panels and slots in their hidden positions and slides them in. Each frame the input passes a
// chain of gates (transition, overlay holds, a running deletion, the hero window, the reel's mode)
// before a button or slot sees it. Leaving goes through a transition, started by the launch or the
// menu click after a running reel is stopped.
node_instance_list map_effects;

namespace {

const int map_effect_layer = 30;
const int from_level = 1;
const char* const map_group = "3";

using point = std::pair<float, float>;

// The two panels, each a node with its button as a child.
enum panel { menu_panel, play_panel, panel_count };
struct panel_entry {
    const char* which;
    const char* node;
    const char* button;
    const char* show_key;
    const char* hide_key;
    const char* show_fx;
    const char* hide_fx;
    void (*click)();
};
// Indexed by the panel enum, so the rows must keep its order. The position keys are fields of the
// map's script table.
const std::array<panel_entry, panel_count> panel_entries = {{
    {"menu", "a3_menu_main", "a3_menu", "menu_show_pos", "menu_hide_pos", "a3_show_menu", "a3_hide_menu",
     &map_menu_click},
    {"play", "a3_play_main", "a3_play", "play_show_pos", "play_hide_pos", "a3_show_play", "a3_hide_play",
     &level_launch},
}};
std::array<vorn_engine::NodePtr, panel_count> panels;
std::array<vorn_engine::Gui::ButtonPtr, panel_count> buttons;
std::array<point, panel_count> panel_shown_pos, panel_hidden_pos;

std::array<bool, map_block_source_count> blocks{};
cover_manager info_covers;
mouse_idle idle;
int idle_time = 0;

// Drops the button argument, so that plain functions such as level_launch can serve as click
// handlers.
void click_handler(vorn_engine::Gui::Button*, void (*click)()) { click(); }

// Any name other than "menu" means the play panel.
int panel_of(const char* which) { return std::strcmp(which, "menu") == 0 ? menu_panel : play_panel; }

void build_panel(int p) {
    const panel_entry& e = panel_entries[p];
    panels[p] = vorn_engine::GetNodeByName(e.node);
    buttons[p] = gui_button_get(e.button);
    // Without a button the panel still works; button_input tests for it as well.
    if (buttons[p]) {
        buttons[p]->SetOnClick(boost::bind(&click_handler, boost::placeholders::_1, e.click));
        panels[p]->AddChild(buttons[p], false);
    }
    const vorn_engine::StackValue table = screen_table(map_table);
    panel_hidden_pos[p] = script_pair(table, e.hide_key);
    // The panel starts out of view, so the first A3_Show has a position to slide in from.
    panels[p]->SetPosition(panel_hidden_pos[p].first, panel_hidden_pos[p].second, true);
    panel_shown_pos[p] = script_pair(table, e.show_key);
}

// The group is loaded before nodes are fetched by name. The result tells whether a gain is waiting
// to be shown in the task row.
bool map_build(bool show_gain) {
    vorn_engine::LoadResourceGroup(map_group);
    build_panel(menu_panel);
    build_panel(play_panel);
    const bool gain = map_slots_build(show_gain);
    cover_managers_load(info_covers, "a3_map_info");
    mouse_idle_reset(idle);
    idle_time = script_int(screen_table(map_table), "idle_time");
    return gain;
}

void slide_panel(int p, bool show) {
    const panel_entry& e = panel_entries[p];
    const vorn_engine::NodePtr& node = panels[p];
    if (!node) return;
    // The slide starts where the panel stands now, so one turned back halfway does not jump.
    const vorn_engine::LuaVector from = node->GetPosition();
    const point& to = show ? panel_shown_pos[p] : panel_hidden_pos[p];
    node->StartFx(show ? e.show_fx : e.hide_fx);
    if (const vorn_engine::FxPtr& fx = node->GetFx()) fx->Start(from.x, from.y, to.first, to.second);
}

void put_panels(bool shown) {
    for (int p = 0; p < panel_count; ++p) {
        if (!panels[p]) continue;
        const point& at = shown ? panel_shown_pos[p] : panel_hidden_pos[p];
        // Replaces a slide that may still be running, which could otherwise go on moving the panel
        // from the position set next.
        panels[p]->StartFx("nofx");
        panels[p]->SetPosition(at.first, at.second, true);
    }
}

void slide_panels(bool show) {
    for (const panel_entry& e : panel_entries) show ? map_panel_show(e.which) : map_panel_hide(e.which);
}

void button_input(int p) {
    if (buttons[p]) buttons[p]->Input();
}

}  // namespace

void map_input_block(map_block_source source, bool on) { blocks[source] = on; }

bool map_input_blocked() {
    for (bool held : blocks)
        if (held) return true;
    return false;
}

void A3_Open(bool show_gain, int origin) {
    call_record("A3_Open");
    screen_open(screen_map);
    land_layer_build();
    player_progress.is_play = true;
    // A hold left by an overlay from the last visit would keep the map deaf to input.
    blocks.fill(false);
    reel_state.a3_forb.clear();
    reel_state.reel_active = false;
    // The map starts chapter levels only.
    castle_level_flag = gallery_battle_flag = false;
    // The first level of the first chapter pays nothing.
    const bool first_level = player_progress.chapter == 0 && player_progress.level_common == 1;
    // Must come before map_build, which fills the slots from these tasks.
    map_tasks_read();
    node_instance_list_reset(map_effects, map_effect_layer);
    map_build(show_gain && !first_level);
    vorn_engine::PlayMusic("music_map", vorn_engine::kDefaultFade, vorn_engine::kDefaultFade);
    A3_Show();
    // Takes the caller's show_gain, not the value reduced by first_level: a gain or origin 1 gives
    // 1, origin 2 without a gain gives 0.
    A49_Open(show_gain || origin == from_level ? 1 : 0);
}

// The map's own effects, group and scene go first and the land layer under it last, the reverse of
// the order in A3_Open.
void A3_Close() {
    call_record("A3_Close");
    node_instance_remove_all(map_effects);
    vorn_engine::UnloadResourceGroup(map_group);
    vorn_engine::ClearScene();
    screen_close(screen_map);
    land_layer_close();
}

void map_panel_show(const char* which) { slide_panel(panel_of(which), true); }
void map_panel_hide(const char* which) { slide_panel(panel_of(which), false); }

void A3_Show() {
    slide_panels(true);
    map_slots_show(true, false);
    vorn_engine::PlaySoundByName("menu_show", vorn_engine::kDefaultFade);
}

void A3_Hide() {
    slide_panels(false);
    map_slots_show(false, false);
    vorn_engine::PlaySoundByName("menu_hide", vorn_engine::kDefaultFade);
}

// Unlike A3_Show this plays no sound, and it ends any slide that is under way.
void A3_ShowFast() {
    put_panels(true);
    map_slots_show(true, true);
}

void A3_HideFast() {
    put_panels(false);
    map_slots_show(false, true);
}

void A3_ShowButtons() {
    slide_panels(true);
    vorn_engine::PlaySoundByName("menu_show", vorn_engine::kDefaultFade);
}

void A3_HideButtons() {
    slide_panels(false);
    vorn_engine::PlaySoundByName("menu_hide", vorn_engine::kDefaultFade);
}

void A3_ShowButtonsFast() { put_panels(true); }
void A3_HideButtonsFast() { put_panels(false); }

void A3_StartPendingReel() { reel_start_pending(map_table); }

void level_launch() {
    call_record("level_launch");
    if (screen_is_active(screen_reel)) reel_stop();
    // Must run before the test below, which reads the level_mode belonging to the chosen level.
    level_choose();
    start_transition(level_mode == "p_crash" || level_mode == "p_mosaic" ? transition_map_to_minigame
                                                                          : transition_map_to_level);
    // The covers are no longer updated once the transition blocks input, so one left open would
    // stay up.
    cover_manager_hide_all(info_covers);
}

void map_menu_click() {
    if (screen_is_active(screen_reel)) reel_stop();
    A3_Hide();
    start_transition(transition_map_to_menu);
}

void A3_Input() {
    // A return here also skips the reel's input, the info window's closing timer and the idle
    // count below.
    if (transition_busy() || map_input_blocked() || map_task_deleting() || screen_is_active(screen_hero_window))
        return;
    const reel_input_mode mode = reel_input();
    // While the info window is up it takes the input alone; nothing under it reacts until it has
    // finished closing.
    if (mode == reel_input_full && resinfo_window_up()) {
        resinfo_window_input();
        return;
    }
    if (mode == reel_input_full) {
        if (keys_cancel.AnyReleased()) {
            map_menu_click();
            return;
        }
        button_input(menu_panel);
    }
    // A mode between full and none leaves just the two ways to start the level: the play button
    // and the spot under the figure.
    if (mode != reel_input_none) {
        button_input(play_panel);
        level_spot_input();
    }
    if (mode == reel_input_full) {
        map_slots_input();
        cover_manager_update(info_covers);
    }
    // The order of the test matters: during a reel the idle count is not stepped at all.
    if (!reel_state.reel_active && mouse_idle_step(idle, idle_time)) A31_Open(1, true);
}

void A3_Frame() {
    // While the hero window is open, gains, counting and deletions in the task row are not
    // advanced.
    if (screen_is_active(screen_hero_window)) return;
    map_tasks_frame();
}

void A3_Render() {
    // The menu panel is drawn after the play panel, then slots, effects and covers, with the info
    // window last and so on top.
    for (int p : {play_panel, menu_panel})
        if (panels[p]) vorn_engine::UpdateAndRenderNode(panels[p]);
    map_slots_render();
    node_instance_list_update(map_effects);
    cover_manager_render(info_covers);
    resinfo_window_render();
}

void map_release() {
    // Empty pointers make later slides, placements and button input do nothing.
    panels.fill(nullptr);
    buttons.fill(nullptr);
    cover_manager_destroy(info_covers);
    node_instance_list_destroy(map_effects);
    map_tasks_release();
}
