// Land f4: its nodes (the boat chosen at build), its feature changes, the gate's two steps with
// its later sound on the game's delayed calls, the ghosts' sequence run wholly by the update,
// and its drawing by feature state and the chapter's progress.
#include "land_f4.h"

#include "land_layer.h"

#include <string>
#include <vector>

// The whole state of this land is its scene: an event starts an entry of f4_features, the update
// carries out the later steps, and the single table f4_drawing turns flags and chapter progress
// into what is drawn. With no state of its own to keep in step, the land ignores the result of the
// scene's event call. The boat is the special case, since its picture is settled at the build from
// land_features. The build comes first, because the rest works on its nodes.
land_f4_record land_f4;

namespace {

const int f4_gate_sound_ms = 1000;

// The lists for the two boats differ in one entry, so f4n_boat is index 45 with either name. The
// order must match land_f4_node; the four "empty" names are the three ghost slots and then
// f4n_fobos_slot.
std::vector<std::string> names_with_boat(const char* boat) {
    std::vector<std::string> n = {"f4_water", "f4_back", "f4_fog", "f4_stalagmite_fore_1", "f4_stalagmite_fore_2",
                                  "f4_flowers", "f4_helios_temple", "f4_lava_1", "f4_lava_1_fire", "f4_lava_2",
                                  "f4_p_cerber", "f4_p_charon"};
    land_names_numbered(n, "f4_place_", 4);
    land_names_numbered(n, "f4_stalagmite_back_", 4);
    land_names_numbered(n, "f4_torch_", 6);
    n.insert(n.end(), {"f4_torch_big_1", "f4_torch_big_2", "f4_gate_main"});
    land_names_gold(n, "f4_gold_", 6);
    n.insert(n.end(), {"f4_p_elder", "f4_gate_close", "f4_gate_open", "f4_mg_full_sign", boat, "f4_p_ghost_1",
                       "f4_p_ghost_2", "f4_p_ghost_3", "empty", "empty", "empty", "empty", "f4_p_fobos",
                       "f4_mg_broken", "f4_mg_full"});
    land_names_numbered(n, "f4_place_hidden_", 4);
    return n;
}

// One ghost rises: it moves up, and its placeholder takes its trail.
land_step rise(int ghost, int next_ms) {
    static const char* const trails[] = {"f4_p_ghost_1_dis", "f4_p_ghost_2_dis", "f4_p_ghost_3_dis"};
    static const char* const sounds[] = {"f4_ghost_dis_1", "f4_ghost_dis_2", "f4_ghost_dis_3"};
    // The ghosts share one move and one trail fx; the nodes, the trail and the sound go by the
    // index, 0 to 2. Ghosts and slots must each stand in a row in the enum.
    return {next_ms,
            {{{f4n_ghost_1 + ghost, "f4_p_ghost_1_moveup"}},
             {{f4n_ghost_slot_1 + ghost, trails[ghost], "f4_p_ghost_1fx_moveup"}},
             {},
             sounds[ghost]}};
}

// Entries stand in the order of land_f4_feature. The gate takes 2000 + 6500 ms, and its change
// sound comes 1000 ms into the second step, 3000 ms after the event. The ghosts rise at 100, 1600
// and 3100 ms, and the last wait of 4000 ms keeps the third one drawn until 7100.
const std::vector<land_feature> f4_features = {
    {2000, {{{f4n_gate_open, "noalpha"}, {f4n_mg_sign, "f1_mg_full_sign"}}, {},
            {{"f4_mg_full_fx", "f1_mg_full_fx"}}, "f1_obelisk_active"},
     {{6500, {{{f4n_gate_open, "f1_gate_app"}, {f4n_gate_close, "f1_gate_dis"}}, {},
              {{"f4_gate_fx", "f1_change"}}, "f1_obelisk_change", land_sound_on::game_later,
              f4_gate_sound_ms}}}},
    {3000, {{{f4n_boat, "f4_boat_move"}}, {}, {}, "f1_boat_move"}},
    // Nothing shows at the event: the update raises the ghosts.
    {100, {}, {rise(0, 1500), rise(1, 1500), rise(2, 4000)}},
    {4000, {{{f4n_fobos, "f4_p_fobos_moveup"}}, {{f4n_fobos_slot, "f4_p_fobos_dis", "f4_p_fobos_moveup_fx"}}, {},
            "f4_fobos_dis"}},
};

using w = land_when;

const std::vector<land_draw> f4_drawing = [] {
    std::vector<land_draw> t = {{f4n_water, 1}, {f4n_back, 2}, {f4n_fog, 760}};
    // A range takes every node between its ends, here eleven, so a node put between them in the
    // enum is drawn as well.
    land_draw_by_y(t, f4n_flowers, f4n_place_4);
    t.push_back({f4n_stal_fore_1, 765});
    t.push_back({f4n_stal_fore_2, 765});
    land_draw_by_y(t, f4n_stal_back_1, f4n_stal_back_4);
    // Shines at their own layers; the first pile too.
    const int layers[] = {608, 609, land_by_y, 703, land_by_y, 196, land_by_y, 251, land_by_y, 461, land_by_y, 111};
    // The layers run in step with the nodes, pile then shine: i = 3 is the second pile's shine at
    // 703. Six piles need 12 entries, and a longer gold range without more of them would read past
    // the array.
    for (int i = 0; i <= f4n_gold_last - f4n_gold_1; ++i) t.push_back({f4n_gold_1 + i, layers[i]});
    land_draw_by_y(t, f4n_torch_1, f4n_gate_main);
    // While the gate is busy both its pictures are drawn, so one can go as the other comes; once
    // done only the open one is left. The two monument rules share the limit 4, so one of them
    // holds at any progress.
    const std::vector<land_draw> rest = {
        {f4n_gate_close, land_by_y, w::not_done, f4_gate_opened},
        {f4n_gate_open, land_by_y, w::done_or_busy, f4_gate_opened},
        {f4n_mg_sign, 582, w::done_or_busy, f4_gate_opened},
        {f4n_boat, land_by_y},
        {f4n_ghost_slot_1, 341}, {f4n_ghost_slot_2, 364}, {f4n_ghost_slot_3, 351},
        {f4n_ghost_1, 340, w::not_done, f4_ghosts_gone},
        {f4n_ghost_2, 363, w::not_done, f4_ghosts_gone},
        {f4n_ghost_3, 350, w::not_done, f4_ghosts_gone},
        {f4n_fobos_slot, 386},
        {f4n_fobos, 385, w::not_done, f4_fobos_gone},
        {f4n_hidden_1, land_by_y, w::up_to, 1},
        {f4n_p_elder, land_by_y, w::up_to, 5},
        {f4n_hidden_1 + 1, land_by_y, w::up_to, 6},
        {f4n_hidden_1 + 2, land_by_y, w::up_to, 9},
        {f4n_hidden_4, land_by_y, w::up_to, 14},
        {f4n_mg_broken, land_by_y, w::up_to, 4},
        {f4n_mg_full, land_by_y, w::above, 4},
    };
    t.insert(t.end(), rest.begin(), rest.end());
    return t;
}();

}  // namespace

void land_f4_build() {
    static const std::vector<std::string> afloat = names_with_boat("f4_boat");
    static const std::vector<std::string> crossed = names_with_boat("f4_boat2");
    // Only the value 1 picks "f4_boat2". A boat that moves during play stays the "f4_boat" node
    // its fx runs on, and the other name can come in only at a later build.
    land_scene_build(land_f4.scene, land_features[f4_boat_moved] == 1 ? crossed : afloat, f4_feature_count);
}

void land_f4_feature_event(int index, int) { land_scene_event(land_f4.scene, f4_features, index); }

void land_f4_update() { land_scene_update(land_f4.scene, f4_features); }

void land_f4_render() { land_scene_draw(land_f4.scene, f4_drawing); }

void land_f4_release() { land_scene_release(land_f4.scene); }
