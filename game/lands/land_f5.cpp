// Land f5: its nodes, its feature changes with their times and sounds, the hydra's and the
// island's sequences, and its drawing order by feature state and by the chapter's progress.
#include "land_f5.h"

#include "land_layer.h"
#include "land_play.h"
#include "player_progress.h"

#include "depth_draw_queue.h"

land_f5_record land_f5;

namespace {

using vorn_engine::NodePtr;

const char* const names[f5n_count] = {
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

const NodePtr* nodes() { return land_f5.nodes.data(); }

struct reaction {
    int ms;
    land_play play;
};

// The boat's fx follow its new place (boat_fx); the hydra's sequence runs in the update.
const reaction reactions[f5_feature_count] = {
    {1000, {{}, {}, "f1_boat_move"}},
    {7000, {{{f5n_lighthouse_full, "f1_build_app"}, {f5n_lighthouse_broken, "f1_build_dis"}},
            {{"f5_lighthouse_build", "f1_build_fx"}}, "f1_build"}},
    {100, {}},
    {3100, {{{f5n_iweapon, "noalpha"}, {f5n_iweapon_reflex, "noalpha"}, {f5n_w_iweapon, "noalpha"},
             {f5n_place_hidden_2, "noalpha"}, {f5n_place_hidden_3, "noalpha"}, {f5n_mg_full_sign, "f1_mg_full_sign"}},
            {{"f5_mg_full_fx", "f1_mg_full_fx"}}, "f1_obelisk_active"}},
};

// The hydra's heads leave in the order 2, 3, 1.
land_play head_leaves(land_f5_node head, const char* fx, const char* effect) {
    return {{{head, fx}}, {{effect, "f5_p_hydra_fx_dis"}}, "f5_hydra_dis"};
}
const std::vector<land_step> hydra_steps = {
    {500, head_leaves(f5n_p_hydra2, "f5_p_hydra_23_dis", "f5_p_hydra2_dis")},
    {800, head_leaves(f5n_p_hydra3, "f5_p_hydra_23_dis", "f5_p_hydra3_dis")},
    {4000, head_leaves(f5n_p_hydra1, "f5_p_hydra_1_dis", "f5_p_hydra1_dis")},
};
const std::vector<land_step> island_steps = {
    {6000, {{{f5n_iweapon, "f5_iweapon_app"}, {f5n_iweapon_reflex, "f5_iweapon_w_app"}, {f5n_w_iweapon, "f5_iweapon_w_app"},
             {f5n_place_hidden_2, "f5_iweapon_w_app"}, {f5n_place_hidden_3, "f5_iweapon_w_app"},
             {f5n_whirlpool, "f5_whirlpool_dis"}},
            {{"f5_whirlpool_dis2", "f5_whirlpool_fx_dis2"}, {"f5_whirlpool_dis", "f5_whirlpool_fx_dis"}}, "f5_whirlpool_dis"}},
};

bool on_boat_place(int place) { return place >= 0 && place < f5_boat_places; }
int boat_at(int place) { return f5n_boat_0 + place; }

// A place outside 1 to 12 moves no boat: there is no place before 0 and none past 12.
void boat_fx(int place) {
    if (place < 1 || !on_boat_place(place)) return;
    land_f5.nodes[static_cast<size_t>(boat_at(place - 1))]->StartFx("f1_boat_move_dis");
    land_f5.nodes[static_cast<size_t>(boat_at(place))]->StartFx("f1_boat_move_app");
}

const std::vector<land_pinned> islands = {
    {f5n_water, 2},
    {f5n_icyclop, 9}, {f5n_idownleft, 9}, {f5n_idownright, 9}, {f5n_ifirst, 9}, {f5n_ifisher, 9}, {f5n_igold, 9},
    {f5n_imoun, 9}, {f5n_iobelisk, 620}, {f5n_iup, 9}, {f5n_iupright, 9},
    {f5n_w_icyclop, 6}, {f5n_w_idownleft, 6}, {f5n_w_idownright, 6}, {f5n_w_ifirst, 6}, {f5n_w_ifisher, 6},
    {f5n_w_igold, 6}, {f5n_w_imoun, 6}, {f5n_w_iobelisk, 6}, {f5n_w_iup, 6}, {f5n_w_iupright, 6},
};
const std::vector<int> chests = {f5n_cave_light, f5n_chest_1, f5n_chest_2};
// Each pile by its y, its shine at a fixed layer.
const land_pinned gold_shines[] = {
    {f5n_gold_1_shine, 199}, {f5n_gold_2_shine, 252}, {f5n_gold_3_shine, 332}, {f5n_gold_4_shine, 420},
};
const std::vector<int> scenery = {
    f5n_helios_temple, f5n_net_1, f5n_net_2, f5n_p_cyclop, f5n_p_fisher1, f5n_p_fisher2, f5n_p_nereid, f5n_p_triton,
    f5n_place_1, f5n_place_4, f5n_rock_1, f5n_rock_2, f5n_rock_3, f5n_rock_4, f5n_torch_1, f5n_torch_2,
};
const std::vector<land_pinned> hydra = {{f5n_p_hydra1, 400}, {f5n_p_hydra2, 700}, {f5n_p_hydra3, 414}};
const std::vector<land_pinned> island_risen = {{f5n_iweapon, 550}, {f5n_iweapon_reflex, 5}, {f5n_w_iweapon, 6}};
const std::vector<land_pinned> island_rising = {
    {f5n_iweapon, 550}, {f5n_iweapon_reflex, 5}, {f5n_w_iweapon, 6}, {f5n_place_hidden_2, 630},
    {f5n_place_hidden_3, 575}, {f5n_mg_full_sign, 644},
};
// Once the island has risen, its two places clear as the chapter goes on.
const std::vector<land_progress_node> island_fog = {{f5n_place_hidden_2, 10}, {f5n_place_hidden_3, 11}};
const std::vector<land_progress_node> first_fog = {{f5n_place_hidden_1, 0}};
const int last_fog_up_to = 14;
const int last_fog_layer = 308;
const int monument_broken_up_to = 9;

void render_boat() {
    const int place = land_f5.boat_position;
    // A place no boat stands on draws no boat, as land f1 does past its places.
    if (!on_boat_place(place)) return;
    depth_draw_queue_add_by_y(land_f5.nodes[static_cast<size_t>(boat_at(place))]);
    if (land_f5.busy[f5_boat_place] && place > 0)
        depth_draw_queue_add_by_y(land_f5.nodes[static_cast<size_t>(boat_at(place - 1))]);
}

void render_island() {
    if (land_f5.done[f5_island_risen]) {
        land_add_pinned(nodes(), island_risen);
        land_add_by_progress(nodes(), island_fog);
        depth_draw_queue_add_at_layer(land_f5.nodes[f5n_mg_full_sign], 644);
        return;
    }
    depth_draw_queue_add_by_y(land_f5.nodes[f5n_whirlpool]);
    if (land_f5.busy[f5_island_risen]) land_add_pinned(nodes(), island_rising);
}

}  // namespace

void land_f5_build() {
    land_f5.busy.fill(false);
    for (int k = 0; k < f5_feature_count; ++k)
        land_f5.done[static_cast<size_t>(k)] = land_features[static_cast<size_t>(k)] == 1;
    land_f5.done[f5_boat_place] = false;
    const int place = land_features[f5_boat_place];
    land_f5.boat_position = place > 0 ? place : 0;
    land_nodes_build(land_f5.nodes.data(), names, f5n_count);
    if (land_f5.done[f5_island_risen]) land_f5.nodes[f5n_iweapon]->SetPosition(island_x, island_y, true);
}

void land_f5_feature_event(int index, int value) {
    land_event_head(land_f5.scene);
    if (index < 0 || index >= f5_feature_count) return;
    if (index == f5_boat_place) land_f5.boat_position = value;
    land_f5.busy[static_cast<size_t>(index)] = true;
    const reaction& r = reactions[index];
    countdown_timer_start(land_f5.scene.land_lock_timer, r.ms);
    if (index == f5_boat_place) boat_fx(value);
    land_play_run(nodes(), r.play);
}

void land_f5_update() {
    land_feature_poll(land_f5.scene, land_f5.busy[f5_boat_place]);
    if (land_feature_poll(land_f5.scene, land_f5.busy[f5_lighthouse_rebuilt])) land_f5.done[f5_lighthouse_rebuilt] = true;
    land_sequence_update(land_f5.scene, nodes(), land_f5.busy[f5_hydra_gone], land_f5.done[f5_hydra_gone], hydra_steps);
    land_sequence_update(land_f5.scene, nodes(), land_f5.busy[f5_island_risen], land_f5.done[f5_island_risen],
                         island_steps);
}

void land_f5_render() {
    land_add_pinned(nodes(), islands);
    land_add_by_y(nodes(), chests);
    for (const land_pinned& g : gold_shines) {
        depth_draw_queue_add_by_y(land_f5.nodes[static_cast<size_t>(g.node - 1)]);
        depth_draw_queue_add_at_layer(land_f5.nodes[static_cast<size_t>(g.node)], g.layer);
    }
    land_add_by_y(nodes(), scenery);
    render_boat();
    const bool lighthouse_done = land_f5.done[f5_lighthouse_rebuilt];
    depth_draw_queue_add_by_y(land_f5.nodes[lighthouse_done ? f5n_lighthouse_full : f5n_lighthouse_broken]);
    if (!lighthouse_done && land_f5.busy[f5_lighthouse_rebuilt]) depth_draw_queue_add_by_y(land_f5.nodes[f5n_lighthouse_full]);
    if (!land_f5.done[f5_hydra_gone]) land_add_pinned(nodes(), hydra);
    render_island();
    land_add_by_progress(nodes(), first_fog);
    if (player_progress.level_common <= last_fog_up_to)
        depth_draw_queue_add_at_layer(land_f5.nodes[f5n_place_hidden_4], last_fog_layer);
    depth_draw_queue_add_by_y(
        land_f5.nodes[player_progress.level_common <= monument_broken_up_to ? f5n_mg_broken : f5n_mg_full]);
}

void land_f5_release() { land_f5.nodes.fill(nullptr); }
