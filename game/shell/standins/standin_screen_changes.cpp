#include "standin_screen_changes.h"

#include "screen_table.h"
#include "level_state.h"
#include "player_progress.h"
#include "standin_named_screens.h"
#include "standin_record.h"

#include <initializer_list>

int trophy_room_origin = 0;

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

void A23_Open(const std::string& scenes) {
    opens("A23_Open", {23});
    if (scenes != "intro") return;
    player_progress.reel_name = "gamestart";
    standin_intro_begin();
}
void A23_Close() { closes("A23_Close", {23}); }
void A25_Open() { opens("A25_Open", {25}); }
void A25_Close() { closes("A25_Close", {25}); }

