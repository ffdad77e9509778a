// The level picker on the stand-in map: Left and Right step through the sample levels that
// the game data's `standin_level_picker` lists and name the one shown as the level to play;
// the map's Enter starts it.
#pragma once

void level_picker_open();
void level_picker_input();
void level_picker_render();
void level_picker_release();
