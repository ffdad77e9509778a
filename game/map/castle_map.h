// Screen 18, the castle level map, always over the castle (26): its life cycle, its panels'
// slides, the hidden-parts timer, the help window, the view button and the order in which
// input, frame and drawing hand over to the level buttons, the coins and the hero panels.
#pragma once

#include "countdown_timer.h"
#include "cover_manager.h"
#include "node_instances.h"

#include "vorn_lua.h"
#include "vorn_node.h"

#include <string>

// The script table of the screen.
constexpr const char* castle_map_table = "a18_extra";
// The cover manager and the zone group of the screen.
constexpr const char* castle_map_covers = "a18_extra";

// Open kinds: from the main menu, after a castle level, after an aborted one, from the
// trophy room.
enum castle_map_kind { castle_from_menu = 0, castle_from_level = 1, castle_from_abort = 2, castle_from_trophies = 3 };

struct castle_map_state {
    int kind = 0;
    bool parts_hidden = false;
    countdown_timer parts_timer;
    bool showing = false;
    bool hiding = false;
    countdown_timer slide_timer;
    bool help_pending = false;
    bool help_shown = false;
    bool help_closing = false;
    countdown_timer help_timer;
};
extern castle_map_state castle_map;
extern node_instance_list a18_effects;
extern cover_manager a18_covers;

void A18_Open(int kind);
// Closes the castle too.
void A18_Close();
// Slides the panels in; fast: the castle goes at once.
void A18_Show(bool fast);
void A18_Hide();
void A18_OpenHelp();
void A18_BackClick();
void A18_ViewClick();

// The castle is finished: every upgrade is built.
bool castle_finished();
// a18_extra of the game script; a missing or non-table one reads as nil, logged once per open.
vorn_engine::StackValue castle_map_data();
// A table of a18_extra; a missing or non-table one is logged once per open (nil).
vorn_engine::StackValue castle_map_entry(const std::string& key);
// {x, y} of a18_extra; a missing or non-table one is logged once per open and reads (0, 0).
std::pair<float, float> castle_map_pair(const std::string& key);
// Restarts the node's motion fx from where it is to the point.
void castle_map_move(const vorn_engine::NodePtr& node, const char* fx, const std::pair<float, float>& to);

// What the screen waits for, for a program that plays it: "castle_hero" while a hero waits
// for a click, "upgrade_choice" while the choice takes clicks, "castle" while the castle's
// own view does, "castle_help" while the help takes its close, "castle_map" while the buttons
// take input, empty otherwise.
std::string castle_map_step();

// Drops the nodes (before the engine frees the resources they use).
void castle_map_release();
