/*
 * Runs one frame of the game in two callbacks, one that updates and one that draws. Three tables
 * fix the order of the screens, while the open-screen flags decide which entries run. The update
 * does the deferred start-up work first, then takes input, moves play time, the tick, the
 * transition and the delayed calls on, and only then runs the screens' frame steps. The wanted
 * cursor is reset before input and applied once after the last step, so the last write in a frame
 * wins.
 */
#include "screen_dispatch.h"

#include "debug_state.h"
#include "game_globals.h"
#include "key_sets.h"
#include "play_time.h"
#include "save_notice.h"
#include "screen_steps.h"
#include "screen_table.h"
#include "staged_loader.h"
#include "tick_30hz.h"
#include "transitions.h"
#include "call_record.h"

#include "vorn_context.h"
#include "vorn_core.h"
#include "vorn_cursor.h"
#include "vorn_gui_capture.h"
#include "vorn_scene.h"

#include <boost/format.hpp>

namespace {

struct screen_step {
    int screen;
    void (*step)();
    const char* name;
};

// STEP(1, Input) becomes { 1, &A1_Input, "A1_Input" }, so the number, the function and the
// reported name can't drift apart.
#define STEP(n, kind) \
    screen_step { n, &A##n##_##kind, "A" #n "_" #kind }

// The flags are read afresh at each entry, so a screen opened by an earlier step can get input in
// the same frame: opened from the step of screen 2, screen 5 is still to come and gets it at once,
// but screen 34 has been passed and waits for the next frame.
const screen_step input_order[] = {
    STEP(1, Input),  STEP(34, Input), STEP(2, Input),  STEP(3, Input),  STEP(4, Input),  STEP(5, Input),
    STEP(6, Input),  STEP(9, Input),  STEP(10, Input), STEP(13, Input), STEP(14, Input), STEP(16, Input),
    STEP(17, Input), STEP(26, Input), STEP(18, Input), STEP(19, Input), STEP(12, Input), STEP(20, Input),
    STEP(23, Input), STEP(25, Input), STEP(27, Input), STEP(30, Input), STEP(35, Input), STEP(36, Input),
    STEP(44, Input), STEP(48, Input), STEP(49, Input), STEP(11, Input), STEP(31, Input), STEP(32, Input),
    STEP(8, Input),
};

const screen_step frame_order[] = {
    STEP(50, Frame), STEP(1, Frame),  STEP(34, Frame), STEP(2, Frame),  STEP(33, Frame), STEP(3, Frame),
    STEP(4, Frame),  STEP(5, Frame),  STEP(6, Frame),  STEP(8, Frame),  STEP(9, Frame),  STEP(13, Frame),
    STEP(10, Frame), STEP(14, Frame), STEP(16, Frame), STEP(17, Frame), STEP(18, Frame), STEP(19, Frame),
    STEP(12, Frame), STEP(20, Frame), STEP(23, Frame), STEP(25, Frame), STEP(26, Frame), STEP(27, Frame),
    STEP(30, Frame), STEP(31, Frame), STEP(35, Frame), STEP(36, Frame), STEP(44, Frame), STEP(47, Frame),
    STEP(48, Frame), STEP(49, Frame), STEP(11, Frame), STEP(32, Frame),
};

// Back to front; the pause screen comes after the transition.
const screen_step render_order[] = {
    STEP(1, Render),  STEP(34, Render), STEP(33, Render), STEP(2, Render),  STEP(26, Render),
    STEP(18, Render), STEP(27, Render), STEP(6, Render),  STEP(3, Render),  STEP(4, Render),
    STEP(5, Render),  STEP(9, Render),  STEP(13, Render), STEP(10, Render), STEP(14, Render),
    STEP(16, Render), STEP(17, Render), STEP(19, Render), STEP(12, Render), STEP(23, Render),
    STEP(25, Render), STEP(30, Render), STEP(31, Render), STEP(32, Render), STEP(35, Render),
    STEP(36, Render), STEP(44, Render), STEP(47, Render), STEP(48, Render), STEP(49, Render),
    STEP(11, Render), STEP(20, Render), STEP(8, Render),
};

// The two input steps here stand outside input_order because each runs instead of the whole table;
// with both screens open, pause wins.
const screen_step pause_input = STEP(50, Input);
const screen_step pause_render = STEP(50, Render);
const screen_step hidden_window_input = STEP(47, Input);

#undef STEP

// Each step is reported by name, so that tests can watch the orders.
void run(const screen_step& s) {
    call_record(s.name);
    s.step();
}

const char* const menu_cursor = "cursor_menu";
const char* const hand_cursor = "cursor_hand";

void apply_cursor() {
    if (cursor_wanted == cursor_applied) return;
    // The game's entry replaces its previous one, so the cursor stack does not grow.
    vorn_engine::ReplaceCursor(cursor_wanted);
    cursor_applied = cursor_wanted;
}

void draw_frame_rate() {
    if (!show_fps || !fps_text_node) return;
    fps_text_node->SetTextUtf8((boost::format("%1%") % vorn_engine::GetTimer()->Timer_GetFPS()).str());
    vorn_engine::UpdateAndRenderNode(fps_text_node);
}

}  // namespace

bool screen_input_dispatch() {
    if (no_focus) return true;
    // Tested after the focus check, so a pending skip outlasts time in the background and uses up
    // one focused frame.
    if (skip_input) {
        skip_input = false;
        return true;
    }
    if (keys_snapshot.AnyReleased()) vorn_engine::TakeSnapshot(std::string());
    if (key_chord_completed(keys_fps_chord)) show_fps = !show_fps;
    if (key_chord_completed(keys_time_chord)) show_timer_text = !show_timer_text;
    // During a transition no screen gets input, but the snapshot and the two chords above still
    // work.
    if (transition_active()) return true;

    if (screen_has_input(screen_pause)) {
        run(pause_input);
    } else if (screen_has_input(screen_hidden_window)) {
        run(hidden_window_input);
    } else {
        for (const screen_step& s : input_order)
            if (screen_has_input(s.screen)) run(s);
    }
    return true;
}

bool screen_frame_dispatch() {
    deferred_start_step();
    // Set before input, so that any step of this frame can still ask for another cursor.
    cursor_wanted = menu_cursor;
    screen_input_dispatch();
    play_time_add_frame();
    tick_30hz_update();
    update_transition();
    game_delayed_calls.Update();
    for (const screen_step& s : frame_order) {
        // The comics stand still while the window is in the background.
        if (s.screen == screen_comics && no_focus) continue;
        if (screen_has_frame(s.screen)) run(s);
    }
    // Comes after every step, so a captured GUI overrides whatever cursor they chose.
    if (vorn_engine::IsGuiInputCaptured()) cursor_wanted = hand_cursor;
    apply_cursor();
    vorn_engine::SceneFrame();
    debug_state_frame();
    return true;
}

bool game_render() {
    for (const screen_step& s : render_order)
        if (screen_has_render(s.screen)) run(s);
    transition_draw();
    if (screen_has_render(screen_pause)) run(pause_render);
    for (const vorn_engine::NodePtr& border : border_nodes)
        if (border) vorn_engine::UpdateAndRenderNode(border);
    save_notice_render();
    if (!no_focus) vorn_engine::RenderSceneLayer(vorn_engine::kCursorLayer);
    draw_frame_rate();
    return true;
}
