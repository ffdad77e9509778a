// Screen 1's hooks, their gates and orders; the level start's loads, start values and start
// lines; the music start with the castle's duck; and the three delayed-call targets.
#include "level_fixture.h"

#include "back_manager.h"
#include "game_field.h"
#include "gameplay_log.h"
#include "level_screen.h"
#include "options_file.h"
#include "screen_table.h"
#include "tip_manager.h"
#include "transition_kinds.h"

#include "level_names.h"

#include <gmock/gmock.h>

#include <boost/bind/bind.hpp>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

const std::string level_tables = R"(
    levels_levels.chapter_1.levels[5] = { 'lv_puzzle', '', '', 1, 1 }
    levels_mode.lv_puzzle = { name = 'puzzle' }
    levels_mode.)" + level_names::gold_2 + R"( = { name = 'normal' }
    levels_mode.lv_castle_puzzle = { name = 'puzzle' }
    levels_back = setmetatable({}, { __index = function() return { name = 'back_x', scenario = 2 } end })
    levels_music = setmetatable({}, { __index = function(_, name)
        return { name = (name == 'lv_castle' or name == 'lv_castle_puzzle') and 'mus_castle' or 'mus_level' } end })
    levels_startxy = setmetatable({}, { __index = function() return { 100, 50 } end })
    levels_chips = setmetatable({}, { __index = function() return { num = 5, skin = { 0, 1, 2, 3, 4 } } end })
    levels_ver = setmetatable({}, { __index = function() return {} end })
    g_interface = { meduza_fx_sword_dpos = { 12, -7 } }
)";

// A sound level script: eleven rows, yy_0 to yy_10, of sixteen ones each, and no predefined
// elements. Some refusal cases put a forbidden call in front of it, others leave out or spoil
// tiles, to show which part stops the start.
const char* const board_script =
    "tiles = {} for r = 0, 10 do local row = {} for c = 1, 16 do row[c] = 1 end tiles['yy_' .. r] = row end\n"
    "predefined_element = {}\n";

// The tests call screen 1's hooks directly and check them largely through calls_, the list of call
// names in the order they came in. Background changes are written into the same list, so one
// comparison covers both.
class LevelScreenTest : public level_test::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        Tables(level_tables);
        for (const std::string& name : std::vector<std::string>{"lv_gold", "lv_bonus", "lv_battle", "lv_castle",
                                                               "lv_gallery", "lv_puzzle", level_names::gold_2,
                                                               "lv_castle_puzzle"})
            LevelScript(name, board_script);
        screen_table_clear();
        tips = tip_manager();
        back_manager = back_manager_state();
        // The background's load and release show in the record where they happened: before
        // the next recorded call.
        call_hook = [this](const char* call) {
            if (PanelCall(call)) return;
            const std::string background = back_manager.active ? "background " + back_manager.name : "no background";
            // The new value is stored and recorded in one step, and only on a change: a background
            // that stays loaded over ten calls gives one entry.
            if (background != last_background_) calls_.push_back(last_background_ = background);
            calls_.push_back(call);
        };
    }

    void TearDown() override {
        game_field_destroy();
        back_manager = back_manager_state();
        LevelFixture::TearDown();
    }

    // The interface's own panels report their steps too; the screen's order is watched here.
    static bool PanelCall(const std::string& call) {
        // rfind with position 0 can match only at the start of the name, so this is a prefix test;
        // interface_render matches none of the six and is kept.
        for (const char* panel : {"menu_panel_", "up_panel_", "res_panel_", "heroes_", "weapon_panel_", "battle_"})
            if (call.rfind(panel, 0) == 0) return true;
        return false;
    }

    // Has to come before A1_Open, which picks the castle level by these globals. A castle start
    // then becomes active and writes its start line on its own, so castle tests call A1_Open
    // without the two calls that OpenChapterLevel adds.
    void Castle(const char* name) {
        castle_level_flag = true;
        castle_level_name = name;
        castle_level_index = 0;
    }

    // The level as a transition from the map or the gallery starts it.
    void OpenChapterLevel() {
        // A1_Open leaves a chapter level inactive; level_music_start makes it active and
        // level_log_start writes the line. After a refused open the other two must have no effect,
        // which the refusal tests check by calling all three.
        A1_Open();
        level_music_start();
        level_log_start();
    }

    // Keeps the record's order and repeats, whatever the order of names, so comparing the result
    // with ElementsAre tests both the sequence and that each step came once.
    std::vector<std::string> CallsAfter(const std::vector<std::string>& names) const {
        std::vector<std::string> seen;
        for (const std::string& c : calls_)
            if (std::find(names.begin(), names.end(), c) != names.end()) seen.push_back(c);
        return seen;
    }

    int StartLines() const {
        const std::string log = GameplayLog();
        int count = 0;
        for (size_t at = log.find("LEVEL START"); at != std::string::npos; at = log.find("LEVEL START", at + 1)) ++count;
        return count;
    }

    // Matches the state SetUp leaves, so no entry is added until a background is really loaded.
    std::string last_background_ = "no background";
};

TEST_F(LevelScreenTest, TheStartLoadsInterfaceBoardBackgroundAndTasksInThatOrder) {
    A1_Open();
    EXPECT_TRUE(screen_is_active(1));
    EXPECT_THAT(CallsAfter({"interface_load", "background back_x", "tasks_load",
                            "A44_OpenLevelPages(lv_gold)", "tip_queue_reset"}),
                ElementsAre("interface_load", "background back_x", "tasks_load",
                            "A44_OpenLevelPages(lv_gold)", "tip_queue_reset"));
    EXPECT_EQ(level_background, "back_x");
    EXPECT_EQ(back_manager.scenario, 2);
    EXPECT_GT(board.target_totals.size(), 0u);
    EXPECT_TRUE(board.cells[0].exists) << "the board was built";
    EXPECT_FLOAT_EQ(meduza_sword_offset.x, 12);
    EXPECT_FLOAT_EQ(meduza_sword_offset.y, -7);
}

TEST_F(LevelScreenTest, TheStartSetsItsValuesAndClearsWhatTheLastLevelLeft) {
    // Everything up to the open is what an earlier level could leave. Score 500 and gold 60 must
    // be kept as the start values, while the amount of 33, the pending call, the halt and the play
    // and field flags must be cleared.
    player_progress.score = 500;
    player_progress.gold = 60;
    player_progress.is_time = true;
    res_panel.level_result_amount = 33;
    level_play_enabled = field_shown = true;
    level_delayed_calls.Add([] {}, 10000);
    level_suspend(halt_failed_window, true);
    A1_Open();
    EXPECT_TRUE(player_progress.is_play);
    EXPECT_TRUE(level_timed);
    EXPECT_FALSE(level_play_enabled);
    EXPECT_FALSE(field_shown);
    EXPECT_FALSE(level_suspended());
    EXPECT_FALSE(level_active_flag) << "a chapter level waits for its music start";
    EXPECT_EQ(level_start_score, 500);
    EXPECT_EQ(level_start_gold, 60);
    EXPECT_TRUE(level_start_saved);
    EXPECT_EQ(res_panel.level_result_amount, 0) << "a skip must not add the last level's amount";
    EXPECT_TRUE(level_delayed_calls.IsEmpty());
}

TEST_F(LevelScreenTest, HintDelayAndForcedDropFollowTheLevel) {
    struct level {
        bool castle;
        std::string name;
        int common;
        int hint_delay;
        int forced;
    };
    // The name is found by level_common for a chapter level, 0 for lv_gold and 4 for lv_puzzle,
    // and by castle_level_name for a castle one. The puzzle waits 900000 ms, a quarter of an hour,
    // for its hint instead of 7 seconds, and of the three only gold_2 turns the forced drop on.
    const level levels[] = {{false, "lv_gold", 0, 7000, 0},
                            {false, "lv_puzzle", 4, 900000, 0},
                            {true, level_names::gold_2, 0, 7000, 1}};
    for (const level& l : levels) {
        castle_level_flag = l.castle;
        castle_level_name = l.name;
        player_progress.level_common = l.common;
        chain_cycle = 2;
        A1_Open();
        EXPECT_EQ(level_name, l.name);
        EXPECT_EQ(hint_delay_ms, l.hint_delay) << l.name;
        EXPECT_EQ(level_forced_drop_flag, l.forced) << l.name;
        EXPECT_EQ(chain_cycle, 0);
    }
}

TEST_F(LevelScreenTest, TheHooksDoNothingUntilTheMusicStartAndWhileAWindowHaltsTheLevel) {
    A1_Open();
    calls_.clear();
    A1_Frame();
    A1_Render();
    EXPECT_THAT(calls_, ::testing::IsEmpty()) << "inactive";
    level_music_start();
    calls_.clear();
    level_play_enabled = true;
    // Two reasons halt the level at once. They are kept apart, so lifting the menu's leaves the
    // help's in force, and the frame hook stays idle until both are gone.
    level_suspend(halt_ingame_menu, true);
    level_suspend(halt_help, true);
    A1_Input();
    A1_Frame();
    EXPECT_THAT(calls_, ::testing::IsEmpty()) << "suspended";
    A1_Render();
    EXPECT_THAT(calls_, ::testing::Contains("interface_render")) << "a covered level is still drawn";
    level_suspend(halt_ingame_menu, false);
    calls_.clear();
    A1_Frame();
    EXPECT_THAT(calls_, ::testing::IsEmpty()) << "the help still halts it";
    level_suspend(halt_help, false);
    A1_Frame();
    EXPECT_THAT(calls_, ::testing::Contains("interface_level_end_update"));
}

TEST_F(LevelScreenTest, TheFrameAndInputHooksRunTheirStepsInOrder) {
    OpenChapterLevel();
    level_play_enabled = true;
    calls_.clear();
    A1_Input();
    EXPECT_THAT(calls_, ElementsAre("interface_frame")) << "then the board's input";
    calls_.clear();
    A1_Frame();
    const std::vector<std::string> expected = {"interface_update"};
    // One entry beyond the expected start is required, so that the last call checked below is a
    // different one from interface_update.
    ASSERT_GE(calls_.size(), expected.size() + 1);
    EXPECT_EQ(std::vector<std::string>(calls_.begin(), calls_.begin() + expected.size()), expected);
    // The board's frame step, then the level end.
    EXPECT_EQ(calls_.back(), "interface_level_end_update");
    calls_.clear();
    A1_Render();
    EXPECT_THAT(calls_, ElementsAre("interface_render", "trophy_popup_render")) << "no board before the intro shows it";
    field_shown = true;
    calls_.clear();
    A1_Render();
    EXPECT_THAT(calls_, ElementsAre("interface_render", "trophy_popup_render"));
}

TEST_F(LevelScreenTest, ATipHoldsTheInputButTheDelayedCallsStillRun) {
    OpenChapterLevel();
    level_play_enabled = true;
    int fired = 0;
    // A delay of zero is due at the first chance; two frames and a count of exactly one show that
    // the call does not repeat once it has fired.
    level_delayed_calls.Add([&fired] { ++fired; }, 0);
    screen_open(screen_tip_window);
    calls_.clear();
    A1_Input();
    EXPECT_THAT(calls_, ::testing::IsEmpty());
    RunFrames(2, 0.02f, [] { A1_Frame(); });
    EXPECT_EQ(fired, 1);
    screen_close(screen_tip_window);
    // The second way a tip holds the input: no window is open, but a tip waits in the queue. Its
    // delay of ten minutes cannot run out during the test.
    tips.count = 1;
    countdown_timer_start(tips.delay_timer, 600000);
    calls_.clear();
    A1_Input();
    EXPECT_THAT(calls_, ::testing::IsEmpty());
}

TEST_F(LevelScreenTest, StartLinesPerKindOfLevel) {
    struct kind {
        const char* what;
        std::function<void()> start;
        const char* line;
    };
    player_progress.chapter = 0;
    const kind kinds[] = {
        {"chapter gold", [this] { OpenChapterLevel(); }, "--- LEVEL START - GOLD - lv_gold (chapter=0, common_num=0) ---\n"},
        {"bonus", [this] { player_progress.level_common = 1; OpenChapterLevel(); },
         "--- LEVEL START - BONUS - lv_bonus (chapter=0, common_num=1) ---\n"},
        {"battle", [this] { player_progress.level_common = 3; OpenChapterLevel(); },
         "--- LEVEL START - BATTLE - lv_battle (chapter=0, common_num=3) ---\n"},
        {"castle normal", [this] { Castle("lv_castle"); A1_Open(); }, "--- LEVEL START - CASTLE NORMAL - lv_castle ---\n"},
        {"castle puzzle", [this] { Castle("lv_castle_puzzle"); A1_Open(); }, "--- LEVEL START - CASTLE PUZZLE - lv_castle_puzzle ---\n"},
        {"gallery", [this] { gallery_battle_flag = true; gallery_battle_level = "lv_gallery"; OpenChapterLevel(); },
         "--- LEVEL START - BATTLE - lv_gallery (chapter=0, common_num=0) ---\n"},
    };
    for (const kind& k : kinds) {
        // The log would otherwise grow from case to case, and the comparison below takes the whole
        // text after the first eight characters, so one extra line fails it.
        std::filesystem::remove(UserFolder() / "gameplay.log");
        // The castle and gallery cases leave their flags set, and either flag would steer the next
        // case to the wrong level.
        castle_level_flag = gallery_battle_flag = false;
        player_progress.level_common = 0;
        k.start();
        const std::string log = GameplayLog();
        // substr throws when its start lies beyond the end, so a missing line has to stop the test
        // here.
        ASSERT_GE(log.size(), 8u) << k.what;
        EXPECT_EQ(log.substr(8), k.line) << k.what;
    }
}

TEST_F(LevelScreenTest, AChapterPuzzleLevelArmsTheIntroWithoutAStartLine) {
    player_progress.level_common = 4;
    OpenChapterLevel();
    EXPECT_EQ(level_mode, "puzzle");
    EXPECT_EQ(StartLines(), 0);
    EXPECT_THAT(calls_, ::testing::Contains("level_start_banner_arm"));
    EXPECT_THAT(calls_, ::testing::Contains("A44_OpenLevelPages(any_puzzle_level)"));
}

TEST_F(LevelScreenTest, ARestartWritesOneStartLineAndStartsTheMusicOnce) {
    struct level {
        const char* what;
        bool castle;
    };
    // A1_Reopen is called alone, so for a chapter level it has to do the music and log starts
    // itself. A castle open already does both, and doing them again would give a count of 2.
    for (const level& l : {level{"castle", true}, level{"chapter", false}}) {
        std::filesystem::remove(UserFolder() / "gameplay.log");
        castle_level_flag = false;
        if (l.castle) Castle("lv_castle");
        calls_.clear();
        A1_Reopen();
        EXPECT_EQ(StartLines(), 1) << l.what;
        EXPECT_EQ(std::count(calls_.begin(), calls_.end(), "level_start_banner_arm"), 1) << l.what;
        EXPECT_TRUE(level_active_flag) << l.what;
    }
}

TEST_F(LevelScreenTest, ACastleLevelIsActiveAtOnceWithItsMusicAndStartLine) {
    Castle("lv_castle");
    calls_.clear();
    A1_Open();
    EXPECT_TRUE(level_active_flag);
    EXPECT_EQ(level_music, "mus_castle");
    EXPECT_EQ(StartLines(), 1);
    EXPECT_THAT(calls_, ::testing::Contains("A44_OpenLevelPages(any_castle_level)"));
}

TEST_F(LevelScreenTest, TheMusicStartPlaysTheLevelsMusic) {
    OpenChapterLevel();
    EXPECT_TRUE(level_active_flag);
    EXPECT_EQ(level_music, "mus_level");
}

TEST_F(LevelScreenTest, ALevelThatCannotBeChosenOrLoadedIsRefusedAndLeft) {
    struct broken {
        const char* lua;
        const char* logged;
    };
    for (const broken& b : {broken{"levels_mode.lv_gold = nil", "[levels_mode.lv_gold] is missing"},
                            broken{"levels_back = {}", "[levels_back] has no row for it"}}) {
        // The case before has broken the tables, so both sets are loaded again before the next
        // break. Setting levels_back to an empty table also drops its metatable, so the lookup
        // finds no row.
        Tables(level_test::chapter_tables);
        Tables(level_tables);
        Tables(b.lua);
        std::filesystem::remove(UserFolder() / "gameplay.log");
        calls_.clear();
        OpenChapterLevel();
        EXPECT_TRUE(level_start_refused) << b.lua;
        EXPECT_FALSE(level_active_flag) << "no music for a level that did not start";
        EXPECT_EQ(StartLines(), 0);
        EXPECT_THAT(calls_, ::testing::Not(::testing::Contains("interface_load")));
        EXPECT_EQ(LogCount(b.logged), 1) << b.lua;
    }
}

TEST_F(LevelScreenTest, AScriptThatFailsReachesOutOrRunsOnIsRefusedAndLeadsBackToTheMap) {
    // Neither os.execute nor io.open may work in a level script; either would create this file. In
    // those cases board_script follows the call, so a script that got past it would build a sound
    // board and the refusal would not come.
    const std::string marker = (root_ / "script_escaped").string();
    struct broken {
        std::string lua;
        const char* logged;
    };
    const broken cases[] = {
        {"error('broken')", "its script failed"},
        {"os.execute('touch " + marker + "')\n" + board_script, "its script failed"},
        {"io.open('" + marker + "', 'w')\n" + board_script, "its script failed"},
        {"while true do end", "its script failed"},
        {"predefined_element = {}", "the board could not be built"},
        {"tiles = 5 predefined_element = {}", "the board could not be built"},
    };
    for (const broken& b : cases) {
        SCOPED_TRACE(b.lua);
        LevelScript("lv_gold", b.lua);
        // Cleared for each case because four of them expect the same words, which an earlier case
        // would already have logged.
        std::filesystem::remove(UserFolder() / "game.log");
        const auto start = std::chrono::steady_clock::now();
        OpenChapterLevel();
        // The script's budget ends the loop; the bound is far above a loaded machine's time.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
        EXPECT_TRUE(level_start_refused);
        EXPECT_FALSE(level_active_flag);
        EXPECT_EQ(StartLines(), 0);
        EXPECT_EQ(level_refused_transition(), transition_refused_level_to_map);
        EXPECT_THAT(ReadUserFile("game.log"), HasSubstr(b.logged));
        A1_Close();
    }
    EXPECT_FALSE(std::filesystem::exists(marker));

    // The next start of a sound script runs in a fresh state.
    LevelScript("lv_gold", board_script);
    OpenChapterLevel();
    EXPECT_FALSE(level_start_refused);
    EXPECT_TRUE(board.cells[0].exists);
}

TEST_F(LevelScreenTest, TheCloseLeavesTheScreenAndTheFlagsAsTheyAre) {
    OpenChapterLevel();
    level_play_enabled = true;
    calls_.clear();
    A1_Close();
    EXPECT_FALSE(screen_is_active(1));
    // The background is let go after the screen's own close is recorded and before the interface's
    // exit: the hook notes the change at the next kept call, which is interface_level_exit.
    EXPECT_THAT(calls_, ElementsAre("A1_Close", "no background", "interface_level_exit"));
    EXPECT_TRUE(level_active_flag);
    EXPECT_TRUE(level_play_enabled);
}

}  // namespace
