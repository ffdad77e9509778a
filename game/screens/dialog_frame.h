// The frame every modal dialog is built on: a window kind fixes the frame node, its appear
// and disappear animations, its sounds and its click zone; a shadow dims what lies below
// unless another dialog already does; `modal_window_open` is saved at open and restored at
// close; input waits for the appear animation and a cancel (Escape, or a click outside the
// zone) does what the dialog's negative button does.
#pragma once

#include "vorn_gui_window.h"
#include "vorn_node.h"

#include <boost/function.hpp>

#include <initializer_list>
#include <string>

enum class window_kind { wk_medium, wk_small, wk_huge, wk_scroll, wk_tip };

// Where a dialog departs from its kind. Null names take the kind's own.
struct dialog_switches {
    const char* frame_node = nullptr;
    const char* shadow_node = "windows_shadow";
    // Empty text: clicks anywhere are left to the GUI (no click cancels).
    const char* cancel_zone = nullptr;
    // wk_scroll: the logo node added to the frame, with its own appear and disappear.
    const char* logo_node = nullptr;
    // The group loaded as the first step of the open.
    const char* load_group = nullptr;
    // The group unloaded once the close animation has run.
    const char* unload_group = nullptr;
    // The screen closes before the dialog's own close actions, which may open it again.
    bool screen_closes_first = false;
};

struct dialog_frame {
    int screen = 0;
    window_kind kind = window_kind::wk_medium;
    dialog_switches switches;
    bool appearing = false;
    bool closing = false;
    bool saved_modal = false;
    // wk_scroll: 0 while the first appear animation runs, 1 during the second.
    int appear_phase = 0;
    vorn_engine::NodePtr frame;
    vorn_engine::NodePtr shadow;
    vorn_engine::NodePtr logo;
    vorn_engine::Gui::MenuPtr window;
    // What a cancel does; begin-close when empty.
    boost::function<void()> on_cancel;
    // The shown dialog's own input when its elements are not one GUI window.
    boost::function<void()> on_input;
    // The dialog's own close actions, run after `modal_window_open` is restored and before
    // the screen closes.
    boost::function<void()> on_closed;
};

// First steps of an open: the screen's flags, its group, the frame node and the shadow. The
// dialog then adds its content to `frame` and sets `window`, then calls dialog_show.
void dialog_begin_open(dialog_frame& dialog, int screen, window_kind kind, const dialog_switches& switches);
// A content node by name, added to the frame; the node.
vorn_engine::NodePtr dialog_add_content(dialog_frame& dialog, const char* name);
struct dialog_button {
    const char* name;
    boost::function<void()> click;
};
// The dialog's GUI window by name, each button's click bound to its handler.
void dialog_bind_window(dialog_frame& dialog, const char* window, std::initializer_list<dialog_button> buttons);
// Last steps of an open: the GUI window joins the frame, the appear animation and sound
// start, `modal_window_open` is saved and set.
void dialog_show(dialog_frame& dialog);
void dialog_input(dialog_frame& dialog);
void dialog_begin_close(dialog_frame& dialog);
// Finishes the appear, and the close once its animation has run out.
void dialog_frame_step(dialog_frame& dialog);
// A wk_scroll dialog that drops in: the first appear runs from (x, top) to (x, low), the
// second from wherever the first left the scroll to (x, rest).
struct scroll_drop {
    float x, top, low, rest;
};
// After dialog_show: the first drop.
void dialog_scroll_drop_start(dialog_frame& dialog, const scroll_drop& drop);
// dialog_frame_step with the second drop's motion.
void dialog_scroll_frame_step(dialog_frame& dialog, const scroll_drop& drop);
void dialog_render(const dialog_frame& dialog);
// A transition ends the dialog: no animation, no sound.
void dialog_close_at_once(dialog_frame& dialog);
// Drops the nodes (before the engine frees the resources they use) and ends an appear or close.
void dialog_release(dialog_frame& dialog);
// Whether the screen's dialog draws its shadow even over another dialog.
bool dialog_always_shadowed(int screen);
