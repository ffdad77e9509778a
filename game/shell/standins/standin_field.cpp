#include "standin_field.h"

#include "game_field.h"
#include "standin_record.h"

// The flash wave is over at once; the next one waits again.
void game_field::field_flash_marked_update() {
    for (field_element& e : elements) e.flash_marked = 0;
    flash_wait_pending = 1;
    flash_wait_ms = 0;
}

void game_field::field_tip_tiles_update() { standin_record("field_tip_tiles_update"); }
void game_field::field_idle_blink_random() { standin_record("field_idle_blink_random"); }
void game_field::field_hint_step() { standin_record("field_hint_step"); }
void game_field::field_pointer_blink() {}

// The board's vanish wave at a level's end; the board stays as it is.
void game_field::field_failed_wave_start() { standin_record("field_failed_wave_start"); }

void field_hide_wave() { standin_record("field_hide_wave"); }
void field_show_wave() { standin_record("field_show_wave"); }
