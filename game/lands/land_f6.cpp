// Land f6: its nodes, its feature changes with their times and sounds, the serene figures'
// sequence, and its drawing order by feature state and by the chapter's progress.
#include "land_f6.h"

#include "land_layer.h"
#include "player_progress.h"

#include <string>
#include <vector>

land_f6_record land_f6;

namespace {

using vorn_engine::NodePtr;

// Names of the nodes before the numbered series, in the order of land_f6_node.
const char* const fixed_names[f6n_bush_1] = {
    "f6_back", "f6_field_stones", "f6_sand", "f6_field_plowed", "f6_gold_4", "f6_gold_4_shine",
    "f6_p_bull_sleep", "f6_p_bull_work1", "f6_p_bull_work2", "f6_p_bull_work3", "f6_p_bull_work4",
    "f6_p_bull_work_final",
    "f6_p_warrior_1_open", "f6_p_warrior_1_close", "f6_p_warrior_2_open", "f6_p_warrior_2_close",
    "f6_p_serene_1_live", "f6_p_serene_1_sleep", "f6_p_serene_2_live", "f6_p_serene_2_sleep",
    "f6_mg_broken", "f6_mg_full", "f6_mg_full_sign",
    "f6_gold_1", "f6_gold_1_shine", "f6_gold_11", "f6_gold_11_shine", "f6_gold_2", "f6_gold_2_shine", "f6_gold_3",
    "f6_gold_3_shine",
    "f6_p_dragon", "f6_p_eet", "f6_p_phoenix_1", "f6_p_phoenix_2",
    "f6_helios_temple", "f6_moun", "f6_runo", "f6_stone_1", "f6_stone_2",
    "f6_place_1", "f6_place_2", "f6_place_3", "f6_place_3_1", "f6_place_3_2", "f6_place_4", "f6_place_4_1",
    "f6_place_5", "f6_place_6", "f6_place_7", "f6_place_8",
};

const std::vector<std::string>& node_names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n(fixed_names, fixed_names + f6n_bush_1);
        land_names_series(n, "f6_bush_", f6_bush_count);
        land_names_series(n, "f6_forest_phoenix_", f6_forest_phoenix_count);
        land_names_series(n, "f6_forest_serene_", f6_forest_serene_count);
        land_names_numbered(n, "f6_place_hidden_", f6_hidden_count);
        return n;
    }();
    return names;
}

// What each feature event plays; the warriors' fx follow their new state (warrior_fx), and the
// serene figures fall asleep in the update's steps, without a sound of their own.
const std::vector<land_feature> features = {
    {1000, {}, {}, true},
    {10000, {{{f6n_p_bull_sleep, "f6_pers_dis"}, {f6n_field_plowed, "f6_field_plowed_app"},
              {f6n_gold_4, "f6_field_plowed_app"}, {f6n_gold_4_shine, "f6_field_plowed_app"},
              {f6n_p_bull_work1, "f6_bull_1_app"}, {f6n_p_bull_work2, "f6_bull_2_app"},
              {f6n_p_bull_work3, "f6_bull_3_app"}, {f6n_p_bull_work4, "f6_bull_4_app"},
              {f6n_p_bull_work_final, "f6_bull_final_app"}},
             {}, {{"f6_field_fx", "f6_field_fx"}}, "f6_field_plowed"}, {}},
    {2400, {{{f6n_p_serene_1_sleep, "noalpha"}, {f6n_p_serene_2_sleep, "noalpha"}, {f6n_mg_full_sign, "f1_mg_full_sign"}},
            {}, {{"f6_mg_full_fx", "f1_mg_full_fx"}}, "f1_obelisk_active"},
     {{1700, {{}, {}, {{"f6_p_serene_1_fx", "f1_change"}, {"f6_p_serene_2_fx", "f1_change"}}}},
      {100, {{{f6n_p_serene_1_live, "f6_pers_dis"}, {f6n_p_serene_2_live, "f6_pers_dis"},
              {f6n_p_serene_1_sleep, "f6_pers_app"}, {f6n_p_serene_2_sleep, "f6_pers_app"}}, {}, {}}},
      {1000, {{}, {}, {{"f6_p_serene_1_zzz", "f6_serene_zzz"}, {"f6_p_serene_2_zzz", "f6_serene_zzz"}}}}}},
};

const NodePtr& node(int n) { return land_f6.scene.nodes[static_cast<size_t>(n)]; }

const int open_pair[] = {f6n_p_warrior_1_open, f6n_p_warrior_2_open};
const int closed_pair[] = {f6n_p_warrior_1_close, f6n_p_warrior_2_close};

// Closing fades the open pair out and the closed pair in; opening again the other way round;
// any other state plays nothing.
void warrior_fx(int state) {
    if (state != f6_warriors_closed && state != f6_warriors_open_again) return;
    const int* going = state == f6_warriors_closed ? open_pair : closed_pair;
    const int* coming = state == f6_warriors_closed ? closed_pair : open_pair;
    for (int i = 0; i < 2; ++i) node(going[i])->StartFx("f6_pers_dis");
    for (int i = 0; i < 2; ++i) node(coming[i])->StartFx("f6_pers_app");
}

void add_pair(const int* pair) {
    land_scene_add(land_f6.scene, pair[0]);
    land_scene_add(land_f6.scene, pair[1]);
}

// The pair of the state, and while changing the pair it came from; a state other than 0, 1 and
// 2 draws neither pair.
void render_warriors() {
    const int state = land_f6.warrior_state;
    const bool busy = land_f6.scene.busy[f6_warrior_state];
    if (state == f6_warriors_closed) {
        add_pair(closed_pair);
        if (busy) add_pair(open_pair);
    } else if (state == f6_warriors_first || state == f6_warriors_open_again) {
        add_pair(open_pair);
        if (busy && state == f6_warriors_open_again) add_pair(closed_pair);
    }
}

using w = land_when;

// The ground, bushes and forests, gold piles with their shines, scenery and the first places.
const std::vector<land_draw> ground_and_scenery = [] {
    std::vector<land_draw> t = {{f6n_back, 2}, {f6n_field_stones, 4}};
    for (int n = f6n_bush_1; n < f6n_place_hidden_1; ++n) t.push_back({n, land_by_y});
    const std::vector<land_draw> rest = {
        {f6n_gold_1, land_by_y}, {f6n_gold_1_shine, 258}, {f6n_gold_11, land_by_y}, {f6n_gold_11_shine, 186},
        {f6n_gold_2, land_by_y}, {f6n_gold_2_shine, 366}, {f6n_gold_3, land_by_y}, {f6n_gold_3_shine, 293},
        {f6n_helios_temple, land_by_y}, {f6n_moun, land_by_y}, {f6n_p_dragon, 210}, {f6n_p_eet, land_by_y},
        {f6n_p_phoenix_1, 170}, {f6n_p_phoenix_2, 184}, {f6n_runo, 211}, {f6n_sand, 750},
        {f6n_stone_1, land_by_y}, {f6n_stone_2, land_by_y}, {f6n_place_1, land_by_y}, {f6n_place_2, land_by_y},
    };
    t.insert(t.end(), rest.begin(), rest.end());
    return t;
}();

// Places 3 and 4 show one variant each by the chapter's progress: the first whose bound holds.
struct variant {
    int node;
    int up_to;
};
const int no_bound = 1 << 30;
const variant place_3[] = {{f6n_place_3, 5}, {f6n_place_3_1, 6}, {f6n_place_3_2, no_bound}};
const variant place_4[] = {{f6n_place_4, 7}, {f6n_place_4_1, no_bound}};

template <size_t n>
void render_variant(const variant (&variants)[n]) {
    for (const variant& v : variants)
        if (player_progress.level_common <= v.up_to) {
            land_scene_add(land_f6.scene, v.node);
            return;
        }
}

const std::vector<land_draw> later_places = {
    {f6n_place_5, land_by_y}, {f6n_place_6, land_by_y}, {f6n_place_7, land_by_y}, {f6n_place_8, land_by_y},
};

// The field ploughed with its gold and the bulls, the serene figures and the sign, the fog and
// the monument by the chapter's progress.
const std::vector<land_draw> features_and_progress = [] {
    std::vector<land_draw> t = {
        {f6n_field_plowed, 3, w::done, f6_field_ploughed},
        {f6n_gold_4, land_by_y, w::done, f6_field_ploughed},
        {f6n_gold_4_shine, 555, w::done, f6_field_ploughed},
        {f6n_p_bull_work_final, land_by_y, w::done, f6_field_ploughed},
        {f6n_p_bull_sleep, land_by_y, w::not_done, f6_field_ploughed},
        {f6n_field_plowed, 3, w::busy_not_done, f6_field_ploughed},
        {f6n_gold_4, land_by_y, w::busy_not_done, f6_field_ploughed},
        {f6n_gold_4_shine, 555, w::busy_not_done, f6_field_ploughed},
        {f6n_p_bull_work1, land_by_y, w::busy_not_done, f6_field_ploughed},
        {f6n_p_bull_work2, land_by_y, w::busy_not_done, f6_field_ploughed},
        {f6n_p_bull_work3, land_by_y, w::busy_not_done, f6_field_ploughed},
        {f6n_p_bull_work4, land_by_y, w::busy_not_done, f6_field_ploughed},
        {f6n_p_bull_work_final, land_by_y, w::busy_not_done, f6_field_ploughed},
        {f6n_mg_full_sign, 574, w::done, f6_serene_asleep},
        {f6n_p_serene_1_sleep, land_by_y, w::done, f6_serene_asleep},
        {f6n_p_serene_2_sleep, land_by_y, w::done, f6_serene_asleep},
        {f6n_p_serene_1_live, land_by_y, w::not_done, f6_serene_asleep},
        {f6n_p_serene_2_live, land_by_y, w::not_done, f6_serene_asleep},
        {f6n_p_serene_1_sleep, land_by_y, w::busy_not_done, f6_serene_asleep},
        {f6n_p_serene_2_sleep, land_by_y, w::busy_not_done, f6_serene_asleep},
        {f6n_mg_full_sign, 574, w::busy_not_done, f6_serene_asleep},
    };
    const int fog_up_to[f6_hidden_count] = {0, 1, 6, 7, 10, 11, 16, 17};
    for (int i = 0; i < f6_hidden_count; ++i) t.push_back({f6n_place_hidden_1 + i, land_by_y, w::up_to, fog_up_to[i]});
    t.push_back({f6n_mg_broken, land_by_y, w::up_to, 12});
    t.push_back({f6n_mg_full, land_by_y, w::above, 12});
    return t;
}();

}  // namespace

void land_f6_build() {
    land_scene_build(land_f6.scene, node_names(), f6_feature_count);
    land_f6.scene.done[f6_warrior_state] = false;
    const int state = land_features[f6_warrior_state];
    land_f6.warrior_state = state > 0 ? state : f6_warriors_first;
}

void land_f6_feature_event(int index, int value) {
    if (index == f6_warrior_state) land_f6.warrior_state = value;
    if (!land_scene_event(land_f6.scene, features, index)) return;
    if (index == f6_warrior_state) warrior_fx(value);
}

// The warriors, a state, only stop changing; their state stays.
void land_f6_update() { land_scene_update(land_f6.scene, features); }

void land_f6_render() {
    land_scene_draw(land_f6.scene, ground_and_scenery);
    render_variant(place_3);
    render_variant(place_4);
    land_scene_draw(land_f6.scene, later_places);
    render_warriors();
    land_scene_draw(land_f6.scene, features_and_progress);
}

void land_f6_release() { land_scene_release(land_f6.scene); }
