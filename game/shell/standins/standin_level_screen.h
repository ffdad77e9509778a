// Stand-in for screen 1, the level: it starts the level named by `level_name` (the level
// picker on the stand-in main menu sets it), builds its board, loads its background and shows
// the level's name and task totals over it; Escape leaves to the main menu.
#pragma once

void A1_Open();
void A1_Reopen();
void A1_Close();
void level_choose();
void level_music_start();
void level_log_start();
// Drops the screen's nodes (the engine frees the resources they use after this).
void standin_level_screen_release();
