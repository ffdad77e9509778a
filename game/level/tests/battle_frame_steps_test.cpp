// Chapter one's battle won by the chain pick with frames of every length, as a loaded machine
// draws them: the monster falls to one strike and never fires, the chests drop in at once, up
// to three on the board, so that a long frame may bring several to the bottom at once. The win
// window comes each time, soon after the win.
#include "level_start_kit.h"

#include "level_names.h"
#include "level_solver.h"

#include "awaited_step.h"
#include "battle_monster.h"
#include "level_interface.h"

#include "vorn_random.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A battle not won after this many chains, or frames, cannot be won.
const int max_chains = 200;
const int max_frames = 6000;
// The window stands this long after the win at most, and this many frames, one for each of its
// steps and more: the text, the panels' exit, the window's entry.
const float window_after_win_s = 12;
const int window_after_win_frames = 12;

// 0: the steps of `mixed_steps` in turn, a long frame among short ones.
const float mixed = 0;
const float mixed_steps[] = {1 / 60.0f, 0.1f, 2.0f, 1 / 60.0f, 0.5f, 4.0f, 1 / 30.0f, 1.0f};

struct steps_case {
    float step_s;
    unsigned seed;
};

void PrintTo(const steps_case& c, std::ostream* out) {
    *out << (c.step_s == mixed ? std::string("mixed") : std::to_string(c.step_s) + " s") << " seed " << c.seed;
}

class BattleFrameStepsTest : public level_start_kit::LevelStartFixture,
                             public ::testing::WithParamInterface<steps_case> {
protected:
    void SetUp() override {
        LevelStartFixture::SetUp();
        const auto data = root_ / "program" / "gamedata";
        std::ofstream(data / "battle.lua", std::ios::app)
            << "\nfor _, m in pairs(g_battle) do if type(m) == 'table' and m.hp then"
               " m.hp = { 1, 1, 1 }; m.fire_all_max = { 0, 0, 0 } end end\n";
        std::ofstream(data / "levels.lua", std::ios::app)
            << "\nlevels_ver." + level_names::battle_1 + ".sunduk = { 1, 3, 1, 1, 100 }\n";
    }

    content_level Battle() {
        for (const content_level& l : ContentLevels())
            if (l.name == level_names::battle_1) return l;
        ADD_FAILURE() << level_names::battle_1 << " is not in the tables";
        return content_level();
    }
};

TEST_P(BattleFrameStepsTest, TheWinWindowComesSoonAfterTheWin) {
    const steps_case c = GetParam();
    bool seeded = false, window = false;
    level_solver::chain_player player;
    int won_frame = -1;
    float game_s = 0, won_at_s = -1;
    // The start window is waved off at the usual frame length; the battle runs at the case's.
    PlayFromStart(Battle(), [&](int frame) {
        if (!seeded) vorn_engine::SeedRandom(c.seed), seeded = true;
        const float step = c.step_s == mixed ? mixed_steps[frame % std::size(mixed_steps)] : c.step_s;
        window_->SetFrameDelta(step);
        game_s += step;
        if (awaited_step() == "win_window") return window = true;
        if (level_interface.win_request && won_at_s < 0) won_at_s = game_s, won_frame = frame;
        if (won_at_s >= 0) return game_s - won_at_s > window_after_win_s && frame - won_frame > window_after_win_frames;
        if (player.chains == max_chains) return true;
        player.Step(*window_, frame);
        return false;
    }, max_frames);
    ASSERT_GE(won_at_s, 0) << "the monster never fell: " << player.chains << " chains, hp " << battle_monster.hp;
    EXPECT_TRUE(window) << "no win window " << window_after_win_s << " s after the win; win_running "
                        << level_interface.win_running << ", end step " << level_interface.end_step;
}

// While a strike plays out its outcome is not known, and a fatal one ends the level: the state
// file offers no chain then, so that a player reading it starts none that the win cuts off.
TEST_F(BattleFrameStepsTest, NoChainIsOfferedWhileAStrikePlaysOut) {
    level_solver::chain_player player;
    int strike_frames = 0, offered_during_strike = 0;
    bool won = false;
    PlayFromStart(Battle(), [&](int frame) {
        window_->SetFrameDelta(1 / 60.0f);
        if (battle_monster.hit_running) {
            ++strike_frames;
            offered_during_strike += awaited_step() == "chain";
        }
        if ((won = level_interface.win_request)) return true;
        if (player.chains == max_chains) return true;
        player.Step(*window_, frame);
        return false;
    }, max_frames);
    ASSERT_TRUE(won) << "the monster never fell: " << player.chains << " chains";
    EXPECT_GT(strike_frames, 0);
    EXPECT_EQ(offered_during_strike, 0) << "of " << strike_frames << " frames of the strike";
}

std::vector<steps_case> cases() {
    std::vector<steps_case> all;
    for (float step : {1 / 60.0f, 0.2f, 1.0f, 4.0f, mixed})
        for (unsigned seed : {1u, 2u, 3u}) all.push_back({step, seed});
    return all;
}

INSTANTIATE_TEST_SUITE_P(Steps, BattleFrameStepsTest, ::testing::ValuesIn(cases()));

}  // namespace
