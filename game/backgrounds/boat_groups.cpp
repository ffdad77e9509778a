/*
 * Keeps groups of travellers that the script describes, starts new ones by chance and draws each
 * group at its own depth. Loading fills the groups; update then starts and retires travellers,
 * while rendering a layer moves and draws them. The drawn flags join the layer calls of one frame:
 * they must be cleared before the first, or the groups already marked are neither drawn nor moved.
 */
#include "boat_groups.h"

#include "back_lua.h"
#include "random_range.h"
#include "tick_chance.h"

#include "vorn_log.h"
#include "vorn_node_factory.h"

#include <boost/format.hpp>

#include <algorithm>
#include <cmath>

namespace {

using vorn_engine::StackValue;

// Truncated toward zero, so a configured 0.29 gives 28 hundredths as the double holds it.
int hundredths(const StackValue& value) { return static_cast<int>(std::trunc(value.ToNumber() * 100)); }

// The group is reset first, so a failed check leaves its limit at 0 and boat_group_set_update
// never finds room for a traveller in it.
bool load_group(boat_group& group, const StackValue& table, const std::string& what) {
    group = boat_group();
    if (!back_table_check(table, what)) return false;
    const StackValue scale = table.GetField("scale");
    const StackValue y = table.GetField("y");
    if (!back_table_check(scale, what + ".scale") || !back_table_check(y, what + ".y")) return false;
    group.chance = table.GetField("ver").ToInt();
    group.limit = table.GetField("max").ToInt();
    group.scale_low = hundredths(scale.GetAt(1));
    group.scale_high = hundredths(scale.GetAt(2));
    group.fx_v = table.GetField("fx_v").ToString();
    group.fx_h = table.GetField("fx_h").ToString();
    group.y_low = y.GetAt(1).ToInt();
    group.y_high = y.GetAt(2).ToInt();
    group.left_template = vorn_engine::GetNodeByName(table.GetField("node_left").ToString());
    group.right_template = vorn_engine::GetNodeByName(table.GetField("node_right").ToString());
    group.layer = table.GetField("on_boat").ToInt();
    return true;
}

// Builds three nested nodes: the track carries the horizontal effect across the scene, the bob
// inside it adds the vertical one, and the body holds the picture and its scale. Moving the track
// therefore moves all three.
void start_traveller(boat_group& group, int left_edge, int right_edge) {
    const auto free = std::find_if(group.slots.begin(), group.slots.end(), [](const boat_traveller& t) { return !t.active; });
    // Slot 0 is reused only when all ten are active, which takes a configured limit above ten; its
    // traveller is then replaced in mid-crossing.
    boat_traveller& slot = free == group.slots.end() ? group.slots[0] : *free;
    slot.active = true;
    const bool rightward = random_range(0, 2) == 0;
    slot.body = (rightward ? group.right_template : group.left_template)->Clone(true);
    const float start_x = static_cast<float>(rightward ? left_edge : right_edge);
    const float end_x = static_cast<float>(rightward ? right_edge : left_edge);
    // The range is in hundredths, so a drawn 85 gives a scale of 0.85.
    slot.body->SetScale(random_range(group.scale_low, group.scale_high) * 0.01f);
    slot.bob = vorn_engine::GetNodeByName("empty");
    slot.track = vorn_engine::GetNodeByName("empty");
    slot.bob->AddChild(slot.body, false);
    slot.track->AddChild(slot.bob, false);
    // The script gives the effect's name without its number: fx_v "wave" would start "wave_1".
    slot.bob->StartFx((boost::format("%1%_%2%") % group.fx_v % 1).str());
    slot.track->StartFx((boost::format("%1%_%2%") % group.fx_h % 1).str());
    const float height = static_cast<float>(random_range(group.y_low, group.y_high));
    // Both ends share one height, so the track runs level and any rise or fall comes from the bob.
    if (slot.track->GetFx()) slot.track->GetFx()->Start(start_x, height, end_x, height);
}

}  // namespace

void boat_group_set_load(boat_group_set& set, const std::string& scenario_name) {
    // Cleared before the checks, so that a missing table leaves no earlier scenario's groups in
    // use.
    set.count = 0;
    const StackValue scenario = back_lua_state().GetGlobal(scenario_name);
    if (!back_table_check(scenario, scenario_name)) return;
    const std::string what = scenario_name + ".serene";
    const StackValue serene = scenario.GetField("serene");
    if (!back_table_check(serene, what)) return;
    int count = serene.GetField("num").ToInt();
    if (count > kBoatGroups) {
        VORN_LOGF(vorn_engine::LOG_ERROR,
                  boost::format("background: %1%.num %2% above %3%, reading %3%") % what % count % kBoatGroups);
        count = kBoatGroups;
    }
    // A negative num becomes 0; together with the cap above, the count stays within 0 and
    // kBoatGroups.
    set.count = std::max(count, 0);
    for (int k = 1; k <= set.count; ++k) {
        const std::string group_name = (boost::format("group_%1%") % k).str();
        // An unusable group stays empty: it never starts a traveller.
        load_group(set.groups[k - 1], serene.GetField(group_name), what + "." + group_name);
    }
}

void boat_group_set_update(boat_group_set& set, int left_edge, int right_edge) {
    for (int g = 0; g < set.count; ++g) {
        boat_group& group = set.groups[g];
        const auto active = std::count_if(group.slots.begin(), group.slots.end(), [](const boat_traveller& t) { return t.active; });
        // The limit is tested first, so a full group does not ask tick_chance at all. At most one
        // traveller per group starts in a call.
        if (active < group.limit && tick_chance(group.chance, 0)) start_traveller(group, left_edge, right_edge);
    }
    // Runs after the starts, so a new traveller whose track got no effect is retired in the same
    // call and never drawn.
    for (int g = 0; g < set.count; ++g)
        for (boat_traveller& slot : set.groups[g].slots)
            if (slot.active && (!slot.track->GetFx() || slot.track->GetFx()->IsFinished())) slot.active = false;
}

void boat_group_clear_drawn(boat_group_set& set) { set.drawn.fill(false); }

void boat_group_render_layer(boat_group_set& set, int layer) {
    for (int g = 0; g < set.count; ++g) {
        boat_group& group = set.groups[g];
        if (set.drawn[g] || group.layer != layer) continue;
        // Marked even when the group has no active traveller; a second call for this layer in the
        // frame then skips it and cannot move its travellers twice.
        set.drawn[g] = true;
        for (boat_traveller& slot : group.slots)
            if (slot.active) vorn_engine::UpdateAndRenderNode(slot.track);
    }
}
