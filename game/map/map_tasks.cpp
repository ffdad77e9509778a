// The map's task row: tasks, slots, gain display and counting, the reels' task operations and
// the task info window.
#include "map_tasks.h"

#include "countdown_timer.h"
#include "game_globals.h"
#include "hit_zones.h"
#include "id_tables.h"
#include "key_sets.h"
#include "level_state.h"
#include "map_screen.h"
#include "menu_gui.h"
#include "player_progress.h"
#include "screen_script.h"
#include "res_panel.h"
#include "call_record.h"

#include "vorn_image_node.h"
#include "vorn_log.h"
#include "vorn_node_factory.h"
#include "vorn_sound.h"
#include "vorn_text_node.h"

#include <boost/bind/bind.hpp>
#include <boost/format.hpp>

#include <algorithm>
#include <array>
#include <utility>

namespace {

// Keeps the row of gathering tasks in step with the profile and animates the differences. A place
// is a position in the row and a slot is a set of nodes; place_slot links them, so a task can move
// along the row without its nodes being rebuilt. The profile stores the task by place and the
// gathered amount by resource, while each slot holds a shown progress that counts up to that
// amount frame by frame. Tasks must be read before the slots are built. A pending gain is played
// first and holds back counting and deletion until its timer ends.
const int gain_delay_ms = 1000;
const int delete_move_ms = 500;
const int resinfo_close_ms = 350;
// The time between two counting steps of a bar.
const int count_step_ms = 50;
const int gold_resource = 0;

using point = std::pair<float, float>;

std::array<map_task, map_task_capacity> tasks;
int task_count = 0;
std::array<map_slot, map_places> slots;
// The slot at each place, -1 for none. With three tasks it is {0, 1, 2, -1}; deleting the first
// makes it {1, 2, -1, -1}.
std::array<int, map_places> place_slot = {-1, -1, -1, -1};
std::array<point, map_places> shown_pos, hidden_pos;
point icon_pos;
float gain_text_dx = 0, gain_text_dy = 0;

struct slot_nodes {
    vorn_engine::NodePtr slot, complete, icon, cover;
    vorn_engine::ImageNodePtr bar;
};
std::array<slot_nodes, map_places> nodes;
// The bar's texture rectangle as its descriptor gives it: the full bar.
float bar_left = 0, bar_top = 0, bar_right = 0, bar_bottom = 0;
vorn_engine::TextNodePtr gain_text;

// The gain of the level just won, held back until its timer ends; task stays -1 when no slot
// collects the level's resource.
struct gain_record {
    bool on = false;
    int task = -1;
    int amount = 0;
    countdown_timer timer;
} gain;

// The place whose slot is sliding out; map_task_compact reads it when the timer ends.
struct deletion_record {
    bool moving = false;
    int place = -1;
    countdown_timer timer;
} deletion;

// During closing open stays true, so the window is still drawn and still holds the input until its
// fx has had its time.
struct resinfo_record {
    bool open = false;
    bool closing = false;
    countdown_timer timer;
    vorn_engine::NodePtr window;
    vorn_engine::Gui::ButtonPtr ok;
} resinfo;

bool task_valid(int task) { return task >= 0 && task < map_task_capacity; }
bool slot_valid(int slot) { return slot >= 0 && slot < map_places; }

// A reference into the profile, so writing to it changes the saved amount. It is kept by resource:
// two tasks with the same resource share one count.
int& gathered(int task) { return player_progress.res_cur[static_cast<size_t>(tasks[task].resource_id)]; }

// A need of 0 or less is met by nothing at all: its adds are capped at 0.
int need_cap(int task) { return std::max(tasks[task].need, 0); }

vorn_engine::StackValue map_field(const char* key) {
    const vorn_engine::StackValue map = screen_table(map_table);
    return map.IsTable() ? map.GetField(key) : map;
}

point pair_of(const vorn_engine::StackValue& pair) {
    if (!pair.IsTable()) return {0.0f, 0.0f};
    return {static_cast<float>(pair.GetAt(1).ToNumber()), static_cast<float>(pair.GetAt(2).ToNumber())};
}

void read_places(const char* key, std::array<point, map_places>& into) {
    const vorn_engine::StackValue list = map_field(key);
    // Script lists start at 1, so place 0 reads entry 1. A missing list or pair gives 0, 0.
    for (int p = 0; p < map_places; ++p) into[p] = list.IsTable() ? pair_of(list.GetAt(p + 1)) : point(0.0f, 0.0f);
}

// texts[table][key] or texts[table][sub][key] of the engine's state; empty when missing.
std::string engine_text(std::initializer_list<const char*> path, const std::string& key) {
    vorn_engine::StackValue value = vorn_engine::LuaState::Instance().GetGlobal("texts");
    for (const char* step : path) {
        if (!value.IsTable()) return std::string();
        value = value.GetField(step);
    }
    return value.IsTable() ? value.GetField(key).ToString() : std::string();
}

void slide(const vorn_engine::NodePtr& node, const char* fx, const point& from, const point& to) {
    node->StartFx(fx);
    if (const vorn_engine::FxPtr& f = node->GetFx()) f->Start(from.first, from.second, to.first, to.second);
}

void put(const vorn_engine::NodePtr& node, const point& at) {
    node->StartFx("nofx");
    node->SetPosition(at.first, at.second, true);
}

void set_icon(int slot) {
    slot_nodes& n = nodes[slot];
    // The old icon, at first the "empty" node from build_slot, has to leave the slot or both would
    // hang in it. The slot's task must be set before this call.
    if (n.icon) n.slot->RemoveChild(n.icon, false);
    n.icon = vorn_engine::GetNodeByName("g_int_task_icon_" + tasks[slots[slot].task].icon);
    n.icon->SetPosition(icon_pos.first, icon_pos.second, true);
    n.icon->SetZ(2.0f);
    n.slot->AddChild(n.icon, false);
}

bool complete(int slot) {
    const int task = slots[slot].task;
    // Both amounts count: with a need of 100, 100 gathered and 60 shown, the slot is not complete
    // until the bar has caught up.
    return slots[slot].shown_progress >= need_cap(task) && gathered(task) >= need_cap(task);
}

void build_slot(int i) {
    slot_nodes& n = nodes[i];
    slots[i] = map_slot();
    place_slot[i] = -1;
    n.icon = vorn_engine::GetNodeByName("empty");
    n.slot = vorn_engine::GetNodeByName((boost::format("a3_res_slot_%1%") % (i + 1)).str());
    n.complete = vorn_engine::GetNodeByName((boost::format("a3_res_slot_complete_%1%") % (i + 1)).str());
    // The mark and the cover are children of the slot from the start and stay unseen until an fx
    // brings them up.
    n.complete->StartFx("noalpha");
    n.cover = vorn_engine::GetNodeByName("a3_res_slot_cover");
    n.cover->StartFx("noalpha");
    n.bar = vorn_engine::GetImageNode("a3_res_progress");
    const vorn_engine::Sprite& sprite = n.bar->GetSprite();
    // The full rectangle is taken from the fresh sprite, because size_bar later narrows the
    // sprite's own. One copy serves the four slots, whose bars come from the same descriptor.
    bar_left = sprite.GetX();
    bar_top = sprite.GetY();
    bar_right = sprite.GetX() + sprite.GetWidth();
    bar_bottom = sprite.GetY() + sprite.GetHeight();
    n.slot->SetPosition(hidden_pos[i].first, hidden_pos[i].second, true);
    for (const vorn_engine::NodePtr& child : {n.complete, vorn_engine::NodePtr(n.bar), n.icon, n.cover})
        n.slot->AddChild(child, false);
}

// Fills slot s from the profile; false when its res_id entry ends the row.
bool fill_slot(int s) {
    const int task = player_progress.res_id[s];
    // An invalid task stops the loop in map_slots_build, so the profile's row must have no gaps:
    // tasks behind one would not be shown.
    if (!task_valid(task)) return false;
    map_slot& slot = slots[s];
    slot.task = task;
    slot.shown_progress = gathered(task);
    place_slot[s] = s;
    if (gain.on && tasks[task].resource_id == level_resource_id) {
        gain.task = task;
        gain.amount = res_panel.level_result_amount;
        // The profile already includes the gain, so the bar starts behind it: 30 gathered with a
        // gain of 5 shows 25, then counts to 30 after the delay.
        slot.shown_progress = gathered(task) - gain.amount;
        countdown_timer_start(gain.timer, gain_delay_ms);
    }
    set_icon(s);
    // A task finished by the pending gain fails this test, since its shown progress was lowered,
    // and gets its completion effect later from count_slot.
    if (complete(s)) {
        slot.completed = true;
        nodes[s].complete->StartFx("nofx");
    }
    return true;
}

// One counting step of a gold bar: larger the further it lags behind.
int gold_step(int gap) {
    if (gap < 1000) return 100;
    return gap < 3000 ? 300 : 600;
}

void play_completion(int slot) {
    call_record("map_task_complete");
    // Set first, so that count_slot does not play the completion again on the next frame.
    slots[slot].completed = true;
    nodes[slot].complete->StartFx("a3_res_completed_app");
    const vorn_engine::LuaVector at = nodes[slot].slot->GetPosition();
    node_instance_create_at_ex(map_effects, "a3_res_complete_fx", "a3_res_complete_fx", at.x, at.y);
    vorn_engine::PlaySoundByName("a3_res_complete", vorn_engine::kDefaultFade);
}

void count_slot(int s) {
    map_slot& slot = slots[s];
    const int target = gathered(slot.task);
    if (target > slot.shown_progress) {
        slot.count_tick += vorn_engine::GetTimerDeltaMs();
        if (slot.count_tick < count_step_ms) return;
        // The remainder is kept, so the pace does not depend on the frame rate: at 16 ms a frame
        // the fourth frame reaches 64, makes a step and carries 14 over. A frame makes one step at
        // most.
        slot.count_tick -= count_step_ms;
        const bool gold = tasks[slot.task].resource_id == gold_resource;
        slot.shown_progress += gold ? gold_step(target - slot.shown_progress) : 1;
        // A gold step can overshoot: a gap of 40 still steps by 100.
        if (slot.shown_progress >= target) slot.shown_progress = target;
    }
    // Reaching the gathered amount is not enough; that amount must also meet the need. A need of 0
    // or less completes on the first count.
    if (!slot.completed && slot.shown_progress >= target && target >= need_cap(slot.task)) play_completion(s);
}

// The first place whose slot shows the task, or -1.
int place_of(int task) {
    for (int p = 0; p < map_places; ++p)
        if (slot_valid(place_slot[p]) && slots[place_slot[p]].task == task) return p;
    return -1;
}

void slot_input(int p, int* hovered) {
    const int s = place_slot[p];
    // A completed slot reacts to neither hover nor click, so its info window cannot be opened.
    if (!slot_valid(s) || slots[s].task < 0 || complete(s)) return;
    map_slot& slot = slots[s];
    // Zones belong to places, not slots: after a deletion another slot may lie in zone 1.
    if (cursor_in_zone(map_table, (boost::format("a3_slot_%1%") % (p + 1)).str(), zone_no_origin, zone_no_origin)) {
        *hovered = p;
        cursor_set("cursor_hand");
        // The flag lets the fx and the sound start once on entering, not on each frame the cursor
        // stays.
        if (!slot.hover) {
            slot.hover = true;
            nodes[s].cover->StartFx("g_int_task_cover");
            vorn_engine::PlaySoundByName("g_task_cover", vorn_engine::kDefaultFade);
        }
    } else if (slot.hover) {
        slot.hover = false;
        nodes[s].cover->StartFx("g_int_task_uncover");
    }
}

// The bar is cut to its share of the full width: a need of 200 with 50 shown and a full width of
// 120 gives 30. A need of 0 or less shows it full, which also avoids dividing by zero.
void size_bar(int s) {
    const int need = tasks[slots[s].task].need;
    const float full = bar_right - bar_left;
    float width = need <= 0 ? full : full * static_cast<float>(slots[s].shown_progress) / static_cast<float>(need);
    // Covers an empty bar and also a negative progress, which arises when the gain is larger than
    // the gathered amount.
    if (width <= 0) width = 1;
    if (width >= full) width = full;
    nodes[s].bar->GetSprite().SetTextureRect(bar_left, bar_top, width, bar_bottom - bar_top, true);
}

void resinfo_ok_click(vorn_engine::Gui::Button*) { resinfo_window_close(); }

}  // namespace

// Picks the chapter's task list and its bonus_fix, so it must be in range: -2 becomes 0. The
// profile keeps its own value.
int map_chapter() {
    const int chapter = player_progress.chapter;
    if (chapter >= 0 && chapter < chapter_count) return chapter;
    VORN_LOGF(vorn_engine::LOG_WARNING, boost::format("map: chapter %1% out of 0..%2%, clamped") % chapter %
                                            (chapter_count - 1));
    return std::clamp(chapter, 0, chapter_count - 1);
}

void map_tasks_read() {
    const int chapter = map_chapter();
    const vorn_engine::StackValue data = map_field("res_data");
    const vorn_engine::StackValue list = data.IsTable() ? data.GetAt(chapter + 1) : data;
    task_count = list.IsTable() ? std::min(list.Length(), map_task_capacity) : 0;
    // Tasks of the previous chapter must not remain behind a shorter list.
    tasks.fill(map_task());
    for (int i = 0; i < task_count; ++i) {
        const vorn_engine::StackValue entry = list.GetAt(i + 1);
        // The skipped entry keeps its index as a default task, because the profile refers to tasks
        // by their number in the list.
        if (!entry.IsTable()) continue;
        map_task& t = tasks[i];
        t.name = entry.GetField("name").ToString();
        t.need = entry.GetField("need").ToInt();
        t.icon = entry.GetField("icon").ToString();
        t.pers = entry.GetField("pers").ToString();
        // The bonus goes into the need itself, so the bars, caps and completion tests that read it
        // later need not know of it.
        if (entry.GetField("bonus").ToInt() == 1) progress_add(t.need, player_progress.bonus_fix[chapter]);
        // An icon that matches no reward kind must not give a negative index into the gathered
        // amounts; it falls back to 0, the gold resource.
        t.resource_id = std::max(reward_kind_index(t.icon), 0);
    }
}

bool map_slots_build(bool show_gain) {
    read_places("res_show_pos", shown_pos);
    read_places("res_hide_pos", hidden_pos);
    icon_pos = pair_of(map_field("res_icon_pos"));
    gain_text_dx = static_cast<float>(map_field("text_add_res_pos_dx").ToNumber());
    gain_text_dy = static_cast<float>(map_field("text_add_res_pos_dy").ToNumber());
    // Reset ahead of the slots, because fill_slot enters the task and the amount here.
    gain = gain_record();
    gain.on = show_gain;
    for (int i = 0; i < map_places; ++i) build_slot(i);
    // The work is done in the condition: the row ends at the first entry fill_slot refuses.
    for (int s = 0; s < map_places && fill_slot(s); ++s) {
    }
    gain_text = vorn_engine::GetTextNode("nt_a3_add_res_rom");
    // No slot took the gain, or it was 0. Left on, map_tasks_frame would wait for a gain that has
    // nothing to show.
    if (gain.amount == 0) gain.on = false;
    deletion = deletion_record();
    return gain.on;
}

void map_slots_show(bool shown, bool fast) {
    for (int p = 0; p < map_places; ++p) {
        const int s = place_slot[p];
        if (!slot_valid(s) || slots[s].task < 0 || !nodes[s].slot) continue;
        if (fast)
            put(nodes[s].slot, shown ? shown_pos[p] : hidden_pos[p]);
        else
            slide(nodes[s].slot, "a3_show_res_slot", shown ? hidden_pos[p] : shown_pos[p],
                  shown ? shown_pos[p] : hidden_pos[p]);
    }
}

void map_task_new(int task) {
    if (!task_valid(task)) return;
    // The free slot and the free place are sought separately, as they can differ: with place_slot
    // at {1, 2, -1, -1} the new task takes slot 0 at place 2.
    int slot = -1, place = -1;
    for (int s = 0; s < map_places && slot < 0; ++s)
        if (slots[s].task < 0) slot = s;
    for (int p = 0; p < map_places && place < 0; ++p)
        if (place_slot[p] < 0) place = p;
    // With a full row nothing happens, and the profile is still untouched at this point.
    if (slot < 0 || place < 0 || !nodes[slot].slot) return;
    // A new task starts from nothing: what was gathered of its resource before is dropped.
    player_progress.res_cur[static_cast<size_t>(tasks[task].resource_id)] = 0;
    slots[slot] = map_slot();
    slots[slot].task = task;
    player_progress.res_id[place] = task;
    place_slot[place] = slot;
    slot_nodes& n = nodes[slot];
    // The nodes may come from a deleted task, whose cover or completion mark could still be
    // visible.
    n.cover->StartFx("noalpha");
    n.complete->StartFx("noalpha");
    n.slot->SetPosition(hidden_pos[place].first, hidden_pos[place].second, true);
    slide(n.slot, "a3_show_res_slot", hidden_pos[place], shown_pos[place]);
    set_icon(slot);
    node_instance_create_at_ex(map_effects, "a3_res_slot_new_fx", "a3_res_slot_new_fx", shown_pos[place].first,
                               shown_pos[place].second);
    vorn_engine::PlaySoundByName("a3_res_new", vorn_engine::kDefaultFade);
}

// Raises the gathered amount and plays the gain; the bar itself is not touched here and catches up
// through count_slot. shown_only is for a level's gain, which the profile already holds.
void map_task_add(int task, int amount, bool shown_only) {
    if (!task_valid(task)) return;
    const int place = place_of(task);
    if (place < 0 || !gain_text) return;
    const int s = place_slot[place];
    int& have = gathered(task);
    if (!shown_only) have += amount;
    // Anything above the need is lost: 95 gathered of 100 plus 10 gives 100, though the text still
    // reads +10. The cap applies with shown_only too.
    if (have > need_cap(task)) have = need_cap(task);
    const vorn_engine::LuaVector at = nodes[s].slot->GetPosition();
    const float x = at.x, y = at.y;
    gain_text->SetTextUtf8((boost::format("+%1%") % amount).str());
    gain_text->SetPosition(x + gain_text_dx, y + gain_text_dy, true);
    node_instance_create_at_ex(map_effects, "a3_addfx_stars", "a3_add_res_rom", x + gain_text_dx, y + gain_text_dy);
    node_instance_create_at_ex(map_effects, "a3_addfx_scrool", "a3_res_addfx_scrool_main", x, y);
    // The effect gets a copy of the text node, which leaves gain_text free for the next gain.
    node_instance_clone_at(map_effects, gain_text, "a3_add_res_rom");
    // The first counting step then comes a full 50 ms after the gain appears.
    slots[s].count_tick = 0;
    vorn_engine::PlaySoundByName("g_task_open", vorn_engine::kDefaultFade);
    vorn_engine::PlaySoundByName("a3_res_add", vorn_engine::kDefaultFade);
}

// Only starts the slide out. The task stays in its slot and in the profile until the timer ends
// and map_tasks_frame calls map_task_compact; until then A3_Input takes no input.
void map_task_delete(int task) {
    if (!task_valid(task)) return;
    const int place = place_of(task);
    if (place < 0) return;
    const vorn_engine::NodePtr& node = nodes[place_slot[place]].slot;
    slide(node, "a3_hide_res_slot", shown_pos[place], hidden_pos[place]);
    const vorn_engine::LuaVector at = node->GetPosition();
    node_instance_create_at_ex(map_effects, "a3_res_slot_dis_fx", "a3_res_slot_dis_fx", at.x, at.y);
    deletion.moving = true;
    // The record holds one place, so the next deletion has to wait until this one is compacted.
    deletion.place = place;
    countdown_timer_start(deletion.timer, delete_move_ms);
    vorn_engine::PlaySoundByName("a3_res_delete", vorn_engine::kDefaultFade);
}

void map_task_compact() {
    const int place = deletion.place;
    if (place < 0 || place >= map_places) return;
    const int s = place_slot[place];
    if (slot_valid(s)) {
        // Must come before the slot is cleared, as the resource is found through the slot's task.
        if (task_valid(slots[s].task)) gathered(slots[s].task) = 0;
        slots[s] = map_slot();
    }
    place_slot[place] = -1;
    player_progress.res_id[place] = -1;
    // Each following task moves one place down, in the map and in the profile alike. Deleting
    // place 1 of three moves place 2 to 1 and leaves 2 empty; the first empty place ends the loop.
    for (int q = place; q < map_places - 1; ++q) {
        const int next = place_slot[q + 1];
        if (!slot_valid(next)) break;
        place_slot[q] = next;
        player_progress.res_id[q] = player_progress.res_id[q + 1];
        place_slot[q + 1] = -1;
        player_progress.res_id[q + 1] = -1;
        // The nodes keep their slot and just slide over, so progress and completion mark travel
        // with them.
        slide(nodes[next].slot, "a3_move_res_slot", shown_pos[q + 1], shown_pos[q]);
    }
}

void map_slots_input() {
    int hovered = -1;
    for (int p = 0; p < map_places; ++p) slot_input(p, &hovered);
    // Tested after the loop, so that each slot has updated its hover state before a window opens.
    if (hovered >= 0 && keys_click.AnyReleased()) resinfo_window_open(hovered);
}

void map_tasks_frame() {
    if (gain.on) {
        // Until the delay is over the bars stand still, and a deletion started meanwhile waits as
        // well.
        if (!countdown_timer_update(gain.timer)) return;
        gain.on = false;
        map_task_add(gain.task, gain.amount, true);
        // Counting begins on the next frame.
        return;
    }
    for (int p = 0; p < map_places; ++p) {
        const int s = place_slot[p];
        if (slot_valid(s) && slots[s].task >= 0) count_slot(s);
    }
    if (deletion.moving && countdown_timer_update(deletion.timer)) {
        deletion.moving = false;
        map_task_compact();
    }
}

void map_slots_render() {
    for (int p = 0; p < map_places; ++p) {
        const int s = place_slot[p];
        if (!slot_valid(s) || slots[s].task < 0 || !nodes[s].slot) continue;
        // The width is worked out anew for each drawing, so a change of the shown progress needs
        // no further call.
        size_bar(s);
        vorn_engine::UpdateAndRenderNode(nodes[s].slot);
    }
}

bool map_task_deleting() { return deletion.moving; }

void resinfo_window_open(int place) {
    const int s = map_place_slot(place);
    if (!slot_valid(s) || !task_valid(slots[s].task)) return;
    const map_task& t = tasks[slots[s].task];
    const point at = pair_of(map_field("resinfo_pos"));
    resinfo.window = vorn_engine::GetNodeByName("a30_dwin_s1");
    vorn_engine::TextNodePtr title = vorn_engine::GetTextNode("nt_a3_resinfo_title");
    // The title is the person's name from texts.pers_names; the body is texts.a3_map.resinfo under
    // the task's name. A missing text leaves the line empty.
    title->SetTextUtf8(engine_text({"pers_names"}, t.pers));
    vorn_engine::TextNodePtr info = vorn_engine::GetTextNode("nt_a3_resinfo_text");
    info->SetTextUtf8(engine_text({"a3_map", "resinfo"}, t.name));
    vorn_engine::NodePtr face = vorn_engine::GetNodeByName("a30_face_" + t.pers);
    resinfo.open = true;
    resinfo.closing = false;
    resinfo.ok = gui_button_get("a30_ok_s1");
    for (const vorn_engine::NodePtr& child : {vorn_engine::NodePtr(title), vorn_engine::NodePtr(info), face})
        resinfo.window->AddChild(child, false);
    if (resinfo.ok) {
        resinfo.ok->SetOnClick(boost::bind(&resinfo_ok_click, boost::placeholders::_1));
        resinfo.window->AddChild(resinfo.ok, false);
    }
    resinfo.window->StartFx("a30_win_app");
    resinfo.window->SetPosition(at.first, at.second, true);
    vorn_engine::PlaySoundByName("m_reel", vorn_engine::kDefaultFade);
}

bool resinfo_window_up() { return resinfo.open; }

void resinfo_window_input() {
    if (resinfo.closing) {
        // The closing time runs only while this function is called, so the caller must go on
        // calling it until resinfo_window_up turns false.
        if (countdown_timer_update(resinfo.timer)) resinfo.open = false;
        return;
    }
    // A click released anywhere closes the window, on the button or beside it; the button gets its
    // input on the other frames.
    if (keys_cancel.AnyReleased() || keys_click.AnyReleased()) {
        vorn_engine::PlaySoundByName("menu_up", vorn_engine::kDefaultFade);
        resinfo_window_close();
    } else if (resinfo.ok) {
        resinfo.ok->Input();
    }
}

void resinfo_window_close() {
    if (!resinfo.window) return;
    // open is left true for the 350 ms of the closing fx; resinfo_window_input clears it.
    resinfo.closing = true;
    countdown_timer_start(resinfo.timer, resinfo_close_ms);
    resinfo.window->StartFx("a30_win_dis");
}

void resinfo_window_render() {
    if (resinfo.open && resinfo.window) vorn_engine::UpdateAndRenderNode(resinfo.window);
}

// A number out of range is clamped and gives a neighbouring task, not an error: -1 returns task 0.
// Callers that need to know must check the number first.
const map_task& map_task_at(int task) { return tasks[static_cast<size_t>(std::clamp(task, 0, map_task_capacity - 1))]; }
int map_task_count() { return task_count; }
const map_slot& map_slot_at(int slot) { return slots[static_cast<size_t>(std::clamp(slot, 0, map_places - 1))]; }
// Gives -1 both for an empty place and for a number outside the row.
int map_place_slot(int place) { return place >= 0 && place < map_places ? place_slot[place] : -1; }
bool map_gain_pending() { return gain.on; }

void map_tasks_release() {
    nodes.fill(slot_nodes());
    // Without this node map_task_add returns before it touches the dropped slot nodes.
    gain_text.reset();
    resinfo = resinfo_record();
}
