// Stand-ins for the level launches of the map and progression: the castle level map's launch
// and picker.
#pragma once

#include <string>

// Stores the castle level picked on the castle level map and marks the next level a castle one.
void castle_level_launch(const std::string& name, int index);
// The castle level shown on the castle level map's picker starts.
void castle_level_launch();

// The castle level map's picker over the game data's castle levels. Enter asks first: no
// castle level yet (extra_num 0), a level won or skipped; L launches at once.
void castle_picker_open();
void castle_picker_input();
std::string castle_picker_text();
