#include "standin_trophy_room.h"

#include "cover_manager.h"
#include "key_sets.h"
#include "standin_gui_sample.h"
#include "standin_particle_demos.h"

#include "vorn_node_factory.h"
#include "vorn_sound.h"
#include "vorn_sprite.h"

#include <array>

namespace {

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

void trophy_samples_open() {
    test_picture = vorn_engine::GetSpriteByName("img_test_picture", true);
    samples[gem_sheet] = placed_node("node_gem", 900, 120);
    // The path's own start and end points.
    samples[gem_on_path] = vorn_engine::GetNodeByName("fx_sample_gem");
    samples[sample_tree] = vorn_engine::GetNodeByName("sample_tree");
    samples[sample_text] = vorn_engine::GetNodeByName("sample_text");
    cover_managers_load(picture_covers, "a13_sample");
    gui_sample_open();
    particle_demos_open();
}

bool trophy_samples_input() {
    // A click on the sample window is the window's.
    if (gui_sample_input()) return true;
    if (keys_click.AnyPressed()) particle_demos_burst_at_mouse();
    if (!keys_click.AnyReleased()) return false;
    vorn_engine::PlaySoundByName("snd_click", 0);
    samples[gem_on_path] = vorn_engine::GetNodeByName("fx_sample_gem");
    return true;
}

void trophy_samples_frame() {
    for (const vorn_engine::NodePtr& node : samples)
        if (node) node->Update();
    cover_manager_update(picture_covers);
    particle_demos_frame();
}

void trophy_samples_render() {
    if (test_picture) test_picture->Render(40, 40);
    for (const vorn_engine::NodePtr& node : samples) {
        if (!node) continue;
        node->UpdateTransform();
        vorn_engine::RenderTreeSorted(node);
    }
    cover_manager_render(picture_covers);
    gui_sample_render();
    // Over the sample window, which would hide part of the gallery row.
    particle_demos_render();
}

void trophy_samples_release() {
    test_picture.reset();
    samples.fill(nullptr);
    cover_manager_destroy(picture_covers);
    gui_sample_release();
    particle_demos_release();
}
