// One hero slot of the heroes panel: its hero, rank and charge, the chips flying to it, its
// power's states (armed, running, discharging), and its node tree with the gauge, spots,
// reminders and rank effects.
#pragma once

#include "countdown_timer.h"

#include "vorn_input.h"
#include "vorn_node.h"

#include <array>
#include <string>

constexpr int hero_ranks = 3;
// Nodes of one rank's gauge: a rank needs at most this many chips.
constexpr int hero_gauge_steps = 10;
constexpr int hero_flight_slots = 20;
constexpr int hero_cover_count = 6;

// A drawn copy of a prototype node, renewed so that its effect starts again, in its holder.
struct hero_renewed_node {
    vorn_engine::NodePtr prototype, instance, holder;
};

struct hero_slot {
    bool present = false;
    int index = 0;
    std::string hero;
    int hero_number = 0;
    int rank = 0;
    // Chips collected toward the next rank.
    int charge = 0;
    vorn_engine::LuaVector hide_pos, show_pos;
    // collect[r]: chips from rank r - 1 to rank r; [0] unused.
    std::array<int, hero_ranks + 1> collect{};
    // The chip skin whose destroyed chips charge this hero.
    int chip = 0;
    std::string zone;
    bool covered = false;
    vorn_engine::KeyGroup click_keys, cancel_keys;
    // The power waits for a target on the board: armed first, fired by a board click.
    bool is_ready = false;
    bool armed = false;
    bool running = false;
    countdown_timer power_timer;
    std::string ready_cursor;
    int fire_time = 0;
    bool discharging = false;
    countdown_timer discharge_timer;
    std::array<bool, hero_flight_slots> flight{};
    std::array<int, hero_flight_slots> flight_id{};
    // "_cover_0" .. "_cover_3", by rank.
    std::array<std::string, hero_ranks + 1> cover_names;
    std::string click_cover, notarget_cover;
    vorn_engine::NodePtr root, ring, back, flychip;
    vorn_engine::NodePtr button_passive, button_active, button_cover, button_down, face;
    // fill[r - 1][m - 1]: rank r's gauge holding m chips.
    std::array<std::array<vorn_engine::NodePtr, hero_gauge_steps>, hero_ranks> fill;
    std::array<vorn_engine::NodePtr, hero_ranks> spot_passive, spot_active;
    // Reminders and fire spots hang on root; rank effects, the full and done looks on holders.
    std::array<hero_renewed_node, hero_ranks> reminder, fire_spot, rank_fx;
    hero_renewed_node full_anim, rank_done;
    countdown_timer firespot_timer;
    countdown_timer remind_timer;
    bool hidden = true;
    // Chips that arrived at rank 3 or while discharging.
    int pending = 0;
    bool fly_sound_lock = false;
    int fly_sound_ms = 0;
    bool pressed = false;
};

// Builds the slot for the hero (an empty id leaves it absent); always true.
bool hero_slot_load(hero_slot& slot, int index, const std::string& hero);
void hero_slot_show(hero_slot& slot);
void hero_slot_hide(hero_slot& slot);
void hero_slot_render(hero_slot& slot);
// The gauge of the rank and charge.
void hero_slot_show_fill(hero_slot& slot);
void hero_slot_input(hero_slot& slot);
// The slot's hover covers: none, the rank's, the one after a click at rank 0, or "nothing to hit".
void hero_slot_cover_none(hero_slot& slot);
void hero_slot_cover_rank(hero_slot& slot);
void hero_slot_cover_click(hero_slot& slot);
void hero_slot_cover_notarget(hero_slot& slot);

// Charging and the power.
// A chip copy flies from (x, y) to the slot; all 20 flights busy: the chip is lost.
void hero_slot_chip_fly(hero_slot& slot, float x, float y);
// One chip arrived.
void hero_activate(hero_slot& slot);
void hero_slot_update(hero_slot& slot);
// A click released over a charged slot: the no-target test, then armed or fired.
void hero_slot_use_power(hero_slot& slot);
void hero_fire(hero_slot& slot);
void hero_slot_cancel_power(hero_slot& slot);
void hero_slot_power_end(hero_slot& slot);
// Starts the fx on the node; nothing without a node.
void hero_node_fx(const vorn_engine::NodePtr& node, const char* fx);
// Clones the prototype afresh in its holder.
void hero_renew(hero_renewed_node& node);
