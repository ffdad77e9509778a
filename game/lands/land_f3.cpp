// Land f3: its nodes, its feature changes, the dragon's arrival in two steps and its moves from
// place to place, and its drawing by feature state and the chapter's progress.
#include "land_f3.h"

#include "land_layer.h"

#include <string>
#include <vector>

// Tables decide what an event plays and what a frame draws: an event starts an entry of
// f3_features, the update times its steps, and the done and busy flags steer the draw rules. The
// dragon is the exception, because its place is a number in land_f3. The build reads it from
// land_features, moved raises it, and move_fx and render_dragon turn it into nodes, which is why
// the drawing is split into two tables with the dragon between them. The build must run first, as
// the rest works on the nodes it creates.
land_f3_record land_f3;

namespace {

// Must equal the number of nodes from f3n_dragon_s1 to f3n_dragon_s3. Places count from 0, so the
// last one is 2.
const int dragon_places = 3;

// A name's position is its node's index in land_f3_node, so the two lists must change together.
// The two "empty" entries fall on 43 and 45, f3n_dragon_slot and f3n_dark_slot, which are drawn
// without a condition and get their effect from a feature.
const std::vector<std::string>& f3_names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n = {
            "f3_water", "f3_back", "f3_water_lava_2", "f3_water_lava_3", "f3_water_fire_1", "f3_water_fire_2",
            "f3_water_fire_3", "f3_lava", "f3_coast", "f3_forest_light", "f3_gate", "f3_house_1", "f3_house_2",
            "f3_island_1", "f3_island_2", "f3_helios_temple",
        };
        land_names_numbered(n, "f3_moun_", 7);
        land_names_gold(n, "f3_gold_", 4);
        n.insert(n.end(), {"f3_p_gekata", "f3_p_elder", "f3_p_himera", "f3_p_garpia_1", "f3_p_garpia_1_fly_1",
                           "f3_p_garpia_1_fly_2", "f3_p_garpia_2", "f3_p_garpia_2_fly_1", "f3_p_garpia_2_fly_2",
                           "f3_p_dragon_s1", "f3_p_dragon_s2", "f3_p_dragon_s3", "empty", "f3_dark", "empty",
                           "f3_mg_broken", "f3_mg_full", "f3_mg_full_sign"});
        land_names_numbered(n, "f3_forest_", 6);
        land_names_numbered(n, "f3_place_", 6);
        land_names_numbered(n, "f3_place_hidden_", 6);
        land_names_numbered(n, "f3_stake_", 6);
        return n;
    }();
    return names;
}

// Holds for places 0 to 2 only: place 3 would give f3n_dragon_slot, so callers check the range
// first.
int dragon_at(int place) { return f3n_dragon_s1 + place; }

// The dragon's fx follow its place (move_fx).
const std::vector<land_feature> f3_features = {
    {8000, {{{f3n_harpy_1, "f3_p_garpia_1_fly_0"}, {f3n_harpy_1_fly_1, "f3_p_garpia_1_fly_1"},
             {f3n_harpy_1_fly_2, "f3_p_garpia_1_fly_2"}},
            {}, {}, "f3_garpia_fly"}},
    {1600, {{{f3n_dragon_s1, "noalpha"}, {f3n_mg_sign, "f1_mg_full_sign"}}, {},
            {{"f3_mg_full_fx", "f1_mg_full_fx"}}, "f1_obelisk_active"},
     {{4500, {{{f3n_dragon_s1, "f3_dragon_app"}}, {{f3n_dragon_slot, "f3_p_dragon_app", nullptr}}, {},
              "f5_whirlpool_dis"}}}},
    {1000, {{}, {}, {}, "f1_boat_move"}, {}, true},
    {8000, {{{f3n_harpy_2, "f3_p_garpia_1_fly_0"}, {f3n_harpy_2_fly_1, "f3_p_garpia_1_fly_1"},
             {f3n_harpy_2_fly_2, "f3_p_garpia_2_fly_2"}},
            {}, {}, "f3_garpia_fly"}},
    {6000, {{{f3n_dark, "f3_dark_dis"}}, {{f3n_dark_slot, "f3_dark_fx_dis", "f3_dark_fx_dis"}}, {},
            "f2_illusion_open"}},
};

// Runs as a move starts, while dragon_place is still the old place: from 0, s1 gets the dis fx and
// s2 the app fx. From place 2 there is no next node, so nothing starts.
void move_fx() {
    const int place = land_f3.dragon_place;
    if (place < 0 || place + 1 >= dragon_places) return;
    land_f3.scene.nodes[static_cast<size_t>(dragon_at(place))]->StartFx("f1_boat_move_dis");
    land_f3.scene.nodes[static_cast<size_t>(dragon_at(place + 1))]->StartFx("f1_boat_move_app");
}

// Outside the build the place changes only here. Because it is raised after the move and not at
// the event, dragon_place + 1 means the target for as long as the move is busy.
void moved(int) { ++land_f3.dragon_place; }

using w = land_when;

// Everything up to the dragon, in drawing order.
const std::vector<land_draw> before_dragon = [] {
    std::vector<land_draw> t = {{f3n_water, 2}, {f3n_back, 3}, {f3n_water_lava_2, 4}, {f3n_fire_1, 5},
                                {f3n_fire_2, 5}, {f3n_fire_3, 5}, {f3n_lava, 6}, {f3n_coast, land_by_y}};
    land_draw_by_y(t, f3n_forest_1, f3n_forest_6);
    const int shine_layers[] = {231, 339, 412, 689};
    t.push_back({f3n_forest_light, 364});
    // Piles and shines alternate from f3n_gold_1: for i = 2 the pile is f3n_gold_1 + 4, placed by
    // its y, and its shine is f3n_gold_1 + 5 at layer 412.
    for (int i = 0; i < 4; ++i) {
        t.push_back({f3n_gold_1 + 2 * i, land_by_y});
        t.push_back({f3n_gold_1 + 2 * i + 1, shine_layers[i]});
    }
    // The range takes in the nodes between its ends too, here the houses and the islands.
    land_draw_by_y(t, f3n_gate, f3n_temple);
    const std::vector<land_draw> places_and_mountains = {
        {f3n_place_1, 547}, {f3n_place_1 + 1, land_by_y}, {f3n_place_1 + 2, land_by_y}, {f3n_place_1 + 3, 120},
        {f3n_place_1 + 4, land_by_y}, {f3n_place_1 + 5, land_by_y},
        {f3n_moun_1, land_by_y}, {f3n_moun_1 + 1, 765}, {f3n_moun_1 + 2, land_by_y}, {f3n_moun_1 + 3, 766},
        {f3n_moun_1 + 4, 766}, {f3n_moun_1 + 5, land_by_y}, {f3n_moun_7, 560},
    };
    t.insert(t.end(), places_and_mountains.begin(), places_and_mountains.end());
    land_draw_by_y(t, f3n_stake_1, f3n_stake_6);
    const std::vector<land_draw> rest = {
        {f3n_water_lava_3, 760}, {f3n_p_gekata, land_by_y}, {f3n_p_elder, land_by_y}, {f3n_p_himera, land_by_y},
        {f3n_harpy_1, land_by_y, w::not_done, f3_harpy_1_gone},
        {f3n_harpy_1_fly_1, land_by_y, w::busy_not_done, f3_harpy_1_gone},
        {f3n_harpy_1_fly_2, land_by_y, w::busy_not_done, f3_harpy_1_gone},
        {f3n_dragon_slot, land_by_y},
    };
    t.insert(t.end(), rest.begin(), rest.end());
    return t;
}();

// The second harpy, the darkness, and the fog and monument that follow the chapter's progress.
const std::vector<land_draw> after_dragon = {
    {f3n_harpy_2, land_by_y, w::not_done, f3_harpy_2_gone},
    {f3n_harpy_2_fly_1, land_by_y, w::busy_not_done, f3_harpy_2_gone},
    {f3n_harpy_2_fly_2, 298, w::busy_not_done, f3_harpy_2_gone},
    {f3n_dark_slot, 503},
    {f3n_dark, 502, w::not_done, f3_darkness_lifted},
    {f3n_hidden_1, 548, w::up_to, 1}, {f3n_hidden_1 + 1, 245, w::up_to, 4}, {f3n_hidden_1 + 2, 121, w::up_to, 5},
    {f3n_hidden_1 + 3, 121, w::up_to, 8}, {f3n_hidden_1 + 4, 405, w::up_to, 12}, {f3n_hidden_6, 501, w::up_to, 14},
    {f3n_mg_broken, land_by_y, w::up_to, 7}, {f3n_mg_full, land_by_y, w::above, 7},
};

// Drawn only while arriving or shown: the place's node (and the next while moving), none past
// the last place; the sign with it.
void render_dragon() {
    const land_scene& s = land_f3.scene;
    if (s.done[f3_dragon_shown]) {
        // At place 1 with a move busy both s2 and s3 are added, so the dis and app fx overlap. At
        // place 3 no dragon node is added, but the sign below still is.
        const int place = land_f3.dragon_place;
        if (place >= 0 && place < dragon_places) {
            land_scene_add(s, dragon_at(place));
            if (place + 1 < dragon_places && s.busy[f3_dragon_place]) land_scene_add(s, dragon_at(place + 1));
        }
    } else if (s.busy[f3_dragon_shown]) {
        // The arrival ignores the stored place, since its feature entry plays on s1 alone, first
        // "noalpha" and then "f3_dragon_app".
        land_scene_add(s, f3n_dragon_s1);
    } else {
        return;
    }
    land_scene_add(s, f3n_mg_sign, 174);
}

}  // namespace

void land_f3_build() {
    land_scene_build(land_f3.scene, f3_names(), f3_feature_count);
    // At this index land_features holds a place and not a yes or no, so the done flag is cleared
    // after the common build. A stored 2 gives place 2 and a negative value gives 0. A value above
    // 2 is kept, and the range checks in move_fx and render_dragon skip it.
    land_f3.scene.done[f3_dragon_place] = false;
    const int place = land_features[f3_dragon_place];
    land_f3.dragon_place = place > 0 ? place : 0;
}

void land_f3_feature_event(int index, int) {
    // The fx start only if the scene's call returns true. The event's value is ignored, as a move
    // leads one place on from the current one.
    if (land_scene_event(land_f3.scene, f3_features, index) && index == f3_dragon_place) move_fx();
}

// Passing moved here ties the place to the timed end of a move.
void land_f3_update() { land_scene_update(land_f3.scene, f3_features, &moved); }

void land_f3_render() {
    land_scene_draw(land_f3.scene, before_dragon);
    render_dragon();
    land_scene_draw(land_f3.scene, after_dragon);
}

void land_f3_release() { land_scene_release(land_f3.scene); }
