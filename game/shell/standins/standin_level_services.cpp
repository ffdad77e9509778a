#include "standin_level_services.h"

#include "level_state.h"
#include "standin_panels.h"
#include "level_stats.h"
#include "standin_record.h"

#include <boost/format.hpp>

#include <algorithm>

standin_level_answers standin_answers;
weapon_cell_list weapon_cells;

namespace {

// The call and its arguments, as the record shows it.
template <typename... Args>
void record(const char* pattern, Args... args) {
    boost::format line(pattern);
    (void)std::initializer_list<int>{(line % args, 0)...};
    standin_record(line.str().c_str());
}

}  // namespace

bool level_view_mode() { return menu_panel.view_mode; }

void trophy_check(int kind) { record("trophy_check(%1%)", kind); }

void collect_effects(int kind, int amount, float x, float y, int extra, int column, int row) {
    record("collect_effects(%1%, %2%, %3%, %4%, %5%, %6%, %7%)", kind, amount, x, y, extra, column, row);
}
void res_panel_score_add(int kind, int amount, float x, float y, int extra) {
    record("res_panel_score_add(%1%, %2%, %3%, %4%, %5%)", kind, amount, x, y, extra);
}
void res_panel_cell_event_noop(int kind, int amount, float x, float y) {
    record("res_panel_cell_event_noop(%1%, %2%, %3%, %4%)", kind, amount, x, y);
}
void res_panel_value_event_noop(int, int, float, float, int) {}
void weapon_panel_event_noop(int, float, float) {}

// Once the list is full every further push overwrites its last entry, which the list's
// readers (the first `count` entries) never see.
void res_panel_queue_push(int column, int row) {
    weapon_cells.cells[weapon_cells.count] = {column, row};
    weapon_cells.count = std::min(weapon_cells.count + 1, weapon_cell_capacity - 1);
}

void standin_level_services_reset() {
    standin_answers = standin_level_answers();
    level_stats = level_stats_record();
    weapon_cells = weapon_cell_list();
    level_state_reset();
    turns_left = 0;
}
