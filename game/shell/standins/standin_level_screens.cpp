#include "standin_level_screens.h"
#include "transition_kinds.h"

#include "back_manager.h"
#include "gameplay_log.h"
#include "gameplay_log_lines.h"
#include "key_sets.h"
#include "level_state.h"
#include "player_progress.h"
#include "screen_steps.h"
#include "screen_table.h"
#include "game_field.h"
#include "level_interface.h"
#include "standin_level_launch.h"
#include "standin_level_windows.h"
#include "standin_menus.h"
#include "standin_record.h"
#include "standin_screen_changes.h"
#include "transitions.h"

#include "input.h"
#include "window.h"
#include "vorn_node_factory.h"
#include "vorn_text_node.h"

#include <boost/format.hpp>

#include <map>
#include <string>

namespace {

struct shown_screen {
    vorn_engine::NodePtr ground;
    vorn_engine::TextNodePtr title;
    vorn_engine::TextNodePtr note;
};
std::map<int, shown_screen> shown;

// Windows lie on a panel over the level; the screens cover everything.
void show(int screen, const char* title, bool window) {
    screen_open(screen);
    shown_screen& s = shown[screen];
    s.ground = vorn_engine::GetNodeByName(window ? "standin_window_panel" : "standin_backdrop");
    s.title = vorn_engine::GetTextNode(window ? "standin_window_title" : "standin_screen_title");
    s.note = vorn_engine::GetTextNode(window ? "standin_window_note" : "standin_screen_note");
    if (s.title) s.title->SetTextUtf8(title);
}

void hide(int screen) {
    screen_close(screen);
    shown.erase(screen);
}

void render(int screen, const std::string& note) {
    const auto found = shown.find(screen);
    if (found == shown.end()) return;
    shown_screen& s = found->second;
    if (s.note) s.note->SetTextUtf8(note);
    if (s.ground) vorn_engine::UpdateAndRenderNode(s.ground);
    for (const vorn_engine::TextNodePtr& text : {s.title, s.note})
        if (text) vorn_engine::UpdateAndRenderNode(text);
}

bool pressed(int key) {
    static std::map<int, vorn_engine::KeyGroup> groups;
    auto found = groups.find(key);
    if (found == groups.end()) found = groups.emplace(key, key_group({key})).first;
    return found->second.AnyReleased();
}

// Input is taken while no transition runs.
bool input_open() { return !transition_busy(); }

int failed_level_exit() {
    if (gallery_battle_flag) return transition_ended_level_to_gallery;
    return castle_level_flag ? transition_ended_castle_level_to_castle : transition_ended_level_to_menu;
}

}  // namespace

void A18_Open(int) {
    standin_record("A18_Open");
    castle_picker_open();
    show(screen_castle_map, "Castle level map", false);
    screen_open(26);
}

void A18_Close() {
    standin_record("A18_Close");
    hide(screen_castle_map);
    screen_close(26);
}

void A18_Input() {
    if (!input_open()) return;
    if (keys_cancel.AnyReleased())
        start_transition(transition_castle_to_menu);
    else
        castle_picker_input();
}
void A18_Frame() {}
void A18_Render() { render(screen_castle_map, castle_picker_text()); }

void A19_Open(int, int) {
    standin_record("A19_Open");
    show(screen_gallery, "Gallery of heroes", false);
}

void A19_Close() {
    standin_record("A19_Close");
    hide(screen_gallery);
}

void A19_Input() {
    if (!input_open()) return;
    if (keys_cancel.AnyReleased())
        start_transition(transition_gallery_to_menu);
    else if (pressed(platform::HGEK_ENTER))
        gallery_battle_launch();
}
void A19_Frame() {}
void A19_Render() { render(screen_gallery, "Enter: the monster battle \xC2\xB7 Escape: the menu"); }

void A35_Open() {
    standin_record("A35_Open");
    level_start_window_closing = false;
    show(screen_level_start_window, "Level start", true);
}

void A35_Input() {
    if (!input_open() || !(keys_click.AnyReleased() || pressed(platform::HGEK_ENTER))) return;
    level_start_window_closing = true;
    hide(screen_level_start_window);
    level_start_banner();
}
void A35_Frame() {}
void A35_Render() { render(screen_level_start_window, level_name + "\nClick or Enter: play"); }

void A36_Open() {
    standin_record("A36_Open");
    if (level_mode != "puzzle") player_progress.supertime = 1;
    log_gameplay((boost::format(gamelog_level_failed) % level_name % level_mode).str(), true);
    level_suspend(halt_failed_window, true);
    show(screen_level_failed_window, "Level failed", true);
}

void A36_Close() {
    standin_record("A36_Close");
    level_suspend(halt_failed_window, false);
    hide(screen_level_failed_window);
}

void A36_Input() {
    if (!input_open()) return;
    if (pressed('R'))
        start_transition(transition_restart_level);
    else if (keys_cancel.AnyReleased())
        start_transition(failed_level_exit());
}
void A36_Frame() {}
void A36_Render() { render(screen_level_failed_window, level_name + "\nR: play again \xC2\xB7 Escape: leave"); }

void standin_level_screens_release() {
    shown.clear();
    interface_level_exit();
    board.game_field_clear();
    unload_back();
}
