// The mini-game screen (32): the frame around the picture games with its sky, menu and help
// panels, tip window, win presentation, music and log lines; it drives the game of the
// current level mode and records the win.
#pragma once

#include "countdown_timer.h"
#include "node_instances.h"

#include "vorn_delayed_call.h"
#include "vorn_gui_button.h"
#include "vorn_lua.h"
#include "vorn_node.h"

#include <string>

// The help panel's button charging up until it offers the solve.
struct help_recharge {
    vorn_engine::NodePtr panel;
    bool ready = false;
    int elapsed = 0;
    int help_time = 0;
    float percent = 0;
    int bar_width = 0;
    int full_bar_width = 0;
    // The bar's texture rectangle as drawn full.
    float bar_x = 0, bar_y = 0, bar_w = 0, bar_h = 0;
    vorn_engine::NodePtr holder;
    vorn_engine::Gui::ButtonPtr button;
    vorn_engine::NodePtr frame;
    vorn_engine::NodePtr bar;
};

// The win presentation: steps 0..3 from the win to the click that leaves.
struct minigame_win_sequence {
    bool active = false;
    int step = 0;
    countdown_timer timer;
    vorn_engine::NodePtr text;
    vorn_engine::NodePtr next;
};

class p_main_screen {
public:
    void open(const std::string& id);
    void close();
    void input();
    void frame();
    void render();

    // Called by the games once their picture is complete; once per presentation.
    void win();
    // The question of kind 15 was answered yes.
    void solve();
    void panels_show();
    void panels_hide();
    void tip_show();
    void menu_button();
    void solve_button();

    bool is_open = false;
    // A question of kind 11 or 15 is up; the question dialog sets and clears it.
    bool question_open = false;
    bool panels_shown = false;
    std::string minigame_id;
    vorn_engine::LuaVector menu_pos_hide, menu_pos_show, help_pos_hide, help_pos_show;
    bool solving = false;
    node_instance_list front_effects;
    node_instance_list back_effects;
    bool is_start_show_tip = false;
    bool tip_shown = false;
    vorn_engine::NodePtr tip_dark;
    vorn_engine::NodePtr tip;
    vorn_engine::LuaVector tip_pos;
    countdown_timer tip_timer;
    help_recharge help;
    vorn_engine::NodePtr sky;
    vorn_engine::NodePtr menu_panel;
    vorn_engine::Gui::ButtonPtr menu;
    vorn_engine::Gui::ButtonPtr tip_button;
    minigame_win_sequence win_sequence;
    // Set by the games while a part is held or a stage's opening runs.
    bool minigame_busy = false;
    int play_time = 0;
    vorn_engine::DelayedCalls delayed_calls;
    float screen_border_dx1 = 0, screen_border_dx2 = 0, screen_border_dy1 = 0, screen_border_dy2 = 0;

private:
    void read_common(const vorn_engine::StackValue& common);
    void build_menu_panel();
    void build_help_panel(const vorn_engine::StackValue& common, const vorn_engine::StackValue& own);
    void tip_input();
    void play_input();
    void win_sequence_input();
    void record_win();

    // The level's table or the common one is missing: the screen goes back to the map.
    bool data_missing = false;
};

extern p_main_screen p_main;

// Opened by transition 14 with the level's name; closed by transitions 40 and 41.
void A32_Open(const std::string& id);
void A32_Close();

// Free forms for the games and the question dialog.
void minigame_win();
void minigame_solve();
void minigame_panels_show();
void minigame_tip_show();

// Help recharge: the start state at open and after a mosaic's part stage, and one play frame.
void help_recharge_open(help_recharge& help);
void help_recharge_restart(help_recharge& help);
void help_recharge_step(help_recharge& help, int delta_ms);
