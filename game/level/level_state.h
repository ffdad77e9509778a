// The running level's state beyond what the board reads (level_services.h): its entry, music,
// flags, the score and gold it started with, the chest values of a bonus level, and the
// castle level or gallery battle that another screen picked.
#pragma once

#include "level_services.h"

#include <array>
#include <string>

extern std::string level_reel;
extern int level_resource_id;
extern int level_resource_amount;
extern std::string level_music;

// A level runs on screen 1; the three per-frame hooks do nothing while it is clear.
extern bool level_active_flag;
// The player may act on the board.
extern bool level_play_enabled;
// The level screen draws the board.
extern bool field_shown;
// The profile's is_time at level start: timed or relax play.
extern bool level_timed;
// The profile's score and gold at level start, valid while level_start_saved is set.
extern int level_start_score;
extern int level_start_gold;
extern bool level_start_saved;
// The last start could not choose or load its level; the level frame leads the player out.
extern bool level_start_refused;

// Set by the castle level map and the gallery; both clear for a chapter level.
extern bool gallery_battle_flag;
extern std::string castle_level_name;
extern int castle_level_index;
// The gallery's battle: its level, its monster's index and the difficulty the player chose
// (1 to 3); the gallery opens again on that monster after it.
extern std::string gallery_battle_level;
extern int gallery_battle_monster;
extern bool gallery_reopen_show_hero;
extern int gallery_battle_dif;

// The windows that halt the level while they are up. Each sets and clears only its own flag;
// the level is halted while any is set.
enum level_halt_source { halt_ingame_menu, halt_failed_window, halt_help, halt_source_count };
void level_suspend(level_halt_source source, bool on);
bool level_suspended();
void level_suspended_clear();

// One of the seven modes played on the board.
bool level_board_mode(const std::string& mode);

// The chest values of a bonus level, handed out by chest_list_next.
constexpr int bonus_chest_capacity = 100;
struct bonus_chest_record {
    int count = 1;
    std::array<int, bonus_chest_capacity> values{};
    int read_position = 0;
};
extern bonus_chest_record bonus_chest_list;

// A fresh level script state in place of the old one.
void level_script_state_renew();
// Back to the state before any level.
void level_state_reset();
