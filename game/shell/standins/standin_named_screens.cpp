#include "standin_named_screens.h"

#include "key_sets.h"
#include "main_menu.h"
#include "menu_blocks.h"
#include "screen_steps.h"
#include "screen_table.h"
#include "standin_menus.h"
#include "transition_kinds.h"
#include "transitions.h"

#include "input.h"
#include "window.h"
#include "graphics.h"
#include "vorn_node_factory.h"
#include "vorn_text_node.h"


#include <array>
#include <map>
#include <set>

namespace {

const int none = -1;

struct standin_entry {
    int screen;
    const char* title;
    const char* note;
    // Screens lie over the backdrop; windows on a panel over what is below.
    bool window;
    // The transitions that leave it; a window closes on Escape or a click instead.
    int escape_transition;
    int click_transition;
    int enter_transition;
    // The window's opener slid the menu's panels out.
    bool shows_menu_again;
};

const std::array<standin_entry, 4> entries = {{
    // The hero window after the last battle names the hero; a click leads to the main menu.
    {6, "Hero", "Click: the main menu", false, none, 30, none, false},
    // The intro leads on to the main menu, whose story reel asks the new player's name.
    {23, "Comics", "The story begins", false, none, none, none, false},
    {31, "View mode", "Escape or a click: back", true, none, none, none, false},
    {47, "Hidden window", "Escape or a click: back", true, none, none, none, false},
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
// Windows opened this frame: the release that opened one does not close it too.
std::set<int> fresh;
// The intro leads on once its opening transition has ended.
bool intro_name_due = false;


void close_window(const standin_entry& e) {
    standin_screen_hide(e.screen);
    main_menu_blocked = false;
    if (e.shows_menu_again) A2_Show();
    if (e.screen == screen_view_mode) view_mode_end();
}

bool enter_released() {
    static const vorn_engine::KeyGroup enter = key_group({platform::HGEK_ENTER});
    return enter.AnyReleased();
}

}  // namespace

void standin_screen_show(int screen) {
    screen_open(screen);
    const standin_entry* e = entry_of(screen);
    if (!e) return;
    fresh.insert(screen);
    standin_nodes& nodes = shown[screen];
    nodes.ground = vorn_engine::GetNodeByName(e->window ? "standin_window_panel" : "standin_backdrop");
    if (e->title) {
        nodes.title = vorn_engine::GetTextNode(e->window ? "standin_window_title" : "standin_screen_title");
        nodes.title->SetTextUtf8(e->title);
        nodes.note = vorn_engine::GetTextNode(e->window ? "standin_window_note" : "standin_screen_note");
        nodes.note->SetTextUtf8(e->note);
    }
}

void standin_screen_title(int screen, const std::string& title) {
    const auto found = shown.find(screen);
    if (found != shown.end() && found->second.title) found->second.title->SetTextUtf8(title);
}

void standin_screen_hide(int screen) {
    screen_close(screen);
    shown.erase(screen);
}

void standin_screen_input(int screen) {
    const standin_entry* e = entry_of(screen);
    if (!e || transition_busy()) return;
    if (e->window) {
        if (fresh.count(screen)) return;
        const bool moved = screen == screen_view_mode && view_mode_mouse_moved();
        if (moved || keys_cancel.AnyReleased() || keys_click.AnyReleased()) close_window(*e);
        return;
    }
    if (e->escape_transition != none && keys_cancel.AnyReleased())
        start_transition(e->escape_transition);
    else if (e->click_transition != none && keys_click.AnyReleased())
        start_transition(e->click_transition);
    else if (e->enter_transition != none && enter_released())
        start_transition(e->enter_transition);
}

void standin_intro_begin() { intro_name_due = true; }

void standin_screen_frame(int screen) {
    fresh.erase(screen);
    if (screen == screen_comics && intro_name_due && !transition_busy()) {
        intro_name_due = false;
        start_transition(transition_comics_to_menu);
    }
}

void standin_screen_render(int screen) {
    const auto found = shown.find(screen);
    if (found == shown.end()) return;
    standin_nodes& nodes = found->second;
    vorn_engine::UpdateAndRenderNode(nodes.ground);
    if (!nodes.title) return;
    vorn_engine::UpdateAndRenderNode(nodes.title);
    vorn_engine::UpdateAndRenderNode(nodes.note);
}

void standin_screens_release() {
    shown.clear();
}

#define STANDIN_NAMED_SCREEN(n)                         \
    void A##n##_Input() { standin_screen_input(n); }   \
    void A##n##_Frame() { standin_screen_frame(n); }   \
    void A##n##_Render() { standin_screen_render(n); }

STANDIN_NAMED_SCREEN(23)
STANDIN_NAMED_SCREEN(31)
STANDIN_NAMED_SCREEN(47)
