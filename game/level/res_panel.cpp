// The resources and timer panel: its load from the level data, the slide sequences, the
// per-frame update order and the drawing.
#include "res_panel.h"

#include "game_globals.h"
#include "interface_data.h"
#include "level_state.h"
#include "level_tables.h"
#include "level_timer.h"
#include "player_progress.h"
#include "random_range.h"
#include "res_flyouts.h"
#include "screen_script.h"
#include "call_record.h"

#include "vorn_log.h"
#include "vorn_node_factory.h"

#include <boost/format.hpp>

#include <algorithm>

// Builds two node trees, one under res_main for the level's resources and one under timer_main for
// the vessel, and keeps their nodes, positions and counters in the shared res_panel record.
// Loading must come first: it places both roots at their hidden points, and update, render and the
// intro and fail slides do nothing while timer_main is null. The intro and fail calls set flags
// and reset sequence_phase, and the per-frame update then carries the sequence on. Each update
// runs the fly-outs and then one thing: a show step, a hide step or the level timer. A finished
// puzzle cuts the update short before any of these.
res_panel_record res_panel;

namespace {

using vorn_engine::NodePtr;

// The resources node of each mode; "puzzle" and "battle" keep an empty one.
struct mode_look {
    const char* mode;
    const char* main;
    const char* icon;
};
const mode_look mode_looks[] = {
    {"normal", "g_int_res_main_gold", "g_int_res_icon_gold"},
    {"bonus", "g_int_res_main_bonus", "g_int_res_icon_gold"},
    {"crash", "g_int_res_main_seal", "g_int_res_icon_crash"},
    {"weapon", "g_int_res_main_weapon", "g_int_res_icon_weapon"},
    {"object", "g_int_res_main_object_%1%", "g_int_res_icon_object_%1%"},
};

// The modes whose resources panel holds part slots instead of the gold counter.
bool parts_level() {
    // The castle flag alone is enough, so a castle level has part slots whatever its mode is.
    return castle_level_flag || level_mode == "object" || level_mode == "crash" || level_mode == "weapon";
}

// An object level's look is the chapter's own: %1% is the chapter index.
std::string look_name(const char* pattern) {
    // Patterns of the other modes hold no "%1%", and boost::format throws when it is given more
    // arguments than the pattern takes. In an object level of chapter 3,
    // "g_int_res_icon_object_%1%" becomes "g_int_res_icon_object_3".
    if (level_mode != "object") return pattern;
    return (boost::format(pattern) % player_progress.chapter).str();
}

void choose_resources_look() {
    std::string main = "empty", icon = "empty";
    for (const mode_look& look : mode_looks)
        if (level_mode == look.mode) {
            main = look_name(look.main);
            icon = look_name(look.icon);
        }
    // Checked after the table so that it wins over the mode's row: a "normal" castle level gets
    // the puzzle look, not the gold one.
    if (castle_level_flag) {
        main = "g_int_res_main_puzzle";
        icon = "g_int_res_icon_laureal";
    }
    res_panel.res_main = vorn_engine::GetNodeByName(main);
    // A battle shows no resources at all: the empty root still carries the panel's parts.
    if (level_mode == "battle") res_panel.res_main->SetVisible(false);
    res_panel.res_back = vorn_engine::GetNodeByName("g_int_res_back");
    res_panel.res_cloud_1 = vorn_engine::GetNodeByName("g_int_res_cloud_1");
    res_panel.res_cloud_2 = vorn_engine::GetNodeByName("g_int_res_cloud_2");
    res_panel.res_icon = vorn_engine::GetNodeByName(icon);
    res_panel.gold_text = vorn_engine::GetTextNode("nt_g_int_gold");
    res_panel.res_main->SetPosition(res_panel.res_pos_hide.x, res_panel.res_pos_hide.y);
}

// The part slots of levels_crash: the level's own row, or "castle_level" for a castle level.
void load_parts() {
    // These defaults stand before the early returns because the rest of the load uses cover_node
    // without a null check, also in levels that have no parts.
    res_panel.cover_node = vorn_engine::GetNodeByName("empty");
    res_panel.parts_total = 0;
    res_panel.parts_placed = 0;
    if (!parts_level()) return;
    const vorn_engine::StackValue table = game_script_table("levels_crash");
    const std::string key = castle_level_flag ? std::string("castle_level") : level_name;
    // When the table itself is missing, row takes that non-table value, so the one check below
    // covers both a missing table and a missing row.
    const vorn_engine::StackValue row = table.IsTable() ? table.GetField(key) : table;
    if (!row.IsTable()) {
        VORN_LOGF(vorn_engine::LOG_WARNING, boost::format("levels_crash has no row [%1%]; the level shows no parts") % key);
        return;
    }
    int total = std::max(0, row.GetField("num_parts").ToInt());
    // part_nodes has a fixed size, so a row asking for 25 parts is cut to 20 before the loop
    // writes into the array. A negative count has already become 0.
    if (total > res_panel_slots) {
        VORN_LOGF(vorn_engine::LOG_WARNING,
                  boost::format("levels_crash [%1%]: %2% parts, only %3% are shown") % key % total % res_panel_slots);
        total = res_panel_slots;
    }
    // The bound for reading part_nodes: entries from this index up are left as they were before
    // the load.
    res_panel.parts_total = total;
    res_panel.cover_node = vorn_engine::GetNodeByName(row.GetField("int_cover_node").ToString());
    const vorn_engine::StackValue names = row.GetField("int_part_node");
    for (int i = 0; i < total; ++i) {
        // Lua lists count from 1, so slot 0 takes entry 1.
        const std::string name = names.IsTable() ? names.GetAt(i + 1).ToString() : std::string();
        res_panel.part_nodes[i] = vorn_engine::GetNodeByName(name);
        res_panel.cover_node->AddChild(res_panel.part_nodes[i], true);
        res_panel.part_nodes[i]->StartFx("noalpha");
    }
}

void load_bubbles() {
    int count = std::max(0, g_interface_int("num_timer_bubbles"));
    if (count > res_panel_slots) {
        VORN_LOGF(vorn_engine::LOG_WARNING,
                  boost::format("g_interface.num_timer_bubbles is %1%; %2% bubbles are used") % count % res_panel_slots);
        count = res_panel_slots;
    }
    res_panel_record& p = res_panel;
    p.bubble_count = count;
    // The setting is a pair: element 1 is the shortest wait between bubbles and element 2 the
    // longest. The first wait is drawn from that range here.
    p.bubble_interval_min = g_interface_int("timer_bubbles_time", 1);
    p.bubble_interval_max = g_interface_int("timer_bubbles_time", 2);
    p.bubble_interval = random_range(p.bubble_interval_min, p.bubble_interval_max);
    p.bubble_acc = 0;
    p.bubble_x_min = g_interface_int("bubble_start_x", 1);
    p.bubble_x_max = g_interface_int("bubble_start_x", 2);
    p.bubble_start_y = g_interface_int("bubble_start_y");
    p.bubble_end_y = g_interface_int("bubble_end_y");
    // Clears all the slots, not just the first count, so that a level with fewer bubbles keeps no
    // nodes of the level before.
    for (NodePtr& bubble : p.bubbles) bubble.reset();
    for (int i = 0; i < count; ++i) {
        p.bubbles[i] = vorn_engine::GetNodeByName((boost::format("g_int_timer_bubble_%1%") % (i + 1)).str());
        p.bubbles[i]->SetVisible(false);
    }
    // Relies on load_timer_nodes having run, since bubble_burst is set there.
    p.bubble_burst->Stop();
}

// The order is x, y, width, height; readers of fill_rect and warning_fill_rect index by it.
std::array<float, 4> source_rect(const vorn_engine::ImageNodePtr& image) {
    const vorn_engine::Sprite& sprite = image->GetSprite();
    return {sprite.GetX(), sprite.GetY(), sprite.GetWidth(), sprite.GetHeight()};
}

// A missing image or particle descriptor still gives a node of the kind the panel drives.
template <typename Typed>
std::shared_ptr<Typed> typed_or_blank(std::shared_ptr<Typed> node) {
    // Without the substitute, source_rect and later calls such as Stop or SetVisible would go
    // through a null pointer.
    return node ? node : std::make_shared<Typed>();
}

void load_timer_nodes() {
    res_panel_record& p = res_panel;
    p.timer_main = vorn_engine::GetNodeByName("g_int_timer_main");
    p.timer_up = vorn_engine::GetNodeByName("g_int_timer_up");
    p.timer_down = vorn_engine::GetNodeByName("g_int_timer_down");
    p.timer_glass = vorn_engine::GetNodeByName("g_int_timer_glass_1");
    // The holder takes the effects that hide and reveal the liquid, while the image inside it is
    // positioned on its own. The warning liquid is not in the holder; it hangs directly on
    // timer_main.
    p.fill_holder = vorn_engine::GetNodeByName("empty");
    p.fill_active = typed_or_blank(vorn_engine::GetImageNode("g_int_timer_fill_active"));
    p.fill_warning = typed_or_blank(vorn_engine::GetImageNode("g_int_timer_fill_warning"));
    p.fill_up = vorn_engine::GetNodeByName("g_int_timer_fill_up");
    p.fill_up2 = vorn_engine::GetNodeByName("g_int_timer_fill_up2");
    p.fill_up_soft = vorn_engine::GetNodeByName("g_int_timer_fill_up_soft");
    p.warning_light = vorn_engine::GetNodeByName("g_int_timer_warning_light");
    p.puzzle_cover = vorn_engine::GetNodeByName("g_int_puzzle_cover");
    p.turns_text = typed_or_blank(vorn_engine::GetTextNode("nt_g_int_timer_rank_puzzle"));
    p.bubble_burst = typed_or_blank(vorn_engine::GetParticleSystemNode("g_int_timer_bubble_explode"));
    p.fill_rect = source_rect(p.fill_active);
    p.warning_fill_rect = source_rect(p.fill_warning);
    p.fill_holder->AddChild(p.fill_active, true);
}

// The children in their drawing order.
void build_timer_tree() {
    res_panel_record& p = res_panel;
    for (const NodePtr& child : {p.timer_up, p.timer_down, p.timer_glass, p.warning_light, p.fill_holder,
                                 NodePtr(p.fill_warning)})
        p.timer_main->AddChild(child, true);
    // Added between the liquid and the fill_up nodes, which sets their place in the drawing order.
    // The bubbles must be loaded before this runs.
    for (int i = 0; i < p.bubble_count; ++i) p.timer_main->AddChild(p.bubbles[i], true);
    for (const NodePtr& child : {p.fill_up, p.fill_up2, p.fill_up_soft, NodePtr(p.bubble_burst), p.puzzle_cover,
                                 NodePtr(p.turns_text)})
        p.timer_main->AddChild(child, true);
    // Made transparent by colour instead of being set invisible, because the warning shows this
    // liquid through its colour.
    p.fill_warning->SetColor({0, 0, 0, 0});
    // Stays in force until "nofx" is started on the holder: by set_mode_display for a static
    // vessel, otherwise by show_step.
    p.fill_holder->StartFx("noalpha");
    p.warning_light->SetVisible(false);
    p.timer_main->SetPosition(p.timer_pos_hide.x, p.timer_pos_hide.y);
}

void read_texts() {
    res_panel_record& p = res_panel;
    // Each row ties a field of the record to its key, so a further text needs a field and a row
    // here.
    const struct {
        std::string* text;
        const char* key;
    } texts[] = {{&p.gold_task_text, "gold_task"},   {&p.gold_box_text, "gold_box"},
                 {&p.gold_monolith_text, "gold_monolith"}, {&p.coins_task_text, "coins_task"},
                 {&p.coins_box_text, "coins_box"}, {&p.coins_monolith_text, "coins_monolith"}};
    for (const auto& entry : texts) *entry.text = screen_text("g_int_common", entry.key);
}

// Which parts show, and whether the vessel stands full.
void set_mode_display() {
    res_panel_record& p = res_panel;
    p.cover_node->SetVisible(false);
    p.puzzle_cover->SetVisible(false);
    p.turns_text->SetVisible(false);
    // The later mode checks override this default, so their order matters: an untimed "bonus"
    // level still gets a moving vessel, and a timed "battle" or "puzzle" a static one.
    p.timer_static = !level_timed;
    if (parts_level()) {
        p.cover_node->SetVisible(true);
        p.res_icon->SetVisible(false);
        p.gold_text->SetVisible(false);
    }
    if (level_mode == "bonus") p.timer_static = false;
    if (level_mode == "battle") p.timer_static = true;
    if (level_mode == "puzzle") {
        p.timer_static = true;
        level_timer_puzzle_setup();
        p.puzzle_cover->SetVisible(true);
        p.turns_text->SetVisible(true);
        p.fill_holder->StartFx("nofx");
    }
    if (p.timer_static) {
        p.fill_holder->StartFx("nofx");
        p.fill_active->SetPosition(p.back_pos.x, p.back_pos.y);
    }
}

// The slide starts from the given fixed point, not from where the node stands. A null node is
// skipped, which lets the win and view slides run without checking the nodes first.
void slide(const NodePtr& node, const char* fx, const vorn_engine::LuaVector& from, const vorn_engine::LuaVector& to) {
    if (node) node->StartFxBetween(fx, from.x, from.y, to.x, to.y);
}

void slide_in() {
    slide(res_panel.res_main, "g_int_res_show", res_panel.res_pos_hide, res_panel.res_pos_show);
    slide(res_panel.timer_main, "g_int_timer_show", res_panel.timer_pos_hide, res_panel.timer_pos_show);
}

void slide_out() {
    slide(res_panel.res_main, "g_int_res_hide", res_panel.res_pos_show, res_panel.res_pos_hide);
    slide(res_panel.timer_main, "g_int_timer_hide", res_panel.timer_pos_show, res_panel.timer_pos_hide);
}

// A node without an effect counts as finished, so a sequence waiting on it cannot stall.
bool fx_finished(const NodePtr& node) {
    const vorn_engine::FxPtr& fx = node->GetFx();
    return !fx || fx->IsFinished();
}

// A puzzle shows its vessel at once; the other modes wait for the slide, then fill it.
void show_step() {
    res_panel_record& p = res_panel;
    if (level_mode == "puzzle") {
        p.fill_holder->StartFx("nofx");
        p.rise_running = false;
        p.show_running = false;
        return;
    }
    // Phase 0 waits for the slide of res_main and phase 1 calls the rise step once per update
    // until it reports the end. The first rise step comes an update after the slide is seen to be
    // over.
    if (p.sequence_phase == 0 && fx_finished(p.res_main)) {
        p.sequence_phase = 1;
        p.rise_running = true;
        p.fill_holder->StartFx("nofx");
    } else if (p.sequence_phase == 1 && level_timer_rise_step()) {
        p.sequence_phase = 2;
        p.rise_running = false;
        // Clearing the flag lets the next update get past the show branch to the level timer.
        p.show_running = false;
    }
}

void hide_step() {
    res_panel_record& p = res_panel;
    // Phase 1 keeps the slide from starting again on every update. hide_requested stays set until
    // the next load, so the update goes on ending here, before the timer step.
    if (p.sequence_phase != 0 || !countdown_timer_update(p.hide_delay)) return;
    p.sequence_phase = 1;
    slide_out();
}

// Whole seconds are cut, not rounded, and the patterns add the leading zeros: 65999 ms gives 65 s
// and "01:05", 754000 ms gives "12:34". There are no hours, so 3600000 ms reads "60:00".
std::string minutes_seconds(int ms) {
    const int s = ms / 1000, m = s / 60, r = s % 60;
    const char* pattern = m < 10 ? (r < 10 ? "0%1%:0%2%" : "0%1%:%2%") : (r < 10 ? "%1%:0%2%" : "%1%:%2%");
    return (boost::format(pattern) % m % r).str();
}

}  // namespace

void res_panel_load() {
    call_record("res_panel_load");
    res_panel_record& p = res_panel;
    p.res_pos_show = g_interface_pair("res_pos_show");
    p.res_pos_hide = g_interface_pair("res_pos_hide");
    p.timer_pos_show = g_interface_pair("timer_pos_show");
    p.timer_pos_hide = g_interface_pair("timer_pos_hide");
    // The order of the next steps matters: the hidden points are read before the roots are placed
    // at them, the nodes exist before load_bubbles stops the burst, and the bubbles exist before
    // the tree takes them in.
    load_timer_nodes();
    load_bubbles();
    build_timer_tree();
    level_timer_setup();
    choose_resources_look();
    load_parts();
    // Comes after load_parts, which picks the cover_node that is added here.
    for (const NodePtr& child : {p.res_back, p.res_cloud_1, p.res_cloud_2, p.res_icon, NodePtr(p.gold_text), p.cover_node})
        p.res_main->AddChild(child, true);
    p.prize_text = vorn_engine::GetTextNode("nt_g_int_task_prize");
    read_texts();
    // Needs the nodes and the cover in place, and settles timer_static, which the end of the load
    // reads.
    set_mode_display();
    p.timer_run = false;
    p.show_running = false;
    // A failed level leaves this set; if it were kept, the next level's timer would not step.
    p.hide_requested = false;
    p.warning_notified = level_name == "bonus";
    p.green_per = g_interface_int("timer_green_per");
    p.red_per = g_interface_int("timer_red_per");
    p.green_mult = static_cast<float>(g_interface_number("timer_green_mult"));
    p.red_mult = static_cast<float>(g_interface_number("timer_red_mult"));
    p.gold_target = g_interface_pair("timer_pos_gold");
    level_timer_turns_text();
    p.level_gold = 0;
    if (p.gold_text) p.gold_text->SetTextUtf8("0");
    p.gold_pending = 0;
    p.gold_step_time = g_interface_int("need_num_gold_time");
    p.gold_step_amount = g_interface_int("need_num_gold_d");
    // A static vessel never slides: the data places it at its hidden point.
    if (p.timer_static) p.timer_pos_show = p.timer_pos_hide;
    timer_pause_clear_all();
    p.debug_time_text = vorn_engine::GetTextNode("nt_g_dbg_timer");
    p.play_time = 0;
}

void res_panel_update() {
    call_record("res_panel_update");
    res_panel_record& p = res_panel;
    if (!p.timer_main) return;
    if (level_timer_puzzle_end()) return;
    // Runs ahead of the show and hide branches, so flights and the gold count go on during the
    // slides.
    res_flyouts_update();
    if (p.show_running) {
        show_step();
        return;
    }
    if (p.hide_requested) {
        hide_step();
        return;
    }
    level_timer_step();
}

void res_panel_render() {
    call_record("res_panel_render");
    res_panel_record& p = res_panel;
    if (!p.timer_main) return;
    // Drawn before both roots, so these effects lie beneath the panel.
    res_flyouts_render();
    // Comes before timer_main is drawn, so that changes to the liquid show in the same frame.
    level_timer_liquid();
    vorn_engine::UpdateAndRenderNode(p.res_main);
    vorn_engine::UpdateAndRenderNode(p.timer_main);
    if (!show_timer_text || !p.debug_time_text) return;
    p.debug_time_text->SetTextUtf8(minutes_seconds(p.play_time));
    vorn_engine::UpdateAndRenderNode(p.debug_time_text);
}

void res_panel_start_show() {
    call_record("res_panel_start_show");
    if (level_mode == "battle" || !res_panel.timer_main) return;
    // Started before show_step first looks at res_main; with no effect running, phase 0 would end
    // at once and the liquid would rise too early.
    slide_in();
    res_panel.show_running = true;
    res_panel.sequence_phase = 0;
}

void res_panel_fail_hide() {
    call_record("res_panel_fail_hide");
    if (level_mode == "battle" || !res_panel.timer_main) return;
    res_panel.hide_requested = true;
    // The intro leaves the phase at 2, and hide_step acts only in phase 0, so without this reset
    // the panel would not slide out.
    res_panel.sequence_phase = 0;
    countdown_timer_start(res_panel.hide_delay, 0);
}

void res_panel_win_hide() {
    call_record("res_panel_win_hide");
    // Sets no flag, so unlike the fail's hide it does not keep the update from stepping the timer.
    if (level_mode != "battle") slide_out();
}

void res_panel_view_show() {
    call_record("res_panel_view_show");
    slide_in();
}
void res_panel_view_hide() {
    call_record("res_panel_view_hide");
    slide_out();
}

void res_panel_timer_enable() { res_panel.timer_run = true; }
void res_panel_timer_disable() { res_panel.timer_run = false; }
