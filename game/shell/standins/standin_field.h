// Stand-ins for the board operations the level screen calls that the board does not offer
// yet: its level start builds the board from the level's script and tables, its drawing shows
// each cell as a hexagon tinted by what it holds, and the rest report their calls.
#pragma once

#include <string>

// Builds the running level's board; a table it would index that is missing is logged and
// leaves the board empty.
void field_level_start(const std::string& mode);
void field_appear_start();
void field_input_update();
void field_update();
void game_field_render();
void game_field_clear();
