// The interface core: load, the per-frame steps in their fixed orders, drawing, the hover
// covers of the level's variant and the idle test the win waits for.
#include "level_interface.h"

#include "battle_monster.h"
#include "game_field.h"
#include "hero_panel.h"
#include "level_state.h"
#include "level_stats.h"
#include "menu_panel.h"
#include "node_instances.h"
#include "player_progress.h"
#include "res_flyouts.h"
#include "res_panel.h"
#include "tip_manager.h"
#include "tip_window.h"
#include "hero_panel.h"
#include "call_record.h"
#include "task_panel.h"
#include "up_panel.h"
#include "weapon_panel.h"

#include "input.h"
#include "key_sets.h"
#include "vorn_node_factory.h"
#include "vorn_resource_manager.h"
#include "vorn_sound.h"

#include <boost/bind/bind.hpp>
#include <boost/format.hpp>

// The panels raise the win and fail requests here, and the intro, fail and win sequences share its
// single end_step and end_countdown, so two of them cannot keep separate progress at the same
// time. interface_load clears the flags for each level; interface_release puts a fresh record in
// its place.
level_interface_record level_interface;
fx_node_pool interface_effect_pool;
node_instance_list overlay_instances;
cover_manager hover_covers;
vorn_engine::KeyGroup skip_keys;

namespace {

const int panel_layer = 99;
const int overlay_layer = 100;

// The cover set by mode: timed and relax names; "%1%" takes the chapter number.
struct interface_variant {
    const char* mode;
    // Castle and chapter levels share the mode names "normal" and "puzzle", so a row fits only
    // when this flag and the mode both match.
    bool castle;
    // A mode whose covers do not depend on the clock repeats one name in both fields.
    const char* timed;
    const char* relax;
};

const interface_variant variants[] = {
    {"normal", true, "g_interface_castle_normal_timed", "g_interface_castle_normal_relax"},
    {"puzzle", true, "g_interface_castle_puzzle", "g_interface_castle_puzzle"},
    {"normal", false, "g_interface_normal_timed", "g_interface_normal_relax"},
    {"object", false, "g_interface_object_timed_%1%", "g_interface_object_relax_%1%"},
    {"bonus", false, "g_interface_bonus", "g_interface_bonus"},
    {"puzzle", false, "g_interface_puzzle", "g_interface_puzzle"},
    {"weapon", false, "g_interface_weapon_timed", "g_interface_weapon_relax"},
    {"crash", false, "g_interface_crash_timed", "g_interface_crash_relax"},
    {"battle", false, "g_interface_battle", "g_interface_battle"},
};

// The hover covers react and draw only while the level is playing.
bool covers_live() {
    // The covers vanish as soon as a win or fail is requested, even while the win still waits for
    // the interface to become idle.
    const level_interface_record& i = level_interface;
    return !i.intro_running && !i.win_request && !i.fail_request && !menu_panel.view_mode;
}

}  // namespace

void interface_sound(const std::string& name) { vorn_engine::PlaySoundByName(name, vorn_engine::kDefaultFade); }

void interface_sound_later(const char* name, int delay_ms) {
    // The name is copied into the bound call, so the caller's pointer need not outlive the delay.
    // A1_Frame advances these calls, so none comes due while the level is halted, and level_start
    // drops those still pending.
    level_delayed_calls.Add(boost::bind(&interface_sound, std::string(name)), delay_ms);
}

bool interface_castle_level() { return castle_level_flag && !gallery_battle_flag; }

std::string level_interface_variant() {
    const bool castle = interface_castle_level();
    // The very first level of the game teaches the weapon parts.
    if (!castle && level_mode == "weapon" && player_progress.chapter == 0 && player_progress.level_common == 0)
        return level_timed ? "g_interface_weapon_start_timed" : "g_interface_weapon_start_relax";
    // At most one row fits a pair of castle flag and mode. A castle "weapon" level, for instance,
    // fits none and falls through to the empty name.
    for (const interface_variant& v : variants) {
        if (v.castle != castle || level_mode != v.mode) continue;
        boost::format name(level_timed ? v.timed : v.relax);
        // Most names have no "%1%", and boost::format would throw when given an argument they do
        // not take. With the errors off, "g_interface_bonus" comes out unchanged, while chapter 2,
        // counted from 0, turns "g_interface_object_timed_%1%" into "g_interface_object_timed_3".
        name.exceptions(boost::io::no_error_bits);
        return (name % (player_progress.chapter + 1)).str();
    }
    return std::string();
}

bool interface_load() {
    call_record("interface_load");
    level_interface_record& i = level_interface;
    // A flag left from the last level would keep the hover covers dead or carry an old win into
    // the new level.
    i.win_request = i.fail_request = i.intro_running = i.win_running = i.fail_running = false;
    skip_keys = key_group({platform::HGEK_LBUTTON});
    node_instance_list_reset(panel_instances, panel_layer);
    node_instance_list_reset(overlay_instances, overlay_layer);
    // The panels' pictures.
    vorn_engine::LoadResourceGroup("102");
    // The panels load after resource group "102", which holds their pictures and which A1_Close
    // unloads again.
    menu_panel_load();
    up_panel_load();
    res_panel_load();
    res_flyouts_load();
    level_stats_reset();
    heroes_load();
    weapon_panel_load();
    battle_monster_load();
    // Both placeholders replace what the last level's win left here. interface_render draws
    // rays_node in every frame, win or not, so it needs a node from the start.
    i.levelwin_node = vorn_engine::GetNodeByName("empty");
    i.rays_node = vorn_engine::GetNodeByName("empty");
    i.continue_node = vorn_engine::GetNodeByName("g_int_levelwin_con");
    i.continue_text = vorn_engine::GetTextNode("nt_g_int_levelwin_continue");
    i.digits_text = vorn_engine::GetTextNode("nt_g_int_levelwin_num1");
    i.title_text = vorn_engine::GetTextNode("nt_g_int_levelwin_title");
    i.message_text = vorn_engine::GetTextNode("nt_g_int_levelwin_text");
    if (i.continue_text) i.continue_text->StartFx("g_int_levelwin_con_live");
    // A missing node or text is passed over and the load goes on. The text becomes a child of the
    // button because interface_render draws the button and never the text by itself.
    if (i.continue_node) {
        if (i.continue_text) i.continue_node->AddChild(i.continue_text, false);
        i.continue_node->StartFx("noalpha");
    }
    i.fireworks.loaded = false;
    // The name depends on level_mode, level_timed and the castle flags, so these must be set
    // before the load. With no fitting set the old covers are destroyed, or the last level's would
    // stay.
    const std::string variant = level_interface_variant();
    if (variant.empty())
        cover_manager_destroy(hover_covers);
    else
        cover_managers_load(hover_covers, variant);
    return true;
}

// Runs from A1_Input, so it stops while play is disabled, as during the intro, or while a tip is
// queued for the level. interface_update keeps running then.
void interface_frame() {
    call_record("interface_frame");
    menu_panel_frame();
    tasks_frame();
    heroes_frame();
    if (covers_live()) cover_manager_update(hover_covers);
}

void interface_update() {
    call_record("interface_update");
    tasks_update();
    res_panel_update();
    battle_update();
    level_stats_frame();
    heroes_update();
}

void interface_render() {
    call_record("interface_render");
    menu_panel_render();
    up_panel_render();
    node_instance_list_update(panel_instances);
    res_panel_render();
    tasks_render();
    heroes_render();
    battle_monster_render();
    node_instance_list_update(overlay_instances);
    fx_node_pool_render(interface_effect_pool);
    // The covers come after the bodies of both panels and the effects, so that none of these
    // paints over them.
    tasks_render_covers();
    heroes_render_covers();
    if (level_interface.win_running) {
        node_render(level_interface.levelwin_node);
        node_render(level_interface.continue_node);
    }
    node_render(level_interface.rays_node);
    if (covers_live()) cover_manager_render(hover_covers);
}

// Shows the same seven panels that interface_hide_all hides; a panel added to one belongs in the
// other too.
void interface_show_all() {
    menu_panel_show();
    up_panel_show();
    res_panel_view_show();
    tasks_show();
    heroes_show();
    weapon_panel_show();
    battle_monster_show();
}

void interface_hide_all() {
    menu_panel_hide();
    up_panel_hide();
    res_panel_view_hide();
    tasks_hide();
    heroes_hide();
    weapon_panel_hide();
    battle_monster_hide();
}

void interface_release() {
    fx_node_pool_destroy(interface_effect_pool);
    node_instance_list_destroy(overlay_instances);
    cover_manager_destroy(hover_covers);
    heroes_release();
    // Assigning a fresh record also drops the node pointers it held.
    level_interface = level_interface_record();
}

bool interface_is_idle() {
    // One failing condition is enough to hold back the win, so a panel that never settles would
    // block it.
    return level_stats.play_active && !res_panel_gold_flying() && !tasks_completion_running() &&
           !heroes_chip_in_flight() && !heroes_power_busy() && !A8_IsOpen() && tip_queue_count() <= 0;
}

// Looser than interface_is_idle: flying gold, a chip on its way to a hero or a waiting tip does
// not stop the player's input.
bool level_accepts_input() { return level_stats.play_active && !heroes_power_busy(); }

// Empties the two lists but keeps them for the next level, where interface_release destroys
// overlay_instances. The flags in level_interface stay as they are until the next interface_load.
void interface_level_exit() {
    call_record("interface_level_exit");
    heroes_level_exit();
    fx_node_pool_destroy(interface_effect_pool);
    node_instance_remove_all(panel_instances);
    node_instance_remove_all(overlay_instances);
}
