/*
 * Runs the opening sequence, from the first logo to the way out to the menu or the intro. A13_Open
 * builds the first logo and picks a transition; the remaining nodes are built later, and a
 * non-null back_node is the sign that this has happened. From then on A13_Frame works through
 * logo_phase, loading_phase and press_allowed, the flags that A13_Input and A13_Render also go by.
 * Both a release and the timeout leave through logos_continue.
 */
#include "logos_screen.h"

#include "game_settings.h"
#include "key_sets.h"
#include "profile_list.h"
#include "screen_script.h"
#include "screen_steps.h"
#include "screen_table.h"
#include "staged_loader.h"
#include "transition_kinds.h"
#include "transitions.h"
#include "call_record.h"

#include "vorn_fx.h"
#include "vorn_image_node.h"
#include "vorn_node_factory.h"
#include "vorn_pictures_ahead.h"
#include "vorn_resource_manager.h"
#include "vorn_scene.h"
#include "vorn_sound.h"
#include "vorn_text_node.h"
#include "vorn_timer.h"

#include <boost/format.hpp>

#include <algorithm>
#include <array>
#include <memory>

bool logo_phase = false;
bool loading_phase = false;

namespace {

const int max_logos = 5;
const char* const logo_fx_name = "a13_logo";
const float unset = vorn_engine::kFxUnsetCoord;
// A release holds the logo only to the first second after its start.
const float logo_hold_ms = 1000;

bool press_allowed = false;
int logo_count = 0;
int logo_index = 0;
// Set once the final logo's effect has ended: the next finished step starts the transition instead
// of another logo.
bool last_logo = false;
int press_elapsed_ms = 0;
int bar_fill_width = 0;
int bar_fill_height = 0;
// The fill sprite's own rectangle, which the bar cuts from the left.
float bar_fill_x = 0, bar_fill_y = 0;

vorn_engine::Fx logo_fx;
vorn_engine::NodePtr live_node;
vorn_engine::NodePtr back_node;
vorn_engine::ImageNodePtr fill_node;
vorn_engine::NodePtr bar_node;
vorn_engine::NodePtr end_node;
vorn_engine::NodePtr loading_text;
vorn_engine::NodePtr press_text;
std::array<vorn_engine::NodePtr, max_logos> logos;

// Logos from the `from`th on, up to `limit` or the first that is missing or does not load.
int count_logos(int from, int limit) {
    // The count doubles as the next zero-based index: with `from` 1 the first name tried is
    // logo_2. The numbering must have no gaps, since a missing logo_3 ends the count at 2 even if
    // logo_4 exists.
    int count = from;
    while (count < limit) {
        const vorn_engine::ResourcePtr logo =
            vorn_engine::FindResourceByName((boost::format("logo_%1%") % (count + 1)).str());
        if (!logo) break;
        logo->Load();
        if (!logo->IsLoaded()) break;
        ++count;
    }
    return count;
}

std::string logo_node_name(int index) { return (boost::format("a13_logo_%1%") % (index + 1)).str(); }

vorn_engine::NodePtr logo_node(int index) { return vorn_engine::GetNodeByName(logo_node_name(index)); }

// The further logos and the loading screen: their pictures and fonts are decoded once the
// first logo shows.
void logos_build_rest() {
    vorn_engine::LoadResourceGroup("13");
    // Carries on from the one logo already counted. If the first was not found the count stays 0
    // and no later logo is looked for.
    if (logo_count > 0) logo_count = count_logos(logo_count, max_logos);
    for (int i = 1; i < logo_count; ++i) logos[static_cast<size_t>(i)] = logo_node(i);
    back_node = vorn_engine::GetNodeByName("a13_back");
    fill_node = vorn_engine::GetImageNode("a13_loading");
    bar_node = vorn_engine::GetNodeByName("a13_loading_bar");
    end_node = vorn_engine::GetNodeByName("a13_loading_end");
    loading_text = vorn_engine::GetTextNode("nt_a13_loading");
    press_text = vorn_engine::GetTextNode("nt_a13_press");
    const vorn_engine::Sprite& fill = fill_node->GetSprite();
    bar_fill_width = static_cast<int>(fill.GetWidth());
    bar_fill_height = static_cast<int>(fill.GetHeight());
    bar_fill_x = fill.GetX();
    bar_fill_y = fill.GetY();
}

// What the first frame draws, the first logo; the rest waits for the second frame, unless
// there is no logo and the loading screen comes at once.
void logos_build() {
    live_node = vorn_engine::GetNodeByName("empty");
    logos.fill(nullptr);
    // A null back_node holds A13_Frame still until logos_build_rest has run. A node left from an
    // earlier opening would let the logos step while logo_count is still 1.
    back_node.reset();
    logo_count = count_logos(0, 1);
    logo_phase = logo_count > 0;
    if (!logo_phase) {
        logos_build_rest();
        return;
    }
    logos[0] = logo_node(0);
    defer_past_first_frame(&logos_build_rest);
}

// With three logos the index goes 0, 1, 2 and the effect is loaded anew for each. The third finish
// makes it 3, which is put back to 2 so that render_logos stays in range, and last_logo is set;
// the effect is not reloaded, and the transition starts on a following call.
void step_logos() {
    logo_fx.Update(vorn_engine::Fx::kFrameDelta);
    if (!logo_fx.IsFinished()) return;
    if (last_logo) {
        start_transition(transition_logos_to_loading);
        return;
    }
    if (++logo_index == logo_count) {
        logo_index = logo_count - 1;
        last_logo = true;
    } else {
        logo_fx.LoadByName(logo_fx_name, unset, unset, unset, unset);
    }
}

// Swapping loading_phase for press_allowed stops the loader steps, lets input and the timeout in,
// and moves A13_Render to the branch with the prompt.
void finish_loading() {
    loading_progress = 100;
    loading_phase = false;
    press_allowed = true;
    live_node = vorn_engine::GetNodeByName("a13_live");
    vorn_engine::PlaySoundByName("a13_loading_done", vorn_engine::kDefaultFade);
    for (const vorn_engine::NodePtr& node : {vorn_engine::NodePtr(fill_node), loading_text, bar_node})
        node->StartFx("a13_loading_dis");
    press_text->StartFx("a13_press_app");
}

// The previous logo is drawn first and the current one over it in the effect's color, which gives
// the cross-fade. Index 0 has nothing beneath it, so there the effect only times the logo.
void render_logos() {
    const size_t index = static_cast<size_t>(logo_index);
    if (index == 0) {
        vorn_engine::UpdateAndRenderNode(logos[0]);
        return;
    }
    vorn_engine::UpdateAndRenderNode(logos[index - 1]);
    logos[index]->SetColor(logo_fx.GetColor());
    vorn_engine::UpdateAndRenderNode(logos[index]);
}

// The fill cut to p * width / 100 pixels from the left, and the end marker after it.
void render_bar_fill() {
    const int progress = std::clamp(loading_progress, 0, 100);
    // Integer division rounds down: at 50 percent a fill 301 pixels wide is cut to 150. One
    // percent of 90 pixels gives 0, and then neither the fill nor the end marker is drawn.
    const int width = std::min(progress * bar_fill_width / 100, bar_fill_width);
    if (width <= 0) return;
    fill_node->GetSprite().SetTextureRect(bar_fill_x, bar_fill_y, static_cast<float>(width),
                                          static_cast<float>(bar_fill_height));
    vorn_engine::UpdateAndRenderNode(fill_node);
    const std::pair<float, float> end = script_pair(screen_table("a13_intro"), "loading_end_pos");
    end_node->SetPosition(end.first + static_cast<float>(width), end.second);
    vorn_engine::UpdateAndRenderNode(end_node);
}

}  // namespace

void A13_Open() {
    call_record("A13_Open");
    screen_open(screen_logos);
    logos_build();
    loading_phase = false;
    press_allowed = false;
    last_logo = false;
    press_elapsed_ms = 0;
    logo_index = 0;
    loading_progress = 0;
    logo_fx.LoadByName(logo_fx_name, unset, unset, unset, unset);
    // logo_count comes from logos_build, so the build has to run before this choice.
    start_transition(logo_count > 0 ? transition_fade_out : transition_fade_to_loading);
}

void logos_read_ahead() { vorn_engine::ReadNodePicturesAhead(logo_node_name(0)); }

void A13_Close() {
    call_record("A13_Close");
    for (const char* group : {"13", "9901", "9902", "9903", "9904", "9905"}) vorn_engine::UnloadResourceGroup(group);
    vorn_engine::ClearScene();
    screen_close(screen_logos);
}

void logos_continue() {
    // The range check guards the array index; without a valid active profile the player goes to
    // the main menu.
    const int active = profile_slots.active_num;
    const bool unnamed = active >= 0 && active < profile_slot_count &&
                         profile_slots.name[static_cast<size_t>(active)] == placeholder_profile_name;
    start_transition(unnamed ? transition_logos_to_intro : transition_logos_to_main_menu);
}

void logos_release() {
    live_node.reset();
    back_node.reset();
    fill_node.reset();
    bar_node.reset();
    end_node.reset();
    loading_text.reset();
    press_text.reset();
    logos.fill(nullptr);
}

void A13_Input() {
    if (transition_busy() || !keys_continue.AnyReleased()) return;
    // After last_logo is set a release falls to the second branch, where it has no effect until
    // finish_loading sets press_allowed.
    if (logo_phase && !last_logo) {
        logo_fx.SetPause(logo_hold_ms, 0);
    } else if (press_allowed) {
        vorn_engine::PlaySoundByName("menu_up", vorn_engine::kDefaultFade);
        logos_continue();
    }
}

void A13_Frame() {
    // The busy check also keeps logos_continue from being called again on each frame after the
    // timeout, since press_elapsed_ms stays above the limit.
    if (!back_node || transition_busy()) return;
    if (logo_phase) step_logos();
    if (loading_phase) {
        loading_step();
        if (loading_progress == loading_done) finish_loading();
    }
    if (press_allowed) {
        press_elapsed_ms += vorn_engine::GetTimerDeltaMs();
        if (press_elapsed_ms > script_int(screen_table("a13_intro"), "time_go")) logos_continue();
    }
}

void A13_Render() {
    // The flags may be set without the screen's open (a test): nothing was built to draw.
    if (logo_phase && logos[0]) {
        render_logos();
        return;
    }
    if (!back_node) return;
    // Drawn back to front; live_node is the node named "empty" until finish_loading swaps in
    // a13_live.
    for (const vorn_engine::NodePtr& node : {back_node, live_node, bar_node}) vorn_engine::UpdateAndRenderNode(node);
    if (loading_phase) {
        render_bar_fill();
        vorn_engine::UpdateAndRenderNode(loading_text);
    } else if (press_allowed) {
        for (const vorn_engine::NodePtr& node : {vorn_engine::NodePtr(fill_node), loading_text, press_text})
            vorn_engine::UpdateAndRenderNode(node);
    } else {
        vorn_engine::UpdateAndRenderNode(loading_text);
    }
}
