// What the crash game and the mosaic's part stage share in carrying a part: the container that
// holds part and shadow, the lift under the mouse, one lifted part at a time, the take whose own
// release is swallowed, and the drop point kept inside the screen's drag bounds.
#pragma once

#include "vorn_lua.h"
#include "vorn_node.h"

#include <string>

// The rest and lifted places of part and shadow inside their container.
struct drag_offsets {
    vorn_engine::LuaVector part_spos, part_epos, shadow_spos, shadow_epos;
};

struct dragged_part {
    // Its position is the part's on the screen; the parent of the part and shadow nodes.
    vorn_engine::NodePtr container;
    vorn_engine::NodePtr part;
    vorn_engine::NodePtr shadow;
    // Lifted under the mouse.
    bool covered = false;
};

// The part held between the click that took it and the click that drops it.
struct drag_hold {
    bool dragging = false;
    int held = 0;
    // The release of the click that took the part is not its drop.
    bool swallow_release = false;
};

// The {x, y} under key of a table; (0, 0) when the table or the key is missing.
vorn_engine::LuaVector table_vector(const vorn_engine::StackValue& table, const char* key);

// The node name of part N (1-based) of a kind ("part", "shadow", "place", "slot"): two digits at least.
std::string part_node_name(const std::string& prist, const char* kind, int n);

// The offsets from the common table's crash_* keys.
drag_offsets drag_offsets_read(const vorn_engine::StackValue& common);

// A new container from "empty" with the named part and shadow at rest inside it.
void dragged_part_build(dragged_part& p, const std::string& part_name, const std::string& shadow_name,
                        const drag_offsets& o);
// Slides part and shadow up to the lifted places, or back down to rest.
void dragged_part_lift(dragged_part& p, const drag_offsets& o, bool up);
// Part and shadow at rest at once, not lifted.
void dragged_part_settle(dragged_part& p, const drag_offsets& o);
// The container moved to where it is now, kept inside the screen's drag bounds.
void dragged_part_clamp(dragged_part& p);

// The hit zone of "p_common" named zone, placed at the container's position, holds the mouse.
bool dragged_part_under_mouse(const dragged_part& p, const std::string& zone);

// A draw order of part indices, entry 0 topmost: entry k taken out, or a part put first.
void order_remove(int* order, int& count, int k);
void order_push_front(int* order, int& count, int part);

// Takes part index i: held, the screen busy, its own release to be swallowed.
void drag_take(drag_hold& hold, int i);
// A release of the left button that drops the held part; the first one after the take only
// clears the swallow.
bool drag_release_due(drag_hold& hold);
// The drop is done: nothing held, the screen free.
void drag_end(drag_hold& hold);

// At most one part stays lifted: visiting order from entry 0, the first covered part keeps its
// lift and every later one is put down.
template <class Parts>
void drag_keep_one_lifted(Parts& parts, const int* order, int count, const drag_offsets& o) {
    bool kept = false;
    for (int k = 0; k < count; ++k) {
        dragged_part& p = parts[static_cast<size_t>(order[k])];
        if (!p.covered) continue;
        if (kept) dragged_part_lift(p, o, false);
        kept = true;
    }
}
