// A player for whole-game tests: each frame it looks at the game's own state (the open
// screens, the story reel's current action, the live GUI elements, the map's figure, the
// board) and scripts the key, click, typing or chain drag a player would make there. It
// notes each step it takes, in order.
#pragma once

#include "game_fixture.h"
#include "level_solver.h"

#include "awaited_step.h"
#include "level_interface.h"
#include "level_state.h"
#include "menu_gui.h"
#include "minigame_screen.h"
#include "reel_player.h"
#include "task_panel.h"

#include "input.h"

#include <functional>
#include <string>
#include <vector>

namespace play_driver {

// Frames a step's screen stays as it is before the driver acts on it: dialogs and windows
// come up with animations that take no input yet.
const int settle_frames = 45;
// The board is looked at this long at rest before a chain is drawn.
const int board_settle_frames = 5;

class PlayDriverFixture : public shell_test::GameFixture {
protected:
    // Long runs of level frames; no test reads their quads back.
    PlayDriverFixture() { record_quads_ = false; }

    void SetUp() override {
        GameFixture::SetUp();
        std::ofstream(root_ / "program" / "vorn_game.lua", std::ios::app) << "\ndebug.is_gamelog = true\n";
    }

    // The driver looks at the game in every frame from 1 to frames - 1.
    void Drive(int frames) {
        for (int f = 1; f < frames; ++f) window_->At(f, [this, f] { Step(f); });
    }

    // The steps taken, in order: "logos", "comics", "comics_close", "name", "difficulty", "reel", "menu_play",
    // "figure", "start_window", "chain", "win_window", "hero", "map_menu", "menu_exit", "exit_yes".
    std::vector<std::string> steps_;
    // Each name typed into the name entry.
    std::string player_name_ = "Ann";
    // The first level was won: the map leads back to the main menu from then on, and the main
    // menu out once the map has been seen after the win.
    bool won_ = false;
    bool map_seen_after_win_ = false;
    // Run when the map shows after the win, before its menu button is clicked.
    std::function<void()> on_map_after_win_;
    // Run in the frame each step is taken, before its input is scripted.
    std::function<void(const std::string&)> on_step_;
    // Run in the frame each chain's drag is scripted, with the frame its release is done.
    std::function<void(int)> on_chain_;
    // The walk through a chapter: the map always leads on to the next level, a board level is
    // won by handing its open tasks what they lack, a mini-game by its solve, a battle by its
    // key; on_map_ runs each time the map waits for the figure's click.
    bool walk_ = false;
    std::function<void()> on_map_;

private:
    void Step(int frame) {
        if (frame < busy_until_) return;
        const std::string step = NextStep();
        if (step.empty() || step != seen_step_) {
            seen_step_ = step;
            seen_since_ = frame;
            return;
        }
        const int settle = step == "chain" ? board_settle_frames : settle_frames;
        if (frame - seen_since_ < settle) return;
        if (on_step_) on_step_(step);
        busy_until_ = Act(step, frame);
        steps_.push_back(step);
        seen_step_.clear();
    }

    // What a player would do now; empty while the game is busy. The driver's memory of the
    // win picks the way on the map and the main menu.
    std::string NextStep() const {
        if (walk_) {
            const std::string step = walk_step();
            if (!step.empty()) return step == "busy" ? std::string() : step;
        }
        const std::string step = awaited_step();
        if (step == "exit_window") return "exit_yes";
        if (step == "map") return won_ && !walk_ ? "map_menu" : "figure";
        if (step == "main_menu") return won_ && map_seen_after_win_ ? "menu_exit" : "menu_play";
        return step;
    }

    // The steps of a walk that the game's awaited step does not name; "busy" while one is
    // under way, empty where the awaited step holds.
    static std::string walk_step() {
        const std::string step = awaited_step();
        if (p_main.is_open) {
            if (!p_main.win_sequence.active) return p_main.solving ? "busy" : "minigame_solve";
            return p_main.win_sequence.step == 3 ? "minigame_leave" : "busy";
        }
        // A battle awaits chains until its monster falls: the walk beats the monster instead.
        if (step == "chain" && level_mode == "battle" && level_play_enabled && !level_interface.win_request)
            return "battle_win";
        if (step == "chain") return "tasks";
        return std::string();
    }

    // Scripts the step from the next frame on; the first frame the driver looks again.
    int Act(const std::string& step, int frame) {
        if (step == "minigame_solve") {
            minigame_solve();
            return frame + 1;
        }
        if (step == "minigame_leave") return ClickInPlace(frame);
        if (step == "battle_win") {
            level_route::battle_strikes();
            return frame + level_route::monster_beaten_frames;
        }
        if (step == "tasks") {
            for (int i = 0; i < task_slot_count; ++i) {
                const task_slot& slot = task_panel.slots[i];
                if (task_panel.present[i] && !slot.optional && !slot.complete)
                    task_progress_event(slot.kind, slot.target - slot.progress, slot.param);
            }
            return frame + 60;
        }
        if (step == "logos") return Tap(frame, platform::HGEK_ENTER);
        // The intro comic as a player passes it: clicks, and Escape once its close button shows.
        if (step == "comics") return ClickInPlace(frame);
        if (step == "comics_close" || step == "hero") return Tap(frame, platform::HGEK_ESCAPE);
        if (step == "name") {
            for (size_t i = 0; i < player_name_.size(); ++i)
                window_->TypeChar(frame + 1 + static_cast<int>(i), static_cast<unsigned char>(player_name_[i]));
            window_->TypeChar(frame + 2 + static_cast<int>(player_name_.size()), 13);
            return frame + 10 + static_cast<int>(player_name_.size());
        }
        if (step == "difficulty") return ClickElement(frame, "a20_relax");
        if (step == "reel") return ReelAnswer(frame);
        if (step == "start_window" || step == "tip") return Tap(frame, platform::HGEK_ESCAPE);
        if (step == "chain") {
            const std::vector<field_pos> chain = chain_pick();
            EXPECT_GE(chain.size(), 3u) << "the chain search found no chain to draw";
            if (chain.size() < 3) return frame + 60;
            const int released = level_solver::drag_chain(*window_, frame, chain);
            if (on_chain_) on_chain_(released);
            return released;
        }
        if (step == "win_window") {
            won_ = true;
            return ClickInPlace(frame);
        }
        if (step == "figure") {
            if (on_map_) on_map_();
            ClickLevelSpot(frame);
            return frame + 10;
        }
        if (step == "map_menu") {
            if (on_map_after_win_) on_map_after_win_();
            map_seen_after_win_ = true;
            return ClickElement(frame, "a3_menu");
        }
        if (step == "menu_play") return ClickElement(frame, "a2_play");
        if (step == "menu_exit") return ClickElement(frame, "a2_exit");
        return ClickElement(frame, "a10_yes");
    }

    // OK closes a window, "no" declines a question; a click prompt takes a click anywhere.
    int ReelAnswer(int frame) {
        const reel_action& a = *awaited_reel_action();
        if (a.type == "win_ok" && !a.ok_name.empty()) return ClickElement(frame, a.ok_name);
        if (a.type == "win_yes_no" && !a.no_name.empty()) return ClickElement(frame, a.no_name);
        return ClickInPlace(frame);
    }

    int Tap(int frame, int key) {
        window_->KeyDown(frame + 1, key);
        window_->KeyUp(frame + 2, key);
        return frame + 10;
    }

    int ClickInPlace(int frame) { return Tap(frame, platform::HGEK_LBUTTON); }

    // The mouse onto the centre of the live GUI element, then a click.
    int ClickElement(int frame, const std::string& name) {
        const vorn_engine::Gui::ElementPtr element = gui_live_element(name);
        EXPECT_TRUE(element) << name;
        if (!element) return frame + 60;
        window_->MouseMove(frame + 1, element->GetWorldData().x, element->GetWorldData().y);
        Tap(frame + 1, platform::HGEK_LBUTTON);
        return frame + 10;
    }

    int busy_until_ = 0;
    std::string seen_step_;
    int seen_since_ = 0;
};

}  // namespace play_driver
