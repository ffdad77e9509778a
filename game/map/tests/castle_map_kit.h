// The castle level map's tests: the whole program on the headless backend, put on screen 18
// with a chosen profile, then read back by the screen's state, its buttons, recorded calls,
// transitions and the sounds played.
#pragma once

#include "screen_kit.h"

#include "castle_coins.h"
#include "castle_hero.h"
#include "castle_levels.h"
#include "castle_map.h"
#include "castle_screen.h"
#include "upgrade_choice.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace castle_test {

using profile_edit = std::function<void(player_progress_record&)>;

// An open branch: one castle level won, the heroes have spoken, three coins held and shown.
inline void open_branch(player_progress_record& p) {
    p.extra_num = 1;
    p.extra_levels[0] = castle_level_won;
    p.castle_coins = p.castle_coins_draw = 3;
}
// The same with no lock due: every level open.
inline void open_branch_no_locks(player_progress_record& p) {
    open_branch(p);
    for (size_t i = 1; i < p.extra_levels.size(); ++i) p.extra_levels[i] = castle_level_open;
}

class CastleKit : public screen_test::ScreenKit {
protected:
    static constexpr int open_frame = 2;
    // The panels have slid in by then.
    static constexpr int shown_frame = open_frame + 40;

    // Frames of 16 ms that a time in ms takes to run out, counted from the frame it starts.
    static int FramesOf(int ms) { return ms / 16 + 1; }
    // The upgrade choice takes clicks from this frame, the hero called (or Build clicked) at `called`.
    static int ChoiceFrame(int called) { return called + 4 + FramesOf(100) + FramesOf(3000) + FramesOf(500) + 4; }
    // The chosen part is stored and the castle builds it by this frame, ok clicked at `ok`.
    static int StoredFrame(int ok) { return ok + 4 + FramesOf(400) + FramesOf(2000) + 4; }

    // A castle of these parts by slot, every one counted as built.
    static profile_edit Built(std::vector<std::string> parts) {
        return [parts](player_progress_record& p) {
            open_branch(p);
            for (size_t i = 0; i < parts.size(); ++i) p.castle_name[i] = parts[i];
            p.castle_upgrade = static_cast<int>(parts.size());
        };
    }
    // The castle level map opened on a castle of these parts, its view shown.
    void OpenCastleView(const std::vector<std::string>& parts) {
        OpenCastle(castle_from_level, Built(parts));
        ClickElement(shown_frame, "a18_view");
    }
    // The castle's view takes input from here (the view button clicked at shown_frame).
    static constexpr int view_frame = shown_frame + 6;

    void MoveMouse(int frame, float x, float y) { window_->MouseMove(frame, x, y); }

    void OpenCastle(int kind, profile_edit edit = profile_edit()) {
        WithPlayer(1, "Mira", [edit](player_progress_record& p) {
            // A new player's castle: closed branch, nothing built, no coins.
            for (int& state : p.extra_levels) state = castle_level_closed;
            p.extra_levels[0] = castle_level_open;
            p.extra_num = p.castle_upgrade = p.castle_coins = p.castle_coins_draw = 0;
            p.is_extra_first_time = p.is_extra_start_time = false;
            p.castle_name.fill(std::string());
            if (edit) edit(p);
        });
        StartOn(open_frame, [kind] { A18_Open(kind); });
    }

    // Lines run after the game data, so that they replace its castle tables.
    void WithCastleData(const std::string& lines) { AppendToScript("vorn_game.lua", lines); }

    // The button of that number (1 to 30) is clicked as ClickZone does.
    void ClickLevel(int frame, int number) {
        ClickZone(frame, castle_map_covers, castle_level_key("pack_level", number));
    }

    // Sound starts from the frame on, counted up to the frame of the check.
    void CountPlaysFrom(int frame) {
        At(frame, [this] { audio_->ClearCalls(); });
    }
    int Plays() const {
        const std::vector<std::string>& calls = audio_->Calls();
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [](const std::string& call) {
            return call.compare(0, 5, "Play(") == 0;
        }));
    }
};

}  // namespace castle_test
