// The castle coins in the whole program: the counter's steps, clamp and pace, its run while
// input is blocked, the build button's availability and flash, the covers and the finished
// castle.
#include "castle_map_kit.h"

#include "menu_blocks.h"

namespace {

using castle_test::CastleKit;
using castle_test::open_branch;

// Checks the castle's coin counter and build button by running the whole program on prepared
// progress. Each test opens the castle through OpenCastle, whose callback sets the progress, and
// plans probes with At at frames counted from open_frame; Run then plays the frames and the
// collected values are compared. The probes write into the test's locals, so the results mean
// something only after Run returns. Tests with a table of rows call ResetBackend to start each row
// afresh.
struct counter_row {
    const char* name;
    int coins;
    // Step and time go into the castle data as coins_change_num and coins_change_time, the latter
    // in milliseconds.
    int step;
    int time;
    bool blocked;
    // The counts expected after the starting 0, in order.
    std::vector<int> values;
    // Frames at least between two steps.
    int pace;
};

TEST_F(CastleKit, TheShownCoinsCountUpOneStepAFrameAtMostNeverPastThoseWon) {
    // In the second row the count goes from 0 to 2 and then to 3, because a full step would reach
    // 4 with only 3 coins won. Three steps at a pace of 12 frames need about 36, well within the
    // 60 frames watched.
    const counter_row rows[] = {
        {"a coin every 200 ms", 3, 1, 200, false, {1, 2, 3}, 12},
        {"the last step clamped", 3, 2, 200, false, {2, 3}, 12},
        {"one a frame however short the time", 4, 1, 0, false, {1, 2, 3, 4}, 1},
        {"while input is blocked", 2, 1, 200, true, {1, 2}, 12},
    };
    for (const counter_row& row : rows) {
        ResetBackend();
        WithCastleData((boost::format("a18_extra.coins_change_num = %1%\na18_extra.coins_change_time = %2%") % row.step %
                        row.time)
                           .str());
        const int coins = row.coins;
        OpenCastle(castle_from_level, [coins](player_progress_record& p) {
            castle_test::open_branch_no_locks(p);
            p.castle_coins = coins;
            p.castle_coins_draw = 0;
        });
        if (row.blocked) At(open_frame + 1, [] { a18_blocked = true; });
        CountPlaysFrom(open_frame);
        std::vector<int> values, frames;
        for (int f = open_frame; f < open_frame + 60; ++f)
            At(f, [&values, &frames, f] {
                // Keeps a value only when it changes, with the frame it was first seen in: 0, 0,
                // 1, 1, 2 is stored as 0, 1, 2.
                if (values.empty() || values.back() != player_progress.castle_coins_draw) {
                    values.push_back(player_progress.castle_coins_draw);
                    frames.push_back(f);
                }
            });
        int plays = 0;
        At(open_frame + 60, [&] { plays = Plays(); });
        // Runs one frame past the last probe, so that the one at open_frame + 60 is still reached.
        ASSERT_EQ(Run(open_frame + 61), 0);
        // Has to stop the test, since front() and begin() + 1 below are not valid on an empty
        // vector.
        ASSERT_FALSE(values.empty());
        // The first value seen is the start.
        EXPECT_EQ(values.front(), 0) << row.name;
        const std::vector<int> steps(values.begin() + 1, values.end());
        EXPECT_EQ(steps, row.values) << row.name;
        // Starts at 2 because frames[0] is only the first look at the counter, not a step; the
        // first real gap is frames[2] - frames[1].
        for (size_t i = 2; i < frames.size(); ++i) EXPECT_GE(frames[i] - frames[i - 1], row.pace) << row.name;
        // One sound for each step, so three steps give three plays.
        EXPECT_EQ(plays, static_cast<int>(row.values.size())) << row.name;
    }
}

// The count starts one short, at 2 of 3 coins, so the button must stay shut on opening and become
// available when the last coin is counted.
TEST_F(CastleKit, TheBuildOpensWhenTheCountReachesTheNeedThenFlashesAfter200MsAndEvery5s) {
    OpenCastle(castle_from_level, [](player_progress_record& p) {
        open_branch(p);
        p.castle_coins = 3;
        p.castle_coins_draw = 2;
    });
    // at_open and on_reach start as the opposite of what is expected, so a probe that never ran
    // fails the test.
    bool at_open = true, on_reach = false, build_no_cover = false;
    int reached = -1;
    std::vector<int> flash_durations;
    At(open_frame + 1, [&] { at_open = castle_coins.build_available; });
    for (int f = open_frame + 1; f < open_frame + 40; ++f)
        At(f, [&reached, f] {
            // Holds on to the first frame only; -1 means not reached yet.
            if (reached < 0 && castle_coins.build_available) reached = f;
        });
    // The timer's duration: 200 ms to the first flash, 5 s from each flash to the next.
    for (int f = open_frame + 1; f < open_frame + 60; ++f)
        At(f, [&flash_durations] {
            // Only a change of duration is stored, and only while the flash is on, so any number
            // of 5000 ms rounds after the first 200 leaves {200, 5000}.
            const int d = castle_coins.flash_timer.duration_ms;
            if (castle_coins.flash_on && (flash_durations.empty() || flash_durations.back() != d))
                flash_durations.push_back(d);
        });
    At(open_frame + 40, [&] {
        on_reach = castle_coins.build_available && castle_coins.flash_on;
        build_no_cover = a18_covers.nodes[static_cast<size_t>(
                                               cover_manager_find(a18_covers, castle_map_covers, "button_build_no"))]
                             .enabled;
    });
    ASSERT_EQ(Run(open_frame + 61), 0);
    EXPECT_FALSE(at_open);
    // The coin needs its counting time first, so the button may not open within the first ten
    // frames.
    EXPECT_GT(reached, open_frame + 10);
    EXPECT_TRUE(on_reach);
    EXPECT_FALSE(build_no_cover);
    EXPECT_EQ(flash_durations, (std::vector<int>{200, 5000}));
}

// All is read inside one probe, directly before and after the call, so no frame passes that could
// start the flash again.
TEST_F(CastleKit, AnUnforcedRefreshKeepsTheBuildOpenButStopsTheFlash) {
    OpenCastle(castle_from_level, open_branch);
    bool flash_before = false, available = false, flash_after = true;
    At(open_frame + 3, [&] {
        flash_before = castle_coins.flash_on;
        A18_UpdateBuildState(false);
        available = castle_coins.build_available;
        flash_after = castle_coins.flash_on;
    });
    ASSERT_EQ(Run(open_frame + 4), 0);
    EXPECT_TRUE(flash_before);
    EXPECT_TRUE(available);
    EXPECT_FALSE(flash_after);
}

// The data field holds extra script lines for the castle data; an empty string leaves the data as
// it is.
struct finish_row {
    const char* name;
    int upgrade;
    const char* data;
    bool available;
    bool finished_text;
};

// Upgrade 10 is the finished castle. In the last row the list of needs has two entries and none
// for upgrade 2, so the need reads 0 and the build is available at once.
TEST_F(CastleKit, TheFinishedCastleShowsItsTextAndNoCoverAMissingNeedReadsZero) {
    const finish_row rows[] = {
        {"finished", 10, "", false, true},
        {"need not met", 2, "", false, false},
        // Last: the lines stay in the program folder.
        {"need missing", 2, "a26_castle.coins_need = { 3, 9 }", true, false},
    };
    for (const finish_row& row : rows) {
        ResetBackend();
        if (*row.data) WithCastleData(row.data);
        const int upgrade = row.upgrade;
        OpenCastle(castle_from_level, [upgrade](player_progress_record& p) {
            open_branch(p);
            p.castle_upgrade = upgrade;
        });
        // Starts as the opposite of the expected value, so it cannot pass by default.
        bool available = !row.available;
        int enabled = -1, needed = -1;
        At(open_frame + 1, [&] {
            available = castle_coins.build_available;
            needed = castle_coins.needed;
            enabled = 0;
            // Counts the covers that are enabled, leaving out slots not in use, whose enabled flag
            // says nothing.
            for (size_t i = 0; i < a18_covers.nodes.size(); ++i) enabled += a18_covers.used[i] && a18_covers.nodes[i].enabled;
        });
        ASSERT_EQ(Run(open_frame + 2), 0);
        EXPECT_EQ(available, row.available) << row.name;
        if (row.finished_text)
            EXPECT_EQ(enabled, 0) << row.name;
        else
            EXPECT_GT(enabled, 0) << row.name;
        // The need is compared only for an unfinished castle: 15 from the unchanged data, 0 where
        // the entry is missing.
        if (!row.finished_text) EXPECT_EQ(needed, *row.data ? 0 : 15) << row.name;
    }
}

}  // namespace
