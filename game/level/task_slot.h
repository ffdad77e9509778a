// One of the four task slots: its task, its progress, its completion display and its node
// tree, which slides between a hidden, a shown and an open position.
#pragma once

#include "countdown_timer.h"
#include "cover_nodes.h"

#include "vorn_input.h"
#include "vorn_node.h"

#include <array>
#include <string>

struct task_slot {
    bool finished = false;
    bool complete = false;
    countdown_timer completion_countdown;
    // 0, 1 or 3.
    int completion_stage = 0;
    bool optional = false;
    int index = 0;
    int kind = 0;
    int param = 0;
    bool all = false;
    int target = 0;
    int progress = 0;
    cover_node cover;
    vorn_engine::LuaVector hide_pos, show_pos, open_pos, effect_offset;
    std::string description;
    vorn_engine::NodePtr icon;
    bool has_bar = false;
    bool hovered = false;
    bool open = false;
    vorn_engine::KeyGroup mouse_keys;
    std::string hover_zone, open_zone;
    // left, top, right, bottom of the progress image's full source rectangle.
    std::array<float, 4> bar_rect{};
    bool pressed_inside = false;
    std::array<int, 2> prize{};
    vorn_engine::NodePtr main_node, highlight, description_node, progress_node, back_completed;
};

struct task_slot_entry {
    int index;
    bool optional;
    int kind;
    int target;
    bool all;
    int param;
    std::array<int, 2> prize;
};

void task_slot_load(task_slot& slot, const task_slot_entry& entry);
// Progress from the panel's total, completion, and the completion display's stages.
void task_slot_update(task_slot& slot, int total);
// The completion display has not ended.
bool task_slot_completion_running(const task_slot& slot);
// The bar's width in the progress image's source, cut from the left.
float task_slot_bar_width(const task_slot& slot);
void task_slot_render(task_slot& slot);
void task_slot_show(task_slot& slot);
void task_slot_hide(task_slot& slot);
void task_slot_open(task_slot& slot);
void task_slot_close(task_slot& slot);
// The hover, press and release rules of one slot; called only while the slot takes input.
void task_slot_frame(task_slot& slot);
// The slot's node has an fx that has not finished.
bool task_slot_moving(const task_slot& slot);
