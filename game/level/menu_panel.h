// The in-level menu panel _G_INT_MENU: the menu, help and view buttons, and view mode, in
// which every panel slides out and the timer stops so the player can look at the background.
#pragma once

#include "countdown_timer.h"

#include "vorn_gui_button.h"
#include "vorn_input.h"
#include "vorn_lua.h"
#include "vorn_node.h"

// View mode cannot be left for this long after it was entered.
constexpr int view_mode_lock_ms = 400;

struct menu_panel_record {
    bool view_mode = false;
    countdown_timer view_timer;
    bool loaded = false;
    vorn_engine::KeyGroup view_keys_left, view_keys_right;
    vorn_engine::Gui::ButtonPtr menu_button, help_button, view_button;
    vorn_engine::NodePtr root;
    vorn_engine::LuaVector show_pos, hide_pos;
};
extern menu_panel_record menu_panel;

// Builds the panel at its hidden point; view_mode is left as it is.
void menu_panel_load();
// First input step of a level frame: leaving view mode, or Escape and the buttons when the
// level is neither won nor lost and the interface is idle.
void menu_panel_frame();
void menu_panel_render();
void menu_panel_show();
void menu_panel_hide();
void menu_panel_show_mask_on();
void menu_panel_hide_mask_off();
// The buttons' handlers.
void menu_panel_open_menu();
void menu_panel_open_help();
void menu_panel_view_enter();
