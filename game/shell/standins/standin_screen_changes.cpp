#include "standin_screen_changes.h"

#include "screen_table.h"
#include "level_state.h"
#include "player_progress.h"
#include "standin_named_screens.h"
#include "standin_record.h"

#include <initializer_list>

int gallery_return_battle = 0;

namespace {

void opens(const char* call, std::initializer_list<int> screens) {
    standin_record(call);
    for (int n : screens) standin_screen_show(n);
}

void closes(const char* call, std::initializer_list<int> screens) {
    standin_record(call);
    for (int n : screens) standin_screen_hide(n);
}

}  // namespace

void A31_Close() { closes("A31_Close", {31}); }

void A23_Open(const std::string& scenes) {
    opens("A23_Open", {23});
    if (scenes != "intro") return;
    player_progress.reel_name = "gamestart";
    standin_intro_begin();
}
void A23_Close() { closes("A23_Close", {23}); }

