/*
 * Drives a level's task panel, resources panel and statistics, and turns the win and fail requests
 * in level_interface into one end sequence. interface_load resets the requests, interface_frame
 * reads the keys and can raise a win, interface_update advances the panels, and
 * interface_level_end_update acts on a request. Play is enabled by level_start_banner and disabled
 * again by either ending.
 */
#include "standin_interface.h"

#include "key_sets.h"
#include "level_state.h"
#include "level_stats.h"
#include "task_panel.h"
#include "level_win.h"
#include "player_progress.h"
#include "res_panel.h"
#include "game_field.h"
#include "standin_level_services.h"
#include "standin_level_windows.h"
#include "standin_record.h"
#include "transitions.h"

#include "vorn_node_factory.h"
#include "vorn_resource_manager.h"
#include "vorn_text_node.h"

#include <boost/format.hpp>

level_interface_record level_interface;
fx_node_pool interface_effects;
cover_manager interface_covers;
cover_manager hero_panel_covers;

namespace {

const int won_level_to_map = 29;
const int won_battle_to_gallery = 31;
const int won_castle_level_to_castle = 32;
const int panel_instance_layer = 30;

vorn_engine::TextNodePtr level_text;

// The gallery flag is tested first, so with both flags set the result is 31; a castle level alone
// gives 32 and a level with neither flag 29.
int won_level_exit() {
    if (gallery_battle_flag) return won_battle_to_gallery;
    return castle_level_flag ? won_castle_level_to_castle : won_level_to_map;
}

}  // namespace

void interface_load() {
    standin_record("interface_load");
    // Without a fresh record the last level's ended flag would stay set and
    // interface_level_end_update would return at once for the whole new level.
    level_interface = level_interface_record();
    vorn_engine::LoadResourceGroup("102");
    level_stats_reset();
    // The resources panel's hidden weapon cells start empty; the board fills them next.
    weapon_cells = weapon_cell_list();
    node_instance_list_reset(panel_instances, panel_instance_layer);
    fx_node_pool_clear(interface_effects);
    res_panel_load();
    level_text = vorn_engine::GetTextNode("standin_level_keys");
    // Uses the same mode test as interface_frame, where W wins a battle level and nothing else;
    // change the two together.
    const char* keys = level_mode == "battle" ? "W: win \xC2\xB7 Escape: menu" : "Escape: menu";
    if (level_text) level_text->SetTextUtf8((boost::format("%1% (%2%)   %3%") % level_name % level_mode % keys).str());
}

void interface_frame() {
    static const vorn_engine::KeyGroup win = key_group({'W'});
    standin_record("interface_frame");
    // A board level is won through its tasks; a battle level still through the key.
    if (level_mode == "battle" && win.AnyReleased()) level_interface.win_request = true;
    if (keys_cancel.AnyReleased()) A4_Open(0);
    tasks_frame();
}

// The panels read the statistics' play-active flag of the last frame before it is cleared;
// the board sets it again when it rests.
void interface_update() {
    standin_record("interface_update");
    tasks_update();
    res_panel_update();
    level_stats_frame();
}

void interface_render() {
    standin_record("interface_render");
    res_panel_render();
    tasks_render();
    node_instance_list_update(panel_instances);
    fx_node_pool_render(interface_effects);
    if (level_text) vorn_engine::UpdateAndRenderNode(level_text);
    // The covers come last, over the panels, effects and text. They are left out as soon as an end
    // is requested, even while a win still waits for the interface to become idle.
    if (!level_interface.win_request && !level_interface.fail_request && !level_interface.view_mode)
        tasks_render_covers();
}

void interface_level_exit() {
    standin_record("interface_level_exit");
    node_instance_remove_all(panel_instances);
    fx_node_pool_destroy(interface_effects);
    level_text.reset();
}

bool interface_is_idle() {
    return level_stats.play_active && !tasks_completion_running() && !heroes_chip_in_flight() &&
           !standin_answers.hero_power_busy;
}

void interface_level_end_update() {
    standin_record("interface_level_end_update");
    // Both end sequences set ended, so a request that stays raised is not carried out again in the
    // next frame.
    if (level_interface.ended || transition_busy()) return;
    // A win waits until nothing moves any more, so the last task's display plays out.
    if (level_interface.win_request && interface_is_idle()) {
        level_interface.ended = true;
        tasks_uncover_all();
        tasks_end_hide();
        level_play_enabled = false;
        res_panel_win_hide();
        // Set before level_win runs, so that it already finds the supertime at 0 and the level's
        // amount in the panel.
        player_progress.supertime = 0;
        res_panel.level_result_amount = level_resource_amount;
        level_win();
        start_transition(won_level_exit());
    } else if (level_interface.fail_request && !level_interface.win_request) {
        // Reached without a win request only: when both are raised, the fail is held back and the
        // win goes through once interface_is_idle allows it. A fail by itself does not wait for
        // movement to end.
        level_interface.ended = true;
        tasks_uncover_all();
        tasks_end_hide();
        level_play_enabled = false;
        res_panel_fail_hide();
        level_score_gold_restore();
        A36_Open();
    }
}

void level_start_banner_arm() {
    standin_record("level_start_banner_arm");
    if (castle_level_flag || gallery_battle_flag)
        level_start_banner();
    else
        A35_Open();
}

void level_start_banner() {
    standin_record("level_start_banner");
    board.field_appear_start();
    field_shown = true;
    // Set before the two panels' start displays are called, so play is already enabled when they
    // begin.
    level_play_enabled = true;
    res_panel_start_show();
    tasks_start_show();
}
