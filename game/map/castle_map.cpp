// Screen 18: open, build and close, the panels' slides, input, frame and drawing in their
// fixed orders, the help window and the view button.
#include "castle_map.h"

#include "castle_coins.h"
#include "castle_hero.h"
#include "castle_levels.h"
#include "castle_screen.h"
#include "game_settings.h"
#include "key_sets.h"
#include "menu_blocks.h"
#include "menu_gui.h"
#include "player_progress.h"
#include "question_dialog.h"
#include "reel_player.h"
#include "screen_script.h"
#include "screen_steps.h"
#include "screen_table.h"
#include "call_record.h"
#include "transition_kinds.h"
#include "transitions.h"
#include "upgrade_choice.h"

#include "vorn_node_factory.h"
#include "vorn_resource_manager.h"
#include "vorn_sound.h"

#include <boost/bind/bind.hpp>

#include <array>
#include <set>

castle_map_state castle_map;
// castle_hero.cpp and castle_levels.cpp add their effects to this list too; A18_Render updates it.
node_instance_list a18_effects;
cover_manager a18_covers;

namespace {

const int effect_layer = 20;
const int slide_ms = 500;
const int open_hidden_ms = 100;
// Longer than the slide of 500 ms, so the panels have reached their hidden places before they stop
// being drawn.
const int hide_hidden_ms = 600;
const int help_close_ms = 300;
const char* const group_name = "18";

// The three panels, each sliding with its fx; the pack only fades.
enum panel { back_panel, build_panel, pack_panel, panel_count };
struct panel_entry {
    const char* node;
    const char* show_fx;
    const char* hide_fx;
    // Empty for a panel that does not move.
    const char* show_key;
    const char* hide_key;
};
// The order must match the panel enum, which indexes both this table and panels.
const std::array<panel_entry, panel_count> panel_entries = {{
    {"a18_back_main", "a18_show_back", "a18_hide_back", "back_pos_show", "back_pos_hide"},
    {"a18_build_main", "a18_show_build", "a18_hide_build", "build_pos_show", "build_pos_hide"},
    {"a18_pack_main", "a18_show_pack", "a18_hide_pack", "", ""},
}};
std::array<vorn_engine::NodePtr, panel_count> panels;

// The buttons, in the order the build panel takes its children.
enum button { back_button, help_button, build_button, view_button, button_count };
struct button_entry {
    const char* name;
    void (*click)();
};
// The order must match the button enum: build_buttons uses the same index for the name, the
// handler and the slot in buttons.
const std::array<button_entry, button_count> button_entries = {{
    {"a18_back", &A18_BackClick},
    {"a18_help", &A18_OpenHelp},
    {"a18_build", &A18_BuildClick},
    {"a18_view", &A18_ViewClick},
}};
std::array<vorn_engine::Gui::ButtonPtr, button_count> buttons;

vorn_engine::NodePtr help_window;

// Missing data is told once per open.
std::set<std::string> logged;

// The set remembers each key, so lookups repeated during one open do not fill the log.
void log_once(const std::string& what) {
    if (logged.insert(what).second) log_missing(std::string(castle_map_table) + "." + what);
}

// Adapts the button's callback, which passes the button, to the plain functions of button_entries.
void click_handler(vorn_engine::Gui::Button*, void (*click)()) { click(); }

// An empty show_key marks a panel that only plays its effect, for both directions. The others move
// from where they stand to the pair from the data. One timer covers all three.
void slide(bool show) {
    for (int p = 0; p < panel_count; ++p) {
        const panel_entry& e = panel_entries[p];
        if (!panels[p]) continue;
        if (*e.show_key == '\0') {
            panels[p]->StartFx(show ? e.show_fx : e.hide_fx);
            continue;
        }
        castle_map_move(panels[p], show ? e.show_fx : e.hide_fx, castle_map_pair(show ? e.show_key : e.hide_key));
    }
    countdown_timer_start(castle_map.slide_timer, slide_ms);
}

void build_buttons() {
    for (int b = 0; b < button_count; ++b) {
        buttons[b] = gui_button_get(button_entries[b].name);
        if (buttons[b])
            buttons[b]->SetOnClick(boost::bind(&click_handler, boost::placeholders::_1, button_entries[b].click));
    }
    // A button slides with the panel it is added to: help with the back panel, the other three
    // with the build panel.
    if (buttons[help_button]) panels[back_panel]->AddChild(buttons[help_button], false);
    for (int b : {build_button, back_button, view_button})
        if (buttons[b]) panels[build_panel]->AddChild(buttons[b], false);
}

// The order matters: the panels come first as parents of everything else, and the coin nodes and
// the levels' locked flags must exist before A18_UpdateBuildState(true) reads them.
void A18_Build() {
    node_instance_list_reset(a18_effects, effect_layer);
    castle_hero_reset();
    a18_chosen_level = 0;
    for (int p = 0; p < panel_count; ++p) panels[p] = vorn_engine::GetNodeByName(panel_entries[p].node);
    build_buttons();
    castle_coins_build(panels[build_panel]);
    // Both panels start at their hidden places, so the first A18_Show slides them in from there.
    for (int p : {back_panel, build_panel}) {
        const std::pair<float, float> at = castle_map_pair(panel_entries[p].hide_key);
        panels[p]->SetPosition(at.first, at.second, true);
    }
    panels[pack_panel]->StartFx("noalpha");
    A18_BuildLevels(panels[pack_panel]);
    A18_UpdateBuildState(true);
    cover_managers_load(a18_covers, castle_map_covers);
    // The forced build state has already run this once, but before the covers were loaded, so it
    // is applied again to the loaded ones.
    A18_UpdateCovers();
    castle_map.help_shown = false;
    help_window = vorn_engine::GetNodeByName("a18_tip_win_1");
    if (vorn_engine::TextNodePtr text = vorn_engine::GetTextNode("nt_a18_tip_text")) help_window->AddChild(text);
    castle_map.showing = castle_map.hiding = false;
}

// Closes in two stages: a click or cancel starts the effect, and help_shown stays set for another
// 300 ms. Until then the window is still drawn and the map below takes no input.
void help_input() {
    castle_map_state& m = castle_map;
    if (m.help_closing) {
        if (countdown_timer_update(m.help_timer)) m.help_shown = false;
        return;
    }
    if (!keys_click.AnyReleased() && !keys_cancel.AnyReleased()) return;
    help_window->StartFx("a18_help_dis");
    countdown_timer_start(m.help_timer, help_close_ms);
    m.help_closing = true;
    vorn_engine::PlaySoundByName("win_small_dis", vorn_engine::kDefaultFade);
}

// The first case that fits wins. A finished castle goes straight to its own view, with the panels
// left out. Each greeting clears its flag in the profile and so comes once: with both flags set
// and extra_num 3, "first" is passed over and "start" shown.
void open_kind_zero() {
    player_progress_record& p = player_progress;
    if (castle_finished()) {
        castle_input_locked = false;
        a18_blocked = true;
    } else if (p.is_extra_first_time && p.extra_num == 0) {
        p.is_extra_first_time = false;
        A18_HeroModeOpen("first", false, 0);
    } else if (p.is_extra_start_time && p.extra_num != 0) {
        p.is_extra_start_time = false;
        A18_HeroModeOpen("start", false, 0);
        // Only a request: A18_Frame opens the help once the hero has gone and the panels have slid
        // in.
        castle_map.help_pending = true;
    } else {
        A18_Show(true);
        if (p.extra_num == 0) A11_Open(qk_extraforb, 0);
    }
}

}  // namespace

bool castle_finished() { return player_progress.castle_upgrade >= game_settings.castle_max_upgrades; }

vorn_engine::StackValue castle_map_data() {
    const vorn_engine::StackValue data = screen_table(castle_map_table);
    if (!data.IsTable()) log_once("table");
    return data;
}

// Returns whatever it found, so the caller has to test IsTable. When the whole table is missing,
// only that is logged and not the key.
vorn_engine::StackValue castle_map_entry(const std::string& key) {
    const vorn_engine::StackValue data = castle_map_data();
    if (!data.IsTable()) return data;
    const vorn_engine::StackValue entry = data.GetField(key);
    if (!entry.IsTable()) log_once(key);
    return entry;
}

// The data counts from 1: {120, 40} gives x 120 and y 40. A missing entry gives 0, 0.
std::pair<float, float> castle_map_pair(const std::string& key) {
    const vorn_engine::StackValue pair = castle_map_entry(key);
    if (!pair.IsTable()) return {0.0f, 0.0f};
    return {static_cast<float>(pair.GetAt(1).ToNumber()), static_cast<float>(pair.GetAt(2).ToNumber())};
}

// GetFx is asked only after StartFx, to hand that effect its start and its target. Starting at the
// current position lets a slide turn round halfway without a jump.
void castle_map_move(const vorn_engine::NodePtr& node, const char* fx, const std::pair<float, float>& to) {
    if (!node) return;
    const vorn_engine::LuaVector from = node->GetPosition();
    node->StartFx(fx);
    if (const vorn_engine::FxPtr& f = node->GetFx()) f->Start(from.x, from.y, to.first, to.second);
}

void A18_Open(int kind) {
    call_record("A18_Open");
    logged.clear();
    screen_open(screen_castle_map);
    // Reset before A18_Build and the kind's own branch, since both set fields in it.
    castle_map = castle_map_state();
    castle_map.kind = kind;
    castle_screen_open();
    // The group has to be loaded before A18_Build fetches its nodes by name.
    vorn_engine::LoadResourceGroup(group_name);
    A18_Build();
    a18_blocked = false;
    castle_map.parts_hidden = true;
    countdown_timer_start(castle_map.parts_timer, open_hidden_ms);
    vorn_engine::PlayMusic("music_screen", vorn_engine::kDefaultFade, vorn_engine::kDefaultFade);
    // This and a18_blocked are set before the branches below, because open_kind_zero reverses both
    // for a finished castle.
    castle_input_locked = true;
    if (kind == castle_from_menu)
        open_kind_zero();
    else if (kind >= castle_from_level && kind <= castle_from_trophies)
        A18_Show(true);
}

// The effects are removed before the resource groups are unloaded. The pointers to panels and
// buttons stay until the next A18_Build or castle_map_release.
void A18_Close() {
    call_record("A18_Close");
    node_instance_remove_all(a18_effects);
    vorn_engine::UnloadResourceGroup(group_name);
    vorn_engine::UnloadResourceGroup("450");
    screen_close(screen_castle_map);
    A26_Close();
}

// showing keeps the map's input off until A18_Frame sees the slide's timer end. Clearing
// parts_hidden lets the panels be drawn from the start of the slide.
void A18_Show(bool fast) {
    slide(true);
    castle_map.showing = true;
    castle_map.parts_hidden = false;
    castle_hide(fast);
}

void A18_Hide() {
    slide(false);
    castle_map.hiding = true;
    // The panels are still drawn until parts_timer ends, so the slide out stays visible.
    castle_map.parts_hidden = true;
    countdown_timer_start(castle_map.parts_timer, hide_hidden_ms);
    castle_show();
}

void A18_OpenHelp() {
    // A18_Input no longer updates the covers while the help is up, so one left showing would stay.
    cover_manager_hide_all(a18_covers);
    castle_map.help_shown = true;
    castle_map.help_closing = false;
    help_window->StartFx("a18_help_app");
    vorn_engine::PlaySoundByName("win_small_app", vorn_engine::kDefaultFade);
}

void A18_BackClick() { start_transition(transition_castle_to_menu); }

// Hands the input over to the castle: a18_blocked stops the map's and clearing castle_input_locked
// frees the castle's.
void A18_ViewClick() {
    cover_manager_hide_all(a18_covers);
    A18_Hide();
    a18_blocked = true;
    castle_input_locked = false;
    castle_mouse_remember();
}

// Each test shuts out everything below it: the castle view, a hero, a running slide, then the
// help. Only a map at rest reaches cancel, the covers, the buttons and the levels.
void A18_Input() {
    const castle_map_state& m = castle_map;
    if (a18_blocked) return;
    if (castle_hero.shown) {
        A18_HeroModeInput();
        return;
    }
    if (m.showing || m.hiding) return;
    if (m.help_shown) {
        help_input();
        return;
    }
    if (keys_cancel.AnyReleased()) {
        start_transition(transition_castle_to_menu);
        return;
    }
    cover_manager_update(a18_covers);
    for (int b = 0; b < button_count; ++b)
        if (buttons[b] && (b != build_button || castle_coins.build_available)) buttons[b]->Input();
    castle_levels_input();
}

// A hero suspends everything below, including the end of a slide: when an upgrade slides the
// panels out, hiding is cleared only after the hero has left.
void A18_Frame() {
    castle_map_state& m = castle_map;
    if (castle_hero.shown) {
        A18_HeroModeFrame();
        return;
    }
    if (!a18_blocked && !m.showing && !m.hiding && m.help_pending) {
        m.help_pending = false;
        A18_OpenHelp();
        return;
    }
    if (m.help_shown) return;
    castle_flash_step();
    if (m.showing && countdown_timer_update(m.slide_timer)) {
        m.showing = false;
        // Waits for the end of the slide so that the locks burst on panels standing still.
        castle_levels_open_due();
    }
    if (m.hiding && countdown_timer_update(m.slide_timer)) m.hiding = false;
    // The coins do not count during a transition, while a slide above can still end.
    if (transition_busy()) return;
    castle_coins_step();
}

void A18_Render() {
    castle_map_state& m = castle_map;
    if (castle_hero.shown) A18_HeroModeRender();
    // parts_hidden alone does not stop the drawing; the timer must have run out as well. The flag
    // stays set, so the panels stay away as long as the timer keeps reporting its end, until
    // A18_Show clears the flag.
    if (!(m.parts_hidden && countdown_timer_update(m.parts_timer))) {
        for (int p : {back_panel, pack_panel, build_panel})
            if (panels[p]) vorn_engine::UpdateAndRenderNode(panels[p]);
        cover_manager_render(a18_covers);
    }
    // Updated here and not in A18_Frame, so the effects run on while a hero or the help holds up
    // the frame's steps.
    node_instance_list_update(a18_effects);
    if (m.help_shown && help_window) vorn_engine::UpdateAndRenderNode(help_window);
}

// Names what is waiting for input now, and gives an empty string while something moves or plays.
// The tests must stay in step with those in A18_Input, or a name would be reported that takes no
// input.
std::string castle_map_step() {
    const castle_map_state& m = castle_map;
    if (castle_hero.shown) {
        if (castle_hero.kind == "upgrade") return upgrade_choice_waiting() ? "upgrade_choice" : "";
        return castle_hero.phase == hero_waiting ? "castle_hero" : "";
    }
    // The castle's own view: its parts and back button take input.
    const castle_screen_record& c = castle_screen;
    if (a18_blocked && !castle_input_locked && !c.building && !c.help_shown && !reel_state.reel_active) return "castle";
    // The help stands over the panels until a click or Escape closes it.
    if (!a18_blocked && !m.showing && !m.hiding && m.help_shown) return m.help_closing ? "" : "castle_help";
    // A pending help counts as busy, because the next frames will open it over the map.
    const bool input = !a18_blocked && !m.showing && !m.hiding && !m.help_shown && !m.help_pending;
    return input && screen_has_input(screen_castle_map) ? "castle_map" : "";
}

// Clears the nodes held here and in the other castle modules. With the panels null, slide and
// A18_Render skip them.
void castle_map_release() {
    panels.fill(nullptr);
    buttons.fill(nullptr);
    help_window = nullptr;
    cover_manager_destroy(a18_covers);
    node_instance_list_destroy(a18_effects);
    castle_levels_release();
    castle_coins_release();
    castle_hero_release();
    castle_screen_release();
    upgrade_choice_release();
}
