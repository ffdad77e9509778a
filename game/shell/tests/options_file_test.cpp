/*
 * Checks the options file in the user folder: what a load accepts, what a save writes, and that
 * the two agree. The loader and the writer share the global game_options, so a test that loads
 * repeatedly puts the record back to its defaults first. A single bad value leaves just its own
 * option at the default, while a file that fails to parse or run changes nothing. Sensitivity is a
 * step number in the file and a factor in the record.
 */
#include "options_file.h"

#include "profile_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace {

using shell_test::ProfileFixture;

class OptionsFileTest : public ProfileFixture {};

// One options.lua and the values the record must hold after it is loaded.
struct load_case {
    const char* what;
    std::optional<std::string> file;  // none: no options.lua at all
    int sound, music;
    float sensitivity;
    bool system_cursor;
};

TEST_F(OptionsFileTest, LoadTakesValidValuesAndLeavesTheRestAtTheirDefaults) {
    // A bad file is dropped whole: "truncated" and "endless loop" both set a valid value first,
    // and still end at the defaults. Steps become factors, such as 3 to 1.1 and 10 to 3.2; 6.9 is
    // cut to step 6, which is the default 2.0. A cursor value of 0 means false here, though Lua
    // itself counts 0 as true.
    const load_case cases[] = {
        {"no file", std::nullopt, 50, 50, 2.0f, true},
        {"not Lua", "mouse_sen = ;", 50, 50, 2.0f, true},
        {"truncated", "mouse_sen = 3;\nsound_volume =", 50, 50, 2.0f, true},
        {"whole file", "mouse_sen = 10;\nsound_volume = 0;\nmusic_volume = 100;\nis_cursor_system = false;\n",
         0, 100, 3.2f, false},
        {"windows line ends", "mouse_sen = 1;\r\nsound_volume = 7;\r\nmusic_volume = 8;\r\n", 7, 8, 0.6f, true},
        {"sound only, out of range", "sound_volume = 101;", 50, 50, 2.0f, true},
        {"negative music", "music_volume = -1;", 50, 50, 2.0f, true},
        {"cursor 0", "is_cursor_system = 0;", 50, 50, 2.0f, false},
        {"cursor 1", "is_cursor_system = 1;", 50, 50, 2.0f, true},
        {"sensitivity truncated", "mouse_sen = 6.9;", 50, 50, 2.0f, true},
        {"sensitivity step 3", "mouse_sen = 3;", 50, 50, 1.1f, true},
        {"sensitivity 0", "mouse_sen = 0;", 50, 50, 2.0f, true},
        {"sensitivity 11", "mouse_sen = 11;", 50, 50, 2.0f, true},
        {"bytecode", std::string("\x1bLua\x51") + "junk", 50, 50, 2.0f, true},
        {"endless loop", "sound_volume = 1;\nwhile true do end\n", 50, 50, 2.0f, true},
    };
    for (const load_case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the case with no file would read the one left by the case before.
        std::filesystem::remove(UserFolder() / "options.lua");
        if (c.file) WriteUserFile("options.lua", *c.file);
        // The load leaves options it can't read untouched, so old values would otherwise show
        // through.
        game_options = game_options_record();
        options_load();
        EXPECT_EQ(game_options.sound_volume, c.sound);
        EXPECT_EQ(game_options.music_volume, c.music);
        EXPECT_EQ(game_options.mouse_sensitivity, c.sensitivity);
        EXPECT_EQ(game_options.is_cursor_system, c.system_cursor);
    }
}

TEST_F(OptionsFileTest, PlantedCodeDoesNotRunAndTheDefaultsStay) {
    WriteUserFile("options.lua", "sound_volume = 10;\n" + PlantedExecute());
    options_load();
    EXPECT_FALSE(MarkerExists());
    // The valid volume of 10 before the planted code is not taken either.
    EXPECT_EQ(game_options.sound_volume, 50);
}

TEST_F(OptionsFileTest, SaveWritesFourLinesOfTheFixedLayout) {
    // The default factor 2.0 is written as its step, 6.
    save_options();
    EXPECT_EQ(ReadUserFile("options.lua"),
              "mouse_sen = 6;\nsound_volume = 50;\nmusic_volume = 50;\nis_cursor_system = true;\n");

    game_options.sound_volume = 0;
    game_options.music_volume = 100;
    game_options.is_cursor_system = false;
    game_options.mouse_sensitivity = 2.05f;  // no step: written as step 1
    save_options();
    EXPECT_EQ(ReadUserFile("options.lua"),
              "mouse_sen = 1;\nsound_volume = 0;\nmusic_volume = 100;\nis_cursor_system = false;\n");
}

TEST_F(OptionsFileTest, EveryStepSurvivesASaveAndALoad) {
    // Saving must find the step again from the loaded factor. A factor that matches no step is
    // written as 1, so a mismatch shows up at each step above the first.
    for (int step = 1; step <= mouse_sensitivity_step_count; ++step) {
        WriteUserFile("options.lua", "mouse_sen = " + std::to_string(step) + ";");
        game_options = game_options_record();
        options_load();
        save_options();
        const std::string text = ReadUserFile("options.lua");
        EXPECT_EQ(text.substr(0, text.find('\n')), "mouse_sen = " + std::to_string(step) + ";");
    }
}

TEST_F(OptionsFileTest, AFailedWriteIsLoggedAndLeavesNoPartialFile) {
    // A folder in the file's place makes the write fail, whatever the permissions.
    std::filesystem::create_directories(UserFolder() / "options.lua");
    save_options();
    EXPECT_TRUE(std::filesystem::is_directory(UserFolder() / "options.lua"));
    EXPECT_NE(ReadUserFile("game.log").find("can't write file ["), std::string::npos);
    // The prefix ends in a dot, so the folder options.lua itself passes and only leftovers with a
    // further suffix are caught.
    for (const auto& entry : std::filesystem::directory_iterator(UserFolder()))
        EXPECT_EQ(entry.path().filename().string().rfind("options.lua.", 0), std::string::npos)
            << entry.path();
}

}  // namespace
