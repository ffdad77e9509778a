// The tip manager: the seventy tip keys, the settings each tip takes from `a8_tips` at
// start-up, the queue of tips due in the running level with the head's delay, the test of
// every tip's trigger, and the take that finds the head's target and hands it to the tip
// window.
#pragma once

#include "countdown_timer.h"

#include <array>
#include <string>

constexpr int tip_key_count = 70;
constexpr int tip_queue_capacity = 10;
// A target coordinate that is no target: the window places itself by its data.
constexpr int tip_no_target = -1000;

struct tip_manager {
    // Pending tips; index 0 of the arrays is the head.
    int count = 0;
    // Runs the head's delay; it counts only frames in which the queue may move.
    countdown_timer delay_timer;
    std::array<int, tip_queue_capacity> tip{}, delay_ms{}, context{}, x{}, y{};
    std::array<bool, tip_key_count> is_not_off{};
    std::array<int, tip_key_count> show_pause{};
};
extern tip_manager tips;

// The key of a tip in `a8_tips` and in the profile; empty outside 0 to 69.
std::string tip_key_name(int tip);
// Loader step 90: each tip's `is_not_off` and `show_pause`; a missing entry is logged and
// reads as off with no delay.
void tips_load();
// Where a tip's trigger holds: the level it names (null: any level, or no trigger), the tip
// that must have been shown before it (-1: none), and whether it holds from the level's start.
struct tip_trigger_place {
    const char* level = nullptr;
    int after_tip = -1;
    bool at_start = false;
};
tip_trigger_place tip_trigger_placed(int tip);
// Level start: the queue empties; the delay timer keeps its state.
void tip_queue_reset();
bool tip_queue_contains(int tip);
bool tip_queue_has_context(int context);
int tip_queue_count();
// Tests the tip's gates and trigger and queues it when due; (x, y) is the target for tips
// whose trigger finds none (-1000, -1000: none).
void tip_check(int tip, int context, float x, float y);
// Once a level frame: runs the head's delay and shows it once due and taken.
void tip_queue_update(int context);
// Finds the head's target and opens the tip window; false while the board is busy or a tip
// shows, so the head stays and is tried again.
bool tip_queue_take();

// Board scans, row by row from the top, each row from the left.
struct field_found {
    bool found = false;
    float x = 0, y = 0;
};
field_found field_find_element(int kind);
int field_count_element(int kind);
int field_count_trigger_monoliths();
