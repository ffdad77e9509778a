#include "standin_menus.h"

#include "main_menu.h"
#include "map_screen.h"
#include "menu_blocks.h"
#include "reel_player.h"
#include "screen_steps.h"
#include "screen_table.h"
#include "standin_named_screens.h"
#include "standin_record.h"

int main_menu_state = 0;

namespace {

enum from_screen { from_level = 1, from_map = 3, from_logos = 13, from_comics = 23 };

// The hero window's origin; the main menu's teleport starts the menu's pending reel after it.
const int hero_from_teleport = 3;
// After the last chapter's battle.
const int hero_after_last_battle = 2;
int hero_origin = 0;
// Opened by A6_Open: the screen's flags alone (a test, a transition) end nothing.
bool hero_opened = false;

// A49_Open asked for the card's end; a frame later it comes (over the map, in the frame
// after the one it opened in, so that the map is seen blocked for a whole frame).
bool name_card_pending = false;
int name_card_frames = 0;

void name_card_done() {
    if (screen_is_active(screen_map)) {
        map_input_block(map_block_name_card, false);
        A3_Show();
        A3_StartPendingReel();
    } else if (screen_is_active(screen_main_menu)) {
        A2_StartPendingReel();
    }
}

}  // namespace

// The hero window shows nothing yet: it ends at its first frame step, as its closing would.
// After the last battle it names the hero and waits for a click that leads to the main menu.
void A6_Open(const std::string& hero, const std::string&, int origin) {
    standin_record("A6_Open");
    hero_origin = origin;
    if (origin == hero_after_last_battle) {
        standin_screen_show(screen_hero_window);
        standin_screen_title(screen_hero_window, hero);
        return;
    }
    hero_opened = true;
    screen_open(screen_hero_window);
}

void A6_Input() {
    if (hero_origin == hero_after_last_battle) standin_screen_input(screen_hero_window);
}

void A6_Frame() {
    if (hero_origin == hero_after_last_battle) standin_screen_frame(screen_hero_window);
    if (!hero_opened) return;
    hero_opened = false;
    screen_close(screen_hero_window);
    reel_resume();
    if (hero_origin == hero_from_teleport) A2_StartPendingReel();
}

void A6_Render() {
    if (hero_origin == hero_after_last_battle) standin_screen_render(screen_hero_window);
}

void A49_Open(int from) {
    standin_record("A49_Open");
    if (screen_is_active(screen_map)) {
        if (from == 1) {
            A3_StartPendingReel();
            return;
        }
        A3_HideFast();
        map_input_block(map_block_name_card, true);
        screen_open(screen_name_card);
        name_card_pending = true;
        name_card_frames = 1;
    } else if (from == from_level || from == from_map || from == from_logos || from == from_comics) {
        screen_open(screen_name_card);
        name_card_pending = true;
        name_card_frames = 0;
    } else {
        A2_StartPendingReel();
    }
}

void A49_Input() {}

void A49_Frame() {
    if (!name_card_pending) return;
    if (name_card_frames > 0) {
        --name_card_frames;
        return;
    }
    name_card_pending = false;
    screen_close(screen_name_card);
    name_card_done();
}

void A49_Render() {}
