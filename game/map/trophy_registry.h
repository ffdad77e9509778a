// The twelve trophies: their names and star thresholds from `a25_treasures`, the star test the
// level statistics call, the popup the level screen draws last, and the progress the trophy
// room shows.
#pragma once

#include "vorn_node.h"

#include <array>
#include <string>

constexpr int trophy_count = 12;
constexpr int trophy_stars = 3;

struct trophy_registry_record {
    bool popup_shown = false;
    vorn_engine::NodePtr popup_frame;
    std::array<vorn_engine::NodePtr, trophy_count> popup_backs;
    // The copy of a back that the popup shows.
    vorn_engine::NodePtr popup_content;
    std::array<std::string, trophy_count> names;
    // Of the last trophy_progress query.
    int progress_counter = 0;
    int progress_threshold = 0;
    std::array<std::array<int, trophy_stars>, trophy_count> thresholds{};
};
extern trophy_registry_record trophy_registry;

// Once at loading: names, the popup's nodes, thresholds. A trophy without data is logged and
// keeps an empty name; its thresholds read as 0.
void trophies_load();
// Hides the popup and creates its nodes anew (at loading and at every level start).
void trophy_popup_build();
// After the level statistics changed the counter of that kind: records at most one new star
// in `trophy_new` and shows the popup. Kinds outside 0..11 do nothing.
void trophy_check(int kind);
void trophy_popup_show(int kind);
// The level screen's last drawing; the popup hides once its fx has finished.
void trophy_popup_render();
// The profile counter of the kind and the threshold of the star after `trophy` (set into
// progress_counter and progress_threshold); returns the threshold.
int trophy_progress(int kind);
// The kind whose name this is, or -1.
int trophy_kind_of(const std::string& name);
// Releases the nodes (before the engine frees the resources they use).
void trophy_registry_release();
