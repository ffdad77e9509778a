#include "standin_menus.h"

#include "key_sets.h"
#include "main_menu.h"
#include "minigame_screen.h"
#include "menu_blocks.h"
#include "screen_steps.h"
#include "screen_table.h"
#include "standin_named_screens.h"
#include "standin_record.h"
#include "transitions.h"

#include "input.h"

int main_menu_state = 0;
bool level_start_window_closing = false;

namespace {

enum from_screen { from_level = 1, from_map = 3, from_logos = 13, from_comics = 23 };

// A window over the main menu: it blocks the menu while it is up.
void menu_window(const char* call, int screen) {
    standin_record(call);
    main_menu_blocked = true;
    standin_screen_show(screen);
}

// A49_Open asked for the card's end; a frame later it comes.
bool name_card_pending = false;

void name_card_done() {
    if (screen_is_active(screen_main_menu)) A2_StartPendingReel();
}

}  // namespace

void A5_StartClose() {
    standin_record("A5_StartClose");
    standin_screen_hide(5);
}

void options_window_open() { menu_window("options_window_open", 5); }
void profiles_window_open(int) { menu_window("profiles_window_open", 9); }
// The question window: Enter answers yes, Escape or a click no. The mini-game's questions
// hold its input while they are up.
static int question_kind = 0;

void A11_Open(int kind, int) {
    question_kind = kind;
    if (kind == qk_p_menu || kind == qk_p_solve) p_main.question_open = true;
    menu_window("A11_Open", 11);
}

void A11_Input() {
    static const vorn_engine::KeyGroup enter = key_group({platform::HGEK_ENTER});
    if (transition_busy()) return;
    const bool yes = enter.AnyReleased();
    if (!yes && !keys_cancel.AnyReleased() && !keys_click.AnyReleased()) return;
    standin_screen_hide(screen_question);
    main_menu_blocked = false;
    if (question_kind == qk_p_menu || question_kind == qk_p_solve) minigame_question_closed(question_kind, yes);
}
void A31_Open(int, bool by_idle) { menu_window(by_idle ? "A31_Open by idle" : "A31_Open", 31); }

void hidden_window_open() {
    standin_record("hidden_window_open");
    standin_screen_show(47);
}

void A6_Open(const std::string&, const std::string&, int) { standin_record("A6_Open"); }

void A49_Open(int from) {
    standin_record("A49_Open");
    if (from == from_level || from == from_map || from == from_logos || from == from_comics) {
        screen_open(screen_name_card);
        name_card_pending = true;
    } else {
        A2_StartPendingReel();
    }
}

void A49_Input() {}

void A49_Frame() {
    if (!name_card_pending) return;
    name_card_pending = false;
    screen_close(screen_name_card);
    name_card_done();
}

void A49_Render() {}
