// Every level of content that the campaign does not play (the castle levels, the gallery's
// battles) won from its start by the game's own chain pick, the solver the play-through draws
// with, in relaxed and in timed play: a board level until its win request, a mini-game through
// its solve; a battle by the chests its chains bring down onto the monster. One case per such
// level; the chapters' levels are each won once, in the campaign.
#include "level_start_kit.h"

#include "level_solver.h"

#include "awaited_step.h"
#include "level_interface.h"
#include "minigame_screen.h"
#include "screen_table.h"
#include "task_panel.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// A level not won after this many chains, or this much game time, cannot be won.
const int max_chains = 300;
const int max_frames = 60 * 60 * 8;
// Frames the board stays at rest, and a mini-game stands open, before the solver acts.
const int board_settle_frames = 5;
const int minigame_settle_frames = 45;

struct win_case {
    bool timed;
    int place;
};

void PrintTo(const win_case& c, std::ostream* out) { *out << (c.timed ? "timed" : "relaxed") << " place " << c.place; }

// Room for the castle levels and the gallery's battles, and more, so a level added later is
// played without touching a test.
const int places_beside_chapters = 60;

class WinEveryLevelTest : public level_start_kit::LevelStartFixture, public ::testing::WithParamInterface<win_case> {
protected:
    // The level in that place among those beside the chapters; false when there are fewer.
    bool LevelBesideChapters(int place, content_level* level) {
        std::vector<content_level> beside;
        for (const content_level& l : ContentLevels())
            if (l.place != content_level::chapter_entry) beside.push_back(l);
        EXPECT_LE(beside.size(), static_cast<size_t>(places_beside_chapters))
            << "more levels beside the chapters than places_beside_chapters";
        if (place >= static_cast<int>(beside.size())) return false;
        *level = beside[static_cast<size_t>(place)];
        return true;
    }
};

TEST_P(WinEveryLevelTest, TheChainPickWinsTheLevel) {
    content_level level;
    if (!LevelBesideChapters(GetParam().place, &level)) GTEST_SKIP() << "no level in place " << GetParam().place;
    const std::string mode = content_level_mode(level.name);
    const bool minigame = minigame_mode(mode);
    // A battle's goal is its monster, not a task slot.
    const bool battle = mode == "battle";
    const std::string play = level.name + (GetParam().timed ? " (timed)" : " (relaxed)");

    bool won = false, failed = false, has_task = battle;
    level_solver::chain_player player;
    player.settle_frames = board_settle_frames;
    int ready_since = -1;
    PlayFromStart(
        level,
        [&](int frame) {
            if (minigame) {
                if (p_main.win_sequence.active) return won = true;
                if (!p_main.is_open || p_main.solving) return false;
                if (ready_since < 0) ready_since = frame;
                if (frame - ready_since == minigame_settle_frames) minigame_solve();
                return false;
            }
            // A level without a task to win it is won by no chain: it fails here as well.
            for (int i = 0; i < task_slot_count; ++i)
                has_task = has_task || (task_panel.present[i] && !task_panel.slots[i].optional);
            if (level_interface.win_request) return won = true;
            if (board_at_rest() && !has_task) return true;
            if (screen_is_active(screen_level_failed_window)) return failed = true;
            if (player.chains == max_chains) return true;
            player.Step(*window_, frame);
            return false;
        },
        max_frames, GetParam().timed);
    if (!minigame) EXPECT_TRUE(has_task) << play << " has no task to win it";
    EXPECT_TRUE(won) << play << " was not won: " << (failed ? "it failed" : "no win") << " after " << player.chains
                     << " chains";
}

// Each mode is a suite of its own, so that the test runner plays them side by side.
std::vector<win_case> cases(bool timed) {
    std::vector<win_case> all;
    for (int place = 0; place < places_beside_chapters; ++place) all.push_back({timed, place});
    return all;
}

std::string case_name(const ::testing::TestParamInfo<win_case>& info) { return "place_" + std::to_string(info.param.place); }

INSTANTIATE_TEST_SUITE_P(Relaxed, WinEveryLevelTest, ::testing::ValuesIn(cases(false)), case_name);
INSTANTIATE_TEST_SUITE_P(Timed, WinEveryLevelTest, ::testing::ValuesIn(cases(true)), case_name);

}  // namespace
