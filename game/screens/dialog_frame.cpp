/*
 * Runs the life of a modal dialog from a table of window kinds: nodes are fetched, the appear
 * animation plays, input is taken, the disappear animation plays and the screen is closed. The
 * caller's dialog_frame holds the state between calls, with `appearing` and `closing` deciding
 * what input and frame steps may do. Opening is dialog_begin_open, then content and an optional
 * window, then dialog_show; after that input, step and render work on the same object. The modal
 * flag is saved at show and put back when the close ends, which lets dialogs nest.
 */
#include "dialog_frame.h"

#include "game_globals.h"
#include "hit_zones.h"
#include "key_sets.h"
#include "menu_gui.h"
#include "screen_table.h"

#include "vorn_node_factory.h"
#include "vorn_resource_manager.h"
#include "vorn_sound.h"

#include <algorithm>
#include <array>

namespace {

struct window_kind_entry {
    window_kind kind;
    const char* frame_node;
    const char* appear;
    // wk_scroll runs a second appear animation after the first; null for the others.
    const char* appear_second;
    const char* disappear;
    const char* appear_sound;
    const char* disappear_sound;
    const char* cancel_zone;
};

const std::array<window_kind_entry, 5> kinds = {{
    {window_kind::wk_medium, "win_medium", "win_cloud_app_norm", nullptr, "win_cloud_dis_norm", "win_normal_app",
     "win_normal_dis", "win_medium"},
    {window_kind::wk_small, "win_light_small_2", "win_modal_app_norm", nullptr, "win_modal_dis_norm", "win_small_app",
     "win_small_dis", "win_dialog"},
    {window_kind::wk_huge, "win_huge_2", "win_cloud_app_norm", nullptr, "win_cloud_dis_norm", "win_normal_app",
     "win_normal_dis", "win_huge"},
    {window_kind::wk_scroll, "win_scrool_1_dark", "win_scrool_app_norm", "win_scrool_app2_norm", "win_scrool_dis_norm",
     "win_scrool_app", "win_scrool_dis", "win_scrool"},
    {window_kind::wk_tip, "", "win_tip_app", nullptr, "win_tip_dis", "a8_tip", nullptr, ""},
}};

const window_kind_entry& entry_of(window_kind kind) {
    // The result is dereferenced directly, so a new window_kind must get a row in `kinds` first.
    return *std::find_if(kinds.begin(), kinds.end(), [kind](const window_kind_entry& e) { return e.kind == kind; });
}

const char* dialog_zone_group = "menu";
const char* shadow_disappear = "windows_shadow_disappear_normal";
// Question dialog, abort, new player, delete player, new-player question.
const std::array<int, 5> always_shadowed = {11, 14, 16, 17, 48};

bool frame_animation_done(const dialog_frame& dialog) {
    const vorn_engine::FxPtr& fx = dialog.frame ? dialog.frame->GetFx() : vorn_engine::FxPtr();
    // A missing frame or effect counts as finished, so an appear or close cannot wait for an
    // animation that does not exist.
    return !fx || fx->IsFinished();
}

bool cancel_released(const dialog_frame& dialog) {
    if (keys_cancel.AnyReleased()) return true;
    if (!keys_click.AnyReleased()) return false;
    // The switch has priority even when empty: null falls back to the kind's zone, while "" fails
    // the next test and no click cancels.
    const char* zone = dialog.switches.cancel_zone ? dialog.switches.cancel_zone : entry_of(dialog.kind).cancel_zone;
    if (!zone || !*zone) return false;
    return !cursor_in_zone(dialog_zone_group, zone, zone_no_origin, zone_no_origin);
}

void play(const char* sound) {
    if (sound) vorn_engine::PlaySoundByName(sound, vorn_engine::kDefaultFade);
}

}  // namespace

bool dialog_always_shadowed(int screen) {
    return std::find(always_shadowed.begin(), always_shadowed.end(), screen) != always_shadowed.end();
}

void dialog_begin_open(dialog_frame& dialog, int screen, window_kind kind, const dialog_switches& switches) {
    dialog.screen = screen;
    dialog.kind = kind;
    dialog.switches = switches;
    screen_open(screen);
    if (switches.load_group) vorn_engine::LoadResourceGroup(switches.load_group);
    dialog.frame = vorn_engine::GetNodeByName(switches.frame_node ? switches.frame_node : entry_of(kind).frame_node);
    dialog.shadow = vorn_engine::GetNodeByName(switches.shadow_node ? switches.shadow_node : "windows_shadow");
    dialog.logo = switches.logo_node ? dialog_add_content(dialog, switches.logo_node) : vorn_engine::NodePtr();
    // dialog_show adds the window it finds here, so one from an earlier open must not remain. The
    // callbacks are kept and are the caller's to set.
    dialog.window.reset();
}

vorn_engine::NodePtr dialog_add_content(dialog_frame& dialog, const char* name) {
    vorn_engine::NodePtr node = vorn_engine::GetNodeByName(name);
    dialog.frame->AddChild(node, false);
    return node;
}

void dialog_bind_window(dialog_frame& dialog, const char* window, std::initializer_list<dialog_button> buttons) {
    dialog.window = gui_window_get(window);
    for (const dialog_button& b : buttons) {
        const vorn_engine::Gui::ButtonPtr button = gui_child_button(dialog.window, b.name);
        // The handler keeps its own copy, because the initializer list is gone by the time a click
        // comes.
        const boost::function<void()> click = b.click;
        if (button) button->SetOnClick([click](vorn_engine::Gui::Button*) { click(); });
    }
}

void dialog_show(dialog_frame& dialog) {
    const window_kind_entry& kind = entry_of(dialog.kind);
    if (dialog.window) dialog.frame->AddChild(dialog.window, false);
    dialog.frame->StartFx(kind.appear);
    if (dialog.logo) dialog.logo->StartFx("a35_logo_app");
    dialog.appear_phase = 0;
    dialog.appearing = true;
    dialog.closing = false;
    // Saved before it is set. A second dialog over a first saves true, so its close leaves the
    // flag up; the first saved false, and its close clears it.
    dialog.saved_modal = modal_window_open;
    modal_window_open = true;
    play(kind.appear_sound);
}

void dialog_input(dialog_frame& dialog) {
    // A screen whose flags were set without its open has no window to act on.
    if (!dialog.frame || dialog.appearing || dialog.closing) return;
    if (cancel_released(dialog)) {
        if (dialog.on_cancel)
            dialog.on_cancel();
        else
            dialog_begin_close(dialog);
        // The cancel has used up this release; the dialog's own buttons must not act on it as
        // well.
        return;
    }
    if (dialog.on_input)
        dialog.on_input();
    else if (dialog.window)
        dialog.window->Input();
}

void dialog_begin_close(dialog_frame& dialog) {
    if (!dialog.frame) return;
    const window_kind_entry& kind = entry_of(dialog.kind);
    dialog.closing = true;
    dialog.frame->StartFx(kind.disappear);
    dialog.shadow->StartFx(shadow_disappear);
    if (dialog.logo) dialog.logo->StartFx("a35_logo_dis");
    play(kind.disappear_sound);
}

void dialog_frame_step(dialog_frame& dialog) {
    if (!dialog.appearing && !dialog.closing) return;
    if (dialog.appearing && frame_animation_done(dialog)) {
        const char* second = entry_of(dialog.kind).appear_second;
        // Only wk_scroll has a second animation. `appearing` stays true through it, so input waits
        // for both.
        if (second && dialog.appear_phase == 0) {
            dialog.appear_phase = 1;
            dialog.frame->StartFx(second);
        } else {
            dialog.appearing = false;
        }
    }
    if (!dialog.closing || !frame_animation_done(dialog)) return;
    // Cleared before the callbacks, so that an on_closed that opens this dialog again keeps the
    // flags the new open sets.
    dialog.closing = false;
    if (dialog.switches.unload_group) vorn_engine::UnloadResourceGroup(dialog.switches.unload_group);
    modal_window_open = dialog.saved_modal;
    // For a dialog that on_closed may open again: closing the screen afterwards would shut the one
    // just opened.
    if (dialog.switches.screen_closes_first) screen_close(dialog.screen);
    if (dialog.on_closed) dialog.on_closed();
    if (!dialog.switches.screen_closes_first) screen_close(dialog.screen);
}

namespace {

void restart_motion(const dialog_frame& dialog, float x0, float y0, float x1, float y1) {
    if (const vorn_engine::FxPtr& fx = dialog.frame->GetFx()) fx->StartMode(x0, y0, x1, y1, vorn_engine::Fx::START_RESTART_ALL);
}

}  // namespace

void dialog_scroll_drop_start(dialog_frame& dialog, const scroll_drop& drop) {
    if (dialog.frame) restart_motion(dialog, drop.x, drop.top, drop.x, drop.low);
}

void dialog_scroll_frame_step(dialog_frame& dialog, const scroll_drop& drop) {
    if (!dialog.frame) return;
    // Handles the change of phase before dialog_frame_step can, because that would start the
    // second animation without its motion. Once the phase is 1, the step below only has to end the
    // appear when the animation is done.
    if (dialog.appearing && dialog.appear_phase == 0 && frame_animation_done(dialog)) {
        dialog.appear_phase = 1;
        // Read before the new effect starts, so that the second motion begins where the first one
        // left the scroll.
        const vorn_engine::NodeData at = dialog.frame->GetData();
        dialog.frame->StartFx(entry_of(dialog.kind).appear_second);
        restart_motion(dialog, at.x, at.y, drop.x, drop.rest);
    }
    dialog_frame_step(dialog);
}

void dialog_render(const dialog_frame& dialog) {
    if (!dialog.frame) return;
    // A saved true means a modal window was already up when this one was shown, and a second
    // shadow would darken the screen twice. The screens in always_shadowed draw theirs anyway.
    if (!dialog.saved_modal || dialog_always_shadowed(dialog.screen)) vorn_engine::UpdateAndRenderNode(dialog.shadow);
    vorn_engine::UpdateAndRenderNode(dialog.frame);
}

void dialog_close_at_once(dialog_frame& dialog) {
    // A switch may end a dialog that is not up: it has no saved value to put back.
    if (!dialog.screen || !screen_is_active(dialog.screen)) return;
    // Neither on_closed nor the group unload runs on this path; a caller that needs their work
    // does it itself, as A44_Close does.
    modal_window_open = dialog.saved_modal;
    dialog.appearing = false;
    dialog.closing = false;
    screen_close(dialog.screen);
}

void dialog_release(dialog_frame& dialog) {
    // An appear or close cut off by the exit must not go on without its frame at the next start.
    dialog.appearing = dialog.closing = false;
    dialog.appear_phase = 0;
    dialog.frame.reset();
    dialog.shadow.reset();
    dialog.logo.reset();
    dialog.window.reset();
}
