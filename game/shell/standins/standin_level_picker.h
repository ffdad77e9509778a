// The level picker on the stand-in main menu: Left and Right step through the sample levels
// that the game data's `standin_level_picker` lists, Enter starts the one shown on screen 1.
#pragma once

void level_picker_open();
void level_picker_input();
void level_picker_render();
void level_picker_release();
