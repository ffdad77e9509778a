// The map's tests: the whole program on the headless backend, put on the map with a chosen
// profile and chapter data, then read back by the task row, recorded calls, transitions and
// what was drawn.
#pragma once

#include "screen_kit.h"

#include "level_state.h"
#include "map_screen.h"
#include "map_tasks.h"
#include "standins/standin_interface.h"
#include "reel_player.h"

#include <array>
#include <functional>
#include <string>

namespace map_test {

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

}  // namespace map_test
