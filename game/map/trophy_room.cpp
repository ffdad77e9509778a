// The trophy room: building, the new-star presentation, hover windows, input and drawing.
#include "trophy_room.h"

#include "game_globals.h"
#include "key_sets.h"
#include "menu_gui.h"
#include "player_progress.h"
#include "screen_script.h"
#include "screen_table.h"
#include "staged_loader.h"
#include "transition_kinds.h"
#include "transitions.h"
#include "trophy_registry.h"
#include "call_record.h"

#include "vorn_image_node.h"
#include "vorn_node_factory.h"
#include "vorn_resource_manager.h"
#include "vorn_scene.h"
#include "vorn_sound.h"
#include "vorn_text_node.h"

#include <boost/bind/bind.hpp>
#include <boost/format.hpp>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

// Builds a screen of trophies from a script table, each with empty and full looks, stars and a
// hover window. A25_Open reads the data, loads the resources, builds the nodes, then lights the
// stars whose index in trophy_new lies above trophy and copies that index over. The hover windows
// take their numbers from trophy_progress and are filled again when a star was lit. A25_Input and
// A25_Render work on these nodes until A25_Close lets them go. The script's names tie a trophy to
// its nodes, its place in the draw order and its window.
cover_manager trophy_room_covers;
node_instance_list trophy_room_effects;

namespace {

const char* const room_group = "25";
const char* const cover_group = "a25_treasures";
const int room_effects_layer = 51;
const int first_sound_ms = 1150, second_sound_ms = 1600;
// Below this the bar would vanish; a started trophy always shows a sliver.
const float least_trophy_bar_width = 2.0f;

using room_point = std::pair<float, float>;

// Index 0 the empty look, 1..3 the full look of stars 1..3.
enum { image_empty = 0, image_looks = 4 };

struct room_trophy {
    std::string name;
    room_point position{0.0f, 0.0f};
    room_point star_offset{0.0f, 0.0f};
    std::array<vorn_engine::NodePtr, image_looks> images;
    std::array<vorn_engine::NodePtr, trophy_stars> stars_empty, stars_full;
    // The hover window's parts.
    vorn_engine::TextNodePtr description;
    vorn_engine::TextNodePtr counter;
    std::array<vorn_engine::NodePtr, trophy_stars> cover_empty, cover_full;
    vorn_engine::NodePtr bar_empty;
    vorn_engine::ImageNodePtr bar_full;
};
std::array<room_trophy, trophy_count> room_trophies;
vorn_engine::NodePtr backdrop, dust, button_holder;
vorn_engine::Gui::ButtonPtr ok_button;
// Trophy 0's full bar as created: the bar is cut from it.
std::array<float, 4> full_bar{};

// Back to front; the images of some room_trophies overlap in another order.
const std::array<const char*, trophy_count> room_draw_order = {
    "monolith", "gem", "tile", "phoenix", "coin", "chip", "hero", "chest", "bomb", "nozeus", "puzzle", "herorank"};
// The numbers index room_trophy::images and are drawn first to last: {0, 3, 2, 1} draws the empty
// look, then star 3's, and ends with star 1's on top.
struct room_image_order {
    const char* name;
    std::array<int, image_looks> order;
};
const std::array<room_image_order, 5> room_image_orders = {{
    {"bomb", {0, 3, 2, 1}}, {"chest", {0, 3, 2, 1}}, {"coin", {0, 3, 2, 1}}, {"herorank", {0, 3, 2, 1}},
    {"hero", {0, 1, 3, 2}},
}};
const std::array<int, image_looks> room_plain_order = {0, 1, 2, 3};

// A name without an entry gets the plain order, in which the look of a higher star is drawn over
// that of a lower one.
const std::array<int, image_looks>& room_image_order_of(const std::string& name) {
    for (const room_image_order& e : room_image_orders)
        if (name == e.name) return e.order;
    return room_plain_order;
}

std::string room_name_of(const char* pattern, int n) { return (boost::format(pattern) % n).str(); }

// Puts a default-made node in place of a null one, so that callers can set a text or reach a
// sprite without testing first.
template <typename Typed>
std::shared_ptr<Typed> room_node_or_blank(std::shared_ptr<Typed> node) {
    return node ? node : std::make_shared<Typed>();
}

void room_ok_clicked(vorn_engine::Gui::Button*) { trophy_room_leave(); }

void room_read_data() {
    const vorn_engine::StackValue table = screen_table("a25_treasures");
    const vorn_engine::StackValue params = table.IsTable() ? table.GetField("trophy_param") : table;
    for (int i = 0; i < trophy_count; ++i) {
        room_trophy& t = room_trophies[i];
        // When trophy_param is missing, its non-table value stands in for each entry, so every
        // trophy is logged and gets an empty name.
        const vorn_engine::StackValue entry = params.IsTable() ? params.GetAt(i + 1) : params;
        if (!entry.IsTable()) log_missing(room_name_of("a25_treasures.trophy_param[%1%]", i + 1));
        t.name = entry.IsTable() ? entry.GetField("name").ToString() : std::string();
        t.position = script_pair(entry, "add_pos");
        t.star_offset = script_pair(entry, "stars_d_pos");
    }
}

// Full looks and full stars up to star v (-1 none); the empty ones always show.
void room_show_stars(room_trophy& t, int v) {
    // images is one longer than the star arrays because slot 0 is the empty look, so star s uses
    // images[s + 1]. With v at 1, stars 0 and 1 show and star 2 is hidden.
    for (int s = 0; s < trophy_stars; ++s) {
        t.images[s + 1]->SetVisible(v >= s);
        t.stars_full[s]->SetVisible(v >= s);
    }
}

// Makes the nodes that room_fill_cover later hangs into the window. Both an empty and a full star
// are made for each slot, so a refill only has to pick between them.
void room_build_cover_parts(room_trophy& t) {
    t.description = room_node_or_blank(vorn_engine::GetTextNode("nt_a25_covernode_trophy_desc_1"));
    t.description->SetTextUtf8(screen_text(cover_group, ("trophy_desc_" + t.name).c_str()));
    t.counter = room_node_or_blank(vorn_engine::GetTextNode("nt_a25_covernode_trophy_nums"));
    for (int s = 0; s < trophy_stars; ++s) {
        t.cover_empty[s] = vorn_engine::GetNodeByName(room_name_of("a25_covernode_trophy_star_e_%1%", s + 1));
        t.cover_full[s] = vorn_engine::GetNodeByName(room_name_of("a25_covernode_trophy_star_f_%1%", s + 1));
    }
    t.bar_empty = vorn_engine::GetNodeByName("a25_covernode_trophy_progress_empty");
    t.bar_full = room_node_or_blank(vorn_engine::GetImageNode("a25_covernode_trophy_progress_full"));
}

void room_place(const vorn_engine::NodePtr& node, float x, float y) { node->SetPosition(x, y, true); }

void room_build_trophy(room_trophy& t, int seen) {
    t.images[image_empty] = vorn_engine::GetNodeByName("a25_trophy_" + t.name + "_e");
    for (int s = 0; s < trophy_stars; ++s) {
        t.images[s + 1] = vorn_engine::GetNodeByName(room_name_of(("a25_trophy_" + t.name + "_f_%1%").c_str(), s + 1));
        t.stars_empty[s] = vorn_engine::GetNodeByName(room_name_of("a25_star_e_%1%", s + 1));
        t.stars_full[s] = vorn_engine::GetNodeByName(room_name_of("a25_star_f_%1%", s + 1));
    }
    room_show_stars(t, seen);
    for (const vorn_engine::NodePtr& image : t.images) room_place(image, t.position.first, t.position.second);
    // The stars keep the layout of their own nodes and are moved by the trophy's position plus its
    // star offset: own (4, 6), position (100, 200) and offset (10, -5) give (114, 201).
    const float dx = t.position.first + t.star_offset.first, dy = t.position.second + t.star_offset.second;
    for (int s = 0; s < trophy_stars; ++s)
        for (const vorn_engine::NodePtr& star : {t.stars_empty[s], t.stars_full[s]}) {
            const vorn_engine::LuaVector own = star->GetPosition();
            room_place(star, own.x + dx, own.y + dy);
        }
}

// The counter text and the bar cut from the left to the share of the next threshold.
float room_bar_width(int seen, int counter, int threshold) {
    const float full = full_bar[2];
    // A threshold of 0 or less can only be reached: the bar shows full.
    if (seen >= trophy_stars - 1 || threshold <= 0) return full;
    // The counter's percentage of the threshold, applied to the full width: 30 of 40 with a width
    // of 200 is 75 percent and gives 150. The product is formed in float, so a large counter
    // cannot overflow an int.
    const float b = static_cast<float>(counter) * 100.0f / static_cast<float>(threshold) * full * 0.01f;
    // A counter of 0 still gives 2, and one already past the threshold stops at the full width.
    return std::min(std::max(b, least_trophy_bar_width), full);
}

void room_fill_cover(int i) {
    room_trophy& t = room_trophies[i];
    // The window is found by the trophy's name, so cover_managers_load must have run before.
    const int slot = cover_manager_find(trophy_room_covers, cover_group, "trophy_" + t.name);
    if (slot < 0) {
        log_missing("trophy room hover window trophy_" + t.name);
        return;
    }
    const vorn_engine::NodePtr& window = trophy_room_covers.nodes[slot].content_node;
    // The same window is filled a second time after new stars. Without this a star slot could hold
    // both its empty and its full node.
    window->RemoveAllChildren(false);
    window->AddChild(t.description, false);
    const int seen = player_progress.trophy[i];
    // This call also sets progress_counter, which the lines below read, so it has to be made for
    // this trophy first.
    const int next = trophy_progress(i);
    // Once the last star has been seen, both numbers of the text are the threshold, even when the
    // counter has gone beyond it.
    const int counter = seen >= trophy_stars - 1 ? next : trophy_registry.progress_counter;
    const std::string pattern = screen_text(cover_group, "covernode_trophy_nums");
    t.counter->SetTextUtf8(format_text(pattern, {std::to_string(counter), std::to_string(next)}));
    window->AddChild(t.counter, false);
    for (int s = 0; s < trophy_stars; ++s) window->AddChild(seen >= s ? t.cover_full[s] : t.cover_empty[s], false);
    window->AddChild(t.bar_empty, false);
    const float b = room_bar_width(seen, trophy_registry.progress_counter, next);
    // Cuts from the saved full_bar and not from the sprite's present rectangle, which an earlier
    // fill may already have narrowed.
    t.bar_full->GetSprite().SetTextureRect(full_bar[0], full_bar[1], b, full_bar[3], true);
    window->AddChild(t.bar_full, false);
}

void room_fill_covers() {
    for (int i = 0; i < trophy_count; ++i) room_fill_cover(i);
}

void trophy_room_build() {
    backdrop = vorn_engine::GetNodeByName("a25_back");
    dust = vorn_engine::GetNodeByName("a25_dust");
    button_holder = vorn_engine::GetNodeByName("a25_button_back");
    ok_button = gui_button_get("a25_ok");
    if (ok_button) {
        ok_button->SetOnClick(boost::bind(&room_ok_clicked, boost::placeholders::_1));
        button_holder->AddChild(ok_button, false);
    } else {
        log_missing("a25_ok");
    }
    for (room_trophy& t : room_trophies) room_build_cover_parts(t);
    const vorn_engine::Sprite& bar = room_trophies[0].bar_full->GetSprite();
    // Must come after the cover parts exist and before room_fill_covers cuts a bar. Trophy 0 can
    // stand for the others because every full bar is created from the same node name.
    full_bar = {bar.GetX(), bar.GetY(), bar.GetWidth(), bar.GetHeight()};
    for (int i = 0; i < trophy_count; ++i) room_build_trophy(room_trophies[i], player_progress.trophy[i]);
    cover_managers_load(trophy_room_covers, "a25_treasures_trophies");
    room_fill_covers();
}

// Lights the stars earned since the last visit, all in this frame, and copies them as seen.
void trophy_room_new_stars() {
    bool any_new = false;
    for (int i = 0; i < trophy_count; ++i) {
        const int earned = player_progress.trophy_new[i];
        if (earned < 0) continue;
        room_trophy& t = room_trophies[i];
        room_show_stars(t, earned);
        // Walks the stars not seen yet: trophy at -1 and trophy_new at 1 light stars 0 and 1,
        // while equal values light none.
        for (int s = player_progress.trophy[i] + 1; s <= earned; ++s) {
            t.images[s + 1]->StartFx("a25_newtrophy_blink");
            t.stars_full[s]->StartFx("a25_newtrophy_star");
            const vorn_engine::LuaVector at = t.stars_full[s]->GetPosition();
            node_instance_create_at_ex(trophy_room_effects, "a25_star_newtrophy_fx", "a25_newtrophy_star_fx", at.x,
                                       at.y);
            any_new = true;
        }
        // trophy_new keeps its value; with both equal, the next visit lights nothing. The copy has
        // to precede room_fill_covers, which reads trophy for the stars, the text and the bar.
        player_progress.trophy[i] = earned;
    }
    if (!any_new) return;
    // trophy_room_build filled the windows with the values from before the new stars.
    room_fill_covers();
    // The two sounds are queued once per visit, however many stars were lit.
    game_delayed_calls.Add([] { vorn_engine::PlaySoundByName("a25_trophy_app_1", vorn_engine::kDefaultFade); },
                           first_sound_ms);
    game_delayed_calls.Add([] { vorn_engine::PlaySoundByName("a25_trophy_app_2", vorn_engine::kDefaultFade); },
                           second_sound_ms);
}

void trophy_room_render_trophy(const room_trophy& t) {
    for (const vorn_engine::NodePtr& star : t.stars_empty) vorn_engine::UpdateAndRenderNode(star);
    for (const vorn_engine::NodePtr& star : t.stars_full) vorn_engine::UpdateAndRenderNode(star);
    for (int look : room_image_order_of(t.name)) vorn_engine::UpdateAndRenderNode(t.images[look]);
}

// A trophy is drawn only if its script name is also in room_draw_order. After trophy_room_release
// the empty looks are null, so nothing is drawn.
void room_render_by_name(const char* name) {
    for (const room_trophy& t : room_trophies)
        if (t.images[image_empty] && t.name == name) {
            trophy_room_render_trophy(t);
            return;
        }
}

void room_draw(const vorn_engine::NodePtr& node) {
    if (node) vorn_engine::UpdateAndRenderNode(node);
}

}  // namespace

void A25_Open() {
    call_record("A25_Open");
    screen_open(screen_trophy_room);
    // The build forms node names such as a25_trophy_gem_e from these names, so they must be read
    // first.
    room_read_data();
    vorn_engine::LoadResourceGroup(room_group);
    trophy_room_build();
    // Has to precede trophy_room_new_stars, which adds its effects to this list.
    node_instance_list_reset(trophy_room_effects, room_effects_layer);
    trophy_room_new_stars();
    vorn_engine::PlayMusic("music_screen", vorn_engine::kDefaultFade, vorn_engine::kDefaultFade);
}

void A25_Input() {
    if (keys_cancel.AnyReleased()) {
        trophy_room_leave();
        // Leaving ends the input step, so the ok button cannot start a second transition in the
        // same frame.
        return;
    }
    cover_manager_update(trophy_room_covers);
    if (ok_button) ok_button->Input();
}

void A25_Frame() {}

// Draws back to front: the star effects lie over the trophies, and the hover windows come last so
// that nothing else in the room covers them.
void A25_Render() {
    room_draw(backdrop);
    for (const char* name : room_draw_order) room_render_by_name(name);
    node_instance_list_update(trophy_room_effects);
    room_draw(button_holder);
    room_draw(dust);
    room_draw(rays_light_node);
    cover_manager_render(trophy_room_covers);
}

void A25_Close() {
    call_record("A25_Close");
    vorn_engine::UnloadResourceGroup(room_group);
    vorn_engine::ClearScene();
    node_instance_remove_all(trophy_room_effects);
    trophy_room_release();
    vorn_engine::PlayMusic("music_menu", vorn_engine::kDefaultFade, vorn_engine::kDefaultFade);
    screen_close(screen_trophy_room);
}

// Only starts the transition; the nodes stay in place, and can still be drawn, until A25_Close.
void trophy_room_leave() { start_transition(transition_trophy_room_to_menu_and_temple); }

void trophy_room_release() {
    cover_manager_destroy(trophy_room_covers);
    // Assigning blank records drops the shared pointers they held. full_bar may keep its numbers,
    // as the next build sets them anew.
    room_trophies.fill(room_trophy());
    backdrop.reset();
    dust.reset();
    button_holder.reset();
    ok_button.reset();
}
