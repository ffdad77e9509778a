// The mosaic's part stage: four parts revealed one by one, taken, dropped into the lowest free
// slot in reach or left where they fall, and taken out again; won with each part in its own slot.
#include "mosaic_game.h"

#include "minigame_screen.h"

#include "game_globals.h"
#include "geometry_2d.h"
#include "hit_zones.h"
#include "key_sets.h"

#include "vorn_input.h"
#include "vorn_log.h"
#include "vorn_node_factory.h"
#include "vorn_sound.h"

#include <boost/format.hpp>

#include <algorithm>

namespace {

// The intro: the wait before each step and the part it reveals (-1: the intro ends).
struct parts_intro_row {
    int wait_ms;
    int reveal;
};
// The waits add up: by this table the parts appear at 500, 1200, 1900 and 2600 ms and the intro
// ends at 3800 ms. The -1 row has to stay last, since parts_intro_step starts no timer after the
// final row.
const parts_intro_row parts_intro_rows[] = {{500, 0}, {700, 1}, {700, 2}, {700, 3}, {1200, -1}};
constexpr int parts_intro_steps = static_cast<int>(sizeof(parts_intro_rows) / sizeof(parts_intro_rows[0]));

const int parts_win_step_ms = 1500;

void parts_play(const char* sound) { vorn_engine::PlaySoundByName(sound, vorn_engine::kDefaultFade); }

mosaic_part& parts_part_at(int i) { return mosaic_game.parts[static_cast<size_t>(i)]; }

// A part the mosaic does not have is skipped without cutting the intro short: with two parts,
// steps 2 and 3 still wait their 700 ms and show nothing.
void parts_reveal(int i) {
    mosaic_game_state& g = mosaic_game;
    if (i >= g.num_parts) return;
    mosaic_part& p = parts_part_at(i);
    p.container->StartFx("p_m_part_app");
    parts_play("p_m_part_app");
    const vorn_engine::LuaVector at = p.container->GetPosition();
    node_instance_create_at_ex(g.effects, "p_ms_part_app", "p_m_part_app_fx", at.x, at.y);
}

void parts_intro_end() {
    mosaic_game_state& g = mosaic_game;
    g.intro = false;
    p_main.minigame_busy = false;
    // Parts past the revealed four show now, all at once.
    for (int i = 0; i < g.num_parts; ++i) parts_part_at(i).container->StartFx("nofx");
    if (p_main.is_start_show_tip) minigame_tip_show();
}

void parts_intro_step() {
    mosaic_game_state& g = mosaic_game;
    // A step reached in this call is tested again at once with its fresh timer.
    while (g.intro && countdown_timer_update(g.intro_timer)) {
        const int step = g.intro_step;
        // The next row's wait is started before this row acts, so the loop tests a fresh timer.
        // After the last row nothing is started, and parts_intro_end clears g.intro, which ends
        // the loop before a row past the table is read.
        if (step + 1 < parts_intro_steps) countdown_timer_start(g.intro_timer, parts_intro_rows[step + 1].wait_ms);
        ++g.intro_step;
        if (parts_intro_rows[step].reveal >= 0)
            parts_reveal(parts_intro_rows[step].reveal);
        else
            parts_intro_end();
    }
}

bool parts_under_mouse(int i) {
    return dragged_part_under_mouse(parts_part_at(i), part_node_name(mosaic_game.prist1, "part", i + 1));
}

// A placed part is drawn by its place node, as mosaic_parts_render leaves its container out, so
// the hover effect has to run there too.
void parts_lift(mosaic_part& p, bool up) {
    dragged_part_lift(p, mosaic_game, up);
    if (p.placed) p.place->StartFx(up ? "p_m_place_cover" : "p_m_place_uncover");
}

// Hover over the parts from entry 0, placed ones too; a press takes the part under the mouse.
// True when the visit ended at a part.
bool parts_hover_and_take() {
    mosaic_game_state& g = mosaic_game;
    for (int k = 0; k < g.order_count; ++k) {
        const int i = g.order[static_cast<size_t>(k)];
        mosaic_part& p = parts_part_at(i);
        if (!parts_under_mouse(i)) {
            if (p.covered) parts_lift(p, false);
            continue;
        }
        cursor_set("cursor_hand");
        if (!p.covered) parts_lift(p, true);
        // The topmost hit ends the loop, so parts beneath it get no hover. Without a press nothing
        // is taken and the result is false, which lets mosaic_parts_update go on to
        // drag_keep_one_lifted.
        if (!keys_click.AnyPressed()) return false;
        drag_take(g, i);
        if (p.placed) {
            p.placed = false;
            // The slot is free from the moment of the take, so the part can be dropped straight
            // back into it.
            g.slot_used[static_cast<size_t>(p.slot_index)] = false;
            parts_play("p_place_piece");
        } else {
            parts_play("p_take_piece");
        }
        // The held part leaves the order while it is carried, which keeps it out of the draw loop;
        // parts_put_into or parts_leave enters it again from g.held, so the order never holds a
        // part twice.
        order_remove(g.order.data(), g.order_count, k);
        return true;
    }
    return false;
}

// The first free slot, by index, strictly nearer than the snap distance; -1 for none.
int parts_slot_in_reach(const vorn_engine::LuaVector& at) {
    // The lowest index wins, not the nearest slot: with a snap distance of 40, slot 0 at 30 pixels
    // is chosen over slot 1 at 10. Slot s lies at the place_pos of part s, so slots and parts
    // share one index range.
    const mosaic_game_state& g = mosaic_game;
    for (int s = 0; s < g.num_parts; ++s) {
        const vorn_engine::LuaVector& pos = parts_part_at(s).place_pos;
        if (!g.slot_used[static_cast<size_t>(s)] && point_distance(at.x, at.y, pos.x, pos.y) < g.min_len) return s;
    }
    return -1;
}

bool parts_each_part_home() {
    const mosaic_game_state& g = mosaic_game;
    for (int i = 0; i < g.num_parts; ++i)
        if (!parts_part_at(i).placed || parts_part_at(i).slot_index != i) return false;
    return true;
}

// Into slot s; the part goes last in order, drawn below the free ones.
void parts_put_into(mosaic_part& p, int s) {
    mosaic_game_state& g = mosaic_game;
    const vorn_engine::LuaVector at = parts_part_at(s).place_pos;
    p.placed = true;
    p.slot_index = s;
    g.slot_used[static_cast<size_t>(s)] = true;
    // Both nodes go to the slot: place is what gets drawn while the part sits there, and the
    // container's position is what the next hover test uses.
    p.place->SetPosition(at.x, at.y, true);
    p.container->SetPosition(at.x, at.y, true);
    node_instance_create_at_ex2(g.effects, "p_m_put_fx", "p_put_fx", at.x, at.y, 0, 0);
    parts_play("p_place_piece");
    g.order[static_cast<size_t>(g.order_count++)] = g.held;
}

// Left where it fell, inside the bounds; first in order, drawn on top.
void parts_leave(mosaic_part& p) {
    mosaic_game_state& g = mosaic_game;
    order_push_front(g.order.data(), g.order_count, g.held);
    dragged_part_clamp(p);
    parts_play("p_return_piece");
}

void parts_drop() {
    mosaic_game_state& g = mosaic_game;
    cursor_set("cursor_hand");
    // False for the release that ends the taking click; the part stays in hand until a later one.
    if (!drag_release_due(g)) return;
    mosaic_part& p = parts_part_at(g.held);
    const int s = parts_slot_in_reach(p.container->GetPosition());
    if (s >= 0)
        parts_put_into(p, s);
    else
        parts_leave(p);
    dragged_part_settle(p, g);
    drag_end(g);
    // The win comes last, once the part is settled and drag_end has cleared the busy flag, and
    // only a drop into a slot can cause it.
    if (s >= 0 && parts_each_part_home()) minigame_win();
}

void parts_build_part(int i, const vorn_engine::StackValue& info) {
    mosaic_game_state& g = mosaic_game;
    mosaic_part& p = parts_part_at(i);
    const int n = i + 1;
    p.placed = false;
    p.slot = vorn_engine::GetNodeByName(part_node_name(g.prist1, "slot", n));
    dragged_part_build(p, part_node_name(g.prist1, "part", n), part_node_name(g.prist1, "shadow", n), g);
    p.place = vorn_engine::GetNodeByName(part_node_name(g.prist1, "place", n));
    const vorn_engine::StackValue own =
        info.IsTable() ? info.GetField((boost::format("part_%1%") % n).str()) : info;
    p.start_pos = table_vector(own, "start_pos");
    p.place_pos = table_vector(own, "place_pos");
    p.slot->SetPosition(p.place_pos.x, p.place_pos.y, true);
    p.place->SetPosition(p.place_pos.x, p.place_pos.y, true);
    p.container->SetPosition(p.start_pos.x, p.start_pos.y, true);
}

// The intro reveals four parts: another count is played as it is, and said so.
int parts_part_count(const vorn_engine::StackValue& own) {
    const std::string& id = mosaic_game.id;
    // A negative count becomes 0, and one above the array bound is cut to mosaic_part_limit below,
    // so that loops up to num_parts stay inside parts, slot_used and order.
    int n = std::max(own.GetField("num_parts").ToInt(), 0);
    if (n > mosaic_part_limit) {
        VORN_LOGF(vorn_engine::LOG_WARNING,
                  boost::format("mosaic [%1%]: %2% parts, the first %3% are used") % id % n % mosaic_part_limit);
        n = mosaic_part_limit;
    }
    if (n != mosaic_intro_parts)
        VORN_LOGF(vorn_engine::LOG_WARNING,
                  boost::format("mosaic [%1%]: %2% parts; the intro reveals the first %3% that exist, the others show at its end") %
                      id % n % mosaic_intro_parts);
    return n;
}

}  // namespace

// Needs g.prist1 and g.id set beforehand: the node names come from the first, the log lines from
// the second. The offsets must be read before the parts are built, since dragged_part_build places
// part and shadow by them.
void mosaic_parts_build(const vorn_engine::StackValue& own, const vorn_engine::StackValue& common) {
    mosaic_game_state& g = mosaic_game;
    g.complete2 = vorn_engine::GetNodeByName(g.prist1 + "complete_2");
    g.back1 = vorn_engine::GetNodeByName(g.prist1 + "back");
    g.back_pos = table_vector(own, "back_pos");
    g.back1->SetPosition(g.back_pos.x, g.back_pos.y, true);
    static_cast<drag_offsets&>(g) = drag_offsets_read(common);
    g.min_len = static_cast<int>(common.GetField("crash_min_len_for_place").ToNumber());
    g.num_parts = parts_part_count(own);
    const vorn_engine::StackValue info = own.GetField("parts_info");
    for (int i = 0; i < g.num_parts; ++i) parts_build_part(i, info);
    for (int i = 0; i < g.num_parts; ++i) g.order[static_cast<size_t>(i)] = i;
    g.order_count = g.num_parts;
    g.slot_used.fill(false);
    g.dragging = false;
    g.swallow_release = false;
}

void mosaic_parts_update() {
    mosaic_game_state& g = mosaic_game;
    if (!g.dragging && g.order_count > 0) {
        // A take ends this update, so parts_drop first looks for a release in the next one.
        if (parts_hover_and_take()) return;
        drag_keep_one_lifted(g.parts, g.order.data(), g.order_count, g);
    }
    if (g.dragging) parts_drop();
}

void mosaic_parts_timer_step() {
    mosaic_game_state& g = mosaic_game;
    if (g.intro) {
        parts_intro_step();
        return;
    }
    if (!g.win_shown || g.win_step != 0 || !countdown_timer_update(g.win_timer)) return;
    // Moving win_step on makes the win timer act once. As a child of back1, complete2 goes along
    // when the tile stage's intro sends back1 upwards.
    g.win_step = 1;
    g.win_shown = false;
    g.back1->AddChild(g.complete2, false);
}

void mosaic_parts_render() {
    mosaic_game_state& g = mosaic_game;
    node_render(g.back1);
    for (int i = 0; i < g.num_parts; ++i) node_render(parts_part_at(i).slot);
    node_instance_list_update(g.effects);
    for (int i = 0; i < g.num_parts; ++i)
        if (parts_part_at(i).placed) node_render(parts_part_at(i).place);
    // Runs from the last entry to entry 0, so the part that parts_hover_and_take tests first is
    // also the one drawn on top.
    for (int k = g.order_count - 1; k >= 0; --k) {
        const mosaic_part& p = parts_part_at(g.order[static_cast<size_t>(k)]);
        if (!p.placed) node_render(p.container);
    }
    if (!g.dragging) return;
    float x = 0, y = 0;
    vorn_engine::GetMousePos(&x, &y);
    const vorn_engine::NodePtr& held = parts_part_at(g.held).container;
    // Drawing also moves the held part: its container goes to the mouse, whatever point of it was
    // clicked, and parts_drop measures the slot distance from there.
    held->SetPosition(x, y, true);
    node_render(held);
}

void mosaic_parts_win_show() {
    mosaic_game_state& g = mosaic_game;
    for (int i = 0; i < g.num_parts; ++i) {
        parts_part_at(i).slot->StartFx("m_parts_dis");
        parts_part_at(i).place->StartFx("m_parts_dis");
    }
    node_instance_create_at(p_main.back_effects, g.prist1 + "complete_1", "");
    g.win_shown = true;
    g.win_step = 0;
    countdown_timer_start(g.win_timer, parts_win_step_ms);
}
