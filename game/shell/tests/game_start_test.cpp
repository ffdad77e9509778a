// The game's start-up and exit through the whole program: what start-up loads and opens,
// the settings it reads from the scripts, and what the exit saves and logs.
#include "game_fixture.h"

#include "cover_config.h"
#include "game_globals.h"
#include "hit_zones.h"

#include "vorn_text_node.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <regex>

namespace {

using shell_test::GameFixture;
using ::testing::ElementsAre;

class GameStartTest : public GameFixture {
protected:
    // Replaces the whole game script in the scratch program folder. Start-up reads it, so it has
    // to be written before Run.
    void WriteGameScript(const std::string& text) { WriteProgramFile("vorn_game.lua", text); }

    // A saved Lua file of the per-user folder, run in a state of its own.
    int SavedInt(const std::string& file, const std::string& key) {
        // A failure is reported with EXPECT, since the ASSERT macros cannot be used in a function
        // that returns a value.
        vorn_engine::LuaState lua;
        EXPECT_EQ(lua.DoLuaString(ReadGameUserFile(file)), 0) << file;
        return lua.GetGlobal(key).ToInt();
    }
};

TEST_F(GameStartTest, StartUpLoadsTheSharedConfigurationThenOpensTheLogosScreen) {
    std::filesystem::create_directories(root_ / "program" / "config_gamedata");
    // All three files set the same global to their own name. The three states can hold different
    // values only if each has loaded its own file.
    for (const char* file : {"intersects.lua", "covertext.lua", "covernode.lua"})
        WriteProgramFile(std::string("config_gamedata/") + file, "loaded_file = '" + std::string(file) + "'");
    ASSERT_EQ(Run(2), 0);
    EXPECT_EQ(intersect_zones.GetGlobal("loaded_file").ToString(), "intersects.lua");
    EXPECT_EQ(cover_text_state.GetGlobal("loaded_file").ToString(), "covertext.lua");
    EXPECT_EQ(cover_node_state.GetGlobal("loaded_file").ToString(), "covernode.lua");
    // Stops the test on an empty record, which the next line would index.
    ASSERT_FALSE(calls_.empty());
    EXPECT_EQ(calls_[0].name, "A13_Open");
    EXPECT_TRUE(screen_is_active(13));
    EXPECT_EQ(vorn_engine::GetCoreConfig().screen_width, 1024);
    EXPECT_EQ(vorn_engine::GetCoreConfig().screen_height, 768);
}

// The first frame goes without the nodes it does not show: a window of the picture's size shows
// no border and the frame rate is hidden, so they come with the second frame; a full screen
// has its borders from the first.
TEST_F(GameStartTest, TheFirstFrameGoesWithoutTheShellNodesItDoesNotShow) {
    for (const bool fullscreen : {true, false}) {
        SCOPED_TRACE(fullscreen);
        ResetBackend();
        // The run before has saved its settings here on exit. The folder is emptied so that this
        // turn starts from the config written below alone.
        std::filesystem::remove_all(GameUserFolder());
        WriteGameUserFile("config.lua", fullscreen ? "CONFIG = { fullscreen = 1; };" : "CONFIG = { fullscreen = 0; };");
        struct made {
            bool borders = false, fps = false;
        };
        made first, second;
        const auto look = [](made* m) {
            // True only when every border node exists; a single missing one counts as no borders.
            m->borders = std::all_of(border_nodes.begin(), border_nodes.end(), [](const auto& n) { return n != nullptr; });
            m->fps = fps_text_node != nullptr;
        };
        // The first look comes at frame 0, the second at frame 2, when the frame that makes the
        // remaining nodes is over.
        window_->At(0, [&] { look(&first); });
        window_->At(2, [&] { look(&second); });
        ASSERT_EQ(Run(3), 0);
        EXPECT_EQ(first.borders, fullscreen);
        EXPECT_FALSE(first.fps);
        EXPECT_TRUE(second.borders);
        EXPECT_TRUE(second.fps);
    }
}

TEST_F(GameStartTest, ExitSavesSettingsOptionsProfileListAndProfile) {
    ASSERT_EQ(Run(2), 0);
    for (const char* file : {"config.lua", "options.lua", "profile_list.lua", "profile_0.lua"})
        EXPECT_TRUE(std::filesystem::exists(GameUserFolder() / file)) << file;
    EXPECT_TRUE(std::filesystem::exists(GameUserFolder() / "game.log")) << "the engine log is on";
    // No options file was written before the run, so 50 is the volume the game starts with.
    EXPECT_EQ(SavedInt("options.lua", "sound_volume"), 50);
}

TEST_F(GameStartTest, ASharedTableFileThatDoesNotLoadIsLoggedAndTheOthersStillLoad) {
    // The table is never closed, so the file fails to compile and none of it runs.
    WriteProgramFile("gamedata/tasks.lua", "levels_tasks = {");
    ASSERT_EQ(Run(2), 0);
    EXPECT_NE(ReadGameUserFile("game.log").find("table file [gamedata/tasks.lua] failed: "), std::string::npos);
    // This table comes from another of the shared files and shows that loading went on after the
    // failure.
    EXPECT_TRUE(game_script().GetGlobal("levels_levels").GetField("chapter_1").IsTable());
}

TEST_F(GameStartTest, GameplayLogHoldsTheRunBetweenStartAndExitLinesOnlyWhenSwitchedOn) {
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on);
        ResetBackend();
        // Without this the log of the first turn would still be there in the second, where no
        // gameplay log may exist.
        std::filesystem::remove_all(GameUserFolder());
        WriteGameScript(on ? "debug = { is_gamelog = true }" : "debug = { is_gamelog = false }");
        ASSERT_EQ(Run(3), 0);
        ASSERT_EQ(std::filesystem::exists(GameUserFolder() / "gameplay.log"), on);
        if (!on) continue;
        const std::string log = ReadGameUserFile("gameplay.log");
        // The time of the run varies, so the pattern fixes only its form: year, month name, day of
        // one or two digits, weekday and a time with seconds.
        EXPECT_TRUE(std::regex_search(log, std::regex("^\\n==================== START GAME \\( [0-9]{4} [A-Z][a-z]+ "
                                                      "[0-9]{1,2} [A-Z][a-z]+day [0-9]{2}:[0-9]{2}:[0-9]{2} \\) "
                                                      "ver: 0\\.1 ====================\\n")))
            << log;
        // The exit line begins with three digits, a colon, two digits and a bar, in the form
        // 000:00|, and must be the last line of the log.
        EXPECT_TRUE(std::regex_search(log, std::regex("\\n[0-9]{3}:[0-9]{2}\\| ========== EXIT GAME - a0_close "
                                                      "==========\\n$")))
            << log;
    }
}

TEST_F(GameStartTest, SettingsAreReadFromTheGameScriptAndNumberFormatsFromTheEngineScript) {
    // The game script's own texts_format is not the one read.
    WriteGameScript(
        "texts_format = { nums_rule_1 = { 8, 8 } }\n"
        "debug = { is_draw_ver = true, is_show_fps = true, a49_is_mode3_empty = true, a49_time = { 11, 12, 13, 14 } }\n"
        "a26_castle = { max_upgrades = 9 }\n"
        "a30_reel = { res_new_ttime = 1, res_add_ttime = 2, res_del_ttime = 3, lp_add_ttime = 4,\n"
        "             lp_del_ttime = 5, fm_add_ttime = 6, fm_del_ttime = 7 }\n");
    // Differs from the table in the game script, { 8, 8 }, so reading 100 and 2 below tells which
    // of the two files was used.
    WriteProgramFile("texts_format.lua", "texts_format = { nums_rule_1 = { 100, 2 }, nums_rule_2 = { 5000 } }");
    // One frame is enough, as the settings are read during start-up.
    ASSERT_EQ(Run(1), 0);
    const game_settings_record& s = game_settings;
    EXPECT_EQ(s.castle_max_upgrades, 9);
    EXPECT_TRUE(s.is_draw_ver);
    EXPECT_TRUE(show_fps);
    // The script does not name this switch, so it reads as false.
    EXPECT_FALSE(show_timer_text);
    EXPECT_TRUE(s.a49_is_mode3_empty);
    EXPECT_THAT(s.a49_time, ElementsAre(11, 12, 13, 14));
    EXPECT_THAT(s.nums_rule_1, ElementsAre(100, 2));
    EXPECT_EQ(s.nums_rule_2, 5000);
    const reel_timings& r = s.reel;
    // The script numbers the seven times 1 to 7 in this order, so two keys read into each other's
    // place would show.
    EXPECT_THAT((std::vector<int>{r.res_new_ttime, r.res_add_ttime, r.res_del_ttime, r.lp_add_ttime,
                                  r.lp_del_ttime, r.fm_add_ttime, r.fm_del_ttime}),
                ElementsAre(1, 2, 3, 4, 5, 6, 7));
    EXPECT_EQ(game_version, "0.1");
}

TEST_F(GameStartTest, MissingWrongOrBrokenTablesReadAsZeroAndStartUpGoesOn) {
    struct Case {
        const char* script;
        bool show_fps;
    };
    // An empty script, tables replaced by plain values, and a script that stops halfway. In the
    // last, debug is set before the error and keeps its effect, while a26_castle comes after it
    // and is never assigned, so max_upgrades reads 0 and not 9.
    const Case cases[] = {
        {"", false},
        {"debug = 5  a26_castle = 'x'  a30_reel = true", false},
        {"debug = { is_show_fps = true, a49_time = 3 }\nerror('broken after the first table')\na26_castle = { max_upgrades = 9 }",
         true},
    };
    // The engine's Lua state outlives a run; the table is dropped rather than left out.
    WriteProgramFile("texts_format.lua", "texts_format = nil");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        ResetBackend();
        WriteGameScript(c.script);
        game_settings = game_settings_record();
        // Values start-up would not give by itself: finding 0 afterwards shows that the missing
        // tables were read as zero and the fields written, not just left alone.
        game_settings.castle_max_upgrades = -1;
        game_settings.nums_rule_2 = -1;
        ASSERT_EQ(Run(2), 0);
        EXPECT_TRUE(screen_is_active(13));
        EXPECT_EQ(show_fps, c.show_fps);
        EXPECT_EQ(game_settings.castle_max_upgrades, 0);
        EXPECT_EQ(game_settings.nums_rule_2, 0);
        // The number 3 in the place of the a49_time table gives four zeros, the same as no table
        // at all.
        EXPECT_THAT(game_settings.a49_time, ElementsAre(0, 0, 0, 0));
        EXPECT_EQ(game_settings.reel.fm_del_ttime, 0);
    }
}

TEST_F(GameStartTest, TheScriptCanLetLinesBreakAfterAnyCharacter) {
    for (const bool any : {true, false}) {
        SCOPED_TRACE(any);
        ResetBackend();
        WriteGameScript(any ? "debug = { is_text_auto_division_after_any_symbol = true }" : "debug = {}");
        int lines = 0;
        // The text is laid out inside the running game, after start-up has applied the script's
        // switch.
        window_->At(1, [&] {
            vorn_engine::TextNodePtr text = vorn_engine::GetTextNode("sample_text");
            // Sixty letters without a space offer no ordinary place to break, so they stay on one
            // line unless a break is allowed after any character.
            text->SetTextUtf8(std::string(60, 'a'));
            lines = text->GetLineCount();
        });
        ASSERT_EQ(Run(2), 0);
        if (any)
            EXPECT_GT(lines, 1);
        else
            EXPECT_EQ(lines, 1);
    }
}

TEST_F(GameStartTest, PlayTimeGrowsByEveryFrameInWholeMillisecondsAndIsSaved) {
    // A frame of 25.5 ms counts as 25, the fraction being dropped in each frame. Eight frames give
    // 200; adding up first and cutting afterwards would give 204.
    window_->SetFrameDelta(0.0255f);
    ASSERT_EQ(Run(8), 0);
    EXPECT_EQ(player_progress.stat_playtime, 8 * 25);
    // The same total must reach the profile file that the exit writes.
    EXPECT_EQ(SavedInt("profile_0.lua", "stat_playtime"), 8 * 25);
}

}  // namespace
