#include "game_globals.h"

#include <memory>

bool desktop_fits = true;
bool no_focus = false;
bool skip_input = false;
bool modal_window_open = false;

std::string game_version;

namespace {

const char* const game_script_file = "vorn_game.lua";
std::unique_ptr<vorn_engine::LuaState> game_script_state = std::make_unique<vorn_engine::LuaState>();
// The game's script as read beside the window's start, until game_script_load takes it up.
std::unique_ptr<vorn_engine::LuaState> game_script_ahead;

}  // namespace

vorn_engine::LuaState& game_script() { return *game_script_state; }

// A fresh state, so that no table of an earlier start stands in for one the script lacks.
void game_script_renew() { game_script_state = std::make_unique<vorn_engine::LuaState>(); }

void game_script_read_ahead() {
    auto state = std::make_unique<vorn_engine::LuaState>();
    state->DoLuaFile(game_script_file);
    game_script_ahead = std::move(state);
}

void game_script_load() {
    if (game_script_ahead) {
        game_script_state = std::move(game_script_ahead);
        return;
    }
    game_script_renew();
    game_script().DoLuaFile(game_script_file);
}

void game_script_forget_ahead() { game_script_ahead.reset(); }

std::string cursor_wanted = "cursor_menu";
std::string cursor_applied = "cursor_menu";

void cursor_set(const std::string& name) { cursor_wanted = name; }

vorn_engine::DelayedCalls game_delayed_calls;

std::array<vorn_engine::NodePtr, border_count> border_nodes;

vorn_engine::TextNodePtr fps_text_node;
bool show_fps = false;
bool show_timer_text = false;
