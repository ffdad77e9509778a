// The mouse on the board: the idle time that calls up a hint, the chain drawn while the left
// button is held (with a catch-up for a pointer that skipped a cell's border), and the
// release that commits a chain of three or more or drops it.
#include "cell_hit_test.h"
#include "field_hero_power.h"
#include "game_field.h"
#include "geometry_2d.h"
#include "key_sets.h"
#include "level_services.h"
#include "random_range.h"

#include "vorn_input.h"
#include "vorn_sound.h"
#include "vorn_timer.h"

#include <boost/format.hpp>

#include <algorithm>

namespace {

const int catch_up_radius = 53;

bool bonus_sound_kind(int kind) { return kind == kind_time || kind == kind_coin || kind == kind_coin_bundle; }

// Whole pixels, truncated toward zero.
void mouse_position(int& mx, int& my) {
    float x = 0, y = 0;
    vorn_engine::GetMousePos(&x, &y);
    mx = static_cast<int>(x);
    my = static_cast<int>(y);
}

bool chain_may_take(const field_cell& c, const field_element& e) {
    return c.exists && c.cloud == -1 && e.present && !e.moving && !e.black && !e.hides_bonus;
}

}  // namespace

field_pos game_field::field_candidate_under(int mx, int my) const {
    for (int r = 0; r < field_rows; ++r)
        for (int col = 0; col < field_columns; ++col) {
            const int i = field_index(col, r);
            if (chain_may_take(cells[i], elements[i]) && elements[i].key_number == 0 &&
                cell_hit_test(cells[i].x, cells[i].y, mx, my))
                return field_pos{col, r};
        }
    return field_pos();
}

void game_field::field_input_held() {
    selected_this_frame = 0;
    if (appear_wave_active || failed_wave_active || move_phase <= 0 || fire_active) return;
    int mx = 0, my = 0;
    mouse_position(mx, my);
    const field_pos under = field_candidate_under(mx, my);
    if (under.column >= 0) {
        if (cell(under.column, under.row).hint_mark) {
            hint_idle_ms = 0;
            field_hint_steps_clear();
            hint_shown = 0;
        }
        field_selection(under.column, under.row);
    }
    if (selected_this_frame) return;
    // A fast pointer may skip the border into the next cell: a cell that may follow the
    // chain's end and lies close to the pointer joins.
    if (under.column >= 0 && cell(under.column, under.row).selected) return;
    for (const field_pos& p : neighbours_by_mode[0]) {
        if (!field_on_grid(p.column, p.row)) continue;
        const field_cell& c = cell(p.column, p.row);
        if (c.selected || !chain_may_take(c, element(p.column, p.row))) continue;
        if (!points_within_radius(mx, my, c.x, c.y, catch_up_radius)) continue;
        field_selection(p.column, p.row);
        return;
    }
}

void game_field::field_chain_release() {
    chain_highlight = 0;
    for (field_cell& c : cells) c.blast_marked = 0;
    // The chain of a turn already committed belongs to its destruction.
    if (move_phase <= 0) return;
    bool has_chip_or_trigger = false;
    for (int m = 0; m < std::min(chain_length, field_places); ++m) {
        const int kind = element(chain[m].column, chain[m].row).kind;
        has_chip_or_trigger = has_chip_or_trigger || field_plain_kind(kind) || kind == kind_trigger;
    }
    if (chain_length < 3 || !has_chip_or_trigger) {
        field_selection_cancel();
        return;
    }
    level_stats_chain_made();
    chain_score_pending = 1;
    field_channel_pick();
    chain_length = std::min(chain_length, field_places);
    bool bonus_sound = false, colour_found = false, run = false;
    int bonuses = 0;
    for (int m = 0; m < chain_length; ++m) {
        const int column = chain[m].column, row = chain[m].row;
        field_cell& c = cell(column, row);
        field_element& e = element(column, row);
        bonus_sound = bonus_sound || bonus_sound_kind(e.kind);
        bonuses += field_bonus_kind(e.kind);
        if (!colour_found && field_plain_kind(e.kind)) {
            colour_found = true;
            run = e.kind == last_chain_colour;
            last_chain_colour = e.kind;
        }
        e.hit_times[0] = 0;
        c.bonus_hit_flags[0] = 1;
        c.turn_flag_on = 0;
        field_cell_rest_look(column, row);
        e.arrow_shown = 0;
        if (c.lock_hits > 0) ++c.turn_counter_b;
    }
    if (bonus_sound)
        vorn_engine::PlaySoundByName("g_chain_bonus", vorn_engine::kDefaultFade);
    else
        vorn_engine::PlaySoundByName((boost::format("g_chain_%1%") % random_range(1, 6)).str(), vorn_engine::kDefaultFade);
    score_multiplier = run ? score_multiplier + 1 : 1;
    level_stats_chain_length(chain_length);
    level_stats_chain_bonuses(bonuses);
    move_phase = 0;
    hint_idle_ms = 0;
    field_hint_steps_clear();
    field_chain_side_hits(0);
    field_bonus_explode(-1, -1, 0);
    destroy_sound_count = 0;
}

void game_field::field_input_update() {
    if (level_view_mode() || !board_ready || coins_landing_pending || keys_doors_pending || sign_running ||
        medusa_running || wait_animations_pending || trigger_actions_pending)
        return;
    if (fire_active) {
        if (fire_stage == 0 && (fire_kind == fire_pattern || fire_kind == fire_boreas)) field_hero_aim();
        return;
    }
    hint_idle_ms += vorn_engine::GetTimerDeltaMs();
    if (!field_any_selected() && !field_any_moving()) {
        if (hint_idle_ms >= hint_delay_ms) {
            board_idle = 0;
            chain_search(0);
        }
        if (hint_shown) {
            board_idle = 0;
            field_hint_step();
        }
    }
    if (keys_click.AnyDown()) {
        field_input_held();
        pointer_chain_open = chain_length > 0;
    }
    // A release that came while the board held its input (a sign, coins landing) still ends
    // the chain: the button is up, and the chain would stay selected for good.
    const bool release_missed = pointer_chain_open && !keys_click.AnyDown();
    if ((keys_click.AnyReleased() || release_missed) && !rays_active) {
        field_chain_release();
        pointer_chain_open = 0;
    }
    if (!fire_active && !appear_wave_active && !failed_wave_active && move_phase > 0) field_pointer_blink();
}
