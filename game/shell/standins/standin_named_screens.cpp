#include "standin_named_screens.h"

#include "key_sets.h"
#include "screen_steps.h"
#include "screen_table.h"
#include "standin_trophy_room.h"
#include "transitions.h"

#include "input.h"
#include "window.h"
#include "graphics.h"
#include "vorn_node_factory.h"
#include "vorn_text_node.h"

#include <array>
#include <map>

namespace {

const int none = -1;

struct standin_entry {
    int screen;
    // Null: nothing of its own is drawn (the temple under the menu shows the backdrop only).
    const char* title;
    const char* note;
    // The transitions that leave it.
    int escape_transition;
    int click_transition;
};

const std::array<standin_entry, 4> entries = {{
    {25, "Trophy room", "Escape: the menu", 22, none},
    {34, nullptr, nullptr, none, none},
}};

const standin_entry* entry_of(int screen) {
    for (const standin_entry& e : entries)
        if (e.screen == screen) return &e;
    return nullptr;
}

struct standin_nodes {
    vorn_engine::NodePtr ground;
    vorn_engine::TextNodePtr title;
    vorn_engine::TextNodePtr note;
};
std::map<int, standin_nodes> shown;

}  // namespace

void standin_screen_show(int screen) {
    screen_open(screen);
    const standin_entry* e = entry_of(screen);
    if (!e) return;
    standin_nodes& nodes = shown[screen];
    nodes.ground = vorn_engine::GetNodeByName("standin_backdrop");
    if (e->title) {
        nodes.title = vorn_engine::GetTextNode("standin_screen_title");
        nodes.title->SetTextUtf8(e->title);
        nodes.note = vorn_engine::GetTextNode("standin_screen_note");
        nodes.note->SetTextUtf8(e->note);
    }
    if (screen == screen_trophy_room) trophy_samples_open();
}

void standin_screen_hide(int screen) {
    screen_close(screen);
    shown.erase(screen);
    if (screen == screen_trophy_room) trophy_samples_release();
}

void standin_screen_input(int screen) {
    const standin_entry* e = entry_of(screen);
    if (!e || transition_busy()) return;
    if (screen == screen_trophy_room && trophy_samples_input()) return;
    if (e->escape_transition != none && keys_cancel.AnyReleased())
        start_transition(e->escape_transition);
    else if (e->click_transition != none && keys_click.AnyReleased())
        start_transition(e->click_transition);
}

void standin_screen_frame(int screen) {
    if (screen == screen_trophy_room) trophy_samples_frame();
}

void standin_screen_render(int screen) {
    const auto found = shown.find(screen);
    if (found == shown.end()) return;
    standin_nodes& nodes = found->second;
    vorn_engine::UpdateAndRenderNode(nodes.ground);
    if (screen == screen_trophy_room) trophy_samples_render();
    if (!nodes.title) return;
    vorn_engine::UpdateAndRenderNode(nodes.title);
    vorn_engine::UpdateAndRenderNode(nodes.note);
}

void standin_screens_release() {
    shown.clear();
    trophy_samples_release();
}

#define STANDIN_NAMED_SCREEN(n)                         \
    void A##n##_Input() { standin_screen_input(n); }   \
    void A##n##_Frame() { standin_screen_frame(n); }   \
    void A##n##_Render() { standin_screen_render(n); }

STANDIN_NAMED_SCREEN(25)
STANDIN_NAMED_SCREEN(34)
