// The map's task row: the chapter's map tasks, four slots with an icon, a progress bar, a
// completion overlay and a hover cover, the gain of a won level counted up on its bar, the
// story reels' new, add and delete operations, and the task info window.
#pragma once

#include <string>

// A chapter holds at most this many map tasks; further entries of its list are left out.
constexpr int map_task_capacity = 20;
constexpr int map_places = 4;

struct map_task {
    std::string name;
    int need = 0;
    std::string icon;
    int resource_id = 0;
    std::string pers;
};

// What the row holds, for the screen and for tests.
struct map_slot {
    int task = -1;
    int shown_progress = 0;
    int count_tick = 0;
    bool hover = false;
    // The completion has played (or the task was complete when the slot was filled).
    bool completed = false;
};

// The profile's chapter as an index of the chapter tables: 0..6, a Warning when it was not.
int map_chapter();

// Reads the chapter's map tasks from a3_map.res_data (opening, step 4).
void map_tasks_read();
// Builds the four slots at their hidden places, fills them from the profile's res_id and arms
// the gain display when show_gain is set; the gain display flag afterwards.
bool map_slots_build(bool show_gain);
// The story reels' task operations.
void map_task_new(int task);
void map_task_add(int task, int amount, bool shown_only);
void map_task_delete(int task);
// The end of a deletion: the row closes up.
void map_task_compact();

// Slides (or, fast, puts) the filled slots to their shown or hidden places.
void map_slots_show(bool shown, bool fast);
// Hover and click of the incomplete slots.
void map_slots_input();
// Gain display, counting and the end of a deletion.
void map_tasks_frame();
// Each filled place's bar cut to its progress, then the slot drawn.
void map_slots_render();

// A deleted slot is sliding out: the map takes no input.
bool map_task_deleting();

// The task info window of the place's slot.
void resinfo_window_open(int place);
bool resinfo_window_up();
void resinfo_window_input();
void resinfo_window_close();
void resinfo_window_render();

// Read-only views for the screen's tests.
const map_task& map_task_at(int task);
int map_task_count();
const map_slot& map_slot_at(int slot);
// The slot shown at the place, or -1.
int map_place_slot(int place);
bool map_gain_pending();

// Drops the nodes (before the engine frees the resources they use).
void map_tasks_release();
