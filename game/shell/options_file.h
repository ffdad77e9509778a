// The game's own settings, `game_options`, kept in "options.lua" in the per-user folder.
#pragma once

constexpr int mouse_sensitivity_step_count = 10;
// The sensitivity of each step 1 to 10 of the file's `mouse_sen`, at index step - 1.
extern const float mouse_sensitivity_steps[mouse_sensitivity_step_count];

// The defaults are the values game_init sets before options_load.
struct game_options_record {
    int sound_volume = 50;
    int music_volume = 50;
    float mouse_sensitivity = 2.0f;
    bool is_cursor_system = true;
};

extern game_options_record game_options;

// Reads "options.lua" into `game_options`; a missing or broken file, and each value out of
// range, leave what was there.
void options_load();
// Writes `game_options` to "options.lua".
void save_options();
