/*
 * Shows the level's number, name and tasks before play, or hands over to the battle intro when
 * level_mode is "battle". Opening picks a window by mode, builds its nodes and starts a pause; the
 * frame step plays two scroll motions, then runs the pause down and arms the continue. Only then
 * does a click or Escape begin the close, and level_start_banner follows when it has ended. Open,
 * input, frame and render each test the mode afresh, so it must not change while the window is up.
 */
#include "level_start_window.h"

#include "level_choose.h"

#include "battle_intro.h"
#include "countdown_timer.h"
#include "dialog_frame.h"
#include "key_sets.h"
#include "level_services.h"
#include "level_state.h"
#include "player_progress.h"
#include "screen_script.h"
#include "screen_steps.h"
#include "screen_table.h"
#include "task_panel.h"
#include "level_interface.h"
#include "call_record.h"

#include "vorn_node_factory.h"
#include "vorn_text_node.h"

#include <boost/format.hpp>

#include <algorithm>
#include <array>
#include <iterator>

bool level_start_dismissed = false;
bool continue_armed = false;

namespace {

struct start_window_row {
    const char* mode;
    // Object levels format %1% with the chapter number.
    const char* window;
    const char* logo;
    const char* task_text;
};

const start_window_row start_rows[] = {
    {"normal", "a35_win_normal", "a35_logo_normal", "notext"},
    {"bonus", "a35_win_bonus", "a35_logo_bonus", "nt_a35_task_bonus"},
    {"weapon", "a35_win_weapon", "a35_logo_weapon", "notext"},
    {"crash", "a35_win_crash", "a35_logo_crash", "notext"},
    {"object", "a35_win_obj%1%", "a35_logo_obj%1%", "notext"},
};

// Chapter indices run from 0 to 6, so names carry the numbers 1 to 7; a chapter of 9 in the
// profile is treated as 6 and gives a35_win_obj7.
const int chapter_last = 6;
// The scroll falls from 50 to 410, past its resting height, and then rises to 380.
const float start_scroll_x = 512, start_scroll_top = 50, start_scroll_drop = 410, start_scroll_rest = 380;
const int motion_restart_all = 1;

struct start_task_slot {
    vorn_engine::TextNodePtr text;
    vorn_engine::NodePtr icon_holder, icon, marker_holder, marker;
    std::string text_utf8;
    // Empty while the slot shows no icon.
    std::string icon_id;
};

dialog_frame start_window;
std::array<start_task_slot, task_slot_count> slots;
vorn_engine::TextNodePtr level_text, name_text, start_continue_text, task_text;
countdown_timer wait_timer;
std::string level_line, name_line;

bool battle() { return level_mode == "battle"; }
int chapter_index() { return std::clamp(player_progress.chapter, 0, chapter_last); }

// A chapter "puzzle" level has no window of its own: it gets the normal one.
const start_window_row& start_row_of(const std::string& mode) {
    const auto found =
        std::find_if(std::begin(start_rows), std::end(start_rows), [&mode](const start_window_row& r) { return mode == r.mode; });
    if (found != std::end(start_rows)) return *found;
    log_missing("level start window for mode " + mode + " (the normal one is shown)");
    return start_rows[0];
}

// The pattern with %1% the chapter number; a pattern without it stays as it is.
std::string chapter_name(const char* pattern) { return format_text(pattern, std::to_string(chapter_index() + 1)); }

// Element 3 of the level's entry in levels_levels; empty (logged once) when any level is missing.
std::string level_name_key() {
    const std::string chapter = chapter_name("chapter_%1%");
    const vorn_engine::StackValue levels = screen_table("levels_levels");
    const vorn_engine::StackValue table = levels.IsTable() ? levels.GetField(chapter) : levels;
    const vorn_engine::StackValue list = table.IsTable() ? table.GetField("levels") : table;
    // Lua lists count from 1, so level_common 0 reads entry 1. A missing table higher up is passed
    // on unchanged, and the one test below catches it.
    const vorn_engine::StackValue entry = list.IsTable() ? list.GetAt(player_progress.level_common + 1) : list;
    if (entry.IsTable()) return entry.GetAt(3).ToString();
    log_missing((boost::format("levels_levels.%1%.levels[%2%]") % chapter % (player_progress.level_common + 1)).str());
    return std::string();
}

std::string text_of(const char* table, const std::string& key) {
    const std::string text = screen_text(table, key.c_str());
    if (text.empty()) log_missing(std::string("texts.") + table + "." + key);
    return text;
}

void set_text(const vorn_engine::TextNodePtr& node, const std::string& text) {
    if (node) node->SetTextUtf8(text);
}

// Works in two passes: each slot first gets default nodes and empty strings, then those with a
// task are filled, so nothing of the last level stays in an unused slot. It hangs the nodes on
// start_window.frame and so has to run after dialog_begin_open.
void build_task_slots() {
    for (size_t i = 0; i < slots.size(); ++i) {
        start_task_slot& slot = slots[i];
        const int n = static_cast<int>(i) + 1;
        slot.text_utf8.clear();
        slot.icon_id.clear();
        slot.text = vorn_engine::GetTextNode((boost::format("nt_a35_task_text_%1%") % n).str());
        slot.icon_holder = vorn_engine::GetNodeByName((boost::format("a35_task_icon_main_%1%") % n).str());
        slot.marker_holder = vorn_engine::GetNodeByName((boost::format("a35_task_sub_main_%1%") % n).str());
        slot.icon = vorn_engine::GetNodeByName("empty");
        slot.marker = vorn_engine::GetNodeByName("a35_task_sub");
    }
    // The smaller count keeps the index inside `slots` should the panel hold more tasks than there
    // are slots.
    const int tasks = std::min(task_panel.task_count, task_slot_count);
    for (int i = 0; i < tasks; ++i) {
        if (!task_panel.present[i]) continue;
        start_task_slot& slot = slots[i];
        const task_slot& task = task_panel.slots[i];
        slot.text_utf8 = task.description;
        set_text(slot.text, slot.text_utf8);
        // On a bonus level the first task shows a chest in place of the panel's icon. Other icons
        // are cloned, so the panel keeps its own node; a task without an icon stays with the
        // "empty" one.
        const bool chest = i == 0 && level_mode == "bonus";
        if (chest)
            slot.icon = vorn_engine::GetNodeByName("g_int_task_icon_chest");
        else if (task.icon)
            slot.icon = task.icon->Clone(true);
        slot.icon->SetPosition(0, 0, true);
        slot.icon_id = slot.icon->GetId();
        slot.icon_holder->AddChild(slot.icon, false);
        slot.marker_holder->AddChild(slot.marker, false);
    }
    for (start_task_slot& slot : slots) {
        start_window.frame->AddChild(slot.text, false);
        start_window.frame->AddChild(slot.icon_holder, false);
        start_window.frame->AddChild(slot.marker_holder, false);
    }
}

void window_frame() {
    // Both values are taken before dialog_frame_step changes them. The passage from phase 0 to 1
    // shows only by comparing before and after, and so the second motion is started once and not
    // in every frame.
    const bool was_appearing = start_window.appearing;
    const int phase = start_window.appear_phase;
    dialog_frame_step(start_window);
    // The second appear animation lifts the scroll from where the first let it fall.
    if (was_appearing && phase == 0 && start_window.appear_phase == 1 && start_window.frame->GetFx()) {
        const vorn_engine::LuaVector at = start_window.frame->GetPosition();
        start_window.frame->GetFx()->StartMode(at.x, at.y, start_scroll_x, start_scroll_rest, motion_restart_all);
    }
    // The pause runs down only while the window stands still; none of it is used up by the appear
    // animation.
    if (start_window.closing || start_window.appearing || continue_armed) return;
    if (!countdown_timer_update(wait_timer)) return;
    continue_armed = true;
    if (start_continue_text) start_continue_text->StartFx("a35_con_app");
}

void window_input() {
    if (start_window.appearing || start_window.closing || !continue_armed) return;
    // Releases count, not presses, and a click anywhere will do, as no button is involved.
    if (keys_click.AnyReleased() || keys_cancel.AnyReleased()) A35_StartClose();
}

}  // namespace

void A35_Open() {
    call_record("A35_Open");
    // Reset ahead of the battle branch, so both kinds of start begin undismissed.
    level_start_dismissed = false;
    if (battle()) {
        battle_intro_build();
        return;
    }
    const start_window_row& row = start_row_of(level_mode);
    const std::string window = chapter_name(row.window);
    const std::string logo = chapter_name(row.logo);
    dialog_switches switches;
    switches.frame_node = window.c_str();
    switches.logo_node = logo.c_str();
    switches.shadow_node = "empty";
    switches.cancel_zone = "";
    switches.unload_group = "35";
    dialog_begin_open(start_window, screen_level_start_window, window_kind::wk_scroll, switches);
    // The two names point into strings that end with this function, while start_window lives on
    // with its switches. Clearing them keeps a later step from reading freed text.
    start_window.switches.frame_node = start_window.switches.logo_node = nullptr;
    task_text = vorn_engine::GetTextNode(row.task_text);
    build_task_slots();
    start_continue_text = vorn_engine::GetTextNode("nt_a35_continue");
    level_text = vorn_engine::GetTextNode("nt_a35_level");
    const int chapter_number = chapter_index() + 1;
    // The text shows the number counted from 1, while chapter_level_number is given the index from
    // 0: a chapter of 2 is shown as 3 and passed as 2.
    level_line = format_text(text_of("a35_levelstart", "level"),
                             {std::to_string(chapter_number),
                              std::to_string(chapter_level_number(chapter_number - 1, player_progress.level_common))});
    set_text(level_text, level_line);
    name_text = vorn_engine::GetTextNode("nt_a35_name");
    const std::string key = level_name_key();
    // Without a key the lookup is skipped: level_name_key has already logged the gap, and text_of
    // would log it again under an empty name.
    name_line = key.empty() ? std::string() : text_of("g_int_common", key);
    set_text(name_text, name_line);
    const vorn_engine::StackValue table = screen_table("a35_levelstart");
    // Without the table the pause is 0, so missing data does not hold up the continue.
    countdown_timer_start(wait_timer, table.IsTable() ? table.GetField("pause_continue").ToInt() : 0);
    continue_armed = false;
    if (start_continue_text) start_continue_text->StartFx("noalpha");
    // The nodes are converted to one pointer type because the loop's list needs it. A missing one
    // is skipped and the others are still attached.
    for (const vorn_engine::NodePtr& node :
         {vorn_engine::NodePtr(level_text), vorn_engine::NodePtr(name_text), vorn_engine::NodePtr(start_continue_text),
          vorn_engine::NodePtr(task_text)})
        if (node) start_window.frame->AddChild(node, false);
    start_window.on_closed = &level_start_banner;
    dialog_show(start_window);
    // Sets the path of the first motion, from 50 to 410; window_frame gives the second its path
    // when the phase changes.
    if (start_window.frame->GetFx())
        start_window.frame->GetFx()->StartMode(start_scroll_x, start_scroll_top, start_scroll_x, start_scroll_drop, motion_restart_all);
}

level_start_view level_start_shown() {
    level_start_view view;
    view.level = level_line;
    view.name = name_line;
    for (size_t i = 0; i < slots.size(); ++i) {
        view.tasks[i] = slots[i].text_utf8;
        view.icons[i] = slots[i].icon_id;
    }
    view.window = start_window.frame ? start_window.frame->GetId() : std::string();
    view.logo = start_window.logo ? start_window.logo->GetId() : std::string();
    return view;
}

void A35_StartClose() {
    // Turns true as the closing begins, while the window can still be seen; on_closed comes later.
    level_start_dismissed = true;
    dialog_begin_close(start_window);
}

void level_start_window_release() {
    dialog_release(start_window);
    // Fresh slots replace the old ones, which drops their node pointers and clears the texts and
    // icon names that level_start_shown reports.
    slots.fill(start_task_slot());
    level_text.reset();
    name_text.reset();
    start_continue_text.reset();
    task_text.reset();
    // Called whatever the mode, since the mode may have changed since the battle intro was built.
    battle_intro_release();
}

void A35_Input() {
    if (battle())
        battle_intro_input();
    else
        window_input();
}

void A35_Frame() {
    if (battle())
        battle_intro_frame();
    else
        window_frame();
}

void A35_Render() {
    if (battle())
        battle_intro_render();
    else if (start_window.frame)
        vorn_engine::UpdateAndRenderNode(start_window.frame);
}
