// The mini-game's win: the record in the profile and the log, and the presentation that ends
// with the click back to the map.
#include "minigame_screen.h"

#include "minigame_games.h"
#include "mosaic_game.h"

#include "gameplay_log.h"
#include "gameplay_log_lines.h"
#include "key_sets.h"
#include "level_services.h"
#include "level_state.h"
#include "options_file.h"
#include "player_progress.h"
#include "profile_file.h"
#include "profile_list.h"
#include "res_panel.h"
#include "transition_kinds.h"
#include "transitions.h"

#include "game_globals.h"

#include "vorn_sound.h"

#include <boost/format.hpp>

namespace {


// The reel column of the won level's entry in the chapter table.
std::string won_level_reel() {
    // The stored chapter and level count from zero, the script from one: chapter 0 with level 4
    // reads entry 5 of chapter_1. A missing table at any depth gives an empty string.
    const player_progress_record& p = player_progress;
    const vorn_engine::StackValue chapters = game_script().GetGlobal("levels_levels");
    if (!chapters.IsTable()) return std::string();
    const vorn_engine::StackValue chapter = chapters.GetField((boost::format("chapter_%1%") % (p.chapter + 1)).str());
    const vorn_engine::StackValue levels = chapter.IsTable() ? chapter.GetField("levels") : chapter;
    const vorn_engine::StackValue entry = levels.IsTable() ? levels.GetAt(p.level_common + 1) : levels;
    return entry.IsTable() ? entry.GetAt(2).ToString() : std::string();
}

}  // namespace

void p_main_screen::record_win() {
    // Read before progress_add, while level_common surely still names the won level. The two saves
    // come last so that they follow all the changes.
    player_progress.reel_name = won_level_reel();
    level_resource_id = 0;
    res_panel.level_result_amount = 0;
    progress_add(player_progress.level_common, 1);
    save_profile_list();
    save_profile();
}

void p_main_screen::win() {
    // One win per presentation: a second report while it runs changes nothing.
    if (win_sequence.active) return;
    win_sequence.active = true;
    win_sequence.step = 0;
    // The short first wait leaves hiding the panels and the game's win_show to a later input step,
    // outside the game's own call that reported the win.
    countdown_timer_start(win_sequence.timer, 10);
    if (game_options.music_volume > 0 && game_options.sound_volume > 0)
        vorn_engine::DuckSound("music_minigame", game_options.music_volume / 3, 100, 5000);
    vorn_engine::PlaySoundByName("p_finish", vorn_engine::kDefaultFade);
    // Whole minutes and the remaining seconds: 125000 ms gives 2 and 5. A mosaic's second win
    // includes the time of its part stage, as play_time is not reset between them.
    log_gameplay((boost::format(gamelog_minigame_win) % minigame_id % gameplay_two_digits(play_time / 60000) %
                  gameplay_two_digits(play_time / 1000 % 60))
                     .str(),
                 true);
    if (!minigame_in_part_stage()) record_win();
}

// Each step starts the timer the next one waits for: 10 ms, then 1000, then 3500. Releases before
// step 3 are ignored, so the click counts only after about four and a half seconds.
void p_main_screen::win_sequence_input() {
    minigame_win_sequence& w = win_sequence;
    if (w.step == 0 && countdown_timer_update(w.timer)) {
        w.step = 1;
        countdown_timer_start(w.timer, 1000);
        panels_hide();
        if (const minigame_game_ops* game = minigame_game()) game->win_show();
    }
    if (w.step == 1 && countdown_timer_update(w.timer)) {
        w.step = 2;
        countdown_timer_start(w.timer, 3500);
        w.text->StartFx("p_win_text");
    }
    if (w.step == 2 && countdown_timer_update(w.timer)) {
        w.step = 3;
        w.next->StartFx("p_win_continue");
    }
    if (w.step != 3 || (!keys_click.AnyReleased() && !keys_cancel.AnyReleased())) return;
    // Must be asked before mosaic_start_stage2() below, which changes the stage.
    if (!minigame_in_part_stage()) {
        start_transition(transition_minigame_to_map);
        return;
    }
    // Ends the presentation so that input returns to play and the tile stage's own win() is not
    // turned away as a repeat.
    w.active = false;
    // Brings the music back up from the third that win() lowered it to.
    vorn_engine::DuckSound("music_minigame", game_options.music_volume, 100, 5000);
    w.next->StartFx("noalpha");
    help_recharge_restart(help);
    // After a solved part stage this is still set, and input() would ignore the whole tile stage.
    solving = false;
    mosaic_start_stage2();
}
