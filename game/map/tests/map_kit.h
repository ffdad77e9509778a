// The map's tests: the whole program on the headless backend, put on the map with a chosen
// profile and chapter data, then read back by the task row, recorded calls, transitions and
// what was drawn.
#pragma once

#include "screen_kit.h"

#include "depth_draw_queue.h"
#include "land_layer.h"
#include "level_state.h"
#include "map_screen.h"
#include "map_tasks.h"
#include "level_interface.h"
#include "temple.h"
#include "reel_player.h"

#include "vorn_fx.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace map_test {

// The map's origin on the way back from a level or a mini-game (A3_Open).
constexpr int from_level = 1;

using profile_edit = std::function<void(player_progress_record&)>;

// Four tasks of the first chapter: two on "mg1" (ids 3), one on gold (0), one on "mg2" (4).
const char* const four_tasks =
    "a3_map.res_data[1] = {\n"
    "  { name = 'c1_herbs', need = 100, icon = 'mg1', pers = 'healer' },\n"
    "  { name = 'c1_more_herbs', need = 50, icon = 'mg1', pers = 'elder' },\n"
    "  { name = 'c1_gold', need = 5000, icon = 'gold', pers = 'smith' },\n"
    "  { name = 'c1_bonus', need = 10, icon = 'mg2', pers = 'smith' },\n"
    "}";

class MapKit : public screen_test::ScreenKit {
protected:
    static constexpr int open_frame = 2;
    // The slots and panels have slid in by then.
    static constexpr int shown_frame = 90;

    // The map opens at open_frame with the player's profile edited first; `before` runs just
    // before the opening (the level's globals of a won level).
    void OpenMap(bool show_gain, int origin, profile_edit edit = profile_edit(),
                 std::function<void()> before = std::function<void()>()) {
        WithPlayer(1, "Mira", [edit](player_progress_record& p) {
            p.chapter = 0;
            p.level_common = 3;
            if (edit) edit(p);
        });
        StartOn(open_frame, [show_gain, origin, before] {
            if (before) before();
            A3_Open(show_gain, origin);
        });
    }

    void WithTasks(const char* data = four_tasks) { AppendToScript("vorn_game.lua", data); }

    // The place's slot's shown progress at every frame from `from` to `to`.
    void TraceProgress(int place, int from, int to, std::vector<int>* trace) {
        for (int f = from; f < to; ++f)
            At(f, [place, trace] { trace->push_back(map_slot_at(map_place_slot(place)).shown_progress); });
    }
};

// A node the depth draw queue drew, with its layer.
struct drawn_node {
    vorn_engine::NodePtr node;
    int layer;
};
using drawn_list = std::vector<drawn_node>;

// The land under the map of chapter 0, opened from a won level (no name card), and what the
// land layer's flush draws.
class LandKit : public MapKit {
protected:
    static constexpr int ready = open_frame + 2;

    void TearDown() override {
        depth_draw_watch.clear();
        MapKit::TearDown();
    }

    void OpenLand(profile_edit edit = profile_edit()) { OpenMap(false, 1, edit); }

    // The land of a chapter (0..6) with its first saved feature states and level_common.
    void OpenChapterLand(int chapter, std::vector<int> features, int level_common) {
        OpenLand([chapter, features, level_common](player_progress_record& p) {
            p.chapter = chapter;
            std::copy(features.begin(), features.end(), p.feat_data[static_cast<size_t>(chapter)].begin());
            p.level_common = level_common;
        });
    }

    // A story reel's feature event at that frame.
    void Event(int frame, int index, int value) {
        At(frame, [index, value] { land_feature_event(index, value); });
    }

    // The FX entry the node's fx was last started with, empty when none.
    static std::string FxName(const vorn_engine::NodePtr& node) {
        const vorn_engine::FxPtr& fx = node->GetFx();
        return fx ? fx->GetName() : "";
    }

    // Frames of 16 ms that a time in ms takes to run out, counted from the frame it starts.
    static int FramesOf(int ms) { return ms / 16 + 1; }

    void WatchDrawing(int frame, drawn_list* drawn) {
        At(frame, [drawn] {
            depth_draw_watch = [drawn](const vorn_engine::NodePtr& n, int layer) { drawn->push_back({n, layer}); };
        });
        At(frame + 1, [] { depth_draw_watch.clear(); });
    }

    static bool Holds(const drawn_list& drawn, const vorn_engine::NodePtr& node) {
        return std::any_of(drawn.begin(), drawn.end(), [&node](const drawn_node& d) { return d.node == node; });
    }
    // The layer of the first node of that name drawn, -1 when none was.
    static int LayerOf(const drawn_list& drawn, const std::string& name) {
        for (const drawn_node& d : drawn)
            if (d.node->GetId() == name) return d.layer;
        return -1;
    }
    static bool Drawn(const drawn_list& drawn, const std::string& name) { return LayerOf(drawn, name) >= 0; }
};

}  // namespace map_test
