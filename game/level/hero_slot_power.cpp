// A hero slot's charging and power: chips fly in and raise the rank with their effects and
// reminders; a click arms or fires the power, which runs fire_time ms and discharges in 500 ms.
#include "hero_slot.h"

#include "game_field.h"
#include "hero_panel.h"
#include "level_interface.h"
#include "level_services.h"
#include "level_tables.h"
#include "level_timer.h"
#include "task_kinds.h"

#include "vorn_sound.h"
#include "vorn_timer.h"

#include <boost/format.hpp>

namespace {

// Charges a slot from flying chips and spends the charge as a timed power. hero_slot_update drives
// it and has to run regularly: it advances the slot's timers and, through flights_check, turns a
// finished flight into a call of hero_activate, which adds charge, raises the rank or parks the
// chip in pending. hero_slot_use_power goes straight to hero_fire, or arms the slot so that a
// later hero_fire call launches it. From there power_timer leads to hero_slot_power_end and
// discharge_timer to rank 0.
const int discharge_ms = 500;
const int fly_sound_lock_ms = 1000;

int heroes_setting(const char* key) {
    const vorn_engine::StackValue table = game_script_table("g_heroes");
    return table.IsTable() ? table.GetField(key).ToInt() : 0;
}

void sound(const std::string& name) { vorn_engine::PlaySoundByName(name, vorn_engine::kDefaultFade); }

// The drawn copy on root is replaced by a fresh clone.
void renew_on_root(hero_slot& slot, hero_renewed_node& n) {
    if (!n.prototype || !slot.root) return;
    // Root carries the slot's other nodes too, so just the previous copy is taken off, unlike
    // hero_renew, which empties its holder.
    if (n.instance) slot.root->RemoveChild(n.instance, false);
    n.instance = n.prototype->Clone();
    slot.root->AddChild(n.instance, false);
}

struct board_test {
    const char* hero;
    bool (*has_target)();
};
// Heroes whose power needs something particular on the board; a hero not listed here counts as
// having a target.
const board_test board_tests[] = {
    {"h04_bel", [] { return board.field_has_stone(); }},
    {"h05_her", [] { return board.field_has_blocked_cell(); }},
    {"h07_jas", [] { return board.field_has_stone() || board.field_has_black_chip(); }},
};

bool power_has_target(const std::string& hero) {
    for (const board_test& test : board_tests)
        if (hero == test.hero) return test.has_target();
    return true;
}

// Needs a rank below hero_ranks on entry, which hero_activate ensures: the new rank is then 1 to 3
// and rank - 1 a valid index. Charge restarts at 0, so each rank needs its full collect count.
void rank_up(hero_slot& slot) {
    const int rank = ++slot.rank;
    slot.charge = 0;
    hero_node_fx(slot.spot_active[rank - 1], "g_hero_spot_active_app");
    hero_renew(slot.rank_fx[rank - 1]);
    if (rank == 1) hero_node_fx(slot.button_active, "g_int_hero_active_app");
    countdown_timer_start(slot.firespot_timer, heroes_setting("remind_start_after_power"));
    if (rank == hero_ranks) {
        countdown_timer_start(slot.remind_timer, heroes_setting("remind_cycle_rank_max_pause"));
        hero_renew(slot.rank_done);
        sound("g_hero_rank_3");
    } else {
        countdown_timer_start(slot.remind_timer, heroes_setting("remind_cycle_rank_normal_pause"));
        sound(rank == 1 ? "g_hero_rank_1" : "g_hero_rank_23");
    }
    hero_slot_show_fill(slot);
    hero_slot_cover_rank(slot);
}

void flights_check(hero_slot& slot) {
    for (int k = 0; k < hero_flight_slots; ++k)
        if (slot.flight[k] && node_instance_gone(overlay_instances, slot.flight_id[k])) {
            // The flight is freed before the chip is counted, so its place can take a new chip at
            // once.
            slot.flight[k] = false;
            hero_activate(slot);
        }
}

void reminders(hero_slot& slot) {
    // The order of the tests matters: a hidden slot or a stopped timer returns before
    // countdown_timer_update is called.
    if (slot.hidden || !countdown_timer_running(slot.remind_timer) || !countdown_timer_update(slot.remind_timer)) return;
    countdown_timer_restart(slot.remind_timer);
    for (int r = 1; r <= slot.rank; ++r) renew_on_root(slot, slot.reminder[r - 1]);
    if (slot.rank == hero_ranks) hero_renew(slot.full_anim);
}

}  // namespace

void hero_renew(hero_renewed_node& n) {
    if (!n.prototype || !n.holder) return;
    n.holder->RemoveAllChildren(false);
    n.instance = n.prototype->Clone();
    n.holder->AddChild(n.instance, false);
}

void hero_slot_chip_fly(hero_slot& slot, float x, float y) {
    for (int k = 0; k < hero_flight_slots; ++k) {
        if (slot.flight[k]) continue;
        slot.flight[k] = true;
        slot.flight_id[k] = node_instance_clone_at_ex(overlay_instances, slot.flychip, "g_int_hero_flychip", x, y,
                                                      slot.show_pos.x, slot.show_pos.y);
        // One launch sound covers a burst: chips launched while the lock holds fly silently, until
        // hero_slot_update has counted more than 1000 ms.
        if (!slot.fly_sound_lock) {
            sound("g_hero_chip_fly");
            slot.fly_sound_lock = true;
            slot.fly_sound_ms = 0;
        }
        return;
    }
}

void hero_activate(hero_slot& slot) {
    // Also keeps the index below in range, since rank + 1 is then at most 3.
    if (slot.rank >= hero_ranks || slot.discharging) {
        ++slot.pending;
        return;
    }
    ++slot.charge;
    // With collect[1] = 5, chips one to four at rank 0 only fill the gauge, and the fifth calls
    // rank_up.
    if (slot.charge < slot.collect[slot.rank + 1]) {
        hero_node_fx(slot.button_passive, "g_hero_but_passive_add");
        hero_slot_show_fill(slot);
        return;
    }
    rank_up(slot);
}

void hero_slot_update(hero_slot& slot) {
    if (slot.fly_sound_lock) {
        slot.fly_sound_ms += vorn_engine::GetTimerDeltaMs();
        if (slot.fly_sound_ms > fly_sound_lock_ms) slot.fly_sound_lock = false;
    }
    // The fire spot shows once per rank reached; a rank lost meanwhile shows none.
    if (countdown_timer_running(slot.firespot_timer) && countdown_timer_update(slot.firespot_timer) && slot.rank > 0)
        renew_on_root(slot, slot.fire_spot[slot.rank - 1]);
    reminders(slot);
    // Runs before flights_check, so a chip landing in the same update already counts toward rank 1
    // instead of going to pending.
    if (slot.discharging && countdown_timer_update(slot.discharge_timer)) {
        slot.rank = 0;
        slot.charge = 0;
        slot.discharging = false;
        hero_slot_show_fill(slot);
        hero_slot_cover_rank(slot);
    }
    flights_check(slot);
    // The condition mirrors the guard in hero_activate, so the chip taken out cannot fall back
    // into pending. One parked chip is spent per update.
    if (slot.rank < hero_ranks && !slot.discharging && slot.pending > 0) {
        --slot.pending;
        hero_activate(slot);
    }
    // Comes last, so a discharge started here is first advanced by the next update.
    if (slot.running && countdown_timer_update(slot.power_timer)) hero_slot_power_end(slot);
}

void hero_slot_use_power(hero_slot& slot) {
    // Tested before anything changes, so a refused click leaves the reminder, the button and the
    // rank as they were.
    if (!power_has_target(slot.hero)) {
        hero_slot_cover_notarget(slot);
        return;
    }
    countdown_timer_finish(slot.remind_timer);
    hero_node_fx(slot.button_active, "nofx");
    // An armed slot is not yet running and holds no pause; both begin in hero_fire, while
    // hero_slot_cancel_power undoes the arming with the rank kept.
    if (slot.is_ready) {
        slot.armed = true;
        hero_slot_cover_none(slot);
        board.field_hero_fire_start(slot.hero, slot.index, slot.rank);
        return;
    }
    slot.running = true;
    board.field_hero_fire_start(slot.hero, slot.index, slot.rank);
    hero_fire(slot);
}

void hero_fire(hero_slot& slot) {
    slot.armed = false;
    slot.running = true;
    countdown_timer_start(slot.power_timer, slot.fire_time);
    hero_slot_cover_none(slot);
    task_progress_event(task_hero, 1, slot.hero_number);
    node_instance_create_at(panel_instances, "g_hero_fire_all", "g_hero_fire_all");
    if (slot.hero == "h03_per") sound("g_h03_fire_start");
    if (slot.hero == "h01_ger" && slot.rank >= 1 && slot.rank <= hero_ranks)
        sound((boost::format("g_h01_fire_fire_%1%") % slot.rank).str());
    // Held until hero_slot_power_end releases it, so every fired power has to reach that function.
    timer_pause_hold(pause_by_hero_power, true);
}

void hero_slot_cancel_power(hero_slot& slot) {
    slot.armed = false;
    hero_slot_cover_rank(slot);
    board.field_hero_marks_clear();
    // Brings back the reminder that hero_slot_use_power stopped.
    countdown_timer_restart(slot.remind_timer);
    hero_node_fx(slot.button_active, "g_int_hero_active_app");
}

void hero_slot_power_end(hero_slot& slot) {
    slot.running = false;
    slot.discharging = true;
    countdown_timer_start(slot.discharge_timer, discharge_ms);
    // Drops the chips that arrived in excess at rank 3. Those landing during the 500 ms discharge
    // are parked after this line and count toward the next rank 1.
    slot.pending = 0;
    // A fire spot still due belongs to the rank just spent.
    countdown_timer_finish(slot.firespot_timer);
    // Only the gauge nodes are hidden here; rank and charge keep their values until
    // hero_slot_update ends the discharge.
    for (auto& rank : slot.fill)
        for (const vorn_engine::NodePtr& n : rank)
            if (n) n->SetVisible(false);
    hero_node_fx(slot.button_active, "g_int_hero_active_dis");
    for (const vorn_engine::NodePtr& n : {slot.button_cover, slot.button_down}) hero_node_fx(n, "noalpha");
    for (const vorn_engine::NodePtr& n : slot.spot_active) hero_node_fx(n, "noalpha");
    timer_pause_hold(pause_by_hero_power, false);
}
