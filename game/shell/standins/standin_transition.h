// Stand-in for the screen transitions: only the phase flags the dispatch reads, and the
// calls it makes, reported by name.
#pragma once

struct standin_transition_record {
    // The start phase runs; no screen gets input meanwhile.
    bool active = false;
    bool ending = false;
};

extern standin_transition_record screen_transition;

bool transition_reset();
bool transition_active();
void start_transition(int kind);
void update_transition();
void transition_draw();
