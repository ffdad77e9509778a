// The way into a level on the headless game, scripted by frame on the window alone (no test
// framework, so the benchmarks take it too): the main menu alone, a transition as a menu
// button starts it, key taps, the map's player figure and the level start window.
#pragma once

#include "battle_monster.h"
#include "land_layer.h"
#include "level_services.h"
#include "main_menu.h"
#include "player_progress.h"
#include "screen_table.h"
#include "transition_kinds.h"
#include "transitions.h"

#include "input.h"
#include "window_headless.h"

namespace level_route {

// Frames for a transition to run out, with room to spare.
const int transition_frames = 150;
// Frames for a task slot's completion display (3.5 s), with room to spare.
const int completion_frames = 240;
// The start window's drop and wait before its prompt, and its close; the battle intro's slide
// in and its prompt, and its slide out.
const int start_window_frames = 120;
const int start_window_close_frames = 30;
const int battle_intro_frames = 170;
const int battle_intro_close_frames = 130;
// Frames from strikes leaving the board until the beaten monster's win request: their flight,
// the batch and the 3 s after the killing hit, with room.
const int monster_beaten_frames = 300;

// As many chests as the battle monster has health reach the bottom of the board at once and
// fly at it.
inline void battle_strikes() {
    for (int i = 0; i < battle_monster.hp; ++i) collect_effects(collect_chest_gold, 1, 512, 500, 0, 0, 0);
}

// The main menu alone from that frame on (the screens before it closed, their transitions
// stopped); the frame after it. The player has seen every name card often, so a chapter's card
// passes the map by in a few frames, and every tip, so none holds the board a test plays.
inline int menu_alone(platform::HeadlessWindow& window, int frame = 1) {
    window.At(frame, [] {
        screen_table_clear();
        transition_reset();
        player_progress.name_mode.fill(name_card_show_limit);
        player_progress.is_tip.fill(false);
        A2_Open(-1);
    });
    return frame + 2;
}

// A main menu button: play (the map, 8), the player's castle (10) or the heroes' gallery
// (11), as its click starts it; the frame after the transition has run out.
inline int menu_button(platform::HeadlessWindow& window, int frame, int transition) {
    window.At(frame, [transition] { start_transition(transition); });
    return frame + transition_frames;
}

// Taps the key; the frame `wait` after.
inline int tap(platform::HeadlessWindow& window, int frame, int key, int wait = transition_frames) {
    window.KeyDown(frame, key);
    window.KeyUp(frame + 1, key);
    return frame + wait;
}

// A click on the map's player figure, the spot that starts the chapter's next level: the
// mouse goes onto the figure in the next frame and the button is released in frame + 3.
inline void click_level_spot(platform::HeadlessWindow& window, int frame) {
    window.At(frame, [&window, frame] {
        const vorn_engine::LuaVector at = land_layer.figure->GetPosition();
        window.MouseMove(frame + 1, at.x, at.y - 40);
    });
    window.KeyDown(frame + 2, platform::HGEK_LBUTTON);
    window.KeyUp(frame + 3, platform::HGEK_LBUTTON);
}

// Escape once the start window's prompt shows; the frame after its close.
inline int close_start_window(platform::HeadlessWindow& window, int frame) {
    return tap(window, frame + start_window_frames, platform::HGEK_ESCAPE, start_window_close_frames);
}

// From the menu to the map and a click on the player figure: the chapter's next level
// started, its start window up. The frame after.
inline int start_level(platform::HeadlessWindow& window, int frame) {
    frame = menu_button(window, frame, transition_menu_to_map);
    click_level_spot(window, frame);
    return frame + 3 + transition_frames;
}

// The same for the level the profile's progress names: that chapter and its entry.
inline int start_entry(platform::HeadlessWindow& window, int frame, int chapter, int common) {
    window.At(frame, [chapter, common] {
        player_progress.chapter = chapter;
        player_progress.level_common = common;
    });
    return start_level(window, frame + 1);
}

}  // namespace level_route
