// The start banner: the level start window first for chapter levels and gallery battles,
// then the "start" and "go" sounds and texts that lead into the intro's steps.
#include "level_interface.h"

#include "level_services.h"
#include "level_state.h"
#include "options_file.h"
#include "level_start_window.h"
#include "call_record.h"

#include "vorn_sound.h"
#include "vorn_text_node.h"

#include <boost/bind/bind.hpp>

namespace {

const int window_wait_ms = 500;
const int chapter_banner_ms = 100;
const int castle_banner_ms = 500;
const int duck_time_ms = 300;
const int duck_hold_ms = 1800;
const int duck_floor_percent = 3;

const int chapter_start_sound_ms = 250;
const int chapter_go_sound_ms = 1300;
const int castle_start_sound_ms = 50;
const int castle_go_sound_ms = 1200;

void intro_step(int step, int countdown_ms) {
    level_play_enabled = false;
    level_interface.intro_running = true;
    level_interface.end_step = step;
    countdown_timer_start(level_interface.end_countdown, countdown_ms);
}

// The castle text of the level's mode; other modes have none.
const char* castle_text_node() {
    if (level_mode == "normal") return "nt_g_int_level_start_castle_normal";
    if (level_mode == "puzzle") return "nt_g_int_level_start_castle_puzzle";
    return nullptr;
}

}  // namespace

void level_start_banner_arm() {
    call_record("level_start_banner_arm");
    if (interface_castle_level()) {
        level_start_banner();
        return;
    }
    intro_step(0, window_wait_ms);
    A35_Open();
}

void level_start_banner() {
    call_record("level_start_banner");
    if (!interface_castle_level()) {
        intro_step(1, chapter_banner_ms);
        const int volume = game_options.music_volume;
        if (volume > 0) {
            const int half = volume / 2;
            vorn_engine::DuckSound(level_music, half == 0 ? duck_floor_percent : half, duck_time_ms, duck_hold_ms);
        }
        interface_sound_later("g_start_go", chapter_go_sound_ms);
        node_instance_create_at(overlay_instances, "nt_g_int_level_start_go", "");
        interface_sound_later("g_start_start", chapter_start_sound_ms);
        return;
    }
    intro_step(1, castle_banner_ms);
    interface_sound_later("g_start_go", castle_go_sound_ms);
    // A castle level of another mode has no text of its own to show.
    if (const char* name = castle_text_node()) {
        const vorn_engine::TextNodePtr text = vorn_engine::GetTextNode(name);
        if (text) node_instance_clone_at(overlay_instances, text, "");
    }
    node_instance_create_at(overlay_instances, "nt_g_int_level_start_go_castle", "");
    interface_sound_later("g_start_start", castle_start_sound_ms);
}
