// The board build: the refill schedule from levels_ver, the grid from the level's `tiles`,
// every place reset and positioned, then the preset cells.
#include "game_field.h"
#include "level_chips.h"
#include "level_services.h"
#include "level_tables.h"
#include "random_range.h"

#include "vorn_node_factory.h"

#include <boost/format.hpp>

#include <algorithm>

namespace {

using vorn_engine::StackValue;

// Turns the level's tables into a refill schedule and a laid-out grid. field_level_build reads the
// board origin and the chip colours first, because the cell positions and the plain chip slots
// depend on them. Each slot then gets its stages through read_schedule, or a fallback when its
// table is absent, and start_slot draws its first threshold. The tile loop resets, positions and
// counts the places, and preset_pass and the port update work on the finished grid.
const int three_values = 3;
const int four_values = 4;
const int blackchip_slot = 20;
const int feather_slot = 21;
const int first_bonus_slot = 8;
const int weapon_tile = 3;

struct refill_key {
    int slot;
    const char* key;
};

// The slots the build reads itself, in the order of their random draws; the lightning
// bonuses (8..12) are loaded between "bon_time" and "moneta".
const refill_key keys_before_bonuses[] = {{0, "el_0"}, {1, "el_1"}, {2, "el_2"}, {3, "el_3"},
                                          {4, "el_4"}, {5, "el_5"}, {6, "el_6"}, {7, "bon_time"}};
const refill_key keys_after_bonuses[] = {{13, "moneta"},  {14, "moneta_svyazka"}, {15, "bomba"},
                                         {16, "mega_bomba"}, {17, "kamen"},        {18, "sunduk"},
                                         {19, "kombo"},   {20, "cernaya_fishka"},  {21, "pero"},
                                         {22, "bon_magnit"}, {23, "bon_unichtoj"}};
const char* const bonus_keys[] = {"bon_u_r_d_l", "bon_u_d", "bon_d_r_u_l", "bon_krest", "bon_vse"};

// In monolith_level, cloud and trigger_type -1 stands for none, since 0 is a real value there.
// Position, tile level and exists are not touched here; the tile loop sets them after this call.
void reset_cell(field_cell& c) {
    c.selected = c.struck = c.holds_element = 0;
    c.fall_open = 1;
    c.search_mark = c.hint_mark = 0;
    c.monolith_level = -1;
    c.hidden_content = 0;
    c.cloud = -1;
    c.cloud_variant = 0;
    c.cloud_struck = 0;
    c.trigger_type = -1;
    c.trigger_cell = 0;
    c.trigger_charge = 0;
    c.turn_counter_a = c.turn_counter_b = 0;
    c.lock_hits = 0;
    c.bonus_hit_flags.fill(0);
    c.turn_flag_on = 1;
    c.wave_flag = c.shown = 0;
    c.failed_wave_done = 0;
    c.wave_delay_ms = 0;
    c.wave_countdown = -1;
    c.combo_element = c.scattered = c.blast_marked = 0;
}

// Kind 0 is a plain chip's kind, so an empty place is told by present and the cell's
// holds_element, not by the kind. In hit_times -1 is a free slot, which the kombo's knock-out
// searches for.
void reset_element(field_element& e) {
    e.chip_skin = -1;
    e.hit_times.fill(-1);
    e.variant = -1;
    e.key_number = 0;
    e.trigger_values_a.fill(-1);
    e.trigger_values_b.fill(-1);
    e.trigger_cell_columns.fill(-1);
    e.trigger_cell_rows.fill(-1);
    e.action_code = e.action_value = -1;
    e.hit_flags.fill(0);
    e.turn_flag = e.moving = e.present = e.black = e.attracted = e.has_overlay = 0;
    e.overlay_kind = e.port_number = -1;
    e.port_closed = 1;
    e.via_port = 0;
    e.goal_number = 0;
    e.trigger_action_pending = 0;
    e.hero_target = e.pointer_blink_shown = e.arrow_shown = 0;
    e.flash_node_id = -1;
    e.monolith_picture = 0;
    e.bounce_pending = e.overlay_stays = e.reposition_skip = e.hides_bonus = 0;
    e.border_shown.fill(0);
    e.kind = 0;
}

void read_level_chips() {
    const StackValue entry = level_table_entry("levels_chips");
    level_chips = level_chip_set();
    // Clamped to 0..level_colour_max, which bounds the loop that writes the skins below.
    level_chips.count = std::max(0, std::min(entry.GetField("num").ToInt(), level_colour_max));
    const StackValue skins = entry.GetField("skin");
    if (!skins.IsTable()) return;
    // Script tables count from 1, so colour 0 takes its skin from entry 1.
    for (int k = 0; k < level_chips.count; ++k) level_chips.skins[k] = skins.GetAt(k + 1).ToInt();
}


// Draws the first stage's length and restarts the slot.
void start_slot(game_field& f, int k) {
    f.refill_threshold[k] = random_range(f.refill_min[k][0], f.refill_max[k][0]);
    f.refill_counter[k] = 0;
    f.refill_stage[k] = 0;
}

// A slot that never produces anything: cap 0, one stage of weight 0. `refill_extra` stays.
void never_schedule(game_field& f, int k) {
    f.refill_stage_count[k] = 1;
    f.refill_cap[k] = 0;
    f.refill_min[k][0] = 0;
    f.refill_max[k][0] = 1;
    f.refill_weight[k][0] = 0;
    start_slot(f, k);
}

// Reads { stage count, cap, stages... } with `per_stage` values a stage. A count of 0 or
// less reads as "never"; more than ten stages are cut to ten.
void read_schedule(game_field& f, int k, const StackValue& t, int per_stage) {
    const int count = t.GetAt(1).ToInt();
    if (count <= 0) {
        never_schedule(f, k);
        return;
    }
    f.refill_stage_count[k] = std::min(count, refill_stage_max);
    f.refill_cap[k] = t.GetAt(2).ToInt();
    for (int i = 0; i < f.refill_stage_count[k]; ++i) {
        // Entries 1 and 2 are the count and the cap, so stages begin at 3. With three values a
        // stage, stage 1 reads entries 6, 7 and 8; with four, it reads 7 to 10.
        const int first = 3 + per_stage * i;
        f.refill_min[k][i] = t.GetAt(first).ToInt();
        f.refill_max[k][i] = t.GetAt(first + 1).ToInt();
        f.refill_weight[k][i] = t.GetAt(first + 2).ToInt();
        // The fourth value exists just for the black chip and feather slots; for other slots
        // refill_extra is left as it was.
        if (per_stage == four_values) f.refill_extra[k][i] = t.GetAt(first + 3).ToInt();
    }
    start_slot(f, k);
}

void load_refill_slot(game_field& f, const StackValue& ver, const refill_key& key) {
    const int k = key.slot;
    // A plain chip colour beyond the level's count must not be refilled: with four colours, slots
    // 0 to 3 go on to their tables and slot 4 stops here.
    if (k <= kind_plain_last && level_chips.count <= k) {
        never_schedule(f, k);
        return;
    }
    const StackValue t = ver.GetField(key.key);
    if (!t.IsTable()) {
        // A plain chip without a table still has to fall, so it gets the default schedule; a
        // special element without one does not appear through the refill.
        if (k <= kind_plain_last)
            f.field_bonus_default_schedule(k);
        else
            never_schedule(f, k);
        return;
    }
    read_schedule(f, k, t, k == blackchip_slot || k == feather_slot ? four_values : three_values);
}

}  // namespace

// A single stage of weight 100, capped at 100, whose length is drawn from the bounds 5 and 6.
void game_field::field_bonus_default_schedule(int slot) {
    refill_stage_count[slot] = 1;
    refill_cap[slot] = 100;
    refill_min[slot][0] = 5;
    refill_max[slot][0] = 6;
    refill_weight[slot][0] = 100;
    start_slot(*this, slot);
}

void game_field::field_bonus_settings_load(int first_slot) {
    const StackValue ver = level_table_entry("levels_ver");
    const StackValue global = ver.GetField("bon_global");
    for (int n = 0; n < 5; ++n) {
        // A bon_global table stands in for the five separate ones. Each bonus still gets its own
        // slot and its own threshold draw, so their counters run apart.
        const StackValue t = global.IsTable() ? global : ver.GetField(bonus_keys[n]);
        if (t.IsTable())
            read_schedule(*this, first_slot + n, t, three_values);
        else
            never_schedule(*this, first_slot + n);
    }
}

void game_field::field_level_build() {
    const StackValue startxy = level_table_entry("levels_startxy");
    start_x = startxy.GetAt(1).ToInt();
    start_y = startxy.GetAt(2).ToInt();
    // Has to precede the slot loading, which compares plain slots with level_chips.count.
    read_level_chips();

    const StackValue ver = level_table_entry("levels_ver");
    for (const refill_key& key : keys_before_bonuses) load_refill_slot(*this, ver, key);
    field_bonus_settings_load(first_bonus_slot);
    for (const refill_key& key : keys_after_bonuses) load_refill_slot(*this, ver, key);

    // Cleared before the tile loop and preset_pass, which both add to these totals.
    target_totals.fill(0);
    wave_clock_ms = 0;

    const bool weapon = level_mode == "weapon";
    const StackValue tiles = level_script_global("tiles");
    for (int r = 0; r < field_rows; ++r) {
        const StackValue row = tiles.GetField((boost::format("yy_%i") % r).str());
        for (int col = 0; col < field_columns; ++col) {
            field_cell& c = cell(col, r);
            reset_cell(c);
            reset_element(element(col, r));
            c.x = start_x + 54 * col;
            // Odd columns sit half a row lower. Column 3, row 2 lies at start_x + 162 and start_y
            // + 124 + 31 = start_y + 155.
            c.y = start_y + 62 * r + (col % 2 == 1 ? 31 : 0);
            int t = row.GetAt(col + 1).ToInt();
            // In weapon mode such a place is queued for the resource panel and then handled as
            // tile 2, so it also counts as a target tile.
            if (weapon && t == weapon_tile) {
                res_panel_queue_push(col, r);
                t = 2;
            }
            // Tile 0 gives level -1, no cell; tile 1 gives level 0, a cell that is not a target;
            // tile 2 gives level 1 and is counted in total_tile.
            c.tile_level = t - 1;
            if (c.tile_level == -1) c.exists = 0;
            if (c.tile_level < 0) continue;
            c.exists = 1;
            field_tile_node_build(col, r, c.tile_level);
            if (c.tile_level > 0) ++target_totals[total_tile];
            c.blast_mark_node = vorn_engine::GetNodeByName("videlen_bomboyy");
            place_node(c.blast_mark_node, c.x, c.y);
            c.blast_mark_node->StartFx("nofx");
        }
    }

    // A puzzle board starts with each place barred from the random fill; preset_pass lifts the bar
    // for cells that its entries name.
    if (level_mode == "puzzle") {
        keep_empty.fill(1);
        for (field_element& e : elements) e.kind = 0;
    }
    // Runs after the whole grid is done, because a trigger entry can switch off cells anywhere on
    // the board and the tile loop would switch them on again. Ports come last, as their state
    // depends on the exits and cells that presets put down.
    preset_pass();
    field_ports_update(true);
}
