#include "standin_field.h"

#include "game_field.h"
#include "standin_record.h"

#include <boost/format.hpp>

namespace {

void record(boost::format& line) { standin_record(line.str().c_str()); }

}  // namespace

// The flash wave is over at once; the next one waits again.
void game_field::field_flash_marked_update() {
    for (field_element& e : elements) e.flash_marked = 0;
    flash_wait_pending = 1;
    flash_wait_ms = 0;
}

void game_field::field_coin_fly(int x, int y, int amount) {
    boost::format line("field_coin_fly(%1%, %2%, %3%)");
    record(line % x % y % amount);
}

void game_field::field_trigger_charge(int column, int row) {
    boost::format line("field_trigger_charge(%1%, %2%)");
    record(line % column % row);
}

void game_field::field_trigger_type_charge(int trigger_type) {
    boost::format line("field_trigger_type_charge(%1%)");
    record(line % trigger_type);
}

void game_field::field_sign_start(int source, int column, int row, int sign, int a, int b) {
    boost::format line("field_sign_start(%1%, %2%, %3%, %4%, %5%, %6%)");
    record(line % source % column % row % sign % a % b);
}

// The magnet attracts nothing yet: only its own flight, over at once, runs through the
// settle pass, which then hands the turn to the fall.
void game_field::field_magnet_fly(int x, int y) {
    boost::format line("field_magnet_fly(%1%, %2%)");
    record(line % x % y);
    for (int i = 0; i < field_places; ++i) {
        if (!cells[i].exists || cells[i].x != x || cells[i].y != y) continue;
        elements[i].present = elements[i].moving = 1;
        elements[i].via_port = 0;
        elements[i].node.reset();
        fly_away_count = 1;
        return;
    }
    fly_away_pending = 0;
}

void game_field::field_destroyer_aim() { standin_record("field_destroyer_aim"); }

void game_field::field_port_passage(int port_number) {
    boost::format line("field_port_passage(%1%)");
    record(line % port_number);
}

void game_field::field_kombo_knock() {}
// The destroyer strikes nothing yet: the turn goes on to the fall.
void game_field::field_destroyer_hits() {
    standin_record("field_destroyer_hits");
    blast_hits_state = 0;
    move_phase = 1;
}
void game_field::field_bottom_arrival(int, int) {}
void game_field::field_chest_open_update() { standin_record("field_chest_open_update"); }
void game_field::field_keys_doors_update() { standin_record("field_keys_doors_update"); }
void game_field::field_coins_land() { standin_record("field_coins_land"); }
// No chest prize is shown yet: the step ends at once.
void game_field::field_chest_prizes_update() {
    standin_record("field_chest_prizes_update");
    chest_prizes_active = 0;
}
void game_field::field_port_transfer() { standin_record("field_port_transfer"); }
void game_field::field_hero_fire_update() { standin_record("field_hero_fire_update"); }
void game_field::field_trigger_actions() { standin_record("field_trigger_actions"); }
void game_field::field_tip_tiles_update() { standin_record("field_tip_tiles_update"); }
void game_field::field_idle_blink_random() { standin_record("field_idle_blink_random"); }
void game_field::field_sign_update() { standin_record("field_sign_update"); }
void game_field::field_hint_step() { standin_record("field_hint_step"); }
void game_field::field_pointer_blink() {}
