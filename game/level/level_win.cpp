// Level win and results.
#include "level_win.h"

#include "game_globals.h"
#include "gameplay_log.h"
#include "gameplay_log_lines.h"
#include "level_log_lines.h"
#include "level_state.h"
#include "level_stats.h"
#include "player_progress.h"
#include "profile_file.h"
#include "profile_list.h"
#include "res_panel.h"

#include <boost/format.hpp>

#include <algorithm>
#include <climits>

namespace {

// Books a won level into the profile, saves it and writes the log line. level_win sends the win
// down one of two paths: a castle level pays coins once, and a chapter level pays its resource and
// moves the player on. A gallery battle takes neither and only has its statistics committed.
// Everything that changes the profile must happen before the two saves. level_score_gold_restore
// is the opposite way out and puts back the score and gold from the level's start.
const int castle_open = 1;
const int castle_done = 2;
const int castle_state_bonus_above = 10;
const int castle_coins_per_level = 3;

int bonus_fix_value(const char* key) {
    // Each step passes a value that is no table on to the next, so a gap anywhere ends in 0. The
    // row is chapter + 1 because script tables count from 1.
    const vorn_engine::StackValue map = game_script().GetGlobal("a3_map");
    const vorn_engine::StackValue fixes = map.IsTable() ? map.GetField("bonus_fix") : map;
    const vorn_engine::StackValue row = fixes.IsTable() ? fixes.GetAt(player_progress.chapter + 1) : fixes;
    return row.IsTable() ? row.GetField(key).ToInt() : 0;
}

void chapter_level_won() {
    player_progress_record& p = player_progress;
    const int amount = res_panel.level_result_amount;
    p.reel_name = level_reel;
    // The first level of the first chapter adds no resource. This must be tested before the code
    // below advances the chapter and level.
    if (!(p.chapter == 0 && p.level_common == 0)) progress_add(p.res_cur[level_resource_id], amount);
    if (level_mode == "bonus") {
        int& fix = p.bonus_fix[p.chapter];
        fix = amount;
        // With an amount of 40, a need of 30 and a stable of 5 the result is 15. The lower bound
        // of -INT_MAX keeps the negation in range, since INT_MIN has no positive counterpart.
        progress_add(fix, -std::max(bonus_fix_value("need"), -INT_MAX));
        progress_add(fix, bonus_fix_value("stable"));
    }
    if (level_mode == "battle") {
        // Has to use the chapter just won, so it stands before the increment.
        p.is_monster_open[p.chapter] = true;
        p.chapter += 1;
        p.level_common = 0;
        // After the last chapter the index is put back, so it stays valid for the per-chapter
        // arrays, and the ending is flagged.
        if (p.chapter > last_chapter) {
            p.chapter = last_chapter;
            p.is_game_ending = true;
        } else {
            p.name_mode[0] = 1;
        }
    } else {
        progress_add(p.level_common, 1);
    }
}

// Coins come with the first win of an open castle level only.
void castle_level_won() {
    if (castle_level_index < 0 || castle_level_index >= castle_level_count) return;
    int& state = player_progress.extra_levels[castle_level_index];
    // State 1 or anything from 11 up pays; 2 and 10 do not. The state then becomes 2, so a replay
    // adds nothing.
    if (state == castle_open || state > castle_state_bonus_above) {
        progress_add(player_progress.extra_num, 1);
        progress_add(player_progress.castle_coins, castle_coins_per_level);
    }
    state = castle_done;
}

std::string minutes_seconds(int ms) {
    // Part seconds are dropped: 125900 ms gives 2 minutes and 5 seconds.
    const int seconds = ms / 1000;
    return gameplay_two_digits(seconds / 60) + ":" + gameplay_two_digits(seconds % 60);
}

const level_log_line win_lines[] = {
    {true, "normal", gamelog_win_castle_normal}, {true, "puzzle", gamelog_win_castle_puzzle},
    {false, "normal", gamelog_win_normal},       {false, "object", gamelog_win_object},
    {false, "bonus", gamelog_win_bonus},         {false, "weapon", gamelog_win_weapon},
    {false, "crash", gamelog_win_crash},         {false, "battle", gamelog_win_battle},
};

// Empty for a level without a win line (a chapter puzzle level, a castle level of another mode).
std::string win_line(bool castle) {
    const char* pattern = level_log_pattern(win_lines, castle, level_mode);
    if (!pattern) return std::string();
    boost::format text(pattern);
    text % level_name;
    // The number of values fed must match the pattern's placeholders, because boost::format throws
    // on a mismatch. A new mode's pattern has to fit one of these branches.
    if (level_mode == "bonus")
        text % res_panel.level_result_amount % level_stats.bonus_chests;
    else if (level_mode != "puzzle")
        text % level_win_time_text(res_panel.play_time, res_panel.time_limit, level_timed);
    return text.str();
}

}  // namespace

std::string level_win_time_text(int used_ms, int limit_ms, bool timed) {
    const int limit = limit_ms == 0 ? 1 : limit_ms;
    // Widened before multiplying, since used_ms * 100 would overflow an int after about six hours.
    // 90000 of 120000 gives 75.
    const long long percent = static_cast<long long>(used_ms) * 100 / limit;
    return (boost::format(timed ? gamelog_win_time : gamelog_win_time_untimed) % minutes_seconds(used_ms) %
            minutes_seconds(limit) % percent)
        .str();
}

void level_win() {
    // From here on level_score_gold_restore does nothing, so the score and gold of a won level
    // stay.
    level_start_saved = false;
    // With both flags set the gallery battle is the level that ran, as the level choice took it.
    const bool castle = castle_level_flag && !gallery_battle_flag;
    if (castle)
        castle_level_won();
    else if (!gallery_battle_flag)
        chapter_level_won();
    level_stats_commit();
    save_profile_list();
    save_profile();
    log_gameplay(win_line(castle), true);
}

void level_score_gold_restore() {
    if (!level_start_saved) return;
    // Cleared so that a second call cannot wipe out score or gold earned after the restore.
    level_start_saved = false;
    player_progress.score = level_start_score;
    player_progress.gold = level_start_gold;
    res_panel.gold_pending = 0;
}
