// Screen 34, the temple behind the main menu: sky, pillars, flags, six statues ruined or
// restored, the portal of the stage reached, the select mark and the teleport; story reels
// restore statues and upgrade the portal through temple_run_event.
#pragma once

#include "countdown_timer.h"
#include "node_instances.h"
#include "screen_steps.h"

#include "vorn_delayed_call.h"
#include "vorn_node.h"

#include <array>
#include <string>

constexpr int temple_stages = 7;
constexpr int temple_statues = 6;

enum temple_upgrade_kind { upgrade_statue = 0, upgrade_temple = 1 };
// A temple upgrade goes 0 -> 3, or 0 -> 1 -> 2 -> 3 when it completes the temple.
enum temple_upgrade_phase { phase_portal = 0, phase_teleport_start = 1, phase_teleport_main = 2, phase_end = 3 };

struct temple_record {
    vorn_engine::NodePtr sky, portal_cover, teleport, back;
    std::array<vorn_engine::NodePtr, temple_stages> select_marks, portals;
    std::array<vorn_engine::NodePtr, temple_statues> pillars, flags, statues_ruined, statues_restored;
    bool select_visible = true;
    bool upgrade_running = false;
    int upgrade_kind = upgrade_statue;
    int upgrade_index = 0;
    int upgrade_phase = phase_portal;
    countdown_timer countdown;
    vorn_engine::DelayedCalls delayed_calls;
    node_instance_list effects;
    node_instance_list teleport_effects;
};
extern temple_record temple_state;

void A34_Open();
// Mid-upgrade the upgrade finishes at once (its key written) without waking the reel.
void A34_Close();
// A reel's "temple_event": hide, show, hide_fast, show_fast, hide_select, show_select,
// power_node, statue_upgrade, temple_upgrade; others do nothing. An upgrade with num outside
// 0..5 is logged and wakes the reel at once.
void temple_run_event(const std::string& command, int num);
// Drops the temple's nodes (before the engine frees the resources they use).
void temple_release_nodes();
