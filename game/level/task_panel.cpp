// The task panel: loading the level's row into the slots, the per-frame step, the win check,
// drawing, the slides and the input gates.
#include "task_panel.h"

#include "level_services.h"
#include "level_state.h"
#include "level_tables.h"
#include "level_interface.h"
#include "menu_panel.h"
#include "call_record.h"

#include "vorn_log.h"

#include <boost/format.hpp>

// Holds the one panel record that the functions here share. tasks_load fills the slots from the
// level's row, packed from index 0, and marks them present; the other steps touch only present
// slots, so before a load they do nothing. tasks_update hands each slot its running total, and a
// mandatory slot that completes calls back into tasks_check_won, which raises the win request.
// tasks_frame lets the mouse reach a slot only while it is open to input.
task_panel_record task_panel;

namespace {

// The entry as the slot takes it; false, logged, for a kind or param the totals cannot hold.
bool read_entry(const vorn_engine::StackValue& row, int i, task_slot_entry& entry) {
    const vorn_engine::StackValue e = row.GetAt(i);
    if (!e.IsTable()) {
        VORN_LOGF(vorn_engine::LOG_WARNING, boost::format("level [%1%]: task %2% is no table, ignored") % level_name % i);
        return false;
    }
    entry.kind = e.GetField("type").ToInt();
    const int num = e.GetField("num").ToInt();
    entry.param = e.GetField("param").ToInt();
    entry.optional = e.GetField("optional").ToBool();
    const vorn_engine::StackValue prize = e.GetField("prize");
    // Without a prize table the entry keeps the zeros tasks_load gave it.
    if (prize.IsTable()) entry.prize = {prize.GetAt(1).ToInt(), prize.GetAt(2).ToInt()};
    const int sub_ids = task_sub_id_count(entry.kind);
    // param is checked only for kinds with sub-ids, where it picks one of the separate totals:
    // with 16 chip colours, 0 to 15 pass and 16 is refused.
    if (!task_kind_valid(entry.kind) || (sub_ids > 0 && (entry.param < 0 || entry.param >= sub_ids))) {
        VORN_LOGF(vorn_engine::LOG_WARNING, boost::format("level [%1%]: task %2% (type %3%, param %4%) ignored") %
                                                level_name % i % entry.kind % entry.param);
        return false;
    }
    // A num of 0 stands for `all`, and the target is then asked of task_all_target; another number
    // is the target itself.
    entry.all = num == 0;
    entry.target = entry.all ? task_all_target(entry.kind) : num;
    return true;
}

// A slot takes input while nothing else is going on and its task is still open.
bool slot_takes_input(const task_slot& slot) {
    if (level_interface.win_request || level_interface.fail_request) return false;
    // A slide runs between stored positions, so a click taken during one would make the slot jump
    // to the new slide's start.
    return interface_is_idle() && !task_slot_moving(slot) && !slot.complete;
}

template <typename Step>
void each_present(Step step) {
    for (int i = 0; i < task_slot_count; ++i)
        if (task_panel.present[i]) step(task_panel.slots[i]);
}

}  // namespace

bool tasks_load() {
    call_record("tasks_load");
    task_panel.loaded = true;
    task_panel.present.fill(false);
    // The totals start from zero, so that nothing counted in an earlier level helps to complete
    // this one's tasks.
    task_panel.totals = task_totals();
    const vorn_engine::StackValue row = level_table_entry("levels_task");
    task_panel.task_count = row.IsTable() ? row.Length() : 0;
    int next = 0;
    // The row counts from 1 and the slots from 0, and `next` moves only for an accepted entry. If
    // the second of three is refused, entries 1 and 3 land in slots 0 and 1, while task_count
    // stays 3. Once four slots are filled the rest of the row is not read.
    for (int i = 1; i <= task_panel.task_count && next < task_slot_count; ++i) {
        task_slot_entry entry{};
        if (!read_entry(row, i, entry)) continue;
        entry.index = next;
        task_slot_load(task_panel.slots[next], entry);
        task_panel.present[next++] = true;
    }
    return true;
}

void tasks_update() {
    each_present([](task_slot& slot) { task_slot_update(slot, task_total_for(slot.kind, slot.param)); });
}

void tasks_frame() {
    if (menu_panel.view_mode) return;
    each_present([](task_slot& slot) {
        if (slot_takes_input(slot)) task_slot_frame(slot);
    });
}

void tasks_render() {
    if (task_panel.loaded) each_present(task_slot_render);
}

void tasks_render_covers() { each_present([](task_slot& slot) { cover_node_render(slot.cover); }); }

void tasks_show() { each_present(task_slot_show); }
void tasks_hide() { each_present(task_slot_hide); }
void tasks_start_show() { tasks_show(); }
void tasks_end_hide() { tasks_hide(); }

void tasks_uncover_all() {
    call_record("tasks_uncover_all");
    each_present([](task_slot& slot) { cover_node_hide(slot.cover); });
}

bool tasks_completion_running() {
    for (int i = 0; i < task_slot_count; ++i)
        if (task_panel.present[i] && task_slot_completion_running(task_panel.slots[i])) return true;
    return false;
}

void tasks_check_won() {
    // One open mandatory slot is enough to hold the win back; optional ones are passed over.
    for (int i = 0; i < task_slot_count; ++i)
        if (task_panel.present[i] && !task_panel.slots[i].optional && !task_panel.slots[i].complete) return;
    level_interface.win_request = true;
    // Puzzle mode also stops play at once; in the other modes this function leaves the flag alone.
    if (level_mode == "puzzle") level_play_enabled = false;
}
