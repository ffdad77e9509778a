// The swap power of h01_ger: pairs of free plain chips trade places, each chip flying to its
// partner's cell. First it tries one chain of three where it helps most (under a goal item,
// around a trigger, around a chip on a tile or with a feather); the pairs left are random.
#include "field_hero_power.h"
#include "geometry_2d.h"
#include "random_range.h"

#include <boost/format.hpp>

#include <algorithm>
#include <array>

namespace {

// Chain pairs count from here within an attempt; random pairs count from 0.
const int chain_pair_base = 200;
const int neighbour_mode = 10;
const field_pos no_cell{};

// A chain of three chips of one colour, or two beside a trigger.
const int colour_chain_pairs = 3;
const int trigger_chain_pairs = 2;

bool free_chip(const game_field& f, int i) {
    const field_cell& c = f.cells[i];
    const field_element& e = f.elements[i];
    return c.exists && c.holds_element && field_plain_kind(e.kind) && c.lock_hits == 0 && !e.black && !e.hides_bonus &&
           c.cloud == -1;
}

bool unpaired_free_chip(const game_field& f, int i) {
    return free_chip(f, i) && !f.elements[i].attracted && !f.elements[i].overlay_stays;
}

int index_of(field_pos p) { return field_index(p.column, p.row); }

// The pair marks both chips carry, with the pauses drawn for the pair.
struct pair_marks {
    const vorn_engine::StackValue& entry;
    int pause1 = 0, pause2 = 0;

    void draw(game_field& f) {
        f.fire_range_lo = hero_power_int(entry, "fire_pause", 1);
        f.fire_range_hi = hero_power_int(entry, "fire_pause", 2);
        pause1 = random_range(f.fire_range_lo, f.fire_range_hi);
        pause2 = random_range(f.fire_range_lo, f.fire_range_hi);
    }

    void mark(game_field& f, field_pos p, int pair_id) const {
        field_element& e = f.elements[index_of(p)];
        e.attracted = 1;
        e.overlay_stays = 1;
        e.hero_pair_id = pair_id;
        e.hero_timer_ms = 0;
        e.hero_pause1_ms = pause1;
        e.hero_pause2_ms = pause2;
        e.hero_step = 0;
        f.fire_stage = 0;
        f.fire_lasttimeout_ms = hero_power_int(entry, "fire_lasttimeout");
        f.fire_timer_ms = 0;
    }
};

// One attempt at a chain: its pair number grows with each pair made.
struct chain_attempt {
    game_field& f;
    const vorn_engine::StackValue& entry;
    int pair = chain_pair_base;

    void pair_up(field_pos a, field_pos b) {
        pair_marks marks{entry};
        marks.draw(f);
        marks.mark(f, a, pair);
        marks.mark(f, b, pair);
        ++pair;
        --f.fire_count;
    }

    // Every pair of the attempt taken back, its pairs given back to the count.
    void undo() {
        for (int i = 0; i < field_places; ++i) {
            field_element& e = f.elements[i];
            if (!f.cells[i].holds_element || !e.attracted || !e.overlay_stays) continue;
            e.attracted = 0;
            e.overlay_stays = 0;
        }
        f.fire_count += pair - chain_pair_base;
    }
};

// The first chip in scan order that may be N's partner; no_cell when none.
template <typename Partner>
field_pos partner_search(const game_field& f, field_pos n, Partner accepts) {
    for (int r = 0; r < field_rows; ++r)
        for (int col = 0; col < field_columns; ++col)
            if (!(field_pos{col, r} == n) && accepts(field_index(col, r))) return field_pos{col, r};
    return no_cell;
}

std::array<field_pos, hex_direction_count> neighbours_of(game_field& f, field_pos p) {
    f.field_neighbours(p.column, p.row, 0, neighbour_mode);
    return f.neighbours_by_mode[neighbour_mode];
}

// Pairs each listed neighbour, but the excepted cell, with its partner while fewer than
// `target` pairs are made.
template <typename Partner>
void pair_listed(chain_attempt& a, const std::array<field_pos, hex_direction_count>& listed, field_pos excepted,
                 int target, Partner accepts) {
    for (const field_pos& n : listed) {
        if (a.pair >= chain_pair_base + target) return;
        if (n.column < 0 || n == excepted) continue;
        const field_pos partner = partner_search(a.f, n, accepts);
        if (partner.column >= 0) a.pair_up(n, partner);
    }
}

// The chain around `centre`: its neighbours, then one pair short, the neighbours of the first
// neighbour now paired. True when `target` pairs were made; else the attempt is undone.
template <typename Partner>
bool chain_around(chain_attempt& a, field_pos centre, field_pos excepted, int target, Partner accepts) {
    const std::array<field_pos, hex_direction_count> listed = neighbours_of(a.f, centre);
    pair_listed(a, listed, excepted, target, accepts);
    if (a.pair == chain_pair_base + target - 1)
        for (const field_pos& n : listed)
            if (n.column >= 0 && a.f.elements[index_of(n)].attracted) {
                pair_listed(a, neighbours_of(a.f, n), excepted, target, accepts);
                break;
            }
    if (a.pair >= chain_pair_base + target) return true;
    a.undo();
    return false;
}

// Three chips of the first colour that can supply them: the centre's own chip and two of its
// neighbours receive it.
bool colour_chain(game_field& f, const vorn_engine::StackValue& entry, field_pos centre, field_pos excepted) {
    for (int k = 0; k <= kind_plain_last; ++k) {
        const auto of_colour = [&f, k](int i) { return unpaired_free_chip(f, i) && f.elements[i].kind == k; };
        chain_attempt a{f, entry};
        const field_pos partner = partner_search(f, centre, of_colour);
        if (partner.column >= 0) a.pair_up(centre, partner);
        if (chain_around(a, centre, excepted, colour_chain_pairs, of_colour)) return true;
    }
    return false;
}

bool goal_anchor(const game_field& f, int column, int row) {
    const int i = field_index(column, row);
    const int kind = f.elements[i].kind;
    return f.cells[i].exists && f.cells[i].holds_element && f.cells[i].cloud == -1 &&
           (kind == kind_goal || kind == kind_chest || kind == kind_key) && row + 1 < field_rows &&
           free_chip(f, field_index(column, row + 1));
}

bool goal_chain(game_field& f, const vorn_engine::StackValue& entry) {
    for (int r = 0; r < field_rows; ++r)
        for (int col = 0; col < field_columns; ++col)
            if (goal_anchor(f, col, r) && colour_chain(f, entry, {col, r + 1}, {col, r + 2})) return true;
    return false;
}

bool trigger_chain(game_field& f, const vorn_engine::StackValue& entry) {
    for (int r = 0; r < field_rows; ++r)
        for (int col = 0; col < field_columns; ++col) {
            const int i = field_index(col, r);
            if (!f.cells[i].exists || !f.cells[i].holds_element || f.elements[i].kind != kind_trigger) continue;
            const int colour = f.elements[i].trigger_skin;
            const auto coloured = [&f, colour](int j) {
                const field_cell& c = f.cells[j];
                const field_element& e = f.elements[j];
                return c.exists && c.holds_element && e.chip_skin == colour && c.lock_hits == 0 && !e.black &&
                       !e.hides_bonus && c.cloud == -1;
            };
            int supply = 0;
            for (int j = 0; j < field_places; ++j) supply += coloured(j);
            if (supply < 2) continue;
            const auto partner = [&f, coloured](int j) {
                return coloured(j) && !f.elements[j].attracted && !f.elements[j].overlay_stays;
            };
            chain_attempt a{f, entry};
            if (chain_around(a, {col, r}, no_cell, trigger_chain_pairs, partner)) return true;
        }
    return false;
}

bool tile_chain(game_field& f, const vorn_engine::StackValue& entry) {
    for (int r = 0; r < field_rows; ++r)
        for (int col = 0; col < field_columns; ++col) {
            const int i = field_index(col, r);
            const field_element& e = f.elements[i];
            const bool feather = e.has_overlay && e.overlay_kind == 0;
            if (free_chip(f, i) && (f.cells[i].tile_level > 0 || feather) && colour_chain(f, entry, {col, r}, no_cell))
                return true;
        }
    return false;
}

// Free chips not attracted, listed in scan order; their count.
int free_unattracted_list(game_field& f) {
    int n = 0;
    for (int r = 0; r < field_rows; ++r)
        for (int col = 0; col < field_columns; ++col) {
            const int i = field_index(col, r);
            if (free_chip(f, i) && !f.elements[i].attracted) f.cell_list[n++] = {col, r};
        }
    return n;
}

void random_pairs(game_field& f, const vorn_engine::StackValue& entry) {
    for (int i = 0; i < f.fire_count; ++i) {
        pair_marks marks{entry};
        marks.draw(f);
        int n = free_unattracted_list(f);
        if (n < 2) return;
        marks.mark(f, f.cell_list[random_range(0, n)], i);
        n = free_unattracted_list(f);
        if (n == 0) return;
        marks.mark(f, f.cell_list[random_range(0, n)], i);
    }
}

// The flight of a chip into its cell from the partner's, at the pair's speed.
int swap_flight(game_field& f, int skin, const field_cell& from, const field_cell& to, float speed) {
    const int id = node_instance_create_at_ex2(f.top_layer, (boost::format("element_0_%1%") % skin).str(), "zeus_padenie",
                                               field_centre(from.x), field_centre(from.y), field_centre(to.x),
                                               field_centre(to.y));
    const int slot = node_instance_find(f.top_layer, id);
    // The whole flight at one speed.
    if (slot >= 0 && f.top_layer.nodes[slot] && f.top_layer.nodes[slot]->GetFx())
        f.top_layer.nodes[slot]->GetFx()->SetPause(100000, speed);
    return id;
}

void swap_start(game_field& f, int a, int b) {
    field_element& ea = f.elements[a];
    field_element& eb = f.elements[b];
    ea.hero_step = eb.hero_step = 2;
    ea.hero_timer_ms = eb.hero_timer_ms = 0;
    std::swap(ea.kind, eb.kind);
    std::swap(ea.chip_skin, eb.chip_skin);
    const field_cell& ca = f.cells[a];
    const field_cell& cb = f.cells[b];
    const float far = static_cast<float>(int_distance(ca.x, ca.y, cb.x, cb.y));
    const float slow = static_cast<float>(f.fire_move_pause_2), fast = static_cast<float>(f.fire_move_pause_3);
    float speed = f.fire_move_pause_1 != 0 ? far / static_cast<float>(f.fire_move_pause_1) * fast : fast;
    speed = std::min(std::max(speed, slow), fast);
    ea.hero_flight_id = swap_flight(f, ea.chip_skin, cb, ca, speed);
    eb.hero_flight_id = swap_flight(f, eb.chip_skin, ca, cb, speed);
    for (int i : {a, b}) {
        f.elements[i].present = 0;
        f.cells[i].holds_element = 0;
    }
}

// The partner: the first other attracted free chip of the same pair.
int partner_of(const game_field& f, int a) {
    for (int r = 0; r < field_rows; ++r)
        for (int col = 0; col < field_columns; ++col) {
            const int i = field_index(col, r);
            if (i != a && f.elements[i].attracted && free_chip(f, i) &&
                f.elements[i].hero_pair_id == f.elements[a].hero_pair_id)
                return i;
        }
    return -1;
}

void chip_unmark(field_element& e) {
    e.hero_step = 0;
    e.attracted = 0;
    e.overlay_stays = 0;
}

// One paired chip's pauses; true while it is busy.
bool pair_wait(game_field& f, int i, int dt) {
    field_element& e = f.elements[i];
    if (e.hero_step > 1) return false;
    e.hero_timer_ms += dt;
    if (e.hero_timer_ms < (e.hero_step == 0 ? e.hero_pause1_ms : e.hero_pause2_ms)) return true;
    e.hero_timer_ms = 0;
    if (e.hero_step == 0) {
        e.hero_step = 1;
        return true;
    }
    const int partner = partner_of(f, i);
    if (partner < 0) {
        // Its partner is gone: the chip stays where it is.
        chip_unmark(e);
        return true;
    }
    swap_start(f, i, partner);
    return true;
}

// A flying chip; true while it flies.
bool flight_step(game_field& f, int column, int row) {
    const int i = field_index(column, row);
    field_element& e = f.elements[i];
    if (!node_instance_gone(f.top_layer, e.hero_flight_id)) return true;
    f.field_cell_node_build(column, row);
    if (e.node) place_node(e.node, f.cells[i].x, f.cells[i].y);
    e.present = 1;
    f.cells[i].holds_element = 1;
    chip_unmark(e);
    return false;
}

}  // namespace

void hero_swap_start(game_field& f, const vorn_engine::StackValue& entry) {
    if (f.fire_level >= 1 && f.fire_level <= 3)
        node_instance_create_at(f.hero_layer, by_level("g_h01_fire_fire_%1%", f.fire_level), "g_h01_fire_fire");
    const int share = hero_power_int(entry, "fire_num", f.fire_level);
    f.fire_move_pause_3 = hero_power_int(entry, "fire_move_pause", 3);
    f.fire_move_pause_2 = hero_power_int(entry, "fire_move_pause", 2);
    f.fire_move_pause_1 = hero_power_int(entry, "fire_move_pause", 1);
    int free_chips = 0;
    for (int i = 0; i < field_places; ++i) free_chips += free_chip(f, i) && !f.elements[i].attracted;
    f.fire_count = free_chips * share / 100 / 2;
    bool chained = f.fire_count >= colour_chain_pairs && goal_chain(f, entry);
    if (!chained && f.fire_count >= trigger_chain_pairs) chained = trigger_chain(f, entry);
    if (!chained && f.fire_count >= colour_chain_pairs) tile_chain(f, entry);
    random_pairs(f, entry);
}

void hero_swap_update(game_field& f, int dt) {
    if (f.fire_stage == 0) {
        int busy = 0;
        for (int r = 0; r < field_rows; ++r)
            for (int col = 0; col < field_columns; ++col) {
                const int i = field_index(col, r);
                const field_element& e = f.elements[i];
                if (e.overlay_stays && e.attracted && free_chip(f, i)) busy += pair_wait(f, i, dt);
                if (f.elements[i].hero_step == 2) busy += flight_step(f, col, r);
            }
        if (busy == 0) {
            for (int i = 0; i < field_places; ++i)
                if (f.cells[i].exists && f.cells[i].holds_element) f.elements[i].overlay_stays = 0;
            f.fire_stage = 1;
        }
    }
    if (f.fire_stage == 1) hero_fire_closing(f, dt);
}
