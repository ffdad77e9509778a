/*
 * Turns an entry of the cover-node Lua tables into a hover window and steps it through its states.
 * Loading needs the script to have run; it reads the settings, stopping at the first missing
 * table, and then builds the node tree. From then on the update tests the cursor against the zone,
 * counts the delay and brings the window up or starts its disappear fx. Rendering places and draws
 * the tree, and it has to go on while the window disappears, because the update waits for that fx
 * to end.
 */
#include "cover_nodes.h"

#include "cover_config.h"
#include "hit_zones.h"
#include "node_instances.h"

#include "vorn_config.h"
#include "vorn_input.h"
#include "vorn_log.h"
#include "vorn_node_factory.h"
#include "vorn_sound.h"
#include "vorn_timer.h"

#include <boost/format.hpp>

#include <optional>

using vorn_engine::StackValue;

namespace {

// The order must match cover_placement, which indexes these keys as well as the frames and
// hotspots read with them.
const char* const placement_keys[placement_count] = {"left_up", "right_up", "right_down", "left_down"};

// parent[key] when it is a table; otherwise the fault names what is missing.
std::optional<StackValue> table_field(const StackValue& parent, const std::string& key,
                                      const boost::format& path, std::string& fault) {
    StackValue value = parent.GetField(key);
    if (value.IsTable()) return value;
    fault = "no table " + path.str();
    return std::nullopt;
}

std::optional<StackValue> global_table(const std::string& name, std::string& fault) {
    StackValue value = cover_node_state.GetGlobal(name);
    if (value.IsTable()) return value;
    fault = "no table " + name;
    return std::nullopt;
}

// Fills the texts, numbers, frames and hotspots from the cover-node state.
bool read_cover_config(cover_node& cover, std::string& fault) {
    const auto all = global_table("covernodes", fault);
    if (!all) return false;
    const auto group = table_field(*all, cover.group, boost::format("covernodes[%1%]") % cover.group, fault);
    if (!group) return false;
    const auto entry = table_field(*group, cover.entry,
                                   boost::format("covernodes[%1%][%2%]") % cover.group % cover.entry, fault);
    if (!entry) return false;

    // Only nil counts as missing; anything else is taken as it reads.
    const auto with_default = [&](const std::string& key) {
        const StackValue own = entry->GetField(key);
        // An entry without ttime takes the group's default_ttime, while an entry with ttime = 0
        // keeps its 0.
        return own.IsNil() ? group->GetField("default_" + key) : own;
    };
    cover.ttime = with_default("ttime").ToInt();
    cover.win = with_default("win").ToString();
    cover.intersect_group = with_default("intersect_group").ToString();
    cover.fx_app = with_default("fx_app").ToString();
    cover.fx_dis = with_default("fx_dis").ToString();
    // Sounds come from the group alone, the zone and the content node from the entry alone; none
    // of them has a default_ fallback.
    cover.sound_app_name = group->GetField("sound_app_name").ToString();
    cover.sound_dis_name = group->GetField("sound_dis_name").ToString();
    cover.intersect = entry->GetField("intersect").ToString();
    cover.node = entry->GetField("node").ToString();

    // The window is looked up by cover.win, so this has to follow the defaults above.
    const auto windows = global_table("windows", fault);
    if (!windows) return false;
    const auto win = table_field(*windows, cover.win, boost::format("windows[%1%]") % cover.win, fault);
    if (!win) return false;
    const auto frames = table_field(*win, "node", boost::format("windows[%1%].node") % cover.win, fault);
    if (!frames) return false;
    const auto hotspots = table_field(*win, "hotspot", boost::format("windows[%1%].hotspot") % cover.win, fault);
    if (!hotspots) return false;
    for (int p = 0; p < placement_count; ++p)
        cover.frames[p] = frames->GetField(placement_keys[p]).ToString();
    for (int p = 0; p < placement_count; ++p) {
        const auto hotspot = table_field(*hotspots, placement_keys[p],
                                         boost::format("windows[%1%].hotspot.%2%") % cover.win % placement_keys[p],
                                         fault);
        if (!hotspot) return false;
        cover.hotspots[p] = {static_cast<float>(hotspot->GetAt(1).ToNumber()),
                             static_cast<float>(hotspot->GetAt(2).ToNumber())};
    }
    return true;
}

// The frame that the cursor's quarter asks for: of the four tests the last that holds wins.
int placement_at(float x, float y) {
    const vorn_engine::CoreConfig& config = vorn_engine::GetCoreConfig();
    const float half_w = static_cast<float>(config.screen_width / 2);
    const float half_h = static_cast<float>(config.screen_height / 2);
    // For ordinary coordinates one of the tests below holds; -1 is left only when a coordinate is
    // not a number.
    int placement = -1;
    if (x < half_w && y < half_h) placement = placement_left_up;
    if (x >= half_w && y < half_h) placement = placement_right_up;
    if (x >= half_w && y >= half_h) placement = placement_right_down;
    // On a 1024 by 768 screen the halves are 512 and 384: the point (512, 500) passes this test
    // and the one before it and ends as left_down, while (512, 100) ends as right_up.
    if (x <= half_w && y >= half_h) placement = placement_left_down;
    return placement;
}

// Content and holder under the placement frame, the frame under the window node.
void attach_placement(cover_node& cover) {
    cover.placement_node->AddChild(cover.content_node, false);
    cover.placement_node->AddChild(cover.holder_node, false);
    cover.window_node->AddChild(cover.placement_node, false);
}

// Expects a window that is up. Both callers test shown first, so the fx and the sound start once
// for each showing.
void start_disappear(cover_node& cover) {
    cover.window_node->StartFx(cover.fx_dis);
    cover.shown = false;
    cover.hovered = false;
    vorn_engine::PlaySoundByName(cover.sound_dis_name, -1000);
}

}  // namespace

bool cover_nodes_load(cover_node& cover, const std::string& group, const std::string& entry) {
    // Starting from an empty record drops the tree, the hover state and the texts of an earlier
    // load.
    cover = cover_node();
    cover.group = group;
    cover.entry = entry;
    std::string fault;
    const bool configured = read_cover_config(cover, fault);
    if (!configured)
        VORN_LOGF(vorn_engine::LOG_ERROR,
                  boost::format("cover node [%1%][%2%] not loaded: %3%") % group % entry % fault);
    // A node that could not be read still gets a tree, so that callers may attach to it.
    const auto make = [configured](const std::string& name) {
        return configured ? vorn_engine::GetNodeByName(name) : vorn_engine::CreatePlainNode();
    };
    cover.root_node = make("empty");
    cover.window_node = make("empty");
    // Only a first frame to hang the content on; cover_node_show replaces it with the one for the
    // cursor's quarter.
    cover.placement_node = make(cover.frames[placement_left_up]);
    cover.content_node = make(cover.node);
    cover.holder_node = make("empty");
    attach_placement(cover);
    cover.root_node->AddChild(cover.window_node, false);
    cover.enabled = configured;
    return configured;
}

void cover_node_set_intersect(cover_node& cover, const std::string& zone) { cover.intersect = zone; }

bool cover_node_update(cover_node& cover) {
    // A disabled cover node counts as not covered, so it cannot take over from another window in
    // its manager.
    if (!cover.enabled) return false;
    const bool covered = cursor_in_zone(cover.intersect_group, cover.intersect, zone_no_origin, zone_no_origin);
    if (covered) {
        // The count starts once on entry; a delay already running or a window already up is left
        // alone.
        if (!cover.shown && !cover.hovered) {
            cover.hovered = true;
            cover.hover_ms = 0;
        }
    } else {
        // Leaving cancels a pending appear too.
        if (cover.shown) start_disappear(cover);
        cover.hovered = false;
    }
    if (cover.visible && !cover.shown && node_animation_done(cover.window_node)) {
        // The cursor may have come back while the fx played. Clearing hovered drops that count,
        // and the next update in the zone starts it again from 0.
        cover.hovered = false;
        cover.visible = false;
    }
    if (cover.hovered) {
        // The frame that enters the zone counts too: with a ttime of 300 and 16 ms frames, the
        // 18th frame reaches 288 and the 19th reaches 304, which brings the window up.
        cover.hover_ms += vorn_engine::GetTimerDeltaMs();
        if (cover.hover_ms > cover.ttime) cover_node_show(cover, true);
    }
    return covered;
}

void cover_node_show(cover_node& cover, bool on) {
    // A cover node never loaded has no window to show.
    if (!cover.window_node) return;
    if (!on) {
        // Visible until the update sees the disappear fx finished.
        if (cover.shown) start_disappear(cover);
        return;
    }
    // The frame is chosen once per showing, so a window that is up keeps it even when the cursor
    // crosses into another quarter.
    if (cover.shown) return;
    cover.hovered = false;
    cover.shown = true;
    cover.visible = true;
    float x = 0, y = 0;
    vorn_engine::GetMousePos(&x, &y);
    // Content and holder must leave the old frame before placement_node is replaced, because
    // afterwards that frame can no longer be reached from here.
    cover.window_node->RemoveChild(cover.placement_node, false);
    cover.placement_node->RemoveChild(cover.content_node, false);
    cover.placement_node->RemoveChild(cover.holder_node, false);
    const int placement = placement_at(x, y);
    if (placement >= 0) {
        // A fresh frame each time; content and holder stay the same nodes throughout.
        cover.placement_node = vorn_engine::GetNodeByName(cover.frames[placement]);
        cover.placement_node->SetPosition(cover.hotspots[placement].x, cover.hotspots[placement].y, true);
    }
    attach_placement(cover);
    cover.window_node->StartFx(cover.fx_app);
    vorn_engine::PlaySoundByName(cover.sound_app_name, -1000);
}

// Leaves hovered as it is, so a running delay goes on. If the window was up and the cursor stays
// in the zone, the next update starts a new delay and the window can return.
bool cover_node_hide(cover_node& cover) {
    cover.shown = false;
    cover.visible = false;
    return false;
}

void cover_node_render(cover_node& cover) {
    if (!cover.enabled || !cover.visible) return;
    // While it disappears the window stays where the cursor last had it.
    if (cover.shown) {
        float x = 0, y = 0;
        vorn_engine::GetMousePos(&x, &y);
        cover.root_node->SetPosition(x, y, true);
    }
    vorn_engine::UpdateAndRenderNode(cover.root_node);
}
