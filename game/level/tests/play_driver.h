// A player for whole-game tests: each frame it looks at the game's own state (the open
// screens, the story reel's current action, the live GUI elements, the map's figure, the
// board) and scripts the key, click, typing or chain drag a player would make there. It
// notes each step it takes, in order.
#pragma once

#include "game_fixture.h"
#include "level_solver.h"
#include "zone_centre.h"

#include "awaited_step.h"
#include "castle_coins.h"
#include "castle_levels.h"
#include "castle_map.h"
#include "hero_panel.h"
#include "level_interface.h"
#include "level_state.h"
#include "menu_gui.h"
#include "minigame_screen.h"
#include "player_progress.h"
#include "reel_player.h"
#include "screen_table.h"
#include "task_panel.h"
#include "tip_manager.h"
#include "tip_window.h"

#include "input.h"

#include <boost/format.hpp>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace play_driver {

// Frames a step's screen stays as it is before the driver acts on it: dialogs and windows
// come up with animations that take no input yet.
const int settle_frames = 45;
// The board is looked at this long at rest before a chain is drawn.
const int board_settle_frames = 5;
// Game time without a step after which the driver gives up: nothing a player could do shows.
const int stall_frames = 60 * 60 * 4;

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
    // The campaign's walk: board levels and battles are won by the chains the game's chain pick
    // draws and by each hero the panel offers charged; a level that fails, or a stand with
    // nothing to do, ends the run as a failure that names where it stood. Timed play or relaxed.
    bool draw_chains_ = false;
    bool timed_ = false;
    // Where the run ended by a failure; empty while none.
    std::string failure_;
    // The campaign after the game is won: the castle from the main menu, its levels played
    // until an upgrade can be built, the build's upgrade choice taken, back to the menu.
    bool castle_chosen_ = false;

private:
    void Step(int frame) {
        for (int i = 0; i < hero_slot_count; ++i)
            if (hero_panel.slots[i].rank == 0) hero_tried_[i] = false;
        if (draw_chains_ && frame - last_step_frame_ > stall_frames) Fail("no step to take");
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
        last_step_frame_ = frame;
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
    std::string walk_step() const {
        const std::string step = awaited_step();
        if (p_main.is_open) {
            if (!p_main.win_sequence.active) return p_main.solving ? "busy" : "minigame_solve";
            return p_main.win_sequence.step == 3 ? "minigame_leave" : "busy";
        }
        if (screen_is_active(screen_level_failed_window)) return "level_failed";
        // The game won: the question of a new play-through takes its yes.
        if (screen_is_active(screen_question) && player_progress.is_game_win) return "newlap_yes";
        if (draw_chains_) return CampaignStep(step);
        // A battle awaits chains until its monster falls: the walk beats the monster instead.
        if (step == "chain" && level_mode == "battle" && level_play_enabled && !level_interface.win_request)
            return "battle_win";
        if (step == "chain") return "tasks";
        return std::string();
    }

    // Scripts the step from the next frame on; the first frame the driver looks again.
    int Act(const std::string& step, int frame) {
        if (step == "level_failed") return Fail(level_name + " failed");
        if (step == "newlap_yes") return ClickElement(frame, "a11_newlap_yes");
        if (step == "hero_fire") return FireHero(frame);
        if (step == "hero_aim") return AimAgain(frame);
        if (step == "menu_castle") return ClickElement(frame, "a2_player");
        if (step == "castle_hero" || step == "castle_help") return ClickInPlace(frame);
        // The castle's own view, shown after a build, goes back to the castle map on Escape.
        if (step == "castle") return Tap(frame, platform::HGEK_ESCAPE);
        if (step == "castle_back") return ClickElement(frame, "a18_back");
        if (step == "castle_build") return ClickElement(frame, "a18_build");
        if (step == "castle_level") return PlayCastleLevel(frame);
        if (step == "upgrade_choice") {
            castle_chosen_ = true;
            ClickElement(frame, "a27_select_1");
            return ClickElement(frame + 10, "a27_ok");
        }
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
        if (step == "difficulty") return ClickElement(frame, timed_ ? "a20_timed" : "a20_relax");
        if (step == "reel") return ReelAnswer(frame);
        if (step == "start_window" || step == "tip") return Tap(frame, platform::HGEK_ESCAPE);
        if (step == "chain") {
            const std::vector<field_pos> chain = chain_pick();
            // The campaign waits for the board to change: a level it cannot win stops it by name.
            if (!draw_chains_) EXPECT_GE(chain.size(), 3u) << "the chain search found no chain to draw";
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

    // The campaign's own steps: heroes fired on the board, and the castle once the game is won.
    std::string CampaignStep(const std::string& step) const {
        if (step == "chain") return HeroToFire() >= 0 ? "hero_fire" : std::string();
        // A power whose board click struck nothing waits for another click.
        if (step.empty() && ArmedHero() && screen_is_active(screen_level) && !A8_IsOpen() && tip_queue_count() == 0)
            return "hero_aim";
        const bool castle_due = player_progress.is_game_win && !castle_chosen_;
        if (step == "main_menu" && castle_due) return "menu_castle";
        if (step == "castle_map") {
            if (!castle_due) return "castle_back";
            return castle_coins.build_available ? "castle_build" : "castle_level";
        }
        return std::string();
    }

    // The first castle level open to play; -1 when none is.
    static int OpenCastleLevel() {
        for (int i = 0; i < castle_level_count; ++i) {
            const castle_level_entry& e = a18_levels[static_cast<size_t>(i)];
            if (e.present && !e.locked && player_progress.extra_levels[static_cast<size_t>(i)] == castle_level_open)
                return i;
        }
        return -1;
    }

    int PlayCastleLevel(int frame) {
        const int i = OpenCastleLevel();
        if (i < 0) return Fail("no castle level open and no upgrade to build");
        float x = 0, y = 0;
        shell_test::zone_centre(castle_map_covers, castle_level_key("pack_level", i + 1), &x, &y);
        window_->MouseMove(frame + 1, x, y);
        return Tap(frame + 1, platform::HGEK_LBUTTON);
    }

    // A present hero charged and at rest that was not yet fired at this charge; -1 when none.
    int HeroToFire() const {
        for (int i = 0; i < hero_slot_count; ++i) {
            const hero_slot& s = hero_panel.slots[i];
            if (s.present && s.rank > 0 && !s.armed && !s.running && !s.discharging && !hero_tried_[i]) return i;
        }
        return -1;
    }

    // A click on the hero's slot arms its power, a click on the board where the chain pick
    // would start fires it. A hero with nothing to strike stays charged; it is not tried again
    // before its next charge.
    int FireHero(int frame) {
        const int i = HeroToFire();
        hero_tried_[i] = true;
        float x = 0, y = 0;
        shell_test::zone_centre("g_int", hero_panel.slots[i].zone, &x, &y);
        window_->MouseMove(frame + 1, x, y);
        Tap(frame + 1, platform::HGEK_LBUTTON);
        const std::vector<field_pos> chain = chain_pick();
        const field_cell& c = chain.empty() ? board.cell(0, 0) : board.cell(chain[0].column, chain[0].row);
        window_->MouseMove(frame + 12, static_cast<float>(c.x), static_cast<float>(c.y));
        Tap(frame + 13, platform::HGEK_LBUTTON);
        return frame + 30;
    }

    // A hero armed and waiting for its board click.
    static bool ArmedHero() {
        for (const hero_slot& s : hero_panel.slots)
            if (s.present && s.armed && !s.running) return true;
        return false;
    }

    // Aims the waiting power at another chip, a different one each miss; after a few misses
    // a right click withdraws it, as a player gives up.
    int AimAgain(int frame) {
        if (++aim_misses_ > max_aim_misses) {
            aim_misses_ = 0;
            return Tap(frame, platform::HGEK_RBUTTON);
        }
        std::vector<const field_cell*> cells;
        for (int r = 0; r < field_rows; ++r)
            for (int col = 0; col < field_columns; ++col)
                if (board.cell(col, r).exists && board.cell(col, r).holds_element) cells.push_back(&board.cell(col, r));
        if (cells.empty()) return Tap(frame, platform::HGEK_RBUTTON);
        const field_cell& c = *cells[static_cast<size_t>(aim_misses_ * 13) % cells.size()];
        window_->MouseMove(frame + 1, static_cast<float>(c.x), static_cast<float>(c.y));
        Tap(frame + 2, platform::HGEK_LBUTTON);
        return frame + 30;
    }

    // Ends the run; the failure names where the game stood.
    int Fail(const std::string& what) {
        failure_ = (boost::format("%1% (chapter %2%, level %3%, awaited \"%4%\", last steps:") % what %
                    (player_progress.chapter + 1) % player_progress.level_common % awaited_step())
                       .str();
        for (size_t i = steps_.size() > 8 ? steps_.size() - 8 : 0; i < steps_.size(); ++i) failure_ += " " + steps_[i];
        failure_ += ")";
        window_->SetFrameLimit(window_->FramesRun());
        return window_->FramesRun() + stall_frames;
    }

    std::array<bool, hero_slot_count> hero_tried_{};
    static constexpr int max_aim_misses = 5;
    int aim_misses_ = 0;
    int last_step_frame_ = 0;
    int busy_until_ = 0;
    std::string seen_step_;
    int seen_since_ = 0;
};

}  // namespace play_driver
