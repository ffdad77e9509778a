// The task panel _G_INT_TASK: up to four task slots from the level's `levels_task` row, the
// running totals of every task event, the win request once every mandatory slot is done.
// The board's reports and queries (task_progress_event, tasks_has_open, tasks_remaining,
// tasks_all_complete, tasks_monoliths_cleared) are declared in level_services.h.
#pragma once

#include "task_kinds.h"
#include "task_slot.h"

#include <array>

constexpr int task_slot_count = 4;

struct task_totals {
    // Indexed by kind; kinds 3, 4, 8 and 10 count elsewhere.
    std::array<int, task_kind_last + 1> by_kind{};
    // Kinds 3, 4 and 15.
    int monoliths = 0;
    std::array<int, task_chip_colours> chips{};
    std::array<int, task_heroes> heroes{};
};

struct task_panel_record {
    bool loaded = false;
    std::array<bool, task_slot_count> present{};
    std::array<task_slot, task_slot_count> slots;
    task_totals totals;
    // Entries of the level's row, the ignored ones included.
    int task_count = 0;
};
extern task_panel_record task_panel;

// Level start, after the interface and the board: the slots of the level's row, hidden.
bool tasks_load();
void tasks_update();
void tasks_frame();
void tasks_render();
void tasks_render_covers();
void tasks_show();
void tasks_hide();
void tasks_start_show();
void tasks_end_hide();
// Every present slot's hover cover gone at once.
void tasks_uncover_all();
bool tasks_completion_running();
// Raises the win request when every present mandatory slot is complete.
void tasks_check_won();
// The running total a slot of the kind (and sub-id) compares with its target.
int task_total_for(int kind, int param);
