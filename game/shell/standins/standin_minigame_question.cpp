/*
 * Turns Escape or a click on the mini-game into a question dialog, and passes its frame and render
 * on under the mini-game's screen number.
 */
#include "standin_minigame_question.h"

#include "key_sets.h"
#include "question_dialog.h"
#include "screen_steps.h"
#include "screen_table.h"
#include "standin_named_screens.h"
#include "standin_record.h"
#include "transitions.h"

p_main_question_record p_main;

void minigame_solve() { standin_record("minigame_solve"); }

void A32_Input() {
    if (p_main.question_open || transition_busy()) return;
    // Escape comes first, so when both are released in one frame only the leaving question opens.
    if (keys_cancel.AnyReleased())
        A11_Open(qk_p_menu, 0);
    else if (keys_click.AnyReleased())
        A11_Open(qk_p_solve, 0);
}
void A32_Frame() { standin_screen_frame(screen_minigame); }
void A32_Render() { standin_screen_render(screen_minigame); }
