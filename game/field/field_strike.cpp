// The blow a strike deals to one cell: shake above, tile, item, then lock or element.
#include "field_strike.h"

#include "level_services.h"
#include "task_kinds.h"

namespace {

const int overlay_feather = 0;
// An overlay kind in this range is passed to field_sign_start as the sign's number, where it is
// compared with trigger_type of the cells.
const int overlay_sign_first = 1, overlay_sign_last = 10;
const int overlay_trigger_first = 11, overlay_trigger_last = 13;
const int time_bonus_event = 2;
const int time_bonus_amount = 100;

// Doors, triggers and ports stop the shake, as do covered and trigger cells.
bool shakes(const field_cell& c, const field_element& e) {
    return c.exists && c.holds_element && e.kind != kind_trigger && e.kind != kind_door &&
           e.kind != kind_port_closed && e.kind != kind_port_exit && c.monolith_level == -1 && c.cloud == -1 &&
           c.lock_hits <= 0 && !c.trigger_cell;
}

// A feather or a trigger charge is used up and its overlay removed. A sign returns early and keeps
// its overlay, which field_sign_update takes off the cells of that number after the explosion.
void item_struck(game_field& f, int column, int row) {
    field_cell& c = f.cell(column, row);
    field_element& e = f.element(column, row);
    if (!e.has_overlay) return;
    const int item = e.overlay_kind;
    if (item == overlay_feather) {
        collect_effects(collect_phoenix, 1, field_centre(c.x), field_centre(c.y), 0, column, row);
        task_progress_event(task_phoenix, 1, 0);
    } else if (item >= overlay_sign_first && item <= overlay_sign_last) {
        f.field_sign_start(0, column, row, item, 0, 0);
        return;
    } else if (item >= overlay_trigger_first && item <= overlay_trigger_last) {
        f.field_trigger_type_charge(item);
    } else {
        return;
    }
    e.has_overlay = 0;
    e.overlay_kind = -1;
}

void element_gone(field_cell& c, field_element& e) {
    e.present = 0;
    c.holds_element = 0;
    c.fall_open = 1;
}

void element_struck(game_field& f, int column, int row, const strike_variant& variant) {
    field_cell& c = f.cell(column, row);
    field_element& e = f.element(column, row);
    const float x = field_centre(c.x), y = field_centre(c.y);
    if (e.kind >= kind_lightning_first && e.kind <= kind_mega_bomb) {
        // Set before the explosion, which is called with -1, -1 and so is not told which cell was
        // struck.
        c.selected = 1;
        f.move_phase = 0;
        f.field_bonus_explode(-1, -1, 0);
        e.present = 0;
        c.holds_element = 0;
        // The explosion reports the bonus's task event itself.
    } else if (field_plain_kind(e.kind)) {
        element_gone(c, e);
        // A chip taken by heroes_charge_chip is not collected as well; the task counts it in both
        // cases.
        if (variant.offers_chip && heroes_charge_chip(e.chip_skin, x, y))
            c.scattered = 0;
        else
            f.field_cell_collect(column, row, 0, -1);
        task_progress_event(task_chip, 1, e.chip_skin);
    } else if (e.kind == kind_coin || e.kind == kind_coin_bundle) {
        element_gone(c, e);
        // Collecting reports the coin itself.
        if (variant.collects_coin)
            f.field_cell_collect(column, row, 0, -1);
        else
            task_progress_event(task_coin, 1, 0);
    } else if (e.kind == kind_time) {
        res_panel_value_event_noop(time_bonus_event, time_bonus_amount, x, y, 0);
        element_gone(c, e);
    }
}

// A blow on a lock stops at the lock: going from 2 to 1 rebuilds the lock's node, going from 1 to
// 0 frees the cell, and the element waits for the next blow.
void lock_struck(game_field& f, int column, int row, const strike_variant& variant) {
    field_cell& c = f.cell(column, row);
    field_element& e = f.element(column, row);
    f.field_lock_debris(column, row);
    if (--c.lock_hits > 0) f.field_lock_node_build(column, row);
    if (!variant.rest_after_lock) return;
    // The second entry is null without an overlay, so both the pointer and the node behind it are
    // tested.
    for (const vorn_engine::NodePtr* node : {&e.node, e.has_overlay ? &e.overlay_node : nullptr})
        if (node && *node) {
            (*node)->StartFx("nofx");
            place_node(*node, c.x, c.y);
        }
}

}  // namespace

// Runs upwards from the cell above and ends at the first one that cannot shake, leaving what lies
// beyond it still. For row 4 with a door in row 1, rows 3 and 2 shake; row 0 has nothing above it.
void field_strike_shake(game_field& f, int column, int row, bool marks_fall) {
    for (int r = row - 1; r >= 0; --r) {
        field_element& e = f.element(column, r);
        if (!shakes(f.cell(column, r), e)) return;
        field_element_effect(e, "droj_ot_vzriva");
        if (marks_fall) e.moving = e.bounce_pending = 1;
    }
}

void field_strike_cell(game_field& f, int column, int row, const strike_variant& variant) {
    field_cell& c = f.cell(column, row);
    field_strike_shake(f, column, row, variant.shake_marks_fall);
    if (variant.hits_tile && c.tile_level > 0) {
        // The pick has to come first, because the tile hit is given current_channel.
        f.field_channel_pick();
        c.bonus_hit_flags[0] = 1;
        f.field_tile_hit(column, row, 0, f.current_channel);
        c.bonus_hit_flags[0] = 0;
    }
    item_struck(f, column, row);
    // The tile and the item are struck under a lock too; the lock shields just the element.
    if (c.lock_hits <= 0)
        element_struck(f, column, row, variant);
    else
        lock_struck(f, column, row, variant);
}

void field_element_effect(field_element& e, const char* effect) {
    if (e.node) e.node->StartFx(effect);
    if (e.has_overlay && e.overlay_node) e.overlay_node->StartFx(effect);
}
