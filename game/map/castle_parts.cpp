// The castle's upgrade slots read from a26_castle, and the depth kinds of its part nodes.
#include "castle_parts.h"

#include "depth_draw_queue.h"
#include "game_settings.h"
#include "screen_script.h"

#include "vorn_log.h"
#include "vorn_node_factory.h"

#include <boost/format.hpp>

#include <algorithm>
#include <set>

// Turns the profile's part keys and the script table into slots that the castle screen draws,
// hovers and animates by index. castle_part_build fills a slot from its key, and
// castle_part_replace has to come after it, because it reads the list of replaced keys that the
// build has just stored. A count of 0 means an empty slot, whatever its arrays still hold. The
// script table is read anew on every lookup, and the lookups share one set of logged lines, so a
// lasting gap is told once.
std::array<castle_slot, castle_part_count> castle_slots;

namespace {

const char* const castle_table = "a26_castle";
// Kinds at and above this take a fixed layer: the kind less this.
const int layer_kind_base = 1000;

std::set<std::string> logged;

void warn_once(const std::string& line) {
    if (logged.insert(line).second) VORN_LOGF(vorn_engine::LOG_WARNING, boost::format("%1%") % line);
}

// The first `room` entries of a list; the rest are dropped, logged.
int bounded_length(const vorn_engine::StackValue& list, int room, const char* what, const std::string& part) {
    // A list that is no table counts as empty. With room for 20 nodes, a list of 23 gives a
    // warning and a length of 20, which keeps the callers' loops inside the slot's arrays.
    const int length = list.IsTable() ? list.Length() : 0;
    if (length > room)
        warn_once((boost::format("castle part [%1%] lists %2% %3%: only %4% are kept") % part % length % what % room).str());
    return std::min(length, room);
}

}  // namespace

vorn_engine::StackValue castle_data() {
    const vorn_engine::StackValue data = screen_table(castle_table);
    if (!data.IsTable()) {
        if (logged.insert("table").second) log_missing(std::string(castle_table) + ".table");
    }
    return data;
}

vorn_engine::StackValue castle_part_entry(const std::string& key) {
    const vorn_engine::StackValue data = castle_data();
    // castle_data has already logged the missing table, so no second line about the part is added.
    if (!data.IsTable()) return data;
    const vorn_engine::StackValue entry = data.GetField(key);
    if (!entry.IsTable()) warn_once((boost::format("castle part [%1%] is not in %2%") % key % castle_table).str());
    return entry;
}

// The upper bound keeps slot indices inside castle_slots: a setting of 60 gives 50, and -3 gives
// 0.
int castle_slot_total() { return std::min(std::max(game_settings.castle_max_upgrades, 0), castle_part_count); }

void castle_parts_reset_log() { logged.clear(); }

void castle_part_build(int slot, bool animate) {
    castle_slot& s = castle_slots[static_cast<size_t>(slot)];
    // Reset before the early returns, so that an empty or unknown key leaves a slot that drawing,
    // hovering and fx pass over.
    s.count = 0;
    const std::string& key = player_progress.castle_name[static_cast<size_t>(slot)];
    if (key.empty()) return;
    const vorn_engine::StackValue part = castle_part_entry(key);
    // A key the table lacks stays in the profile; the slot shows nothing.
    if (!part.IsTable()) return;
    const vorn_engine::StackValue nodes = part.GetField("nodes_big");
    const int node_count = bounded_length(nodes, castle_slot_nodes, "nodes", key);
    for (int k = 1; k <= node_count; ++k) {
        const vorn_engine::StackValue entry = nodes.GetAt(k);
        const bool pair = entry.IsTable();
        vorn_engine::NodePtr node = vorn_engine::GetNodeByName(pair ? entry.GetAt(1).ToString() : std::string());
        if (animate) node->StartFx("a26_new_part_appear");
        s.nodes[static_cast<size_t>(s.count)] = node;
        s.kinds[static_cast<size_t>(s.count)] = pair ? entry.GetAt(2).ToInt() : 0;
        ++s.count;
    }
    const vorn_engine::StackValue deletes = part.GetField("need_delete");
    s.delete_count = bounded_length(deletes, castle_slot_deletes, "replaced parts", key);
    for (int k = 1; k <= s.delete_count; ++k) s.deletes[static_cast<size_t>(k - 1)] = deletes.GetAt(k).ToString();
    s.fx_z = part.GetField("upgrade_fx_z").ToInt();
    s.zone = part.GetField("intersect").ToString();
}

void castle_part_replace(int slot) {
    const castle_slot& s = castle_slots[static_cast<size_t>(slot)];
    for (int d = 0; d < s.delete_count; ++d) {
        for (int other = 0; other < castle_slot_total(); ++other) {
            std::string& name = player_progress.castle_name[static_cast<size_t>(other)];
            if (name != s.deletes[static_cast<size_t>(d)]) continue;
            // The profile's key goes together with the slot's count; otherwise the next build of
            // the screen would bring the replaced part back.
            name.clear();
            castle_slots[static_cast<size_t>(other)].count = 0;
        }
    }
}

void castle_queue_add(const vorn_engine::NodePtr& node, int kind) {
    if (!node) return;
    // Kind 1060, for example, enters at layer 60.
    if (kind >= layer_kind_base)
        depth_draw_queue_add_at_layer(node, kind - layer_kind_base);
    else if (kind == 0)
        depth_draw_queue_add_back(node);
    else if (kind == 1)
        depth_draw_queue_add_by_y(node);
    else if (kind == 2)
        depth_draw_queue_add_front(node);
}

void castle_part_fx(int slot, const char* fx) {
    // Hover code passes -1 when no part is hovered; the range test turns that into no action.
    if (slot < 0 || slot >= castle_slot_total()) return;
    const castle_slot& s = castle_slots[static_cast<size_t>(slot)];
    for (int k = 0; k < s.count; ++k) s.nodes[static_cast<size_t>(k)]->StartFx(fx);
}

void castle_parts_release() {
    castle_slots = std::array<castle_slot, castle_part_count>();
    logged.clear();
}
