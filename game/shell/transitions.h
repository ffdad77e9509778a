// Screen transitions: the changes of scene go through one transition at a time. A start
// effect covers the screen, the transition's kind then closes and opens screens (or quits),
// and an end effect uncovers it again.
#pragma once

#include "vorn_node.h"

struct screen_transition_record {
    // The start phase runs.
    bool active = false;
    // The end phase runs.
    bool ending = false;
    // Of the transition last started; kept after it is over.
    int kind = 0;
    // Of the current phase; kept, not drawn, once the transition is over.
    vorn_engine::NodePtr effect_node;
};

extern screen_transition_record screen_transition;

// A phase whose effect has not ended after this much frame time ends anyway.
constexpr float transition_phase_limit_s = 10.0f;

// Idle; always true.
bool transition_reset();
// Either phase runs; screens ignore their input meanwhile.
bool transition_busy();
// The start phase runs; no screen gets input meanwhile.
bool transition_active();
// The kind while busy, else -1.
int transition_kind();
// Starts a transition of kind 0 to 45; a request while one runs, or for a kind the game
// does not have, is dropped.
void start_transition(int kind);
// Once per frame, before the screens' frame steps: the switch when the start effect has run
// out, the end when the end effect has.
void update_transition();
// Once per frame, over every screen but the pause screen: advances and draws the effect.
void transition_draw();
// Drops the last effect node before the engine frees the resources it uses.
void transition_release_node();
