// The depth draw queue: ground scenes (the lands, the castle) are drawn back to front by
// screen row, so that what stands lower on the screen covers what stands higher.
#pragma once

#include "vorn_node.h"

#include <boost/function.hpp>

#include <array>

constexpr int depth_layer_count = 769;
constexpr int depth_front_layer = depth_layer_count - 1;
constexpr int depth_layer_slots = 300;

// 769 layers of fixed slots, filled during a render and drawn by one flush. Nothing is
// allocated while it is in use; a slot keeps its node until it is written again.
class depth_queue {
public:
    // Layers above the front are the front, below 0 the back.
    void add_at_layer(const vorn_engine::NodePtr& node, int layer);
    // At the row of the node's y (toward zero), within 0..767.
    void add_by_y(const vorn_engine::NodePtr& node);
    // Updates and draws every added node, layer 0 first, each layer in the order of adding;
    // then the queue is empty. Without adds since the last flush it does nothing.
    void flush();

private:
    bool dirty_ = false;
    std::array<int, depth_layer_count> counts_{};
    std::array<std::array<vorn_engine::NodePtr, depth_layer_slots>, depth_layer_count> entries_;
};

// The one queue of the program.
extern depth_queue depth_draw_queue;

void depth_draw_queue_add_back(const vorn_engine::NodePtr& node);
void depth_draw_queue_add_front(const vorn_engine::NodePtr& node);
void depth_draw_queue_add_at_layer(const vorn_engine::NodePtr& node, int layer);
void depth_draw_queue_add_by_y(const vorn_engine::NodePtr& node);
void depth_draw_queue_flush();

// Told of each node a flush draws, with its layer, when set (tests watch the order).
extern boost::function<void(const vorn_engine::NodePtr&, int)> depth_draw_watch;
