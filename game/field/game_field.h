// The board of a level: its 16 by 11 hex grid of cell and element records, the node layers
// its scene nodes live in, the refill schedule, the player's chain and the turn's state.
// One global object, `board`; its operations are the methods below.
#pragma once

#include "countdown_timer.h"
#include "node_instances.h"

#include "vorn_fx.h"
#include "vorn_node.h"

#include <array>
#include <cstdint>
#include <string>

using byte = std::uint8_t;

constexpr int field_columns = 16;
constexpr int field_rows = 11;
constexpr int field_places = field_columns * field_rows;
constexpr int field_hit_slots = 100;
constexpr int field_channel_count = 10;
constexpr int refill_slot_count = 25;
constexpr int refill_stage_max = 10;
constexpr int chain_step_rows = 58;
constexpr int chain_step_columns = 85;
constexpr int neighbour_modes = 11;

// Hex directions, the order of every neighbour list.
enum hex_direction { dir_u, dir_u_r, dir_d_r, dir_d, dir_d_l, dir_u_l, hex_direction_count };

// (-1, -1) is no cell.
struct field_pos {
    int column = -1;
    int row = -1;
    bool operator==(const field_pos& other) const { return column == other.column && row == other.row; }
};

inline int field_index(int column, int row) { return column * field_rows + row; }
inline bool field_on_grid(int column, int row) {
    return column >= 0 && column < field_columns && row >= 0 && row < field_rows;
}

// Board nodes are placed at whole pixels and restart their effect from there.
inline void place_node(const vorn_engine::NodePtr& node, int x, int y) {
    node->SetPosition(static_cast<float>(x), static_cast<float>(y), true);
}

// The point 1000 px from (x, y) at the angle (degrees, y down: 270 points up).
vorn_engine::LuaVector field_polar_point(float x, float y, float angle);
// The hex direction in which the screen point (x2, y2) lies from (x1, y1); -1 when level with it.
int field_screen_direction(int x1, int y1, int x2, int y2);

// element_kind: the code in field_element::kind.
enum element_kind_code : int {
    kind_none = -1,
    kind_plain_last = 6,
    kind_goal = 7,
    kind_stone = 8,
    kind_goal_bottom = 9,
    kind_emerald_first = 10,
    kind_emerald_last = 12,
    kind_time = 15,
    kind_points = 16,
    kind_magnet = 20,
    kind_destroyer = 21,
    kind_lightning_first = 26,
    kind_lightning_last = 30,
    kind_bomb = 31,
    kind_mega_bomb = 32,
    kind_coin = 35,
    kind_coin_bundle = 36,
    kind_chest = 40,
    kind_kombo = 41,
    kind_key = 43,
    kind_door = 44,
    kind_trigger = 46,
    kind_port_closed = 96,
    kind_port_exit = 97,
};

inline bool field_plain_kind(int kind) { return kind >= 0 && kind <= kind_plain_last; }
inline bool field_bonus_kind(int kind) { return kind >= kind_lightning_first && kind <= kind_mega_bomb; }
// A cell's whole-pixel coordinate as the float the panels and effects take.
inline float field_centre(int v) { return static_cast<float>(v); }

// The entries of target_totals, by task kind 1, 2, 3, 5, 6, 9, 11, 12, 15, 16.
enum target_total : int {
    total_tile,
    total_goal,
    total_monolith,
    total_chest,
    total_phoenix,
    total_stone,
    total_bomb,
    total_combo,
    total_meduza,
    total_cloud,
    target_total_count,
};

struct field_cell {
    byte exists = 0;
    int x = 0, y = 0;
    int tile_level = 0;
    byte selected = 0;
    byte struck = 0;
    byte holds_element = 0;
    byte fall_open = 0;
    byte search_mark = 0;
    byte hint_mark = 0;
    int monolith_level = -1;
    int hidden_content = 0;
    int cloud = -1;
    int cloud_variant = 0;
    byte cloud_struck = 0;
    int trigger_type = -1;
    byte trigger_cell = 0;
    int trigger_charge = 0;
    int turn_counter_a = 0, turn_counter_b = 0;
    int lock_hits = 0;
    std::array<byte, field_hit_slots> bonus_hit_flags{};
    byte turn_flag_on = 0;
    byte wave_flag = 0;
    byte shown = 0;
    byte failed_wave_done = 0;
    int wave_delay_ms = 0;
    int wave_countdown = -1;
    byte combo_element = 0;
    byte scattered = 0;
    int scatter_direction = 0;
    byte blast_marked = 0;
    vorn_engine::NodePtr tile_node;
    vorn_engine::NodePtr selection_node;
    vorn_engine::NodePtr monolith_node;
    vorn_engine::NodePtr lock_node;
    vorn_engine::NodePtr blast_mark_node;
    vorn_engine::NodePtr cloud_node;
    vorn_engine::NodePtr tile_flash_node;
};

struct field_element {
    int fall_from_x = 0, fall_from_y = 0;
    int fall_to_x = 0, fall_to_y = 0;
    int kind = 0;
    int chip_skin = -1;
    std::array<int, field_hit_slots> hit_times{};
    int variant = -1;
    int prize_chance = 0, prize_range = 0;
    // score, gold, special prize ("spec" in the level files), time, coin: three values each.
    std::array<int, 15> chest_prize_values{};
    int key_number = 0;
    int trigger_effect = 0;
    std::array<int, field_places> trigger_values_a{}, trigger_values_b{};
    int trigger_skin = 0;
    int trigger_cell_count = 0;
    std::array<int, field_places> trigger_cell_columns{}, trigger_cell_rows{};
    int action_code = -1, action_value = -1;
    std::array<byte, field_hit_slots> hit_flags{};
    byte turn_flag = 0;
    byte moving = 0;
    byte present = 0;
    byte black = 0;
    byte attracted = 0;
    byte has_overlay = 0;
    int overlay_kind = -1;
    int port_number = -1;
    std::array<int, 2> entry_port_cell{}, exit_port_cell{};
    byte port_closed = 1;
    byte via_port = 0;
    int goal_number = 0;
    int hero_timer_ms = 0, hero_pause1_ms = 0, hero_pause2_ms = 0;
    byte trigger_action_pending = 0;
    int action_elapsed_ms = 0, action_delay_ms = 0;
    int hero_step = 0;
    int hero_pair_id = 0, hero_flight_id = 0;
    byte hero_target = 0;
    byte pointer_blink_shown = 0;
    byte arrow_shown = 0;
    int flash_node_id = -1;
    int monolith_picture = 0;
    byte bounce_pending = 0;
    byte overlay_stays = 0;
    int flash_elapsed_ms = 0, flash_delay_ms = 0;
    byte flash_marked = 0;
    byte reposition_skip = 0;
    byte hides_bonus = 0;
    vorn_engine::NodePtr node;
    vorn_engine::NodePtr overlay_node;
    vorn_engine::NodePtr hero_target_node;
    vorn_engine::NodePtr arrow_node;
    std::array<byte, hex_direction_count> border_shown{};
    std::array<vorn_engine::NodePtr, hex_direction_count> border_nodes;
    std::array<vorn_engine::NodePtr, hex_direction_count> border2_nodes;
    std::array<int, hex_direction_count> border2_variants{};
};

// What a wave plays on a cell: its effect and the cloud's, whether the element under a
// monolith plays, whether a selected cell's selection plays, whether the tile blink is put to
// rest ("noalpha").
struct field_wave_look {
    const char* effect;
    const char* cloud_effect;
    bool element_under_monolith;
    bool selection;
    bool tile_flash_rests;
};

struct chain_entry {
    byte active = 0;
    byte flag = 0;
    int column = 0, row = 0;
};

// A record of chain_steps, in the role of a chain_step of the chain search.
struct field_effect_slot {
    byte active = 0;
    int column = 0, row = 0;
    byte step_expanded = 0;
};

struct cell_channel {
    byte in_use = 0;
    vorn_engine::FxPtr fx;
    vorn_engine::NodePtr node;
};

// prize_type: -1 none, 0 score, 1 gold, 2 special prize, 3 time, 4 coins.
struct chest_show_slot {
    byte active = 0;
    int node_id = 0;
    int prize_type = 0, prize_min = 0, prize_max = 0;
    // Where the show node was last seen: a node gone early opens there.
    float x = 0, y = 0;
};

struct key_show_slot {
    byte active = 0;
    int node_id = 0;
    int key_number = 0;
    float x = 0, y = 0;
};

// A rising sign (stage 0) or the medusa's sword (stage 1), in two timed steps.
struct sign_slot {
    byte active = 0;
    // 1 for each trigger cell that explodes with this sign, by cell index.
    std::array<byte, field_places> cells{};
    int stage = 0;
    int sign_type = 0;
    int target_column = 0, target_row = 0;
    countdown_timer timer;
    int step = 0;
};

struct refill_entry {
    byte used = 0;
    int column = 0, row = 0;
};

struct wait_entry {
    byte active = 0;
    int node_id = 0;
};

struct cell_node_entry {
    byte active = 0;
    int node_id = 0;
    int column = 0, row = 0;
};

class game_field {
public:
    // 1. Task target totals and the first fields of the hero power.
    std::array<int, target_total_count> target_totals{};
    int fire_level = 0;
    int fire_strike_id = 0;
    byte fire_strike_expl_started = 0;
    float fire_strike_x = 0, fire_strike_y = 0;
    std::array<int, field_places> fire_cell_flight_id{};

    // 2. The first node layers.
    node_instance_list effect_layer;
    node_instance_list top_layer;
    node_instance_list hero_layer;

    // 3. The state of the turn.
    byte chest_open_pending = 0, chest_payout_pending = 0, chest_opening = 0;
    int chain_length = 0;
    byte arrival_check_pending = 0;
    byte chain_started = 0;
    // The button went down on the board and its release has not been handled yet.
    byte pointer_chain_open = 0;
    int hint_idle_ms = 0;
    byte board_settled = 0;
    byte appear_wave_active = 0, failed_wave_active = 0;
    int start_x = 0, start_y = 0;
    int chain_clock_ms = 0;
    int wave_clock_ms = 0;
    // 3 waiting for the player, 0 hits resolving, -1 magnet or destroyer, 1 fall due, 2 fall made.
    int move_phase = 3;
    int monolith_hits_pending = 0;
    int last_hit_time = 0;
    byte rays_active = 0;
    byte channel_release_pending = 0;
    byte failed_wave_flag = 0;
    int hero_target_mode = 0;
    int tip_tile_pause_ms = 0, tip_tile_elapsed_ms = 0;
    int blink_elapsed_ms = 0, blink_pause_ms = 0;

    // 4. The other node layers.
    node_instance_list floor_layer;
    node_instance_list border_layer;
    node_instance_list tile_tip_layer;
    node_instance_list flash_layer;

    // 5. The refill schedule, one slot per kind of element that drops in.
    std::array<int, refill_slot_count> refill_stage_count{};
    std::array<int, refill_slot_count> refill_cap{};
    std::array<std::array<int, refill_stage_max>, refill_slot_count> refill_min{};
    std::array<std::array<int, refill_stage_max>, refill_slot_count> refill_max{};
    std::array<std::array<int, refill_stage_max>, refill_slot_count> refill_weight{};
    std::array<std::array<int, refill_stage_max>, refill_slot_count> refill_extra{};
    std::array<int, refill_slot_count> refill_threshold{};
    std::array<int, refill_slot_count> refill_counter{};
    std::array<int, refill_slot_count> refill_stage{};

    // 6.
    byte chest_prizes_active = 0;
    int current_channel = 0;

    // 7. Flags and counters of the frame cycle.
    int chains_found = 0;
    byte board_reset = 0;
    // Set by the kombo knock around its own search: chains of chips alone, no hint.
    byte kombo_search_mode = 0;
    byte kombo_running = 0;
    byte fire_active = 0;
    // The running hero power, 1..8; 7 is the coin power.
    int fire_kind = 0;
    int tip_monolith_elapsed_ms = 0, tip_chest_elapsed_ms = 0, tip_stone_elapsed_ms = 0;
    byte keys_doors_pending = 0;
    byte wait_animations_pending = 0;
    byte coins_landing_pending = 0;
    byte trigger_actions_pending = 0;
    // The effect of the pending trigger actions: 1 appear, 2 destroy, 3 replace.
    int trigger_mode = 0;
    byte sign_running = 0, sign_starting = 0, medusa_running = 0;
    byte board_idle = 0;
    byte blackchip_check_pending = 0;
    byte board_ready = 0;
    int kombo_wait_ms = 0, kombo_elapsed_ms = 0;
    int no_moves_state = 0, no_moves_elapsed_ms = 0;
    int flash_wait_ms = 0;
    byte flash_wait_pending = 0, flash_blocked = 0, flash_suspended = 0;
    int fall_sound_elapsed_ms = 0;
    byte fall_sound_recent = 0;
    byte coin_fly_pending = 0;
    int coin_fly_amount = 0;
    // Coins of opened chests, sent once nothing is selected or moving.
    int chest_coins_pending = 0;
    byte reposition_pending = 0;
    byte monolith_recount_pending = 0;
    int monolith_count = 0;
    byte port_transfer_pending = 0;
    byte fly_away_pending = 0;
    int fly_away_count = 0;
    int blast_hits_state = 0;
    // The chain's look and score, the hint, the magnet and destroyer, the waves and the
    // limited destroy sounds.
    byte hint_shown = 0;
    int hint_chain = -1;
    byte selected_this_frame = 0;
    byte chain_score_pending = 0;
    int score_multiplier = 0;
    int last_chain_colour = -1;
    int chain_skin = -1;
    int chain_highlight = 0;
    // The cell the chain ends on, and what it matches: a colour 0..6, or the special kind it
    // began on while it holds no chip.
    int chain_end_column = -1, chain_end_row = -1;
    int chain_kind = -1;
    int destroy_sound_count = 0;
    // 0 once the released chain is scored until its coin step has run, then its length; a
    // destruction without a released chain finds it non-zero and places no coins.
    int coin_step_done = 1;
    int magnet_x = -1, magnet_y = -1;
    int destroyer_x = -1, destroyer_y = -1;
    // The destroyer's strikes: targets to choose, their pauses, and the wait after the last.
    int fire_count = 0;
    int fire_range_lo = 0, fire_range_hi = 0;
    int fire_attract_pause_ms = 0;
    int fire_lasttimeout_ms = 0;
    int fire_stage = 0;
    int fire_timer_ms = 0;
    byte fire_seek_neighbour = 0;
    int appear_start_count = 0;
    // Hero powers: the second pause of an aimed strike, the coin power's delay, and the half
    // of the aimed cell the pointer was in when the pattern was last placed.
    int fire_pause_ms = 0;
    int fire_coin_delay_ms = 0;
    // The swap power's flight speeds: a pair's speed is its distance / pause_1 * pause_3,
    // held between pause_2 and pause_3.
    int fire_move_pause_1 = 0, fire_move_pause_2 = 0, fire_move_pause_3 = 0;
    byte aim_lower_half = 0;

    // 8. Cells the level leaves out of the random fill.
    std::array<byte, field_places> keep_empty{};

    // 9. Places and what lies on them, same index.
    std::array<field_cell, field_places> cells;
    std::array<field_element, field_places> elements;

    // 10.
    std::array<field_pos, hex_direction_count> neighbours;
    std::array<field_pos, field_places> candidate_cells;

    // 11. The player's chain in order.
    std::array<chain_entry, field_places> chain{};

    // 12. The chain search's table of 58 rows of 85.
    std::array<field_effect_slot, chain_step_rows * chain_step_columns> chain_steps{};

    // 13. Each field_neighbours result under its mode.
    std::array<std::array<field_pos, hex_direction_count>, neighbour_modes> neighbours_by_mode;

    // 14.
    std::array<field_pos, field_places> cell_list;

    // 15. Per cell ten effect channels.
    std::array<std::array<cell_channel, field_channel_count>, field_places> channels;

    // 16.-21.
    int refill_count = 0;
    std::array<refill_entry, field_places> refill_list{};
    std::array<chest_show_slot, 5> chest_shows{};
    std::array<key_show_slot, 3> key_shows{};
    std::array<wait_entry, 30> wait_list{};
    std::array<cell_node_entry, 50> coin_flights{};
    std::array<cell_node_entry, 50> follow_list{};
    std::array<sign_slot, 20> signs{};

    field_cell& cell(int column, int row) { return cells[field_index(column, row)]; }
    field_element& element(int column, int row) { return elements[field_index(column, row)]; }

    // Fills `neighbours` with the six neighbours of (column, row) in hex direction order,
    // filtered for a chain or effect of `kind` by `mode` (0..10); copies them into
    // neighbours_by_mode[mode].
    void field_neighbours(int column, int row, int kind, int mode);
    // The lowest channel index that no cell has in use; 0 when all ten are in use somewhere.
    void field_channel_pick();
    void field_channels_release();
    bool field_chest_show_active() const;
    // Removes the chip flash nodes and suspends the flash.
    void field_flash_stop();

    // Clears `exists` and `keep_empty` of every place, the grid the build starts from; marks
    // the board as reset.
    void game_field_clear_grid();
    // Builds the level's board from its tables and script (the level flow's current level).
    void field_level_build();
    // Loads the refill slots first_slot .. first_slot + 4 of the lightning bonuses.
    void field_bonus_settings_load(int first_slot);
    // The schedule of a chip colour in play without one of its own.
    void field_bonus_default_schedule(int slot);
    // Shows each entry port open while an exit port of its number can emit, else closed;
    // force rebuilds every entry port's node.
    void field_ports_update(bool force);
    // An exit port of the number has an empty or still-filling cell below it.
    bool field_port_open(int port_number) const;

    // The level start: turn state reset, layers, build, random fill, borders, start values.
    // False, with nothing built, when the level lacks a table the build reads.
    bool field_level_start(const std::string& mode);
    bool field_level_start_sequence();
    // A random chip of a colour in play for every existing cell left empty, without a
    // monolith and not kept empty, and for the cells a trigger makes appear.
    void field_fill_empty_cells();
    // Empties the node layers when the level is left.
    void game_field_clear();

    // The board's frame step: waves, the turn through its move phases, every pending board
    // activity in a fixed order, black chips, the no-moves sequence and the idle work.
    void field_update();
    // Keys and doors, signs, the medusa, waiting animations or landing coins hold the turn;
    // trigger actions hold it once the fall is due.
    bool field_blocked() const;
    bool field_any_moving() const;
    bool field_any_selected() const;
    // An element of the bottom group stands on the bottom of its column.
    bool field_bottom_waiting() const;
    void field_wait_animations_then_fall();
    void field_flash_layout();
    void field_follow_update();
    // The chain's entries inactive from the first, chain_length 0.
    void field_chain_clear();
    // Takes the shown hint's steps down; hint_shown is left to the caller.
    void field_hint_steps_clear();

    // Resolves the queued hits that chain_clock_ms has reached: scores the released chain once,
    // destroys the hit elements, turns the chain's tail into coins, and ends phase 0 when no
    // hit is left.
    void field_chain_destroy();
    // One hit on the cell's lock; scored only for a hit from outside the chain (time above 0).
    void lock_hit(int column, int row, int slot);
    // One hit on the cell's tile, when the slot's hit may break it and no lock covers it.
    void field_tile_hit(int column, int row, int slot, int channel);
    // The element just removed from an open cell flies out or is credited; only mode -1 collects.
    void field_cell_collect(int column, int row, int count, int mode);
    // Resolves the due ray hits on the monoliths still up.
    void field_monolith_hit();
    // Puts the cell's hidden content on the board once its blocker has run out, then rolls
    // the cell's prize.
    void field_reveal_hidden(int column, int row);
    // The element, monolith or black chip of a content code (1..107) on the cell, at rest.
    void field_content_put(int column, int row, int code);
    // One fall-and-refill pass: gaps close bottom-up, the cells left empty draw new elements
    // from the refill schedule, feathers may appear, and a board at rest is searched for moves.
    void field_gravity_step();
    // A new element of that kind falls into the cell from above the board.
    void field_element_put(int column, int row, int kind);
    // The element that has just moved into the target cell takes a copy of the source's node
    // and falls into place.
    void field_fall_anim(int target_column, int source_column, int source_row, int target_row);
    // A feather on one random plain chip at rest.
    void field_feather_appear();
    // Flood-fills the board for chains of three or more; with no_moves_test set a board
    // without one starts the no-moves sequence, else a found chain is shown as the hint.
    void chain_search(int no_moves_test);
    // Every group of cells the chain search finds now, each drawable as one chain; the board's
    // hint and search marks are left as they were.
    std::vector<std::vector<field_pos>> chain_groups();
    // Every free plain chip falls in again with a new random colour.
    void field_redeal();

    // Ports. Inside the gravity step: each exit port of the number takes one cell below it,
    // filled from up the first entry port's column or listed for the refill.
    void field_port_passage(int port_number);
    // Moves the element into the target below an exit port; it first falls into the entry port.
    void field_port_transfer_from(int entry_column, int source_row, int exit_column, int target_row);
    // Elements that have fallen into their entry port drop out of their exit port; the last
    // one out runs the next gravity step.
    void field_port_transfer();

    // Triggers. Fires the trigger element on the cell: its targets appear, are cleared or are
    // rebuilt, each after a delay that grows with the distance.
    void field_trigger_charge(int column, int row);
    // A destroyed element carried item t (11..13): every trigger cell of type t gains a charge.
    void field_trigger_type_charge(int trigger_type);
    // From the third charge: the trigger cell's content onto itself and its neighbours.
    void field_trigger_spread(int column, int row);
    // The frame step of the pending trigger actions; the turn waits until none is left.
    void field_trigger_actions();
    // A destroyed magnet flies, a destroyed destroyer aims: the turn goes to phase -1.
    void field_bonus_handover();

    // Steps of later turn work; until they are built they report their calls and keep only
    // what the cycle relies on.
    // Mode 0: the sign of that number rises from the cell; mode 1: the medusa's sword flies
    // from the cell to the target. Dropped when all 20 slots run.
    void field_sign_start(int mode, int column, int row, int sign, int target_column, int target_row);
    // Every sign slot free.
    void field_signs_clear();
    // Every present plain chip of the chain's skin flies to the magnet at (x, y).
    void field_magnet_fly(int x, int y);
    // Takes the hint down and marks up to five strike targets that serve the open tasks.
    void field_destroyer_aim();
    // Marks the element at entry i of neighbour bank 5 as a strike target, when it may be one.
    void field_attract_mark(int i);
    // Every chain beside a kombo is knocked out, hits spreading from the kombo by distance.
    void field_kombo_knock();
    // The destroyer's targets tremble, are shot and struck one after the other; then the fall.
    void field_destroyer_hits();
    // Hero powers. Starts the hero's power at its rank (1..3); `slot` is the panel's slot. An
    // unknown hero starts nothing; the hint still comes down and the chip flash is suspended.
    void field_hero_fire_start(const std::string& hero, int slot, int level);
    // One frame of the running power, while fire_active is set.
    void field_hero_fire_update();
    // Withdraws an aimed power before its strike: marks back to rest, the power off.
    void field_hero_marks_clear();
    // What the hero slots test before they let a power fire.
    bool field_has_stone() const;
    bool field_has_blocked_cell() const;
    bool field_has_black_chip() const;
    // Takes a shown hint down, its marked chips back to rest.
    void field_hint_take_down();
    // The input's aiming of the powers that wait for a click: marks follow the pointer, a
    // release over marks strikes them.
    void field_hero_aim();
    // The marks of boreas (a flood of the aimed chip's colour) and of h02_the (1, 4 or 7 cells).
    void field_aim_cluster(int column, int row);
    void field_aim_pattern(int column, int row);
    // One frame of the chip flash wave; when no chip waits any more the next wave is due.
    void field_flash_marked_update();
    // Points the tiles out by a wave or a flash and sets the pause until the next time.
    void field_tip_tiles_update();
    // One random plain chip blinks.
    void field_idle_blink_random();
    // Signs rise and explode their trigger cells; the medusa's sword clears its target.
    void field_sign_update();
    // False when an active sword heads for the cell.
    bool field_sign_target_free(int column, int row) const;
    // Winds the hint chain's pulse down chip by chip as each one's effect ends.
    void field_hint_step();
    // The chip under the pointer blinks once, again only after another chip or after the
    // pointer left the board.
    void field_pointer_blink();
    // A blink node over the cell's chip in flash_layer: its id.
    int field_blink_create(int column, int row);

    // Sets off the bombs and lightning bonuses struck in this turn, for one cell or (-1, -1)
    // the whole board, where fired ones may set off more; `mode` 0 fires, 1 lights the cells
    // they would strike, 2 takes that light back to rest.
    void field_bonus_explode(int column, int row, int mode);
    // One lightning ray from the cell towards the board's edge, `delay_ms` between two cells,
    // in the same modes.
    void field_ray(int direction, int column, int row, int delay_ms, int mode);
    void field_ray_u(int column, int row, int delay_ms, int mode);
    void field_ray_u_r(int column, int row, int delay_ms, int mode);
    void field_ray_d_r(int column, int row, int delay_ms, int mode);
    void field_ray_d(int column, int row, int delay_ms, int mode);
    void field_ray_d_l(int column, int row, int delay_ms, int mode);
    void field_ray_u_l(int column, int row, int delay_ms, int mode);
    // Queues one hit on the target, `delay_ms` after the source's first hit (base_from_last 0)
    // or after base_from_last; a full hit table drops it.
    void field_hit_time_add(int base_from_last, int delay_ms, int source_column, int source_row, int target_column,
                            int target_row);
    // The moving lightning from (x1, y1) to a cell or, for an edge sentinel (both negative),
    // 1000 px towards the edge; its effect stands still for `hold` first.
    void field_ray_visual(int x1, int y1, int x2, int y2, int hold);

    // Coins from above the screen onto up to `amount` free plain chips, at least five chips
    // left as they are; (x, y) is not used.
    void field_coin_fly(int x, int y, int amount);
    // An element whose fall has just ended leaves when it is a stone, goal item, chest or key
    // at the bottom of its column.
    void field_bottom_arrival(int column, int row);
    // Chests that have come to rest at the centre open with their prize.
    void field_chest_open_update();
    // Keys that have come to rest open the doors of their number.
    void field_keys_doors_update();
    // Coins whose flight is over turn their chip into a coin.
    void field_coins_land();
    void field_chest_prizes_update();

    // The mouse on the board, once a frame before field_update: hint idle time, the chain
    // drawn while the left button is held, and its commit or drop on release.
    void field_input_update();
    // The cell under the pointer that a chain may take; (-1, -1) when none.
    field_pos field_candidate_under(int mx, int my) const;
    // Starts, extends, bridges to or takes the chain back to the cell.
    void field_selection(int column, int row);
    // Drops an unfinished chain; the turn ends without a fall. The length it had.
    int field_selection_cancel();
    // The looks of a cell: at rest, in a chain of three, and the arrow from P to N.
    void field_cell_rest_look(int column, int row);
    void field_cell_selected_look(int column, int row);
    void field_arrow(int next_column, int next_row, int previous_column, int previous_row);
    // Marked elements back to rest.
    void field_highlights_clear();
    // Black chips, monoliths and clouds beside the released chain take one hit each.
    void field_chain_side_hits(int slot);
    // Starts the appear wave: ring delays from the level's start cells.
    void field_appear_start();
    // Starts the vanish wave of a level's end: the board stops taking input and vanishes ring
    // by ring; its clock runs here and in field_update, twice the frame time a frame.
    void field_failed_wave_start();
    // One frame of it; the first call prepares and computes the wave.
    void field_failed_wave_update();
    // View mode: the shown cells vanish at once and the board takes no input; the show wave
    // brings them back and the board takes input again. Cells never shown stay hidden.
    void field_hide_wave();
    void field_show_wave();
    void field_appear_wave();
    void field_appear_update();
    // Every cell's wave step and delay from the level's levels_fieldappear entry.
    void field_wave_compute();

    // Draws the board, back to front.
    void game_field_render();
    void field_render_base_nodes();
    void field_render_elements();
    void field_render_element_settled(int column, int row);
    void field_render_element_moving(int column, int row);
    void field_render_overlays();

    // Outer sides of the cells; sides that came to face a cell fade, held by their distance
    // from the origin cell.
    void field_borders_build_all(int origin_column, int origin_row);
    void field_border_build(int column, int row, int origin_column, int origin_row);

    // What stays behind when something leaves the board.
    void flying_copy(int kind, int column, int row);
    void field_stone_debris(int column, int row);
    void field_lock_debris(int column, int row);
    void field_monolith_debris(int column, int row);
    void field_cloud_destroy(int column, int row);
    void field_megamonolith_debris(int column, int row);
    void field_signmonolith_debris(int column, int row);
    void field_medusa_debris(int column, int row);
    void field_blackchip_debris(int column, int row);
    // A node instance of that name in effect_layer at the cell's centre.
    void field_spawn_at(const std::string& name, const std::string& animation, int column, int row);
    // A monolith or cloud destroy sound, heard at most three times for one released chain.
    void field_limited_sound(int column, int row, const char* sound);

    // Cell node builders.
    void field_cell_node_build(int column, int row);
    void field_monolith_node_build(int column, int row);
    void field_tile_node_build(int column, int row, int tile_level);
    void field_tile_channel_node(int tile_level, int slot);
    void field_lock_node_build(int column, int row);
    void field_blackchip_appear(int column, int row, bool quiet);
    void field_blackchip_place(int column, int row, bool quiet);
    // Turns one random plain chip at rest black.
    void field_blackchip_spawn();

private:
    bool neighbour_filtered(int column, int row, int kind, int mode) const;
    // Frame cycle steps.
    void field_settle_pass(int& busy);
    void field_refall(int busy);
    void field_end_of_turn();
    void field_fall();
    void field_destruction();
    void field_pending_steps();
    void field_monolith_recount();
    void field_chip_flash();
    void field_blackchip_tries();
    void field_no_moves();
    void field_idle_work();
    void field_board_tips();
    void field_reposition();
    // Input steps.
    void field_input_held();
    void field_chain_release();
    // Selection steps.
    int chain_kind_of(const field_element& e) const;
    bool chip_or_trigger(int entry) const;
    bool chain_has_chip_or_trigger(int count) const;
    void field_chain_add(int column, int row);
    void field_selection_start(int column, int row);
    void field_selection_extend_steps(int column, int row);
    void field_selection_take_back(int column, int row);
    bool field_selection_bridge(int column, int row);
    bool field_in_allowed(int column, int row) const;
    bool field_chain_neighbour(int column, int row, int slot);
    void field_fill_one(int column, int row);
    // Plays a wave's effect on every node of the cell, in the set's order and conditions.
    void field_cell_effects(int column, int row, const field_wave_look& look);
    void field_shown_cells_play(const field_wave_look& look);
    void field_failed_wave_prepare();
    bool shown_at(int index) const;
    template <typename Visit>
    void for_each_shown(Visit visit);
    int trigger_colour(const field_element& e) const;
    void preset_pass();
    // Reports the g_interface score of that key, times the chain's multiplier, at the cell.
    void field_score_at(const char* key, int column, int row);
    // Destruction steps.
    void field_chain_score();
    void field_element_hit(int column, int row, int slot);
    void field_element_clear_black(int column, int row);
    void field_coin_step();
    bool field_coin_cell_suitable(int column, int row) const;
    void field_destruction_end();
    // One trigger action on the cell, as the running trigger_mode does it.
    void field_trigger_destroy(int column, int row);
    void field_trigger_replace(int column, int row);
    void field_prize_roll(int column, int row);
    // Ray and blast steps.
    bool field_ray_visit(int direction, int source_column, int source_row, int column, int row, int delay_ms,
                         int mode, int t0);
    void field_ray_effect(const std::string& node, int x, int y);
    void field_preview_mark(int column, int row, int mode);
    bool field_bonus_explode_cell(int column, int row, int mode);
    void field_blast_cell(int column, int row, int bomb_column, int bomb_row, int mode);
    // Gravity steps.
    void field_element_move(int column, int source_row, int target_row);
    // The element's data from the source cell into the target cell, as a fall carries them.
    void field_element_carry(int source_column, int source_row, int target_column, int target_row);
    void field_refill_list_add(int column, int row);
    void field_refill_stage_advance();
    // One listed cell's draw; leaves the feather slot's weight and count as it stood.
    void field_refill_draw(int listed, int& feather_chance, int& feather_count);
    void field_feathers_after_refill(int chance, int count);
    void field_refill_counts(std::array<int, refill_slot_count>& counts) const;
    void field_chest_prizes_read(int column, int row);
    bool field_settled() const;
    // Arrival steps.
    void field_chest_arrival(int column, int row);
    void field_key_arrival(int column, int row);
    void field_goal_arrival(int column, int row);
    void field_chest_open(chest_show_slot& slot);
    void field_key_open(key_show_slot& slot);
    // Opens every door of that number into the wait list; how many opened.
    int field_doors_open(int number);
    // One coin onto a random candidate chip; false when no chip is left for it.
    bool field_coin_send(int pause_from, int pause_to);
    // Search steps.
    void chain_search_fill(int mode);
    void chain_search_grow(int chain_row, int colour, int mode);
    void chain_search_row_clear(int chain_row);
    void chain_search_hint();
    void chain_search_clean_up(int no_moves_test);
};

extern game_field board;

// At exit, before the engine frees the resources the board's nodes use: releases every node
// the board holds.
void game_field_destroy();
