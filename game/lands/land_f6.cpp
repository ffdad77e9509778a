// Land f6: its nodes, its feature changes with their times and sounds, the serene figures'
// sequence, and its drawing order by feature state and by the chapter's progress.
#include "land_f6.h"

#include "land_layer.h"
#include "land_play.h"
#include "player_progress.h"

#include "depth_draw_queue.h"

#include "vorn_node_factory.h"

#include <boost/format.hpp>

#include <string>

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

struct series {
    int first;
    int count;
    const char* pattern;
};
const series numbered[] = {
    {f6n_bush_1, f6_bush_count, "f6_bush_%02d"},
    {f6n_forest_phoenix_1, f6_forest_phoenix_count, "f6_forest_phoenix_%02d"},
    {f6n_forest_serene_1, f6_forest_serene_count, "f6_forest_serene_%02d"},
    {f6n_place_hidden_1, f6_hidden_count, "f6_place_hidden_%1%"},
};

const NodePtr* nodes() { return land_f6.nodes.data(); }
void by_y(int n) { depth_draw_queue_add_by_y(land_f6.nodes[static_cast<size_t>(n)]); }
void at_layer(int n, int layer) { depth_draw_queue_add_at_layer(land_f6.nodes[static_cast<size_t>(n)], layer); }

struct reaction {
    int ms;
    land_play play;
};

// The warriors' fx follow their new state (warrior_fx); the serene figures' sequence runs in
// the update.
const reaction reactions[f6_feature_count] = {
    {1000, {}},
    {10000, {{{f6n_p_bull_sleep, "f6_pers_dis"}, {f6n_field_plowed, "f6_field_plowed_app"},
              {f6n_gold_4, "f6_field_plowed_app"}, {f6n_gold_4_shine, "f6_field_plowed_app"},
              {f6n_p_bull_work1, "f6_bull_1_app"}, {f6n_p_bull_work2, "f6_bull_2_app"},
              {f6n_p_bull_work3, "f6_bull_3_app"}, {f6n_p_bull_work4, "f6_bull_4_app"},
              {f6n_p_bull_work_final, "f6_bull_final_app"}},
             {{"f6_field_fx", "f6_field_fx"}}, "f6_field_plowed"}},
    {2400, {{{f6n_p_serene_1_sleep, "noalpha"}, {f6n_p_serene_2_sleep, "noalpha"}, {f6n_mg_full_sign, "f1_mg_full_sign"}},
            {{"f6_mg_full_fx", "f1_mg_full_fx"}}, "f1_obelisk_active"}},
};

// The serene figures' sequence plays no sound of its own.
const std::vector<land_step> serene_steps = {
    {1700, {{}, {{"f6_p_serene_1_fx", "f1_change"}, {"f6_p_serene_2_fx", "f1_change"}}}},
    {100, {{{f6n_p_serene_1_live, "f6_pers_dis"}, {f6n_p_serene_2_live, "f6_pers_dis"},
            {f6n_p_serene_1_sleep, "f6_pers_app"}, {f6n_p_serene_2_sleep, "f6_pers_app"}}, {}}},
    {1000, {{}, {{"f6_p_serene_1_zzz", "f6_serene_zzz"}, {"f6_p_serene_2_zzz", "f6_serene_zzz"}}}},
};

const int open_pair[] = {f6n_p_warrior_1_open, f6n_p_warrior_2_open};
const int closed_pair[] = {f6n_p_warrior_1_close, f6n_p_warrior_2_close};

// Closing fades the open pair out and the closed pair in; opening again the other way round.
void warrior_fx(int state) {
    if (state != f6_warriors_closed && state != f6_warriors_open_again) return;
    const int* going = state == f6_warriors_closed ? open_pair : closed_pair;
    const int* coming = state == f6_warriors_closed ? closed_pair : open_pair;
    for (int i = 0; i < 2; ++i) land_f6.nodes[static_cast<size_t>(going[i])]->StartFx("f6_pers_dis");
    for (int i = 0; i < 2; ++i) land_f6.nodes[static_cast<size_t>(coming[i])]->StartFx("f6_pers_app");
}

void add_pair(const int* pair) {
    by_y(pair[0]);
    by_y(pair[1]);
}

void render_warriors() {
    const int state = land_f6.warrior_state;
    const bool busy = land_f6.busy[f6_warrior_state];
    if (state == f6_warriors_closed) {
        add_pair(closed_pair);
        if (busy) add_pair(open_pair);
    } else if (state == f6_warriors_first || state == f6_warriors_open_again) {
        add_pair(open_pair);
        if (busy && state == f6_warriors_open_again) add_pair(closed_pair);
    }
}

const std::vector<int> ploughing_bulls = {f6n_p_bull_work1, f6n_p_bull_work2, f6n_p_bull_work3, f6n_p_bull_work4,
                                          f6n_p_bull_work_final};

void add_ploughed_field() {
    at_layer(f6n_field_plowed, 3);
    by_y(f6n_gold_4);
    at_layer(f6n_gold_4_shine, 555);
}

void render_field() {
    if (land_f6.done[f6_field_ploughed]) {
        add_ploughed_field();
        by_y(f6n_p_bull_work_final);
        return;
    }
    by_y(f6n_p_bull_sleep);
    if (!land_f6.busy[f6_field_ploughed]) return;
    add_ploughed_field();
    land_add_by_y(nodes(), ploughing_bulls);
}

void render_serene() {
    if (land_f6.done[f6_serene_asleep]) {
        at_layer(f6n_mg_full_sign, 574);
        by_y(f6n_p_serene_1_sleep);
        by_y(f6n_p_serene_2_sleep);
        return;
    }
    by_y(f6n_p_serene_1_live);
    by_y(f6n_p_serene_2_live);
    if (!land_f6.busy[f6_serene_asleep]) return;
    by_y(f6n_p_serene_1_sleep);
    by_y(f6n_p_serene_2_sleep);
    at_layer(f6n_mg_full_sign, 574);
}

const std::vector<land_pinned> ground = {{f6n_back, 2}, {f6n_field_stones, 4}};
// Each pile by its y, its shine at a fixed layer.
const land_pinned gold_shines[] = {
    {f6n_gold_1_shine, 258}, {f6n_gold_11_shine, 186}, {f6n_gold_2_shine, 366}, {f6n_gold_3_shine, 293},
};

// Scenery by y or, where its layer is given (not -1), at that layer, in drawing order.
const land_pinned scenery[] = {
    {f6n_helios_temple, -1}, {f6n_moun, -1}, {f6n_p_dragon, 210}, {f6n_p_eet, -1}, {f6n_p_phoenix_1, 170},
    {f6n_p_phoenix_2, 184}, {f6n_runo, 211}, {f6n_sand, 750}, {f6n_stone_1, -1}, {f6n_stone_2, -1},
};

// Places 3 and 4 take a variant by the chapter's progress: each variant drawn up to its bound.
const land_progress_node place_3_variants[] = {{f6n_place_3, 5}, {f6n_place_3_1, 6}, {f6n_place_3_2, -1}};
const land_progress_node place_4_variants[] = {{f6n_place_4, 7}, {f6n_place_4_1, -1}};

template <size_t n>
void render_variant(const land_progress_node (&variants)[n]) {
    for (const land_progress_node& v : variants)
        if (v.up_to < 0 || player_progress.level_common <= v.up_to) {
            by_y(v.node);
            return;
        }
}

const std::vector<land_progress_node> fog = {
    {f6n_place_hidden_1, 0}, {f6n_place_hidden_1 + 1, 1}, {f6n_place_hidden_1 + 2, 6}, {f6n_place_hidden_1 + 3, 7},
    {f6n_place_hidden_1 + 4, 10}, {f6n_place_hidden_1 + 5, 11}, {f6n_place_hidden_1 + 6, 16}, {f6n_place_hidden_1 + 7, 17},
};
const int monument_broken_up_to = 12;

}  // namespace

void land_f6_build() {
    land_f6.busy.fill(false);
    for (int k = 0; k < f6_feature_count; ++k)
        land_f6.done[static_cast<size_t>(k)] = land_features[static_cast<size_t>(k)] == 1;
    land_f6.done[f6_warrior_state] = false;
    const int state = land_features[f6_warrior_state];
    land_f6.warrior_state = state > 0 ? state : f6_warriors_first;
    land_nodes_build(land_f6.nodes.data(), fixed_names, f6n_bush_1);
    for (const series& s : numbered)
        for (int i = 0; i < s.count; ++i)
            land_f6.nodes[static_cast<size_t>(s.first + i)] = vorn_engine::GetNodeByName((boost::format(s.pattern) % (i + 1)).str());
}

void land_f6_feature_event(int index, int value) {
    land_event_head(land_f6.scene);
    if (index < 0 || index >= f6_feature_count) return;
    if (index == f6_warrior_state) land_f6.warrior_state = value;
    land_f6.busy[static_cast<size_t>(index)] = true;
    const reaction& r = reactions[index];
    countdown_timer_start(land_f6.scene.land_lock_timer, r.ms);
    if (index == f6_warrior_state) warrior_fx(value);
    land_play_run(nodes(), r.play);
}

void land_f6_update() {
    land_feature_poll(land_f6.scene, land_f6.busy[f6_warrior_state]);
    if (land_feature_poll(land_f6.scene, land_f6.busy[f6_field_ploughed])) land_f6.done[f6_field_ploughed] = true;
    land_sequence_update(land_f6.scene, nodes(), land_f6.busy[f6_serene_asleep], land_f6.done[f6_serene_asleep],
                         serene_steps);
}

void land_f6_render() {
    land_add_pinned(nodes(), ground);
    for (int n = f6n_bush_1; n < f6n_place_hidden_1; ++n) by_y(n);
    for (const land_pinned& g : gold_shines) {
        by_y(g.node - 1);
        at_layer(g.node, g.layer);
    }
    for (const land_pinned& s : scenery) {
        if (s.layer < 0)
            by_y(s.node);
        else
            at_layer(s.node, s.layer);
    }
    by_y(f6n_place_1);
    by_y(f6n_place_2);
    render_variant(place_3_variants);
    render_variant(place_4_variants);
    for (int n : {f6n_place_5, f6n_place_6, f6n_place_7, f6n_place_8}) by_y(n);
    render_warriors();
    render_field();
    render_serene();
    land_add_by_progress(nodes(), fog);
    by_y(player_progress.level_common <= monument_broken_up_to ? f6n_mg_broken : f6n_mg_full);
}

void land_f6_release() { land_f6.nodes.fill(nullptr); }
