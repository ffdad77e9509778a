// A won level's results written into the player's progress, and a lost level's gains undone.
#pragma once

#include <string>

// Writes the won level's progress, commits the statistics, saves the profile list and the
// profile, then writes the win line to the gameplay log.
void level_win();
// Puts back the score and gold the level started with, once; later calls change nothing.
void level_score_gold_restore();
// The win line's time text: used and limit as "m:ss", used as a percentage of the limit; a
// limit of 0 counts as 1 ms. Relax play writes "NOTIME" in front.
std::string level_win_time_text(int used_ms, int limit_ms, bool timed);
