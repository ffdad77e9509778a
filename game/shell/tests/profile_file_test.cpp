#include "profile_file.h"

#include "profile_fixture.h"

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
        SetSlots({{"Ann", 2}}, 0);
        played_ = Fixture("played_profile.lua");
        ASSERT_FALSE(played_.empty());
    }

    bool LoadText(const std::string& text) {
        WriteUserFile("profile_2.lua", text);
        player_progress = player_progress_record();
        return load_profile();
    }

    // The option values that the played profile carries in its copies.
    static void SetPlayedOptions() {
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
    WriteUserFile("profile_2.lua", played_);
    EXPECT_TRUE(load_profile());
    EXPECT_EQ(player_progress.score, 9);
}

struct profile_load_case {
    const char* what;
    std::function<std::string(const std::string&)> edit;
    bool loads;
};

TEST_F(ProfileFileTest, DamagedAndEditedFilesLoadOrFailAsTheyShould) {
    const std::string lp_start = "feat_lp = { \n { ";
    const std::string res_cur = "res_cur = { 0,3,6,9,12,15,18,21,24,27,30,33,36,39,42,45,48,51,54,57 };";
    const std::string res_cur_short = "res_cur = { 0,3,6,9,12,15,18,21,24,27,30,33,36,39,42,45,48,51,54 };";
    const std::string res_cur_long = "res_cur = { 0,3,6,9,12,15,18,21,24,27,30,33,36,39,42,45,48,51,54,57,99 };";
    const auto replace = [](std::string from, std::string to) {
        return [from, to](const std::string& text) { return Replace(text, from, to); };
    };
    const auto append = [](std::string tail) { return [tail](const std::string& text) { return text + tail; }; };
    const profile_load_case cases[] = {
        {"as written", [](const std::string& text) { return text; }, true},
        {"empty", [](const std::string&) { return std::string(); }, false},
        {"truncated", [](const std::string& text) { return text.substr(0, text.size() / 2); }, false},
        {"windows line ends",
         [](const std::string& text) {
             std::string crlf;
             for (const char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
             return crlf;
         },
         true},
        {"bytecode", [](const std::string& text) { return "\x1bLua\x51" + text; }, false},
        {"endless loop", append("while true do end\n"), false},
        {"first key missing", replace("uin = 42;\n", ""), false},
        {"middle key missing", replace("skips = 3;\n", ""), false},
        {"option copies missing",
         replace("options_sound_volume = 70;\noptions_music_volume = 30;\noptions_is_cursor_system = 0;\n", ""),
         true},
        {"flag as Lua word", replace("is_play = 1;", "is_play = true;"), true},
        {"flag list as numbers", replace("is_hero_open = { true,true,true,false,false,false,false,false };",
                                         "is_hero_open = { 1,1,1,0,0,0,0,0 };"),
         true},
        {"list one short", replace(res_cur, res_cur_short), false},
        {"list one long", replace(res_cur, res_cur_long), true},
        {"table row one short", replace(lp_start + "0,", lp_start), false},
        {"table row one long", replace(lp_start, lp_start + "3,"), true},
        {"table row missing", replace("feat_data = { \n { 0,1,2,3,4,0,1,2,3,4,0,1,2,3,4,0,1,2,3,4 },\n", "feat_data = { \n"),
         false},
        {"list key holds a number", replace("\ntrophy = { -1,0,1,2,-1,0,1,2,-1,0,1,2 };", "\ntrophy = 5;"), false},
        {"table key holds a text", replace("feat_lp = { \n", "feat_lp = 'x'\nfeat_lp_old = { \n"), false},
        {"chapter 0", replace("chapter = 6;", "chapter = 0;"), true},
        {"chapter 7", replace("chapter = 6;", "chapter = 7;"), false},
        {"chapter -1", replace("chapter = 6;", "chapter = -1;"), false},
        {"level 99", replace("level_common = 14;", "level_common = 99;"), true},
        {"level 100", replace("level_common = 14;", "level_common = 100;"), false},
        {"level -1", replace("level_common = 14;", "level_common = -1;"), false},
        {"castle upgrade 50", replace("castle_upgrade = 4;", "castle_upgrade = 50;"), true},
        {"castle upgrade 51", replace("castle_upgrade = 4;", "castle_upgrade = 51;"), false},
        {"castle upgrade -1", replace("castle_upgrade = 4;", "castle_upgrade = -1;"), false},
        {"resource id 20", replace("res_id = { 5,19,-1,0 };", "res_id = { 5,20,-1,0 };"), false},
        {"resource id -2", replace("res_id = { 5,19,-1,0 };", "res_id = { 5,19,-2,0 };"), false},
        {"trophy star 3", replace("\ntrophy = { -1,0,1,2,", "\ntrophy = { -1,0,1,3,"), false},
        {"new trophy star -2", replace("trophy_new = { 2,1,0,-1,", "trophy_new = { 2,1,0,-2,"), false},
        {"huge score", replace("score = 123456;", "score = 1e300;"), true},
        {"figure on point 49", replace("feat_fm = { 0,1,", "feat_fm = { 49,1,"), true},
        {"figure on point 50", replace("feat_fm = { 0,1,", "feat_fm = { 50,1,"), false},
        {"figure on point -1", replace("feat_fm = { 0,1,", "feat_fm = { -1,1,"), false},
        {"mosaic mark -1", replace("mg_mosaic = { 0,1,", "mg_mosaic = { -1,1,"), false},
        {"title card shown 3 times", replace("name_mode = { 1,2,", "name_mode = { 3,2,"), true},
        {"title card shown 4 times", replace("name_mode = { 1,2,", "name_mode = { 4,2,"), false},
        {"title card shown -1 times", replace("name_mode = { 1,2,", "name_mode = { -1,2,"), false},
    };
    for (const profile_load_case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(LoadText(c.edit(played_)), c.loads);
    }
}

TEST_F(ProfileFileTest, AFailedLoadLeavesTheKeysReadBeforeItInTheRecord) {
    EXPECT_FALSE(LoadText(Replace(played_, "play_lap = 2;\n", "")));
    EXPECT_EQ(player_progress.uin, 42);
    EXPECT_EQ(player_progress.supertime, 1);
    // The refused value itself is never stored.
    EXPECT_FALSE(LoadText(Replace(played_, "chapter = 6;", "chapter = 9;")));
    EXPECT_EQ(player_progress.chapter, 0);
    EXPECT_EQ(player_progress.skips, 3);
}

TEST_F(ProfileFileTest, PlantedCodeNeverRuns) {
    EXPECT_FALSE(LoadText(played_ + PlantedExecute()));
    EXPECT_FALSE(LoadText(Replace(played_, "reel_name = \"e3_mid\";", "reel_name = \"\"; " + PlantedExecute())));
    EXPECT_FALSE(MarkerExists());
}

TEST_F(ProfileFileTest, TextsReadBackTheSameWhateverTheyHold) {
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
    ASSERT_LT(ReadUserFile("game.log").size() + 1000, size_limit);
    rlimit old_limit;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old_limit), 0);
    rlimit limit = old_limit;
    limit.rlim_cur = size_limit;
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    player_progress.score = 2;
    save_profile();
    setrlimit(RLIMIT_FSIZE, &old_limit);
    std::signal(SIGXFSZ, old_handler);

    EXPECT_EQ(ReadUserFile("profile_2.lua"), before);
    EXPECT_NE(ReadUserFile("game.log").find("can't write file ["), std::string::npos);
}

}  // namespace
