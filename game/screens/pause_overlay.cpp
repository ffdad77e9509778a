/*
 * Takes one panel through fade in, wait and fade out with two flags and one timer; both flags
 * clear means it waits for the player. Input can start the fade out only from that waiting state.
 * The frame step ends each fade when the timer runs out, and the clock hold taken at opening is
 * given back only after the fade out.
 */
#include "pause_overlay.h"

#include "countdown_timer.h"
#include "key_sets.h"
#include "level_timer.h"
#include "screen_steps.h"
#include "screen_table.h"
#include "call_record.h"

#include "vorn_node_factory.h"
#include "vorn_text_node.h"

namespace {

const int fade_ms = 300;

vorn_engine::NodePtr pause_panel;
bool pause_appearing = false;
bool pause_closing = false;
countdown_timer pause_timer;

}  // namespace

void A50_Open() {
    call_record("A50_Open");
    screen_open(screen_pause);
    pause_panel = vorn_engine::GetNodeByName("a50_main");
    pause_panel->AddChild(vorn_engine::GetTextNode("nt_a50_pause"), false);
    pause_panel->StartFx("fadein_300");
    pause_appearing = true;
    pause_closing = false;
    countdown_timer_start(pause_timer, fade_ms);
    timer_pause_hold(pause_by_overlay, true);
}

void pause_overlay_release() { pause_panel.reset(); }

void A50_Input() {
    // Keys released during either fade are dropped, so a fade out cannot be restarted.
    if (!pause_panel || pause_appearing || pause_closing) return;
    if (!keys_click.AnyReleased() && !keys_cancel.AnyReleased()) return;
    pause_panel->StartFx("fadeout_300");
    pause_closing = true;
    countdown_timer_start(pause_timer, fade_ms);
}

void A50_Frame() {
    if (pause_closing) {
        if (!countdown_timer_update(pause_timer)) return;
        // Only the overlay's own hold: a tip window or a hero power may still hold the clock.
        timer_pause_hold(pause_by_overlay, false);
        screen_close(screen_pause);
        pause_closing = false;
    } else if (pause_appearing && countdown_timer_update(pause_timer)) {
        pause_appearing = false;
    }
}

void A50_Render() {
    if (pause_panel) vorn_engine::UpdateAndRenderNode(pause_panel);
}
