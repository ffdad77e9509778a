/*
 * Shows a backdrop and a title for the main menu, and opens and closes the temple screen along
 * with it. A2_Open fetches both pictures and A2_Render draws them. A2_Close drops them again,
 * after which A2_Render skips both.
 */
#include "standin_main_menu.h"

#include "key_sets.h"
#include "screen_steps.h"
#include "screen_table.h"
#include "standin_record.h"
#include "transition_kinds.h"
#include "transitions.h"

#include "vorn_node_factory.h"
#include "vorn_sprite.h"

namespace {

vorn_engine::SpritePtr backdrop;
vorn_engine::NodePtr title;

}  // namespace

void A2_Open(int) {
    standin_record("A2_Open");
    screen_open(screen_main_menu);
    screen_open(screen_temple);
    backdrop = vorn_engine::GetSpriteByName("img_backdrop", true);
    title = vorn_engine::GetNodeByName("standin_main_menu_title");
}

void A2_Close() {
    standin_record("A2_Close");
    screen_close(screen_main_menu);
    screen_close(screen_temple);
    standin_main_menu_release();
}

// Either pointer may already be empty, so this can also run after A2_Close has called it.
void standin_main_menu_release() {
    backdrop.reset();
    title.reset();
}

void A2_Input() {
    standin_record("A2_Input");
    if (keys_cancel.AnyReleased()) start_transition(transition_quit_game);
}

void A2_Frame() { standin_record("A2_Frame"); }

void A2_Render() {
    standin_record("A2_Render");
    if (backdrop) backdrop->Render(0, 0);
    if (title) vorn_engine::UpdateAndRenderNode(title);
}
