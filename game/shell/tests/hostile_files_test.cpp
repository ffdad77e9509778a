// Hostile files in place of each saved file: the start ends within seconds, the bad file is
// refused or set aside with a log line, and every other file still loads.
#include "profile_file.h"
#include "profile_start.h"

#include "profile_fixture.h"
#include "test_streams.h"

#include "vorn_config.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

namespace {

namespace fs = std::filesystem;
using shell_test::ProfileFixture;
using shell_test::Replace;

// Few instructions, each copying a long string; with a megabyte the memory cap stops it sooner.
const char* const cpu_bomb =
    "local s = 'x' for i = 1, 16 do s = s .. s end for i = 1, 1e7 do local t = s .. i end";
const char* const megabyte_bomb =
    "local s = 'x' for i = 1, 20 do s = s .. s end for i = 1, 1e7 do local t = s .. i end";
const char* const memory_bomb = "local s = 'x' for i = 1, 40 do s = s .. s end";

struct hostile_kind {
    const char* what;
    // Puts the hostile thing at the path; root is a scratch folder outside the user folder.
    std::function<void(const fs::path& path, const fs::path& root)> plant;
};

void write_file(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

const hostile_kind hostile_kinds[] = {
    {"cpu bomb", [](const fs::path& path, const fs::path&) { write_file(path, cpu_bomb); }},
    {"megabyte joins", [](const fs::path& path, const fs::path&) { write_file(path, megabyte_bomb); }},
    {"memory bomb", [](const fs::path& path, const fs::path&) { write_file(path, memory_bomb); }},
    {"fifo", [](const fs::path& path, const fs::path&) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
    {"symlink to a fifo",
     [](const fs::path& path, const fs::path& root) {
         const fs::path pipe = root / ("pipe_for_" + path.filename().string());
         ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
         fs::create_symlink(pipe, path);
     }},
};

const int uin_base = 40;

class HostileFilesTest : public ProfileFixture {
protected:
    // A player with six profiles, profile file k in slot k holding uin 40 + k, slot active_slot
    // active; settings that differ from every default.
    void WriteGoodFiles(int active_slot) {
        fs::remove_all(UserFolder());
        fs::create_directories(UserFolder());
        WriteUserFile("config.lua", "CONFIG = { sound_volume = 30 };\n");
        WriteUserFile("options.lua", "sound_volume = 70;\n");
        WriteUserFile("profile_list.lua",
                      "next_uin = 60;\nactive_num = " + std::to_string(active_slot) +
                          ";\nis_live = { 1,1,1,1,1,1 };\n"
                          "name = { \"P0\",\"P1\",\"P2\",\"P3\",\"P4\",\"P5\" };\nslot = { 0,1,2,3,4,5 };");
        const std::string played = Fixture("played_profile.lua");
        for (int k = 0; k < profile_slot_count; ++k)
            WriteUserFile(profile_file_name(k),
                          Replace(played, "uin = 42;", "uin = " + std::to_string(uin_base + k) + ";"));
    }

    // The engine's start and what game_init does with the options and profiles; the seconds
    // it took.
    double Start() {
        vorn_engine::SetConfigDefaults();
        game_options = game_options_record();
        player_progress = player_progress_record();
        profile_slots_reset();
        const auto begin = std::chrono::steady_clock::now();
        EXPECT_TRUE(vorn_engine::InitCore());
        options_load();
        init_profiles();
        load_current_profile();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    }

    // Anything at the path, also a FIFO or a dangling symlink.
    bool Present(const std::string& name) const {
        return fs::symlink_status(UserFolder() / name).type() != fs::file_type::not_found;
    }

    // An Error line that names the file as refused.
    void ExpectRefusalLogged(const std::string& name) {
        const std::string log = ReadUserFile("game.log");
        const std::string path = "[" + (UserFolder() / name).string() + "]. error: ";
        EXPECT_GE(vorn_test::CountLines(log, "| Error     | can't read saved file " + path) +
                      vorn_test::CountLines(log, "| Error     | can't read file " + path + "not a regular file."),
                  1)
            << log;
    }

    // The other files were read: the settings, the options, the list's names and the profile.
    void ExpectLoaded(bool config, bool options, const char* first_name, int uin) {
        EXPECT_EQ(vorn_engine::GetCoreConfig().sound_volume, config ? 30 : 50);
        EXPECT_EQ(game_options.sound_volume, options ? 70 : 50);
        EXPECT_EQ(profile_slots.name[0], first_name);
        EXPECT_EQ(player_progress.uin, uin);
        EXPECT_EQ(player_progress.chapter, 6);
    }
};

TEST_F(HostileFilesTest, EachSavedFileRefusedOrSetAsideWithinSecondsAndTheRestLoad) {
    for (const hostile_kind& kind : hostile_kinds) {
        for (int file = -3; file < profile_slot_count; ++file) {
            const std::string name = file == -3   ? "config.lua"
                                     : file == -2 ? "options.lua"
                                     : file == -1 ? "profile_list.lua"
                                                  : profile_file_name(file);
            SCOPED_TRACE(std::string(kind.what) + " as " + name);
            vorn_engine::ShutdownCore();
            // The active profile is the one made hostile, so the start reads it.
            WriteGoodFiles(file > 0 ? file : 0);
            fs::remove(UserFolder() / name);
            kind.plant(UserFolder() / name, root_);
            // The budgets count processor time: a stall would last for ever, a loaded machine
            // takes some seconds more.
            EXPECT_LT(Start(), 30.0);
            ExpectRefusalLogged(name);
            if (file == -3) {
                ExpectLoaded(false, true, "P0", uin_base);
            } else if (file == -2) {
                ExpectLoaded(true, false, "P0", uin_base);
            } else if (file == -1) {
                EXPECT_TRUE(Present("profile_list.lua.bad"));
                ExpectLoaded(true, true, "Player 1", uin_base);
            } else {
                EXPECT_TRUE(Present(name + ".bad"));
                EXPECT_FALSE(Present(name));
                // The first live profile left became the active one.
                ExpectLoaded(true, true, file == 0 ? "P1" : "P0", uin_base + (file == 0 ? 1 : 0));
            }
        }
    }
}

TEST_F(HostileFilesTest, ADamagedListIsSetAsideAndRebuiltFromTheProfiles) {
    vorn_engine::ShutdownCore();
    WriteGoodFiles(0);
    WriteUserFile("profile_list.lua", "next_uin = 60;\nactive_num = 0;\nis_live = { 1,1,1,");
    Start();
    EXPECT_EQ(ReadUserFile("profile_list.lua.bad"), "next_uin = 60;\nactive_num = 0;\nis_live = { 1,1,1,");
    ExpectRefusalLogged("profile_list.lua");
    ExpectLoaded(true, true, "Player 1", uin_base);
    EXPECT_EQ(profile_slots.name[5], "Player 6");
    EXPECT_EQ(profile_slots.next_uin, uin_base + 6);
}

}  // namespace
