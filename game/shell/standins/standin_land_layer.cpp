/*
 * Shows a backdrop and the level picker's text as screen 33 and passes input on to the picker.
 * land_layer_build fetches the nodes and opens the picker, and land_layer_close drops the nodes.
 * A33_Render asks for the picker's text at every draw, so a new pick shows without
 * level_spot_input having to report it.
 */
#include "standin_land_layer.h"

#include "screen_steps.h"
#include "screen_table.h"
#include "standin_level_launch.h"
#include "standin_record.h"

#include "vorn_node_factory.h"
#include "vorn_text_node.h"

namespace {

const int land_layer_screen = 33;

vorn_engine::NodePtr backdrop;
vorn_engine::TextNodePtr picker_text;

}  // namespace

void land_layer_build() {
    standin_record("land_layer_build");
    screen_open(land_layer_screen);
    backdrop = vorn_engine::GetNodeByName("standin_backdrop");
    picker_text = vorn_engine::GetTextNode("standin_land_picker");
    level_picker_open();
}

void land_layer_close() {
    standin_record("land_layer_close");
    screen_close(land_layer_screen);
    land_layer_release();
}

void level_spot_input() {
    standin_record("level_spot_input");
    level_picker_input();
}

void land_layer_release() {
    backdrop.reset();
    picker_text.reset();
}

void A33_Frame() {}

void A33_Render() {
    if (backdrop) vorn_engine::UpdateAndRenderNode(backdrop);
    if (!picker_text) return;
    picker_text->SetTextUtf8(level_picker_text());
    vorn_engine::UpdateAndRenderNode(picker_text);
}
