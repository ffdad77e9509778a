#include "standin_menus.h"

#include "main_menu.h"
#include "map_screen.h"
#include "menu_blocks.h"
#include "screen_table.h"
#include "standin_named_screens.h"
#include "standin_record.h"

#include "vorn_input.h"

#include <cmath>

int main_menu_state = 0;

namespace {

// A window over the main menu: it blocks the menu while it is up.
void menu_window(const char* call, int screen) {
    standin_record(call);
    main_menu_blocked = true;
    standin_screen_show(screen);
}

// The view mode over the map: opened by idleness it ends at the first move of the mouse.
const int owner_map = 1;
int view_mode_owner = 0;
bool view_mode_by_idle = false;
float view_mode_x = 0, view_mode_y = 0;

}  // namespace

void A31_Open(int owner, bool by_idle) {
    view_mode_owner = owner;
    view_mode_by_idle = by_idle;
    vorn_engine::GetMousePos(&view_mode_x, &view_mode_y);
    if (owner != owner_map) {
        menu_window(by_idle ? "A31_Open by idle" : "A31_Open", screen_view_mode);
        return;
    }
    standin_record(by_idle ? "A31_Open by idle" : "A31_Open");
    map_input_block(map_block_view_mode, true);
    A3_Hide();
    standin_screen_show(screen_view_mode);
}

bool view_mode_mouse_moved() {
    if (!view_mode_by_idle) return false;
    float x = 0, y = 0;
    vorn_engine::GetMousePos(&x, &y);
    return static_cast<int>(std::fabs(x - view_mode_x)) > 1 || static_cast<int>(std::fabs(y - view_mode_y)) > 1;
}

void view_mode_end() {
    if (view_mode_owner != owner_map) return;
    view_mode_owner = 0;
    map_input_block(map_block_view_mode, false);
    A3_Show();
}

void hidden_window_open() {
    standin_record("hidden_window_open");
    standin_screen_show(47);
}
