// The texts the game writes to the gameplay log; fill the %N% with boost::format.
#pragma once

#include <string>

// With the prefix unless marked otherwise.
inline constexpr char gamelog_exit_game[] = "========== EXIT GAME - a0_close ==========\n";
// Without the prefix, just before each NEW PLAYER and CHANGE PLAYER line.
inline constexpr char gamelog_blank_line[] = "\n";
// %1% the active slot's player name.
inline constexpr char gamelog_new_player[] = "--- NEW PLAYER - %1% ---\n";
inline constexpr char gamelog_change_player[] = "--- CHANGE PLAYER - %1% ---\n";
inline constexpr char gamelog_no_temp_profile[] = "ERROR: (A16_Open) no temp profile\n";

// %1% level name; chapter levels add %2% chapter and %3% common level number.
inline constexpr char gamelog_start_castle_normal[] = "--- LEVEL START - CASTLE NORMAL - %1% ---\n";
inline constexpr char gamelog_start_castle_puzzle[] = "--- LEVEL START - CASTLE PUZZLE - %1% ---\n";
inline constexpr char gamelog_start_gold[] = "--- LEVEL START - GOLD - %1% (chapter=%2%, common_num=%3%) ---\n";
inline constexpr char gamelog_start_object[] =
    "--- LEVEL START - OBJECT - %1% (chapter=%2%, common_num=%3%) ---\n";
inline constexpr char gamelog_start_weapon[] =
    "--- LEVEL START - WEAPON - %1% (chapter=%2%, common_num=%3%) ---\n";
inline constexpr char gamelog_start_crash[] = "--- LEVEL START - CRASH - %1% (chapter=%2%, common_num=%3%) ---\n";
inline constexpr char gamelog_start_bonus[] = "--- LEVEL START - BONUS - %1% (chapter=%2%, common_num=%3%) ---\n";
inline constexpr char gamelog_start_battle[] =
    "--- LEVEL START - BATTLE - %1% (chapter=%2%, common_num=%3%) ---\n";

// %1% level name, %2% the win time text; the bonus line has %2% gold and %3% chests instead.
inline constexpr char gamelog_win_castle_normal[] = "--- LEVEL WIN - CASTLE NORMAL - %1%, TIME = %2% ---\n";
inline constexpr char gamelog_win_castle_puzzle[] = "--- LEVEL WIN - CASTLE PUZZLE - %1% ---\n";
inline constexpr char gamelog_win_normal[] = "--- LEVEL WIN - NORMAL - %1%, TIME = %2% ---\n";
inline constexpr char gamelog_win_object[] = "--- LEVEL WIN - OBJECT - %1%, TIME = %2% ---\n";
inline constexpr char gamelog_win_bonus[] = "--- LEVEL WIN - BONUS - %1%, GOLD = %2%, CHESTS = %3% ---\n";
inline constexpr char gamelog_win_weapon[] = "--- LEVEL WIN - WEAPON - %1%, TIME = %2% ---\n";
inline constexpr char gamelog_win_crash[] = "--- LEVEL WIN - CRASH - %1%, TIME = %2% ---\n";
inline constexpr char gamelog_win_battle[] = "--- LEVEL WIN - BATTLE - %1%, TIME = %2% ---\n";
// The win time text: two times as minutes ":" seconds and the first as a percentage of the second.
inline constexpr char gamelog_win_time[] = "%1% / %2% (%3%)";
inline constexpr char gamelog_win_time_untimed[] = "NOTIME %1% / %2% (%3%)";

// %1% level name, %2% level mode text.
inline constexpr char gamelog_level_failed[] = "--- LEVEL FAILED - %1%, mode: %2% ---\n";
inline constexpr char gamelog_restart_level[] = "--- restart level ---\n";
inline constexpr char gamelog_skip_level[] = "--- skip level ---\n";
inline constexpr char gamelog_skip_puzzle[] = "--- skip puzzle ---\n";
inline constexpr char gamelog_restart_game[] = "--- RESTART GAME ---\n";
inline constexpr char gamelog_abort_game[] = "--- ABORT GAME ---\n";
inline constexpr char gamelog_abort_minigame[] = "--- ABORT MINIGAME ---\n";

// %1% the mini-game's id, for both kinds; the win adds %2% minutes and %3% seconds, two digits each.
inline constexpr char gamelog_minigame_start[] = "--- MINIGAME CRASH START - %1% ---\n";
inline constexpr char gamelog_minigame_solve[] = "- solve\n";
inline constexpr char gamelog_minigame_win[] = "--- MINIGAME CRASH WIN - %1%, TIME = %2%:%3% ---\n";

// %1% the castle upgrade index, %2% its castle_name entry.
inline constexpr char gamelog_castle_new[] = "- CASTLE: new, upgrade: %1%, part: %2%\n";
inline constexpr char gamelog_castle_change[] = "- CASTLE: change, upgrade: %1%, part: %2%\n";

// Flags as 0 or 1; %4% the engine's screen_bpp.
inline constexpr char gamelog_options[] =
    "- OPTIONS: sound vol = %1%, music vol = %2%, fullscreen = %3%, quality = %4%, cursor sys = %5%, "
    "tips = %6%, is_timer = %7%\n";

// The start and win lines of a level by its mode; empty for a mode that writes none
// (a castle level other than "normal" and "puzzle", a chapter level in "puzzle").
std::string gamelog_level_start_pattern(bool castle, const std::string& mode);
std::string gamelog_level_win_pattern(bool castle, const std::string& mode);
