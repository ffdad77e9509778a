// Up to 50 cover nodes of one screen or panel, filled from a named list of covernode.lua,
// updated together so that only one window is up at a time (the earlier slot wins).
#pragma once

#include "cover_nodes.h"

#include <array>
#include <string>

constexpr int cover_manager_slots = 50;

struct cover_manager {
    std::array<cover_node, cover_manager_slots> nodes;
    // The manager list last loaded, for the log.
    std::string name;
    // The slot holds a configured cover node.
    std::array<bool, cover_manager_slots> used{};
};

// Releases every cover node and its nodes; the manager is empty afterwards.
void cover_manager_destroy(cover_manager& manager);
// Empties the manager, then adds managers[name][1..50] up to the first entry that is not a
// table. A missing list is logged and leaves the manager empty.
void cover_managers_load(cover_manager& manager, const std::string& name);
// Loads the cover node into the first free slot; a full manager takes nothing, and a cover
// node that cannot be loaded (logged) takes no slot.
void cover_manager_add(cover_manager& manager, const std::string& group, const std::string& entry);
void cover_manager_update(cover_manager& manager);
void cover_manager_render(cover_manager& manager);
// Off also removes the window at once, without fx or sound.
void cover_manager_enable(cover_manager& manager, const std::string& group, const std::string& entry, bool on);
void cover_manager_enable_all(cover_manager& manager, bool on);
// Every window gone at once; pending appear delays keep running.
void cover_manager_hide_all(cover_manager& manager);
// The first used slot with that group and entry, or -1.
int cover_manager_find(const cover_manager& manager, const std::string& group, const std::string& entry);
void cover_manager_set_intersect(cover_manager& manager, const std::string& group, const std::string& entry,
                                 const std::string& zone);
