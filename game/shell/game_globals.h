// The game-wide values that start-up, the focus callbacks and the per-frame dispatch share.
#pragma once

#include "vorn_delayed_call.h"
#include "vorn_lua.h"
#include "vorn_node.h"
#include "vorn_text_node.h"

#include <array>
#include <string>

// The usable desktop holds a 1024 by 768 window; when it does not, the game runs full screen.
extern bool desktop_fits;
extern bool no_focus;
// The next input dispatch is skipped (the frame after the focus came back).
extern bool skip_input;
// A dialog window is up; each dialog saves the old value when it opens and restores it.
extern bool modal_window_open;

// TITLE.version of the engine's script, for the START GAME line and the main menu.
extern std::string game_version;
// The game's own Lua state, which "vorn_game.lua" runs in; game_init makes it anew.
vorn_engine::LuaState& game_script();
void game_script_renew();
// Reads "vorn_game.lua" into a state of its own, on the engine's thread beside the window's start.
void game_script_read_ahead();
// The game script becomes the one read ahead, or a fresh state with "vorn_game.lua" run in it.
void game_script_load();
// A start that failed leaves nothing read ahead for a later one.
void game_script_forget_ahead();

// Names of CURSOR entries: the one this frame asks for and the one the engine shows.
extern std::string cursor_wanted;
extern std::string cursor_applied;
// A screen asks for a cursor other than "cursor_menu" for the current frame.
void cursor_set(const std::string& name);

// Game-wide deferred calls (trophy popups, land scenes), updated once per frame.
extern vorn_engine::DelayedCalls game_delayed_calls;

enum border_side { border_left, border_right, border_top, border_bottom, border_count };
// Drawn over every frame; only wide screens show them.
extern std::array<vorn_engine::NodePtr, border_count> border_nodes;

extern vorn_engine::TextNodePtr fps_text_node;
// Developer displays, toggled by key chords.
extern bool show_fps;
extern bool show_timer_text;
