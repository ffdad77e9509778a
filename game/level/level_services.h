// What the board uses of the level flow and its interface: the running level's state, the
// delayed-call spawners, the interface's effect list, and the hooks of the heroes, statistics,
// task and resources panels that the board reports to and asks.
#pragma once

#include "node_instances.h"

#include "vorn_delayed_call.h"
#include "vorn_lua.h"

#include <initializer_list>
#include <string>

// The running level.
extern std::string level_name;
extern std::string level_mode;
// Whether level_mode is one of these.
bool level_mode_is(std::initializer_list<const char*> modes);
extern std::string level_background;
// The level scripts run into this state, one for the whole run.
vorn_engine::LuaState& level_script_state();
// Calls bound by the board and the interface; the level frame advances them, the start clears them.
extern vorn_engine::DelayedCalls level_delayed_calls;
// Idle play before the board shows a hint.
extern int hint_delay_ms;
// The refill's special drop is forced on every third chain of a few levels.
extern int level_forced_drop_flag;
// Runs 1, 2, 3, 1, ... as chains are counted; 0 at level start.
extern int chain_cycle;
extern vorn_engine::LuaVector meduza_sword_offset;
extern bool castle_level_flag;

// Delayed-call targets; the strings are taken by value so that a bound call owns its copies.
// Into the board's effect_layer.
void board_effect_spawn(std::string node, std::string animation, float x, float y);
// Into the field effects' list (the board's top_layer), with the blast's sound.
void bomb_blast_spawn(std::string node, std::string animation, float x, float y);
// Into the same list, where the node's own descriptor places it.
void screen_effect_spawn(std::string node, std::string animation);

// The interface's effect list, drawn over the board with the panels.
extern node_instance_list panel_instances;
// The play-active flag of the statistics is set and no hero power is armed or running.
bool level_accepts_input();
// The in-level menu panel has slid the panels out to show the background; the board rests.
bool level_view_mode();

// Heroes panel.
bool heroes_any_charged();
// A hero slot takes a destroyed chip of that skin flying from (x, y).
bool heroes_charge_chip(int chip_skin, float x, float y);
bool heroes_chip_in_flight();
void heroes_fire_armed();
void heroes_fire_target_notify(float x, float y);

// Level statistics.
void level_stats_activate();
void level_stats_chain_made();
void level_stats_chain_length(int length);
void level_stats_chain_bonuses(int count);
void puzzle_no_moves();
// Turns left in a "puzzle" level, never below 0.
extern int turns_left;
// Back to the values before any level: statistics, turns and the level state.
void level_services_reset();

// Task panel.
void task_progress_event(int task_kind, int amount, int sub_id);
bool tasks_has_open(int task_kind, int sub_id);
bool tasks_all_complete();
int tasks_remaining(int task_kind, int sub_id);
void tasks_monoliths_cleared();

// Resources and weapon panels.
// What collect_effects shows flying out: the kind of thing collected.
enum collect_kind {
    collect_chest_gold = 0,     // a chest's gold; in battle levels a strike at the monster
    collect_monolith_gold = 2,  // gold in a monolith's hidden content
    collect_tile = 4,           // a gold tile
    collect_gem = 5,            // a goal gem or picture piece
    collect_coin = 6,
    collect_bundle = 7,         // a coin bundle
    collect_phoenix = 8,        // a phoenix feather or a chest's special prize
};
// The amount of the kinds whose worth the resources panel reads from its own data.
const int collect_data_amount = 100;
void collect_effects(int kind, int amount, float x, float y, int extra, int column, int row);
void res_panel_score_add(int kind, int amount, float x, float y, int extra);
void res_panel_cell_event_noop(int kind, int amount, float x, float y);
void res_panel_value_event_noop(int kind, int amount, float x, float y, int extra);
void weapon_panel_event_noop(int value, float x, float y);
// The weapon cells of a "weapon" level.
void res_panel_queue_push(int column, int row);
// The value of the next chest that opens.
int chest_list_next();
