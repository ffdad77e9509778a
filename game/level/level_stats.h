// The running level's statistics: chains, the counters the task events feed, the results of
// a won level, and the profile's lifetime "stat_" keys they keep up to date.
#pragma once

struct level_stats_record {
    bool first_chain_done = false;
    // Chains of a "battle" or "puzzle" level since the battle panel last took them.
    int turns = 0;
    // The board waited for the player this frame.
    bool play_active = false;
    int chains = 0;
    int chips = 0;
    // The longest chain this profile ever made.
    int longest_chain = 0;
    int gold_collected = 0;
    int monoliths = 0;
    int heroes_fired = 0;
    int coins = 0;
    int chests = 0;
    int bombs = 0;
    int lightnings = 0;
    int bonus_chests = 0;
    int puzzles_won = 0;
    int halftime_won = 0;
    int help_used = 0;
    int won_without_help = 0;
    int most_bonuses = 0;
    int gems = 0;
    int tiles_hit = 0;
    int phoenixes = 0;
    int nozeus = 0;
    int medusas = 0;
    int clouds = 0;
    int weapon_parts = 0;
};
extern level_stats_record level_stats;

// Trophy kinds that the counters test.
enum trophy_kind {
    trophy_chip = 0,
    trophy_monolith = 1,
    trophy_tile = 2,
    trophy_gem = 3,
    trophy_chest = 4,
    trophy_coin = 5,
    trophy_nozeus = 6,
    trophy_bomb = 7,
    trophy_phoenix = 8,
    trophy_herorank = 9,
    trophy_hero = 10,
    trophy_puzzle = 11,
};

// Interface load: flags and counters cleared, the longest chain from the profile.
void level_stats_reset();
// Every frame of a running level: the play-active flag clears (the board sets it again).
void level_stats_frame();

// Counters: the level's and the profile's, then the trophy of the counter is tested.
void level_stats_chips_add(int n);
void level_stats_monoliths_add(int n);
void level_stats_tiles_add(int n);
void level_stats_gems_add(int n);
void level_stats_chests_add(int n);
void level_stats_coins_add(int n);
void level_stats_bombs_add(int n);
void level_stats_lightning_add(int n);
void level_stats_phoenix_add(int n);
void level_stats_hero_fired();
void level_stats_help_used();
void level_stats_meduza_add(int n);
void level_stats_clouds_add(int n);
void level_stats_weapon_add(int n);
void level_stats_gold_add(int n);

// Results of a won level, as the win sequence finds them.
void level_stats_puzzle_won();
void level_stats_halftime_won();
void level_stats_won_without_help();
void level_stats_nozeus_add(int n);
void level_stats_battle_won(int n);
// From the level win, before the profile is saved: the won-level results into the profile.
void level_stats_commit();
