// The way into a level in the whole game: the main menu alone, its buttons, the map's player
// figure and the level start window; key taps, clicks on GUI elements, checks by frame, a board
// level won by its tasks.
#pragma once

#include "game_fixture.h"

#include "main_menu.h"
#include "menu_gui.h"
#include "player_progress.h"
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
// The start window's drop and wait before its prompt, and its close; the battle intro's slide
// in and its prompt, and its slide out.
const int start_window_frames = 120;
const int start_window_close_frames = 30;
const int battle_intro_frames = 170;
const int battle_intro_close_frames = 130;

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

    // Escape once the start window's prompt shows; the frame after its close.
    int CloseStartWindow(int frame) {
        return Tap(frame + start_window_frames, platform::HGEK_ESCAPE, start_window_close_frames);
    }

    // A click on the live GUI element of that name; the frame `wait` after.
    int ClickElement(int frame, const std::string& name, int wait) {
        window_->At(frame, [this, frame, name] {
            const vorn_engine::Gui::ElementPtr element = gui_live_element(name);
            ASSERT_TRUE(element) << name;
            window_->MouseMove(frame + 1, element->GetWorldData().x, element->GetWorldData().y);
        });
        Tap(frame + 2, platform::HGEK_LBUTTON, 0);
        return frame + wait;
    }

    // From the menu to the map and a click on the player figure: the chapter's next level
    // started, its start window up. The frame after.
    int StartLevel(int frame) {
        frame = MenuButton(frame, transition_menu_to_map);
        ClickLevelSpot(frame);
        return frame + 3 + transition_frames;
    }

    // The same for the level the profile's progress names: that chapter and its entry.
    int StartEntry(int frame, int chapter, int common) {
        window_->At(frame, [chapter, common] {
            player_progress.chapter = chapter;
            player_progress.level_common = common;
        });
        return StartLevel(frame + 1);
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
