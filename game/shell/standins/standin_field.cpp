#include "standin_field.h"

#include "game_field.h"
#include "level_services.h"
#include "task_kinds.h"
#include "standin_record.h"

#include <boost/format.hpp>

namespace {

void record(boost::format& line) { standin_record(line.str().c_str()); }

}  // namespace

// Nothing is queued while hits are not built, so the destruction ends phase 0 at once. The
// released chain's plain chips count for the tasks as destroyed ones will; they stay in place.
void game_field::field_chain_destroy() {
    standin_record("field_chain_destroy");
    if (move_phase != 0 || blast_hits_state != 0) return;
    move_phase = 1;
    for (int index = 0; index < field_places; ++index) {
        const field_element& e = elements[index];
        if (cells[index].selected && e.present && e.kind >= 0 && e.kind <= kind_plain_last)
            task_progress_event(task_chip, 1, e.chip_skin);
    }
}

// One chain found: the refall's search loop ends and no-moves never starts. The idle time
// restarts as after a shown hint.
void game_field::chain_search(int no_moves_test) {
    boost::format line("chain_search(%1%)");
    record(line % no_moves_test);
    chains_found = 1;
    if (!no_moves_test) hint_idle_ms = 0;
}

// The re-deal ends the no-moves sequence.
void game_field::field_redeal() {
    standin_record("field_redeal");
    no_moves_state = 0;
    no_moves_elapsed_ms = 0;
}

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

void game_field::field_bonus_explode(int column, int row, int mode) {
    boost::format line("field_bonus_explode(%1%, %2%, %3%)");
    record(line % column % row % mode);
}

void game_field::field_reveal_hidden(int column, int row) {
    boost::format line("field_reveal_hidden(%1%, %2%)");
    record(line % column % row);
}

void game_field::field_monolith_hit() { standin_record("field_monolith_hit"); }
void game_field::field_gravity_step() { standin_record("field_gravity_step"); }
void game_field::field_kombo_knock() {}
void game_field::field_destroyer_hits() { standin_record("field_destroyer_hits"); }
void game_field::field_bottom_arrival(int, int) {}
void game_field::field_chest_open_update() { standin_record("field_chest_open_update"); }
void game_field::field_keys_doors_update() { standin_record("field_keys_doors_update"); }
void game_field::field_coins_land() { standin_record("field_coins_land"); }
void game_field::field_chest_prizes_update() { standin_record("field_chest_prizes_update"); }
void game_field::field_port_transfer() { standin_record("field_port_transfer"); }
void game_field::field_hero_fire_update() { standin_record("field_hero_fire_update"); }
void game_field::field_trigger_actions() { standin_record("field_trigger_actions"); }
void game_field::field_tip_tiles_update() { standin_record("field_tip_tiles_update"); }
void game_field::field_idle_blink_random() { standin_record("field_idle_blink_random"); }
void game_field::field_sign_update() { standin_record("field_sign_update"); }
void game_field::field_hint_step() { standin_record("field_hint_step"); }
void game_field::field_pointer_blink() {}

// The board's vanish wave at a level's end; the board stays as it is.
void game_field::field_failed_wave_start() { standin_record("field_failed_wave_start"); }
