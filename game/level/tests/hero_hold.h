// Holds the heroes panel busy the way a power or a flying chip does, in the third slot, which
// the test levels leave empty; off frees the slot again.
#pragma once

#include "hero_panel.h"
#include "level_interface.h"
#include "node_instances.h"

// The power runs far longer than any test.
inline void hero_power_hold(bool on) {
    hero_slot& slot = hero_panel.slots[hero_slot_count - 1];
    slot.present = slot.running = on;
    countdown_timer_start(slot.power_timer, 1000000);
}

// The chip is a plain node that stays in the interface's overlay list until the hold ends.
inline void hero_flight_hold(bool on) {
    hero_slot& slot = hero_panel.slots[hero_slot_count - 1];
    if (on) {
        slot.flight_id[0] = node_instance_create_at(overlay_instances, "empty", "");
    } else {
        node_instance_remove(overlay_instances, slot.flight_id[0]);
    }
    slot.present = slot.flight[0] = on;
}
