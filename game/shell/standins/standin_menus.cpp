#include "standin_menus.h"

#include "screen_table.h"
#include "standin_record.h"

int main_menu_state = 0;
bool level_start_window_closing = false;

void A50_Open() {
    standin_record("A50_Open");
    screen_open(screen_pause);
}

void A5_StartClose() {
    standin_record("A5_StartClose");
    screen_close(screen_options);
}
