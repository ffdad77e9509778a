// The level's timed sequences: the intro after the start banner, the fail sequence that ends
// in the failed window, and the win sequence with its window and the way out of the level.
#include "level_interface.h"
#include "transition_kinds.h"

#include "game_field.h"
#include "key_sets.h"
#include "level_services.h"
#include "level_state.h"
#include "level_stats.h"
#include "level_win.h"
#include "menu_panel.h"
#include "options_file.h"
#include "player_progress.h"
#include "res_panel.h"
#include "hero_window.h"
#include "level_failed_window.h"
#include "battle_monster.h"
#include "hero_panel.h"
#include "call_record.h"
#include "task_panel.h"
#include "up_panel.h"
#include "weapon_panel.h"
#include "transitions.h"

#include "vorn_node_factory.h"
#include "vorn_sound.h"

#include <boost/bind/bind.hpp>

namespace {


// Runs the intro, fail and win sequences as step machines that share one end_step and one
// end_countdown in level_interface. interface_level_end_update is the driver: it turns the request
// flags into a started sequence, then advances the one whose running flag is set, with the intro
// first. A step usually calls next to name its successor and the wait before it, then starts its
// effects. Because the step and countdown are shared, starting a sequence overwrites the position
// of another.
const int intro_reveal_ms = 1700;
const int fail_text_ms = 1500;
const int fail_text_puzzle_ms = 700;
const int fail_show_ms = 3500;
const int fail_show_puzzle_ms = 50;
const int fail_hide_ms = 1500;
const int fail_hide_puzzle_ms = 500;
const int win_text_ms = 2000;
const int win_chest_extra_ms = 1000;
const int win_music_sound_ms = 1100;
const int win_battle_music_ms = 1800;
const int win_music_fade_out_ms = 3000;
const int win_music_fade_in_ms = 2000;
const int win_duck_time_ms = 500;
const int win_duck_hold_ms = 3300;
const int win_hide_ms = 600;
const int win_window_ms = 700;
const int win_prompt_ms = 100000;
const int win_close_ms = 500;
const int win_leave_ms = 100;

// Sets the next step and its duration.
void next(int step, int duration_ms) {
    level_interface.end_step = step;
    countdown_timer_start(level_interface.end_countdown, duration_ms);
}

// This advances the countdown as well as testing it, so a pass should call it once at most; the
// step tests placed before it keep to that.
bool countdown_fired() { return countdown_timer_update(level_interface.end_countdown); }

// Nothing of the board or the panels answers the player any more.
void end_sequence_quiet() {
    cover_manager_hide_all(hover_covers);
    cover_manager_hide_all(hero_panel_covers);
    tasks_uncover_all();
    board.field_selection_cancel();
}

void start_fx(const vorn_engine::NodePtr& node, const char* fx) {
    if (node) node->StartFx(fx);
}

// The order decides: a gallery battle also has the mode "battle", so the gallery test has to come
// before the battle tests, and the game ending before the ordinary battle.
void win_leave() {
    if (interface_castle_level())
        start_transition(transition_ended_castle_level_to_castle);
    else if (gallery_battle_flag)
        start_transition(transition_ended_level_to_gallery);
    else if (level_mode == "battle" && player_progress.is_game_ending)
        A6_Open("h08_zeu", "a6_zeus_start", hwo_final_battle);
    else if (level_mode == "battle")
        start_transition(transition_ended_level_to_menu);
    else
        start_transition(transition_ended_level_to_map);
}

}  // namespace

void interface_level_end_update() {
    call_record("interface_level_end_update");
    level_interface_record& i = level_interface;
    // A win waits until the interface is idle, while a fail starts at once. A pending win request
    // holds back a fail, even while the win is still waiting.
    if (!i.win_running && i.win_request && interface_is_idle()) level_win_sequence_start();
    if (!i.fail_running && i.fail_request && !i.win_request) {
        // The first fail step is left to the next update; a win started above may take its first
        // step in this one.
        level_fail_sequence_start();
        return;
    }
    if (i.intro_running) {
        interface_intro_steps();
    } else if (i.fail_running) {
        interface_fail_steps();
    } else if (i.win_running) {
        levelwin_fireworks_update();
        interface_win_steps();
    }
}

void interface_intro_steps() {
    level_interface_record& i = level_interface;
    // Step 1 waits on a countdown set by whoever starts the intro. The panels and the field then
    // appear together, and play is enabled 1700 ms later, in step 2.
    if (i.end_step == 1 && countdown_fired()) {
        next(2, intro_reveal_ms);
        menu_panel_show_mask_on();
        up_panel_show_end();
        res_panel_start_show();
        tasks_start_show();
        heroes_show();
        weapon_panel_start_show();
        battle_monster_start_show();
        board.field_appear_start();
        field_shown = true;
    } else if (i.end_step == 2 && countdown_fired()) {
        i.intro_running = false;
        level_play_enabled = true;
    }
}

// Nothing is saved: the level's score and gold go back to their start values.
void level_fail_sequence_start() {
    level_play_enabled = false;
    level_score_gold_restore();
    level_interface.fail_running = true;
    // The three waits add up to 1500 + 3500 + 1500 = 6500 ms before the window opens, and to 700 +
    // 50 + 500 = 1250 ms in a puzzle.
    next(0, level_mode == "puzzle" ? fail_text_puzzle_ms : fail_text_ms);
    end_sequence_quiet();
}

void interface_fail_steps() {
    level_interface_record& i = level_interface;
    if (!countdown_fired()) return;
    const bool puzzle = level_mode == "puzzle";
    switch (i.end_step) {
    case 0:
        next(1, puzzle ? fail_show_puzzle_ms : fail_show_ms);
        // The failed text and its sound belong to these four modes; the timer effect below is
        // spawned in every mode.
        if (level_mode_is({"normal", "object", "weapon", "crash"})) {
            fx_node_pool_spawn(interface_effect_pool, "nt_g_int_failed_normal");
            interface_sound("g_level_failed");
        }
        fx_node_pool_spawn(interface_effect_pool, "g_int_timer_failed");
        break;
    case 1:
        next(2, puzzle ? fail_hide_puzzle_ms : fail_hide_ms);
        menu_panel_hide_mask_off();
        up_panel_hide_end();
        res_panel_fail_hide();
        tasks_end_hide();
        heroes_hide();
        // A puzzle skips the board's wave and only has its panels hidden.
        if (!puzzle) board.field_failed_wave_start();
        break;
    case 2:
        i.fail_running = false;
        A36_Open();
        break;
    }
}

void level_win_sequence_start() {
    level_play_enabled = false;
    // Help used in the level rules out both the no-help count and the h01_ger count below.
    const bool helped = level_stats.help_used != 0;
    if (level_mode == "puzzle") level_stats_puzzle_won();
    if (!castle_level_flag && !gallery_battle_flag && !helped) level_stats_won_without_help();
    if (heroes_first_hero_id() == "h01_ger" && !helped) level_stats_nozeus_add(1);
    if (level_mode == "battle" && !gallery_battle_flag) level_stats_battle_won(1);
    const int limit = res_panel.time_limit;
    // Whole seconds count, with the fraction cut off: at a limit of 120, 61 left means 59 used and
    // passes, while 60.9 left becomes 60 and fails, since 60 < 60 is false.
    const int left = static_cast<int>(res_panel.time_left);
    if (level_timed && level_mode_is({"normal", "object", "weapon", "crash"}) && limit - left < left)
        level_stats_halftime_won();
    player_progress.supertime = 0;
    level_interface.win_running = true;
    // A duration of 0 adds no wait before the first win step.
    next(0, 0);
    end_sequence_quiet();
}

void interface_win_steps() {
    level_interface_record& i = level_interface;
    // Handled ahead of the countdown test below because a released key may end this step early;
    // with no key it closes after 100000 ms.
    if (i.end_step == 4) {
        if (!(skip_keys.AnyReleased() || keys_cancel.AnyReleased() || countdown_fired())) return;
        next(5, win_close_ms);
        start_fx(i.levelwin_node, "win_modal_dis_norm");
        start_fx(i.continue_node, "g_int_levelwin_con_dis");
        interface_sound("win_normal_dis");
        return;
    }
    // Step 5 sets this step without starting a countdown, so it too has to be handled before the
    // countdown test. Moving to step 7 first makes win_leave run once.
    if (i.end_step == 6) {
        next(7, win_leave_ms);
        win_leave();
        return;
    }
    // Step 7 is the resting state: win_running stays set here, and this return keeps later passes
    // from doing anything more.
    if (i.end_step == 7 || !countdown_fired()) return;
    switch (i.end_step) {
    case 0: {
        const bool battle = level_mode == "battle";
        if (battle) battle_monster_end_hide();
        // A chest show still active in a bonus level lengthens this step from 2000 to 3000 ms, and
        // the music below stays ducked 1000 ms longer to match, 4300 ms in all.
        const int extra = level_mode == "bonus" && board.field_chest_show_active() ? win_chest_extra_ms : 0;
        next(1, win_text_ms + extra);
        fx_node_pool_spawn(interface_effect_pool, battle ? "nt_g_int_level_win_battle" : "nt_g_int_level_win");
        board.field_failed_wave_start();
        interface_sound("g_level_win");
        interface_sound_later("g_level_win_music", win_music_sound_ms);
        // A battle changes to other music after 1800 ms, so ducking the level's music is left to
        // the other modes, and there only if both volumes are above 0.
        if (battle) {
            level_delayed_calls.Add(boost::bind(&vorn_engine::PlayMusic, std::string("music_hero"), win_music_fade_out_ms,
                                                win_music_fade_in_ms),
                                    win_battle_music_ms);
        } else if (game_options.music_volume > 0 && game_options.sound_volume > 0) {
            vorn_engine::DuckSound(level_music, game_options.music_volume / 3, win_duck_time_ms, win_duck_hold_ms + extra);
        }
        i.rays_node = vorn_engine::GetNodeByName("rays_01_light");
        break;
    }
    case 1:
        next(2, win_hide_ms);
        res_panel_win_hide();
        menu_panel_hide_mask_off();
        up_panel_hide_end();
        tasks_end_hide();
        heroes_hide();
        weapon_panel_end_hide();
        break;
    case 2:
        // Set ahead of the build, so anything that reads the step during it finds 3; next then
        // sets it again together with the wait.
        i.end_step = 3;
        levelwin_window_build();
        start_fx(i.levelwin_node, "win_modal_app_norm");
        interface_sound("win_small_app");
        next(3, win_window_ms);
        break;
    case 3:
        // Keys are read from step 4 on, so a release while the window is still appearing does not
        // close it.
        next(4, win_prompt_ms);
        start_fx(i.continue_node, "g_int_levelwin_con_app");
        break;
    case 5:
        // The closing effects have had their 500 ms; the way out is taken on the next pass.
        i.end_step = 6;
        break;
    }
}
