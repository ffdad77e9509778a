// Land f2: its nodes, its feature changes, the mermaids' three-step waking with their sounds on
// the land layer's delayed calls, and its drawing by feature state and the chapter's progress.
#include "land_f2.h"

#include <string>
#include <vector>

// Events, timed updates and drawing all run from tables over the shared land_f2 record. The build
// creates the nodes in the order of f2_names, an event starts an entry of f2_features, the update
// carries out its later steps, and the render picks nodes by the done and busy flags. The one
// piece of state added to the scene is forest_moved, which tells a forest opened just now from one
// already open at the build. The build has to come first, since events and drawing work on the
// nodes it creates.
land_f2_record land_f2;

namespace {

// Both counts must agree with the enum ranges, f2n_forest_close_1 + 13 and f2n_forest_open_1 + 11,
// or the names after them shift against their nodes.
const int forest_closed = 14;
const int forest_open = 12;
const int mermaid_sound_delay_ms = 2000;

// A name's position is its node's index, so the order must follow land_f2_node: 14 + 4 + 3 + 8
// gold names put "f2_p_apata" at 29, and "empty" lands on f2n_illusion_slot, 36. A name added here
// without the enum gives the later nodes a wrong picture.
const std::vector<std::string>& f2_names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n = {
            "f2_water_normal", "f2_back", "f2_water_normal_island_waves", "f2_snow_normal", "f2_flower",
            "f2_flowersmall", "f2_flowersmall_fly", "f2_forest_flies", "f2_helios_temple", "f2_island",
            "f2_moun_1", "f2_moun_2", "f2_moun_3", "f2_moun_storm",
        };
        land_names_numbered(n, "f2_village_", 4);
        land_names_numbered(n, "f2_place_", 3);
        land_names_gold(n, "f2_gold_", 4);
        n.insert(n.end(), {"f2_p_apata", "f2_p_satyr", "f2_p_elder", "f2_p_medusa", "f2_illusion",
                           "f2_illusion_shadow", "f2_earth_good", "empty"});
        land_names_numbered(n, "f2_p_mermaid_", 3);
        land_names_numbered(n, "f2_p_mermaid_", 3, "_stone");
        n.insert(n.end(), {"f2_mg_broken", "f2_mg_full", "f2_mg_full_sign"});
        land_names_numbered(n, "f2_hidden_place_", 3);
        land_names_series(n, "f2_forest_close_", forest_closed);
        land_names_series(n, "f2_forest_open_", forest_open);
        land_names_series(n, "f2_tree_", 14);
        return n;
    }();
    return names;
}

// Every closed piece starts its own move; the fx names live as long as the table.
land_play forest_move() {
    static const std::vector<std::string> moves = [] {
        std::vector<std::string> m;
        land_names_series(m, "f2_forest_move_", forest_closed);
        return m;
    }();
    land_play p;
    // Piece i takes move i, so the moves and the closed pieces need the same count.
    for (int i = 0; i < forest_closed; ++i) p.fx.push_back({f2n_forest_close_1 + i, moves[static_cast<size_t>(i)].c_str()});
    p.sound = "f2_forest_open";
    return p;
}

// One mermaid wakes: the living one shows, its stone goes, two effects, and the sound comes
// later on the land layer's delayed calls.
land_step wake(int mermaid, int next_ms) {
    static const char* const expl[] = {"f2_p_mermaid_1_expl", "f2_p_mermaid_2_expl", "f2_p_mermaid_3_expl"};
    static const char* const change[] = {"f2_p_mermaid_1_change", "f2_p_mermaid_2_change", "f2_p_mermaid_3_change"};
    // The three share the fx of mermaid 1; only the nodes and the two effect names go by the
    // index, 0 to 2. The sums need the mermaids, and likewise the stones, in a row in the enum.
    return {next_ms,
            {{{f2n_mermaid_1 + mermaid, "f2_mermaid_1_app"}, {f2n_stone_1 + mermaid, "f2_mermaid_1_dis"}},
             {},
             {{expl[mermaid], "f2_mermaid_1_expl"}, {change[mermaid], "f1_change"}},
             "f2_obelisk_mermaid",
             land_sound_on::layer_later,
             mermaid_sound_delay_ms}};
}

// Entries are picked by feature index, so they stand in the order of land_f2_feature. The mermaids
// take 1700 + 700 + 700 + 2700 = 5800 ms: they wake at 1700, 2400 and 3100, and the last sound,
// 2000 ms after its wake, falls at 5100, before the end. They start with "noalpha" because
// render_mermaids draws the living ones as soon as the feature is busy, ahead of their own steps.
const std::vector<land_feature> f2_features = {
    {2000, forest_move()},
    {6000, {{{f2n_illusion, "f2_illusion_dis"}, {f2n_illusion_shadow, "f2_illusion_shadow_dis"},
             {f2n_earth_good, "f2_illusion_earth_good_app"}},
            {{f2n_illusion_slot, "f2_illusion_delete", nullptr}}, {}, "f2_illusion_open"}},
    {1700, {{{f2n_mermaid_1, "noalpha"}, {f2n_mermaid_2, "noalpha"}, {f2n_mermaid_3, "noalpha"},
             {f2n_mg_sign, "f1_mg_full_sign"}},
            {}, {{"f2_mg_full_fx", "f1_mg_full_fx"}}, "f1_obelisk_active"},
     {wake(0, 700), wake(1, 700), wake(2, 2700)}},
    {1000, {{{f2n_mermaid_1, "f2_mermaid_1_go"}}, {}, {}, nullptr}},
};

using w = land_when;

// Everything before the forest, in drawing order.
const std::vector<land_draw> f2_scenery = [] {
    std::vector<land_draw> t = {{f2n_back, 3}, {f2n_flower, 760}, {f2n_flowersmall, land_by_y},
                                {f2n_flowersmall_fly, land_by_y}, {f2n_forest_flies, 600}};
    land_draw_by_y(t, f2n_gold_1, f2n_gold_last);
    // The range stops at f2n_moun_3 because the next node, f2n_moun_storm, has the fixed layer 750
    // below.
    land_draw_by_y(t, f2n_temple, f2n_moun_3);
    const std::vector<land_draw> people = {{f2n_moun_storm, 750}, {f2n_p_apata, 200}, {f2n_p_satyr, land_by_y},
                                           {f2n_p_elder, land_by_y}, {f2n_p_medusa, 530}};
    t.insert(t.end(), people.begin(), people.end());
    land_draw_by_y(t, f2n_place_1, f2n_place_3);
    land_draw_by_y(t, f2n_tree_1, f2n_tree_14);
    land_draw_by_y(t, f2n_village_1, f2n_village_4);
    const std::vector<land_draw> rest = {{f2n_snow, 765}, {f2n_water, 2}, {f2n_waves, 525}, {f2n_illusion_slot, 199}};
    t.insert(t.end(), rest.begin(), rest.end());
    return t;
}();

// While the feature is busy all three are drawn, so the dis and app fx run side by side; once it
// is done only f2n_earth_good stays.
const std::vector<land_draw> f2_illusion_rules = {
    {f2n_illusion, 197, w::not_done, f2_illusion_lifted},
    {f2n_illusion_shadow, 198, w::not_done, f2_illusion_lifted},
    {f2n_earth_good, land_by_y, w::done_or_busy, f2_illusion_lifted},
};

// The fog over three places and the monument follow the chapter's progress.
const std::vector<land_draw> f2_progress = {
    {f2n_hidden_1, 420, w::up_to, 2}, {f2n_hidden_2, 291, w::up_to, 5}, {f2n_hidden_3, 107, w::up_to, 8},
    {f2n_mg_broken, land_by_y, w::up_to, 9}, {f2n_mg_full, land_by_y, w::above, 9},
};

void render_forest() {
    const land_scene& s = land_f2.scene;
    // Being done is not enough to switch: right after the move that would swap 14 moved pieces for
    // 12 open ones in plain view.
    if (s.done[f2_forest_open] && !land_f2.forest_moved) {
        for (int i = 0; i < forest_open; ++i) land_scene_add(s, f2n_forest_open_1 + i);
        return;
    }
    for (int i = 0; i < forest_closed; ++i) land_scene_add(s, f2n_forest_close_1 + i);
}

void render_mermaids() {
    const land_scene& s = land_f2.scene;
    const bool alive = s.done[f2_mermaids_alive];
    // The stones stay until the whole sequence is done, so each is still drawn while its dis fx
    // plays.
    if (!alive)
        for (int m = f2n_stone_1; m <= f2n_stone_3; ++m) land_scene_add(s, m);
    if (!alive && !s.busy[f2_mermaids_alive]) return;
    // Mermaid 1 drops out only when f2_mermaid_gone is done, so her leaving fx is seen while that
    // feature is busy. With both features done the loop adds mermaids 2 and 3 alone.
    for (int m = f2n_mermaid_1; m <= f2n_mermaid_3; ++m)
        if (!alive || m != f2n_mermaid_1 || !s.done[f2_mermaid_gone]) land_scene_add(s, m);
    land_scene_add(s, f2n_mg_sign, 402);
}

}  // namespace

void land_f2_build() {
    land_scene_build(land_f2.scene, f2_names(), f2_feature_count);
    // The new nodes have not been moved, so a forest that is already done shows its open pieces at
    // once.
    land_f2.forest_moved = false;
}

void land_f2_feature_event(int index, int) {
    // The scene's call stands first in the condition so that it runs for every index; the flag is
    // set only when it returns true for the forest.
    if (land_scene_event(land_f2.scene, f2_features, index) && index == f2_forest_open) land_f2.forest_moved = true;
}

void land_f2_update() { land_scene_update(land_f2.scene, f2_features); }

void land_f2_render() {
    land_scene_draw(land_f2.scene, f2_scenery);
    render_forest();
    land_scene_draw(land_f2.scene, f2_illusion_rules);
    render_mermaids();
    land_scene_draw(land_f2.scene, f2_progress);
}

void land_f2_release() { land_scene_release(land_f2.scene); }
