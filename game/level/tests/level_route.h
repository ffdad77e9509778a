// The way into a level in the whole game: the main menu alone, its buttons, the map's picker
// and the level start window; key taps, checks by frame, a board level won by its tasks.
#pragma once

#include "game_fixture.h"

#include "main_menu.h"
#include "screen_table.h"
#include "task_panel.h"
#include "transition_kinds.h"

#include "input.h"
#include "window.h"

#include <fstream>
#include <functional>
#include <initializer_list>
#include <string>

namespace level_route {

// Frames for a transition to run out, with room to spare.
const int transition_frames = 150;
// Frames for a task slot's completion display (3.5 s), with room to spare.
const int completion_frames = 240;

class LevelRouteFixture : public shell_test::GameFixture {
protected:
    // The level lines of the gameplay log are read back; the shipped script has it off.
    void SetUp() override {
        GameFixture::SetUp();
        std::ofstream(root_ / "program" / "vorn_game.lua", std::ios::app) << "\ndebug.is_gamelog = true\n";
    }

    // The main menu alone from frame 1 on; the frame after it.
    int Menu() {
        window_->At(1, [] {
            screen_table_clear();
            transition_reset();
            A2_Open(-1);
        });
        return 3;
    }

    // A main menu button: play (the map, 8), the player's castle (10) or the heroes' gallery
    // (11), as its click starts it; the frame after the transition has run out.
    int MenuButton(int frame, int transition) {
        window_->At(frame, [transition] { start_transition(transition); });
        return frame + transition_frames;
    }

    // Taps the key; the frame after the transition it starts has run out.
    int Tap(int frame, int key, int wait = transition_frames) {
        window_->KeyDown(frame, key);
        window_->KeyUp(frame + 1, key);
        return frame + wait;
    }

    // From the menu to the map, a step of the picker by `steps` (negative: Left), and the
    // level started: its start window is up. The frame after.
    int StartLevel(int frame, int steps) {
        frame = MenuButton(frame, transition_menu_to_map);
        for (; steps > 0; --steps) frame = Tap(frame, platform::HGEK_RIGHT, 4);
        for (; steps < 0; ++steps) frame = Tap(frame, platform::HGEK_LEFT, 4);
        return Tap(frame, platform::HGEK_ENTER);
    }

    void At(int frame, std::function<void()> check) { window_->At(frame, std::move(check)); }

    // At the frame every open mandatory task slot gets the chip events it lacks.
    void CompleteTasks(int frame) {
        At(frame, [] {
            for (int i = 0; i < task_slot_count; ++i) {
                const task_slot& slot = task_panel.slots[i];
                if (task_panel.present[i] && !slot.optional && !slot.complete)
                    task_progress_event(slot.kind, slot.target - slot.progress, slot.param);
            }
        });
    }

    static bool Only(std::initializer_list<int> open, std::initializer_list<int> closed) {
        for (int n : open)
            if (!screen_is_active(n)) return false;
        for (int n : closed)
            if (screen_is_active(n)) return false;
        return true;
    }
};

}  // namespace level_route
