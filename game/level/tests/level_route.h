// The way into a level in the whole game: the main menu alone, its buttons, the map's player
// figure and the level start window; key taps, clicks on GUI elements, checks by frame, a board
// level won by its tasks.
#pragma once

#include "game_fixture.h"
#include "level_route_steps.h"

#include "main_menu.h"
#include "menu_gui.h"
#include "player_progress.h"
#include "screen_table.h"
#include "task_panel.h"
#include "tip_manager.h"
#include "tip_window.h"
#include "transition_kinds.h"

#include "input.h"
#include "window.h"

#include <fstream>
#include <functional>
#include <initializer_list>
#include <string>

namespace level_route {

class LevelRouteFixture : public shell_test::GameFixture {
protected:
    // Long runs of level frames; no test reads their quads back.
    LevelRouteFixture() { record_quads_ = false; }

    // The level lines of the gameplay log are read back; the shipped script has it off.
    void SetUp() override {
        GameFixture::SetUp();
        std::ofstream(root_ / "program" / "vorn_game.lua", std::ios::app) << "\ndebug.is_gamelog = true\n";
    }

    // The main menu alone from frame 1 on; the frame after it.
    int Menu() { return menu_alone(*window_); }

    // A main menu button: play (the map, 8), the player's castle (10) or the heroes' gallery
    // (11), as its click starts it; the frame after the transition has run out.
    int MenuButton(int frame, int transition) { return menu_button(*window_, frame, transition); }

    // Taps the key; the frame after the transition it starts has run out.
    int Tap(int frame, int key, int wait = transition_frames) { return tap(*window_, frame, key, wait); }

    // Escape once the start window's prompt shows; the frame after its close.
    int CloseStartWindow(int frame) { return close_start_window(*window_, frame); }

    // From that frame on no tip shows: one up closes, none more comes, so none holds the clock
    // or takes the keys and clicks a test drives.
    void NoTips(int frame) {
        At(frame, [] {
            player_progress.is_tip.fill(false);
            tip_queue_reset();
            if (A8_IsOpen()) tip_close();
        });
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
    int StartLevel(int frame) { return start_level(*window_, frame); }

    // The same for the level the profile's progress names: that chapter and its entry.
    int StartEntry(int frame, int chapter, int common) { return start_entry(*window_, frame, chapter, common); }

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
