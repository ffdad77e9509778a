#include "standin_level_windows.h"
#include "level_screen.h"

#include "level_state.h"
#include "level_win.h"
#include "standin_record.h"
#include "transitions.h"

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

void A4_Open(int context) {
    record(boost::format("A4_Open(%1%)") % context);
    level_suspend(halt_ingame_menu, true);
    level_score_gold_restore();
    start_transition(level_aborted_transition());
}
