/*
 * Exercises saving and loading of the active profile's file, from an exact round trip to repairs,
 * refusals and a write that fails. The file runs as a Lua script: one that doesn't run is refused
 * and leaves the record alone, while one that runs with missing or bad values loads with those
 * replaced and its former bytes kept in a ".bad" copy. The active slot has to be set before a load
 * or a save, because its file number names the file.
 */
#include "profile_file.h"

#include "profile_fixture.h"
#include "save_notice.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <functional>

namespace {

using shell_test::ProfileFixture;
using shell_test::Replace;

class ProfileFileTest : public ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        // Slot 0 gets file number 2, so index and number differ and code that mixed them up would
        // look for profile_0.lua.
        SetSlots({{"Ann", 2}}, 0);
        played_ = Fixture("played_profile.lua");
        // Fixture returns an empty string when it can't open the file, so this stops a test before
        // it edits nothing.
        ASSERT_FALSE(played_.empty());
    }

    // The record is made new before the load, so a value seen afterwards can't be left over from
    // an earlier one, and a refused file shows start values.
    bool LoadText(const std::string& text) {
        WriteUserFile("profile_2.lua", text);
        player_progress = player_progress_record();
        return load_profile();
    }

    // The option values that the played profile carries in its copies.
    static void SetPlayedOptions() {
        // Saving writes these copies from game_options and loading doesn't bring them back, so a
        // byte-for-byte comparison needs them set by hand.
        game_options.sound_volume = 70;
        game_options.music_volume = 30;
        game_options.is_cursor_system = false;
    }

    std::string played_;
};

TEST_F(ProfileFileTest, APlayedProfileLoadsAndIsWrittenBackByteForByte) {
    ASSERT_TRUE(LoadText(played_));
    const player_progress_record& p = player_progress;
    EXPECT_EQ(p.uin, 42);
    EXPECT_TRUE(p.is_play);
    EXPECT_FALSE(p.is_time);
    EXPECT_EQ(p.gold_draw, -7);
    EXPECT_EQ(p.castle_name[1], "gate \"north\"");
    EXPECT_EQ(p.castle_name[2], "c:\\castle\\keep");
    EXPECT_EQ(p.castle_name[3], "two\nlines ]] end");
    EXPECT_EQ(p.reel_name, "e3_mid");
    EXPECT_EQ(p.res_id[2], -1);
    EXPECT_EQ(p.feat_lp[6][49], (6 + 49) % 4);
    EXPECT_EQ(p.trophy_new[3], -1);
    EXPECT_FALSE(p.is_tip[1]);
    EXPECT_TRUE(p.is_gamehelp[3]);
    EXPECT_EQ(p.chapter, 6);
    EXPECT_EQ(p.level_common, 14);
    EXPECT_EQ(p.stat_monoliths, 1);
    EXPECT_EQ(p.stat_monster_battle, 32 * 11 + 1);
    EXPECT_TRUE(p.is_hero_open[2]);
    EXPECT_EQ(p.bonus_fix[6], 9);
    EXPECT_EQ(p.play_lap, 2);
    // The option copies are never read back.
    EXPECT_EQ(game_options.sound_volume, 50);
    EXPECT_TRUE(game_options.is_cursor_system);

    // The loaded file goes first, so that the bytes compared below can come from save_profile
    // alone.
    std::filesystem::remove(UserFolder() / "profile_2.lua");
    SetPlayedOptions();
    save_profile();
    EXPECT_EQ(ReadUserFile("profile_2.lua"), played_);
}

TEST_F(ProfileFileTest, WithoutAnActiveProfileNothingIsWrittenOrRead) {
    profile_slots.active_num = -1;
    player_progress.score = 9;
    save_profile();
    for (const auto& entry : std::filesystem::directory_iterator(UserFolder()))
        EXPECT_NE(entry.path().filename().string().rfind("profile_", 0), 0u) << entry.path();
    // A good file lies ready now, yet the load passes it by: it reports success, as having no
    // active profile is no error, and the score stays 9.
    WriteUserFile("profile_2.lua", played_);
    EXPECT_TRUE(load_profile());
    EXPECT_EQ(player_progress.score, 9);
}

// What a load makes of an edited file: read as it is, read with values repaired (the file as
// it was kept as ".bad"), or not read at all because the file does not run.
enum class load_outcome { read, repaired, refused };

// edit turns the text of the played profile into the file to load. The outcome settles two checks:
// load_profile returns false for refused alone, and the ".bad" copy exists for repaired alone.
struct profile_load_case {
    const char* what;
    std::function<std::string(const std::string&)> edit;
    load_outcome outcome;
};

TEST_F(ProfileFileTest, DamagedAndEditedFilesLoadRepairedOrFailAsTheyShould) {
    // Replace fails the test unless its text occurs exactly once, so the edits carry enough of the
    // surroundings to be unique.
    const std::string lp_start = "feat_lp = { \n { ";
    // Twenty elements from 0 to 57 in steps of 3. Dropping the last counts as damage, since one
    // element then has no value; a twenty-first does not.
    const std::string res_cur = "res_cur = { 0,3,6,9,12,15,18,21,24,27,30,33,36,39,42,45,48,51,54,57 };";
    const std::string res_cur_short = "res_cur = { 0,3,6,9,12,15,18,21,24,27,30,33,36,39,42,45,48,51,54 };";
    const std::string res_cur_long = "res_cur = { 0,3,6,9,12,15,18,21,24,27,30,33,36,39,42,45,48,51,54,57,99 };";
    // The inner lambda copies both strings, because it runs in the loop below, after the
    // parameters are gone.
    const auto replace = [](std::string from, std::string to) {
        return [from, to](const std::string& text) { return Replace(text, from, to); };
    };
    const auto append = [](std::string tail) { return [tail](const std::string& text) { return text + tail; }; };
    const load_outcome read = load_outcome::read, repaired = load_outcome::repaired, refused = load_outcome::refused;
    // Several bounds are tested from both sides: level 99 reads and 100 is repaired, and so with
    // castle upgrade 50 and 51 or gold 999999999 and 1000000000. An empty file still runs as a
    // script with every key missing, hence repaired, while half a file no longer runs. The option
    // copies may be missing, since loading doesn't use them.
    const profile_load_case cases[] = {
        {"as written", [](const std::string& text) { return text; }, read},
        {"empty", [](const std::string&) { return std::string(); }, repaired},
        {"truncated", [](const std::string& text) { return text.substr(0, text.size() / 2); }, refused},
        {"windows line ends",
         [](const std::string& text) {
             std::string crlf;
             for (const char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
             return crlf;
         },
         read},
        {"bytecode", [](const std::string& text) { return "\x1bLua\x51" + text; }, refused},
        {"endless loop", append("while true do end\n"), refused},
        {"first key missing", replace("uin = 42;\n", ""), repaired},
        {"middle key missing", replace("skips = 3;\n", ""), repaired},
        {"option copies missing",
         replace("options_sound_volume = 70;\noptions_music_volume = 30;\noptions_is_cursor_system = 0;\n", ""),
         read},
        {"flag as Lua word", replace("is_play = 1;", "is_play = true;"), read},
        {"flag as a text", replace("is_play = 1;", "is_play = 'yes';"), repaired},
        {"flag list as numbers", replace("is_hero_open = { true,true,true,false,false,false,false,false };",
                                         "is_hero_open = { 1,1,1,0,0,0,0,0 };"),
         read},
        {"list one short", replace(res_cur, res_cur_short), repaired},
        {"list one long", replace(res_cur, res_cur_long), read},
        {"table row one short", replace(lp_start + "0,", lp_start), repaired},
        {"table row one long", replace(lp_start, lp_start + "3,"), read},
        {"table row missing", replace("feat_data = { \n { 0,1,2,3,4,0,1,2,3,4,0,1,2,3,4,0,1,2,3,4 },\n", "feat_data = { \n"),
         repaired},
        {"list key holds a number", replace("\ntrophy = { -1,0,1,2,-1,0,1,2,-1,0,1,2 };", "\ntrophy = 5;"), repaired},
        {"table key holds a text", replace("feat_lp = { \n", "feat_lp = 'x'\nfeat_lp_old = { \n"), repaired},
        {"number as a text", replace("level_common = 14;", "level_common = '14';"), repaired},
        {"number not a number", replace("score = 123456;", "score = 0/0;"), repaired},
        {"fractional number", replace("score = 123456;", "score = 123456.75;"), read},
        {"chapter 0", replace("chapter = 6;", "chapter = 0;"), read},
        {"chapter 7", replace("chapter = 6;", "chapter = 7;"), repaired},
        {"chapter -1", replace("chapter = 6;", "chapter = -1;"), repaired},
        {"level 99", replace("level_common = 14;", "level_common = 99;"), read},
        {"level 100", replace("level_common = 14;", "level_common = 100;"), repaired},
        {"castle upgrade 50", replace("castle_upgrade = 4;", "castle_upgrade = 50;"), read},
        {"castle upgrade 51", replace("castle_upgrade = 4;", "castle_upgrade = 51;"), repaired},
        {"resource id 20", replace("res_id = { 5,19,-1,0 };", "res_id = { 5,20,-1,0 };"), repaired},
        {"trophy star 3", replace("\ntrophy = { -1,0,1,2,", "\ntrophy = { -1,0,1,3,"), repaired},
        {"huge score", replace("score = 123456;", "score = 1e300;"), repaired},
        {"gold at its bound", replace("gold = 789;", "gold = 999999999;"), read},
        {"gold past its bound", replace("gold = 789;", "gold = 1000000000;"), repaired},
        {"negative gold", replace("gold = 789;", "gold = -1;"), repaired},
        {"huge statistic", replace("stat_gold = 221;", "stat_gold = 2147483647;"), repaired},
        {"difficulty 3", replace("dif = 2;", "dif = 3;"), repaired},
        {"figure on point 50", replace("feat_fm = { 0,1,", "feat_fm = { 50,1,"), repaired},
        {"mosaic mark -1", replace("mg_mosaic = { 0,1,", "mg_mosaic = { -1,1,"), repaired},
        {"title card shown 3 times", replace("name_mode = { 1,2,", "name_mode = { 3,2,"), read},
        {"title card shown 4 times", replace("name_mode = { 1,2,", "name_mode = { 4,2,"), repaired},
        {"castle level state 20", replace("extra_levels = { 2,2,3,11,19,", "extra_levels = { 2,2,3,11,20,"), repaired},
        {"negative bonus fix", replace("bonus_fix = { 5,", "bonus_fix = { -5,"), read},
    };
    for (const profile_load_case& c : cases) {
        SCOPED_TRACE(c.what);
        // A copy left by the previous case would otherwise pass for one made by this load.
        std::filesystem::remove(UserFolder() / "profile_2.lua.bad");
        EXPECT_EQ(LoadText(c.edit(played_)), c.outcome != refused);
        EXPECT_EQ(UserFileExists("profile_2.lua.bad"), c.outcome == repaired);
    }
}

// key, the edit, and what the record holds after the load: the bad value alone is lost.
struct one_value_case {
    // key labels the trace and counts from 0 like the record, while logged counts from 1 as Lua
    // does: res_id[2] appears in the log as res_id[3].
    const char* key;
    std::string from, to;
    std::function<bool(const player_progress_record&)> holds;
    const char* logged;
};

TEST_F(ProfileFileTest, OneBadValueCostsThatValueAloneWithALogLineAndOneCopyAside) {
    // A number past its bound moves to that bound: gold 1e300 becomes 999999999 and chapter 99
    // becomes 6. A missing value or one of the wrong kind falls back to its start value, so the
    // text "two" gives 0. A bad element costs itself alone: res_id[2] turns -1 and res_id[1] keeps
    // 19.
    const one_value_case cases[] = {
        {"gold", "gold = 789;", "gold = 1e300;", [](const player_progress_record& p) { return p.gold == 999999999; },
         "gold holds 1e+300, 999999999 is used"},
        {"chapter", "chapter = 6;", "chapter = 99;", [](const player_progress_record& p) { return p.chapter == 6; },
         "chapter holds 99, 6 is used"},
        {"level_common", "level_common = 14;", "level_common = \"two\";",
         [](const player_progress_record& p) { return p.level_common == 0; }, "level_common holds \"two\", 0 is used"},
        {"res_cur", "res_cur = { 0,3,6,9,12,15,18,21,24,27,30,33,36,39,42,45,48,51,54,57 };", "res_cur = \"none\";",
         [](const player_progress_record& p) { return p.res_cur == std::array<int, map_resource_count>{}; },
         "res_cur holds \"none\", every element as new is used"},
        {"feat_data", "feat_data = { \n", "feat_data_gone = { \n",
         [](const player_progress_record& p) { return p.feat_data == land_rows_20{}; },
         "feat_data holds nothing, every row as new is used"},
        {"res_id[2]", "res_id = { 5,19,-1,0 };", "res_id = { 5,19,{},0 };",
         [](const player_progress_record& p) { return p.res_id[2] == -1 && p.res_id[1] == 19; },
         "res_id[3] holds a table, -1 is used"},
    };
    for (const one_value_case& c : cases) {
        SCOPED_TRACE(c.key);
        std::filesystem::remove(UserFolder() / "profile_2.lua.bad");
        std::filesystem::remove(UserFolder() / "game.log");
        const std::string damaged = Replace(played_, c.from, c.to);
        profile_slots.next_uin = 7;
        player_progress = player_progress_record();
        WriteUserFile("profile_2.lua", damaged);
        begin_profile();
        ASSERT_TRUE(load_profile());
        const player_progress_record& p = player_progress;
        EXPECT_TRUE(c.holds(p));
        // The rest of the profile stays.
        EXPECT_EQ(p.uin, 42);
        EXPECT_EQ(p.score, 123456);
        EXPECT_EQ(p.skips, 3);
        EXPECT_EQ(p.feat_lp[6][49], (6 + 49) % 4);
        EXPECT_EQ(p.play_lap, 2);
        EXPECT_NE(ReadUserFile("game.log").find(c.logged), std::string::npos) << ReadUserFile("game.log");
        // The file as it was is kept once; the repaired one written back loads clean.
        EXPECT_EQ(ReadUserFile("profile_2.lua.bad"), damaged);
        // The first load wrote the mended profile back, so this one reads a whole file; the
        // absence of ".bad1" shows it set no second copy aside.
        ASSERT_TRUE(load_profile());
        EXPECT_TRUE(c.holds(player_progress));
        EXPECT_FALSE(UserFileExists("profile_2.lua.bad1"));
    }
}

TEST_F(ProfileFileTest, AFileThatDoesNotRunLeavesTheRecordAndTheFileAlone) {
    // The first text breaks the syntax and runs no line; the second assigns the whole profile and
    // fails at its last statement. The uin of 0 in both shows that the record is filled after a
    // successful run, not during it.
    for (const std::string& text : {played_ + "\nplay_lap = ;", played_ + "\nerror('late')"}) {
        EXPECT_FALSE(LoadText(text));
        EXPECT_EQ(player_progress.uin, 0);
        EXPECT_EQ(ReadUserFile("profile_2.lua"), text);
        EXPECT_FALSE(UserFileExists("profile_2.lua.bad"));
    }
}

TEST_F(ProfileFileTest, TheNextLevelStaysWithinItsChaptersTable) {
    vorn_engine::LuaState script;
    // The record counts chapters from 0 and the table from 1, so chapter 6 looks up chapter_7. Its
    // three levels have indexes 0 to 2, and level 14 drops to 2.
    ASSERT_EQ(script.DoLuaString("levels_levels = { chapter_7 = { levels = { {'a'}, {'b'}, {'c'} } } }"), 0);
    profile_services.game_script = &script;
    EXPECT_TRUE(LoadText(played_));
    // The services record outlives this local script, so the pointer is taken back before the
    // script is destroyed.
    profile_services.game_script = nullptr;
    EXPECT_EQ(player_progress.level_common, 2);
    EXPECT_EQ(player_progress.chapter, 6);
    EXPECT_EQ(ReadUserFile("profile_2.lua.bad"), played_);
    EXPECT_NE(ReadUserFile("game.log").find("level_common 14 is past the 3 levels of chapter_7, 2 is used"),
              std::string::npos);
}

TEST_F(ProfileFileTest, PlantedCodeNeverRuns) {
    EXPECT_FALSE(LoadText(played_ + PlantedExecute()));
    EXPECT_FALSE(LoadText(Replace(played_, "reel_name = \"e3_mid\";", "reel_name = \"\"; " + PlantedExecute())));
    EXPECT_FALSE(MarkerExists());
}

TEST_F(ProfileFileTest, TextsReadBackTheSameWhateverTheyHold) {
    // Written raw, a quote or a final backslash would upset the closing quote, and the fifth text
    // would run its command. The sixth needs a length because a plain literal stops at the first
    // zero byte; 10 counts 3 + 1 + 4 + 1 bytes and the literal's own closing zero, so the text
    // ends in a zero byte too.
    const std::string texts[] = {
        "say \"hi\"",
        "back\\slash\\",
        "line\nbreak\r\ttab",
        "]] .. os.execute('x') .. [[",
        "\"; " + PlantedExecute() + "--",
        std::string("nul\0byte\x01", 10),
        "Zo\xc3\xab",
    };
    int i = 0;
    for (const std::string& text : texts) player_progress.castle_name[i++] = text;
    player_progress.reel_name = texts[4];
    save_profile();
    player_progress = player_progress_record();
    ASSERT_TRUE(load_profile());
    i = 0;
    for (const std::string& text : texts) EXPECT_EQ(player_progress.castle_name[i++], text);
    EXPECT_EQ(player_progress.reel_name, texts[4]);
    EXPECT_FALSE(MarkerExists());
}

TEST_F(ProfileFileTest, AFailedWriteIsLoggedAndKeepsThePreviousFileWhole) {
    player_progress.score = 1;
    save_profile();
    const std::string before = ReadUserFile("profile_2.lua");
    // A file-size limit just below the profile's size makes the write fail near its end;
    // the log stays well below it.
    const rlim_t size_limit = before.size() - 100;
    // The limit holds for each file the process writes, so the log must have room for the error
    // line checked below.
    ASSERT_LT(ReadUserFile("game.log").size() + 1000, size_limit);
    rlimit old_limit;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old_limit), 0);
    rlimit limit = old_limit;
    limit.rlim_cur = size_limit;
    // Crossing the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
    // write fail with an error; hence the signal is set before the limit and restored after it.
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    EXPECT_FALSE(save_notice_shown());
    player_progress.score = 2;
    save_profile();
    setrlimit(RLIMIT_FSIZE, &old_limit);
    std::signal(SIGXFSZ, old_handler);

    EXPECT_EQ(ReadUserFile("profile_2.lua"), before);
    EXPECT_NE(ReadUserFile("game.log").find("can't write file ["), std::string::npos);
    // The player is told on screen too, for a few seconds.
    EXPECT_TRUE(save_notice_shown());
    save_notice_release();
}

}  // namespace
