// What a blocker hid comes out when it runs out: the content code decides the element, then
// the cell's prize may drop.
#include "game_field.h"
#include "field_prizes.h"
#include "level_chips.h"
#include "level_services.h"
#include "random_range.h"

#include "vorn_node_factory.h"

#include <boost/format.hpp>

namespace {

// Turns the content code under a used-up blocker into an element and rolls the cell's prize.
// field_reveal_hidden runs field_content_put first, then field_prize_roll, because the content may
// turn the cell into a trigger cell, which gets no prize. Codes for chips and the special monolith
// are handled directly; the rest are looked up in rows of this type, each an inclusive run of
// codes. Code 71 falls in 70 to 72 and gives a key with number 71 - 70 + 1 = 2.
struct content_range {
    int first, last;
    // Without a numbered field the offset is added to the kind instead: code 62 gives
    // kind_lightning_first + 2.
    int kind;
    // The code's offset from `first` goes into this element field.
    int field_element::*numbered;
    int number_base;
};

const int goal_sword = 10;
const int stone_variants = 5;
const int code_special_monolith = 85;
const int code_sword = 90;

// Codes that make a goal item, key, port or a kind of their own.
const content_range content_ranges[] = {
    {1, 16, kind_goal, &field_element::goal_number, 0},
    {60, 64, kind_lightning_first, nullptr, 0},
    {70, 72, kind_key, &field_element::key_number, 1},
    {80, 80, kind_coin, nullptr, 0},
    {81, 81, kind_time, nullptr, 0},
    {82, 82, kind_bomb, nullptr, 0},
    {83, 83, kind_mega_bomb, nullptr, 0},
    {84, 84, kind_stone, nullptr, 0},
    {90, 90, kind_goal, nullptr, 0},
    {91, 91, kind_destroyer, nullptr, 0},
    {100, 102, kind_port_closed, &field_element::port_number, 1},
    {105, 107, kind_port_exit, &field_element::port_number, 1},
};

// Both runs cover skins 0 to 15: code 23 is skin 3, and code 43 is the same skin in black.
const int chip_first = 20, chip_last = 35;
const int black_first = 40, black_last = 55;

const int prize_score_event = 2;
const int prize_time_event = 4;
const int coins_event = 2;


}  // namespace

void game_field::field_prize_roll(int column, int row) {
    field_cell& c = cell(column, row);
    const field_element& e = element(column, row);
    // A chance of 1 in a range of 4 passes on a roll of 0 and ends here on 1, 2 or 3.
    if (random_range(0, e.prize_range) >= e.prize_chance) return;
    const int p = prize_draw(e.chest_prize_values);
    if (p < 0) return;
    // The second and third values of the prize's triple are the least amount and the bound.
    const int amount = random_range(e.chest_prize_values[3 * p + 1], e.chest_prize_values[3 * p + 2]);
    const float x = field_centre(c.x), y = field_centre(c.y);
    switch (p) {
    case prize_score: res_panel_cell_event_noop(prize_score_event, amount, x, y); break;
    case prize_gold: collect_effects(collect_monolith_gold, amount, x, y, 0, column, row); break;
    case prize_spec: collect_effects(collect_phoenix, amount, x, y, 0, column, row); break;
    case prize_time: res_panel_value_event_noop(prize_time_event, amount, x, y, 0); break;
    // Takes prize_coins, the one kind left. The amount is added, so coins from several cells in
    // the same turn sum up until they are collected.
    default:
        coin_fly_amount += amount;
        coin_fly_pending = 1;
        res_panel_score_add(coins_event, amount, x, y, 0);
        break;
    }
}

int prize_draw(const std::array<int, 3 * prize_kind_count>& values) {
    int sum = 0;
    for (int p = 0; p < prize_kind_count; ++p) sum += values[3 * p];
    const int pick = random_range(0, sum);
    int running = 0;
    for (int p = 0; p < prize_kind_count; ++p) {
        running += values[3 * p];
        // With weights 10, 0, 30, 0 and 5, a pick of 10 is not below 10, passes the empty second
        // prize and falls below 40 at prize_spec.
        if (pick < running) return p;
    }
    return -1;
}

void game_field::field_content_put(int column, int row, int code) {
    field_cell& c = cell(column, row);
    field_element& e = element(column, row);
    e.present = 1;
    c.holds_element = 1;
    e.chip_skin = -1;
    if ((code >= chip_first && code <= chip_last) || (code >= black_first && code <= black_last)) {
        const int skin = code >= black_first ? code - black_first : code - chip_first;
        const int colour = level_colour_of_skin(skin);
        // A skin that has no colour in this level leaves the cell empty.
        if (colour < 0) {
            e.present = c.holds_element = 0;
        } else {
            e.kind = colour;
            e.chip_skin = skin;
            if (code >= black_first) {
                e.black = 1;
                e.node = vorn_engine::GetNodeByName((boost::format("element_bl_0_%1%") % skin).str());
            }
        }
    } else if (code == code_special_monolith) {
        // The cell becomes a monolith and holds no element. Setting trigger_cell also skips the
        // node placing at the end of this method and the prize roll in field_reveal_hidden.
        c.monolith_level = 0;
        c.lock_hits = 0;
        c.holds_element = 0;
        e.present = 0;
        c.trigger_cell = 1;
        ++target_totals[total_monolith];
        ++monolith_count;
        field_monolith_node_build(column, row);
    } else {
        bool known = false;
        // The ranges do not overlap, so at most one row applies even though the loop runs to the
        // end.
        for (const content_range& range : content_ranges) {
            if (code < range.first || code > range.last) continue;
            known = true;
            e.kind = range.kind + (range.numbered ? 0 : code - range.first);
            if (range.numbered) e.*range.numbered = code - range.first + range.number_base;
        }
        // A code outside the table leaves the cell empty rather than show a stale element.
        if (!known) e.present = c.holds_element = 0;
        // The sword's row names no numbered field, so its goal number is set here.
        if (code == code_sword) e.goal_number = goal_sword;
        if (e.kind == kind_stone) e.variant = random_range(0, stone_variants);
    }
    // Start and end of the fall are the same point, so the element appears in place and does not
    // drop.
    e.fall_from_x = e.fall_to_x = c.x;
    e.fall_from_y = e.fall_to_y = c.y;
    e.moving = e.turn_flag = 0;
    if (!c.trigger_cell) {
        // A black chip already got its own node above, and a build here could replace it.
        if (!e.black && !e.hides_bonus) field_cell_node_build(column, row);
        if (e.node && e.present) place_node(e.node, c.x, c.y);
    }
}

void game_field::field_reveal_hidden(int column, int row) {
    field_cell& c = cell(column, row);
    field_element& e = element(column, row);
    // A cell that hid nothing can still drop a prize.
    if (c.hidden_content > 0) field_content_put(column, row, c.hidden_content);
    if (!c.trigger_cell) field_prize_roll(column, row);
    const int kind = element(column, row).kind;
    // A goal item, stone or key that comes out in the last row or right above a hole has nowhere
    // to fall, so its arrival is checked without a move. The row test comes first and keeps row +
    // 1 on the grid.
    if (e.present && (kind == kind_goal || kind == kind_stone || kind == kind_key) &&
        (row == field_rows - 1 || !cell(column, row + 1).exists))
        arrival_check_pending = 1;
}
