// Task events into the running totals, forwarded to the statistics, and the board's queries.
#include "task_panel.h"

#include "level_services.h"
#include "level_state.h"
#include "level_stats.h"
#include "call_record.h"

#include "vorn_log.h"

#include <boost/format.hpp>

namespace {

// Takes in what happens on the board as events of a kind, an amount and a sub-id, adds them to the
// totals in the shared task_panel and passes them to the level statistics. An event is checked
// before it is counted, because the sub-id indexes the totals directly. The queries read the same
// totals and the task slots; the slots are only read here, so counting an event changes no slot by
// itself.
const int monoliths_cleared_total = 1000;

// A count of 0 means the kind is not split, and then any sub-id passes, even -1. With a count of
// 5, only 0 to 4 pass.
bool sub_id_valid(int kind, int sub_id) {
    const int count = task_sub_id_count(kind);
    return count == 0 || (sub_id >= 0 && sub_id < count);
}

void count_into_totals(int kind, int amount, int sub_id) {
    task_totals& t = task_panel.totals;
    if (kind == task_chip) {
        t.chips[sub_id] += amount;
    } else if (kind == task_hero) {
        t.heroes[sub_id] += amount;
    } else if (kind == task_monolith || kind == task_monolith_extra || kind == task_meduza) {
        // Three kinds share this total. A meduza is also counted under its own kind, so an event
        // of 2 raises both totals by 2.
        t.monoliths += amount;
        if (kind == task_meduza) t.by_kind[kind] += amount;
    } else {
        t.by_kind[kind] += amount;
    }
}

// The mode conditions hold back the statistics only; the totals have already taken the event.
void forward_to_stats(int kind, int amount, int sub_id) {
    const bool castle = castle_level_flag && !gallery_battle_flag;
    switch (kind) {
        case task_tile: if (level_mode != "weapon") level_stats_tiles_add(amount); break;
        case task_goal: if (level_mode == "normal" && !castle) level_stats_gems_add(amount); break;
        case task_monolith:
        case task_monolith_extra: level_stats_monoliths_add(amount); break;
        case task_chest: if (level_mode != "battle") level_stats_chests_add(amount); break;
        case task_phoenix: if (level_mode == "normal") level_stats_phoenix_add(amount); break;
        case task_coin: level_stats_coins_add(amount); break;
        case task_chip: level_stats_chips_add(amount); break;
        case task_hero:
            // Counts one firing per event and ignores the amount; sub-id 0 is recorded as help as
            // well.
            level_stats_hero_fired();
            if (sub_id == 0) level_stats_help_used();
            break;
        case task_bomb: level_stats_bombs_add(amount); break;
        case task_meduza:
            level_stats_meduza_add(amount);
            level_stats_monoliths_add(amount);
            break;
        case task_cloud: level_stats_clouds_add(amount); break;
        case task_weapon: level_stats_weapon_add(amount); break;
        case task_lightning: level_stats_lightning_add(amount); break;
        default: break;
    }
}

// A slot of the kind that is neither complete nor finished, matching the sub-id where the
// kind counts sub-ids apart.
const task_slot* first_open_slot(int kind, int sub_id) {
    for (int i = 0; i < task_slot_count; ++i) {
        const task_slot& slot = task_panel.slots[i];
        // The lowest matching index wins when several slots of a kind are open.
        if (!task_panel.present[i] || slot.kind != kind || slot.complete || slot.finished) continue;
        if (task_sub_id_count(kind) > 0 && slot.param != sub_id) continue;
        return &slot;
    }
    return nullptr;
}

}  // namespace

// Events of an unknown kind or with a sub-id outside the kind's totals are logged and dropped.
void task_progress_event(int kind, int amount, int sub_id) {
    call_record((boost::format("task_progress_event(%1%, %2%, %3%)") % kind % amount % sub_id).str().c_str());
    // The kind is tested first, so sub_id_valid is not asked about an unknown one.
    if (!task_kind_valid(kind) || !sub_id_valid(kind, sub_id)) {
        VORN_LOGF(vorn_engine::LOG_WARNING,
                  boost::format("task event (%1%, %2%, %3%) ignored: no such kind or sub-id") % kind % amount % sub_id);
        return;
    }
    count_into_totals(kind, amount, sub_id);
    forward_to_stats(kind, amount, sub_id);
}

int task_total_for(int kind, int param) {
    const task_totals& t = task_panel.totals;
    if (kind == task_chip || kind == task_hero) {
        if (!sub_id_valid(kind, param)) return 0;
        return kind == task_chip ? t.chips[param] : t.heroes[param];
    }
    // Includes extra monoliths and meduzas: after 3 monoliths and 2 meduzas this gives 5, while
    // the meduza kind gives 2.
    if (kind == task_monolith) return t.monoliths;
    return task_kind_valid(kind) ? t.by_kind[kind] : 0;
}

bool tasks_has_open(int kind, int sub_id) { return first_open_slot(kind, sub_id) != nullptr; }

int tasks_remaining(int kind, int sub_id) {
    const task_slot* slot = first_open_slot(kind, sub_id);
    // Covers the first open slot, not a sum over slots: target 10 with progress 7 gives 3. With no
    // open slot the result is 0.
    return slot ? slot->target - slot->progress : 0;
}

// Absent slots are passed over, so a panel without any task counts as complete.
bool tasks_all_complete() {
    for (int i = 0; i < task_slot_count; ++i)
        if (task_panel.present[i] && !task_panel.slots[i].complete && !task_panel.slots[i].finished) return false;
    return true;
}

// Overwrites the total instead of adding to it, so 12 becomes 1000, and later monolith events
// count on from there. The statistics are not told.
void tasks_monoliths_cleared() { task_panel.totals.monoliths = monoliths_cleared_total; }
