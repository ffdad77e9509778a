// The level's windows in the whole program: a level started on screen 1 as the map, the
// castle level map or the gallery start one (its start window or battle intro opens unless it
// is a castle level), then driven by clicks and keys and read back by the window's state, the
// level's halts, transitions, sounds and the gameplay log.
#pragma once

#include "player_kit.h"

#include "game_globals.h"
#include "level_screen.h"
#include "level_start_window.h"
#include "level_state.h"
#include "player_progress.h"
#include "castle_levels.h"
#include "castle_levels.h"
#include "level_interface.h"
#include "level_names.h"

#include <string>

namespace level_window_test {

class LevelWindowKit : public screen_test::PlayerKit {
protected:
    // A chapter level (0-based chapter and level_common) starts at the frame.
    void StartLevelAt(int frame, int chapter, int common) {
        At(frame, [chapter, common] {
            player_progress.chapter = chapter;
            player_progress.level_common = common;
            castle_level_flag = gallery_battle_flag = false;
            Start();
        });
    }

    // A castle level in the given state starts at the frame; its play begins at once.
    void StartCastleLevelAt(int frame, const std::string& name, int index, int state) {
        At(frame, [name, index, state] {
            player_progress.extra_levels[index] = state;
            gallery_battle_flag = false;
            castle_level_launch(name, index);
            Start();
        });
    }

    // The gallery's battle against the monster of that index starts at the frame.
    void StartGalleryBattleAt(int frame, int monster) {
        At(frame, [monster] {
            gallery_battle_level = level_names::gallery_battle;
            gallery_battle_monster = monster;
            gallery_battle_flag = true;
            castle_level_flag = false;
            Start();
        });
    }

    // The first frame from `from` on at which the test holds; -1 when none up to `to`.
    void FirstFrameWhere(int from, int to, std::function<bool()> test, int* found) {
        *found = -1;
        for (int f = from; f < to; ++f)
            At(f, [f, test, found] {
                if (*found < 0 && test()) *found = f;
            });
    }

    // The first frame from `from` on at which the sound plays.
    void SoundStartsAt(int from, int to, const std::string& sound, int* found) {
        FirstFrameWhere(from, to, [sound] { return vorn_engine::IsSoundPlaying(sound); }, found);
    }

private:
    static void Start() {
        screen_table_clear();
        transition_reset();
        if (level_active_flag) A1_Close();
        A1_Open();
        level_music_start();
        level_log_start();
    }
};

}  // namespace level_window_test
