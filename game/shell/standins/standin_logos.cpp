#include "standin_logos.h"

#include "cover_manager.h"
#include "key_sets.h"
#include "screen_steps.h"
#include "screen_table.h"
#include "standin_record.h"
#include "standin_gui_sample.h"
#include "staged_loader.h"
#include "transition_kinds.h"
#include "transitions.h"

#include "input.h"
#include "vorn_node_factory.h"
#include "vorn_sound.h"
#include "vorn_sprite.h"

#include <algorithm>
#include <array>

bool logo_phase = false;
bool loading_phase = false;

namespace {

// The loading bar at the top: its track, and a fill stretched over it as far as the progress.
vorn_engine::SpritePtr bar_track;
vorn_engine::SpritePtr bar_fill;
const float bar_left = 312, bar_top = 12, bar_width = 400, bar_height = 16, bar_inset = 4;
// The track picture's own size.
const float track_width = 256, track_height = 12;
// Loaded, and the main menu not asked for yet.
bool loaded = false;
// Shown once loaded: how to go on.
vorn_engine::NodePtr continue_hint;

void render_loading_bar() {
    if (!bar_track || !bar_fill) return;
    bar_track->RenderEx(bar_left + bar_width / 2, bar_top + bar_height / 2, 0, bar_width / track_width,
                       bar_height / track_height);
    const float left = bar_left + bar_inset, top = bar_top + bar_inset, bottom = bar_top + bar_height - bar_inset;
    // Done reads 110 for one frame before the screen sets it back to 100.
    const float right = left + (bar_width - 2 * bar_inset) * std::min(loading_progress, 100) / 100.0f;
    bar_fill->Render4V(left, top, right, top, right, bottom, left, bottom);
}

// One loader step a frame; once loaded the bar stays full and the player may go on.
void step_loading() {
    if (!loading_phase) return;
    if (loading_progress != loading_done) {
        loading_step();
        return;
    }
    loading_progress = 100;
    loading_phase = false;
    loaded = true;
}

// Space or Enter: the keys of going on that neither the clicks nor the sample window use.
bool continue_released() {
    static const vorn_engine::KeyGroup keys = key_group({platform::HGEK_SPACE, platform::HGEK_ENTER});
    return keys.AnyReleased();
}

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
    screen_open(screen_logos);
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
    bar_track = vorn_engine::GetSpriteByName("img_slider_track", true);
    bar_fill = vorn_engine::GetSpriteByName("img_loading_fill", true);
    continue_hint = vorn_engine::GetNodeByName("standin_logos_continue");
    logo_phase = false;
    loading_phase = false;
    loaded = false;
    // There are no logos yet: the opening fade goes straight to loading.
    start_transition(transition_fade_to_loading);
}

void A13_Close() {
    standin_record("A13_Close");
    screen_close(screen_logos);
    standin_logos_release();
}

void standin_logos_release() {
    backdrop.reset();
    test_picture.reset();
    samples.fill(nullptr);
    cover_manager_destroy(picture_covers);
    gui_sample_release();
    bar_track.reset();
    bar_fill.reset();
    continue_hint.reset();
}

void A13_Input() {
    standin_record("A13_Input");
    // Screens leave their input alone while a transition runs.
    if (loaded && !transition_busy() && continue_released()) {
        loaded = false;
        start_transition(transition_logos_to_main_menu);
        return;
    }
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
    step_loading();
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
    render_loading_bar();
    if (loaded && continue_hint) vorn_engine::UpdateAndRenderNode(continue_hint);
}
