#include "standin_interface.h"

#include "key_sets.h"
#include "level_state.h"
#include "level_win.h"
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
res_panel_record res_panel;
int level_stats_bonus_chests = 0;
cover_manager interface_covers;
cover_manager hero_panel_covers;

namespace {

const int won_level_to_map = 29;
const int won_battle_to_gallery = 31;
const int won_castle_level_to_castle = 32;

vorn_engine::TextNodePtr level_text;

int won_level_exit() {
    if (gallery_battle_flag) return won_battle_to_gallery;
    return castle_level_flag ? won_castle_level_to_castle : won_level_to_map;
}

}  // namespace

void interface_load() {
    standin_record("interface_load");
    level_interface = level_interface_record();
    vorn_engine::LoadResourceGroup("102");
    level_text = vorn_engine::GetTextNode("standin_level_keys");
    if (level_text)
        level_text->SetTextUtf8((boost::format("%1% (%2%)   W: win \xC2\xB7 F: fail \xC2\xB7 Escape: menu") % level_name %
                                 level_mode)
                                    .str());
}

void interface_frame() {
    static const vorn_engine::KeyGroup win = key_group({'W'});
    static const vorn_engine::KeyGroup fail = key_group({'F'});
    standin_record("interface_frame");
    if (win.AnyReleased()) level_interface.win_request = true;
    if (fail.AnyReleased()) level_interface.fail_request = true;
    if (keys_cancel.AnyReleased()) A4_Open(0);
}

// The statistics' play-active flag starts each level frame clear; the board sets it at rest.
void interface_update() {
    standin_record("interface_update");
    level_play_active = false;
}

void interface_render() {
    standin_record("interface_render");
    if (level_text) vorn_engine::UpdateAndRenderNode(level_text);
}

void interface_level_exit() {
    standin_record("interface_level_exit");
    level_text.reset();
}

void interface_level_end_update() {
    standin_record("interface_level_end_update");
    if (level_interface.ended || transition_busy()) return;
    if (level_interface.win_request) {
        level_interface.ended = true;
        level_play_enabled = false;
        res_panel.level_result_amount = level_resource_amount;
        level_win();
        start_transition(won_level_exit());
    } else if (level_interface.fail_request) {
        level_interface.ended = true;
        level_play_enabled = false;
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
    level_play_enabled = true;
}

void tasks_load() { standin_record("tasks_load"); }
void tasks_uncover_all() { standin_record("tasks_uncover_all"); }
void level_stats_commit() { standin_record("level_stats_commit"); }
