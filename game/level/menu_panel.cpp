// The in-level menu panel: its buttons and slides, and entering and leaving view mode.
#include "menu_panel.h"

#include "back_manager.h"
#include "game_field.h"
#include "game_help.h"
#include "ingame_menu.h"
#include "interface_data.h"
#include "input.h"
#include "key_sets.h"
#include "level_interface.h"
#include "level_services.h"
#include "menu_gui.h"
#include "node_instances.h"
#include "res_panel.h"
#include "screen_table.h"
#include "call_record.h"

#include "vorn_node_factory.h"

#include <boost/bind/bind.hpp>

menu_panel_record menu_panel;

namespace {

// Returns null when the button does not exist; the callers store it as it is and test it before
// use.
vorn_engine::Gui::ButtonPtr bound_button(const char* name, void (*click)()) {
    vorn_engine::Gui::ButtonPtr button = gui_button_get(name);
    // The handler ignores the clicked button.
    if (button) button->SetOnClick(boost::bind(click));
    return button;
}

// Does nothing until menu_panel_load has set the root.
void menu_slide(const char* fx, const vorn_engine::LuaVector& from, const vorn_engine::LuaVector& to) {
    if (menu_panel.root) menu_panel.root->StartFxBetween(fx, from.x, from.y, to.x, to.y);
}

// Undoes menu_panel_view_enter step by step: panels, wave, timer and background mask. A step added
// to one of the two needs its counterpart in the other.
void view_leave() {
    interface_show_all();
    board.field_show_wave();
    menu_panel.view_mode = false;
    res_panel_timer_enable();
    interface_sound("g_view_show");
    back_mask_play(true);
}

void button_input(const vorn_engine::Gui::ButtonPtr& button) {
    if (button) button->Input();
}

}  // namespace

bool level_view_mode() { return menu_panel.view_mode; }

void menu_panel_load() {
    call_record("menu_panel_load");
    menu_panel_record& p = menu_panel;
    p.loaded = true;
    p.menu_button = bound_button("g_menu", &menu_panel_open_menu);
    p.help_button = bound_button("g_help", &menu_panel_open_help);
    p.view_button = bound_button("g_view", &menu_panel_view_enter);
    p.root = vorn_engine::GetNodeByName("g_int_menu_main");
    // As children of the root the buttons slide and are drawn with it, so the panel moves only one
    // node.
    for (const vorn_engine::Gui::ButtonPtr& b : {p.help_button, p.menu_button, p.view_button})
        if (b && p.root) p.root->AddChild(b, false);
    p.view_keys_left = key_group({platform::HGEK_LBUTTON});
    p.view_keys_right = key_group({platform::HGEK_RBUTTON});
    p.show_pos = g_interface_pair("menu_pos_show");
    p.hide_pos = g_interface_pair("menu_pos_hide");
    // The panel starts at the point menu_panel_show slides from, so the first slide begins without
    // a jump.
    if (p.root) p.root->SetPosition(p.hide_pos.x, p.hide_pos.y);
}

void menu_panel_frame() {
    call_record("menu_panel_frame");
    menu_panel_record& p = menu_panel;
    if (p.view_mode) {
        // The timer stands first in the condition so that it advances every frame, with or without
        // a key release. Releases during the lock time are ignored; after it, a cancel key or
        // either mouse button leaves view mode.
        if (countdown_timer_update(p.view_timer) &&
            (keys_cancel.AnyReleased() || p.view_keys_left.AnyReleased() || p.view_keys_right.AnyReleased()))
            view_leave();
        // Returns even in the frame that leaves view mode, so the same key release cannot also
        // open the menu or reach a button.
        return;
    }
    // While a win or a loss is pending, or the interface is still moving, neither the cancel key
    // nor the buttons are handled.
    if (level_interface.win_request || level_interface.fail_request || !interface_is_idle()) return;
    if (keys_cancel.AnyReleased()) menu_panel_open_menu();
    button_input(p.menu_button);
    button_input(p.help_button);
    button_input(p.view_button);
}

void menu_panel_render() {
    call_record("menu_panel_render");
    if (menu_panel.loaded) node_render(menu_panel.root);
}

void menu_panel_show() {
    call_record("menu_panel_show");
    menu_slide("g_int_menu_show", menu_panel.hide_pos, menu_panel.show_pos);
}
void menu_panel_hide() {
    call_record("menu_panel_hide");
    menu_slide("g_int_menu_hide", menu_panel.show_pos, menu_panel.hide_pos);
}

// Same slide as menu_panel_show, with the background mask played in step; menu_panel_hide_mask_off
// is its reverse.
void menu_panel_show_mask_on() {
    call_record("menu_panel_show_mask_on");
    menu_slide("g_int_menu_show", menu_panel.hide_pos, menu_panel.show_pos);
    back_mask_play(true);
}

void menu_panel_hide_mask_off() {
    call_record("menu_panel_hide_mask_off");
    menu_slide("g_int_menu_hide", menu_panel.show_pos, menu_panel.hide_pos);
    back_mask_play(false);
}

void menu_panel_open_menu() {
    // Opening is skipped while the menu screen is already active, so a second request does not
    // open it twice.
    if (!screen_is_active(screen_ingame_menu)) A4_Open(0);
}

void menu_panel_open_help() { A44_Open(); }

// Setting view_mode first switches menu_panel_frame to its view branch, and hints_update in the
// resources panel takes down the eye hints while the flag is set. The timer started next holds
// back leaving for view_mode_lock_ms.
void menu_panel_view_enter() {
    menu_panel.view_mode = true;
    countdown_timer_start(menu_panel.view_timer, view_mode_lock_ms);
    interface_hide_all();
    board.field_hide_wave();
    res_panel_timer_disable();
    cover_manager_hide_all(hover_covers);
    back_mask_play(false);
    interface_sound("g_view_hide");
}
