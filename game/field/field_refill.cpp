// The refill: the schedule's stages advance once per fall, each listed cell draws the kind of
// its new element from the stage weights (with the chest and bonus overrides of some modes and
// the caps), the new element falls in from above the board, and feathers may settle on chips.
#include "game_field.h"
#include "level_chips.h"
#include "level_services.h"
#include "level_tables.h"
#include "random_range.h"

#include "vorn_node_factory.h"

#include <boost/format.hpp>

namespace {

// Fills emptied cells by weighted draw. field_refill_stage_advance moves each slot through its own
// stages, field_refill_draw turns the current stage's weights into one element for one listed
// cell, and field_element_put sets that element falling. The board is counted anew for each draw,
// so elements put earlier in the same refill already count towards the caps. The draw also hands
// back the feather chance and count that field_feathers_after_refill takes.
const int drawn_slots = 24;
const int blackchip_slot = 20;
const int feather_slot = 21;
const int chest_slot = 18;
// The end is exclusive: slots 8 to 12, which hold kinds 26 to 30 in slot_kinds.
const int lightning_slot_first = 8, lightning_slot_end = 13;
const int chest_weight_bonus = 200;
const int forced_weight = 100;
const int bonus_chest_tail = 3;
const int bonus_chest_most = 2;
const int forced_cycle = 3;
const int above_board_y = -40;
const int feather = 0;

// The kind each drawn slot puts; -1 for the two slots that never take part in the draw.
const int slot_kinds[drawn_slots] = {0,  1,  2,  3,  4,  5,  6,  kind_time, 26, 27, 28, 29, 30, kind_coin,
                                     kind_coin_bundle, kind_bomb, kind_mega_bomb, kind_stone, kind_chest, kind_kombo,
                                     -1, -1, kind_magnet, kind_destroyer};

// The level tables name the special prize "spec".
const char* const chest_prize_keys[] = {"score", "gold", "spec", "time", "coins"};


}  // namespace

void game_field::field_refill_stage_advance() {
    for (int s = 0; s < drawn_slots; ++s) {
        // With a threshold of 3 a stage lasts three calls: the call that enters it leaves the
        // counter at 1, the next two bring it to 3, and the one after moves on.
        if (refill_counter[s] >= refill_threshold[s]) {
            refill_counter[s] = 0;
            // After its last stage a slot starts again at stage 0.
            if (++refill_stage[s] >= refill_stage_count[s]) refill_stage[s] = 0;
            const int stage = refill_stage[s];
            refill_threshold[s] = random_range(refill_min[s][stage], refill_max[s][stage]);
        }
        ++refill_counter[s];
    }
}

void game_field::field_refill_counts(std::array<int, refill_slot_count>& counts) const {
    counts.fill(0);
    for (int i = 0; i < field_places; ++i) {
        if (!cells[i].exists || !cells[i].holds_element) continue;
        const field_element& e = elements[i];
        for (int s = 0; s < drawn_slots; ++s)
            if (slot_kinds[s] >= 0 && e.kind == slot_kinds[s]) ++counts[s];
        // Black chips and overlays are counted on top of the element's kind, so one element can
        // add to more than one slot.
        counts[blackchip_slot] += e.black;
        counts[feather_slot] += e.has_overlay;
    }
}

void game_field::field_chest_prizes_read(int column, int row) {
    field_element& e = element(column, row);
    const vorn_engine::StackValue entry = level_table_entry("levels_chests");
    for (int p = 0; p < 5; ++p) {
        const vorn_engine::StackValue values = entry.IsTable() ? entry.GetField(chest_prize_keys[p]) : entry;
        // Lua arrays start at 1, hence v + 1. A missing table gives zeros, which leaves that prize
        // without weight.
        for (int v = 0; v < 3; ++v) e.chest_prize_values[3 * p + v] = values.IsTable() ? values.GetAt(v + 1).ToInt() : 0;
    }
}

void game_field::field_refill_draw(int listed, int& feather_chance, int& feather_count) {
    std::array<int, refill_slot_count> w{}, n{};
    for (int k = 0; k < drawn_slots; ++k) {
        // Keeps the index inside the stage array whatever the schedule holds.
        const int stage = std::min(std::max(refill_stage[k], 0), refill_stage_max - 1);
        w[k] = refill_weight[k][stage];
    }
    field_refill_counts(n);
    // Clears the feather weight too, so a forced draw hands back a feather chance of 0.
    const auto only = [&w](int slot) {
        w.fill(0);
        w[slot] = forced_weight;
    };
    if (level_mode == "bonus") {
        if (n[chest_slot] < refill_cap[chest_slot]) w[chest_slot] = chest_weight_bonus;
        // With refill_count at 10, the cells listed as 7, 8 and 9 are forced to chests as long as
        // the board has two or fewer.
        if (listed >= refill_count - bonus_chest_tail && n[chest_slot] <= bonus_chest_most) only(chest_slot);
    }
    if (level_mode == "battle" && listed == refill_count - 1 && n[chest_slot] <= 0) only(chest_slot);
    if (level_forced_drop_flag == 1 && chain_cycle == forced_cycle && listed == refill_count - 1) {
        int lightning = 0;
        // Forces a lightning into the last listed cell when the board has none of the five kinds.
        for (int s = lightning_slot_first; s < lightning_slot_end; ++s) lightning += n[s];
        if (lightning <= 0) only(random_range(lightning_slot_first, lightning_slot_end));
    }
    // The caps come after the overrides and so win over them: a forced slot at its cap drops to 0
    // as well, and the walk below then has no weight to choose from.
    for (int k = 0; k < drawn_slots; ++k)
        if (n[k] >= refill_cap[k]) w[k] = 0;
    feather_chance = w[feather_slot];
    feather_count = n[feather_slot];
    int sum = 0;
    for (int k = 0; k < drawn_slots; ++k)
        if (slot_kinds[k] >= 0) sum += w[k];
    const int x = random_range(0, sum);
    int running = 0;
    for (int k = 0; k < drawn_slots; ++k) {
        if (slot_kinds[k] < 0) continue;
        running += w[k];
        // Strictly below the running sum, so a slot of weight 0 cannot be drawn. With weights 30,
        // 0 and 70, an x of 29 takes the first slot and an x of 30 the third.
        if (x >= running) continue;
        refill_entry& entry = refill_list[listed];
        field_element_put(entry.column, entry.row, slot_kinds[k]);
        entry.used = 0;
        if (k == chest_slot) field_chest_prizes_read(entry.column, entry.row);
        return;
    }
}

void game_field::field_feathers_after_refill(int chance, int count) {
    const int stage = std::min(std::max(refill_stage[feather_slot], 0), refill_stage_max - 1);
    for (int attempt = 0; attempt < refill_extra[feather_slot][stage]; ++attempt) {
        if (count >= refill_cap[feather_slot] || chance <= 0) break;
        // The roll runs from 0 to 100, so a chance of 30 succeeds on 0 to 29.
        if (random_range(0, 101) >= chance) continue;
        field_feather_appear();
        ++count;
    }
}

void game_field::field_element_put(int column, int row, int kind) {
    field_cell& c = cell(column, row);
    field_element& e = element(column, row);
    e.kind = kind;
    // Other kinds get -1; the test on level_colour_max also keeps kind a valid index into the
    // skins.
    e.chip_skin = field_plain_kind(kind) && kind < level_colour_max ? level_chips.skins[kind] : -1;
    field_cell_node_build(column, row);
    e.present = 1;
    c.holds_element = 1;
    // An element coming by a port starts above the port's column, and its effect ends at the port
    // cell; fall_to is left as it stands.
    if (e.via_port) {
        e.fall_from_x = cell(e.entry_port_cell[0], e.entry_port_cell[1]).x;
    } else {
        e.fall_from_x = e.fall_to_x = c.x;
        e.fall_to_y = c.y;
    }
    e.fall_from_y = above_board_y;
    e.moving = 1;
    // The record is reused from the cell's last element, so that element's marks must be cleared.
    e.black = e.hides_bonus = e.has_overlay = e.attracted = 0;
    e.overlay_kind = -1;
    e.key_number = 0;
    e.bounce_pending = 1;
    // Without a node the element is still on the board and marked as moving; just the falling
    // effect is left out.
    if (!e.node) return;
    const float x0 = static_cast<float>(e.fall_from_x), y0 = static_cast<float>(above_board_y);
    if (e.via_port) {
        const field_cell& port = cell(e.entry_port_cell[0], e.entry_port_cell[1]);
        e.node->StartFx("padenie_el_v_port");
        e.node->GetFx()->StartMode(x0, y0, static_cast<float>(port.x), static_cast<float>(port.y), vorn_engine::Fx::START_RESTART_ALL);
    } else {
        e.node->StartFx("padenie_el_na_pole");
        e.node->GetFx()->StartMode(x0, y0, static_cast<float>(e.fall_to_x), static_cast<float>(e.fall_to_y),
                                   vorn_engine::Fx::START_RESTART_ALL);
    }
}

void game_field::field_feather_appear() {
    int count = 0;
    for (int r = 0; r < field_rows; ++r)
        for (int col = 0; col < field_columns; ++col) {
            const field_cell& c = cell(col, r);
            const field_element& e = element(col, r);
            // Takes settled plain chips that are not black, hide no bonus, carry no overlay and
            // have no lock.
            if (c.exists && c.holds_element && e.kind <= kind_plain_last && !e.moving && !e.black && !e.hides_bonus &&
                !e.has_overlay && c.lock_hits == 0)
                candidate_cells[count++] = field_pos{col, r};
        }
    // Also keeps the random pick below from an empty range.
    if (count == 0) return;
    const field_pos p = candidate_cells[random_range(0, count)];
    const field_cell& c = cell(p.column, p.row);
    field_element& e = element(p.column, p.row);
    e.has_overlay = 1;
    e.overlay_kind = feather;
    e.overlay_node = vorn_engine::GetNodeByName((boost::format("pero_%1%") % feather).str());
    e.overlay_node->StartFx("pero_poyavlenie");
    place_node(e.overlay_node, c.x, c.y);
    node_instance_create_at_ex(effect_layer, "pero_poyavlenie_rom", "pero_poyavlenie_rom", static_cast<float>(c.x),
                               static_cast<float>(c.y));
}
