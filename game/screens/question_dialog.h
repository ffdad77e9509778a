// Screen 11, the question dialog: the small window through which another screen asks the
// player to confirm (yes / no), to take note (ok) or to pick a battle's difficulty. The kind
// fixes the content, the buttons, the asking screen's wait flag held while it is up and the
// action run once it has closed: the screen closes, the flag is cleared, then the action runs.
#pragma once

enum question_kind : int {
    qk_player_active_delete = 7,
    qk_change_dif = 8,
    qk_extra_level_done = 9,
    qk_extra_level_skip = 10,
    qk_p_menu = 11,
    qk_newlap = 12,
    qk_extraforb = 14,
    qk_p_solve = 15,
    qk_battle_dif = 16,
    qk_puzzle_skip = 17,
    qk_options_nowindow = 18,
};

// Asks the question; a kind without a window is logged and asks nothing. The parameter is
// kept with the kind and read by no action.
void A11_Open(int kind, int param);
// Drops the nodes (before the engine frees the resources they use).
void question_dialog_release();
