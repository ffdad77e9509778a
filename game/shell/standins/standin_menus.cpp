#include "standin_menus.h"

#include "main_menu.h"
#include "menu_blocks.h"
#include "screen_steps.h"
#include "screen_table.h"
#include "standin_named_screens.h"
#include "standin_record.h"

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

// The wait flag each asking screen holds while its question is up.
struct question_wait_entry {
    int kind;
    bool* flag;
};
const question_wait_entry question_waits[] = {
    {7, &profiles_child_open}, {8, &options_child_open}, {12, &main_menu_blocked}, {18, &options_child_open}};
bool* question_wait = nullptr;

bool* wait_flag_of(int kind) {
    for (const question_wait_entry& e : question_waits)
        if (e.kind == kind) return e.flag;
    return nullptr;
}

// A49_Open asked for the card's end; a frame later it comes.
bool name_card_pending = false;

void name_card_done() {
    if (screen_is_active(screen_main_menu)) A2_StartPendingReel();
}

}  // namespace

void A11_Open(int kind, int) {
    standin_record("A11_Open");
    question_wait = wait_flag_of(kind);
    if (question_wait) *question_wait = true;
    standin_screen_show(screen_question);
}

void standin_question_closed() {
    if (question_wait) *question_wait = false;
    question_wait = nullptr;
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
