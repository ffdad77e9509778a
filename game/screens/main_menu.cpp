/*
 * Builds and runs the main menu: four panels that slide between scripted positions, buttons that
 * open windows or start transitions, a castle tip, a blinking highlight and a hidden click
 * sequence. A2_Open builds the nodes before sliding them in, because the slide needs them;
 * A2_Input, A2_Frame and A2_Render then work on them. logo_node stands for the whole set: while it
 * is null, those three and the slides do nothing, and main_menu_release clears it with the rest.
 * Input is offered to its takers in a fixed order, and one that uses it stops those after it.
 */
#include "main_menu.h"

#include "countdown_timer.h"
#include "exit_window.h"
#include "game_globals.h"
#include "game_settings.h"
#include "hidden_window.h"
#include "hit_zones.h"
#include "key_sets.h"
#include "level_state.h"
#include "menu_blocks.h"
#include "menu_gui.h"
#include "mouse_idle.h"
#include "player_progress.h"
#include "options_window.h"
#include "profile_list.h"
#include "profiles_window.h"
#include "question_dialog.h"
#include "screen_script.h"
#include "screen_steps.h"
#include "screen_table.h"
#include "transition_kinds.h"
#include "transitions.h"
#include "view_mode.h"
#include "reel_player.h"
#include "hero_window.h"
#include "name_card.h"
#include "temple.h"
#include "call_record.h"

#include "vorn_input.h"
#include "vorn_node_factory.h"
#include "vorn_resource_manager.h"
#include "vorn_scene.h"
#include "vorn_sound.h"
#include "vorn_text_node.h"
#include "vorn_timer.h"

#include <boost/bind/bind.hpp>

#include <array>
#include <string>
#include <utility>

namespace {

const char* const menu_table = "a2_mainmenu";
const char* const zone_group = "a2_mainmenu";

// The four sliding panels, in the order of their table keys and animations.
enum panel { main_panel, player_panel, exit_panel, view_panel, panel_count };
struct panel_entry {
    const char* node;
    const char* show_key;
    const char* hide_key;
    const char* show_fx;
    const char* hide_fx;
};
// Indexed by the panel enum, so each row must stay at its enumerator's position; panels, show_pos
// and hide_pos share that index.
const std::array<panel_entry, panel_count> panel_entries = {{
    {"a2_main", "main_show_pos", "main_hide_pos", "a2_show_main", "a2_hide_main"},
    {"a2_player", "player_show_pos", "player_hide_pos", "a2_show_player", "a2_hide_player"},
    {"a2_exit", "exit_show_pos", "exit_hide_pos", "a2_show_exit", "a2_hide_exit"},
    {"a2_view", "view_show_pos", "view_hide_pos", "a2_show_view", "a2_hide_view"},
}};

std::array<vorn_engine::NodePtr, panel_count> panels;
std::array<std::pair<float, float>, panel_count> show_pos, hide_pos;
vorn_engine::NodePtr logo_node, cloud_node;
vorn_engine::TextNodePtr player_text, version_text;
// A template is only a source for clones; the holder is what goes on the panel, and blink swaps
// its content.
vorn_engine::NodePtr play_template, play_holder, extra_template, extra_holder;
vorn_engine::NodePtr tip_screen, tip_block;

void options_click() {
    options_window_open();
    A2_Hide();
}
void treasures_click() { start_transition(transition_menu_to_trophy_room); }
void heroes_click() { start_transition(transition_menu_to_gallery); }
void castle_click() { start_transition(transition_menu_to_castle); }
void change_click() {
    profiles_window_open();
    A2_Hide();
}
void exit_click() {
    A2_Hide();
    exit_window_open();
}
void view_click() { A31_Open(0, false); }

// The buttons in the order they take input after the play button.
enum button { player_button, options_button, treasures_button, heroes_button, exit_button, view_button, change_button,
              // play_button must stay last before button_count: A2_Input handles it separately and
              // loops over the buttons below it.
              play_button, button_count };
struct button_entry {
    const char* name;
    panel on;
    void (*click)();
};
const std::array<button_entry, button_count> button_entries = {{
    {"a2_player", main_panel, &castle_click},
    {"a2_options", main_panel, &options_click},
    {"a2_treasures", main_panel, &treasures_click},
    {"a2_heroes", main_panel, &heroes_click},
    {"a2_exit", exit_panel, &exit_click},
    {"a2_view", view_panel, &view_click},
    {"a2_change", player_panel, &change_click},
    {"a2_play", main_panel, &main_menu_play},
}};
std::array<vorn_engine::Gui::ButtonPtr, button_count> buttons;

// How many places of the hidden sequence were hit in a row, 0 to 2 between clicks, and so also the
// index of the place expected next.
int hidden_click_count = 0;
bool castle_tip_shown = false;
// 0 waits to appear, 1 is appearing, 2 waits for a click, 3 has been clicked, 4 is disappearing.
// A2_Input makes the step from 2 to 3, castle_tip_step the others.
int castle_tip_state = 0;
countdown_timer castle_tip_timer;
countdown_timer play_blink_timer;
mouse_idle menu_idle;
int idle_time = 0;
std::string menu_player_name;

void click_handler(vorn_engine::Gui::Button*, void (*click)()) { click(); }

void build_buttons() {
    for (size_t b = 0; b < button_entries.size(); ++b) {
        buttons[b] = gui_button_get(button_entries[b].name);
        if (buttons[b]) buttons[b]->SetOnClick(boost::bind(&click_handler, boost::placeholders::_1, button_entries[b].click));
    }
}

void add_buttons_of(panel p) {
    // The play button comes fifth on the main panel, after the other four of it.
    for (button b : {player_button, options_button, treasures_button, heroes_button, play_button, exit_button,
                     view_button, change_button})
        if (button_entries[b].on == p && buttons[b]) panels[p]->AddChild(buttons[b], false);
}

// The clone starts hidden, so nothing is highlighted until the blink timer first runs out and
// blink replaces it.
vorn_engine::NodePtr holder_with_clone(const char* holder_name, const vorn_engine::NodePtr& source) {
    vorn_engine::NodePtr holder = vorn_engine::GetNodeByName(holder_name);
    vorn_engine::NodePtr copy = source->Clone(true);
    copy->SetVisible(false);
    holder->AddChild(copy, false);
    return holder;
}

// A fresh copy of the template, so its animation starts anew.
void blink(const vorn_engine::NodePtr& holder, const vorn_engine::NodePtr& source) {
    holder->RemoveAllChildren(false);
    vorn_engine::NodePtr copy = source->Clone(true);
    copy->SetVisible(true);
    holder->AddChild(copy, false);
}

// Read once, when build starts the timer. blink_step restarts the timer without passing a period,
// so a change of is_play is not looked up again until the next build.
int blink_period() {
    return script_int(screen_table(menu_table), player_progress.is_play ? "play_blink_pause_2" : "play_blink_pause_1");
}

void build_castle_tip() {
    castle_tip_shown = false;
    if (player_progress.mainmenu_castle_tip != 1) return;
    // Only the value 1 asks for the tip; storing 2 at once keeps later builds from showing it
    // again unless 1 is set anew.
    player_progress.mainmenu_castle_tip = 2;
    castle_tip_shown = true;
    castle_tip_state = 0;
    countdown_timer_start(castle_tip_timer, 1000);
    tip_screen = vorn_engine::GetNodeByName("a2_castle_tip_screen");
    tip_block = vorn_engine::GetNodeByName("a2_castle_tip_block");
    tip_block->AddChild(vorn_engine::GetTextNode("nt_a2_castle_tip_text"), false);
    tip_screen->StartFx("noalpha");
    tip_block->StartFx("noalpha");
}

void build() {
    vorn_engine::LoadResourceGroup("2");
    const vorn_engine::StackValue table = screen_table(menu_table);
    for (size_t p = 0; p < panel_count; ++p) {
        show_pos[p] = script_pair(table, panel_entries[p].show_key);
        hide_pos[p] = script_pair(table, panel_entries[p].hide_key);
        panels[p] = vorn_engine::GetNodeByName(panel_entries[p].node);
    }
    logo_node = vorn_engine::GetNodeByName("a2_logo");
    cloud_node = vorn_engine::GetNodeByName("a2_cloud");
    player_text = vorn_engine::GetTextNode("a2_nt_player");
    version_text = vorn_engine::GetTextNode("a2_nt_ver");
    play_template = vorn_engine::GetNodeByName("a2_play_hilight");
    play_holder = holder_with_clone("a2_play_hilight_main", play_template);
    extra_template = vorn_engine::GetNodeByName("a2_extra_hilight");
    extra_holder = holder_with_clone("a2_extra_hilight_main", extra_template);
    version_text->SetTextUtf8(game_version);
    build_buttons();
    // Has to follow the fetch of player_text above, since with a null node it returns without
    // setting a text.
    main_menu_player_text_update();
    add_buttons_of(main_panel);
    panels[main_panel]->AddChild(play_holder, false);
    panels[main_panel]->AddChild(extra_holder, false);
    if (game_settings.is_draw_ver) panels[main_panel]->AddChild(version_text, false);
    panels[player_panel]->AddChild(player_text, false);
    add_buttons_of(player_panel);
    add_buttons_of(exit_panel);
    add_buttons_of(view_panel);
    countdown_timer_start(play_blink_timer, blink_period());
    build_castle_tip();
}

// Each panel's effect is started by name and then given its end points, so the motion follows the
// scripted positions: from hide_pos to show_pos when showing, the reverse when hiding. The logo
// gets no points here, and the cloud shares its effect but joins in only when asked.
void slide(bool show, bool with_cloud) {
    if (!logo_node) return;
    for (size_t p = 0; p < panel_count; ++p) {
        const std::pair<float, float>& from = show ? hide_pos[p] : show_pos[p];
        const std::pair<float, float>& to = show ? show_pos[p] : hide_pos[p];
        panels[p]->StartFx(show ? panel_entries[p].show_fx : panel_entries[p].hide_fx);
        if (const vorn_engine::FxPtr& fx = panels[p]->GetFx()) fx->Start(from.first, from.second, to.first, to.second);
    }
    const char* logo_fx = show ? "a2_show_logo" : "a2_hide_logo";
    logo_node->StartFx(logo_fx);
    if (with_cloud) cloud_node->StartFx(logo_fx);
    vorn_engine::PlaySoundByName(show ? "menu_show" : "menu_hide", vorn_engine::kDefaultFade);
}

void place_fast(bool shown) {
    if (!logo_node) return;
    for (size_t p = 0; p < panel_count; ++p) {
        const std::pair<float, float>& at = shown ? show_pos[p] : hide_pos[p];
        // Replaces a slide that may still be under way, so that the position set next is not left
        // to the old effect.
        panels[p]->StartFx("nofx");
        panels[p]->SetPosition(at.first, at.second, true);
    }
    logo_node->StartFx("nofx");
}

// True when the click was one of the hidden sequence's and input ends.
bool hidden_click() {
    static const char* const places[] = {"al_place_1", "al_place_2", "al_place_3"};
    const bool in_place = cursor_in_zone(zone_group, places[hidden_click_count], zone_no_origin, zone_no_origin);
    if (!in_place) {
        hidden_click_count = 0;
        return false;
    }
    if (++hidden_click_count == 3) {
        hidden_click_count = 0;
        hidden_window_open();
    }
    return true;
}

// True when the teleport took the click and input ends.
bool teleport_input() {
    // Works only in the last chapter and before the game is won. Hovering changes the cursor yet
    // returns false, so the buttons still get their input; only a release inside the zone ends it.
    if (player_progress.chapter != last_chapter || player_progress.is_game_win) return false;
    if (!cursor_in_zone(zone_group, "teleport", zone_no_origin, zone_no_origin)) return false;
    cursor_set("cursor_hand");
    if (!keys_menu_click.AnyReleased()) return false;
    vorn_engine::PlaySoundByName("menu_play_up", vorn_engine::kDefaultFade);
    main_menu_play();
    return true;
}

void idle_step() {
    if (mouse_idle_step(menu_idle, idle_time)) A31_Open(0, true);
}

// A state is acted on only in a frame where the countdown reports its end. The tip waits 1000 ms,
// has 2000 ms to appear, then rests in state 2 until a click. State 3 starts the leaving effect,
// and 500 ms later state 4 clears castle_tip_shown, which gives input back to the menu.
void castle_tip_step() {
    if (!castle_tip_shown || !countdown_timer_update(castle_tip_timer)) return;
    switch (castle_tip_state) {
    case 0:
        castle_tip_state = 1;
        countdown_timer_start(castle_tip_timer, 2000);
        tip_screen->StartFx("a43_app");
        tip_block->StartFx("a43_block_app");
        break;
    case 1: castle_tip_state = 2; break;
    case 3:
        castle_tip_state = 4;
        countdown_timer_start(castle_tip_timer, 500);
        tip_screen->StartFx("a43_dis");
        tip_block->StartFx("a43_block_dis");
        break;
    case 4: castle_tip_shown = false; break;
    default: break;
    }
}

void blink_step() {
    const bool won = player_progress.is_game_win;
    // After a win the extra highlight blinks while castle upgrades remain; at the limit this
    // returns before the timer is updated. Before a win the play highlight blinks.
    if (won && player_progress.castle_upgrade >= game_settings.castle_max_upgrades) return;
    if (!countdown_timer_update(play_blink_timer)) return;
    countdown_timer_restart(play_blink_timer);
    if (won)
        blink(extra_holder, extra_template);
    else
        blink(play_holder, play_template);
}

}  // namespace

void A2_Open(int from) {
    call_record("A2_Open");
    screen_open(screen_main_menu);
    hidden_click_count = 0;
    A34_Open();
    build();
    // The logos screen has started the menu music itself.
    if (from != screen_logos) vorn_engine::PlayMusic("music_menu", vorn_engine::kDefaultFade, vorn_engine::kDefaultFade);
    main_menu_blocked = false;
    A2_Show();
    castle_level_flag = false;
    gallery_battle_flag = false;
    idle_time = script_int(screen_table(menu_table), "idle_time");
    mouse_idle_reset(menu_idle);
    A49_Open(from);
}

void A2_Close() {
    call_record("A2_Close");
    vorn_engine::UnloadResourceGroup("2");
    // On the way to the map the scene is left as it is; other transitions clear it.
    if (transition_kind() != transition_menu_to_map) vorn_engine::ClearScene();
    screen_close(screen_main_menu);
    A34_Close();
}

void A2_Show() { slide(true, false); }
void A2_Hide() { slide(false, false); }
void A2_ShowWithCloud() { slide(true, true); }
void A2_HideWithCloud() { slide(false, true); }
void A2_ShowFast() { place_fast(true); }
void A2_HideFast() { place_fast(false); }

void A2_StartPendingReel() { reel_start_pending(menu_table); }

// Shared by the play button, the teleport and a won game's repeat. A win calls A11_Open instead of
// leaving, and is_game_ending blocks play. A running reel is stopped before the menu slides out.
void main_menu_play() {
    if (player_progress.is_game_win) {
        A11_Open(qk_newlap, 0);
        return;
    }
    if (player_progress.is_game_ending) return;
    if (screen_is_active(screen_reel)) reel_stop();
    A2_Hide();
    start_transition(transition_menu_to_map);
}

// Mode 0 slides the menu out and goes to the map; mode 1 starts a new play-through with no slide
// here; other values do nothing.
void main_menu_proceed(int mode) {
    if (mode == 0) {
        A2_Hide();
        start_transition(transition_menu_to_map);
    } else if (mode == 1) {
        start_transition(transition_menu_to_new_play_through);
    }
}

void main_menu_player_text_update() {
    if (!player_text) return;
    const int active = profile_slots.active_num;
    // An index outside the slots means no active profile: the player_create text is shown and the
    // name array is not read.
    if (active < 0 || active >= profile_slot_count) {
        player_text->SetTextUtf8(screen_text(menu_table, "player_create"));
        return;
    }
    menu_player_name = profile_slots.name[static_cast<size_t>(active)];
    player_text->SetTextUtf8(format_text(screen_text(menu_table, "player_change"), menu_player_name));
}

void main_menu_play_highlight_refresh() {
    if (!play_holder) return;
    // Affects just the copy now in the holder: the next blink adds a visible one whatever is_play
    // says.
    for (const vorn_engine::NodePtr& copy : play_holder->GetChildren()) copy->SetVisible(!player_progress.is_play);
}

void main_menu_release() {
    panels.fill(nullptr);
    buttons.fill(nullptr);
    for (vorn_engine::NodePtr* node : {&logo_node, &cloud_node, &play_template, &play_holder, &extra_template,
                                       &extra_holder, &tip_screen, &tip_block})
        node->reset();
    player_text.reset();
    version_text.reset();
}

namespace {

// The menu's flags may be set before it was ever built (a transition back to it, a test).
bool main_menu_built() { return logo_node != nullptr; }

}  // namespace

void A2_Input() {
    if (!main_menu_built() || main_menu_blocked || transition_busy() || screen_is_active(screen_hero_window)) return;
    // Comes before the reel and the buttons, so the ending takes over all menu input. The hero
    // window check above prevents a second opening while that screen is active.
    if (player_progress.is_game_ending) {
        A6_Open("h08_zeu", "a6_zeus_start", hwo_menu_final);
        return;
    }
    const reel_input_mode mode = reel_input();
    // Tested before the castle tip, so the hidden sequence works even while the tip holds back the
    // other input.
    if (mode == reel_input_full && keys_menu_click.AnyReleased() && hidden_click()) return;
    if (castle_tip_shown) {
        // In the other states a click is swallowed without effect, so the tip cannot be dismissed
        // while it is still appearing.
        if (castle_tip_state == 2 && keys_menu_click.AnyReleased()) castle_tip_state = 3;
        return;
    }
    if (mode == reel_input_full && keys_cancel.AnyReleased()) {
        exit_click();
        return;
    }
    if (mode == reel_input_none || teleport_input()) return;
    if (buttons[play_button]) buttons[play_button]->Input();
    // In a mode that is neither none nor full, only the teleport and the play button respond; the
    // other buttons and the idle check need full input.
    if (mode != reel_input_full) return;
    for (size_t b = 0; b < play_button; ++b)
        if (buttons[b]) buttons[b]->Input();
    idle_step();
}

// Nothing runs or is drawn of a menu whose screen was opened without A2_Open.
void A2_Frame() {
    if (!main_menu_built() || screen_is_active(screen_hero_window)) return;
    castle_tip_step();
    blink_step();
}

void A2_Render() {
    if (!main_menu_built()) return;
    // Back to front: the cloud lies beneath the panels, the logo above them, and the tip goes over
    // everything.
    for (const vorn_engine::NodePtr& node : {cloud_node, panels[main_panel], panels[player_panel], panels[exit_panel],
                                             panels[view_panel], logo_node})
        vorn_engine::UpdateAndRenderNode(node);
    if (!castle_tip_shown) return;
    vorn_engine::UpdateAndRenderNode(tip_screen);
    vorn_engine::UpdateAndRenderNode(tip_block);
}
