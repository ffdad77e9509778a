// The mini-game screen's test kit: the real program on the headless backend, a player on the
// chapter's crash level, the screen opened as the map's transition opens it, the log on.
#pragma once

#include "screen_kit.h"

#include "crash_game.h"
#include "minigame_screen.h"
#include "mosaic_game.h"

#include "level_services.h"
#include "player_progress.h"
#include "profile_list.h"
#include "level_names.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

namespace minigame_test {

class MinigameKit : public screen_test::ScreenKit {
protected:
    static constexpr int open_frame = 2;
    // The tip window takes clicks from 500 ms after open; this click closes it (lands 3 later).
    static constexpr int tip_click_frame = open_frame + 40;
    static constexpr int play_frame = tip_click_frame + 5;
    // The crash level's place in chapter 1.
    static constexpr int crash_level_index = 6;

    void SetUp() override {
        ScreenKit::SetUp();
        AppendToScript("vorn_game.lua", "debug.is_gamelog = true");
    }

    // Game data lines run after the shipped tables.
    void WithGameData(const std::string& lines) { AppendToScript("vorn_game.lua", lines); }

    void OpenCrash() {
        WithPlayer(1, "Mira", [](player_progress_record& p) {
            p.chapter = 0;
            p.level_common = crash_level_index;
        });
        StartOn(open_frame, [] {
            level_name = level_names::crash;
            level_mode = "p_crash";
            A32_Open(level_name);
        });
    }

    void OpenAndCloseTip() {
        OpenCrash();
        ClickAt(tip_click_frame, 512, 300);
    }

    std::string GameplayLog() const { return ReadGameUserFile("gameplay.log"); }
    static std::string ActiveProfileFile() {
        return profile_file_name(profile_slots.slot[static_cast<size_t>(std::max(profile_slots.active_num, 0))]);
    }

    // From `from` to `to`, runs `step` in every frame until it says it is done.
    void EachFrameUntil(int from, int to, std::function<bool(int)> step) {
        auto done = std::make_shared<bool>(false);
        for (int f = from; f < to; ++f)
            At(f, [done, step, f] {
                if (!*done) *done = step(f);
            });
    }

    static const crash_part& Part(int n) { return crash_game.parts[static_cast<size_t>(n - 1)]; }
    static vorn_engine::LuaVector PlaceOf(int n) { return Part(n).place_pos; }
    static vorn_engine::LuaVector StartOf(int n) { return Part(n).start_pos; }
};

}  // namespace minigame_test
