// Land f5: its nodes, its feature changes with their times and sounds, the hydra's and the
// island's sequences, and its drawing order by feature state and by the chapter's progress.
#include "land_f5.h"

#include "land_layer.h"
#include "player_progress.h"

#include <string>
#include <vector>

land_f5_record land_f5;

namespace {

using vorn_engine::NodePtr;

const std::vector<std::string> node_names = {
    "f5_water",
    "f5_icyclop", "f5_idownleft", "f5_idownright", "f5_ifirst", "f5_ifisher", "f5_igold", "f5_imoun", "f5_iobelisk",
    "f5_iup", "f5_iupright",
    "f5_w_icyclop", "f5_w_idownleft", "f5_w_idownright", "f5_w_ifirst", "f5_w_ifisher", "f5_w_igold", "f5_w_imoun",
    "f5_w_iobelisk", "f5_w_iup", "f5_w_iupright",
    "f5_iweapon", "f5_iweapon_reflex", "f5_w_iweapon", "f5_whirlpool",
    "f5_lighthouse_broken", "f5_lighthouse_full", "f5_p_hydra1", "f5_p_hydra2", "f5_p_hydra3",
    "f5_mg_broken", "f5_mg_full", "f5_mg_full_sign",
    "f5_gold_1", "f5_gold_1_shine", "f5_gold_2", "f5_gold_2_shine", "f5_gold_3", "f5_gold_3_shine", "f5_gold_4",
    "f5_gold_4_shine",
    "f5_p_cyclop", "f5_p_fisher1", "f5_p_fisher2", "f5_p_nereid", "f5_p_triton",
    "f5_cave_light", "f5_chest_1", "f5_chest_2", "f5_helios_temple", "f5_net_1", "f5_net_2",
    "f5_rock_1", "f5_rock_2", "f5_rock_3", "f5_rock_4", "f5_torch_1", "f5_torch_2",
    "f5_place_1", "f5_place_4", "f5_place_hidden_1", "f5_place_hidden_2", "f5_place_hidden_3", "f5_place_hidden_4",
    "f5_boat_00_00", "f5_boat_01_01", "f5_boat_02_02", "f5_boat_03_06", "f5_boat_04_08", "f5_boat_05_09",
    "f5_boat_06_11", "f5_boat_07_12", "f5_boat_08_13", "f5_boat_09_14", "f5_boat_10_15", "f5_boat_11_16",
    "f5_boat_12_18",
};

// The island's place once it has risen.
const float island_x = 384, island_y = 650;

// The hydra's heads leave in the order 2, 3, 1.
land_play head_leaves(land_f5_node head, const char* fx, const char* effect) {
    return {{{head, fx}}, {}, {{effect, "f5_p_hydra_fx_dis"}}, "f5_hydra_dis"};
}

// What each feature event plays; the boat's fx follow its new place (boat_fx), the hydra
// leaves in the update's steps after a short wait, and the island rises in a second step.
const std::vector<land_feature> features = {
    {1000, {{}, {}, {}, "f1_boat_move"}, {}, true},
    {7000, {{{f5n_lighthouse_full, "f1_build_app"}, {f5n_lighthouse_broken, "f1_build_dis"}}, {},
            {{"f5_lighthouse_build", "f1_build_fx"}}, "f1_build"}, {}},
    {100, {},
     {{500, head_leaves(f5n_p_hydra2, "f5_p_hydra_23_dis", "f5_p_hydra2_dis")},
      {800, head_leaves(f5n_p_hydra3, "f5_p_hydra_23_dis", "f5_p_hydra3_dis")},
      {4000, head_leaves(f5n_p_hydra1, "f5_p_hydra_1_dis", "f5_p_hydra1_dis")}}},
    {3100, {{{f5n_iweapon, "noalpha"}, {f5n_iweapon_reflex, "noalpha"}, {f5n_w_iweapon, "noalpha"},
             {f5n_place_hidden_2, "noalpha"}, {f5n_place_hidden_3, "noalpha"}, {f5n_mg_full_sign, "f1_mg_full_sign"}},
            {}, {{"f5_mg_full_fx", "f1_mg_full_fx"}}, "f1_obelisk_active"},
     {{6000, {{{f5n_iweapon, "f5_iweapon_app"}, {f5n_iweapon_reflex, "f5_iweapon_w_app"},
               {f5n_w_iweapon, "f5_iweapon_w_app"}, {f5n_place_hidden_2, "f5_iweapon_w_app"},
               {f5n_place_hidden_3, "f5_iweapon_w_app"}, {f5n_whirlpool, "f5_whirlpool_dis"}},
              {}, {{"f5_whirlpool_dis2", "f5_whirlpool_fx_dis2"}, {"f5_whirlpool_dis", "f5_whirlpool_fx_dis"}},
              "f5_whirlpool_dis"}}}},
};

const NodePtr& node(int n) { return land_f5.scene.nodes[static_cast<size_t>(n)]; }

bool on_boat_place(int place) { return place >= 0 && place < f5_boat_places; }
int boat_at(int place) { return f5n_boat_0 + place; }

// A place outside 1 to 12 moves no boat: there is no place before 0 and none past 12.
void boat_fx(int place) {
    if (place < 1 || !on_boat_place(place)) return;
    node(boat_at(place - 1))->StartFx("f1_boat_move_dis");
    node(boat_at(place))->StartFx("f1_boat_move_app");
}

// A place no boat stands on (from a reel or a saved profile) draws no boat, as land f1 does past
// its places; at place 0 there is no place before it to draw.
void render_boat() {
    const int place = land_f5.boat_position;
    if (!on_boat_place(place)) return;
    land_scene_add(land_f5.scene, boat_at(place));
    if (place > 0 && land_f5.scene.busy[f5_boat_place]) land_scene_add(land_f5.scene, boat_at(place - 1));
}

using w = land_when;

// The sea, the islands and their water, the scenery with the gold piles, before the boat.
const std::vector<land_draw> before_boat = [] {
    std::vector<land_draw> t = {{f5n_water, 2}};
    for (int n = f5n_icyclop; n <= f5n_iupright; ++n) t.push_back({n, n == f5n_iobelisk ? 620 : 9});
    for (int n = f5n_w_icyclop; n <= f5n_w_iupright; ++n) t.push_back({n, 6});
    for (int n : {f5n_cave_light, f5n_chest_1, f5n_chest_2}) t.push_back({n, land_by_y});
    // Each pile by its y, its shine at a fixed layer.
    const int shine_layers[] = {199, 252, 332, 420};
    for (int i = 0; i < 4; ++i) {
        t.push_back({f5n_gold_1 + 2 * i, land_by_y});
        t.push_back({f5n_gold_1_shine + 2 * i, shine_layers[i]});
    }
    for (int n : {f5n_helios_temple, f5n_net_1, f5n_net_2, f5n_p_cyclop, f5n_p_fisher1, f5n_p_fisher2, f5n_p_nereid,
                  f5n_p_triton, f5n_place_1, f5n_place_4, f5n_rock_1, f5n_rock_2, f5n_rock_3, f5n_rock_4,
                  f5n_torch_1, f5n_torch_2})
        t.push_back({n, land_by_y});
    return t;
}();

// The lighthouse and the hydra after the boat.
const std::vector<land_draw> lighthouse_and_hydra = {
    {f5n_lighthouse_full, land_by_y, w::done, f5_lighthouse_rebuilt},
    {f5n_lighthouse_broken, land_by_y, w::not_done, f5_lighthouse_rebuilt},
    {f5n_lighthouse_full, land_by_y, w::busy_not_done, f5_lighthouse_rebuilt},
    {f5n_p_hydra1, 400, w::not_done, f5_hydra_gone},
    {f5n_p_hydra2, 700, w::not_done, f5_hydra_gone},
    {f5n_p_hydra3, 414, w::not_done, f5_hydra_gone},
};

// Once risen, the island's two places clear with the chapter's progress; while it rises they
// stand at fixed layers with the island.
const int island_fog_2_up_to = 10, island_fog_3_up_to = 11;
const int sign_layer = 644;

const std::vector<land_draw> island_rising = {
    {f5n_iweapon, 550}, {f5n_iweapon_reflex, 5}, {f5n_w_iweapon, 6}, {f5n_place_hidden_2, 630}, {f5n_place_hidden_3, 575},
    {f5n_mg_full_sign, sign_layer},
};

void render_island() {
    const land_scene& scene = land_f5.scene;
    if (scene.done[f5_island_risen]) {
        land_scene_add(scene, f5n_iweapon, 550);
        land_scene_add(scene, f5n_iweapon_reflex, 5);
        land_scene_add(scene, f5n_w_iweapon, 6);
        if (player_progress.level_common <= island_fog_2_up_to) land_scene_add(scene, f5n_place_hidden_2);
        if (player_progress.level_common <= island_fog_3_up_to) land_scene_add(scene, f5n_place_hidden_3);
        land_scene_add(scene, f5n_mg_full_sign, sign_layer);
        return;
    }
    land_scene_add(scene, f5n_whirlpool);
    if (!scene.busy[f5_island_risen]) return;
    land_scene_draw(scene, island_rising);
}

// The first landing's and the far north's fog, and the monument, by the chapter's progress.
const std::vector<land_draw> progress = {
    {f5n_place_hidden_1, land_by_y, w::up_to, 0},
    {f5n_place_hidden_4, 308, w::up_to, 14},
    {f5n_mg_broken, land_by_y, w::up_to, 9},
    {f5n_mg_full, land_by_y, w::above, 9},
};

}  // namespace

void land_f5_build() {
    land_scene_build(land_f5.scene, node_names, f5_feature_count);
    land_f5.scene.done[f5_boat_place] = false;
    const int place = land_features[f5_boat_place];
    land_f5.boat_position = place > 0 ? place : 0;
    if (land_f5.scene.done[f5_island_risen]) node(f5n_iweapon)->SetPosition(island_x, island_y, true);
}

void land_f5_feature_event(int index, int value) {
    if (index == f5_boat_place) land_f5.boat_position = value;
    if (!land_scene_event(land_f5.scene, features, index)) return;
    if (index == f5_boat_place) boat_fx(value);
}

// The boat, a position, only stops moving; its place stays.
void land_f5_update() { land_scene_update(land_f5.scene, features); }

void land_f5_render() {
    land_scene_draw(land_f5.scene, before_boat);
    render_boat();
    land_scene_draw(land_f5.scene, lighthouse_and_hydra);
    render_island();
    land_scene_draw(land_f5.scene, progress);
}

void land_f5_release() { land_scene_release(land_f5.scene); }
