// The story reel player in the whole program: a reel plays over the map from its opening, and
// is read back by its state, the recorded calls of the land and the other screens, and the
// engine log.
#include "map_kit.h"

#include "key_sets.h"
#include "main_menu.h"
#include "land_layer.h"
#include "reel_window.h"
#include "transition_kinds.h"

#include <string>
#include <vector>

namespace {

using map_test::MapKit;

using map_test::from_level;

// A window that waits for a signal and has no button: it holds the reel where it stands.
const char* const hold = "{ type = 'win_empty', ttime = -2, win_node = 'a30_dwin_s1', text_node = 'nt_a3_resinfo_text' }";

// Builds the script text of one window action. The names and places of all three buttons go into
// every window, so the one helper serves win_ok, win_yes_no and win_empty alike. `extra` is
// written last: a test can add keys such as yes_goto, or repeat ok_name, counting on the later
// entry to win.
std::string win(const std::string& type, int ttime, const std::string& extra = std::string()) {
    return "{ type = '" + type + "', ttime = " + std::to_string(ttime) +
           ", win_node = 'a30_dwin_s1', text_node = 'nt_a3_resinfo_text', face = 'elder', data = 'c1_welcome', "
           "pos = { 512, 400 }, arrow_name = 'a30_arrow_up', arrow_pos = { 170, 115 }, ok_name = 'a30_ok_s1', "
           "yes_name = 'a30_yes_s1', no_name = 'a30_no_s1'" +
           (extra.empty() ? std::string() : ", " + extra) + " }";
}

// Opens the map with extra reels written into the game script, and adds the land's own calls to
// the recorded list so that they can be counted and placed by frame like those of the screens.
class ReelTest : public MapKit {
protected:
    void SetUp() override {
        MapKit::SetUp();
        // Each land call is stamped with the number of frames run so far, which lets a test ask in
        // which frame it came. The hook captures this fixture, so it must not outlive it.
        land_op_watch = [this](const char* call) { calls_.push_back({window_->FramesRun(), call}); };
    }
    void TearDown() override {
        // Cleared before the base tears the map down, so that a land call made during or after
        // that cannot reach a fixture on its way out.
        land_op_watch.clear();
        MapKit::TearDown();
    }

    // The reel "t" of these actions plays over the map from open_frame.
    void PlayOverMap(const std::string& actions, const std::string& more_reels = std::string()) {
        // The script text has to be in place before the map opens and reads the reel. `more_reels`
        // follows on a line of its own, as a separate assignment.
        AppendToScript("vorn_game.lua",
                       "a30_reel.t = { area = 'a3_map', actions = { " + actions + " } }\n" + more_reels);
        // The reel is not started here: its name is left pending in the profile, and the opening
        // map takes it from there.
        OpenMap(true, from_level, [](player_progress_record& p) { p.reel_name = "t"; });
    }

    // The reel "t" of these actions, started by name a frame after the map opened with no reel
    // pending: its end starts nothing.
    void StartOverMap(const std::string& actions) {
        AppendToScript("vorn_game.lua", "a30_reel.t = { area = 'a3_map', actions = { " + actions + " } }");
        OpenMap(true, from_level);
        // The start waits one frame so that the map is already open. As no name is pending in the
        // profile, a test sees only what this reel does.
        At(open_frame + 1, [] { reel_start("t"); });
    }

    // The reel's current index at every frame from `from` to `to` (before the frame runs).
    void TraceIndex(int from, int to, std::vector<int>* trace) {
        // One probe per frame, `to` excluded, so entry i belongs to frame from + i. A reel that is
        // not running gives -1, which keeps its leftover index from being taken for a live one.
        // The probes write through the pointer during Run, so the trace must live until Run
        // returns.
        for (int f = from; f < to; ++f) At(f, [trace] { trace->push_back(reel_state.running ? reel_state.index : -1); });
    }

    // The first frame, from `from` on, at whose start the index is `index`; -1 for none.
    static int FrameOfIndex(const std::vector<int>& trace, int from, int index) {
        // The position in the trace is turned back into a frame: with from = 100 and a trace of 0,
        // 0, 1, index 1 is found at frame 102.
        for (size_t i = 0; i < trace.size(); ++i)
            if (trace[i] == index) return from + static_cast<int>(i);
        return -1;
    }
};

// The rows pair what the script says with what is loaded. A missing time or a 0 gives way to the
// type's default, a fraction is cut towards zero (2.9 to 2, -1.5 to -1), and the negative wait
// codes stay, except that bubble_add turns -1 into 500 while bubble_del keeps it.
TEST_F(ReelTest, LoadingGivesEachTypeItsDefaultTimeAndKeepsTheWaitCodes) {
    struct row {
        const char* action;
        int ttime;
    };
    // The content's defaults: res_new 600, res_add 400, res_del 400, lp 500, fm 700.
    const row rows[] = {
        {"{ type = 'res_new' }", 600},
        {"{ type = 'res_add', ttime = 0 }", 400},
        {"{ type = 'res_add', ttime = 1 }", 1},
        {"{ type = 'res_del', ttime = 2.9 }", 2},
        {"{ type = 'lp_add' }", 500},
        {"{ type = 'lp_del' }", 500},
        {"{ type = 'fm_add' }", 700},
        {"{ type = 'fm_del' }", 700},
        {"{ type = 'bubble_add', ttime = -1 }", 500},
        {"{ type = 'bubble_del', ttime = -1 }", -1},
        {"{ type = 'click', ttime = -10 }", -10},
        {"{ type = 'feat_event' }", 0},
        {"{ type = 'lp_add', ttime = -2 }", -2},
        {"{ ttime = -1.5 }", -1},
    };
    // The hold goes first so that the reel stands at action 0 and none of the actions under test
    // runs, and perhaps changes its time, before it is read.
    std::string actions = hold;
    for (const row& r : rows) actions += std::string(", ") + r.action;
    PlayOverMap(actions);
    std::vector<int> loaded;
    int count = 0;
    At(open_frame + 1, [&] {
        count = reel_state.count;
        // Starts at 1 to skip the hold, which makes loaded[i] the time of rows[i].
        for (int i = 1; i < reel_state.count; ++i) loaded.push_back(reel_state.actions[static_cast<size_t>(i)].ttime);
    });
    ASSERT_EQ(Run(open_frame + 2), 0);
    // The 14 rows and the hold make 15. This has to stop the test on a mismatch, because the loop
    // below indexes `loaded` by the rows.
    ASSERT_EQ(count, static_cast<int>(std::size(rows)) + 1);
    for (size_t i = 0; i < std::size(rows); ++i) EXPECT_EQ(loaded[i], rows[i].ttime) << rows[i].action;
}

// The action records are reused from one load to the next. The second reel's num = 9 is not read
// for its type, so the 5 of the first stays, while data is emptied although the second reel gives
// 'y'.
TEST_F(ReelTest, EachTypeReadsOnlyItsOwnKeysTheRestStayFromTheEarlierLoad) {
    AppendToScript("vorn_game.lua",
                   "a30_reel.first = { area = 'x', actions = { { type = 'temple_event', data = 'show', num = 5, "
                   "ttime = -2 } } }\n"
                   "a30_reel.second = { area = 'x', actions = { { type = 'res_new', res_id = 3, num = 9, data = 'y', "
                   "ttime = -2 } } }");
    reel_action after_first, after_second;
    OpenMap(true, from_level);
    At(open_frame + 1, [&] {
        reel_start("first");
        // Copied at once, since the next start loads into the same slot.
        after_first = reel_state.actions[0];
        reel_start("second");
        after_second = reel_state.actions[0];
    });
    ASSERT_EQ(Run(open_frame + 2), 0);
    EXPECT_EQ(after_first.data, "show");
    EXPECT_EQ(after_first.num, 5);
    EXPECT_EQ(after_second.type, "res_new");
    EXPECT_EQ(after_second.res_id, 3);
    EXPECT_EQ(after_second.data, "") << "cleared for every action";
    EXPECT_EQ(after_second.num, 5) << "not a key of res_new";
    EXPECT_EQ(reel_state.area, "x");
}

TEST_F(ReelTest, OnlyTheFirstHundredActionsLoadAndTheReelThenEnds) {
    std::string actions;
    // With no time of its own each action takes one frame, so the hundred that load are through
    // about a hundred frames after the start, within the 120 that are run.
    for (int i = 0; i < 150; ++i) actions += std::string(i ? ", " : "") + "{ type = 'feat_event', event_num = 1 }";
    StartOverMap(actions);
    int count = 0;
    // Read a frame after the start, while the reel is still running.
    At(open_frame + 2, [&] { count = reel_state.count; });
    ASSERT_EQ(Run(open_frame + 120), 0);
    EXPECT_EQ(count, 100);
    EXPECT_EQ(CountOf("land_feature_event"), 100);
    EXPECT_FALSE(reel_state.reel_active);
    EXPECT_FALSE(screen_is_active(screen_reel));
}

TEST_F(ReelTest, WithTipsOffTheFirstChapterStartPlaysItsNoTipsTwin) {
    for (const bool tips : {true, false}) {
        ResetBackend();
        OpenMap(true, from_level, [tips](player_progress_record& p) { p.is_show_tips = tips; });
        std::string name;
        At(open_frame + 1, [&] {
            // The swap to the twin happens inside reel_start, so the name can be read straight
            // after the call.
            reel_start("e1_start");
            name = reel_state.reel_name;
        });
        ASSERT_EQ(Run(open_frame + 2), 0);
        EXPECT_EQ(name, tips ? "e1_start" : "e1_start_no_tips");
    }
}

TEST_F(ReelTest, ActionsOfTimeZeroRunOneAFrameAndCallTheLandAndTheTasks) {
    // Types with a default time of their own take 1 ms: their 0 would become the default.
    PlayOverMap("{ type = 'a3_forb', data = 'all' }, { type = 'lp_add', ttime = 1 }, { type = 'lp_add', ttime = 1 }, "
                "{ type = 'lp_del', ttime = 1 }, { type = 'fm_add', ttime = 1 }, { type = 'fm_del', ttime = 1 }, "
                "{ type = 'bubble_add' }, { type = 'bubble_del' }, { type = 'feat_event' }, "
                "{ type = 'res_new', res_id = 0, ttime = 1 }, " + std::string(hold));
    ASSERT_EQ(Run(open_frame + 20), 0);
    // The first action runs as the reel starts, each later one in the frame after the one before.
    const char* const calls[] = {"land_lp_add", "land_lp_add", "land_lp_del", "land_fm_add",
                                 "land_fm_del", "land_bubble_add", "land_bubble_del", "land_feature_event"};
    // calls[i] belongs to action i + 1, because a3_forb in front makes none of these calls. It
    // shares the opening frame with the first lp_add, so calls[0] is due in open_frame and
    // land_feature_event, calls[7], seven frames later.
    for (size_t i = 0; i < std::size(calls); ++i)
        EXPECT_EQ(CallsIn(open_frame + static_cast<int>(i), std::string(calls[i])).size(), 1u) << calls[i] << " " << i;
    EXPECT_EQ(map_slot_at(map_place_slot(0)).task, 0) << "res_new filled the first place";
    // Actions 0 to 9 are done, and the reel stands at the hold behind them.
    EXPECT_EQ(reel_state.index, 10);
}

// `release_ms` counts from the opening of the map, and `ends` tells whether that release ends the
// wait.
struct click_row {
    int ttime;
    int key;
    int release_ms;
    bool ends;
};

TEST_F(ReelTest, AClickWaitIgnoresReleasesBeforeItsHoldAndEndsOnALaterOneEscapeAsTheLeftButton) {
    // The rows close in on the hold time from both sides: for -1 it lies between 400 and 600 ms,
    // for -10 between 900 and 1100 ms.
    const click_row rows[] = {
        {-1, platform::HGEK_LBUTTON, 400, false}, {-1, platform::HGEK_LBUTTON, 600, true},
        {-1, platform::HGEK_ESCAPE, 400, false},  {-1, platform::HGEK_ESCAPE, 600, true},
        {-10, platform::HGEK_LBUTTON, 900, false}, {-10, platform::HGEK_LBUTTON, 1100, true},
        {-10, platform::HGEK_ESCAPE, 1100, true},
    };
    for (const click_row& r : rows) {
        ResetBackend();
        PlayOverMap("{ type = 'click', data = 'a30_click_centre', ttime = " + std::to_string(r.ttime) + " }, " + hold);
        // Multiplied before dividing, as these are integers: 600 / 1000 on its own would be 0 and
        // put the release on the opening frame.
        const int release = open_frame + r.release_ms * second / 1000;
        Release(release, r.key);
        // 99 is neither a wait code used here nor the 0 of an ended wait, so a probe that did not
        // run cannot pass.
        int ttime_after = 99;
        bool closing = false;
        At(release + 2, [&] { ttime_after = reel_state.actions[0].ttime; });
        At(release + 3, [&] { closing = reel_state.closing; });
        std::vector<int> trace;
        TraceIndex(release, release + second, &trace);
        ASSERT_EQ(Run(release + second), 0);
        // An ended wait is marked by writing 0 over the action's time. An ignored release leaves
        // the code as it was, and the reel goes on waiting.
        EXPECT_EQ(ttime_after, r.ends ? 0 : r.ttime) << r.ttime << " " << r.release_ms;
        EXPECT_EQ(closing, r.ends) << r.release_ms;
        EXPECT_EQ(FrameOfIndex(trace, release, 1) > 0, r.ends) << "the prompt's closing fx ends, then the next action";
    }
}

// `answer` is what the reel state holds after the click, 0 for yes and 1 for no, and `next` is the
// index the reel must move to.
struct signal_row {
    const char* button;
    int answer;
    int next;
};

TEST_F(ReelTest, OkYesAndNoStartTheClosingInTheSameFrameAndTheAnswerSteersTheJump) {
    const signal_row rows[] = {{"a30_ok_s1", reel_no_answer, 1}, {"a30_yes_s1", 0, 2}, {"a30_no_s1", 1, 3}};
    for (const signal_row& r : rows) {
        ResetBackend();
        // OK has no jump and goes on to 1, yes jumps to 2 and no to 3. A hold stands at each of
        // these, so every button ends at an index of its own and stays there for the trace to
        // find.
        const std::string window = std::string(r.button) == "a30_ok_s1" ? win("win_ok", -2)
                                                                        : win("win_yes_no", -2, "yes_goto = 2, no_goto = 3");
        PlayOverMap(window + ", " + hold + ", " + hold + ", " + hold);
        const int click = shown_frame;
        ClickElement(click, r.button);
        // The release lands in click + 3.
        bool closing_before = true, closing_after = false;
        int answer = -5;
        At(click + 3, [&] { closing_before = reel_state.closing; });
        At(click + 4, [&] {
            closing_after = reel_state.closing;
            answer = reel_state.answer;
        });
        std::vector<int> trace;
        TraceIndex(click + 4, click + 4 + second, &trace);
        ASSERT_EQ(Run(click + 4 + second), 0);
        EXPECT_FALSE(closing_before) << r.button;
        EXPECT_TRUE(closing_after) << r.button;
        EXPECT_EQ(answer, r.answer) << r.button;
        // A move that never came gives -1, which fails the lower bound below.
        const int moved = FrameOfIndex(trace, click + 4, r.next);
        // The window's closing fx (300 ms) holds the reel until it has finished.
        EXPECT_GT(moved, click + 4 + 300 * second / 1000 - 2) << r.button;
        EXPECT_LT(moved, click + 4 + second) << r.button;
    }
}

TEST_F(ReelTest, ATimedWindowClosesAfterItsTimeAndItsOkDoesNothing) {
    PlayOverMap(win("win_ok", 1000) + ", " + hold);
    // Clicked well inside the window's second. Had the button worked, the closing would already
    // show at frame 40, where the first probe looks.
    ClickElement(open_frame + 20, "a30_ok_s1");
    bool closing_early = true, closing_late = false;
    At(open_frame + 40, [&] { closing_early = reel_state.closing; });
    At(open_frame + 1000 * second / 1000 + 3, [&] { closing_late = reel_state.closing; });
    ASSERT_EQ(Run(open_frame + 2 * second), 0);
    EXPECT_FALSE(closing_early);
    EXPECT_TRUE(closing_late);
    EXPECT_EQ(reel_state.index, 1);
}

TEST_F(ReelTest, AnAnsweredWaitStaysUsedUpWhenAJumpComesBack) {
    // 0: OK window; 1: yes/no jumping back to 0 on yes; 2: hold.
    PlayOverMap(win("win_ok", -2) + ", " + win("win_yes_no", -2, "yes_goto = 0, no_goto = 2") + ", " + hold);
    ClickElement(shown_frame, "a30_ok_s1");
    // A second after the first click the OK window has closed and the yes/no window is the one
    // that gets this click.
    ClickElement(shown_frame + second, "a30_yes_s1");
    std::vector<int> trace;
    const int from = shown_frame + second + 3;
    // The trace starts as the yes is released, with the reel at 1. An index of 0 found in it is
    // therefore the jump back and not the reel's first pass.
    TraceIndex(from, from + 2 * second, &trace);
    ASSERT_EQ(Run(from + 2 * second), 0);
    const int back = FrameOfIndex(trace, from, 0);
    ASSERT_GT(back, 0);
    // The 0 written when OK was clicked is still there: a jump moves the index and does not load
    // the actions again.
    EXPECT_EQ(reel_state.actions[0].ttime, 0);
    // Shown again, the window starts closing at the next frame step and the reel goes on to
    // the yes/no, whose used-up wait lets it go on to the hold.
    EXPECT_EQ(reel_state.index, 2);
}

TEST_F(ReelTest, TheHeroWindowHoldsTheReelUntilItsLeaveEndsAndTheTempleResumesAtOnce) {
    // The hero is action 1, the temple action 2 and the hold action 3. The feat_event in front
    // takes no time, so the hero still opens in the map's opening frame.
    PlayOverMap("{ type = 'feat_event' }, { type = 'a3_open_hero', face = 'h01_ger', data = 'a6_h01_ger', ttime = -2 }, "
                "{ type = 'temple_event', data = 'statue_upgrade', num = 9, ttime = -2 }, " + std::string(hold));
    // The back button is in after about three seconds; Escape then sends the hero off.
    const int escape = open_frame + 4 * second;
    Release(escape, platform::HGEK_ESCAPE);
    std::vector<int> trace;
    TraceIndex(open_frame, escape + 3 * second, &trace);
    int index_before_escape = -1;
    At(escape, [&] { index_before_escape = reel_state.index; });
    ASSERT_EQ(Run(escape + 3 * second), 0);
    EXPECT_EQ(FrameOf("A6_Open"), open_frame);
    EXPECT_EQ(index_before_escape, 1) << "the reel waits for the hero";
    // The leave sequence takes about 2.4 s; its end resumes the reel, and the temple, which
    // refuses a statue out of range, resumes it again in the frame after.
    const int resumed = FrameOfIndex(trace, open_frame, 2);
    EXPECT_GT(resumed, escape + 2 * second);
    // The reel stands at the temple action for a single frame, although its time is the wait code
    // -2.
    EXPECT_EQ(FrameOfIndex(trace, open_frame, 3), resumed + 1);
    // One resume comes from the hero's leave and one from the temple's refusal.
    EXPECT_EQ(CountOf("reel_resume"), 2);
    EXPECT_EQ(CountOf("temple_run_event"), 1);
    EXPECT_FALSE(screen_is_active(screen_hero_window));
}

TEST_F(ReelTest, TheNewPlayerWindowsResumeTheReel) {
    // Without a placeholder profile the name window resumes the reel at once.
    PlayOverMap("{ type = 'new_player', ttime = -2 }, " + std::string(hold));
    ASSERT_EQ(Run(open_frame + 3), 0);
    EXPECT_EQ(FrameOf("A16_Open"), open_frame);
    // The resume comes in the very frame the window opens, so the wait is over without any input.
    EXPECT_EQ(FrameOf("reel_resume"), open_frame);
    EXPECT_EQ(reel_state.index, 1);
}

TEST_F(ReelTest, ANaturalEndChainsToThePendingReelAndSavesTheLand) {
    // The 'reel' action only leaves 'u' pending, and it is the end of t that starts it.
    PlayOverMap("{ type = 'reel', data = 'u' }",
                "a30_reel.u = { area = 'a3_map', actions = { " + std::string(hold) + " } }");
    ASSERT_EQ(Run(open_frame + 5), 0);
    EXPECT_EQ(CountOf("reel_start"), 2);
    EXPECT_EQ(reel_state.reel_name, "u");
    EXPECT_TRUE(reel_state.reel_active);
    // Saved once, by the end of t. The second reel stands at its hold and has not ended.
    EXPECT_EQ(CountOf("land_state_save"), 1);
}

// `restriction` is the data of the a3_forb action that opens the reel, and `saves` tells whether
// leaving by this route saves the land.
struct stop_row {
    const char* route;
    const char* restriction;
    int transition;
    bool saves;
};

TEST_F(ReelTest, AStopFromOutsideTakesTheNextReelAndSavesTheLandButStartsNothing) {
    const stop_row rows[] = {
        {"play", "play", transition_map_to_level, true},
        {"menu", "none", transition_map_to_menu, true},
        {"escape", "none", transition_map_to_menu, true},
        {"main_menu_play", "play", transition_menu_to_map, false},
    };
    for (const stop_row& r : rows) {
        ResetBackend();
        const std::string route = r.route;
        // The reel is stopped at the hold, before either 'reel' action has run. The stop has to
        // look ahead for the next one and take the first, so 'u' and not 'v' must end up in the
        // profile.
        const std::string actions = "{ type = 'a3_forb', data = '" + std::string(r.restriction) + "' }, " + hold +
                                    ", { type = 'reel', data = 'u' }, { type = 'reel', data = 'v' }";
        const std::string area = route == "main_menu_play" ? "a2_mainmenu" : "a3_map";
        AppendToScript("vorn_game.lua", "a30_reel.t = { area = '" + area + "', actions = { " + actions +
                                            " } }\na30_reel.u = { area = '" + area + "', actions = { " + hold +
                                            " } }");
        WithPlayer(1, "Mira", [](player_progress_record& p) {
            p.chapter = 0;
            p.level_common = 3;
            p.reel_name = "t";
        });
        if (route == "main_menu_play") {
            StartOn(open_frame, [] {
                A2_Open(3);
            });
        } else {
            StartOn(open_frame, [] { A3_Open(true, from_level); });
        }
        const int act = shown_frame;
        if (route == "play") ClickElement(act, "a3_play");
        if (route == "menu") ClickElement(act, "a3_menu");
        // Released two frames into the act, so that Escape, like the clicks, has taken effect by
        // the probe at act + 4.
        if (route == "escape") Release(act + 2, platform::HGEK_ESCAPE);
        if (route == "main_menu_play") ClickElement(act, "a2_play");
        int kind = -1;
        bool active = true;
        At(act + 4, [&] {
            kind = transition_kind();
            active = screen_is_active(screen_reel);
        });
        ASSERT_EQ(Run(act + 5), 0);
        EXPECT_EQ(CountOf("reel_stop"), 1) << r.route;
        EXPECT_EQ(kind, r.transition) << r.route;
        EXPECT_FALSE(active) << r.route;
        EXPECT_EQ(player_progress.reel_name, "u") << r.route;
        EXPECT_EQ(CountOf("land_state_save"), r.saves ? 1 : 0) << r.route;
        // The one start is that of t itself.
        EXPECT_EQ(CountOf("reel_start"), 1) << r.route << ": the next reel waits for the next return";
    }
}

TEST_F(ReelTest, WhilePlayHoldsOnlyThePlayControlsReactAndTheWindowIsDrawnOverTheMap) {
    PlayOverMap("{ type = 'a3_forb', data = 'play' }, " + win("win_empty", -2));
    Release(shown_frame, platform::HGEK_ESCAPE);
    // Comes after the Escape, so that each way out is tried on its own.
    ClickElement(shown_frame + 4, "a3_menu");
    // Starts at 5 because -1 is the passing value here, meaning no transition: a probe that did
    // not run would otherwise pass.
    int kind = 5;
    TransitionAt(shown_frame + 10, &kind);
    bool sound = false;
    SoundAt(open_frame + 1, "m_reel", &sound);
    ASSERT_EQ(Run(shown_frame + 12), 0);
    EXPECT_EQ(kind, -1) << "neither Escape nor the menu button leaves the map";
    EXPECT_TRUE(reel_state.reel_active);
    EXPECT_EQ(reel_input(), reel_input_play);
    EXPECT_TRUE(sound);
    // The window's image: the info window's 520 by 300 picture centred on (512, 400).
    EXPECT_FALSE(QuadsSpanning(shown_frame + 11, 512 - 260, 400 - 150, 512 + 260, 400 + 150).empty());
}

// An empty `reel` adds nothing to the script, which leaves the name t unknown. An empty `log`
// means that the log is not checked for that row.
struct mend_row {
    std::string name;
    std::string reel;
    std::string log;
};

TEST_F(ReelTest, BrokenReelsAreLoggedAndEndWithoutHoldingTheMap) {
    // The log numbers actions from 1, so the first one is "action 1" there and index 0 in the reel
    // state. The jump row has a hold behind its window: had the reel gone on to it instead of
    // ending, it would still be active at the probe.
    const mend_row rows[] = {
        {"unknown name", "", "reel [t] not found"},
        {"no actions", "a30_reel.t = { area = 'a3_map' }", ""},
        {"empty actions", "a30_reel.t = { area = 'a3_map', actions = {} }", ""},
        {"jump below 0",
         "a30_reel.t = { area = 'a3_map', actions = { " + win("win_yes_no", -2, "yes_goto = -3, no_goto = -3") +
             ", " + hold + " } }",
         ""},
        {"time below 0", "a30_reel.t = { area = 'a3_map', actions = { { type = 'feat_event', ttime = -5 } } }",
         "reel [t] action 1: time -5 read as 0"},
    };
    for (const mend_row& r : rows) {
        ResetBackend();
        if (!r.reel.empty()) AppendToScript("vorn_game.lua", r.reel);
        OpenMap(true, from_level);
        At(open_frame + 1, [] { reel_start("t"); });
        // Only this row has a window to answer, and either button would jump to -3.
        if (r.name == "jump below 0") ClickElement(shown_frame, "a30_no_s1");
        bool active = true;
        // Two seconds leave time for the answered window's closing fx, which holds the reel until
        // it is done.
        At(shown_frame + 2 * second, [&] { active = reel_state.reel_active || screen_is_active(screen_reel); });
        ASSERT_EQ(Run(shown_frame + 2 * second + 1), 0);
        EXPECT_FALSE(active) << r.name;
        if (!r.log.empty()) {
            EXPECT_EQ(LogLinesWith(r.log), 1) << r.name;
        }
    }
}

TEST_F(ReelTest, AWindowWithoutItsButtonLogsAndEndsItsWaitOnARelease) {
    for (const char* type : {"win_ok", "win_yes_no"}) {
        ResetBackend();
        // The repeated names replace the buttons that win() writes by ones that do not exist, so
        // there is nothing to click.
        PlayOverMap(win(type, -2, "ok_name = 'missing_ok', yes_name = 'missing_yes'") + ", " + hold);
        // With no button to press, a plain release has to end the wait, or the reel would hold the
        // map for good.
        Release(shown_frame, platform::HGEK_ESCAPE);
        ASSERT_EQ(Run(shown_frame + second), 0);
        // The cut-off name matches both missing_ok and missing_yes, so the one check serves both
        // window types.
        EXPECT_GE(LogLinesWith("button [missing_"), 1) << type;
        EXPECT_EQ(reel_state.index, 1) << type;
    }
}

TEST_F(ReelTest, UnknownPendingReelsOfTheMainMenuAreLogged) {
    WithPlayer(1, "Mira", [](player_progress_record& p) { p.reel_name = "nowhere"; });
    // Called without opening the menu, as only the lookup of the pending name matters here.
    At(open_frame, [] { A2_StartPendingReel(); });
    ASSERT_EQ(Run(open_frame + 1), 0);
    EXPECT_EQ(LogLinesWith("reel [nowhere] not found"), 1);
    // The name is turned down before reel_start is called, unlike the unknown name above, which is
    // handed to reel_start directly.
    EXPECT_EQ(CountOf("reel_start"), 0);
}

}  // namespace
