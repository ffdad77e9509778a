/*
 * Starts and stops the engine core over scripts placed in the user and program folders, then
 * checks the resulting settings, the window state and the log. Config tests go through StartWith,
 * which sets start-up values in GetCoreConfig, lets InitCore apply config.lua over them, and
 * leaves saving to ShutdownCore. Since a shutdown writes config.lua, files are replaced only after
 * it, and saved text is read back after it. The later tests cover the title script, whose failure
 * leaves defaults, and the engine script, whose failure stops the start.
 */
#include "engine_fixture.h"
#include "test_streams.h"

#include "vorn_config.h"
#include "vorn_core.h"
#include "vorn_lua.h"

#include <gmock/gmock.h>

#include <lua.hpp>

#include <filesystem>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using vorn_engine::CoreConfig;
using vorn_test::CountLines;

// The text stops before the source line number, so moving code in vorn_config.cpp does not break
// the counts.
const char* const kWarning = "| Warning   | something wrong with config file. | at vorn_config.cpp:";

// The screen size can only be 1024 by 768, so cases differ in the other fields.
CoreConfig Config(int bpp, bool fullscreen, bool cursor, int sound, int music) {
    CoreConfig config;
    config.screen_bpp = bpp;
    config.fullscreen = fullscreen;
    config.custom_cursor = cursor;
    config.sound_volume = sound;
    config.music_volume = music;
    return config;
}

// The game's start-up values in these tests: none of them a default.
const CoreConfig kStart = Config(16, false, true, 70, 30);
// Every field set here differs from kStart, so a result shows whether a setting fell back to its
// default or kept its start-up value.
const CoreConfig kDefaults = Config(32, true, false, 50, 50);

// The fields are compared one by one without stopping, so a failure names each setting that
// differs. A field added to CoreConfig needs a line here to be covered.
void ExpectConfig(const CoreConfig& actual, const CoreConfig& expected) {
    EXPECT_EQ(actual.screen_width, expected.screen_width);
    EXPECT_EQ(actual.screen_height, expected.screen_height);
    EXPECT_EQ(actual.screen_bpp, expected.screen_bpp);
    EXPECT_EQ(actual.fullscreen, expected.fullscreen);
    EXPECT_EQ(actual.custom_cursor, expected.custom_cursor);
    EXPECT_EQ(actual.sound_volume, expected.sound_volume);
    EXPECT_EQ(actual.music_volume, expected.music_volume);
    EXPECT_EQ(actual.fullscreen_width, expected.fullscreen_width);
    EXPECT_EQ(actual.fullscreen_height, expected.fullscreen_height);
    EXPECT_EQ(actual.max_fps, expected.max_fps);
}

class ConfigTest : public vorn_test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The folder has to exist before WriteUserFile is used, because opening a stream for
        // writing does not create folders.
        fs::create_directories(UserFolder());
    }

    void WriteUserFile(const std::string& name, const std::string& bytes) {
        // Binary mode keeps the bytes as given, which the bytecode case needs and which leaves
        // line ends alone.
        std::ofstream(UserFolder() / name, std::ios::binary) << bytes;
    }

    // One start with the given config.lua (none when empty), from the given start-up values.
    void StartWith(const std::optional<std::string>& file, const CoreConfig& start) {
        // The shutdown comes first because it writes config.lua itself; done after the removal, it
        // would put a file back. Removing the log makes later counts cover this start alone.
        vorn_engine::ShutdownCore();
        fs::remove(UserFolder() / "game.log");
        fs::remove(UserFolder() / "config.lua");
        // No value means no file, while an empty string still writes an empty one. The two cases
        // differ: the first logs a warning and the second does not.
        if (file) WriteUserFile("config.lua", *file);
        vorn_engine::GetCoreConfig() = start;
        // A failed ASSERT leaves only this helper, and the calling test goes on with its own
        // checks.
        ASSERT_TRUE(vorn_engine::InitCore());
    }
};

TEST_F(ConfigTest, FirstStartWarnsAndWritesTheDefaultsAtExit) {
    vorn_engine::SetConfigDefaults();
    ASSERT_TRUE(vorn_engine::InitCore());
    // The start itself writes nothing; the file appears at shutdown.
    EXPECT_FALSE(fs::exists(UserFolder() / "config.lua"));
    // The exit is requested before the loop runs, so RunCore returns instead of waiting for a
    // player.
    vorn_engine::RequestExit();
    vorn_engine::RunCore();
    vorn_engine::ShutdownCore();
    // The whole text is compared, which fixes the order and spelling of the keys and the 1 and 0
    // used for flags.
    EXPECT_EQ(ReadUserFile("config.lua"),
              "CONFIG = {\n"
              "screen_width = 1024;\n"
              "screen_heigth = 768;\n"
              "screen_bpp = 32;\n"
              "fullscreen = 1;\n"
              "custom_cursor = 0;\n"
              "sound_volume = 50;\n"
              "music_volume = 50;\n"
              "};\n");
    EXPECT_EQ(CountLines(ReadUserFile("game.log"), kWarning), 1);
}

TEST_F(ConfigTest, FullScreenSizesAreWrittenOnlyAsAPairAndNeverRead) {
    StartWith(std::nullopt, kDefaults);
    // With the height left unset the pair is incomplete, so neither key may be written.
    vorn_engine::GetCoreConfig().fullscreen_width = 1920;
    vorn_engine::ShutdownCore();
    EXPECT_THAT(ReadUserFile("config.lua"), ::testing::Not(HasSubstr("fullscreen_width")));

    StartWith(std::nullopt, kDefaults);
    vorn_engine::GetCoreConfig().fullscreen_width = 1920;
    vorn_engine::GetCoreConfig().fullscreen_height = 1080;
    vorn_engine::ShutdownCore();
    const std::string written = ReadUserFile("config.lua");
    EXPECT_THAT(written,
                HasSubstr("music_volume = 50;\nfullscreen_width = 1920;\nfullscreen_height = 1080;\n};\n"));

    // The file now holds both sizes, yet the result equals kDefaults, whose sizes were never set.
    // The keys are passed over without a warning.
    StartWith(written, kStart);
    ExpectConfig(vorn_engine::GetCoreConfig(), kDefaults);
    EXPECT_EQ(CountLines(ReadUserFile("game.log"), kWarning), 0);
}

struct FileCase {
    const char* name;
    std::optional<std::string> file;
    CoreConfig expected;
    int warnings;
};

TEST_F(ConfigTest, DamagedOrHostileFilesStartWithDefaults) {
    // The os.execute and io.open cases would create this file if their calls worked. It is looked
    // for once, after all the cases.
    const std::string marker = (root_ / "marker").string();
    // A file that runs but lacks a key gives that key its default without a warning. One that
    // fails at any point gives all defaults and one warning, even when CONFIG was filled before
    // the failure, as in the loop after the table. The memory case doubles a text 40 times, which
    // would need 2^40 bytes.
    const FileCase cases[] = {
        {"missing", std::nullopt, kDefaults, 1},
        {"empty: every key absent", "", kDefaults, 0},
        {"no CONFIG: every key absent", "other = 1", kDefaults, 0},
        {"syntax error", "CONFIG = {\nscreen_bpp = 16;\n", kDefaults, 1},
        {"CONFIG a number", "CONFIG = 5", kDefaults, 1},
        {"CONFIG a text", "CONFIG = 'x'", kDefaults, 1},
        {"endless loop", "while true do end", kDefaults, 1},
        {"loop after the table", "CONFIG = { sound_volume = 1 } while true do end", kDefaults, 1},
        {"os.execute", "os.execute('touch " + marker + "') CONFIG = {}", kDefaults, 1},
        {"io.open", "io.open('" + marker + "', 'w') CONFIG = {}", kDefaults, 1},
        {"bytecode", vorn_test::Bytecode("CONFIG = { sound_volume = 7 }"), kDefaults, 1},
        {"memory", "local s = 'x' for i = 1, 40 do s = s .. s end CONFIG = {}", kDefaults, 1},
        {"nested too deep", "CONFIG = " + std::string(500, '{') + std::string(500, '}'), kDefaults, 1},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting from kStart, which shares none of its set values with the defaults, shows that
        // the defaults were really put in place and not just left alone.
        StartWith(c.file, kStart);
        ExpectConfig(vorn_engine::GetCoreConfig(), c.expected);
        EXPECT_EQ(CountLines(ReadUserFile("game.log"), kWarning), c.warnings);
    }
    EXPECT_FALSE(fs::exists(marker));
}

TEST_F(ConfigTest, EachKeyIsTakenOnlyWhenAllowed) {
    // A key that is present but not allowed keeps the start-up value, while an absent key takes
    // the default. In the first case screen_bpp stays 16 and the volumes 70 and 30, but fullscreen
    // and custom_cursor are absent and become true and false. A number given as text, such as
    // '40', is accepted.
    const FileCase cases[] = {
        {"out of range keeps the start-up values",
         "CONFIG = { screen_width = 800; screen_heigth = 600; screen_bpp = 24; sound_volume = 101; "
         "music_volume = -1; }",
         Config(16, true, false, 70, 30), 0},
        {"wrong kinds keep the start-up values",
         "CONFIG = { screen_width = 1e300; screen_bpp = true; sound_volume = 'loud'; "
         "music_volume = 1/0; }",
         Config(16, true, false, 70, 30), 0},
        {"edges of the ranges are taken",
         "CONFIG = { screen_bpp = 32; sound_volume = 0; music_volume = 100; fullscreen = 1; "
         "custom_cursor = 0; }",
         Config(32, true, false, 0, 100), 0},
        {"0 and 1 read as false and true",
         "CONFIG = { screen_bpp = 16; fullscreen = 0; custom_cursor = 1; sound_volume = '40'; }",
         Config(16, false, true, 40, 50), 0},
        {"Lua booleans", "CONFIG = { fullscreen = false; custom_cursor = true; }",
         Config(32, false, true, 50, 50), 0},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.name);
        StartWith(c.file, kStart);
        ExpectConfig(vorn_engine::GetCoreConfig(), c.expected);
        EXPECT_EQ(CountLines(ReadUserFile("game.log"), kWarning), c.warnings);
    }
    // 16 is taken, not merely kept.
    StartWith(std::string("CONFIG = { screen_bpp = 16 }"), kDefaults);
    // In the cases above 16 was also the start-up value, so this start begins at 32 to tell the
    // two apart.
    EXPECT_EQ(vorn_engine::GetCoreConfig().screen_bpp, 16);
}

TEST_F(ConfigTest, TheFrameCapIsTakenInItsRangeGivenToTheWindowAndSavedOnlyWhenSet) {
    struct CapCase {
        const char* file;
        int expected;
    } const cases[] = {
        {"CONFIG = { max_fps = 30 }", 30},
        {"CONFIG = { max_fps = 1000 }", 1000},
        {"CONFIG = { max_fps = 0 }", 0},
        {"CONFIG = {}", 0},
        // Out of range or of the wrong kind: the start-up value stays.
        {"CONFIG = { max_fps = -1 }", 45},
        {"CONFIG = { max_fps = 1001 }", 45},
        {"CONFIG = { max_fps = 'fast' }", 45},
    };
    CoreConfig start = kDefaults;
    // 45 is neither a default nor a value in the cases, so a result of 45 can only mean that the
    // file's value was refused. An absent key gives 0 instead.
    start.max_fps = 45;
    for (const CapCase& c : cases) {
        SCOPED_TRACE(c.file);
        StartWith(std::string(c.file), start);
        EXPECT_EQ(vorn_engine::GetCoreConfig().max_fps, c.expected);
        // The window must receive the same cap as the config holds, including 0.
        EXPECT_EQ(window_->System_GetState(platform::HGE_FPS), c.expected);
    }
    // First a shutdown with the cap unset, which leaves the key out, then one with 30, which
    // writes it as the last key and reads it back.
    StartWith(std::nullopt, kDefaults);
    vorn_engine::ShutdownCore();
    EXPECT_THAT(ReadUserFile("config.lua"), ::testing::Not(HasSubstr("max_fps")));
    StartWith(std::nullopt, kDefaults);
    vorn_engine::GetCoreConfig().max_fps = 30;
    vorn_engine::ShutdownCore();
    EXPECT_THAT(ReadUserFile("config.lua"), HasSubstr("music_volume = 50;\nmax_fps = 30;\n};\n"));
    StartWith(ReadUserFile("config.lua"), kDefaults);
    EXPECT_EQ(vorn_engine::GetCoreConfig().max_fps, 30);
}

TEST_F(ConfigTest, TheConfigIsReadInAStateOfItsOwn) {
    StartWith(std::string("CONFIG = { sound_volume = 10 } LEAK = 1"), kStart);
    EXPECT_EQ(vorn_engine::GetCoreConfig().sound_volume, 10);
    // The global set by config.lua must not show up in the state that the engine's scripts share.
    EXPECT_TRUE(vorn_engine::LuaState::Instance().GetGlobal("LEAK").IsNil());
}

TEST_F(ConfigTest, SavedSettingsReadBackTheSame) {
    StartWith(std::nullopt, kDefaults);
    // All five values differ from kDefaults, used for the next start, so a setting lost on the way
    // would show. The volumes sit on the two ends of their range.
    vorn_engine::GetCoreConfig() = Config(16, false, true, 0, 100);
    vorn_engine::ShutdownCore();
    // The saved text is read as an argument, before StartWith shuts down and deletes the file it
    // came from.
    StartWith(ReadUserFile("config.lua"), kDefaults);
    ExpectConfig(vorn_engine::GetCoreConfig(), Config(16, false, true, 0, 100));
}

TEST_F(ConfigTest, AFailedSaveIsLogged) {
    StartWith(std::nullopt, kDefaults);
    // A folder in the file's place cannot be renamed over.
    fs::create_directories(UserFolder() / "config.lua" / "inside");
    vorn_engine::ShutdownCore();
    // The folder and its content must survive the failed save, and the error names the full path
    // once.
    EXPECT_TRUE(fs::is_directory(UserFolder() / "config.lua" / "inside"));
    EXPECT_EQ(CountLines(ReadUserFile("game.log"), "| Error     | can't write file [" +
                                                       (UserFolder() / "config.lua").string() + "]"),
              1);
}

using StartScriptsTest = vorn_test::EngineFixture;

TEST_F(StartScriptsTest, TitleScriptNamesTheWindowAndTheBanner) {
    WriteProgramFile("vorn_title.lua",
                     "TITLE = { title = 'Quorvane', copyright = '(c) us', version = '1.2' }");
    ASSERT_TRUE(vorn_engine::InitCore());
    EXPECT_EQ(window_->System_GetState(platform::HGE_TITLE), "Quorvane");
    EXPECT_EQ(vorn_engine::GetTitle(), "Quorvane");
    EXPECT_EQ(vorn_engine::GetNotice(), "(c) us");
    EXPECT_EQ(vorn_engine::GetVersion(), "1.2");
    EXPECT_THAT(ReadUserFile("game.log"),
                HasSubstr("Quorvane v.1.2\npowered by vorn_engine v.0.905 b2017-11-16\n(c) us\n"));
}

TEST_F(StartScriptsTest, MissingOrUnusableTitleScriptLeavesTheDefaults) {
    const std::optional<std::string> scripts[] = {
        std::nullopt, std::string("TITLE = 'Quorvane'"), std::string("TITLE = { title = 'X' } error('x')")};
    for (const auto& script : scripts) {
        SCOPED_TRACE(script.value_or("(none)"));
        // Each round stops the core before swapping the script, but the log stays, so the count at
        // the end covers all three starts.
        vorn_engine::ShutdownCore();
        fs::remove(root_ / "program" / "vorn_title.lua");
        if (script) WriteProgramFile("vorn_title.lua", *script);
        ASSERT_TRUE(vorn_engine::InitCore());
        // The third script fills TITLE before it fails, and its title 'X' must still not be used.
        EXPECT_EQ(window_->System_GetState(platform::HGE_TITLE), "vorn_engine");
        EXPECT_EQ(vorn_engine::GetVersion(), "");
        EXPECT_EQ(vorn_engine::GetNotice(), "");
    }
    EXPECT_THAT(ReadUserFile("game.log"),
                HasSubstr("vorn_engine v.\npowered by vorn_engine v.0.905 b2017-11-16\n\n"));
    // Two and not three: a TITLE that is a text runs without an error, so only the missing script
    // and the failing one are logged.
    EXPECT_EQ(CountLines(ReadUserFile("game.log"), "can't do lua file [vorn_title.lua]. error: "), 2);
}

TEST_F(StartScriptsTest, TitleKeysMissingReadAsEmpty) {
    WriteProgramFile("vorn_title.lua", "TITLE = { title = 'Only' }");
    ASSERT_TRUE(vorn_engine::InitCore());
    EXPECT_EQ(vorn_engine::GetTitle(), "Only");
    EXPECT_EQ(vorn_engine::GetVersion(), "");
    EXPECT_EQ(vorn_engine::GetNotice(), "");
}

TEST_F(StartScriptsTest, EngineScriptFailureStopsTheStart) {
    const std::optional<std::string> scripts[] = {std::nullopt, std::string("NODES = {"),
                                                  std::string("error('broken')")};
    for (const auto& script : scripts) {
        SCOPED_TRACE(script.value_or("(none)"));
        // The old script is removed first, so the round without a script really starts with none.
        fs::remove(root_ / "program" / "vorn_engine.lua");
        if (script) WriteProgramFile("vorn_engine.lua", *script);
        EXPECT_FALSE(vorn_engine::InitCore());
        // The window came up beside the scripts; it goes with the start.
        vorn_engine::ShutdownCore();
        EXPECT_FALSE(window_->Initiated());
    }
    const std::string log = ReadUserFile("game.log");
    // Each of the three failed starts logs one critical line and one line with the Lua error.
    EXPECT_EQ(CountLines(log, "| Critical  | can't load engine config file. | at vorn_core.cpp:"), 3);
    EXPECT_EQ(CountLines(log, "can't do lua file [vorn_engine.lua]. error: "), 3);
}

TEST_F(StartScriptsTest, TheShippedScriptsFillTheSharedState) {
    fs::copy_file(fs::path(QUORVANE_CONTENT_DIR) / "vorn_title.lua", root_ / "program" / "vorn_title.lua");
    // The fixture's program folder may already hold an engine script, and copy_file throws on an
    // existing target unless told to overwrite.
    fs::copy_file(fs::path(QUORVANE_CONTENT_DIR) / "vorn_engine.lua", root_ / "program" / "vorn_engine.lua",
                  fs::copy_options::overwrite_existing);
    ASSERT_TRUE(vorn_engine::InitCore());
    EXPECT_EQ(window_->System_GetState(platform::HGE_TITLE), "Quorvane");
    vorn_engine::LuaState& lua = vorn_engine::LuaState::Instance();
    // The doubled backslash is a C++ escape: the value ends in a single one.
    EXPECT_EQ(lua.GetGlobal("dir_gamedata").ToString(), "gamedata\\");
    for (const char* table : {"NODES", "IMAGES", "TEXTURES", "FONTS", "CURSOR", "COUNTER", "SOUNDS", "FX", "PS", "GUI"})
        EXPECT_TRUE(lua.GetGlobal(table).IsTable()) << table;
    // An empty stack shows that neither the start nor the lookups above left values behind.
    EXPECT_EQ(lua_gettop(lua.GetHandle()), 0);
}

}  // namespace
