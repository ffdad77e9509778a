// Screen 31, view mode: its panel's slides, input, frame and drawing.
#include "view_mode.h"

#include "countdown_timer.h"
#include "hit_zones.h"
#include "key_sets.h"
#include "main_menu.h"
#include "map_screen.h"
#include "menu_blocks.h"
#include "menu_gui.h"
#include "screen_script.h"
#include "screen_steps.h"
#include "screen_table.h"
#include "call_record.h"

#include "vorn_input.h"
#include "vorn_node_factory.h"
#include "vorn_timer.h"

#include <cmath>
#include <utility>

namespace {

// A31_Input ignores click releases until this many milliseconds have passed, so the release of the
// click that opened the view does not end it.
const int v31_click_guard_ms = 500;
const char* const v31_view_table = "a31_view";

// Tells v31_hold_origin which screen to block and later free, so it must not change between
// A31_Open and A31_Close.
int v31_view_origin = view_over_menu;
// While set, view_panel_show and view_panel_hide do nothing, and a mouse move ends the view.
bool v31_view_by_idle = false;
bool v31_view_panel_shown = false;
bool v31_view_first_show = false;
bool v31_view_vanishing = false;
// Milliseconds the cursor has spent outside the panel's zone since the panel was shown. Time over
// the zone pauses the sum and does not clear it.
int v31_view_shown_ms = 0;
int v31_show_time = 0;
countdown_timer v31_view_open_timer;
float v31_last_x = 0, v31_last_y = 0;
std::pair<float, float> v31_panel_show_pos, v31_panel_hide_pos;
vorn_engine::NodePtr v31_panel;
vorn_engine::Gui::ButtonPtr v31_back_button;

// A node without an fx counts as done.
bool v31_panel_still() {
    const vorn_engine::FxPtr& fx = v31_panel ? v31_panel->GetFx() : vorn_engine::FxPtr();
    return !fx || fx->IsFinished();
}

// The motion runs from wherever the panel stands now; a panel never built has none.
void v31_slide(const char* fx_name, const std::pair<float, float>& to) {
    if (!v31_panel) return;
    // The position is read before the new animation starts, and is then given to it as the
    // starting point.
    const vorn_engine::NodeData at = v31_panel->GetData();
    v31_panel->StartFx(fx_name);
    if (const vorn_engine::FxPtr& fx = v31_panel->GetFx()) fx->Start(at.x, at.y, to.first, to.second);
}

// A missing table or pair is logged once per open and reads (0, 0).
std::pair<float, float> v31_layout_pair(const vorn_engine::StackValue& table, const char* key, bool* logged) {
    const vorn_engine::StackValue pair = table.IsTable() ? table.GetField(key) : table;
    if (!pair.IsTable() && !*logged) {
        log_missing(std::string(v31_view_table) + "." + key);
        *logged = true;
    }
    return script_pair(table, key);
}

// More than one whole pixel on either axis since the last frame.
bool v31_mouse_moved(float x, float y) {
    // The cast drops the fraction: a move from 100 to 101.9 gives 1 and does not count, while 102
    // gives 2 and does. A slow drift of one pixel a frame is therefore never a move.
    return static_cast<int>(std::fabs(x - v31_last_x)) > 1 || static_cast<int>(std::fabs(y - v31_last_y)) > 1;
}

// The screen below waits, its panels slid out, while the view is up.
void v31_hold_origin(bool on) {
    if (v31_view_origin == view_over_map) {
        map_input_block(map_block_view_mode, on);
        if (on) A3_Hide();
        else A3_Show();
    } else {
        main_menu_blocked = on;
        if (on) A2_Hide();
        else A2_Show();
    }
}

void v31_remember_mouse() { vorn_engine::GetMousePos(&v31_last_x, &v31_last_y); }

}  // namespace

void A31_Open(int origin, bool by_idle) {
    call_record(by_idle ? "A31_Open by idle" : "A31_Open");
    screen_open(screen_view_mode);
    v31_view_by_idle = by_idle;
    v31_view_first_show = true;
    v31_panel = vorn_engine::GetNodeByName("a31_main");
    v31_back_button = gui_button_get("a31_back");
    if (v31_back_button) {
        v31_back_button->SetOnClick([](vorn_engine::Gui::Button*) { view_vanish(); });
        v31_panel->AddChild(v31_back_button, false);
    }
    // Without this the first A31_Input would compare against a position left from an earlier view
    // and could take the difference for a move.
    v31_remember_mouse();
    v31_view_vanishing = false;
    const vorn_engine::StackValue table = screen_table(v31_view_table);
    bool logged = false;
    const vorn_engine::StackValue time = table.IsTable() ? table.GetField("show_time") : table;
    if (!time.IsNumber()) {
        log_missing(std::string(v31_view_table) + ".show_time");
        // The flag is shared with the two layout pairs below, so a missing table gives one log
        // line instead of three.
        logged = true;
    }
    v31_show_time = time.ToInt();
    v31_panel_show_pos = v31_layout_pair(table, "panel_show_pos", &logged);
    v31_panel_hide_pos = v31_layout_pair(table, "panel_hide_pos", &logged);
    // The panel must stand at its hidden place, and the shown flag be false, before
    // view_panel_show, which slides from the current position and returns early if the flag is
    // set.
    v31_panel->SetPosition(v31_panel_hide_pos.first, v31_panel_hide_pos.second, true);
    v31_view_panel_shown = false;
    view_panel_show();
    countdown_timer_start(v31_view_open_timer, v31_click_guard_ms);
    // Must be set before v31_hold_origin, which reads it to choose the screen.
    v31_view_origin = origin;
    v31_hold_origin(true);
}

// A31_Frame calls this after the vanish slide, so the screen below gets its panels and input back
// once the small panel has gone.
void A31_Close() {
    call_record("A31_Close");
    screen_close(screen_view_mode);
    v31_hold_origin(false);
}

// The early return keeps a repeated call from restarting the slide or the hide countdown.
void view_panel_show() {
    if (v31_view_by_idle || v31_view_panel_shown) return;
    v31_view_panel_shown = true;
    v31_view_shown_ms = 0;
    v31_view_first_show = false;
    v31_slide("a31_show", v31_panel_show_pos);
}

void view_panel_hide() {
    if (v31_view_by_idle || !v31_view_panel_shown) return;
    v31_view_panel_shown = false;
    v31_view_shown_ms = 0;
    v31_slide("a31_hide", v31_panel_hide_pos);
}

// Just begins the end: A31_Input is shut off by the flag, and A31_Frame closes the screen when the
// slide is done.
void view_vanish() {
    v31_view_vanishing = true;
    v31_slide("a31_vanish", v31_panel_hide_pos);
}

void A31_Input() {
    if (v31_view_vanishing) return;
    // Once the guard has fired, a click anywhere ends the view, whether or not it hits the back
    // button.
    if (v31_view_open_timer.fired && keys_click.AnyReleased()) {
        view_vanish();
        return;
    }
    float x = 0, y = 0;
    vorn_engine::GetMousePos(&x, &y);
    if (!v31_view_panel_shown && v31_mouse_moved(x, y)) {
        if (v31_view_by_idle) view_vanish();
        else view_panel_show();
    }
    // The countdown waits for the slide to finish. With a show_time of 2000 and frames of 16 ms,
    // frame 125 reaches exactly 2000 and the panel stays; frame 126 makes 2016 and hides it.
    if (v31_view_panel_shown && v31_panel_still() && !cursor_in_zone(v31_view_table, "main", zone_no_origin, zone_no_origin)) {
        v31_view_shown_ms += vorn_engine::GetTimerDeltaMs();
        if (v31_view_shown_ms > v31_show_time) view_panel_hide();
    }
    if (keys_cancel.AnyReleased()) {
        view_vanish();
        return;
    }
    if (v31_back_button) v31_back_button->Input();
    // Stored at the end, so the next call measures the move since this frame.
    v31_last_x = x;
    v31_last_y = y;
}

void A31_Frame() {
    countdown_timer_update(v31_view_open_timer);
    // The flag is needed because a resting panel also counts as still; without it the view would
    // close as soon as any slide ended.
    if (v31_view_vanishing && v31_panel_still()) {
        v31_view_vanishing = false;
        A31_Close();
    }
}

void A31_Render() {
    if (v31_panel) vorn_engine::UpdateAndRenderNode(v31_panel);
}

bool view_panel_is_shown() { return v31_view_panel_shown; }
bool view_is_vanishing() { return v31_view_vanishing; }
vorn_engine::NodePtr view_panel_node() { return v31_panel; }

void view_mode_release() {
    v31_panel.reset();
    v31_back_button.reset();
    // A view that was vanishing when the game closed would close the next start's view at
    // its first frame.
    v31_view_vanishing = v31_view_panel_shown = v31_view_by_idle = false;
}
