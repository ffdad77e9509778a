// The battle monster panel _G_BATTLE_MONSTER: in a "battle" level the chapter's monster with its
// health bar takes the strikes that fly at it and, once beaten, raises the win; meanwhile it
// fires at the board by time or by chains, turning plain chips into monoliths, locks, black
// chips, stones or clouds. In every other mode it stays unloaded and does nothing.
#pragma once

#include "countdown_timer.h"

#include "vorn_image_node.h"
#include "vorn_lua.h"
#include "vorn_node.h"

#include <array>
#include <string>

// The fire entries a monster may have per difficulty, and the cells one fire may change.
constexpr int battle_fire_entries = 10;
constexpr int battle_fire_targets_max = 20;
// Strikes landing within this time of the first are applied together.
constexpr int battle_hit_batch_ms = 500;
// The win follows the killing hit after this long.
constexpr int battle_win_delay_ms = 3000;

enum battle_fire_kind {
    fire_monolith_0 = 0,
    fire_monolith_2 = 2,
    fire_lock_1 = 3,
    fire_lock_2 = 4,
    fire_blackchip = 5,
    fire_stone = 6,
    fire_cloud = 7,
    // Every change at once, for battle_fire_count.
    fire_any = -1,
};
enum battle_fire_mode { fire_by_time = 0, fire_by_chains = 1 };

struct battle_fire_entry {
    int kind = 0, count = 0, max = 0, weight = 0;
};

struct battle_fire_target {
    // -1: this target keeps no cell.
    int candidate = -1;
    int column = 0, row = 0;
    // 0 waiting, 1 its effect plays, 2 the cell changed.
    int stage = 0;
    countdown_timer countdown;
    int value = 0;
};

struct battle_monster_record {
    bool loaded = false;
    int monster_index = 0;
    std::string monster_id;
    vorn_engine::NodePtr main_node, cloud_node, panel_node, monster_node;
    vorn_engine::ImageNodePtr progress_node, damage_node;
    vorn_engine::LuaVector show_pos, hide_pos, monster_pos, bar_pos, damage_pos;
    std::array<float, 4> bar_rect{}, damage_rect{};
    float lost_width = 0;
    int hp_max = 1, hp = 1;
    int damage_per_hit = 0, hits = 0;
    vorn_engine::LuaVector strike_pos;
    int strike_diameter = 0;

    bool fire_running = false;
    int fire_stage = 0;
    int fire_mode = fire_by_time;
    countdown_timer fire_step_countdown, fire_countdown;
    int fire_time = 0, fire_turns = 0;
    std::array<int, 2> fire_time_range{}, fire_turn_range{};
    int fire_all_max = 0;
    int target_count = 0;
    int fire_kind = 0;
    std::array<battle_fire_target, battle_fire_targets_max> targets;

    bool hit_running = false;
    int hit_stage = 0;
    countdown_timer hit_countdown;

    vorn_engine::LuaVector fire_pos;
    int fire_time_k = 0;
    int fire_entry_count = 0;
    std::array<battle_fire_entry, battle_fire_entries> fire_entries;
    std::string snd_strike, snd_fire, snd_fail;
};
extern battle_monster_record battle_monster;

void battle_monster_load();
void battle_update();
void battle_monster_render();
void battle_monster_show();
void battle_monster_hide();
void battle_monster_start_show();
void battle_monster_end_hide();
// A strike reached the monster; nothing once it is beaten.
void battle_monster_strike();
// Chooses the cells of a fire and starts their countdowns; false when the fire is dropped.
bool battle_fire_targets();
// Cells of the board that already carry that kind of change (fire_any: every change).
int battle_fire_count(int kind);
