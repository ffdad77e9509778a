// The resources and timer panel _G_INT_RES: the resources panel (gold, seals, weapon or goal
// parts) and the vessel whose liquid shows the level time or the puzzle turns, their slides,
// their per-frame update and their drawing. The level timer inside it is in level_timer.h.
#pragma once

#include "countdown_timer.h"

#include "vorn_fx.h"
#include "vorn_image_node.h"
#include "vorn_lua.h"
#include "vorn_node.h"
#include "vorn_ps_node.h"
#include "vorn_text_node.h"

#include <array>

// The fixed slot arrays of bubbles and part slots.
constexpr int res_panel_slots = 20;

struct res_panel_record {
    vorn_engine::LuaVector res_pos_show, res_pos_hide, timer_pos_show, timer_pos_hide;
    bool show_running = false;
    bool hide_requested = false;
    int sequence_phase = 0;
    countdown_timer hide_delay;

    vorn_engine::NodePtr timer_main, timer_up, timer_down, timer_glass, fill_holder;
    vorn_engine::ImageNodePtr fill_active, fill_warning;
    vorn_engine::NodePtr fill_up, fill_up2, fill_up_soft, warning_light, puzzle_cover;
    vorn_engine::TextNodePtr turns_text;
    std::array<vorn_engine::NodePtr, res_panel_slots> bubbles;
    vorn_engine::ParticleSystemNodePtr bubble_burst;
    vorn_engine::NodePtr res_main, res_back, res_cloud_1, res_cloud_2, res_icon, cover_node;
    vorn_engine::TextNodePtr gold_text;
    std::array<vorn_engine::NodePtr, res_panel_slots> part_nodes;
    vorn_engine::TextNodePtr prize_text, debug_time_text;

    // Patterns with one "%1%" from texts.g_int_common.
    std::string gold_task_text, gold_box_text, gold_monolith_text, coins_task_text, coins_box_text,
        coins_monolith_text;

    // The level timer: ms, or turns in a "puzzle" level.
    int time_total = 0;
    float time_left = 0;
    int time_limit = 0;
    // ms played while the timer ran, unpaused, outside a puzzle.
    int play_time = 0;
    bool timer_run = false;
    // A full, unmoving vessel: relax levels, "battle", "puzzle".
    bool timer_static = false;
    int warning_time = 0, warning_sound_time = 0, warning_sound_acc = 0;
    bool warning_on = false, warning_notified = false;
    // Driven by hand; its colour pulses the glow and the warning liquid.
    vorn_engine::FxPtr warning_fx = std::make_shared<vorn_engine::Fx>();
    int timer_height = 0;
    // The liquid's height as last drawn, unlimited.
    float fill_height = 0;
    vorn_engine::LuaVector back_pos;
    std::array<float, 4> fill_rect{}, warning_fill_rect{};
    int green_per = 0, red_per = 0;
    float green_mult = 1, red_mult = 1;
    float rise_rate = 0;
    bool rise_running = false;
    float rise_value = 0;
    int turns_total = 0;
    float puzzle_fill = 0, puzzle_fill_target = 0;
    int puzzle_fill_acc = 0, puzzle_step_time = 0;
    countdown_timer puzzle_fail_timer;
    int bubble_count = 0, bubble_interval_min = 0, bubble_interval_max = 0, bubble_interval = 0, bubble_acc = 0;
    int bubble_x_min = 0, bubble_x_max = 0, bubble_start_y = 0, bubble_end_y = 0;

    // The level's gold: counted so far, still to count.
    int level_gold = 0, gold_pending = 0, gold_step_time = 0, gold_step_amount = 0;
    vorn_engine::LuaVector gold_target;
    int parts_total = 0, parts_placed = 0;
    // Set by the win sequence, read by the level flow; the panel never touches it.
    int level_result_amount = 0;
};
extern res_panel_record res_panel;

// Level start: every node, setting and counter from the level's data.
void res_panel_load();
void res_panel_update();
void res_panel_render();
// The intro's slide-in, then the liquid's rise; the fail's slide-out a frame after the
// request, which stops the timer for the rest of the level; the win's slide-out. None in "battle".
void res_panel_start_show();
void res_panel_fail_hide();
void res_panel_win_hide();
// View mode's slides, in every mode, changing no flag.
void res_panel_view_show();
void res_panel_view_hide();
// The first chain and the end of view mode let the timer run; view mode stops it.
void res_panel_timer_enable();
void res_panel_timer_disable();
// Spends one puzzle turn; the last one ends the level 50 ms later.
void res_panel_puzzle_turn();
