#include "standin_main_menu.h"

#include "key_sets.h"
#include "screen_steps.h"
#include "screen_table.h"
#include "standin_record.h"
#include "transitions.h"

#include "vorn_node_factory.h"
#include "vorn_sprite.h"

namespace {

const int main_menu = 2;
const int temple_screen = 34;
const int quit_game = 6;
const int to_trophy_room = 7;

vorn_engine::SpritePtr backdrop;
vorn_engine::NodePtr title;

}  // namespace

void A2_Open(int) {
    standin_record("A2_Open");
    screen_open(main_menu);
    screen_open(temple_screen);
    backdrop = vorn_engine::GetSpriteByName("img_backdrop", true);
    title = vorn_engine::GetNodeByName("standin_main_menu_title");
}

void A2_Close() {
    standin_record("A2_Close");
    screen_close(main_menu);
    screen_close(temple_screen);
    standin_main_menu_release();
}

void standin_main_menu_release() {
    backdrop.reset();
    title.reset();
}

void A2_Input() {
    standin_record("A2_Input");
    if (keys_cancel.AnyReleased()) start_transition(quit_game);
    // T stands for the treasures button until the menu is built.
    static const vorn_engine::KeyGroup keys_trophy_room = key_group({'T'});
    if (keys_trophy_room.AnyReleased()) start_transition(to_trophy_room);
}

void A2_Frame() { standin_record("A2_Frame"); }

void A2_Render() {
    standin_record("A2_Render");
    if (backdrop) backdrop->Render(0, 0);
    if (title) vorn_engine::UpdateAndRenderNode(title);
}
