// Any level of content started straight as its table places it (a chapter entry, a castle
// level, the gallery's battle; a mini-game on its own screen), each in a fresh run of the
// whole game: the start window or the battle's intro waved off as a player does, then the
// test looks at every frame.
#pragma once

#include "game_fixture.h"

#include "awaited_step.h"
#include "chain_pick.h"
#include "level_choose.h"
#include "level_screen.h"
#include "level_state.h"
#include "level_tasks_check.h"
#include "minigame_screen.h"
#include "screen_table.h"
#include "task_panel.h"
#include "transitions.h"

#include "input.h"

#include <functional>
#include <vector>

namespace level_start_kit {

// Frames the start window stands before each Escape that waves it off (its drop and prompt),
// and the battle intro's slide in and prompt.
const int start_window_settle = 45;
const int battle_intro_frames = 170;

// Places in the tables a test gives a case each: room for the levels they name, and more, so
// a level added later is played without touching a test.
const int level_places = 160;

inline std::vector<int> place_numbers() {
    std::vector<int> all;
    for (int place = 0; place < level_places; ++place) all.push_back(place);
    return all;
}

class LevelStartFixture : public shell_test::GameFixture {
protected:
    // Long runs of level frames; tests that read quads turn recording on for a moment.
    LevelStartFixture() { record_quads_ = false; }

    // The levels the shipped tables name, read from a short run of the game once per process:
    // every case starts on the same shipped content, and a game start is a good part of a case.
    std::vector<content_level> ContentLevels() {
        static std::vector<content_level> levels;
        static bool read = false;
        if (!read) {
            window_->At(1, [&] { levels = content_levels(); });
            EXPECT_EQ(Run(2), 0);
            read = true;
        }
        EXPECT_LE(levels.size(), static_cast<size_t>(level_places)) << "the tables name more levels than level_places";
        return levels;
    }

    // The level in that place of the tables; false when they name fewer.
    bool LevelInPlace(int place, content_level* level) {
        const std::vector<content_level> levels = ContentLevels();
        if (place >= static_cast<int>(levels.size())) return false;
        *level = levels[static_cast<size_t>(place)];
        return true;
    }

    // A fresh game runs the level from its start, timed or relaxed; `look` runs in each frame
    // from the one the start window is gone, until it returns true or `frames` have run. The
    // frame `look` last ran in.
    int PlayFromStart(const content_level& level, const std::function<bool(int)>& look, int frames = 3000,
                      bool timed = false) {
        ResetBackend();
        window_->At(1, [level, timed] {
            screen_table_clear();
            transition_reset();
            place(level);
            player_progress.is_time = timed;
            if (minigame_mode(content_level_mode(level.name))) {
                level_choose();
                A32_Open(level.name);
                return;
            }
            A1_Open();
            level_music_start();
            level_log_start();
        });
        int last = 0, start_window_seen = -1;
        bool done = false;
        for (int f = 2; f < frames; ++f)
            window_->At(f, [&, f] {
                if (done) return;
                last = f;
                // Escape again while the window stays: one coming up may not take it yet.
                if (screen_is_active(screen_level_start_window)) {
                    if (start_window_seen < 0) start_window_seen = f;
                    if ((f - start_window_seen) % start_window_settle == start_window_settle - 1) Escape(f);
                    return;
                }
                if (level_mode == "battle" && f == battle_intro_frames) Escape(f);
                if (look(f)) {
                    done = true;
                    window_->SetFrameLimit(f + 1);
                }
            });
        EXPECT_EQ(Run(frames), 0);
        return last;
    }

    static bool minigame_mode(const std::string& mode) { return mode == "p_crash" || mode == "p_mosaic"; }

    // The board at rest, taking a chain, and every task slot at rest where it shows.
    static bool BoardStill() {
        if (!board_at_rest()) return false;
        for (int i = 0; i < task_slot_count; ++i)
            if (task_panel.present[i] && task_slot_moving(task_panel.slots[i])) return false;
        return true;
    }

private:
    static void place(const content_level& level) {
        castle_level_flag = level.place == content_level::castle_entry;
        gallery_battle_flag = level.place == content_level::gallery_entry;
        castle_level_name = castle_level_flag ? level.name : std::string();
        castle_level_index = castle_level_flag ? level.index : 0;
        gallery_battle_level = gallery_battle_flag ? level.name : std::string();
        gallery_battle_monster = gallery_battle_flag ? level.index : 0;
        player_progress.chapter = level.place == content_level::chapter_entry ? level.chapter : 0;
        player_progress.level_common = level.place == content_level::chapter_entry ? level.index : 0;
    }

    void Escape(int frame) {
        window_->KeyDown(frame + 1, platform::HGEK_ESCAPE);
        window_->KeyUp(frame + 2, platform::HGEK_ESCAPE);
    }
};

}  // namespace level_start_kit
