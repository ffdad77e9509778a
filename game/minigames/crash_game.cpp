// The crash game's build, hover, take and drop, drawing, solve and win presentation.
#include "crash_game.h"

#include "minigame_screen.h"

#include "game_globals.h"
#include "geometry_2d.h"
#include "hit_zones.h"
#include "key_sets.h"
#include "node_instances.h"
#include "staged_loader.h"

#include "vorn_input.h"
#include "vorn_log.h"
#include "vorn_node_factory.h"
#include "vorn_resource_manager.h"
#include "vorn_sound.h"

#include <boost/format.hpp>

#include <algorithm>

// Runs a puzzle in which parts are dragged from start positions to their places. crash_build fills
// crash_game from script tables; crash_update then looks for a free part to take or, during a
// drag, for the drop. A part is free, held or placed: order lists the free ones from front to
// back, held is the one at the mouse, and a placed one is shown by its place node. Once all are
// placed minigame_win is called, and crash_win_show and crash_after_win_step present the result.
// Without its script tables active stays false and the other public functions do nothing.
crash_game_state crash_game;

namespace {

bool under_mouse(int index) {
    return dragged_part_under_mouse(crash_game.parts[static_cast<size_t>(index)],
                                    part_node_name(crash_game.prist, "part", index + 1));
}

// Hover over the free parts from entry 0; a press takes the part under the mouse. True when
// a part was taken.
bool hover_and_take() {
    crash_game_state& g = crash_game;
    // Entry 0 is the front part, drawn last, so the first hit is the one the player sees on top.
    // Parts passed on the way that are not under the mouse lose their lift.
    for (int k = 0; k < g.order_count; ++k) {
        const int i = g.order[static_cast<size_t>(k)];
        crash_part& p = g.parts[static_cast<size_t>(i)];
        if (!under_mouse(i)) {
            if (p.covered) dragged_part_lift(p, g, false);
            continue;
        }
        cursor_set("cursor_hand");
        if (!p.covered) dragged_part_lift(p, g, true);
        // Hovering without a press ends the search here, so a part lying behind this one is not
        // lifted as well.
        if (!keys_click.AnyPressed()) return false;
        drag_take(g, i);
        vorn_engine::PlaySoundByName("p_take_piece", vorn_engine::kDefaultFade);
        // Once out of the free list the part is drawn only at the mouse and cannot be hovered. The
        // list is cut at k, the position in order, not at the part index i.
        order_remove(g.order.data(), g.order_count, k);
        return true;
    }
    return false;
}

void place_held(crash_part& p, int n) {
    crash_game_state& g = crash_game;
    // The part was removed from order when taken and is not put back, so crash_render now shows
    // its place node.
    p.placed = true;
    node_instance_create_at_ex2(p_main.front_effects, part_node_name(g.prist, "put", n), "p_put_fx", p.place_pos.x,
                                p.place_pos.y, 0, 0);
    vorn_engine::PlaySoundByName("p_place_piece", vorn_engine::kDefaultFade);
}

void return_held(crash_part& p) {
    crash_game_state& g = crash_game;
    // Goes in at entry 0, so a returned part lies above the other free ones and is the first to be
    // tested for hover.
    order_push_front(g.order.data(), g.order_count, g.held);
    dragged_part_clamp(p);
    dragged_part_settle(p, g);
    vorn_engine::PlaySoundByName("p_return_piece", vorn_engine::kDefaultFade);
}

bool all_placed() {
    const crash_game_state& g = crash_game;
    // Zero parts would count as all placed, but drop asks only after it has placed one.
    for (int i = 0; i < g.num_parts; ++i)
        if (!g.parts[static_cast<size_t>(i)].placed) return false;
    return true;
}

void drop() {
    crash_game_state& g = crash_game;
    cursor_set("cursor_hand");
    if (!drag_release_due(g)) return;
    crash_part& p = g.parts[static_cast<size_t>(g.held)];
    const vorn_engine::LuaVector at = p.container->GetPosition();
    const vorn_engine::LuaVector place = p.place->GetPosition();
    // The comparison is strict: with min_len at 30, a distance of 29 places the part and exactly
    // 30 sends it back. The container stands where crash_render last moved it.
    const bool near = point_distance(at.x, at.y, place.x, place.y) < g.min_len;
    // held is still read after this, below and in return_held, so drag_end has to leave it
    // unchanged.
    drag_end(g);
    if (!near) {
        return_held(p);
        return;
    }
    place_held(p, g.held + 1);
    if (all_placed()) minigame_win();
}

void build_part(int i, const vorn_engine::StackValue& info) {
    crash_game_state& g = crash_game;
    crash_part& p = g.parts[static_cast<size_t>(i)];
    const int n = i + 1;
    p.placed = false;
    dragged_part_build(p, part_node_name(g.prist, "part", n), part_node_name(g.prist, "shadow", n), g);
    p.place = vorn_engine::GetNodeByName(part_node_name(g.prist, "place", n));
    const vorn_engine::StackValue own =
        info.IsTable() ? info.GetField((boost::format("part_%1%") % n).str()) : info;
    p.start_pos = table_vector(own, "start_pos");
    p.place_pos = table_vector(own, "place_pos");
    p.container->SetPosition(p.start_pos.x, p.start_pos.y, true);
    // The place node stands at the target from the start. drop measures against it, though it is
    // not drawn until the part is placed.
    p.place->SetPosition(p.place_pos.x, p.place_pos.y, true);
}

}  // namespace

void crash_build(const std::string& id) {
    // Nothing of an earlier game may answer for this one, also when this one has no data.
    crash_game = crash_game_state();
    crash_game_state& g = crash_game;
    vorn_engine::LuaState& script = game_script();
    const vorn_engine::StackValue own = script.GetGlobal(id);
    const vorn_engine::StackValue common = script.GetGlobal("p_common");
    if (!own.IsTable() || !common.IsTable()) return;
    g.active = true;
    g.id = id;
    g.prist = own.GetField("prist_name").ToString();
    g.back = vorn_engine::GetNodeByName(g.prist + "back");
    g.full = vorn_engine::GetNodeByName(g.prist + "full");
    g.back_pos = table_vector(own, "back_pos");
    g.back->SetPosition(g.back_pos.x, g.back_pos.y, true);
    g.full->SetPosition(g.back_pos.x, g.back_pos.y, true);
    // crash_render draws this picture every frame, so it is kept hidden until crash_win_show.
    g.full->SetVisible(false);
    // Writes only the drag_offsets base and leaves the other fields as they are. It must precede
    // build_part, which passes g on to dragged_part_build.
    static_cast<drag_offsets&>(g) = drag_offsets_read(common);
    g.min_len = static_cast<int>(common.GetField("crash_min_len_for_place").ToNumber());
    g.num_parts = own.GetField("num_parts").ToInt();
    if (g.num_parts > crash_part_limit) {
        VORN_LOGF(vorn_engine::LOG_WARNING, boost::format("crash game [%1%]: %2% parts, the first %3% are used") % id %
                                                g.num_parts % crash_part_limit);
        g.num_parts = crash_part_limit;
    }
    // Together with the upper limit this keeps the count in 0..crash_part_limit; a negative script
    // value gives a game without parts.
    g.num_parts = std::max(g.num_parts, 0);
    const vorn_engine::StackValue info = own.GetField("parts_info");
    for (int i = 0; i < g.num_parts; ++i) build_part(i, info);
    // Part 0 starts in front and the last part at the back.
    for (int i = 0; i < g.num_parts; ++i) g.order[static_cast<size_t>(i)] = i;
    g.order_count = g.num_parts;
    g.dragging = false;
    g.win_shown = false;
    g.swallow_release = false;
}

void crash_update() {
    crash_game_state& g = crash_game;
    if (!g.active) return;
    if (!g.dragging && g.order_count > 0) {
        // The frame that takes a part ends here, so drop does not look at the same press.
        if (hover_and_take()) return;
        drag_keep_one_lifted(g.parts, g.order.data(), g.order_count, g);
    }
    if (g.dragging) drop();
}

void crash_render() {
    crash_game_state& g = crash_game;
    if (!g.active) return;
    node_render(g.back);
    for (int i = 0; i < g.num_parts; ++i)
        if (g.parts[static_cast<size_t>(i)].placed) node_render(g.parts[static_cast<size_t>(i)].place);
    // Runs against the order in which hover_and_take searches, so the part drawn on top is also
    // the one that gets the click.
    for (int k = g.order_count - 1; k >= 0; --k) node_render(g.parts[static_cast<size_t>(g.order[static_cast<size_t>(k)])].container);
    node_render(g.full);
    if (g.win_shown) node_render(rays_node);
    if (!g.dragging) return;
    float x = 0, y = 0;
    vorn_engine::GetMousePos(&x, &y);
    const vorn_engine::NodePtr& held = g.parts[static_cast<size_t>(g.held)].container;
    // drop reads this position on a later update, so drawing is a step of the drag itself: without
    // it the held part would not follow the mouse.
    held->SetPosition(x, y, true);
    node_render(held);
}

void crash_after_win_step() {
    crash_game_state& g = crash_game;
    // The timer is updated only after the other tests pass, so it does not run before the win, and
    // win_step lets the second effect start once.
    if (!g.active || !g.win_shown || g.win_step != 0 || !countdown_timer_update(g.win_timer)) return;
    g.win_step = 1;
    node_instance_create_at(p_main.back_effects, g.prist + "complete_2", "");
}

void crash_win_show() {
    crash_game_state& g = crash_game;
    if (!g.active) return;
    g.full->SetVisible(true);
    g.full->StartFx("p_full_app");
    for (int i = 0; i < g.num_parts; ++i)
        if (g.parts[static_cast<size_t>(i)].placed) g.parts[static_cast<size_t>(i)].place->StartFx("p_parts_dis");
    node_instance_create_at(p_main.back_effects, g.prist + "complete_1", "");
    // The glow turns around the whole picture; its fx alone would hold it at the corner.
    if (rays_node) rays_node->SetPosition(g.back_pos.x, g.back_pos.y, true);
    g.win_shown = true;
    g.win_step = 0;
    // With win_step at 0 this arms crash_after_win_step.
    countdown_timer_start(g.win_timer, 1000);
}

void crash_solve() {
    crash_game_state& g = crash_game;
    if (!g.active) return;
    for (int i = 0; i < g.num_parts; ++i) g.parts[static_cast<size_t>(i)].placed = true;
    // Otherwise the free containers would still be drawn over the placed parts, and one could be
    // taken again.
    g.order_count = 0;
    minigame_win();
}

void crash_reset() {
    // The state itself is kept until the next crash_build replaces it.
    if (!crash_game.active) return;
    vorn_engine::UnloadResourceGroup("501");
}
