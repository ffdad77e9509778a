// The map screen in the whole program: its opening by origin, the pending reel, the input by
// blocks, reel restriction and info window, idle view mode, the launch by mode, the mends for
// broken data, and the art on a second visit.
#include "map_kit.h"

#include "main_menu.h"
#include "transition_kinds.h"

#include "vorn_sound.h"
#include "level_names.h"

#include <cmath>

namespace {

using map_test::MapKit;
using map_test::four_tasks;
using map_test::from_level;

// Origins that put the name card in front of a pending reel, where from_level starts the reel in
// the opening frame.
const int from_menu = 2, from_trophy_room = 25;

// card is the expectation: true means the reel starts later than the frame after the opening and
// the map's input is blocked meanwhile, whatever show_gain says.
struct open_row {
    bool show_gain;
    int origin;
    bool card;
};

TEST_F(MapKit, AnOpeningFromAWonLevelStartsTheReelAtOnceOthersShowTheCardFirst) {
    const open_row rows[] = {
        {true, from_level, false},
        {false, from_level, false},
        {false, from_menu, true},
        {false, from_trophy_room, true},
    };
    // Each row runs the whole program again, so the backend is reset first; the reel's start frame
    // and the single land_layer_build below must come from this row's run alone.
    for (const open_row& row : rows) {
        ResetBackend();
        // A reel with no actions ends at once, so input that is still blocked at the settled frame
        // cannot be blamed on a reel that is playing.
        AppendToScript("vorn_game.lua", "a30_reel.r_map = { area = 'a3_map', actions = {} }");
        OpenMap(row.show_gain, row.origin, [](player_progress_record& p) { p.reel_name = "r_map"; });
        // The name card stands a couple of seconds before the reel starts.
        const int settled = open_frame + 300;
        // blocked_after starts as true, the opposite of what is expected, so a probe that did not
        // run fails the test instead of passing it.
        bool blocked_next_frame = false, blocked_after = true;
        At(open_frame + 1, [&] { blocked_next_frame = map_input_blocked(); });
        At(settled, [&] { blocked_after = map_input_blocked(); });
        bool music = false;
        At(settled, [&] { music = vorn_engine::IsSoundPlaying("music_map"); });
        ASSERT_EQ(Run(settled + 1), 0);
        // Without a card the reel must start in frame 2, the very frame of the opening; with one
        // it may start no earlier than frame 4.
        if (row.card)
            EXPECT_GT(FrameOf("reel_start"), open_frame + 1) << row.origin;
        else
            EXPECT_EQ(FrameOf("reel_start"), open_frame) << row.origin;
        EXPECT_EQ(blocked_next_frame, row.card) << row.origin;
        EXPECT_FALSE(blocked_after);
        EXPECT_TRUE(music);
        EXPECT_TRUE(player_progress.is_play);
        EXPECT_EQ(CountOf("land_layer_build"), 1);
    }
}

TEST_F(MapKit, OnlyAPendingReelOfTheMapStartsAnUnknownOneIsLoggedAndTheMapStaysUsable) {
    struct row {
        const char* reel;
        int started;
        int logged;
    };
    // r_menu exists but belongs to another area, so it is passed over without a log line;
    // r_missing has no entry at all and is logged; the empty name stands for no pending reel.
    const row rows[] = {{"r_map", 1, 0}, {"r_menu", 0, 0}, {"r_missing", 0, 1}, {"", 0, 0}};
    for (const row& r : rows) {
        ResetBackend();
        AppendToScript("vorn_game.lua",
                       "a30_reel.r_map = { area = 'a3_map' }\na30_reel.r_menu = { area = 'a2_mainmenu' }");
        const std::string name = r.reel;
        OpenMap(true, from_level, [name](player_progress_record& p) { p.reel_name = name; });
        // Escape is the probe for a usable map: whatever became of the reel, it must still lead to
        // the menu.
        Release(shown_frame, platform::HGEK_ESCAPE);
        int kind = -1;
        TransitionAt(shown_frame + 4, &kind);
        // A started reel without actions ends at once and gives the map its input back.
        ASSERT_EQ(Run(shown_frame + 5), 0);
        EXPECT_EQ(CountOf("reel_start"), r.started) << r.reel;
        EXPECT_EQ(LogLinesWith("reel [r_missing] not found"), r.logged);
        EXPECT_EQ(kind, transition_map_to_menu) << r.reel;
    }
}

// One state of the map with what Escape, the play button and a slot click must each do in it;
// restriction goes into reel_state.a3_forb.
struct input_row {
    const char* name;
    bool reel_active;
    const char* restriction;
    bool info_window;
    int escape_kind;    // -1: Escape starts nothing
    int play_kind;      // -1: the play button starts nothing
    bool slot_opens;    // a click on an incomplete slot opens the info window
};

TEST_F(MapKit, BlocksReelModesAndTheInfoWindowDecideWhatTakesInput) {
    const int menu = transition_map_to_menu, level = transition_map_to_level;
    const input_row rows[] = {
        {"free", false, "", false, menu, level, true},
        {"reel all", true, "all", false, -1, -1, false},
        {"reel play", true, "play", false, -1, level, false},
        {"reel other", true, "none", false, menu, level, true},
        // Escape and the click close the window, not the map.
        {"info window", false, "", true, -1, -1, false},
    };
    enum action { escape, play, slot };
    for (const input_row& row : rows) {
        // Each action gets a run of its own, because a transition started by one would swallow the
        // input of the next.
        for (action a : {escape, play, slot}) {
            // A click on a slot under the window only closes the window.
            if (row.info_window && a == slot) continue;
            ResetBackend();
            WithTasks();
            // Three places are filled with tasks 0, 1 and 2 and the last is empty. Slot element
            // names count from 1, so a3_slot_2 is the second place, holding task 1.
            OpenMap(false, from_level, [](player_progress_record& p) { p.res_id = {0, 1, 2, -1}; });
            // The state is forced a frame after the opening, which itself runs as an ordinary one,
            // and long before the input arrives at shown_frame.
            At(open_frame + 1, [row] {
                reel_state.reel_active = row.reel_active;
                reel_state.a3_forb = row.restriction;
                if (row.info_window) resinfo_window_open(0);
            });
            if (a == escape) Release(shown_frame, platform::HGEK_ESCAPE);
            if (a == play) ClickElement(shown_frame, "a3_play");
            if (a == slot) ClickZone(shown_frame, "a3_map", "a3_slot_2");
            // The start value differs from -1, so a transition probe that did not run fails even
            // in the rows that expect no transition.
            int kind = -2;
            bool info_up = false;
            TransitionAt(shown_frame + 5, &kind);
            At(shown_frame + 4, [&] { info_up = resinfo_window_up(); });
            ASSERT_EQ(Run(shown_frame + 6), 0);
            // A slot click must not start a transition in any row, hence the -1. For "reel play"
            // the three actions give -1 for Escape, the level for play and -1 for the slot.
            const int expected = a == escape ? row.escape_kind : a == play ? row.play_kind : -1;
            EXPECT_EQ(kind, expected) << row.name << " action " << a;
            if (a == slot) {
                EXPECT_EQ(info_up, row.slot_opens) << row.name;
            }
        }
    }
}

TEST_F(MapKit, TheInfoWindowShowsTheGiverAndClosesOnEscapeBeforeTheMapTakesInputAgain) {
    WithTasks();
    OpenMap(false, from_level, [](player_progress_record& p) { p.res_id = {0, 1, -1, -1}; });
    ClickZone(shown_frame, "a3_map", "a3_slot_1");
    bool opened = false, reel_sound = false;
    At(shown_frame + 4, [&] {
        opened = resinfo_window_up();
        reel_sound = vorn_engine::IsSoundPlaying("m_reel");
    });
    // At 16 ms a frame the 350 ms closing takes about 22 frames: 4 frames after this Escape the
    // window must still be up, 30 frames after it must be gone. The second Escape comes 2 frames
    // later and so meets the map alone.
    Release(shown_frame + 10, platform::HGEK_ESCAPE);
    bool closing_still_up = false, closed = false;
    At(shown_frame + 14, [&] { closing_still_up = resinfo_window_up(); });
    At(shown_frame + 40, [&] { closed = !resinfo_window_up(); });
    Release(shown_frame + 42, platform::HGEK_ESCAPE);
    int kind = -1;
    TransitionAt(shown_frame + 46, &kind);
    ASSERT_EQ(Run(shown_frame + 47), 0);
    EXPECT_TRUE(opened);
    EXPECT_TRUE(reel_sound);
    EXPECT_TRUE(closing_still_up) << "the window closes over 350 ms";
    EXPECT_TRUE(closed);
    EXPECT_EQ(kind, transition_map_to_menu) << "then Escape is the map's again";
}

TEST_F(MapKit, ATransitionOnItsWayTakesAllInput) {
    OpenMap(false, from_level);
    // The transition is started directly, and the click comes one frame later while it is under
    // way. A click that got through would show as a level_launch or as another transition kind.
    At(shown_frame, [] { start_transition(transition_map_to_menu); });
    ClickElement(shown_frame + 1, "a3_play");
    int kind = -1;
    TransitionAt(shown_frame + 5, &kind);
    ASSERT_EQ(Run(shown_frame + 6), 0);
    EXPECT_EQ(kind, transition_map_to_menu);
    EXPECT_EQ(CountOf("level_launch"), 0);
}

TEST_F(MapKit, ViewModeOpensAfterTheMouseRestsAOnePixelJitterIsRestAndAReelStopsIt) {
    struct row {
        int step;
        bool reel;
        bool opens;
    };
    // step is the jitter in pixels: 1 still counts as rest, 2 does not. The third row repeats the
    // harmless jitter with a reel active, so the reel alone must keep the view mode shut.
    const row rows[] = {{1, false, true}, {2, false, false}, {1, true, false}};
    for (const row& r : rows) {
        ResetBackend();
        // The wait is cut short so that it can run out within the jitter below.
        AppendToScript("vorn_game.lua", "a3_map.idle_time = 500");
        OpenMap(false, from_level);
        window_->MouseMove(open_frame + 1, 600, 500);
        if (r.reel) At(open_frame + 2, [] { reel_state.reel_active = true; });
        // The mouse moves every 10 frames, swinging between 600 + step and 600: frame 12 gives 601
        // for a step of 1, frame 22 gives 600. Moves this close together keep restarting the wait
        // if they count as moves.
        for (int frame = open_frame + 10; frame < open_frame + 2 * second; frame += 10)
            window_->MouseMove(frame, 600.0f + static_cast<float>((frame / 10) % 2 * r.step), 500);
        bool blocked = false;
        At(open_frame + 2 * second - 1, [&] { blocked = map_input_blocked(); });
        // This lies about 40 pixels from the jitter on both axes, well over the one pixel that is
        // ignored.
        window_->MouseMove(open_frame + 2 * second, 640, 540);
        bool unblocked_by_move = false;
        At(open_frame + 2 * second + 3, [&] { unblocked_by_move = !map_input_blocked(); });
        ASSERT_EQ(Run(open_frame + 2 * second + 4), 0);
        EXPECT_EQ(CountOf("A31_Open by idle"), r.opens ? 1 : 0) << r.step;
        EXPECT_EQ(blocked, r.opens);
        EXPECT_TRUE(unblocked_by_move) << "a move of over a pixel ends the view mode";
    }
}

TEST_F(MapKit, PlayLaunchesTheChosenLevelOrMiniGameAndStopsARunningReelFirst) {
    struct row {
        const char* mode;
        bool reel;
        int kind;
    };
    const row rows[] = {
        {"normal", false, transition_map_to_level},
        {"p_mosaic", false, transition_map_to_minigame},
        {"p_crash", true, transition_map_to_minigame},
        {"normal", true, transition_map_to_level},
    };
    for (const row& r : rows) {
        ResetBackend();
        // Appended script lines stay for later rows, so every row writes the mode anew, "normal"
        // included.
        AppendToScript("vorn_game.lua", std::string("levels_mode." + level_names::full + " = { name = '") + r.mode + "' }");
        // The level index counts from 0, so 1 picks the second level, the one whose mode was set
        // above.
        OpenMap(false, from_level, [](player_progress_record& p) { p.level_common = 1; });
        if (r.reel)
            At(open_frame + 1, [] {
                // The running reel is faked by opening its screen and setting its state by hand.
                // The "play" restriction lets the play button through while the reel holds back
                // other input.
                screen_open(screen_reel);
                reel_state.reel_active = true;
                reel_state.a3_forb = "play";
            });
        ClickElement(shown_frame, "a3_play");
        int kind = -1;
        TransitionAt(shown_frame + 5, &kind);
        ASSERT_EQ(Run(shown_frame + 6), 0);
        EXPECT_EQ(kind, r.kind) << r.mode;
        EXPECT_EQ(level_name, level_names::full);
        // The launch must stop a running reel exactly once and must not call the stop when none
        // runs; either way the reel screen is closed afterwards.
        EXPECT_EQ(CountOf("reel_stop"), r.reel ? 1 : 0);
        EXPECT_EQ(screen_is_active(screen_reel), false);
    }
}

TEST_F(MapKit, BrokenDataGivesAWorkingMap) {
    // data goes to the game script and engine_data to the engine script; a null logged means the
    // log is not checked.
    struct row {
        const char* name;
        std::string data;
        std::string engine_data;
        int chapter;
        int task_count;
        const char* logged;
    };
    // 25 tasks are built in a Lua loop, five more than the 20 the map is expected to keep.
    std::string many = "a3_map.res_data[1] = {}\nfor i = 1, 25 do a3_map.res_data[1][i] = "
                       "{ name = 'n' .. i, need = i, icon = 'mg1', pers = 'elder' } end";
    // Order matters, as changes pile up: the play button stays gone in the later rows, and the row
    // without res_data has to be last, since assigning res_data[1] after it would index nil.
    const row rows[] = {
        // The scripts keep what a row adds for the rows after it.
        {"no play button", "", "GUI.a3_play = nil", 0, 5, "gui element [a3_play] not found"},
        {"more than 20 tasks", many, "", 0, 20, nullptr},
        // Clamped to the last chapter, whose five tasks show, not the first's four.
        {"chapter out of range", four_tasks, "", 9, 5, "map: chapter 9 out of 0..6, clamped"},
        {"no res_data", "a3_map.res_data = nil", "", 0, 0, nullptr},
    };
    for (const row& r : rows) {
        ResetBackend();
        AppendToScript("vorn_game.lua", r.data);
        AppendToScript("vorn_engine.lua", r.engine_data);
        const int chapter = r.chapter;
        OpenMap(false, from_level, [chapter](player_progress_record& p) {
            p.chapter = chapter;
            // The profile names tasks 0 and 1 in every row, so in the last one it points at tasks
            // that no longer exist.
            p.res_id = {0, 1, -1, -1};
        });
        // Escape serves as the probe because the play button is missing.
        Release(shown_frame, platform::HGEK_ESCAPE);
        int kind = -1;
        TransitionAt(shown_frame + 4, &kind);
        ASSERT_EQ(Run(shown_frame + 5), 0) << r.name;
        EXPECT_EQ(map_task_count(), r.task_count) << r.name;
        if (r.logged) {
            EXPECT_GE(LogLinesWith(r.logged), 1) << r.name;
        }
        EXPECT_EQ(kind, transition_map_to_menu) << r.name;
    }
}

TEST_F(MapKit, ASecondVisitStillDrawsThePanelsAndSlotsWithTheirArt) {
    WithTasks();
    OpenMap(false, from_level, [](player_progress_record& p) { p.res_id = {0, -1, -1, -1}; });
    At(shown_frame, [] { start_transition(transition_map_to_menu); });
    // Each transition gets 200 frames, about 3 seconds, to finish before the next step.
    At(shown_frame + 200, [] { start_transition(transition_menu_to_map); });
    const int second_visit = shown_frame + 400;
    ASSERT_EQ(Run(second_visit + 1), 0);
    // A slide may end a hair off its end point.
    const auto textured_at = [this](int frame, float x, float y) {
        // A quad counts when its first corner is within half a pixel of the point and it carries a
        // texture, so a panel drawn without its art is not found.
        for (const platform::RecordedQuad& q : graphics_->Quads())
            if (q.frame == frame && std::fabs(q.quad.v[0].x - x) < 0.5f && std::fabs(q.quad.v[0].y - y) < 0.5f &&
                q.quad.tex)
                return true;
        return false;
    };
    // The last frame before leaving is the baseline: the same three places must hold art on both
    // visits.
    for (int frame : {shown_frame - 1, second_visit}) {
        EXPECT_TRUE(textured_at(frame, 70, 14)) << "the first slot, frame " << frame;
        EXPECT_TRUE(textured_at(frame, 0, 685)) << "the menu panel, frame " << frame;
        EXPECT_TRUE(textured_at(frame, 780, 635)) << "the play panel, frame " << frame;
    }
}

TEST_F(MapKit, TheMainMenusPlayOpensTheMapAndEscapeLeadsBack) {
    WithPlayer(1, "Mira");
    // The program starts in the main menu here, so the map is reached through the real button and
    // transition and not by a direct A3_Open.
    StartOn(open_frame, [] { A2_Open(-1); });
    ClickElement(70, "a2_play");
    bool on_map = false, music = false;
    // Both screens are tested, here and on the way back, so a transition that leaves the old
    // screen active fails as well.
    At(260, [&] {
        on_map = screen_is_active(screen_map) && !screen_is_active(screen_main_menu);
        music = vorn_engine::IsSoundPlaying("music_map");
    });
    Release(270, platform::HGEK_ESCAPE);
    bool back = false;
    At(450, [&] { back = screen_is_active(screen_main_menu) && !screen_is_active(screen_map); });
    ASSERT_EQ(Run(451), 0);
    EXPECT_TRUE(on_map);
    EXPECT_TRUE(music);
    EXPECT_TRUE(back);
    // Leaving the map must close its land layer, and do so once.
    EXPECT_EQ(CountOf("land_layer_close"), 1);
}

}  // namespace
