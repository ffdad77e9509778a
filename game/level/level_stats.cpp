// The level's statistics: flags, chains and the counters with their profile keys and trophies.
#include "level_stats.h"

#include "level_state.h"
#include "player_progress.h"
#include "res_panel.h"
#include "trophy_registry.h"
#include "task_panel.h"

#include "vorn_sound.h"

#include <algorithm>

// Keeps one running record for the level and adds each counted event to the profile's lifetime
// totals at once, without waiting for a win. The counter functions go through count(), which
// raises both numbers before it tests a trophy. Chain events do more: they advance the shared
// chain_cycle, start the panel's timer on the first chain and spend a turn of a puzzle level. The
// profile has to be loaded before level_stats_reset, which reads the longest chain from it.
level_stats_record level_stats;

namespace {

// Has to stay outside trophy_kind, whose values start at 0: zero would mean trophy_chip.
const int no_trophy = -1;

// Both counters are raised before the trophy test, so the test runs on totals that include this
// event.
void count(int& level_counter, int& profile_stat, int n, int trophy) {
    progress_add(level_counter, n);
    progress_add(profile_stat, n);
    if (trophy != no_trophy) trophy_check(trophy);
}

// Combo sounds from the shortest chain length that plays them, longest first.
struct combo_sound {
    int min_length;
    const char* sound;
};
// The order matters because the first match ends the search: a chain of 9 fails 10 and plays
// g_combo_2, while in ascending order it would stop at g_combo_1.
const combo_sound combo_sounds[] = {{10, "g_combo_3"}, {8, "g_combo_2"}, {6, "g_combo_1"}};

}  // namespace

void level_stats_reset() {
    level_stats = level_stats_record();
    // The fresh record holds 0 here; without the profile's value the first short chain would count
    // as a record and overwrite stat_max_chain.
    level_stats.longest_chain = player_progress.stat_max_chain;
}

void level_stats_activate() { level_stats.play_active = true; }

// The play time grows once a frame, in the shell's frame callback, not here as well.
void level_stats_frame() { level_stats.play_active = false; }

void level_stats_chain_made() {
    progress_add(level_stats.chains, 1);
    progress_add(player_progress.stat_chains, 1);
    // Runs 1, 2, 3 and back to 1; a start from 0 also leads to 1.
    chain_cycle = chain_cycle >= 3 ? 1 : chain_cycle + 1;
    if (!level_stats.first_chain_done) {
        res_panel_timer_enable();
        level_stats.first_chain_done = true;
    }
    if (level_mode == "battle" || level_mode == "puzzle") progress_add(level_stats.turns, 1);
    if (level_mode == "puzzle") res_panel_puzzle_turn();
}

void level_stats_chain_length(int length) {
    if (length > level_stats.longest_chain) {
        level_stats.longest_chain = length;
        player_progress.stat_max_chain = length;
    }
    for (const combo_sound& combo : combo_sounds)
        if (length >= combo.min_length) {
            vorn_engine::PlaySoundByName(combo.sound, vorn_engine::kDefaultFade);
            return;
        }
}

void level_stats_chain_bonuses(int count) { level_stats.most_bonuses = std::max(level_stats.most_bonuses, count); }

// Ends a puzzle level early through the normal last-turn path: with turns_left at 0 the panel's
// turn keeps it at 0, starts the fail delay and stops play. Completed tasks return first, so a
// finished level is not failed.
void puzzle_no_moves() {
    if (tasks_all_complete()) return;
    turns_left = 0;
    res_panel_puzzle_turn();
}

void level_stats_chips_add(int n) { count(level_stats.chips, player_progress.stat_chips, n, trophy_chip); }
void level_stats_monoliths_add(int n) {
    count(level_stats.monoliths, player_progress.stat_monoliths, n, trophy_monolith);
}
void level_stats_tiles_add(int n) { count(level_stats.tiles_hit, player_progress.stat_tiles, n, trophy_tile); }
void level_stats_gems_add(int n) { count(level_stats.gems, player_progress.stat_gems, n, trophy_gem); }

// A bonus level's chests count twice: as chests and as bonus-level chests.
void level_stats_chests_add(int n) {
    if (level_mode == "bonus") {
        progress_add(level_stats.bonus_chests, n);
        progress_add(player_progress.stat_bonuslevel_chests, n);
    }
    count(level_stats.chests, player_progress.stat_chests, n, trophy_chest);
}

void level_stats_coins_add(int n) { count(level_stats.coins, player_progress.stat_coins, n, trophy_coin); }
void level_stats_bombs_add(int n) { count(level_stats.bombs, player_progress.stat_bombs, n, trophy_bomb); }
void level_stats_lightning_add(int n) { count(level_stats.lightnings, player_progress.stat_bombs, n, trophy_bomb); }
void level_stats_phoenix_add(int n) {
    count(level_stats.phoenixes, player_progress.stat_phoenix, n, trophy_phoenix);
}
void level_stats_hero_fired() { count(level_stats.heroes_fired, player_progress.stat_heroes, 1, trophy_hero); }
void level_stats_help_used() { count(level_stats.help_used, player_progress.stat_zeus_help, 1, no_trophy); }
void level_stats_meduza_add(int n) { count(level_stats.medusas, player_progress.stat_meduza, n, no_trophy); }
void level_stats_clouds_add(int n) { count(level_stats.clouds, player_progress.stat_cloud_black, n, no_trophy); }
void level_stats_weapon_add(int n) { count(level_stats.weapon_parts, player_progress.stat_weapon, n, no_trophy); }
void level_stats_gold_add(int n) { count(level_stats.gold_collected, player_progress.stat_gold, n, no_trophy); }
