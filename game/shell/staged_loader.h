// The heavy start-up loading, cut into small steps that the logos screen (13) runs one per
// frame behind its loading bar, so that the window keeps drawing meanwhile; and the work the
// first frame goes without, run from the second frame on, so that the first logo shows before
// the rest is decoded.
#pragma once

#include "vorn_node.h"

// 0 to 110 in steps of 5; the bar shows it. 110 means done.
extern int loading_progress;
constexpr int loading_done = 110;

// The light rays that the mini-games draw, and those of the hero presentation, the gallery,
// the trophy room and the castle; made by the loader.
extern vorn_engine::NodePtr rays_node;
extern vorn_engine::NodePtr rays_light_node;

// Runs the step of the current progress and moves the progress on; at 110 (or any value that
// is not a step) it does nothing. Always true.
bool loading_step();
// Queues work for after the first frame: the second frame runs it first thing, in the order
// queued; queued later, the next frame does.
void defer_past_first_frame(void (*work)());
// First thing in every frame: past the first frame, runs what is queued.
void deferred_start_step();
// Forgets the queue and the frames counted: the next frame is a first again.
void deferred_start_reset();
// Drops the loader's nodes before the engine frees the resources they use.
void loader_nodes_release();
