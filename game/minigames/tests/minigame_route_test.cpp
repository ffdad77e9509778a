// The crash level's road: the map launches it, the mini-game screen opens on it, and its win
// leads back to the map on the chapter's next level.
#include "minigame_kit.h"

#include "map_screen.h"
#include "screen_table.h"
#include "transition_kinds.h"
#include "transitions.h"
#include "level_names.h"

#include <gmock/gmock.h>

namespace {

using minigame_test::MinigameKit;
using ::testing::HasSubstr;

class MinigameRouteTest : public MinigameKit {
protected:
    static constexpr int from_level = 1;
    // The map's panels have slid in and it takes input.
    static constexpr int map_shown = 90;
    static constexpr int last_frame = 1200;
};

TEST_F(MinigameRouteTest, TheMapOpensTheCrashLevelAndItsWinReturnsToTheMapOnTheNextLevel) {
    WithPlayer(1, "Mira", [](player_progress_record& p) {
        p.chapter = 0;
        p.level_common = crash_level_index;
    });
    StartOn(open_frame, [] { A3_Open(false, from_level); });
    // As the play button or a click on the player figure does.
    At(map_shown, [] { level_launch(); });

    // On the mini-game screen, as its solve question's yes does, once the map's transition
    // has ended; then the click that follows the win presentation.
    int opened_at = -1, won_at = -1;
    bool map_closed = false, music = false, tip = false;
    EachFrameUntil(map_shown, last_frame, [&](int f) {
        if (!p_main.is_open || transition_busy()) return false;
        opened_at = f;
        map_closed = !screen_is_active(screen_map);
        music = vorn_engine::IsSoundPlaying("music_minigame");
        tip = p_main.tip_shown;
        minigame_solve();
        return true;
    });
    EachFrameUntil(map_shown, last_frame, [&](int f) {
        if (p_main.win_sequence.step != 3) return false;
        won_at = f;
        ClickAt(f, 512, 400);
        return true;
    });
    bool map_back = false;
    EachFrameUntil(map_shown, last_frame, [&](int) {
        if (won_at < 0 || !screen_is_active(screen_map) || transition_busy()) return false;
        map_back = true;
        return true;
    });
    ASSERT_EQ(Run(last_frame), 0);

    ASSERT_GE(opened_at, 0) << "the mini-game screen never opened";
    EXPECT_EQ(level_name, level_names::crash);
    EXPECT_TRUE(map_closed);
    EXPECT_TRUE(music);
    EXPECT_TRUE(tip);
    ASSERT_GE(won_at, 0) << "the win presentation never reached its last step";
    ASSERT_TRUE(map_back) << "the map did not come back";
    EXPECT_FALSE(screen_is_active(screen_minigame));
    EXPECT_EQ(player_progress.level_common, crash_level_index + 1);
    EXPECT_THAT(GameplayLog(), HasSubstr("--- MINIGAME CRASH START - " + level_names::crash + " ---\n"));
}

}  // namespace
