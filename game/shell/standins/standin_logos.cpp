#include "standin_logos.h"

#include "cover_manager.h"
#include "key_sets.h"
#include "screen_steps.h"
#include "screen_table.h"
#include "standin_record.h"
#include "standin_loader.h"
#include "standin_gui_sample.h"

#include "vorn_node_factory.h"
#include "vorn_sound.h"
#include "vorn_sprite.h"

#include <array>

namespace {

const int logos_screen = 13;

vorn_engine::SpritePtr backdrop;
vorn_engine::SpritePtr test_picture;
// The animated gem sheet, the gem that fades in along a path, a plain tree and the text.
enum { gem_sheet, gem_on_path, sample_tree, sample_text, sample_count };
std::array<vorn_engine::NodePtr, sample_count> samples;
// The hover window over the test picture.
cover_manager picture_covers;

vorn_engine::NodePtr placed_node(const char* name, float x, float y) {
    vorn_engine::NodePtr node = vorn_engine::GetNodeByName(name);
    node->SetPosition(x, y);
    return node;
}

}  // namespace

void A13_Open() {
    standin_record("A13_Open");
    screen_open(logos_screen);
    loading_progress = 0;
    backdrop = vorn_engine::GetSpriteByName("img_backdrop", true);
    test_picture = vorn_engine::GetSpriteByName("img_test_picture", true);
    samples[gem_sheet] = placed_node("node_gem", 900, 120);
    // The path's own start and end points.
    samples[gem_on_path] = vorn_engine::GetNodeByName("fx_sample_gem");
    samples[sample_tree] = vorn_engine::GetNodeByName("sample_tree");
    samples[sample_text] = vorn_engine::GetNodeByName("sample_text");
    cover_managers_load(picture_covers, "a13_sample");
    vorn_engine::PlayMusic("mus_theme", -1, -1);
    gui_sample_open();
}

void standin_logos_release() {
    backdrop.reset();
    test_picture.reset();
    samples.fill(nullptr);
    cover_manager_destroy(picture_covers);
    gui_sample_release();
}

void A13_Input() {
    standin_record("A13_Input");
    // A click on the sample window is the window's.
    if (gui_sample_input()) return;
    if (!keys_click.AnyReleased()) return;
    // A click at once, and the gem starts its path again.
    vorn_engine::PlaySoundByName("snd_click", 0);
    samples[gem_on_path] = vorn_engine::GetNodeByName("fx_sample_gem");
}

void A13_Frame() {
    standin_record("A13_Frame");
    for (const vorn_engine::NodePtr& node : samples)
        if (node) node->Update();
    cover_manager_update(picture_covers);
}

void A13_Render() {
    standin_record("A13_Render");
    if (backdrop) backdrop->Render(0, 0);
    if (test_picture) test_picture->Render(40, 40);
    for (const vorn_engine::NodePtr& node : samples) {
        if (!node) continue;
        node->UpdateTransform();
        vorn_engine::RenderTreeSorted(node);
    }
    cover_manager_render(picture_covers);
    gui_sample_render();
}
