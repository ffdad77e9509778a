// A task slot's mouse rules: hover and its cover, a click inside opens it, leaving or a
// release closes it again.
#include "task_slot.h"

#include "game_globals.h"
#include "hit_zones.h"

#include "vorn_sound.h"

namespace {

// Turns the mouse into hover, opening and closing for one slot, with slot.open choosing between
// two sets of rules. A closed slot follows the hover and opens when both press and release fall on
// it; an open one closes on a release or once the cursor leaves its larger state's zone.
const char* const zone_group = "g_int";

bool cursor_in(const std::string& zone) { return cursor_in_zone(zone_group, zone, zone_no_origin, zone_no_origin); }

void closed_slot_frame(task_slot& slot) {
    cover_node_update(slot.cover);
    if (cursor_in(slot.hover_zone)) {
        cursor_set("cursor_hand");
        if (!slot.hovered) {
            slot.hovered = true;
            slot.highlight->StartFx("g_int_task_cover");
            vorn_engine::PlaySoundByName("g_task_cover", vorn_engine::kDefaultFade);
        }
    } else if (slot.hovered) {
        slot.hovered = false;
        slot.highlight->StartFx("g_int_task_uncover");
    }
    // The hover was refreshed above, so this records where the press itself fell; a press begun
    // elsewhere and released here opens nothing.
    if (slot.mouse_keys.AnyPressed()) slot.pressed_inside = slot.hovered;
    if (slot.mouse_keys.AnyReleased()) {
        if (slot.hovered && slot.pressed_inside) {
            task_slot_open(slot);
            cover_node_hide(slot.cover);
        }
        slot.pressed_inside = false;
    }
}

}  // namespace

void task_slot_frame(task_slot& slot) {
    if (!slot.open) {
        closed_slot_frame(slot);
        return;
    }
    const bool inside = cursor_in(slot.open_zone);
    // The release that opened the slot cannot close it too, as that frame returned from the closed
    // branch.
    if (!inside || slot.mouse_keys.AnyReleased()) task_slot_close(slot);
}
