// Screen 36, the level failed window: by the level's mode and, for a castle puzzle level, by
// its count of failures, it offers the menu and a restart, or also a skip. It halts the level,
// takes no cancel and stays up until a transition's switch ends it.
#pragma once

#include <string>

// "normal_no_skip", "puzzle" or "puzzle_skip": the variant of the last open.
extern std::string failed_variant;

void A36_Open();
// Close at once (transitions 29 to 33).
void A36_Close();
// A failure of the running castle level counted in its state: 1 becomes 11, states from 11
// grow by one up to 19, others stay. Returns the state after the count.
int castle_level_failure_count();
// Drops the nodes (before the engine frees the resources they use).
void level_failed_window_release();
