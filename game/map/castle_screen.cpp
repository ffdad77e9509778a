// Screen 26: open and close, drawing in depth, the back panel, hovering and clicking parts,
// the three build stages and the help window.
#include "castle_screen.h"

#include "castle_coins.h"
#include "castle_hero.h"
#include "castle_map.h"
#include "castle_parts.h"
#include "depth_draw_queue.h"
#include "game_globals.h"
#include "gameplay_log.h"
#include "hit_zones.h"
#include "key_sets.h"
#include "menu_blocks.h"
#include "menu_gui.h"
#include "reel_player.h"
#include "screen_script.h"
#include "screen_steps.h"
#include "screen_table.h"
#include "staged_loader.h"
#include "call_record.h"

#include "vorn_input.h"
#include "vorn_node_factory.h"
#include "vorn_resource_manager.h"
#include "vorn_scene.h"
#include "vorn_sound.h"
#include "vorn_text_node.h"

#include <boost/bind/bind.hpp>
#include <boost/format.hpp>

#include <algorithm>
#include <array>
#include <cmath>

// Runs the castle's view: it draws the scene in depth, reacts to the mouse over built parts and
// plays a build in timed stages. Opening loads the resource group, builds nodes and slots and
// unlocks input; after that A26_Input, A26_Frame and A26_Render share castle_screen as their
// state. Input stops while this lock is set, a build runs or a reel plays, and an open help window
// takes all that is left. A build starts in castle_build_step, moves on in A26_Frame and hands
// back to the level map's coin text and build state when its last pause is over.
bool castle_input_locked = false;
castle_screen_record castle_screen;

namespace {

const int castle_screen_number = 26;
const char* const group_name = "26";
// How long a hidden castle is still drawn, which leaves its nodes time to fade.
const int hide_ms = 600;
const int back_idle_ms = 1400;
const int stone_layer = 60;
const int help_delay_ms = 2300, help_show_ms = 1500, help_close_ms = 300;
// The upgrade slots that bring the help and the castle's finish.
const int help_slot = 1, finish_slot = 9;

// The backdrop by name, and the order it is drawn in behind the parts.
enum backdrop { earth, light, stone, tree1, tree2, tree3, wind, backdrop_count };
// The same index reads a name here and a node in backdrops, so this list has to keep the order of
// the enum.
const std::array<const char*, backdrop_count> backdrop_names = {
    {"a26_p00_earth", "a26_p00_light", "a26_p00_stone", "a26_p00_tree1", "a26_p00_tree2", "a26_p00_tree3",
     "a26_p00_wind"}};
// The stone and the wind are left out on purpose of this list: the stone joins the depth queue
// among the parts, and the wind is drawn after the queue is flushed.
const backdrop behind_parts[] = {light, tree2, tree1, tree3, earth};

vorn_engine::NodePtr sky, build_node, back_panel, click_node, help_node;
std::array<vorn_engine::NodePtr, backdrop_count> backdrops;
vorn_engine::Gui::ButtonPtr back_button;

void draw(const vorn_engine::NodePtr& node) {
    if (node) vorn_engine::UpdateAndRenderNode(node);
}

// n counts from 1, as the script list does. A missing table or list gives a pause of 0.
int build_pause(int n) {
    const vorn_engine::StackValue data = castle_data();
    if (!data.IsTable()) return 0;
    const vorn_engine::StackValue pauses = data.GetField("build_pause");
    return pauses.IsTable() ? pauses.GetAt(n).ToInt() : 0;
}

std::pair<float, float> castle_pair(const char* key) {
    const vorn_engine::StackValue data = castle_data();
    return data.IsTable() ? script_pair(data, key) : std::pair<float, float>(0.0f, 0.0f);
}

void read_mouse(float& x, float& y) { vorn_engine::GetMousePos(&x, &y); }

void back_click_handler(vorn_engine::Gui::Button*) { castle_back_click(); }

void castle_screen_build() {
    castle_screen_record& s = castle_screen;
    sky = vorn_engine::GetNodeByName("sky_main");
    for (int b = 0; b < backdrop_count; ++b) backdrops[b] = vorn_engine::GetNodeByName(backdrop_names[b]);
    build_node = vorn_engine::GetNodeByName("empty");
    s.build_slot = 0;
    s.hovered = -1;
    back_panel = vorn_engine::GetNodeByName("a26_back_main");
    back_button = gui_button_get("a26_back");
    if (back_button) {
        back_button->SetOnClick(boost::bind(&back_click_handler, boost::placeholders::_1));
        back_panel->AddChild(back_button, false);
    } else {
        log_missing("a26_back");
    }
    s.back_hide_pos = castle_pair("back_pos_hide");
    s.back_show_pos = castle_pair("back_pos_show");
    // The panel starts at its hidden place, which matches back_shown being false; the first mouse
    // move slides it in.
    back_panel->SetPosition(s.back_hide_pos.first, s.back_hide_pos.second, true);
    s.back_shown = false;
    click_node = vorn_engine::GetNodeByName("empty");
    help_node = vorn_engine::GetNodeByName("empty");
    // Parts built earlier come up without the appear fx; castle_build_step passes true for a part
    // that is built now.
    for (int slot = 0; slot < castle_slot_total(); ++slot) castle_part_build(slot, false);
}

void every_castle_node(const char* fx) {
    for (int slot = 0; slot < castle_slot_total(); ++slot) castle_part_fx(slot, fx);
    for (const vorn_engine::NodePtr& node : backdrops)
        if (node) node->StartFx(fx);
}

void back_slide(bool show) {
    castle_screen_record& s = castle_screen;
    // The slide starts from where the panel is, so a change of direction in mid-slide does not
    // jump.
    castle_map_move(back_panel, show ? "a26_show_back" : "a26_hide_back", show ? s.back_show_pos : s.back_hide_pos);
    s.back_shown = show;
}

bool mouse_moved() {
    const castle_screen_record& s = castle_screen;
    // The cast drops the fraction, so an axis has to differ by at least 2: a shift of 1.9 becomes
    // 1 and does not count.
    return static_cast<int>(std::fabs(s.mouse_x - s.last_x)) > 1 || static_cast<int>(std::fabs(s.mouse_y - s.last_y)) > 1;
}

// Compares the cursor with the last remembered position, not with that of the previous frame. Slow
// drift therefore adds up: one unit per frame is no move in the first frame but is one in the
// second. The remembered position changes when such a move is seen, and a move also restarts the
// idle count that slides the panel out.
void back_panel_step() {
    castle_screen_record& s = castle_screen;
    read_mouse(s.mouse_x, s.mouse_y);
    if (!s.back_shown) {
        if (!mouse_moved()) return;
        back_slide(true);
        s.idle_ms = 0;
        s.last_x = s.mouse_x;
        s.last_y = s.mouse_y;
        return;
    }
    // Over the view panel's place the back panel stays.
    if (cursor_in_zone("a31_view", "main", zone_no_origin, zone_no_origin)) return;
    if (mouse_moved()) {
        s.idle_ms = 0;
        s.last_x = s.mouse_x;
        s.last_y = s.mouse_y;
    }
    s.idle_ms += vorn_engine::GetTimerDeltaMs();
    if (s.idle_ms > back_idle_ms) back_slide(false);
}

// Slots by ascending hover priority, as many passes as upgrades are built.
int hover_order(std::array<int, castle_part_count>& order) {
    const int passes = std::min(player_progress.castle_upgrade, castle_slot_total());
    int previous = -1;
    bool exhausted = false;
    for (int p = 0; p < passes; ++p) {
        int best = -1;
        for (int i = 0; i < passes && !exhausted; ++i) {
            const int z = castle_slots[static_cast<size_t>(i)].fx_z;
            if (z > previous && z < castle_fx_z_limit && (best < 0 || z < castle_slots[static_cast<size_t>(best)].fx_z))
                best = i;
        }
        if (best < 0) {
            // Later passes skip the search once nothing is left; their entries become slot 0,
            // which keeps every entry a valid index.
            exhausted = true;
            best = 0;
        } else {
            previous = castle_slots[static_cast<size_t>(best)].fx_z;
        }
        order[static_cast<size_t>(p)] = best;
    }
    return passes;
}

// True when a click on a part took the input.
bool parts_input() {
    castle_screen_record& s = castle_screen;
    std::array<int, castle_part_count> order{};
    const int count = hover_order(order);
    const int previous = s.hovered;
    s.hovered = -1;
    // Walks from the highest priority down and stops at the first part under the cursor, so where
    // zones overlap the part with the higher priority wins.
    for (int p = count - 1; p >= 0; --p) {
        const int slot = order[static_cast<size_t>(p)];
        const castle_slot& part = castle_slots[static_cast<size_t>(slot)];
        if (part.count == 0 || !cursor_in_zone(castle_map_covers, part.zone, zone_no_origin, zone_no_origin)) continue;
        cursor_set("cursor_hand");
        s.hovered = slot;
        // The sound plays when the cursor enters a part, not in every frame it rests there.
        if (slot != previous) vorn_engine::PlaySoundByName("menu_cover", vorn_engine::kDefaultFade);
        if (keys_click.AnyReleased()) {
            vorn_engine::PlaySoundByName("menu_up", vorn_engine::kDefaultFade);
            castle_part_fx(slot, "a26_part_dis");
            A18_HeroModeOpen("upgrade", false, slot);
            // This also sets the hovered slot back to -1, so the return can skip the change of
            // hover fx below.
            castle_back_hide();
            return true;
        }
        break;
    }
    // On a change the old part loses its fx and the new one gets the cover fx. Either index may be
    // -1, which castle_part_fx ignores.
    if (s.hovered != previous) {
        castle_part_fx(previous, "nofx");
        castle_part_fx(s.hovered, "a26_part_cover");
    }
    return false;
}

// Stage 0 waits 2300 ms, stage 1 lets the window appear for 1500 ms, stage 2 waits for a click or
// cancel, and stage 3 gives the closing fx 300 ms before help_shown drops. Clicks during stages 0
// and 1 do not close it. The step is called from A26_Input, so the stages stand still while a
// build or a reel blocks input.
void castle_help_step() {
    castle_screen_record& s = castle_screen;
    if (s.help_stage == 0 && countdown_timer_update(s.help_timer)) {
        s.help_stage = 1;
        countdown_timer_start(s.help_timer, help_show_ms);
        help_node = vorn_engine::GetNodeByName("a26_help");
        if (vorn_engine::TextNodePtr text = vorn_engine::GetTextNode("nt_a26_help_text")) help_node->AddChild(text);
        help_node->StartFx("a18_help_app");
        vorn_engine::PlaySoundByName("win_small_app", vorn_engine::kDefaultFade);
    }
    if (s.help_stage == 1 && countdown_timer_update(s.help_timer)) s.help_stage = 2;
    if (s.help_stage == 2 && (keys_click.AnyReleased() || keys_cancel.AnyReleased())) {
        s.help_stage = 3;
        countdown_timer_start(s.help_timer, help_close_ms);
        help_node->StartFx("a18_help_dis");
        vorn_engine::PlaySoundByName("win_small_dis", vorn_engine::kDefaultFade);
    }
    if (s.help_stage == 3 && countdown_timer_update(s.help_timer)) s.help_shown = false;
}

}  // namespace

void castle_screen_open() {
    call_record("castle_screen_open");
    castle_screen_record& s = castle_screen;
    screen_open(castle_screen_number);
    castle_parts_reset_log();
    // The record is cleared before the build, because castle_screen_build stores the back panel's
    // positions in it.
    s = castle_screen_record();
    vorn_engine::LoadResourceGroup(group_name);
    castle_screen_build();
    read_mouse(s.mouse_x, s.mouse_y);
    // With the remembered position equal to the cursor's, opening the screen does not count as a
    // move that brings in the back panel.
    s.last_x = s.mouse_x;
    s.last_y = s.mouse_y;
    castle_input_locked = false;
}

void A26_Close() {
    call_record("A26_Close");
    vorn_engine::UnloadResourceGroup(group_name);
    vorn_engine::ClearScene();
    screen_close(castle_screen_number);
    castle_screen_release();
}

void castle_hide(bool fast) {
    call_record(fast ? "castle_hide_fast" : "castle_hide");
    every_castle_node(fast ? "a26_castle_dis_fast" : "a26_castle_dis");
    castle_screen.view_hidden = true;
    // A26_Render goes on drawing the castle until this countdown is over, in the fast case too.
    countdown_timer_start(castle_screen.hide_timer, hide_ms);
}

void castle_show() {
    call_record("castle_show");
    every_castle_node("a26_castle_app");
    castle_screen.view_hidden = false;
}

void castle_mouse_remember() {
    call_record("castle_mouse_remember");
    read_mouse(castle_screen.last_x, castle_screen.last_y);
}

void castle_back_hide() {
    castle_screen_record& s = castle_screen;
    if (back_panel) back_slide(false);
    // Remembering the cursor here keeps the panel out until the mouse really moves again.
    read_mouse(s.last_x, s.last_y);
    s.hovered = -1;
    if (click_node) click_node->StartFx("a26_click_dis");
}

void castle_back_click() {
    call_record("castle_back_click");
    castle_back_hide();
    // The lock makes A26_Input return at once and takes click_node out of the drawing, while the
    // castle itself is still rendered.
    castle_input_locked = true;
    A18_Show(false);
    a18_blocked = false;
    castle_screen.hovered = -1;
}

// The profile must already hold the new key for the slot, since castle_part_build reads it from
// there. A new part raises the castle statistic and may start the help or the finish reel; a
// changed part just goes through the build stages.
void castle_build_step(bool is_new, int slot) {
    call_record("castle_build_step");
    castle_screen_record& s = castle_screen;
    castle_part_build(slot, true);
    // Needs the replaced keys that the build above has filled in.
    castle_part_replace(slot);
    if (is_new) ++player_progress.stat_castle;
    countdown_timer_start(s.build_timer, build_pause(1));
    s.build_stage = 0;
    s.building = true;
    s.build_slot = slot;
    if (is_new && slot == help_slot) {
        // Set at once, before the window exists: after the build the help step gets all input, so
        // no part can be clicked during the delay.
        s.help_shown = true;
        s.help_stage = 0;
        countdown_timer_start(s.help_timer, help_delay_ms);
    }
    if (is_new && slot == finish_slot) {
        reel_start("castle_finish");
        if (rays_light_node) rays_light_node->StartFx("a6_hero_dis");
    }
    const char* pattern =
        is_new ? "- CASTLE: new, upgrade: %1%, part: %2%\n" : "- CASTLE: change, upgrade: %1%, part: %2%\n";
    log_gameplay((boost::format(pattern) % slot % player_progress.castle_name[static_cast<size_t>(slot)]).str(), true);
}

// Plays the build stages: after the first pause the part's build node appears, after the second
// the sound plays, and after the third input returns. The three pauses come from build_pause in
// the script.
void A26_Frame() {
    castle_screen_record& s = castle_screen;
    if (!countdown_timer_running(s.build_timer)) return;
    if (s.build_stage == 0 && countdown_timer_update(s.build_timer)) {
        s.build_stage = 1;
        countdown_timer_start(s.build_timer, build_pause(2));
        const vorn_engine::StackValue part =
            castle_part_entry(player_progress.castle_name[static_cast<size_t>(s.build_slot)]);
        build_node = vorn_engine::GetNodeByName(part.IsTable() ? part.GetField("node_build").ToString() : std::string());
    }
    if (s.build_stage == 1 && countdown_timer_update(s.build_timer)) {
        s.build_stage = 2;
        countdown_timer_start(s.build_timer, build_pause(3));
        vorn_engine::PlaySoundByName("a26_build", vorn_engine::kDefaultFade);
    }
    if (s.build_stage == 2 && countdown_timer_update(s.build_timer)) {
        s.build_stage = 3;
        s.building = false;
        countdown_timer_clear(s.build_timer);
        // Mouse movement made during the build is forgotten, so it does not bring in the back
        // panel.
        read_mouse(s.last_x, s.last_y);
        A18_UpdateCoinsText();
        A18_UpdateBuildState(false);
    }
}

void A26_Render() {
    castle_screen_record& s = castle_screen;
    draw(sky);
    // The timer is updated just while the view is hidden, as the && stops before it otherwise.
    const bool castle_drawn = !(s.view_hidden && countdown_timer_update(s.hide_timer));
    if (castle_drawn)
        for (backdrop b : behind_parts) draw(backdrops[b]);
    draw(rays_light_node);
    if (castle_drawn) {
        if (backdrops[stone]) depth_draw_queue_add_at_layer(backdrops[stone], stone_layer);
        for (int slot = 0; slot < castle_slot_total(); ++slot) {
            const castle_slot& part = castle_slots[static_cast<size_t>(slot)];
            for (int k = 0; k < part.count; ++k)
                castle_queue_add(part.nodes[static_cast<size_t>(k)], part.kinds[static_cast<size_t>(k)]);
        }
        // The part's fx_z serves here as a depth kind as well as a hover priority: 1070 puts the
        // build node at layer 70.
        castle_queue_add(build_node, castle_slots[static_cast<size_t>(s.build_slot)].fx_z);
        // Flushed before the wind is drawn, so that the wind lies over the parts.
        depth_draw_queue_flush();
        draw(backdrops[wind]);
    }
    if (!castle_input_locked) draw(click_node);
    draw(back_panel);
    if (s.help_shown) draw(help_node);
}

void A26_Input() {
    const castle_screen_record& s = castle_screen;
    if (castle_input_locked || s.building || reel_state.reel_active) return;
    if (s.help_shown) {
        castle_help_step();
        return;
    }
    if (keys_cancel.AnyReleased()) {
        castle_back_click();
        return;
    }
    back_panel_step();
    // Parts come before the back button, so a click that opens the hero choice does not reach the
    // button too.
    if (player_progress.castle_upgrade > 0 && parts_input()) return;
    if (back_button) back_button->Input();
}

void castle_screen_release() {
    sky = build_node = back_panel = click_node = help_node = nullptr;
    backdrops.fill(nullptr);
    back_button = nullptr;
    castle_parts_release();
}
