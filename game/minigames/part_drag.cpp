// Carrying a part: container, lift, take, release and the drag bounds.
#include "part_drag.h"

#include "minigame_screen.h"

#include "hit_zones.h"
#include "key_sets.h"

#include "vorn_node_factory.h"

#include <boost/format.hpp>

#include <algorithm>

namespace {

const float screen_w = 1024, screen_h = 768;

}  // namespace

vorn_engine::LuaVector table_vector(const vorn_engine::StackValue& table, const char* key) {
    // Anything but a table gives a default vector, so GetField is not called on a missing section
    // of the data.
    return table.IsTable() ? vorn_engine::ReadLuaVector(table.GetField(key)) : vorn_engine::LuaVector();
}

std::string part_node_name(const std::string& prist, const char* kind, int n) {
    // Numbers below 10 get a leading zero: kind "part" with 3 ends in part_03, with 12 in part_12.
    return (boost::format(n < 10 ? "%1%%2%_0%3%" : "%1%%2%_%3%") % prist % kind % n).str();
}

drag_offsets drag_offsets_read(const vorn_engine::StackValue& common) {
    return {table_vector(common, "crash_part_spos"), table_vector(common, "crash_part_epos"),
            table_vector(common, "crash_shadow_spos"), table_vector(common, "crash_shadow_epos")};
}

void dragged_part_build(dragged_part& p, const std::string& part_name, const std::string& shadow_name,
                        const drag_offsets& o) {
    p.container = vorn_engine::GetNodeByName("empty");
    p.part = vorn_engine::GetNodeByName(part_name);
    p.shadow = vorn_engine::GetNodeByName(shadow_name);
    p.part->SetPosition(o.part_spos.x, o.part_spos.y, true);
    p.shadow->SetPosition(o.shadow_spos.x, o.shadow_spos.y, true);
    p.container->AddChild(p.part, false);
    p.container->AddChild(p.shadow, false);
    p.covered = false;
}

void dragged_part_lift(dragged_part& p, const drag_offsets& o, bool up) {
    p.covered = up;
    // spos is the resting offset and epos the lifted one. Both are relative to the container,
    // whose position stays the same, so lifting does not shift the hit zone.
    const vorn_engine::LuaVector& pf = up ? o.part_spos : o.part_epos;
    const vorn_engine::LuaVector& pt = up ? o.part_epos : o.part_spos;
    const vorn_engine::LuaVector& sf = up ? o.shadow_spos : o.shadow_epos;
    const vorn_engine::LuaVector& st = up ? o.shadow_epos : o.shadow_spos;
    p.part->StartFxBetween("p_c_part_cover", pf.x, pf.y, pt.x, pt.y);
    p.shadow->StartFxBetween("p_c_part_cover", sf.x, sf.y, st.x, st.y);
}

void dragged_part_settle(dragged_part& p, const drag_offsets& o) {
    p.part->StartFx("nofx");
    p.shadow->StartFx("nofx");
    p.part->SetPosition(o.part_spos.x, o.part_spos.y, true);
    p.shadow->SetPosition(o.shadow_spos.x, o.shadow_spos.y, true);
    p.covered = false;
}

void dragged_part_clamp(dragged_part& p) {
    const vorn_engine::LuaVector at = p.container->GetPosition();
    // With borders of 50 and 60, x = 20 becomes 50 and x = 1000 becomes 1024 - 60 = 964.
    const float x = std::min(std::max(at.x, p_main.screen_border_dx1), screen_w - p_main.screen_border_dx2);
    const float y = std::min(std::max(at.y, p_main.screen_border_dy1), screen_h - p_main.screen_border_dy2);
    p.container->SetPosition(x, y, true);
}

bool dragged_part_under_mouse(const dragged_part& p, const std::string& zone) {
    const vorn_engine::LuaVector at = p.container->GetPosition();
    return cursor_in_zone("p_common", zone, static_cast<int>(at.x), static_cast<int>(at.y));
}

void order_remove(int* order, int& count, int k) {
    // k has to be below count. Taking entry 1 out of {4, 2, 7} leaves {4, 7}; a forward copy suits
    // the overlap, as the entries move towards the front.
    std::copy(order + k + 1, order + count, order + k);
    --count;
}

void order_push_front(int* order, int& count, int part) {
    // Copied from the back, as a forward copy would overwrite entries not yet moved. The array
    // needs room for count + 1 entries.
    std::copy_backward(order, order + count, order + count + 1);
    order[0] = part;
    ++count;
}

void drag_take(drag_hold& hold, int i) {
    hold.dragging = true;
    hold.held = i;
    // The click that takes a part also ends in a release. This flag lets drag_release_due pass
    // over that one, so a part is taken with one click and dropped with the next.
    hold.swallow_release = true;
    p_main.minigame_busy = true;
}

bool drag_release_due(drag_hold& hold) {
    if (!keys_click.AnyReleased()) return false;
    if (!hold.swallow_release) return true;
    hold.swallow_release = false;
    return false;
}

void drag_end(drag_hold& hold) {
    // held keeps its last value, so it means something only while dragging is set.
    hold.dragging = false;
    p_main.minigame_busy = false;
}
