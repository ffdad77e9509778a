// Triggers: a destroyed trigger element makes its target cells appear, clears them or rebuilds
// them, each after a delay that grows with the distance; trigger cells gather charges from
// carried items and from the third on spread their content. The actions run as a frame step
// of their own while the turn waits.
#include "game_field.h"
#include "level_tables.h"
#include "geometry_2d.h"
#include "level_chips.h"
#include "level_services.h"
#include "node_instances.h"
#include "random_range.h"
#include "task_kinds.h"

#include "vorn_node_factory.h"
#include "vorn_sound.h"

#include <boost/format.hpp>

namespace {

// Milliseconds after the activation at which the second loading effect starts; the first one
// starts at once.
const int first_effect_ms = 1500;
// The closing explosion plays after this time, and no target cell acts sooner, since each target's
// delay is this base plus its distance share.
const int action_base_ms = 2700;
// Added to the base for each pixel between trigger and target: a cell 200 pixels away acts after
// 200 * 1.95 + 2700 = 3090 ms.
const float ms_per_pixel = 1.95f;
const char* const appear_effect = "poyavlenie_el_trigera";
const int score_event = 5;
const int item_sign_first = 1, item_sign_last = 10;

// The numbers are compared with the trigger_effect stored in the element and copied into
// trigger_mode, so they must stay as they are and stay contiguous for the range test in
// field_trigger_charge.
enum trigger_effect_code { effect_appear = 1, effect_destroy = 2, effect_replace = 3 };

// Both ends belong to the range.
bool in(int v, int first, int last) { return v >= first && v <= last; }


// The task an element reports when a trigger clears or rebuilds its cell.
struct kind_task {
    int first, last;
    int task;
};
// The whole table is scanned without stopping at a match, so ranges that overlapped would report
// one element twice. A kind outside all rows reports nothing.
const kind_task kind_tasks[] = {
    {0, kind_plain_last, task_chip},
    {kind_goal, kind_goal, task_goal},
    {kind_stone, kind_stone, task_stone},
    {kind_chest, kind_chest, task_chest},
    {kind_kombo, kind_kombo, task_combo},
    {kind_lightning_first, kind_lightning_last, task_lightning},
    {kind_bomb, kind_mega_bomb, task_bomb},
    {kind_coin, kind_coin_bundle, task_coin},
};

// Reads the element's kind and skin, so it has to run before the cell is rebuilt. Only the chip
// task is given a skin; the other tasks get 0.
void element_task_event(const field_element& e) {
    for (const kind_task& t : kind_tasks)
        if (in(e.kind, t.first, t.last)) task_progress_event(t.task, 1, t.task == task_chip ? e.chip_skin : 0);
}

// Goal items, keys, doors and codes from 84 up are not spread onto a carried item or a lock.
bool spread_spares_covered(int code) { return in(code, 1, 16) || in(code, 70, 72) || in(code, 75, 77) || code >= 84; }

// Picks the picture for a monolith's hidden content. Values 1 to 10 shift by two, so 4 gives
// picture 6; the listed ranges use the value itself; a value outside them keeps the current
// picture.
int monolith_picture(int value, int current) {
    if (value == 0) return random_range(0, 3);
    if (in(value, 1, 10)) return value + 2;
    if (in(value, 20, 35) || in(value, 40, 55) || in(value, 60, 64) || in(value, 70, 72) || in(value, 80, 84))
        return value;
    return current;
}

// Codes that put an element as a blocker's hidden content does.
bool content_code(int code) {
    return in(code, 1, 16) || in(code, 20, 35) || in(code, 40, 55) || in(code, 60, 64) || in(code, 70, 72) ||
           in(code, 80, 84);
}

// The node has finished its effect, or there is none to wait for.
bool effect_over(const vorn_engine::NodePtr& node) { return !node || !node->GetFx() || node_animation_done(node); }

// The pause is set on the effect object that exists after StartFx, so the two steps cannot be
// swapped. With a pause of 0 the effect is simply left running, and a null node is skipped.
void pause_effect(const vorn_engine::NodePtr& node, const char* effect, int pause_ms) {
    if (!node) return;
    node->StartFx(effect);
    if (node->GetFx() && pause_ms > 0) node->GetFx()->SetPause(static_cast<float>(pause_ms), 0);
}

void play_sound(std::string name) { vorn_engine::PlaySoundByName(name.c_str(), vorn_engine::kDefaultFade); }

// Trigger target lists end at their first -1 column; the four lists are cleared up to there.
void clear_targets(field_element& e) {
    // The test looks at the next slot's column, which the body has not touched yet, so wiping the
    // current slot does not end the loop early.
    for (int n = 0; n < field_places && e.trigger_cell_columns[n] != -1; ++n)
        e.trigger_cell_columns[n] = e.trigger_cell_rows[n] = e.trigger_values_a[n] = e.trigger_values_b[n] = -1;
}

}  // namespace

// Fires the trigger element in this cell: plays its effects, stamps each target with what it has
// to do and when, then removes the trigger. The targets are changed later by
// field_trigger_actions, except that appearing cells come into existence here.
void game_field::field_trigger_charge(int column, int row) {
    field_cell& tc = cell(column, row);
    field_element& te = element(column, row);
    const float cx = field_centre(tc.x), cy = field_centre(tc.y);
    // field_update calls field_trigger_actions while this is set, and field_blocked holds the turn
    // on it from move phase 1 up.
    trigger_actions_pending = 1;
    node_instance_create_at_ex(effect_layer, "rom_triger_load1_2", "rom_triger_load1_2", cx, cy);
    // The centre is captured by value because the call runs long after this method has returned.
    level_delayed_calls.Add([cx, cy] { board_effect_spawn("rom_triger_load2_2", "rom_triger_load2_2", cx, cy); },
                            first_effect_ms);
    level_delayed_calls.Add([cx, cy] { board_effect_spawn("rom_triger_expl_2", "rom_triger_expl_2", cx, cy); },
                            action_base_ms);
    node_instance_create_at_ex(floor_layer, (boost::format("triger_%1%") % te.trigger_skin).str(), "rom_ugasan_trigera",
                               cx, cy);
    vorn_engine::PlaySoundByName("g_trigger_activate", vorn_engine::kDefaultFade);
    // One mode serves the whole board, so all cells waiting at the same time are handled by the
    // same rule. An unknown effect code leaves the earlier mode in place.
    if (in(te.trigger_effect, effect_appear, effect_replace)) trigger_mode = te.trigger_effect;
    if (te.trigger_effect == effect_destroy) field_channel_pick();
    std::array<int, field_places> delays{};
    int count = 0;
    // Ends at the first -1 column or at the first target off the grid. Afterwards count is the
    // number of targets really stamped, and the border pass below relies on it to index both the
    // lists and the delays.
    for (; count < field_places && te.trigger_cell_columns[count] != -1; ++count) {
        const int col = te.trigger_cell_columns[count], r = te.trigger_cell_rows[count];
        if (!field_on_grid(col, r)) break;
        field_cell& c = cell(col, r);
        field_element& e = element(col, r);
        const int delay = static_cast<int>(int_distance(tc.x, tc.y, c.x, c.y) * ms_per_pixel + action_base_ms);
        delays[count] = delay;
        if (te.trigger_effect == effect_appear) {
            // The id is not a position in the layer, so the slot is looked up before the effect
            // can be paused; the lookup may find nothing.
            const int id = node_instance_create_at_ex(top_layer, "ojivanie_yacheyki", "ojivanie_yacheyki", field_centre(c.x),
                                                      field_centre(c.y));
            const int slot = node_instance_find(top_layer, id);
            if (slot >= 0 && top_layer.nodes[slot] && top_layer.nodes[slot]->GetFx())
                top_layer.nodes[slot]->GetFx()->SetPause(static_cast<float>(delay), 0);
            level_delayed_calls.Add([] { play_sound("g_trigger_cell_action"); }, delay);
            // The cell exists for the rest of the board at once, while its pictures are held back
            // by the delay. No action delay is stored for it: field_trigger_actions waits for the
            // tile's effect to end instead.
            c.exists = 1;
            e.trigger_action_pending = 1;
            if (e.has_overlay) pause_effect(e.overlay_node, appear_effect, delay);
            if (c.cloud != -1) pause_effect(c.cloud_node, appear_effect, delay);
            if (c.lock_hits > 0) pause_effect(c.lock_node, appear_effect, delay);
            pause_effect(c.tile_node, appear_effect, delay);
            if (c.selected && move_phase > 0) pause_effect(c.selection_node, appear_effect, delay);
            if (c.monolith_level != -1) pause_effect(c.monolith_node, appear_effect, delay);
            // An element under a monolith gets no effect of its own; the monolith's node carries
            // it.
            if (c.holds_element && c.monolith_level == -1) pause_effect(e.node, appear_effect, delay);
            for (int d = 0; d < hex_direction_count; ++d)
                if (e.border_shown[d]) pause_effect(e.border_nodes[d], appear_effect, 0);
        } else if (te.trigger_effect == effect_destroy || te.trigger_effect == effect_replace) {
            e.trigger_action_pending = 1;
            e.hero_timer_ms = 0;
            // Counted down in frame time by field_trigger_actions, which destroys or rebuilds the
            // cell once the delay has passed.
            e.action_delay_ms = delay;
            // Code and value are copied into the target because the trigger's own lists are wiped
            // at the end of this method.
            if (te.trigger_effect == effect_replace) {
                e.action_code = te.trigger_values_a[count];
                e.action_value = te.trigger_values_b[count];
                // field_trigger_replace builds no node for a black or bonus-hiding element, so
                // marks left from the old element would suppress the new one's picture.
                e.black = e.hides_bonus = 0;
            }
        }
    }
    // Borders are built only after the loop above has made all the targets exist, so cells
    // appearing together are taken into account. The new borders then get the same delay as their
    // cell.
    if (te.trigger_effect == effect_appear) {
        field_borders_build_all(column, row);
        for (int n = 0; n < count; ++n) {
            field_element& e = element(te.trigger_cell_columns[n], te.trigger_cell_rows[n]);
            for (int d = 0; d < hex_direction_count; ++d)
                if (e.border_shown[d]) pause_effect(e.border_nodes[d], appear_effect, delays[n]);
        }
    }
    // The trigger goes last, since its effect, skin and target lists are read above.
    te.present = 0;
    te.kind = 0;
    // Must be taken before holds_element is cleared on the next line, otherwise it would always be
    // 0.
    tc.fall_open = tc.holds_element;
    tc.holds_element = 0;
    te.trigger_effect = te.trigger_skin = 0;
    clear_targets(te);
}

// Gives one charge to every existing trigger cell of this type. The third charge spreads the
// content; later ones call the spread again, which returns because the content is marked as spent.
// The node is rebuilt after each charge.
void game_field::field_trigger_type_charge(int trigger_type) {
    for (int r = 0; r < field_rows; ++r)
        for (int col = 0; col < field_columns; ++col) {
            field_cell& c = cell(col, r);
            if (!c.exists || !c.trigger_cell || c.trigger_type != trigger_type) continue;
            if (++c.trigger_charge >= 3) field_trigger_spread(col, r);
            field_monolith_node_build(col, r);
        }
}

// Hands the cell's stored content to its neighbours and to itself as replace actions, which
// field_trigger_actions carries out. It works only for trigger types 11 to 13 and only once per
// stored content.
void game_field::field_trigger_spread(int column, int row) {
    const field_cell& c = cell(column, row);
    field_element& own = element(column, row);
    if (!c.trigger_cell || !in(c.trigger_type, 11, 13)) return;
    // A trigger cell keeps the content it will spread in the first slot of its element's value
    // lists.
    const int code = own.trigger_values_a[0], value = own.trigger_values_b[0];
    // Spent by an earlier spread: nothing left to give.
    if (code == -1) return;
    // The shared mode decides how waiting cells are handled, so it must say replace before they
    // are reached.
    trigger_mode = effect_replace;
    trigger_actions_pending = 1;
    field_neighbours(column, row, 0, 9);
    // field_neighbours leaves its answer in a member, so a copy is walked instead of the shared
    // array.
    const std::array<field_pos, hex_direction_count> around = neighbours;
    auto give = [this, code, value](int col, int r) {
        field_element& e = element(col, r);
        e.trigger_action_pending = 1;
        e.action_code = code;
        e.action_value = value;
        e.hero_timer_ms = 0;
        e.black = e.hides_bonus = 0;
        // With no delay the action is due on the next pass of field_trigger_actions.
        e.action_delay_ms = 0;
    };
    for (const field_pos& p : around) {
        // A negative column marks a direction without a neighbour and must be tested before the
        // cell is read.
        if (p.column < 0 || !cell(p.column, p.row).exists) continue;
        const bool covered = element(p.column, p.row).has_overlay || cell(p.column, p.row).lock_hits > 0;
        // Code 76, for example, skips a locked neighbour, while code 20 replaces its content.
        if (covered && spread_spares_covered(code)) continue;
        give(p.column, p.row);
    }
    // The spreading cell is rebuilt too, without the covered test, and stops being a trigger cell
    // unless the code is 94.
    give(column, row);
    // Marks the content as spent for the check at the top.
    own.trigger_values_a[0] = own.trigger_values_b[0] = -1;
}

void game_field::field_trigger_actions() {
    const int dt = vorn_engine::GetTimerDeltaMs();
    int busy = 0;
    for (int r = 0; r < field_rows; ++r)
        for (int col = 0; col < field_columns; ++col) {
            const field_cell& c = cell(col, r);
            field_element& e = element(col, r);
            if (!c.exists || !e.trigger_action_pending) continue;
            // Counted before the action runs, so a cell that finishes in this frame still holds
            // the end back until the next one.
            ++busy;
            e.action_elapsed_ms += dt;
            if (e.action_elapsed_ms < e.action_delay_ms) continue;
            e.action_elapsed_ms = e.action_delay_ms = 0;
            if (trigger_mode == effect_appear) {
                // An appearing cell was changed when the trigger fired, so all that is left is to
                // wait for its tile's effect.
                if (effect_over(c.tile_node)) e.trigger_action_pending = 0;
            } else if (trigger_mode == effect_destroy) {
                field_trigger_destroy(col, r);
            } else {
                field_trigger_replace(col, r);
            }
        }
    if (busy > 0) return;
    // The rebuilt board may have left an element at the bottom of its column, so field_update is
    // asked to check the resting elements again.
    arrival_check_pending = 1;
    trigger_actions_pending = 0;
    field_bonus_handover();
}

// Resumes the bonus that had to wait for the trigger actions.
void game_field::field_bonus_handover() {
    // The magnet hands the turn straight to the fall when it pulls nothing.
    if (fly_away_pending) {
        move_phase = -1;
        field_magnet_fly(magnet_x, magnet_y);
    }
    // State 1 waits for its aim; state 2 lets field_update run field_destroyer_hits, and phase -1
    // keeps the turn steps still meanwhile.
    if (blast_hits_state == 1) {
        field_destroyer_aim();
        move_phase = -1;
        blast_hits_state = 2;
    }
}

// Clears the cell of all it holds: tile hit, element with its overlay, lock, monolith, cloud and
// trigger cell. Each part is reported or scored before its own field is wiped, because the calls
// read the old values.
void game_field::field_trigger_destroy(int column, int row) {
    field_cell& c = cell(column, row);
    field_element& e = element(column, row);
    const float x = field_centre(c.x), y = field_centre(c.y);
    e.trigger_action_pending = 0;
    field_spawn_at("unichtojen_triger", "unichtojen_triger", column, row);
    vorn_engine::PlaySoundByName("g_trigger_cell_action", vorn_engine::kDefaultFade);
    // The flag is raised only for this one tile hit and then put back, so a bonus that is using it
    // finds its own value.
    const byte breaks_tile = c.bonus_hit_flags[0];
    c.bonus_hit_flags[0] = 1;
    field_tile_hit(column, row, 0, current_channel);
    c.bonus_hit_flags[0] = breaks_tile;
    if (e.present) {
        element_task_event(e);
        if (e.has_overlay && e.overlay_kind == 0) {
            collect_effects(collect_phoenix, 1, x, y, 0, column, row);
            task_progress_event(task_phoenix, 1, 0);
        } else if (e.has_overlay && in(e.overlay_kind, item_sign_first, item_sign_last)) {
            field_sign_start(0, column, row, e.overlay_kind, 0, 0);
        }
        e.has_overlay = 0;
        e.overlay_kind = -1;
    }
    e.present = 0;
    if (c.lock_hits > 0) {
        field_lock_debris(column, row);
        c.lock_hits = 0;
    }
    // Copied before holds_element is cleared, so only a cell that had an element opens for the
    // fall.
    c.fall_open = c.holds_element;
    c.holds_element = 0;
    if (c.monolith_level >= 0 && !c.trigger_cell) {
        // The level counts from 0, so a monolith of level 2 scores three times the base before the
        // multiplier.
        res_panel_cell_event_noop(score_event,
                                  g_interface_int("score_monolith") * score_multiplier * (c.monolith_level + 1), x, y);
        c.monolith_level = -1;
        field_reveal_hidden(column, row);
        monolith_recount_pending = 1;
    }
    if (c.cloud != -1) {
        field_cloud_destroy(column, row);
        c.cloud = -1;
    }
    // Trigger cells are left out of the monolith branch above, so each cell is scored once, with
    // its own debris and price.
    if (c.trigger_cell) {
        c.monolith_level = -1;
        c.trigger_cell = 0;
        field_megamonolith_debris(column, row);
        res_panel_cell_event_noop(score_event, g_interface_int("score_megamonolith") * score_multiplier, x, y);
        monolith_recount_pending = 1;
    }
}

// Rebuilds the cell from a code and a value. Codes 91 to 95 make a cell without an element; other
// codes put an element, and the value then adds an overlay or a lock.
void game_field::field_trigger_replace(int column, int row) {
    field_cell& c = cell(column, row);
    field_element& e = element(column, row);
    const int code = e.action_code, value = e.action_value;
    e.trigger_action_pending = 0;
    field_spawn_at("zamena_triger", "zamena_triger", column, row);
    vorn_engine::PlaySoundByName("g_trigger_cell_action", vorn_engine::kDefaultFade);
    if (e.present) element_task_event(e);
    // Start and end of the fall are both set to the cell, so the new element does not inherit the
    // old one's path.
    e.fall_from_x = e.fall_to_x = c.x;
    e.fall_from_y = e.fall_to_y = c.y;
    if (in(code, 91, 95)) {
        c.holds_element = 0;
        e.present = 0;
        if (code <= 93) {
            // Codes 91 to 93 give levels 0 to 2, so 92 makes a monolith of level 1 with the value
            // as its hidden content.
            c.monolith_level = code - 91;
            c.hidden_content = value;
            c.lock_hits = 0;
            c.trigger_cell = 0;
            e.monolith_picture = monolith_picture(value, e.monolith_picture);
            // A goal item hidden inside is one more to collect, so the level's total grows with
            // it.
            if (in(value, 1, 10)) ++target_totals[total_goal];
        } else if (code == 94) {
            c.monolith_level = 0;
            c.lock_hits = 0;
            c.trigger_cell = 1;
            c.trigger_type = value;
        } else {
            c.lock_hits = 0;
            // The old level has to be tested before it is overwritten, or the recount would not be
            // requested.
            if (c.monolith_level != -1) monolith_recount_pending = 1;
            c.monolith_level = -1;
            c.trigger_cell = 0;
            if (value == 1 || value == 2) {
                c.lock_hits = value;
                field_lock_node_build(column, row);
            }
        }
        e.prize_chance = e.prize_range = 0;
        e.chest_prize_values.fill(0);
        field_monolith_node_build(column, row);
        return;
    }
    if (c.monolith_level != -1) monolith_recount_pending = 1;
    c.monolith_level = -1;
    c.trigger_cell = 0;
    c.holds_element = 1;
    e.present = 1;
    if (content_code(code)) {
        field_content_put(column, row, code);
    } else {
        // Codes 75 to 77 make doors with key numbers 1 to 3.
        if (in(code, 75, 77)) {
            e.kind = kind_door;
            e.key_number = code - 74;
        } else if (in(code, 100, 121)) {
            // Codes 100 to 113 are chips of skin 0 to 13, so 105 has skin 5. Code 121 is a coin,
            // and codes 114 to 120 give kinds 26 to 32.
            const bool chip = code <= 113;
            e.chip_skin = chip ? code - 100 : -1;
            e.kind = chip ? level_colour_of_skin(e.chip_skin) : code == 121 ? kind_coin : code - 88;
            e.hides_bonus = 1;
            e.node = vorn_engine::GetNodeByName((boost::format("element_bl_0_%1%") % (chip ? e.chip_skin : 1)).str());
            // A skin without a colour leaves the cell empty again, undoing the two flags set
            // above.
            if (e.kind < 0) e.present = c.holds_element = 0;
        }
        e.moving = e.turn_flag = 0;
        // An element that hides a bonus keeps the node chosen above; building it here would
        // replace that picture.
        if (!e.black && !e.hides_bonus) field_cell_node_build(column, row);
        if (e.node) place_node(e.node, c.x, c.y);
    }
    if (in(value, 3, 13)) {
        // Value 3 is the feather, which also raises the phoenix total; value 7 gives sign_4.
        // Values 1 and 2 are lock hits, handled below.
        const int item = value - 3;
        e.has_overlay = 1;
        e.overlay_kind = item;
        if (item == 0) ++target_totals[total_phoenix];
        const std::string name = item == 0 ? "pero" : (boost::format("sign_%1%") % item).str();
        e.overlay_node = vorn_engine::GetNodeByName(name);
        if (e.overlay_node) place_node(e.overlay_node, c.x, c.y);
    } else if (value == 1 || value == 2) {
        c.lock_hits = value;
        field_lock_node_build(column, row);
    }
}
