/*
 * Keeps the phase flags in one global record and reports the calls that would start, update or
 * draw a transition.
 */
#include "standin_transition.h"

#include "standin_record.h"

standin_transition_record screen_transition;

bool transition_reset() {
    screen_transition = standin_transition_record();
    return true;
}

bool transition_active() { return screen_transition.active; }

// Leaves the flags alone, so a transition counts as active only when other code sets it in
// screen_transition.
void start_transition(int) { standin_record("start_transition"); }

void update_transition() { standin_record("update_transition"); }

void transition_draw() { standin_record("transition_draw"); }
