#include "standin_level_screens.h"
#include "transition_kinds.h"

#include "back_manager.h"
#include "key_sets.h"
#include "level_state.h"
#include "menu_blocks.h"
#include "screen_steps.h"
#include "screen_table.h"
#include "game_field.h"
#include "level_interface.h"
#include "standin_level_launch.h"
#include "standin_record.h"
#include "standin_screen_changes.h"
#include "transitions.h"

#include "input.h"
#include "window.h"
#include "vorn_node_factory.h"
#include "vorn_text_node.h"

#include <map>
#include <string>

namespace {

struct shown_screen {
    vorn_engine::NodePtr ground;
    vorn_engine::TextNodePtr title;
    vorn_engine::TextNodePtr note;
};
std::map<int, shown_screen> shown;

// The screens cover everything.
void show(int screen, const char* title) {
    screen_open(screen);
    shown_screen& s = shown[screen];
    s.ground = vorn_engine::GetNodeByName("standin_backdrop");
    s.title = vorn_engine::GetTextNode("standin_screen_title");
    s.note = vorn_engine::GetTextNode("standin_screen_note");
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

}  // namespace

void A19_Open(int, int) {
    standin_record("A19_Open");
    show(screen_gallery, "Gallery of heroes");
}

void A19_Close() {
    standin_record("A19_Close");
    hide(screen_gallery);
}

void A19_Input() {
    if (!input_open() || gallery_question_open) return;
    if (keys_cancel.AnyReleased())
        start_transition(transition_gallery_to_menu);
    else if (pressed(platform::HGEK_ENTER))
        gallery_battle_pick();
}
void A19_Frame() {}
void A19_Render() { render(screen_gallery, "Enter: the monster battle (asks its difficulty) \xC2\xB7 Escape: the menu"); }

void standin_level_screens_release() {
    shown.clear();
    interface_level_exit();
    board.game_field_clear();
    unload_back();
}
