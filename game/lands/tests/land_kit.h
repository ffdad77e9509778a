// The lands after the first in the whole program under the map: the map of a chosen chapter
// opened on its land with saved feature states and progress, feature events at chosen frames,
// and the state of the land's shared timer and flags.
#pragma once

#include "land_layer.h"
#include "land_scene.h"
#include "map_kit.h"

#include "vorn_sound.h"

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace land_test {

using map_test::drawn_list;

// A saved state of a land and the nodes it must and must not draw.
struct state_row {
    const char* what;
    std::array<int, 5> features;
    int level_common;
    std::vector<const char*> drawn;
    std::vector<const char*> not_drawn;
};

// A feature event of one timed step: its time and sound (none: nullptr), a node drawn while it
// plays, one drawn and one gone once it is done, and an effect node it puts in a placeholder.
struct event_row {
    int index;
    int ms;
    const char* sound;
    const char* busy_node;
    const char* done_node;
    const char* gone_node;
    const char* slot_node;
};

class LaterLandKit : public map_test::LandKit {
protected:
    // The map of chapter `land` (0-based, so land f2 is 1) opened on its land.
    void OpenLandOf(int land, const std::array<int, 5>& features = {}, int level_common = 0) {
        OpenLand([land, features, level_common](player_progress_record& p) {
            p.chapter = land;
            std::copy(features.begin(), features.end(), p.feat_data[static_cast<size_t>(land)].begin());
            p.level_common = level_common;
        });
    }

    void Event(int frame, int index, int value = 1) {
        At(frame, [index, value] { land_feature_event(index, value); });
    }

    // Rebuilds the land as the map's next opening does, after saving it.
    void Reopen(int frame) {
        At(frame, [] {
            land_state_save();
            A3_Close();
            A3_Open(false, map_test::from_level);
        });
    }

    // Each saved state drawn at its build.
    void CheckStates(int land, const std::vector<state_row>& rows) {
        for (const state_row& row : rows) {
            ResetBackend();
            OpenLandOf(land, row.features, row.level_common);
            drawn_list drawn;
            WatchDrawing(ready, &drawn);
            ASSERT_EQ(Run(ready + 2), 0) << row.what;
            for (const char* name : row.drawn) EXPECT_TRUE(Drawn(drawn, name)) << row.what << ": " << name;
            for (const char* name : row.not_drawn) EXPECT_FALSE(Drawn(drawn, name)) << row.what << ": " << name;
        }
    }

    // Each event played on a land built with `features`: busy until its time, then done, with
    // its sound and nodes.
    void CheckEvents(int land, const land_scene& scene, const std::array<int, 5>& features,
                     const std::vector<event_row>& rows) {
        for (const event_row& row : rows) {
            ResetBackend();
            OpenLandOf(land, features);
            const int start = ready, end = ready + FramesOf(row.ms);
            const size_t k = static_cast<size_t>(row.index);
            Event(start, row.index);
            bool busy_late = false, done_after = false, sound = row.sound == nullptr;
            At(start + 1, [&] { sound = !row.sound || vorn_engine::IsSoundPlaying(row.sound); });
            At(end - 2, [&] { busy_late = scene.busy[k]; });
            At(end + 2, [&] { done_after = !scene.busy[k] && scene.done[k]; });
            drawn_list while_busy, after;
            WatchDrawing(start + 5, &while_busy);
            WatchDrawing(end + 3, &after);
            ASSERT_EQ(Run(end + 5), 0) << row.index;
            EXPECT_TRUE(sound) << row.index;
            EXPECT_TRUE(busy_late) << row.index;
            EXPECT_TRUE(done_after) << row.index;
            if (row.busy_node) EXPECT_TRUE(Drawn(while_busy, row.busy_node)) << row.index;
            if (row.done_node) EXPECT_TRUE(Drawn(after, row.done_node)) << row.index;
            if (row.gone_node) EXPECT_FALSE(Drawn(after, row.gone_node)) << row.index;
            if (row.slot_node) EXPECT_TRUE(Drawn(after, row.slot_node)) << row.index << " stays until the next build";
        }
    }

    // Frame by frame from `from` to `to`: the land's step, and whether a sound plays.
    void Trace(int from, int to, const land_scene& scene, const char* sound, std::vector<int>* stages,
               std::vector<bool>* playing) {
        for (int f = from; f < to; ++f)
            At(f, [&scene, sound, stages, playing] {
                stages->push_back(scene.land_stage);
                playing->push_back(vorn_engine::IsSoundPlaying(sound));
            });
    }
    // The offsets at which the step changes, and at which the sound starts.
    static std::vector<int> Changes(const std::vector<int>& stages) {
        std::vector<int> at;
        for (size_t i = 1; i < stages.size(); ++i)
            if (stages[i] != stages[i - 1]) at.push_back(static_cast<int>(i));
        return at;
    }
    static std::vector<int> Starts(const std::vector<bool>& playing) {
        std::vector<int> at;
        for (size_t i = 1; i < playing.size(); ++i)
            if (playing[i] && !playing[i - 1]) at.push_back(static_cast<int>(i));
        return at;
    }

    // The layer of every node named, on one frame of a land built with `features`.
    void CheckLayers(int land, const std::array<int, 5>& features, int level_common,
                     const std::vector<std::pair<const char*, int>>& layers, const std::multiset<int>& empty_layers) {
        OpenLandOf(land, features, level_common);
        drawn_list drawn;
        WatchDrawing(ready, &drawn);
        ASSERT_EQ(Run(ready + 2), 0);
        for (const auto& l : layers) EXPECT_EQ(LayerOf(drawn, l.first), l.second) << l.first;
        std::multiset<int> empty;
        for (const map_test::drawn_node& d : drawn)
            if (d.node->GetId() == "empty") empty.insert(d.layer);
        EXPECT_EQ(empty, empty_layers) << "placeholders after a build";
    }
};

}  // namespace land_test
