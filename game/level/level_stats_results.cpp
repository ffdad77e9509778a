// The results of a won level and their commit into the profile's statistics.
#include "level_stats.h"

#include "level_state.h"
#include "player_progress.h"
#include "trophy_registry.h"
#include "call_record.h"

#include <algorithm>
#include <iterator>

namespace {

// Gathers the results of a won level in level_stats and adds them to the profile in one commit,
// which level_win makes before it saves. Battle wins are the exception and go to the profile
// directly. The commit does not clear what it has added, so it must run once per win or the same
// results count twice.
const int castle_state_won = 2;

// The modes whose wins make or break the run of levels won without the help.
const char* const help_run_modes[] = {"normal", "object", "bonus", "weapon", "crash", "battle"};

bool castle_level_won_before() {
    if (castle_level_index < 0 || castle_level_index >= castle_level_count) return false;
    return player_progress.extra_levels[castle_level_index] == castle_state_won;
}

// Castle levels, gallery battles and puzzle levels neither extend the run nor break it.
bool counts_for_help_run() {
    if (castle_level_flag || gallery_battle_flag) return false;
    return std::find(std::begin(help_run_modes), std::end(help_run_modes), level_mode) != std::end(help_run_modes);
}

}  // namespace

void level_stats_puzzle_won() {
    // A repeated castle win earns nothing here. This has to run before level_win marks the castle
    // level as won, or a first win would look like a repeat.
    if (castle_level_flag && castle_level_won_before()) return;
    level_stats.puzzles_won += 1;
    trophy_check(trophy_puzzle);
}

void level_stats_halftime_won() {
    level_stats.halftime_won += 1;
    trophy_check(trophy_herorank);
}

void level_stats_won_without_help() { level_stats.won_without_help += 1; }

void level_stats_nozeus_add(int n) {
    level_stats.nozeus += n;
    trophy_check(trophy_nozeus);
}

void level_stats_battle_won(int n) { progress_add(player_progress.stat_monster_battle, n); }

void level_stats_commit() {
    call_record("level_stats_commit");
    player_progress_record& p = player_progress;
    progress_add(p.stat_puzzle_completed, level_stats.puzzles_won);
    progress_add(p.stat_level_halftime, level_stats.halftime_won);
    progress_add(p.stat_no_zeus, level_stats.nozeus);
    if (!counts_for_help_run()) return;
    // The run grows by one per level: after 4 such wins a fifth gives 5, and a listed level won
    // with the help sets it back to 0.
    if (level_stats.won_without_help > 0)
        progress_add(p.stat_zeus_nohelplevel_contract, 1);
    else
        p.stat_zeus_nohelplevel_contract = 0;
}
