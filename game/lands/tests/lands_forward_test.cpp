// Profiles set forward into chapters 2 to 4: the map opens on the chapter's land, the next
// level is started from the figure and won, and the reel that follows moves the figure on and
// plays a change of the land, which the saved profile then holds.
#include "level_route.h"

#include "land_f2.h"
#include "land_f3.h"
#include "land_f4.h"
#include "land_layer.h"
#include "level_interface.h"
#include "player_progress.h"
#include "screen_table.h"

#include <functional>

namespace {

using level_route::transition_frames;

// From Escape on the start window's prompt to a board at rest; from the win to its window's
// prompt; the reel's figure moves and its change, with room.
const int escape_to_play = 16 + 170;
const int win_to_prompt = 240;
const int reel_frames = 900;

struct forward_row {
    const char* what;
    int chapter;
    int common;
    // A feature set before, the one the reel plays and the value it stores.
    int feature_before;
    int feature;
    int value;
    // The land's own record of the change, read while the reel plays and after it.
    std::function<bool()> busy;
    std::function<bool()> changed;
};

class LandsForwardTest : public level_route::LevelRouteFixture {};

TEST_F(LandsForwardTest, TheNextLevelWonBringsTheReelThatMovesTheFigureAndChangesTheLand) {
    const forward_row rows[] = {
        {"f2: a living mermaid leaves", 1, 8, 2, 3, 1, [] { return land_f2.scene.busy[f2_mermaid_gone]; },
         [] { return land_f2.scene.done[f2_mermaid_gone]; }},
        {"f3: the dragon moves on", 2, 5, 1, 2, 1, [] { return land_f3.scene.busy[f3_dragon_place]; },
         [] { return land_f3.dragon_place == 1; }},
        {"f4: the boat crosses", 3, 3, 2, 1, 1, [] { return land_f4.scene.busy[f4_boat_moved]; },
         [] { return land_f4.scene.done[f4_boat_moved]; }},
    };
    for (const forward_row& row : rows) {
        ResetBackend();
        const int menu = Menu();
        NoTips(menu - 1);
        At(menu - 1, [&row] {
            const size_t land = static_cast<size_t>(row.chapter);
            player_progress.feat_data[land].fill(0);
            player_progress.feat_lp[land].fill(0);
            player_progress.feat_data[land][static_cast<size_t>(row.feature_before)] = 1;
            player_progress.feat_lp[land][static_cast<size_t>(row.common)] = 1;
            player_progress.feat_fm[land] = row.common;
        });
        const int started = StartEntry(menu, row.chapter, row.common);
        int land_shown = -1;
        At(started - 1, [&] { land_shown = current_land; });
        const int play = started + level_route::start_window_frames + escape_to_play;
        window_->KeyDown(started + level_route::start_window_frames, platform::HGEK_ESCAPE);
        window_->KeyUp(started + level_route::start_window_frames + 1, platform::HGEK_ESCAPE);
        At(play, [] { level_interface.win_request = true; });
        const int prompt = play + win_to_prompt;
        window_->KeyDown(prompt + 10, platform::HGEK_ESCAPE);
        window_->KeyUp(prompt + 11, platform::HGEK_ESCAPE);
        const int on_map = prompt + 10 + transition_frames;
        bool busy = false;
        for (int f = on_map; f < on_map + reel_frames; ++f) At(f, [&] { busy = busy || row.busy(); });
        bool changed = false;
        int spot = -1;
        std::array<int, 3> saved{};
        At(on_map + reel_frames, [&] {
            const size_t land = static_cast<size_t>(row.chapter);
            changed = row.changed();
            spot = land_layer.player_spot;
            saved = {player_progress.feat_data[land][static_cast<size_t>(row.feature)], player_progress.feat_fm[land],
                     player_progress.feat_lp[land][static_cast<size_t>(row.common + 1)]};
        });
        ASSERT_EQ(Run(on_map + reel_frames + 1), 0) << row.what;
        EXPECT_EQ(land_shown, row.chapter) << row.what << ": the map opened on the chapter's land";
        EXPECT_TRUE(busy) << row.what << ": the reel played the change";
        EXPECT_TRUE(changed) << row.what;
        EXPECT_EQ(spot, row.common + 1) << row.what << ": the figure on the next level's point";
        EXPECT_EQ(saved, (std::array<int, 3>{row.value, row.common + 1, 1})) << row.what << ": the profile holds the land";
    }
}

}  // namespace
