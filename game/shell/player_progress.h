// The active player's whole progress, `player_progress`: every value the profile file holds,
// and its reset to a new profile or a new play-through.
#pragma once

#include <array>
#include <string>

constexpr int chapter_count = 7;
constexpr int last_chapter = chapter_count - 1;
// A chapter holds far fewer levels; the bound only keeps a loaded index sane.
constexpr int chapter_level_limit = 100;
constexpr int castle_part_count = 50;
constexpr int castle_level_count = 30;
constexpr int temple_statue_count = 6;
constexpr int map_resource_count = 20;
constexpr int map_task_slot_count = 4;
constexpr int land_feature_count = 20;
constexpr int land_level_point_count = 50;
constexpr int trophy_kind_count = 12;
constexpr int trophy_star_count = 3;
constexpr int tip_count = 71;
constexpr int help_topic_count = 39;
constexpr int hero_count = 8;
constexpr int mosaic_count = 7;
constexpr int name_card_count = 8;
// A title card's count of shows stops here.
constexpr int name_card_show_limit = 3;

// The counters of play events, kept apart so that a full reset clears them in one go.
struct progress_statistics {
    int stat_monoliths = 0;
    int stat_gems = 0;
    int stat_tiles = 0;
    int stat_phoenix = 0;
    int stat_coins = 0;
    int stat_chips = 0;
    int stat_heroes = 0;
    int stat_bonuslevel_chests = 0;
    int stat_rank_hero = 0;
    int stat_no_zeus = 0;
    int stat_minigames = 0;
    int stat_builds = 0;
    int stat_mtreasure = 0;
    int stat_heroopen = 0;
    int stat_castle = 0;
    int stat_puzzle_completed = 0;
    int stat_level_halftime = 0;
    int stat_chains = 0;
    int stat_max_chain = 0;
    int stat_max_combo = 0;
    int stat_gold = 0;
    int stat_playtime = 0;
    int stat_chests = 0;
    int stat_bombs = 0;
    int stat_rank_hero_contract = 0;
    int stat_zeus_help = 0;
    int stat_zeus_nohelplevel_contract = 0;
    int stat_build_contract = 0;
    int stat_meduza = 0;
    int stat_cloud_black = 0;
    int stat_cloud_white = 0;
    int stat_weapon = 0;
    int stat_monster_battle = 0;
};

using land_rows_20 = std::array<std::array<int, land_feature_count>, chapter_count>;
using land_rows_50 = std::array<std::array<int, land_level_point_count>, chapter_count>;

// Fields are named as their keys in the profile file; lists are indexed from 0.
struct player_progress_record : progress_statistics {
    int uin = 0;
    bool is_play = false;
    int dif = 0;
    bool is_time = false;
    int score = 0;
    int gold = 0;
    int gold_draw = 0;
    int castle_upgrade = 0;
    int castle_coins = 0;
    int castle_coins_draw = 0;
    std::array<std::string, castle_part_count> castle_name;
    std::array<int, castle_level_count> extra_levels{};
    bool is_extra_first_time = false;
    bool is_extra_start_time = false;
    int extra_num = 0;
    int temple_num = 0;
    std::array<int, temple_statue_count> temple_statue{};
    std::string reel_name;
    std::array<int, map_resource_count> res_cur{};
    std::array<int, map_task_slot_count> res_id{};
    land_rows_20 feat_data{};
    land_rows_50 feat_lp{};
    std::array<int, chapter_count> feat_fm{};
    int mainmenu_castle_tip = 0;
    std::array<int, trophy_kind_count> trophy{};
    std::array<int, trophy_kind_count> trophy_new{};
    bool is_show_tips = false;
    std::array<bool, tip_count> is_tip{};
    std::array<bool, help_topic_count> is_gamehelp{};
    int skips = 0;
    bool is_game_ending = false;
    bool is_game_win = false;
    int chapter = 0;
    int level_common = 0;
    std::array<bool, hero_count> is_hero_open{};
    std::array<bool, chapter_count> is_monster_open{};
    std::array<int, mosaic_count> mg_mosaic{};
    std::array<int, name_card_count> name_mode{};
    std::array<int, chapter_count> bonus_fix{};
    int supertime = 0;
    int play_lap = 0;
};

extern player_progress_record player_progress;

// Adds n to a progress value; the sum stops at the ends of the int range instead of wrapping,
// whatever the value a profile brought.
void progress_add(int& value, int n);

// Gives `player_progress` the values of a new play-through, and with full those of a new
// profile. `uin` is left alone: callers making a new profile set it first.
void reset_progress(bool full);
