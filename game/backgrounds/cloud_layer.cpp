/*
 * Keeps a layer of drifting clouds going by starting a successor whenever one crosses the layer's
 * border or ends its path. Loading spawns the first clouds from the script; from then on render
 * drives everything, calling update to cut sprites and start successors before it draws. Clouds
 * live in a fixed set of slots, and a successor copies its predecessor's slot, so the script is
 * not read again. The lineage number passes along with the copy and keeps each cloud's place in
 * the drawing order.
 */
#include "cloud_layer.h"

#include "back_lua.h"
#include "random_range.h"

#include <boost/format.hpp>

namespace {

using vorn_engine::LuaRect;
using vorn_engine::LuaVector;

// Corners truncated toward zero: clouds start and end on whole pixels.
LuaVector point_in(const LuaRect& area) {
    return LuaVector{static_cast<float>(random_range(static_cast<int>(area.x1), static_cast<int>(area.x2))),
                     static_cast<float>(random_range(static_cast<int>(area.y1), static_cast<int>(area.y2)))};
}

// Type 1 keeps the start's height and so moves level, type 2 keeps its x and moves straight up or
// down; any other type heads for the drawn point itself.
LuaVector end_point(const cloud_slot& slot, const LuaVector& start) {
    const LuaVector drawn = point_in(slot.end_area);
    switch (slot.move_type) {
        case 1:
            return LuaVector{drawn.x, start.y};
        case 2:
            return LuaVector{start.x, drawn.y};
        default:
            return drawn;
    }
}

// A new node on the slot's effect between the two points.
void start_cloud(cloud_slot& slot, const LuaVector& start, const LuaVector& end) {
    slot.node = vorn_engine::GetImageNode(slot.node_name);
    slot.node->StartFx(slot.fx_name);
    if (slot.node->GetFx()) slot.node->GetFx()->Start(start.x, start.y, end.x, end.y);
}

// Gives -1 when every slot is taken; callers must test for it before indexing.
int first_free(const cloud_layer& layer) {
    for (int i = 0; i < kCloudSlots; ++i)
        if (!layer.slots[i].in_use) return i;
    return -1;
}

// Directions 1 and 3 test the leading left or top edge against the lower border, 2 and 4 the right
// or bottom edge against the upper one. With direction 1 and a lower border of 0, a cloud whose
// left edge is at -5 has crossed. Any other direction never reports a crossing, so its clouds are
// replaced only when their effect ends.
bool crossed(const cloud_layer& layer, float left, float top, float right, float bottom) {
    switch (layer.border_direction) {
        case 1:
            return layer.lower_border > left;
        case 2:
            return right > layer.upper_border;
        case 3:
            return layer.lower_border > top;
        case 4:
            return bottom > layer.upper_border;
        default:
            return false;
    }
}

// The slot's sprite cut at the upper border on the layer's axis, at least 1 by 1.
void cut_at_border(const cloud_layer& layer, cloud_slot& slot, float right, float bottom) {
    // Starts from the uncut rectangle each time, so a cloud that moves back inside the border
    // regains its full width. With the border at 1000, a right edge at 1060 and a source width of
    // 200, 140 pixels remain.
    float right_edge = slot.u + slot.src_w, bottom_edge = slot.v + slot.src_h;
    const bool horizontal = layer.border_direction == 1 || layer.border_direction == 2;
    const bool vertical = layer.border_direction == 3 || layer.border_direction == 4;
    if (horizontal && right > layer.upper_border) right_edge -= right - layer.upper_border;
    if (vertical && bottom > layer.upper_border) bottom_edge -= bottom - layer.upper_border;
    const float w = right_edge - slot.u, h = bottom_edge - slot.v;
    // A cloud wholly beyond the border would give a zero or negative size, so it shrinks to a
    // single pixel instead.
    if (w <= 1 || h <= 1)
        slot.node->GetSprite().SetTextureRect(slot.u, slot.v, 1, 1, true);
    else
        slot.node->GetSprite().SetTextureRect(slot.u, slot.v, w, h, true);
}

void start_replacement(cloud_layer& layer, int i) {
    const int free = first_free(layer);
    if (free < 0) return;
    cloud_slot& next = layer.slots[free];
    // Copies the areas, names, sprite measures and lineage; the node is then replaced by a fresh
    // one, and the flags are set anew because the old cloud may already be marked as replaced.
    next = layer.slots[i];
    const LuaVector start = point_in(next.start_area);
    start_cloud(next, start, end_point(next, start));
    next.replaced = false;
    next.in_use = true;
}

}  // namespace

void cloud_layer_construct(cloud_layer& layer) { layer = cloud_layer(); }

void cloud_layer_destroy(cloud_layer& layer) { layer = cloud_layer(); }

void cloud_set_load(cloud_layer& layer, const vorn_engine::StackValue& set, const std::string& what) {
    // Without its table the layer stays empty rather than keeping an earlier load's clouds.
    cloud_layer_construct(layer);
    if (!back_table_check(set, what)) return;
    layer.border_direction = set.GetField("dir_border").ToInt();
    layer.lower_border = set.GetField("limit_border_min").ToInt();
    layer.upper_border = set.GetField("limit_border_max").ToInt();
    // Set before the clouds are checked, so a set without its clouds table is active but empty.
    layer.active = true;
    const int count = set.GetField("num_clouds").ToInt();
    const vorn_engine::StackValue clouds = set.GetField("clouds");
    if (count > 0 && !back_table_check(clouds, what + ".clouds")) return;
    for (int i = 1; i <= count; ++i) {
        const vorn_engine::StackValue entry = clouds.GetAt(i);
        const std::string name = (boost::format("%1%.clouds[%2%]") % what % i).str();
        bool complete = back_table_check(entry, name);
        // The && stops at the first failed check, so only one missing field is logged for an
        // entry. That entry is skipped and the loop goes on to the next.
        for (const char* key : {"rect_start_area", "rect_end_area", "rect_full_area", "pos_start"})
            complete = complete && back_table_check(entry.GetField(key), name + "." + key);
        // A refused spawn means that no slot is free, so later entries could not fit either.
        if (complete && !cloud_layer_spawn(layer, entry)) break;
    }
}

bool cloud_layer_spawn(cloud_layer& layer, const vorn_engine::StackValue& entry) {
    const int free = first_free(layer);
    if (free < 0) return false;
    cloud_slot& slot = layer.slots[free];
    slot.node_name = entry.GetField("node").ToString();
    slot.fx_name = entry.GetField("fx").ToString();
    slot.start_area = vorn_engine::ReadLuaRect(entry.GetField("rect_start_area"));
    slot.end_area = vorn_engine::ReadLuaRect(entry.GetField("rect_end_area"));
    slot.move_type = entry.GetField("move_type").ToInt();
    LuaVector start;
    // A random appearance uses the full area, so that the scene opens with clouds already spread
    // out; successors start from start_area instead.
    if (entry.GetField("is_random_appear").ToBool()) {
        start = point_in(vorn_engine::ReadLuaRect(entry.GetField("rect_full_area")));
    } else {
        start = vorn_engine::ReadLuaVector(entry.GetField("pos_start"));
    }
    start_cloud(slot, start, end_point(slot, start));
    // The first clouds move at once, whatever pause their effect describes.
    if (slot.node->GetFx()) slot.node->GetFx()->SetPause(0, 0);
    const vorn_engine::Sprite& sprite = slot.node->GetSprite();
    slot.u = sprite.GetX();
    slot.v = sprite.GetY();
    slot.src_w = slot.width = sprite.GetWidth();
    slot.src_h = slot.height = sprite.GetHeight();
    slot.hot_x = sprite.GetHotX();
    slot.hot_y = sprite.GetHotY();
    // Numbers follow the order of the script's entries, which makes an earlier entry's clouds lie
    // beneath a later one's.
    slot.lineage = layer.lineage_count++;
    slot.replaced = false;
    slot.in_use = true;
    return true;
}

void cloud_layer_update(cloud_layer& layer) {
    if (!layer.active) return;
    for (int i = 0; i < kCloudSlots; ++i) {
        cloud_slot& slot = layer.slots[i];
        if (!slot.in_use) continue;
        const vorn_engine::FxPtr& fx = slot.node->GetFx();
        const bool finished = !fx || fx->IsFinished();
        // The effect's position is preferred because the edges must follow the cloud along its
        // path; the node's own serves when there is no effect.
        const LuaVector position = fx ? fx->GetPosition() : slot.node->GetPosition();
        const float left = position.x - slot.hot_x, top = position.y - slot.hot_y;
        const float right = left + slot.width, bottom = top + slot.height;
        cut_at_border(layer, slot, right, bottom);
        // The replaced flag allows one successor per cloud: one that crossed the border starts it
        // then and not again on finishing, while one that finishes without crossing starts it now.
        bool due = finished && !slot.replaced;
        if (!slot.replaced && crossed(layer, left, top, right, bottom)) {
            slot.replaced = true;
            due = true;
        }
        if (due) start_replacement(layer, i);
        // Released only after start_replacement, which still copies from this slot; freed earlier,
        // it could be handed out as its own successor and then be cleared here.
        if (finished) slot.in_use = false;
    }
}

void cloud_layer_render(cloud_layer& layer) {
    if (!layer.active) return;
    cloud_layer_update(layer);
    // Slots are reused in any order, so drawing by slot would make overlapping clouds change
    // places. Going by lineage keeps a successor at its predecessor's depth.
    for (int lineage = 0; lineage < layer.lineage_count; ++lineage)
        for (cloud_slot& slot : layer.slots)
            if (slot.in_use && slot.lineage == lineage) vorn_engine::UpdateAndRenderNode(slot.node);
}
