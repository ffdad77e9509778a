// Coins won on the board come in from above the screen: each flies down a 60 degree line onto
// a random free plain chip, which becomes a coin when it lands.
#include "game_field.h"
#include "level_services.h"
#include "level_tables.h"
#include "random_range.h"

#include "vorn_sound.h"

#include <cmath>

namespace {

// At least this many free plain chips stay as they are.
const int chips_kept = 5;
const int coin_power = 7;
const double flight_angle = 1.0472;
// Coins start this far above the top of the screen.
const float start_height = 100;

void coin_sound() { vorn_engine::PlaySoundByName("g_coin_fly", vorn_engine::kDefaultFade); }

bool free_plain_chip(const field_cell& c, const field_element& e) {
    return c.exists && c.holds_element && e.kind >= 0 && e.kind <= kind_plain_last && c.lock_hits <= 0 && !e.black &&
           !e.hides_bonus;
}

}  // namespace

void game_field::field_coin_fly(int, int, int amount) {
    if (fire_active && fire_kind != coin_power) return;
    field_selection_cancel();
    const int pause_from = g_interface_int("coin_fly_pause", 1);
    const int pause_to = g_interface_int("coin_fly_pause", 2);
    int free_chips = 0;
    for (int i = 0; i < field_places; ++i) free_chips += free_plain_chip(cells[i], elements[i]);
    if (free_chips - amount < chips_kept) amount = free_chips - chips_kept;
    chest_prizes_active = 1;
    // Once no chip is left for a coin, the rest are not sent.
    int sent = 0;
    while (sent < amount && field_coin_send(pause_from, pause_to)) ++sent;
}

bool game_field::field_coin_send(int pause_from, int pause_to) {
    int count = 0;
    for (int r = 0; r < field_rows; ++r)
        for (int col = 0; col < field_columns; ++col) {
            const field_cell& c = cell(col, r);
            const field_element& e = element(col, r);
            if (free_plain_chip(c, e) && !e.attracted && c.cloud < 0) cell_list[count++] = {col, r};
        }
    if (count == 0) return false;
    const field_pos target = cell_list[random_range(0, count)];
    element(target.column, target.row).attracted = 1;
    for (cell_node_entry& flight : coin_flights) {
        if (flight.active) continue;
        const field_cell& c = cell(target.column, target.row);
        const float x = static_cast<float>(c.x), y = static_cast<float>(c.y);
        const float x0 = static_cast<float>(x - std::cos(flight_angle) * (y + start_height) / std::sin(flight_angle));
        const int delay = random_range(pause_from, pause_to);
        level_delayed_calls.Add(&coin_sound, delay);
        coins_landing_pending = 1;
        flight.active = 1;
        flight.column = target.column;
        flight.row = target.row;
        flight.node_id = node_instance_create_at_ex2(top_layer, "moneta_fly", "moneta_fly", x0, -start_height, x, y);
        const int slot = node_instance_find(top_layer, flight.node_id);
        if (slot >= 0 && top_layer.nodes[slot] && top_layer.nodes[slot]->GetFx())
            top_layer.nodes[slot]->GetFx()->SetPause(static_cast<float>(delay), 0);
        break;
    }
    return true;
}
