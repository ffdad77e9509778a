// The depth draw queue's fixed slots, its adds and its flush.
#include "depth_draw_queue.h"

#include <cmath>

// Collects nodes into numbered layers and draws them all in one pass. Every add ends in
// add_at_layer, which clamps the layer, stores the node and marks the queue dirty, and the free
// functions forward to the single object defined here. The flush also updates each node, and it
// clears the counts only after the last layer.
depth_queue depth_draw_queue;
boost::function<void(const vorn_engine::NodePtr&, int)> depth_draw_watch;

namespace {

// The last slot of a layer takes every add beyond the drawn ones.
const int layer_drawn_max = depth_layer_slots - 1;
const int by_y_last_layer = depth_front_layer - 1;

}  // namespace

void depth_queue::add_at_layer(const vorn_engine::NodePtr& node, int layer) {
    if (layer > depth_front_layer) layer = depth_front_layer;
    if (layer < 0) layer = 0;
    dirty_ = true;
    int& count = counts_[static_cast<size_t>(layer)];
    entries_[static_cast<size_t>(layer)][static_cast<size_t>(count)] = node;
    // The 300th add to a layer fills slot 299 and sets the count back to 299, so further adds
    // overwrite that slot while flush stops at slot 298.
    if (++count == depth_layer_slots) count = layer_drawn_max;
}

// A y of 12.9 gives layer 12, 900 gives 767, and zero or below gives 0, so layer 768 stays in
// front of every node placed by row.
void depth_queue::add_by_y(const vorn_engine::NodePtr& node) {
    const float y = node->GetPosition().y;
    // Compared as floats first: a huge y must not overflow the int.
    int layer = 0;
    if (y >= static_cast<float>(by_y_last_layer))
        layer = by_y_last_layer;
    else if (y > 0)
        layer = static_cast<int>(std::trunc(y));
    add_at_layer(node, layer);
}

void depth_queue::flush() {
    if (!dirty_) return;
    for (int layer = 0; layer < depth_layer_count; ++layer) {
        // Read before the layer is drawn, so a node added to this same layer meanwhile is not
        // drawn and the final reset drops it.
        const int count = counts_[static_cast<size_t>(layer)];
        for (int slot = 0; slot < count; ++slot) {
            const vorn_engine::NodePtr& node = entries_[static_cast<size_t>(layer)][static_cast<size_t>(slot)];
            vorn_engine::UpdateAndRenderNode(node);
            if (depth_draw_watch) depth_draw_watch(node, layer);
        }
    }
    dirty_ = false;
    counts_.fill(0);
}

void depth_draw_queue_add_back(const vorn_engine::NodePtr& node) { depth_draw_queue.add_at_layer(node, 0); }
void depth_draw_queue_add_front(const vorn_engine::NodePtr& node) {
    depth_draw_queue.add_at_layer(node, depth_front_layer);
}
void depth_draw_queue_add_at_layer(const vorn_engine::NodePtr& node, int layer) {
    depth_draw_queue.add_at_layer(node, layer);
}
void depth_draw_queue_add_by_y(const vorn_engine::NodePtr& node) { depth_draw_queue.add_by_y(node); }
void depth_draw_queue_flush() { depth_draw_queue.flush(); }
