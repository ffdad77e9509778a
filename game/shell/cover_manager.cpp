/*
 * Runs a fixed set of cover-node slots as one group. Loading looks up a named list in the
 * cover-node Lua state, whose script must have run before, and passes each pair on to be put in a
 * free slot. Each frame the update steps the shown windows first, then lets an earlier covered
 * slot take over from them. Slots not marked as used are skipped throughout.
 */
#include "cover_manager.h"

#include "cover_config.h"

#include "vorn_log.h"

#include <boost/format.hpp>

using vorn_engine::StackValue;

namespace {

// After an off, turning on brings no window up by itself: the cursor has to rest on the zone for
// the full delay again.
void set_enabled(cover_node& cover, bool on) {
    cover.enabled = on;
    if (on) return;
    cover.shown = false;
    cover.hovered = false;
    cover.visible = false;
}

}  // namespace

void cover_manager_destroy(cover_manager& manager) {
    for (cover_node& cover : manager.nodes) cover = cover_node();
    manager.name.clear();
    manager.used.fill(false);
}

void cover_managers_load(cover_manager& manager, const std::string& name) {
    // Clearing the marks is enough here, since a slot's old cover node is reset when the slot is
    // next filled.
    manager.used.fill(false);
    manager.name = name;
    const StackValue managers = cover_node_state.GetGlobal("managers");
    // Without a managers table its non-table value is passed on, so the one check below catches
    // both faults.
    const StackValue list = managers.IsTable() ? managers.GetField(name) : managers;
    if (!list.IsTable()) {
        VORN_LOGF(vorn_engine::LOG_ERROR, boost::format("cover manager [%1%] not loaded: no table managers[%1%]") % name);
        return;
    }
    for (int i = 1; i <= cover_manager_slots; ++i) {
        const StackValue slot = list.GetAt(i);
        if (!slot.IsTable()) break;
        cover_manager_add(manager, slot.GetAt(1).ToString(), slot.GetAt(2).ToString());
    }
}

void cover_manager_add(cover_manager& manager, const std::string& group, const std::string& entry) {
    for (int i = 0; i < cover_manager_slots; ++i) {
        if (manager.used[i]) continue;
        // A failed load leaves the mark false, and the next add overwrites this slot.
        manager.used[i] = cover_nodes_load(manager.nodes[i], group, entry);
        return;
    }
}

void cover_manager_update(cover_manager& manager) {
    // Past every slot: no window is up.
    int current = cover_manager_slots;
    for (int i = 0; i < cover_manager_slots; ++i) {
        if (!manager.used[i] || !manager.nodes[i].shown) continue;
        current = i;
        cover_node_update(manager.nodes[i]);
    }
    // Only slots before the one that is up may take over; the first covered one does.
    for (int i = 0; i < current; ++i) {
        if (!manager.used[i] || manager.nodes[i].shown) continue;
        // Covered is enough, even while the delay still runs: with slot 5 up and slot 2 newly
        // covered, slot 5 starts to disappear at once and slot 2 comes up when its own delay is
        // over.
        if (!cover_node_update(manager.nodes[i])) continue;
        for (int j = 0; j < cover_manager_slots; ++j)
            if (j != i && manager.used[j] && manager.nodes[j].shown) cover_node_show(manager.nodes[j], false);
        return;
    }
}

void cover_manager_render(cover_manager& manager) {
    for (int i = 0; i < cover_manager_slots; ++i)
        if (manager.used[i]) cover_node_render(manager.nodes[i]);
}

void cover_manager_enable(cover_manager& manager, const std::string& group, const std::string& entry, bool on) {
    const int slot = cover_manager_find(manager, group, entry);
    if (slot >= 0) set_enabled(manager.nodes[slot], on);
}

void cover_manager_enable_all(cover_manager& manager, bool on) {
    for (int i = 0; i < cover_manager_slots; ++i)
        if (manager.used[i]) set_enabled(manager.nodes[i], on);
}

void cover_manager_hide_all(cover_manager& manager) {
    for (int i = 0; i < cover_manager_slots; ++i)
        if (manager.used[i]) cover_node_hide(manager.nodes[i]);
}

int cover_manager_find(const cover_manager& manager, const std::string& group, const std::string& entry) {
    for (int i = 0; i < cover_manager_slots; ++i)
        if (manager.used[i] && manager.nodes[i].group == group && manager.nodes[i].entry == entry) return i;
    return -1;
}

void cover_manager_set_intersect(cover_manager& manager, const std::string& group, const std::string& entry,
                                 const std::string& zone) {
    const int slot = cover_manager_find(manager, group, entry);
    if (slot >= 0) cover_node_set_intersect(manager.nodes[slot], zone);
}
