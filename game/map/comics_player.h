// The comics player (screen 23): a timed script of steps from the game script's table
// `a23_comics` brings characters, pictures, texts, voices and music in; clicks move on where
// the script allows, Escape or the close button jump to the last scenes.
#pragma once

#include <string>

// The record holds this many steps and picture slots; a longer set keeps its first steps.
constexpr int comics_max_steps = 100;
constexpr int comics_picture_slots = 20;

// Opens screen 23 and builds the set; "intro" also queues the story's first reel and its music.
void A23_Open(const std::string& set);
// Stops the voice, drops the instances and the screen's groups, closes the screen, clears the scene.
void A23_Close();
// The player as a new process has it: no set plays and it holds nothing of the last one.
void comics_reset();

// What tests read of the play state.
struct comics_view {
    int step = 0;
    int clock_ms = 0;
    int step_count = 0;
    bool finished = false;
    bool click_allowed = false;
    bool close_enabled = false;
    bool text_block = false;
    std::string voice;
};
comics_view comics_state();
// The node shown in a picture slot (0..19), the character's and the newest text's names.
std::string comics_slot_name(int slot);
std::string comics_character_name();
std::string comics_text_name();
