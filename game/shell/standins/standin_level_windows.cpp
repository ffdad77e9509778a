#include "standin_level_windows.h"

#include "level_state.h"
#include "menu_blocks.h"
#include "screen_table.h"
#include "standin_named_screens.h"
#include "standin_record.h"

#include <boost/format.hpp>

standin_windows_record standin_windows;

namespace {


void record(const boost::format& call) { standin_record(call.str().c_str()); }

}  // namespace

void tip_queue_reset() { standin_record("tip_queue_reset"); }
void tip_queue_update(int context) { record(boost::format("tip_queue_update(%1%)") % context); }
void tip_check(int tip, int context, float, float) { record(boost::format("tip_check(%1%, %2%)") % tip % context); }
bool tip_queue_has_context(int) { return standin_windows.tip_waiting; }
int tip_queue_count() { return standin_windows.tip_waiting ? 1 : 0; }
bool A8_IsOpen() { return standin_windows.tip_window_open; }
void A44_OpenLevelPages(const std::string& level) { record(boost::format("A44_OpenLevelPages(%1%)") % level); }
void trophy_popup_build() { standin_record("trophy_popup_build"); }
void trophy_popup_render() { standin_record("trophy_popup_render"); }

void A44_Open() {
    standin_record("A44_Open");
    if (screen_is_active(screen_ingame_menu))
        ingame_menu_blocked = true;
    else
        level_suspend(halt_help, true);
    standin_screen_show(screen_game_help);
}

void standin_help_closed() {
    ingame_menu_blocked = false;
    level_suspend(halt_help, false);
}
