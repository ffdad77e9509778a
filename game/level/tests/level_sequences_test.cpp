// The in-level interface in the whole game: the cover set of each kind of level, the panels'
// call orders, the intro after the start window, the fail and win sequences with their
// timings, the win window's nodes and texts, its closing, the way out of each kind of level,
// the start banner of a castle level and the fireworks of a won battle.
#include "hero_hold.h"
#include "level_route.h"

#include "game_globals.h"
#include "level_interface.h"
#include "level_state.h"
#include "level_stats.h"
#include "res_flyouts.h"
#include "screen_table.h"
#include "tip_manager.h"
#include "hero_panel.h"

#include "vorn_node_factory.h"

#include <gmock/gmock.h>

#include <boost/locale/encoding_utf.hpp>

#include <cmath>
#include <set>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using level_route::completion_frames;
using level_route::transition_frames;

// Levels by their place in the chapters: the weapon level that opens the game, a gold level
// and the last chapter's battle.
struct level_entry {
    // Chapters and places both count from 0, so {6, 14} is chapter 7 and the entry behind its
    // board levels 0 to 13.
    int chapter;
    int common;
    // Picks the waits in BannerAt, which differ for a start window and a battle intro. The game
    // isn't asked, so the flag has to agree with the entry.
    bool battle;
};
const level_entry first_weapon_level{0, 0, false};
const level_entry gold_level{0, 1, false};
// Chapter 7's battle comes after its fourteen board levels.
const level_entry last_battle{6, 14, true};

// From Escape on the start window's prompt (or the battle intro's) to the banner.
const int start_window_to_banner = 16;
// Counted from the frame Escape goes down, not from its release, because BannerAt adds it to the
// press frame.
const int battle_intro_to_banner = 120;

// A test first schedules its callbacks and key presses by frame number and then plays them with
// Run. Captured locals therefore hold results only after Run, and the number given to Run has to
// be at least one more than the last scheduled frame.
class LevelSequenceTest : public level_route::LevelRouteFixture {
protected:
    // The level started from the map and its start window (or battle intro) closed by Escape
    // once its prompt shows; the frame the window calls the banner.
    int BannerAt(const level_entry& entry) {
        const int frame = StartEntry(Menu(), entry.chapter, entry.common);
        // The press waits until the prompt can take it. Every later frame in these tests is
        // counted from this press, so a change to either wait moves them all together.
        const int press = frame + (entry.battle ? level_route::battle_intro_frames : level_route::start_window_frames);
        window_->KeyDown(press, platform::HGEK_ESCAPE);
        window_->KeyUp(press + 1, platform::HGEK_ESCAPE);
        // With a press at frame 200, a board level has its banner at 216 and a battle at 320.
        return press + (entry.battle ? battle_intro_to_banner : start_window_to_banner);
    }

    // The level playable and its board at rest after the appear wave (2.8 s after the
    // banner): the frame after.
    int Playing(const level_entry& entry) { return BannerAt(entry) + 170; }

    // The ids come in slot order and are copied out, so the list stays as it was when the pool
    // moves on. Callers compare the whole list, which means one extra node fails as surely as a
    // missing one.
    static std::vector<std::string> EffectNodes() {
        std::vector<std::string> names;
        for (int i = 0; i < fx_node_pool_slots; ++i)
            if (interface_effect_pool.used[i]) names.push_back(interface_effect_pool.nodes[i]->GetId());
        return names;
    }

    // Works like EffectNodes but reads the overlay pool, which other overlays share. A caller that
    // wants one call's nodes has to empty the pool first, as the castle banner test does.
    static std::vector<std::string> OverlayNodes() {
        std::vector<std::string> names;
        for (int i = 0; i < node_instance_slots; ++i)
            if (overlay_instances.used[i]) names.push_back(overlay_instances.nodes[i]->GetId());
        return names;
    }

    // A null node gives "(none)", which matches no expected text, so a missing text shows up as a
    // readable mismatch instead of a crash.
    static std::string Text(const vorn_engine::TextNodePtr& node) {
        return node ? boost::locale::conv::utf_to_utf<char>(node->GetText()) : std::string("(none)");
    }
};

// No game runs here. The loop sets the globals the choice is made from and asks for the name
// directly, so each case has to set all of them or it would inherit values from the case before.
TEST(LevelInterfaceVariantTest, EachKindOfLevelLoadsItsCoverSet) {
    struct Case {
        const char* mode;
        bool castle;
        bool timed;
        int chapter;
        int level_common;
        const char* variant;
    };
    // An object level's suffix is its chapter plus one: chapter 2 gives _3 and chapter 0 gives _1.
    // The weapon start set needs chapter and place both 0, as (0, 1) and (1, 0) get the plain
    // weapon set. Castle puzzles and battles expect one name for both timings.
    const Case cases[] = {
        {"normal", true, true, 0, 3, "g_interface_castle_normal_timed"},
        {"normal", true, false, 0, 3, "g_interface_castle_normal_relax"},
        {"puzzle", true, true, 0, 3, "g_interface_castle_puzzle"},
        {"puzzle", true, false, 0, 3, "g_interface_castle_puzzle"},
        {"normal", false, true, 1, 3, "g_interface_normal_timed"},
        {"normal", false, false, 1, 3, "g_interface_normal_relax"},
        {"object", false, true, 2, 3, "g_interface_object_timed_3"},
        {"object", false, false, 0, 3, "g_interface_object_relax_1"},
        {"bonus", false, false, 0, 3, "g_interface_bonus"},
        {"puzzle", false, true, 0, 3, "g_interface_puzzle"},
        {"weapon", false, true, 0, 0, "g_interface_weapon_start_timed"},
        {"weapon", false, false, 0, 0, "g_interface_weapon_start_relax"},
        {"weapon", false, true, 0, 1, "g_interface_weapon_timed"},
        {"weapon", false, false, 1, 0, "g_interface_weapon_relax"},
        {"crash", false, true, 4, 2, "g_interface_crash_timed"},
        {"crash", false, false, 4, 2, "g_interface_crash_relax"},
        {"battle", false, true, 6, 2, "g_interface_battle"},
        {"battle", false, false, 6, 2, "g_interface_battle"},
        {"weapon", true, true, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + (c.castle ? " castle" : "") + (c.timed ? " timed" : " relax"));
        level_mode = c.mode;
        castle_level_flag = c.castle;
        gallery_battle_flag = false;
        level_timed = c.timed;
        player_progress.chapter = c.chapter;
        player_progress.level_common = c.level_common;
        EXPECT_EQ(level_interface_variant(), c.variant);
    }
    // There is no fixture around this test to clear up after it, and the globals would outlive it
    // holding the last case's values.
    level_state_reset();
    player_progress = player_progress_record();
}

TEST_F(LevelSequenceTest, TheIntroRevealsTheBoardAfterTheBannerAndThePanelsRunInOrder) {
    const int banner = BannerAt(first_weapon_level);
    std::string covers;
    // Each flag starts at the value its check rejects, so a callback that never ran fails the
    // test.
    bool early = true, late = false;
    At(banner + 1, [&] { covers = hover_covers.name; });
    // The board becomes playable 1.8 s after the banner.
    At(banner + 100, [&] { early = level_play_enabled || level_interface.intro_running == false; });
    // At 16 ms a frame, 1.8 s ends after about 112 frames. Frame 100 (1.6 s) must still find the
    // board closed and frame 120 (1.92 s) must find it open.
    At(banner + 120, [&] { late = level_play_enabled && !level_interface.intro_running && field_shown; });
    ASSERT_EQ(Run(banner + 121), 0);
    // Both timings pass, since this test doesn't choose between a timed and a relaxed game.
    EXPECT_THAT(covers, testing::AnyOf("g_interface_weapon_start_timed", "g_interface_weapon_start_relax"));
    EXPECT_FALSE(early);
    EXPECT_TRUE(late);
    // Collects each call with "show" in its name from the nine frames after the banner. The match
    // is exact in order and number, so a panel that gains such a call has to be added to the list.
    std::vector<std::string> reveal;
    for (const shell_test::recorded_call& call : calls_)
        if (call.frame > banner && call.frame < banner + 10 && call.name.find("show") != std::string::npos)
            reveal.push_back(call.name);
    EXPECT_THAT(reveal, ElementsAre("menu_panel_show_mask_on", "up_panel_show_end", "res_panel_start_show",
                                    "heroes_show", "weapon_panel_start_show", "battle_monster_start_show"));
    // Both lists come from one single frame. Updates are picked by exact name, so other updates
    // don't disturb them, while any name containing "_render" counts, and a newly drawn panel
    // changes the expected list.
    std::vector<std::string> update, render;
    for (const std::string& name : CallsIn(banner + 120)) {
        if (name == "res_panel_update" || name == "battle_update" || name == "heroes_update") update.push_back(name);
        if (name.find("_render") != std::string::npos) render.push_back(name);
    }
    EXPECT_THAT(update, ElementsAre("res_panel_update", "battle_update", "heroes_update"));
    EXPECT_THAT(render, ElementsAre("interface_render", "menu_panel_render", "up_panel_render",
                                    "res_panel_render", "heroes_render", "battle_monster_render",
                                    "heroes_render_covers", "trophy_popup_render"));
}

// The three waits add up to 6.5 s, about 406 frames of 16 ms, so the window is still closed at 400
// and open at 410. For a puzzle they make 1.25 s, about 78 frames, which lies between 75 and 85.
TEST_F(LevelSequenceTest, AFailShowsItsTextsThenTheFailedWindowAfterTheTimeOfItsMode) {
    struct Case {
        const char* mode;
        // Just past the point where the texts are due: frame 100 is 1.6 s, after the first 1.5 s,
        // and frame 50 is 0.8 s, after 0.7 s and 50 ms.
        int text_frame;
        int closed_frame;
        int open_frame;
        std::vector<std::string> texts;
    };
    // 1.5 s, 3.5 s and 1.5 s; a puzzle level 0.7 s, 50 ms and 0.5 s.
    const Case cases[] = {
        {"weapon", 100, 400, 410, {"nt_g_int_failed_normal", "g_int_timer_failed"}},
        {"puzzle", 50, 75, 85, {"g_int_timer_failed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // Frame numbers start over with each case, so each needs its own fresh run before Playing
        // works out its frames.
        ResetBackend();
        const int play = Playing(first_weapon_level);
        // Both cases enter through the same weapon level and the mode is swapped only once it is
        // playable. The way in stays the same and only the fail sequence sees the difference.
        At(play, [&c] { level_mode = c.mode; });
        // As the timer asks when the time or the turns run out.
        const int request = play + 2;
        At(request, [] { level_interface.fail_request = true; });
        std::vector<std::string> texts;
        bool closed = false, open = false;
        At(request + c.text_frame, [&] { texts = EffectNodes(); });
        At(request + c.closed_frame, [&] { closed = !screen_is_active(screen_level_failed_window); });
        At(request + c.open_frame, [&] { open = screen_is_active(screen_level_failed_window); });
        ASSERT_EQ(Run(request + c.open_frame + 1), 0);
        EXPECT_EQ(texts, c.texts);
        EXPECT_TRUE(closed);
        EXPECT_TRUE(open);
        EXPECT_EQ(player_progress.level_common, 0) << "nothing is saved";
    }
}

// The hold and the win request are set together. After 150 frames, about 2.4 s, the win must not
// have begun, and once the hold is let go it must start.
TEST_F(LevelSequenceTest, EachIdleConditionHoldsTheWinBack) {
    struct Case {
        const char* what;
        // Called with true in the frame of the win request and with false 150 frames later, both
        // times from inside a running frame.
        std::function<void(bool)> hold;
    };
    const Case cases[] = {
        // A slot whose flying copy stays until the hold is let go.
        {"a gold fly-out", [](bool on) {
             // The slot is filled by hand with a copy from the overlay pool. Letting go removes
             // only that copy and doesn't clear the slot, so the win can start only if the game
             // notices that the copy is gone.
             gold_fly_slot& slot = res_flyouts.gold[0];
             if (on)
                 slot = {true, 0, collect_tile, node_instance_create_at_ex(overlay_instances, "empty", "", 0, 0), 0, nullptr};
             else
                 node_instance_remove(overlay_instances, slot.clone_id);
         }},
        {"a chip flying to a hero", [](bool on) { hero_flight_hold(on); }},
        {"a hero power", [](bool on) { hero_power_hold(on); }},
        {"the tip window", [](bool on) { on ? screen_open(screen_tip_window) : screen_close(screen_tip_window); }},
        {"a queued tip",
         [](bool on) {
             // The delay of 600000 ms is ten minutes, far longer than the run, so the tip stays
             // queued and never opens to become the tip window's case.
             tips.count = on ? 1 : 0;
             countdown_timer_start(tips.delay_timer, 600000);
         }},
        {"a task's completion display", [](bool) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetBackend();
        const int play = Playing(gold_level);
        const bool task = std::string(c.what) == "a task's completion display";
        // This case holds the win with the real display of completed tasks, which is why its own
        // hold function does nothing.
        if (task) CompleteTasks(play);
        // The hold comes before the request in the same callback, so no frame sees the request
        // without it.
        At(play, [&c] {
            c.hold(true);
            level_interface.win_request = true;
        });
        // The state is read before the hold is let go in the same callback, so a win started by
        // the release can't be taken for one that was never held.
        bool held = false, started = false;
        At(play + 150, [&] {
            held = !level_interface.win_running;
            c.hold(false);
        });
        // Five frames after the release are enough for the holds made by hand. The task display
        // ends in its own time, so that case is looked at only after completion_frames.
        At(play + (task ? completion_frames : 155), [&] { started = level_interface.win_running; });
        // The run has one length for all cases, so completion_frames has to be at least 155 or the
        // sample at play + 155 would never be taken.
        ASSERT_EQ(Run(play + completion_frames + 1), 0);
        EXPECT_TRUE(held);
        EXPECT_TRUE(started);
    }
}

// Both requests are set in one callback, so the game meets them together, and five frames later
// only the win may be running.
TEST_F(LevelSequenceTest, AWinAlsoLostInTheSameFrameIsAWin) {
    const int play = Playing(gold_level);
    At(play, [] {
        level_interface.win_request = true;
        level_interface.fail_request = true;
    });
    bool failing = true, winning = false;
    At(play + 5, [&] {
        failing = level_interface.fail_running;
        winning = level_interface.win_running;
    });
    ASSERT_EQ(Run(play + 6), 0);
    EXPECT_FALSE(failing);
    EXPECT_TRUE(winning);
    EXPECT_EQ(player_progress.supertime, 0);
}

// The window is built directly, once per case and all in one frame, without playing the win
// sequence. What each build leaves is copied into vectors and compared after the run.
TEST_F(LevelSequenceTest, TheWinWindowShowsTheNodesAndTextsOfItsResourceAndAmount) {
    struct Case {
        const char* mode;
        int resource;
        int amount;
        const char* window;
        const char* digits;
        std::string message;
    };
    // The digits node follows the length of the number: 9 takes num1, 10 and 20 take num2, 999
    // num3 and 1000 num4. Gold's window grows in the same steps. Relic windows are numbered nine
    // below their resource, so 12 gives obj3 and 16 gives obj7, and the message turns plural above
    // one.
    const Case cases[] = {
        {"normal", 0, 9, "g_int_levelwin_normal_gold1", "nt_g_int_levelwin_num1", "You earned gold for the castle."},
        {"normal", 0, 10, "g_int_levelwin_normal_gold2", "nt_g_int_levelwin_num2", "You earned gold for the castle."},
        {"normal", 0, 999, "g_int_levelwin_normal_gold3", "nt_g_int_levelwin_num3", "You earned gold for the castle."},
        {"normal", 0, 1000, "g_int_levelwin_normal_gold4", "nt_g_int_levelwin_num4", "You earned gold for the castle."},
        {"weapon", 1, 1, "g_int_levelwin_normal_weapon", "nt_g_int_levelwin_num1", "You found a part of a hero's weapon."},
        {"weapon", 1, 3, "g_int_levelwin_normal_weapon", "nt_g_int_levelwin_num1", "You found parts of a hero's weapon."},
        {"normal", 2, 0, "g_int_levelwin_normal_laureal", "nt_g_int_levelwin_num1", "You won a laurel."},
        {"normal", 5, 0, "g_int_levelwin_normal_seal", "nt_g_int_levelwin_num1", "You found a seal of the gods."},
        {"object", 12, 4, "g_int_levelwin_normal_obj3", "nt_g_int_levelwin_num1", "You found relics of the land."},
        {"crash", 16, 1, "g_int_levelwin_normal_obj7", "nt_g_int_levelwin_num1", "You found a relic of the land."},
        {"normal", 18, 20, "empty", "nt_g_int_levelwin_num2", ""},
    };
    const int play = Playing(gold_level);
    // Every build replaces the nodes in level_interface, so their ids and texts have to be copied
    // before the next case.
    std::vector<std::string> windows, digits, messages, amounts, titles;
    At(play, [&] {
        player_progress.chapter = 1;
        for (const Case& c : cases) {
            level_mode = c.mode;
            level_resource_id = c.resource;
            // Cleared so that only the counter set next holds an amount. Otherwise the 1000
            // pending gold of the fourth case would still be there when the weapon parts are
            // counted.
            res_panel.level_gold = res_panel.gold_pending = res_panel.parts_placed = 0;
            // Gold comes as pending gold; parts as the panel's count.
            (level_mode == "normal" ? res_panel.gold_pending : res_panel.parts_placed) = c.amount;
            // Starting from the empty node keeps a case from passing with the window the previous
            // one left, and shows that resource 18 picks none.
            level_interface.levelwin_node = vorn_engine::GetNodeByName("empty");
            levelwin_window_build();
            windows.push_back(level_interface.levelwin_node->GetId());
            digits.push_back(level_interface.digits_text->GetId());
            messages.push_back(Text(level_interface.message_text));
            amounts.push_back(Text(level_interface.digits_text));
            titles.push_back(Text(level_interface.title_text));
        }
    });
    ASSERT_EQ(Run(play + 1), 0);
    // The vectors run parallel to the cases because each turn of the loop above pushes one entry
    // to each of them.
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(windows[i], cases[i].window);
        EXPECT_EQ(digits[i], cases[i].digits);
        EXPECT_EQ(messages[i], cases[i].message);
        EXPECT_EQ(amounts[i], std::to_string(cases[i].amount));
        EXPECT_THAT(titles[i], testing::AnyOf("Well done!", "Splendid!", "Bravo!"));
    }
}

// A key of 0 means nobody presses anything and the prompt has to run out by itself.
TEST_F(LevelSequenceTest, TheWindowClosesByClickEscapeOrTimeoutAndLeadsToTheMap) {
    struct Case {
        const char* how;
        int key;
        // Frames from the prompt to the press, or to the end of the timeout. Long frames begin at
        // prompt + 5, so 210 leaves 205 frames of 0.5 s, or 102.5 s, just over the prompt's 100 s.
        // At 16 ms a frame the wait would take 6250 frames.
        int wait_frames;
        // Seconds a frame takes once the prompt is up: the timeout's wait goes by in long frames.
        float wait_delta;
    };
    // The prompt waits 100 s.
    const Case cases[] = {
        {"click", platform::HGEK_LBUTTON, 10, 0},
        {"Escape", platform::HGEK_ESCAPE, 10, 0},
        {"timeout", 0, 210, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        ResetBackend();
        const int play = Playing(gold_level);
        At(play, [] { level_interface.win_request = true; });
        // The window is up at 2.6 s and takes its close 0.7 s later.
        const int prompt = play + 240;
        int step_before = -1;
        // This is 245 frames after the request, about 3.9 s, and so past the 2.6 s and 0.7 s the
        // window needs. It also comes before the earliest key press, so the step read is that of
        // the waiting prompt and not of the closing.
        At(prompt + 5, [&] {
            step_before = level_interface.end_step;
            if (c.wait_delta > 0) window_->SetFrameDelta(c.wait_delta);
        });
        if (c.key) {
            window_->KeyDown(prompt + c.wait_frames, c.key);
            window_->KeyUp(prompt + c.wait_frames + 1, c.key);
        }
        bool on_map = false;
        At(prompt + c.wait_frames + transition_frames, [&] { on_map = Only({screen_map}, {screen_level}); });
        ASSERT_EQ(Run(prompt + c.wait_frames + transition_frames + 1), 0);
        EXPECT_EQ(step_before, 4) << "the prompt waits";
        EXPECT_TRUE(on_map);
    }
}

TEST_F(LevelSequenceTest, EachKindOfLevelLeavesItsOwnWay) {
    struct Case {
        const char* what;
        level_entry entry;
        const char* mode;
        int open_screen;
    };
    // The chapter battle is the gold level with its mode switched while playing, so the mode alone
    // changes its exit from the map to the main menu. The last battle is entered at its real
    // place, because there the way out differs although the mode is the same.
    const Case cases[] = {
        {"a board level: the map", gold_level, "normal", screen_map},
        {"a chapter battle: the main menu", gold_level, "battle", screen_main_menu},
        {"the last battle: the hero window", last_battle, "battle", screen_hero_window},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetBackend();
        const int play = Playing(c.entry);
        At(play, [&c] {
            level_mode = c.mode;
            level_interface.win_request = true;
        });
        // At 16 ms a frame this is about 3.5 s after the request, when the window has been up long
        // enough to take a click.
        const int close = play + 220;
        window_->KeyDown(close, platform::HGEK_LBUTTON);
        window_->KeyUp(close + 1, platform::HGEK_LBUTTON);
        bool left = false;
        At(close + transition_frames, [&] { left = screen_is_active(c.open_screen); });
        ASSERT_EQ(Run(close + transition_frames + 1), 0);
        EXPECT_TRUE(left);
    }
}

// The script's angle range is narrowed to one direction per case, and every frame of a stretch
// after the victory is searched for rockets that move sideways.
TEST_F(LevelSequenceTest, AWonBattleLaunchesAtMostTenRocketsAndAFlatOrUprightAngleDoesNotDrift) {
    struct Case {
        const char* angles;
    };
    const Case cases[] = {{"{ 90, 91 }"}, {"{ 0, 1 }"}, {"{ 180, 181 }"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angles);
        ResetBackend();
        const int play = Playing(last_battle);
        At(play - 1, [&c] {
            // Set one frame before the strikes, so the values are in place when the fireworks
            // start. A failed ASSERT leaves only this callback: the test is marked failed but the
            // run goes on.
            ASSERT_EQ(game_script().DoLuaString(std::string("g_interface.fw_time = { 1, 2 } g_interface.fw_move_angle = ") +
                                                c.angles),
                      0);
        });
        At(play, [] { level_route::battle_strikes(); });
        const int beaten = play + level_route::monster_beaten_frames;
        int most = 0, launched = 0;
        bool drift = false, bursts = false;
        // Looks at 250 frames in a row, about 4 s, because a single frame could miss both the
        // fullest moment and a burst.
        for (int f = beaten + 150; f < beaten + 400; ++f) {
            At(f, [&] {
                int active = 0;
                for (const firework_rocket& r : level_interface.fireworks.rockets) {
                    if (!r.active) continue;
                    ++active;
                    // The finite check is needed for NaN, since comparing NaN with 0.01 is false
                    // and would pass as no drift. The tolerance leaves room for float rounding.
                    drift = drift || !std::isfinite(r.end_x) || std::fabs(r.end_x - r.start_x) > 0.01f;
                    bursts = bursts || r.state == 2;
                }
                most = std::max(most, active);
                launched = std::max(launched, overlay_instances.id_counter);
            });
        }
        ASSERT_EQ(Run(beaten + 401), 0);
        // Exactly ten proves both that the limit holds and that it was reached. It also gives the
        // drift check below its meaning, as that would pass with no rocket at all.
        EXPECT_EQ(most, 10);
        EXPECT_TRUE(bursts);
        EXPECT_FALSE(drift);
    }
}

// A mode without a castle text still gets the closing "go" node and the same 500 ms first step.
TEST_F(LevelSequenceTest, ACastleBannerShowsTheTextOfItsModeAndNoneForAnotherMode) {
    struct Case {
        const char* mode;
        std::vector<std::string> nodes;
    };
    const Case cases[] = {
        {"normal", {"nt_g_int_level_start_castle_normal", "nt_g_int_level_start_go_castle"}},
        {"puzzle", {"nt_g_int_level_start_castle_puzzle", "nt_g_int_level_start_go_castle"}},
        {"weapon", {"nt_g_int_level_start_go_castle"}},
    };
    const int play = Playing(gold_level);
    std::vector<std::vector<std::string>> shown;
    std::vector<int> steps;
    At(play, [&] {
        // The flag is raised only inside this callback and lowered at its end, so the rest of the
        // run goes on as the board level it started as.
        castle_level_flag = true;
        for (const Case& c : cases) {
            level_mode = c.mode;
            // Without this the list would also hold the nodes of earlier banners, and the second
            // case would see the first one's texts.
            node_instance_remove_all(overlay_instances);
            level_start_banner();
            shown.push_back(OverlayNodes());
            steps.push_back(level_interface.end_countdown.duration_ms);
        }
        castle_level_flag = false;
    });
    ASSERT_EQ(Run(play + 1), 0);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].mode);
        EXPECT_EQ(shown[i], cases[i].nodes);
        EXPECT_EQ(steps[i], 500);
    }
}

}  // namespace
