// The in-level interface: the panels driven in their fixed orders, the hover covers of the
// level's interface variant, the win and fail requests, and the nodes and step machine of the
// level intro, the win window and the win fireworks.
#pragma once

#include "countdown_timer.h"
#include "cover_manager.h"
#include "effect_pool.h"
#include "node_instances.h"

#include "vorn_input.h"
#include "vorn_node.h"
#include "vorn_text_node.h"

#include <array>
#include <string>

constexpr int firework_slots = 10;

// One rocket: it rises from its start to its end point, then bursts there.
struct firework_rocket {
    bool active = false;
    int burst_id = -1;
    // 1 rising, 2 bursting.
    int state = 0;
    float start_x = 0, start_y = 0;
    float end_x = 0, end_y = 0;
    int rocket_id = -1;
    std::string burst_node;
};

// The rockets over a won battle's window, tuned by g_interface's fw_* keys.
struct levelwin_fireworks_record {
    bool loaded = false;
    int time_min = 0, time_max = 0;
    int interval_ms = 0;
    int elapsed_ms = 0;
    int num_expl_nodes = 0;
    std::array<float, 4> start_rect{};
    int move_len_min = 0, move_len_max = 0;
    int move_angle_min = 0, move_angle_max = 0;
    std::array<firework_rocket, firework_slots> rockets;
};

struct level_interface_record {
    bool intro_running = false;
    bool win_running = false;
    bool fail_running = false;
    // Raised by the panels: every mandatory task done, the monster beaten, a bonus level's
    // time over; a timed level's time or a puzzle level's turns run out.
    bool fail_request = false;
    bool win_request = false;
    // The step of the running sequence and its countdown.
    int end_step = 0;
    countdown_timer end_countdown;
    vorn_engine::NodePtr levelwin_node;
    // Light rays of the win, drawn over the window.
    vorn_engine::NodePtr rays_node;
    vorn_engine::NodePtr continue_node;
    vorn_engine::TextNodePtr digits_text;
    vorn_engine::TextNodePtr title_text;
    vorn_engine::TextNodePtr message_text;
    vorn_engine::TextNodePtr continue_text;
    levelwin_fireworks_record fireworks;
};
extern level_interface_record level_interface;

// One-shot effects of the interface: the win and fail texts.
extern fx_node_pool interface_effect_pool;
// Start banner texts and win fireworks, on render layer 100 (the panels' list is on 99).
extern node_instance_list overlay_instances;
// The hover covers of the level's interface variant.
extern cover_manager hover_covers;
// The left mouse button: closes the win window.
extern vorn_engine::KeyGroup skip_keys;

// The name of the hover-cover set that fits the running level ("" for none).
std::string level_interface_variant();
// A castle level, not a gallery battle.
bool interface_castle_level();

// Loads the interface for the level just chosen; always true.
bool interface_load();
void interface_frame();
void interface_update();
// Back to front: panels, overlays, the win window, then the rays over it.
void interface_render();
void interface_show_all();
void interface_hide_all();
void interface_level_exit();
// The program's end: the interface's nodes go before the engine frees their resources.
void interface_release();
// Nothing in the interface or on the board is moving and no tip waits; the win waits for it.
bool interface_is_idle();

// Interface sounds, with the default fade; the later one through level_delayed_calls.
void interface_sound(const std::string& name);
void interface_sound_later(const char* name, int delay_ms);

// Per frame, last in the level frame: the requests into the intro, fail and win sequences.
void interface_level_end_update();
void level_win_sequence_start();
void level_fail_sequence_start();
// The intro, fail and win steps, run by interface_level_end_update.
void interface_intro_steps();
void interface_fail_steps();
void interface_win_steps();
// The win window of step 2: its node, digits, message and title.
void levelwin_window_build();

// A chapter level or gallery battle first shows the level start window; a castle level goes
// straight to the banner.
void level_start_banner_arm();
// The "start" and "go" sounds and texts; hands the intro to its steps.
void level_start_banner();
void levelwin_fireworks_load();
void levelwin_fireworks_update();
