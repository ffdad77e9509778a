/*
 * Decides when a tutorial tip is due, holds due tips in a short queue and hands the front one to
 * the tip window. Game code calls tip_check with a tip's number; if the player's flags, the lap,
 * the level's state and the tip's row in trigger_rows all agree, the tip joins the end of the
 * queue in tips. tip_queue_update, called with a context, counts down the front tip's delay, then
 * has tip_queue_take find its target afresh and request the window. tips_load must run first, as
 * it fills the delays and switches that tip_check reads.
 */
#include "tip_manager.h"

#include "game_field.h"
#include "game_globals.h"
#include "level_interface.h"
#include "level_services.h"
#include "level_state.h"
#include "level_stats.h"
#include "player_progress.h"
#include "res_panel.h"
#include "screen_table.h"
#include "task_panel.h"
#include "tip_window.h"
#include "hero_panel.h"
#include "call_record.h"

#include "vorn_log.h"

#include <boost/format.hpp>

#include <algorithm>

// The queue lives in parallel arrays (tip, delay_ms, context, x, y): index 0 is the front and the
// first `count` entries are valid. Whatever lies beyond `count` is stale and must not be read.
tip_manager tips;

namespace {

// The index is the tip's number, used alike by trigger_rows, is_tip and the switch in
// tip_queue_take, so reordering the names would shift every tip's text key: 12 must stay
// TIP_G_TILE. A list shorter than tip_key_count would still compile and leave null pointers at its
// end.
const std::array<const char*, tip_key_count> tip_keys = {
    "TIP_G_CHAIN", "TIP_G_ETILE_1", "TIP_G_ETILE_2", "TIP_G_ETILE_3", "TIP_G_ETILE_4", "TIP_G_CLOUD", "TIP_G_COIN",
    "TIP_G_H01_GER_INFO", "TIP_G_H01_GER_RANK", "TIP_G_OBJECT", "TIP_G_LIGHTNING", "TIP_G_MONOLITH", "TIP_G_TILE",
    "TIP_G_TILE_LITTLE1", "TIP_G_TILE_LITTLE2", "TIP_G_LOCK", "TIP_G_GEM", "TIP_G_2TASK", "TIP_G_SEAL",
    "TIP_G_MONOSIGN", "TIP_G_MONOSIGN2", "TIP_G_TRIGGER_APP", "TIP_G_TRIGGER_APP_ACTION", "TIP_G_MONOOBJ",
    "TIP_G_TASK_MONOLITH", "TIP_G_BOMB", "TIP_G_TRIGGER_ADD_ACTION", "TIP_G_BATTLE_INFO", "TIP_G_BATTLE_SWORD",
    "TIP_G_H02_THE_INFO", "TIP_G_H02_THE_RANK", "TIP_G_TASK_HERO", "TIP_G_CHEST", "TIP_G_TASK_CHEST",
    "TIP_G_BLACKCHIP", "TIP_G_BONUSLEVEL_1", "TIP_G_BONUSLEVEL_2", "TIP_G_MEGAMONO", "TIP_G_TRIGGER_DESTROY_ACTION",
    "TIP_G_PHOENIX", "TIP_G_TASK_PHOENIX", "TIP_G_EYE", "TIP_G_H03_PER_INFO", "TIP_G_H03_PER_RANK",
    "TIP_G_MEGABOMB", "TIP_G_MEDUZA", "TIP_G_MEDUZA2", "TIP_G_DOOR", "TIP_G_KEY", "TIP_G_H04_BEL_INFO",
    "TIP_G_H04_BEL_RANK", "TIP_G_AIDSTONE", "TIP_G_AIDSTONE_DOWN", "TIP_G_H05_HER_INFO", "TIP_G_H05_HER_RANK",
    "TIP_G_H05_HER_LOCK", "TIP_G_H06_ODY_INFO", "TIP_G_H06_ODY_RANK", "TIP_G_H07_JAS_INFO", "TIP_G_H07_JAS_RANK",
    "TIP_G_LAUREAL", "TIP_G_PUZZLE_INFO", "TIP_G_TIMER", "TIP_G_TRIGGER_REMINDER", "TIP_G_TASKS_REMINDER",
    "TIP_G_VIEW", "TIP_G_TELEPORT", "TIP_G_TASK_CHIP", "TIP_G_TASK_AIDSTONE", "TIP_G_TASK_COIN"};

const int element_coin = 35;
const int element_trigger = 46;
const int lightning_kinds[] = {26, 27, 28, 29, 30};
// Task targets lie this far above their slot's place.
const int task_arrow_rise = 65;
// Tip 12 points below its tile, at the tile's lower half.
const int tile_arrow_drop = 27;

// trigger_holds turns each kind into a test; `a`, `b` and `hero` of the row mean what the kind's
// note says and are zero or null where the kind has no use for them.
enum class trigger_kind {
    level,             // the level alone
    chains_from,       // chains at least a
    chains_over,       // chains more than a
    tip_shown,         // tip a's flag cleared
    remainder_in,      // slot 0's remainder from a to b
    no_triggers,       // no trigger element on the board
    triggers_left,     // chains more than a and a trigger element on the board
    no_trigger_monoliths,
    first_hero_rank,   // hero slot 0 present with a rank
    hero_rank,         // slot a holds the named hero with a rank
    coin,              // a coin on the board: the target
    lightning,         // a lightning bonus on the board: the target
    puzzle,
    time_low,          // tip 62
    tasks_reminder,    // tip 64
};

struct tip_trigger {
    int tip;
    trigger_kind kind;
    // Null: any level.
    const char* level;
    // A chain count, a tip's number, a hero slot or a percent of time, depending on `kind`.
    int a, b;
    const char* hero;
};

using k = trigger_kind;
// Each level named is the first of the chapters, in playing order, that holds the tip's subject
// (a tip waiting on another comes no earlier than that one), so that a newcomer meets each tip.
// Tips 14, 66, 67 and 69 have no row: nothing queues them here. Nor have 3 and 13, which
// count the first task's remainder as tiles left, and 40, about a phoenix task: no level of
// ours asks for tiles first or for the phoenix.
const tip_trigger trigger_rows[] = {
    {0, k::level, "level_1_01_weapon", 0, 0, nullptr},
    {7, k::level, "level_1_02_gold", 0, 0, nullptr},
    {9, k::level, "level_1_04_object", 0, 0, nullptr},
    {11, k::level, "level_1_08_gold", 0, 0, nullptr},
    {12, k::level, "level_1_03_gold", 0, 0, nullptr},
    {16, k::level, "level_2_05_gold", 0, 0, nullptr},
    {18, k::level, "level_1_13_gold", 0, 0, nullptr},
    {21, k::level, "level_1_16_gold", 0, 0, nullptr},
    {23, k::level, "level_1_13_gold", 0, 0, nullptr},
    {25, k::level, "level_1_09_gold", 0, 0, nullptr},
    {27, k::level, "level_1_19_battle", 0, 0, nullptr},
    {29, k::level, "level_1_16_gold", 0, 0, nullptr},
    {32, k::level, "level_1_04_object", 0, 0, nullptr},
    {34, k::level, "level_1_08_gold", 0, 0, nullptr},
    {35, k::level, "level_1_06_bonus", 0, 0, nullptr},
    {39, k::level, "level_2_04_gold", 0, 0, nullptr},
    {41, k::level, "level_2_01_weapon", 0, 0, nullptr},
    {42, k::level, "level_1_10_gold", 0, 0, nullptr},
    {44, k::level, "level_2_06_gold", 0, 0, nullptr},
    {45, k::level, "level_2_07_gold", 0, 0, nullptr},
    {47, k::level, "level_2_08_gold", 0, 0, nullptr},
    {49, k::level, "level_1_10_gold", 0, 0, nullptr},
    {52, k::level, "level_1_11_gold", 0, 0, nullptr},
    {53, k::level, "level_1_15_gold", 0, 0, nullptr},
    {55, k::level, "level_1_17_gold", 0, 0, nullptr},
    {56, k::level, "level_1_09_gold", 0, 0, nullptr},
    {58, k::level, "level_4_03_gold", 0, 0, nullptr},
    {60, k::level, "level_castle_normal_03", 0, 0, nullptr},
    {68, k::level, "level_1_11_gold", 0, 0, nullptr},
    {1, k::chains_from, "level_1_01_weapon", 2, 0, nullptr},
    {4, k::chains_from, "level_1_01_weapon", 12, 0, nullptr},
    {5, k::chains_from, "level_1_08_gold", 2, 0, nullptr},
    {15, k::chains_from, "level_1_05_puzzle", 5, 0, nullptr},
    {17, k::chains_over, "level_1_02_gold", 7, 0, nullptr},
    {31, k::chains_over, "level_1_02_gold", 5, 0, nullptr},
    {33, k::chains_over, "level_1_06_bonus", 6, 0, nullptr},
    {37, k::chains_over, "level_2_12_gold", 2, 0, nullptr},
    {65, k::chains_over, "level_1_02_gold", 10, 0, nullptr},
    {2, k::tip_shown, "level_1_03_gold", 1, 0, nullptr},
    {19, k::tip_shown, "level_1_14_gold", 18, 0, nullptr},
    {20, k::tip_shown, "level_1_14_gold", 19, 0, nullptr},
    {24, k::tip_shown, "level_1_15_gold", 23, 0, nullptr},
    {28, k::tip_shown, "level_1_19_battle", 27, 0, nullptr},
    {36, k::tip_shown, "level_1_06_bonus", 35, 0, nullptr},
    {46, k::tip_shown, "level_2_07_gold", 45, 0, nullptr},
    {48, k::tip_shown, "level_2_08_gold", 47, 0, nullptr},
    {51, k::tip_shown, "level_1_17_gold", 49, 0, nullptr},
    {22, k::no_triggers, "level_1_16_gold", 0, 0, nullptr},
    {26, k::no_triggers, "level_1_16_gold", 0, 0, nullptr},
    {63, k::triggers_left, "level_1_16_gold", 5, 0, nullptr},
    {38, k::no_trigger_monoliths, "level_1_16_gold", 0, 0, nullptr},
    {8, k::first_hero_rank, nullptr, 0, 0, nullptr},
    {30, k::hero_rank, nullptr, 1, 0, "h02_the"},
    {43, k::hero_rank, nullptr, 2, 0, "h03_per"},
    {50, k::hero_rank, nullptr, 2, 0, "h04_bel"},
    {54, k::hero_rank, nullptr, 2, 0, "h05_her"},
    {57, k::hero_rank, nullptr, 2, 0, "h06_ody"},
    {59, k::hero_rank, nullptr, 2, 0, "h07_jas"},
    {6, k::coin, nullptr, 0, 0, nullptr},
    {10, k::lightning, nullptr, 0, 0, nullptr},
    {61, k::puzzle, nullptr, 0, 0, nullptr},
    {62, k::time_low, nullptr, 40, 0, nullptr},
    {64, k::tasks_reminder, nullptr, 30, 0, nullptr},
};

// Indexes trigger_rows by tip number, once, at the first call. A tip without a row stays null,
// which callers must check; a second row for the same tip would silently replace the first.
const std::array<const tip_trigger*, tip_key_count>& trigger_of_tip() {
    static const std::array<const tip_trigger*, tip_key_count> rows = [] {
        std::array<const tip_trigger*, tip_key_count> out{};
        for (const tip_trigger& row : trigger_rows) out[static_cast<size_t>(row.tip)] = &row;
        return out;
    }();
    return rows;
}

// What the first task still lacks; it goes below zero if progress passes the target.
int slot0_remainder() { return task_panel.slots[0].target - task_panel.slots[0].progress; }

// The time left in whole percent of the limit; false when the level has no time limit.
bool time_below(int percent) {
    // Without this test an untimed level would divide by zero.
    if (res_panel.time_limit <= 0) return false;
    // The percent is cut to a whole number before comparing: with a limit of 200 and 81 left, 40.5
    // becomes 40, which is not below 40; with 79 left, 39.5 becomes 39 and is.
    return static_cast<int>(res_panel.time_left * 100.0 / res_panel.time_limit) < percent;
}

// With an id the slot must hold that very hero; with null whichever hero is present will do. Both
// need rank 1 or more.
bool hero_ranked(int slot, const char* id) {
    const hero_slot_view hero = heroes_slot_view(slot);
    if (id) return hero.id == id && hero.rank >= 1;
    return hero.present && hero.rank >= 1;
}

// Goes by kind first and board place second: an element of kind 26 in the last row is found before
// one of kind 27 in the first.
field_found lightning_found() {
    for (int kind : lightning_kinds) {
        const field_found found = field_find_element(kind);
        if (found.found) return found;
    }
    return field_found();
}

// Whether the trigger holds; a trigger that finds its target leaves it in `target`.
bool trigger_holds(const tip_trigger& t, field_found& target) {
    // The level is compared before anything else, so the costlier board searches below run for the
    // named level alone.
    if (t.level && level_name != t.level) return false;
    const int chains = level_stats.chains;
    switch (t.kind) {
    case k::level: return true;
    // chains_from includes its bound and chains_over does not: tip 1 with a = 2 holds from the
    // second chain, tip 17 with a = 7 from the eighth.
    case k::chains_from: return chains >= t.a;
    case k::chains_over: return chains > t.a;
    // is_tip is true while a tip is still to be shown, so a cleared flag means the earlier tip is
    // done. This is how tips follow one another: 18, then 19, then 20.
    case k::tip_shown: return !player_progress.is_tip[static_cast<size_t>(t.a)];
    case k::remainder_in: return slot0_remainder() >= t.a && slot0_remainder() <= t.b;
    case k::no_triggers: return field_count_element(element_trigger) == 0;
    case k::triggers_left: return chains > t.a && field_count_element(element_trigger) > 0;
    case k::no_trigger_monoliths: return field_count_trigger_monoliths() == 0;
    case k::first_hero_rank: return hero_ranked(0, nullptr);
    case k::hero_rank: return hero_ranked(t.a, t.hero);
    case k::coin: target = field_find_element(element_coin); return target.found;
    case k::lightning: target = lightning_found(); return target.found;
    case k::puzzle: return level_mode == "puzzle";
    // Tips 62 and 64 both watch the clock but at different marks: with 35 percent left the row of
    // 62 (a = 40) can hold while that of 64 (a = 30) cannot yet.
    case k::time_low:
        return player_progress.level_common > 0 && !level_mode_is({"puzzle", "bonus", "battle"}) && time_below(t.a);
    case k::tasks_reminder:
        return (player_progress.chapter > 0 || player_progress.level_common > 1) &&
               level_mode_is({"normal", "weapon", "object", "crash"}) && time_below(t.a);
    }
    return false;
}

// Once play_lap is above zero, tip_check drops every tip but these two, and these depend on
// extra_num: at 1 both pass, at 2 tip 61 alone, at 3 neither.
bool later_lap_allows(int tip) {
    const int won = player_progress.extra_num;
    return (tip == 60 && won == 1) || (tip == 61 && won <= 2);
}

bool level_over() {
    return level_interface.win_request || level_interface.fail_request || !level_play_enabled;
}

// Overwrites the target of the queue's front entry. When nothing was found the place stored by
// tip_check stays, so the tip still has somewhere to point.
void head_at(const field_found& place) {
    if (!place.found) return;
    tips.x[0] = static_cast<int>(place.x);
    tips.y[0] = static_cast<int>(place.y);
}

// The first cell with a tile of level 1, row by row; clouded cells only when allowed.
field_found first_tile(bool clouds_too) {
    for (int row = 0; row < field_rows; ++row)
        for (int column = 0; column < field_columns; ++column) {
            const field_cell& c = board.cell(column, row);
            // A cloud value of -1 marks a cell without a cloud.
            if (c.exists && c.tile_level == 1 && (clouds_too || c.cloud == -1))
                return {true, static_cast<float>(c.x), static_cast<float>(c.y)};
        }
    return field_found();
}

// Present, not complete and not completing: the slot still asks for work.
bool slot_open(int slot) { return task_panel.present[static_cast<size_t>(slot)] && !task_panel.slots[static_cast<size_t>(slot)].complete; }

// Measured from show_pos: a slot shown at y 300 gets its arrow at 235.
field_found slot_place(int slot) {
    const task_slot& s = task_panel.slots[static_cast<size_t>(slot)];
    return {true, s.show_pos.x, s.show_pos.y - task_arrow_rise};
}

// Has no early exit, so with slots 0 and 2 open the place of slot 2 is returned.
field_found last_open_slot() {
    field_found found;
    for (int slot = 0; slot < task_slot_count; ++slot)
        if (slot_open(slot)) found = slot_place(slot);
    return found;
}

// Pairs a tip about a task with the `kind` of the task slot it points at; tip 24, for one, looks
// for a slot of kind 3.
struct task_tip {
    int tip;
    int kind;
};
const task_tip task_tips[] = {{24, 3}, {31, 10}, {33, 5}, {40, 6}, {67, 8}, {68, 9}, {69, 7}};

// Takes the first present slot of the kind, whether or not its task is complete, unlike
// last_open_slot.
field_found task_slot_of_kind(int kind) {
    for (int slot = 0; slot < task_slot_count; ++slot)
        if (task_panel.present[static_cast<size_t>(slot)] && task_panel.slots[static_cast<size_t>(slot)].kind == kind)
            return slot_place(slot);
    return field_found();
}

void show_tile_tip(int tip, bool clouds_too, float drop) {
    const field_found tile = first_tile(clouds_too);
    tip_request_at(tip, tile.x, tile.y + drop);
}

// Removes the front tip and starts the delay of the next one, so delays run one after another and
// not side by side.
void queue_drop_head() {
    if (tips.count < 2) {
        tips.count = 0;
        return;
    }
    // All five arrays must shift together, or a tip would take its neighbour's delay, context or
    // place. With tips 0, 9, 12 queued, entries 1 and 2 move down and leave 9, 12. A new per-tip
    // array in the queue belongs in this list too.
    for (auto* list : {&tips.tip, &tips.delay_ms, &tips.context, &tips.x, &tips.y})
        std::move(list->begin() + 1, list->begin() + tips.count, list->begin());
    --tips.count;
    countdown_timer_start(tips.delay_timer, tips.delay_ms[0]);
}

}  // namespace

// A number out of range gives an empty string instead of reading past the table.
std::string tip_key_name(int tip) {
    return tip >= 0 && tip < tip_key_count ? tip_keys[static_cast<size_t>(tip)] : std::string();
}

// Tells where a tip comes up: its level (null for any), the tip it waits on or -1, and whether
// entering the level is enough. Without a row, or out of range, the default place is returned.
tip_trigger_place tip_trigger_placed(int tip) {
    const tip_trigger* trigger = tip >= 0 && tip < tip_key_count ? trigger_of_tip()[static_cast<size_t>(tip)] : nullptr;
    if (!trigger) return tip_trigger_place();
    return {trigger->level, trigger->kind == k::tip_shown ? trigger->a : -1, trigger->kind == k::level};
}

// Reads each tip's switch and delay from the script's a8_tips table and empties the queue, whose
// stored delays came from the earlier values.
void tips_load() {
    call_record("tips_load");
    tips.count = 0;
    const vorn_engine::StackValue table = game_script().GetGlobal("a8_tips");
    for (int tip = 0; tip < tip_key_count; ++tip) {
        // If a8_tips itself is no table, it stands in for the entry, so every tip takes the error
        // path below and gets false and a zero delay.
        const vorn_engine::StackValue entry = table.IsTable() ? table.GetField(tip_key_name(tip)) : table;
        if (!entry.IsTable())
            VORN_LOGF(vorn_engine::LOG_ERROR, boost::format("tip [%1%] has no entry in a8_tips") % tip_key_name(tip));
        tips.is_not_off[static_cast<size_t>(tip)] = entry.IsTable() && entry.GetField("is_not_off").ToBool();
        tips.show_pause[static_cast<size_t>(tip)] = entry.IsTable() ? entry.GetField("show_pause").ToInt() : 0;
    }
}

// Dropping the count is enough: old entries are out of reach, and the next tip queued becomes the
// first and restarts the timer.
void tip_queue_reset() {
    call_record("tip_queue_reset");
    tips.count = 0;
}

bool tip_queue_contains(int tip) { return std::find(tips.tip.begin(), tips.tip.begin() + tips.count, tip) != tips.tip.begin() + tips.count; }

bool tip_queue_has_context(int context) {
    return std::find(tips.context.begin(), tips.context.begin() + tips.count, context) != tips.context.begin() + tips.count;
}

int tip_queue_count() { return tips.count; }

// Queues the tip if every gate lets it through, else does nothing, so it may be called again and
// again. `x` and `y` are the place to point at unless the trigger finds its own target; `context`
// names which tip_queue_update call may show it.
void tip_check(int tip, int context, float x, float y) {
    if (tip < 0 || tip >= tip_key_count) return;
    const size_t t = static_cast<size_t>(tip);
    if (player_progress.play_lap > 0 && !later_lap_allows(tip)) return;
    if (tip_is_showing(tip)) return;
    // With tips switched off by the player, those marked is_not_off in the script still pass.
    if (!player_progress.is_show_tips && !tips.is_not_off[t]) return;
    if (!player_progress.is_tip[t]) return;
    // A tip stands in the queue once at most. When the queue is full the tip is dropped, but its
    // flag is untouched, so a later check can queue it.
    if (tip_queue_contains(tip) || tips.count >= tip_queue_capacity) return;
    if (level_over()) return;
    // A queued tip holds the board's input, and it is only taken once the power is over: an
    // armed hero waiting for its board click would wait for ever.
    if (heroes_power_busy()) return;
    const tip_trigger* trigger = trigger_of_tip()[t];
    field_found target;
    if (!trigger || !trigger_holds(*trigger, target)) return;
    const size_t at = static_cast<size_t>(tips.count);
    tips.tip[at] = tip;
    tips.delay_ms[at] = tips.show_pause[t];
    tips.context[at] = context;
    tips.x[at] = target.found ? static_cast<int>(target.x) : static_cast<int>(x);
    tips.y[at] = target.found ? static_cast<int>(target.y) : static_cast<int>(y);
    // The timer belongs to the front tip, so it starts here just when the queue was empty; tips
    // behind it get theirs from queue_drop_head.
    if (++tips.count == 1) countdown_timer_start(tips.delay_timer, tips.delay_ms[0]);
}

// Works on the front tip alone. A front tip of another context holds back all those behind it
// until the update for its own context comes.
void tip_queue_update(int context) {
    if (A8_IsOpen() || screen_is_active(screen_level_start_window) || tips.count == 0 || tips.context[0] != context)
        return;
    if (!countdown_timer_update(tips.delay_timer)) return;
    // The tip leaves the queue after it was taken; if tip_queue_take refuses because the board
    // accepts no input, it stays in front for a later call.
    if (tip_queue_take()) queue_drop_head();
}

// Requests the window for the front tip and returns true, leaving its removal to the caller. It
// reads entry 0 without looking at the count, so the queue must not be empty.
bool tip_queue_take() {
    if (A8_IsOpen() || !level_accepts_input()) return false;
    // A reference, so the choice between 13 and 14 below also rewrites the queue's entry.
    int& tip = tips.tip[0];
    switch (tip) {
    case 1:
    case 2:
    case 4: show_tile_tip(tip, false, 0); return true;
    case 12: show_tile_tip(tip, true, tile_arrow_drop); return true;
    case 13:
    case 14:
        // With two or more left tip 13 is shown; with one or none, tip 14 takes its place and the
        // flag of 13 is cleared, so that tip_check will not let 13 through afterwards.
        if (slot0_remainder() > 1) {
            tip = 13;
        } else {
            tip = 14;
            player_progress.is_tip[13] = false;
        }
        show_tile_tip(tip, true, 0);
        return true;
    // The board may have changed during the delay, so the target is searched again instead of
    // trusting the place stored when the tip was queued.
    case 6: head_at(field_find_element(element_coin)); break;
    case 10: head_at(lightning_found()); break;
    // The trigger of tip 63 counts elements without giving a target, so its place is first found
    // here.
    case 63: head_at(field_find_element(element_trigger)); break;
    case 64: head_at(last_open_slot()); break;
    // Tips about a task point at its slot; a tip absent from task_tips keeps the place given to
    // tip_check.
    default:
        for (const task_tip& t : task_tips)
            if (t.tip == tip) head_at(task_slot_of_kind(t.kind));
    }
    // Both coordinates must be tip_no_target for a window without a pointer; one real coordinate
    // is enough to make it point.
    if (tips.x[0] == tip_no_target && tips.y[0] == tip_no_target)
        tip_request(tip);
    else
        tip_request_at(tip, static_cast<float>(tips.x[0]), static_cast<float>(tips.y[0]));
    return true;
}

// Returns the first match row by row, from column 0 on. Places whose cell does not exist are
// skipped, whatever element is stored there.
field_found field_find_element(int kind) {
    for (int row = 0; row < field_rows; ++row)
        for (int column = 0; column < field_columns; ++column) {
            const field_cell& c = board.cell(column, row);
            if (c.exists && board.element(column, row).kind == kind)
                return {true, static_cast<float>(c.x), static_cast<float>(c.y)};
        }
    return field_found();
}

// Cells and elements share one index per place, which lets a single flat loop check both.
int field_count_element(int kind) {
    int n = 0;
    for (int i = 0; i < field_places; ++i)
        if (board.cells[static_cast<size_t>(i)].exists && board.elements[static_cast<size_t>(i)].kind == kind) ++n;
    return n;
}

// Counts existing cells marked trigger_cell whose monolith_level is 0; tip 38 waits for this to
// reach zero.
int field_count_trigger_monoliths() {
    int n = 0;
    for (const field_cell& c : board.cells)
        if (c.exists && c.monolith_level == 0 && c.trigger_cell) ++n;
    return n;
}
