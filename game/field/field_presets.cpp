// The preset pass of the board build: each entry of the level's `predefined_element` puts its
// chip, special element, black chip, monolith, trigger cell, lock, cloud or overlay on its
// cell, in list order over what earlier entries left, and counts the task targets.
#include "game_field.h"
#include "level_chips.h"
#include "level_services.h"
#include "level_tables.h"
#include "random_range.h"

#include "vorn_log.h"
#include "vorn_node_factory.h"

#include <boost/format.hpp>

#include <algorithm>

namespace {

using vorn_engine::StackValue;

// Dispatches each entry of the level's preset list by its code. Codes accepted by element_code put
// an element on the cell, and the second chain of tests lays locks, monoliths, trigger cells,
// overlays and clouds. Entries share the cell state, so order matters: a lock can go over an
// element placed earlier, while a monolith is left out where one is held. Along the way the pass
// raises target_totals and monolith_count and sets keep_empty, which the random fill obeys.
const int weapon_cell_code = 99;
const int no_rule_code = 5000;
const int empty_cell_code = 100;
const int node_less_code = 300;
const int key_door_max = 3;

bool in(int code, int first, int last) { return code >= first && code <= last; }

bool element_code(int code) {
    return in(code, 0, 80) || code == kind_port_closed || code == kind_port_exit || in(code, 200, 275) ||
           code == node_less_code;
}

// "score", "gold", "spec" (the special prize), "time", "coin": three values each.
void read_prizes(field_element& e, const StackValue& entry) {
    const char* const keys[] = {"score", "gold", "spec", "time", "coin"};
    for (int p = 0; p < 5; ++p) {
        const StackValue prize = entry.GetField(keys[p]);
        // Three values a prize, packed in the order of the keys: gold fills indexes 3 to 5 and
        // coin 12 to 14.
        for (int i = 0; i < 3; ++i) e.chest_prize_values[p * 3 + i] = prize.GetAt(i + 1).ToInt();
    }
}

// The picture a monolith shows for what it holds.
int monolith_picture_for(int hidden, int current) {
    if (hidden == 0) return random_range(0, 3);
    if (in(hidden, 1, 10)) return hidden + 2;
    if (in(hidden, 20, 35) || in(hidden, 40, 55) || in(hidden, 60, 64) || in(hidden, 70, 72) ||
        in(hidden, 80, 85) || hidden == 90 || hidden == 91 || in(hidden, 100, 102) || in(hidden, 105, 107))
        return hidden;
    return current;
}

// Type 11 has a picture in weapon mode only; types 1 to 10 map to sign_1 to sign_10.
std::string overlay_name(int type, bool weapon) {
    if (type == 0) return "pero";
    if (in(type, 1, 10)) return (boost::format("sign_%1%") % type).str();
    if (type == 11 && weapon) return "eye";
    return std::string();
}

void log_refused(const char* why, int index, int code, int column, int row) {
    VORN_LOGF(vorn_engine::LOG_ERROR, boost::format("level [%1%]: predefined_element[%2%] (element %3% at %4%, %5%) %6%") %
                                          level_name % index % code % column % row % why);
}

}  // namespace

void game_field::preset_pass() {
    const StackValue presets = level_script_global("predefined_element");
    if (!presets.IsTable()) return;
    const bool weapon = level_mode == "weapon";
    const bool puzzle = level_mode == "puzzle";
    for (int i = 1; i <= presets.Length(); ++i) {
        const StackValue entry = presets.GetAt(i);
        int code = entry.GetField("element").ToInt();
        const StackValue pos = entry.GetField("pos");
        const int column = pos.GetAt(1).ToInt();
        const int row = pos.GetAt(2).ToInt();
        // Has to come before the cell is looked up. A refused entry is logged and skipped, and the
        // rest of the list is still applied.
        if (!field_on_grid(column, row)) {
            log_refused("is off the board", i, code, column, row);
            continue;
        }
        const int key_number = entry.GetField("tip_dver").ToInt();
        // The number is read for each entry but matters just for keys and doors, where one outside
        // the range is refused before the cell is changed.
        if ((code == kind_key || code == kind_door) && !in(key_number, 1, key_door_max)) {
            log_refused("has a key or door number outside 1..3", i, code, column, row);
            continue;
        }
        field_cell& c = cell(column, row);
        field_element& e = element(column, row);

        // In weapon mode this cell goes to the panel queue instead of getting an overlay. The
        // replacement code 5000 matches no test below, so the entry does nothing more.
        if (weapon && code == weapon_cell_code && entry.GetField("type").ToInt() == 0) {
            res_panel_queue_push(column, row);
            code = no_rule_code;
        } else if (code == empty_cell_code) {
            // Bars the place from field_fill_one; a later puzzle entry on the same cell can lift
            // that again.
            keep_empty[field_index(column, row)] = 1;
            e.kind = 0;
            continue;
        }
        // The build barred each place of a puzzle board. A lock of code 91 or 92 alone therefore
        // stays without a chip, while a cell with just code 93 gets a random one.
        if (puzzle && code != 91 && code != 92) keep_empty[field_index(column, row)] = 0;

        if (element_code(code)) {
            // Codes 0 to 14 are skins and have to be translated into the level's colour index;
            // from 15 on, the code is the kind itself.
            if (in(code, 0, 14)) {
                e.kind = -1;
                e.chip_skin = code;
                e.kind = level_colour_of_skin(code);
            } else if (in(code, 15, 80) || code == kind_port_closed || code == kind_port_exit) {
                e.kind = code;
            }
            if (code == kind_port_closed || code == kind_port_exit) e.port_number = entry.GetField("tip").ToInt();
            // The skin is the code less 200, so 207 is a black chip of skin 7. Its node comes from
            // field_blackchip_appear, which is why the general node build below leaves it out.
            if (in(code, 200, 214)) {
                e.chip_skin = code - 200;
                e.kind = level_colour_of_skin(e.chip_skin);
                if (e.kind != -1) {
                    e.black = 1;
                    field_blackchip_appear(column, row, true);
                    place_node(e.node, c.x, c.y);
                }
            } else if (in(code, 250, 271)) {
                // Elements that hide a bonus: 250 to 263 are skins 0 to 13, 264 to 270 become
                // kinds 26 to 32, and 271 is a coin.
                e.kind = -1;
                if (code <= 263) {
                    e.chip_skin = code - 250;
                    e.kind = level_colour_of_skin(e.chip_skin);
                } else {
                    e.kind = code <= 270 ? code - 238 : kind_coin;
                }
                if (e.kind != -1) {
                    e.hides_bonus = 1;
                    field_blackchip_place(column, row, true);
                    place_node(e.node, c.x, c.y);
                }
            }
            // With kind -1 the cell is not marked as held, so the random fill may still give it a
            // chip. Code 300 sets no kind, so the cell is held with the kind it had.
            if (e.kind != -1) {
                e.present = 1;
                c.holds_element = 1;
                e.fall_from_x = e.fall_to_x = c.x;
                e.fall_from_y = e.fall_to_y = c.y;
                e.moving = 0;
                e.turn_flag = 0;
            }
            e.hit_times.fill(-1);
            e.hit_flags.fill(0);

            e.variant = -1;
            if (code == 18) {
                e.kind = kind_goal;
                e.goal_number = entry.GetField("nom").ToInt();
                // A goal numbered outside 0 to 9 is still placed but does not count as a target.
                if (in(e.goal_number, 0, 9)) ++target_totals[total_goal];
            } else if (code == 19) {
                e.kind = kind_stone;
                e.variant = random_range(0, 5);
                ++target_totals[total_stone];
            }
            if (in(e.kind, kind_lightning_first, kind_mega_bomb)) ++target_totals[total_bomb];
            if (code == kind_chest) {
                read_prizes(e, entry);
                ++target_totals[total_chest];
            } else if (code == kind_trigger) {
                e.trigger_effect = entry.GetField("effect").ToInt();
                e.trigger_skin = entry.GetField("cvet").ToInt();
                const StackValue targets = entry.GetField("cell");
                const int wanted = std::min(entry.GetField("kol_el").ToInt(), field_places);
                const int listed = targets.IsTable() ? targets.Length() : 0;
                int count = 0;
                // Limited by both the declared number and the list's real length, so a short list
                // is not read past its end.
                for (int m = 1; m <= std::min(wanted, listed); ++m) {
                    const StackValue target = targets.GetAt(m);
                    const int tc = target.GetAt(1).ToInt(), tr = target.GetAt(2).ToInt();
                    if (!field_on_grid(tc, tr)) {
                        log_refused("names a target cell off the board", i, code, tc, tr);
                        continue;
                    }
                    // count advances for accepted targets only, so the stored ones have no gaps:
                    // if the second of four is off the board, indexes 0 to 2 are filled and
                    // trigger_cell_count is 3.
                    e.trigger_cell_columns[count] = tc;
                    e.trigger_cell_rows[count] = tr;
                    if (e.trigger_effect == 3) {
                        e.trigger_values_a[count] = target.GetAt(3).ToInt();
                        e.trigger_values_b[count] = target.GetAt(4).ToInt();
                    }
                    // The targets of effect 1 are taken off the board here, which also keeps the
                    // random fill away from them.
                    if (e.trigger_effect == 1) {
                        cell(tc, tr).exists = 0;
                        cell(tc, tr).shown = 1;
                    }
                    ++count;
                }
                e.trigger_cell_count = count;
            } else if (code == kind_key || code == kind_door) {
                e.key_number = key_number;
            }
            // Comes after variant, goal and key number are set, because the build is given just
            // the position. Black chips and bonus hiders already have their nodes, and code 300 is
            // meant to have none.
            if (!e.black && !e.hides_bonus && code != node_less_code && e.kind != -1) {
                field_cell_node_build(column, row);
                place_node(e.node, e.fall_from_x, e.fall_from_y);
            }
        }

        if (in(code, 91, 95)) {
            c.monolith_level = -1;
            // Codes 91 to 95 give 1 to 5 hits. Whether the cell holds an element is not asked, so
            // a chip from an earlier entry stays under the lock.
            c.lock_hits = code - 90;
            field_lock_node_build(column, row);
        } else if (in(code, 81, 83) && !c.holds_element) {
            c.monolith_level = code - 81;
            c.lock_hits = 0;
            c.trigger_cell = 0;
            c.hidden_content = entry.GetField("drag_kam").ToInt();
            e.monolith_picture = monolith_picture_for(c.hidden_content, e.monolith_picture);
            // A monolith hiding one of codes 1 to 10 counts twice, as a goal here and as a
            // monolith below.
            if (in(c.hidden_content, 1, 10)) ++target_totals[total_goal];
            const StackValue chance = entry.GetField("ver_priza");
            e.prize_chance = chance.GetAt(1).ToInt();
            e.prize_range = chance.GetAt(2).ToInt();
            read_prizes(e, entry);
            field_monolith_node_build(column, row);
            ++target_totals[total_monolith];
            ++monolith_count;
        } else if (code == 84 && !c.holds_element) {
            c.trigger_type = entry.GetField("type").ToInt();
            // A trigger cell uses monolith level 0, so the fill and the port scans treat it as
            // covered; trigger_cell tells it apart from a real monolith.
            c.monolith_level = 0;
            c.lock_hits = 0;
            c.trigger_cell = 1;
            c.trigger_charge = 0;
            if (in(c.trigger_type, 11, 13)) {
                e.trigger_values_a[0] = entry.GetField("el_voz").ToInt();
                e.trigger_values_b[0] = entry.GetField("tip_el").ToInt();
            }
            ++target_totals[total_monolith];
            ++monolith_count;
            // Type 14 stays in total_monolith and is added to total_meduza, but the increment of
            // monolith_count above is taken back.
            if (c.trigger_type == 14) {
                ++target_totals[total_meduza];
                --monolith_count;
            }
            field_monolith_node_build(column, row);
        } else if (code == weapon_cell_code) {
            const int type = entry.GetField("type").ToInt();
            e.has_overlay = 1;
            e.overlay_kind = type;
            // Tested on the type as read, before type 11 is stored as kind 0 in weapon mode, so
            // that one is not counted in total_phoenix. The node lookup also needs the original
            // type.
            if (type == 0) ++target_totals[total_phoenix];
            if (type == 11 && weapon) e.overlay_kind = 0;
            e.overlay_node = vorn_engine::GetNodeByName(overlay_name(type, weapon));
            place_node(e.overlay_node, c.x, c.y);
        } else if (code == 85 || code == 86) {
            c.cloud = code - 85;
            if (code == 85) {
                // Node names count from 1 and the variant from 0: a draw of 4 shows cloud_4 and
                // stores 3. Only code 85 adds to total_cloud; code 86 gives cloud 1 and is not
                // counted.
                const int v = random_range(1, 6);
                c.cloud_variant = v - 1;
                c.cloud_node = vorn_engine::GetNodeByName((boost::format("cloud_%1%") % v).str());
                ++target_totals[total_cloud];
            } else {
                c.cloud_node = vorn_engine::GetNodeByName("monolit_mega");
            }
            place_node(c.cloud_node, c.x, c.y);
        }
    }
}
