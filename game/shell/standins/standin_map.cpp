#include "standin_map.h"

#include "screen_table.h"
#include "standin_named_screens.h"
#include "standin_record.h"
#include "transition_kinds.h"
#include "transitions.h"

reel_state_record reel_state;

namespace {


}  // namespace

void reel_start(const std::string&) {
    standin_record("reel_start");
    screen_open(screen_reel);
    reel_state.reel_active = true;
    reel_state.a3_forb = "all";
}

void reel_stop() {
    standin_record("reel_stop");
    screen_close(screen_reel);
    reel_state.reel_active = false;
    reel_state.a3_forb.clear();
}

// The intro waits for the new player's difficulty and then leads to the menu.
void reel_resume() {
    standin_record("reel_resume");
    if (screen_is_active(screen_comics)) start_transition(transition_comics_to_menu);
}

void A34_Open() {
    standin_record("A34_Open");
    standin_screen_show(screen_temple);
}

void A34_Close() {
    standin_record("A34_Close");
    standin_screen_hide(screen_temple);
}
