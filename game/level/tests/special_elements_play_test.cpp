// The level of every special element played with the game's chain pick, from engine
// seeds that once stopped its board for good (a goal item left trembling after the magnet and
// the destroyer went off together; a black chip drawn on the node-less element): each is won,
// and the board never stays off rest for long.
#include "level_start_kit.h"

#include "level_names.h"
#include "level_solver.h"

#include "awaited_step.h"
#include "chain_pick.h"
#include "level_interface.h"

#include "vorn_random.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct seeded_play {
    const std::string& level;
    uint32_t seed;
    const char* what;
};

const seeded_play seeded_plays[] = {
    {level_names::presets, 92, "magnet, destroyer and lightning in one chain"},
    {level_names::presets, 13, "a black chip after the node-less element's level start"},
};

const int frames_per_second = 60;
const int longest_unrest_frames = 30 * frames_per_second;
const int play_limit_frames = 6 * 60 * frames_per_second;
// A chain waits this long after the board is ready; a tip is closed after its delay, and the
// next step waits the rest of the tip's frames (the seeds' plays depend on these).
const int chain_wait_frames = 20, tip_close_frames = 40, tip_wait_frames = 60;

class SpecialElementsPlayTest : public level_start_kit::LevelStartFixture {};

TEST_F(SpecialElementsPlayTest, SeedsThatOnceStoppedTheBoardAreWon) {
    for (const seeded_play& play : seeded_plays) {
        content_level level;
        bool found = false;
        for (int p = 0; p < level_start_kit::level_places && !found; ++p)
            found = LevelInPlace(p, &level) && level.name == play.level;
        ASSERT_TRUE(found) << play.level;
        int busy_until = 0, ready_since = -1, unrest_since = -1;
        bool seeded = false, won = false, stalled = false;
        PlayFromStart(
            level,
            [&](int frame) {
                if (!seeded) {
                    vorn_engine::SeedRandom(play.seed);
                    seeded = true;
                }
                if (level_interface.win_request) return won = true;
                const std::string step = awaited_step();
                if (board_at_rest() || step == "tip" || step == "chain")
                    unrest_since = -1;
                else if (unrest_since < 0)
                    unrest_since = frame;
                else if (frame - unrest_since > longest_unrest_frames)
                    return stalled = true;
                if (frame < busy_until) return false;
                if (step == "tip") {
                    window_->KeyDown(frame + tip_close_frames, platform::HGEK_ESCAPE);
                    window_->KeyUp(frame + tip_close_frames + 1, platform::HGEK_ESCAPE);
                    busy_until = frame + tip_wait_frames;
                    return false;
                }
                if (step != "chain") {
                    ready_since = -1;
                    return false;
                }
                if (ready_since < 0) ready_since = frame;
                if (frame - ready_since < chain_wait_frames) return false;
                const std::vector<field_pos> chain = chain_pick();
                if (chain.size() < 3) return false;
                busy_until = level_solver::drag_chain(*window_, frame, chain);
                ready_since = -1;
                return false;
            },
            play_limit_frames, false);
        EXPECT_FALSE(stalled) << play.what << ", seed " << play.seed;
        EXPECT_TRUE(won) << play.what << ", seed " << play.seed;
    }
}

}  // namespace
