// The picture games the mini-game screen drives, one row of operations per level mode.
#pragma once

#include <string>

struct minigame_game_ops {
    const char* mode;
    void (*build)(const std::string& id);
    // The input step of the screen's play state.
    void (*update)();
    // Every frame.
    void (*timer_step)();
    void (*render)();
    void (*win_show)();
    void (*solve)();
    void (*reset)();
};

// The row of a level mode; null for a mode that is no picture game.
const minigame_game_ops* minigame_game_of(const std::string& mode);
// The row of the running level's mode; null for any other mode.
const minigame_game_ops* minigame_game();
// The mosaic is in its part stage: its win leads on to the tile stage and records nothing.
bool minigame_in_part_stage();
