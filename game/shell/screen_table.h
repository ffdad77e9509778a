// Which screens are open, and for what: three flags per screen number (takes input, is
// updated, is drawn). Screens are numbered 1 to 50; opening and closing set and clear all
// three together.
#pragma once

constexpr int screen_table_size = 100;

// The numbers of the screens that code names outside their own steps.
enum screen_number : int {
    screen_level = 1,
    screen_main_menu = 2,
    screen_map = 3,
    screen_ingame_menu = 4,
    screen_options = 5,
    screen_hero_window = 6,
    screen_tip_window = 8,
    screen_profiles = 9,
    screen_exit_window = 10,
    screen_question = 11,
    screen_credits = 12,
    screen_logos = 13,
    screen_abort_window = 14,
    screen_player_name = 16,
    screen_player_delete = 17,
    screen_castle_map = 18,
    screen_gallery = 19,
    screen_difficulty = 20,
    // While it is open the level timer stands still.
    screen_timer_hold = 22,
    screen_comics = 23,
    screen_trophy_room = 25,
    screen_reel = 30,
    screen_view_mode = 31,
    screen_minigame = 32,
    screen_land_layer = 33,
    screen_temple = 34,
    screen_level_start_window = 35,
    screen_level_failed_window = 36,
    screen_game_help = 44,
    screen_hidden_window = 47,
    screen_new_player = 48,
    screen_name_card = 49,
    screen_pause = 50,
};

struct screen_flags {
    bool input = false;
    bool frame = false;
    bool render = false;
};

void screen_table_clear();
// Callers pass screen numbers 1 to 50.
void screen_open(int n);
void screen_close(int n);
bool screen_is_active(int n);
bool screen_has_input(int n);
bool screen_has_frame(int n);
bool screen_has_render(int n);
