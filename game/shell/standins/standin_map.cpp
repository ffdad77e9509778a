/*
 * Opens and closes the temple's screen flags and answers the reels' temple commands.
 */
#include "standin_map.h"

#include "reel_player.h"
#include "screen_table.h"
#include "standin_named_screens.h"
#include "standin_record.h"

void A34_Open() {
    standin_record("A34_Open");
    standin_screen_show(screen_temple);
}

void A34_Close() {
    standin_record("A34_Close");
    standin_screen_hide(screen_temple);
}

void temple_run_event(const std::string&, int) {
    standin_record("temple_run_event");
    // Whatever the command, the reel goes on at once, since no animation here would end its wait.
    reel_resume();
}
