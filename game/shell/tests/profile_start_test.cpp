/*
 * Drives the start and exit steps for player profiles and checks both the globals they fill and
 * the bytes they leave on disk. A test plants files in the user folder, runs StartGame or
 * init_profiles alone, then reads profile_slots, player_progress and the folder. init_profiles
 * settles the list; load_current_profile then loads the active entry or makes a placeholder, so
 * tests of the list alone stop after the first. An entry's place in the list and its file's number
 * are separate things: slot[i] holds the file number of entry i.
 */
#include "profile_start.h"

#include "profile_file.h"

#include "profile_fixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using shell_test::ProfileFixture;
using shell_test::Replace;

// The exact text of a saved list without live entries. It is both compared against and planted as
// input, so a change to the saved format must be made here too.
const char* const empty_list =
    "next_uin = 1;\nactive_num = -1;\nis_live = { 0,0,0,0,0,0 };\n"
    "name = { \"\",\"\",\"\",\"\",\"\",\"\" };\nslot = { 0,1,2,3,4,5 };";

class ProfileStartTest : public ProfileFixture {
protected:
    // What game_init does with the options and profiles.
    static void StartGame() {
        // The options are global, so a second StartGame in one test would otherwise begin with the
        // values the first left behind.
        game_options = game_options_record();
        options_load();
        // Must come before load_current_profile, which works from the active_num set here.
        init_profiles();
        load_current_profile();
    }

    // Profiles made this way differ only in uin, so player_progress.uin tells which file was
    // loaded.
    std::string PlayedWithUin(int uin) {
        return Replace(Fixture("played_profile.lua"), "uin = 42;", "uin = " + std::to_string(uin) + ";");
    }
};

TEST_F(ProfileStartTest, FirstStartWritesTheListAndAPlaceholderProfileAndTheOptionsAtExit) {
    StartGame();
    // The file is still empty although entry 0 is already live in memory: init_profiles saved the
    // list before load_current_profile added the placeholder, and save_profile_list catches up
    // below.
    EXPECT_EQ(ReadUserFile("profile_list.lua"), empty_list);
    EXPECT_EQ(ReadUserFile("profile_0.lua"), Fixture("new_profile.lua"));
    EXPECT_FALSE(UserFileExists("options.lua"));
    EXPECT_EQ(profile_slots.active_num, 0);
    EXPECT_EQ(profile_slots.name[0], placeholder_profile_name);
    // The placeholder took next_uin, which was 1, and moved it on to 2.
    EXPECT_EQ(player_progress.uin, 1);
    EXPECT_EQ(profile_slots.next_uin, 2);

    // What game_exit does.
    save_options();
    save_profile_list();
    save_profile();
    EXPECT_EQ(ReadUserFile("options.lua"),
              "mouse_sen = 6;\nsound_volume = 50;\nmusic_volume = 50;\nis_cursor_system = true;\n");
    EXPECT_EQ(ReadUserFile("profile_list.lua"),
              "next_uin = 2;\nactive_num = 0;\nis_live = { 1,0,0,0,0,0 };\n"
              "name = { \"a1994505\",\"\",\"\",\"\",\"\",\"\" };\nslot = { 0,1,2,3,4,5 };");
    EXPECT_EQ(ReadUserFile("profile_0.lua"), Fixture("new_profile.lua"));

    // The next start purges the never-named placeholder and makes a new one.
    StartGame();
    // Number 1 went with the purged placeholder and is not given out again.
    EXPECT_EQ(player_progress.uin, 2);
    EXPECT_EQ(profile_slots.next_uin, 3);
}

TEST_F(ProfileStartTest, ALostListIsRebuiltFromTheProfileFilesFound) {
    WriteUserFile("profile_0.lua", "uin = 7;");
    WriteUserFile("profile_4.lua", "uin = 3;");
    init_profiles();
    // Entries are packed from 0 in the order of the file numbers, and names follow the entry, not
    // the file: profile_4.lua becomes entry 1, "Player 2", with slot 4. The next number is the
    // highest uin found plus one, 7 + 1 = 8.
    EXPECT_EQ(profile_slots.active_num, 0);
    EXPECT_EQ(profile_slots.next_uin, 8);
    EXPECT_EQ(profile_slots.name[0], "Player 1");
    EXPECT_EQ(profile_slots.slot[0], 0);
    EXPECT_EQ(profile_slots.name[1], "Player 2");
    EXPECT_EQ(profile_slots.slot[1], 4);
    EXPECT_FALSE(profile_slots.is_live[2]);
    EXPECT_EQ(ReadUserFile("profile_list.lua"),
              "next_uin = 8;\nactive_num = 0;\nis_live = { 1,1,0,0,0,0 };\n"
              "name = { \"Player 1\",\"Player 2\",\"\",\"\",\"\",\"\" };\nslot = { 0,4,2,3,4,5 };");
}

TEST_F(ProfileStartTest, ARebuildKeepsUnusableFilesAsideAndBoundsTheNextNumber) {
    // The first file doesn't parse and the second parses but has no uin; both count as unusable.
    WriteUserFile("profile_1.lua", "uin = ");
    WriteUserFile("profile_2.lua", "score = 1;");
    WriteUserFile("profile_3.lua", "uin = 9999;");
    WriteUserFile("profile_5.lua", "uin = 1e12;");
    init_profiles();
    EXPECT_TRUE(UserFileExists("profile_1.lua.bad"));
    EXPECT_TRUE(UserFileExists("profile_2.lua.bad"));
    EXPECT_FALSE(UserFileExists("profile_1.lua"));
    // A uin at or past the bound doesn't make a file unusable, so files 3 and 5 become entries 0
    // and 1.
    EXPECT_EQ(profile_slots.slot[0], 3);
    EXPECT_EQ(profile_slots.slot[1], 5);
    EXPECT_FALSE(profile_slots.is_live[2]);
    // The saved list would read a number past 9999 as 100 at the next start.
    EXPECT_EQ(profile_slots.next_uin, 100);
}

struct next_number_case {
    std::vector<int> uins;  // of profile files 0, 1, ...
    int next_uin;
};

TEST_F(ProfileStartTest, ARebuiltNextNumberIsNoneThatAProfileHolds) {
    // Highest plus one is taken while it stays within 9999, so 3 and 7 give 8. Past that the
    // search restarts at 100 and takes the first number not held: with 9999, 100 and 101 it gives
    // 102, and with 9998, 9999, 100 and 102 it stops in the gap at 101. The order of the files
    // makes no difference.
    const next_number_case cases[] = {
        {{3, 7}, 8},
        {{9999, 100, 101}, 102},
        {{101, 9999, 100}, 102},
        {{10000, 100}, 101},
        {{9998, 9999, 100, 102}, 101},
    };
    for (const next_number_case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.uins));
        // A list left by the previous case would be read instead of rebuilt, and profile files
        // left by a longer case would add their numbers.
        std::filesystem::remove(UserFolder() / "profile_list.lua");
        for (int k = 0; k < profile_slot_count; ++k) std::filesystem::remove(UserFolder() / profile_file_name(k));
        for (size_t k = 0; k < c.uins.size(); ++k)
            WriteUserFile(profile_file_name(static_cast<int>(k)), "uin = " + std::to_string(c.uins[k]) + ";");
        init_profiles();
        EXPECT_EQ(profile_slots.next_uin, c.next_uin);
    }
}

TEST_F(ProfileStartTest, ADamagedListIsSetAsideBeforeTheRebuild) {
    // One is text cut short, the other the opening bytes of a precompiled Lua chunk; its length is
    // given explicitly.
    const std::string damaged[] = {"name = { \"Ann\", ", std::string("\x1bLua\x51", 5)};
    WriteUserFile("profile_0.lua", "uin = 7;");
    for (const std::string& bytes : damaged) {
        WriteUserFile("profile_list.lua", bytes);
        init_profiles();
        EXPECT_EQ(profile_slots.name[0], "Player 1");
    }
    // The second copy gets a numbered suffix because .bad is taken, so an earlier copy is not
    // overwritten.
    EXPECT_EQ(ReadUserFile("profile_list.lua.bad"), damaged[0]);
    EXPECT_EQ(ReadUserFile("profile_list.lua.bad1"), damaged[1]);
    // The rebuilt list took its place; a list that is only missing leaves nothing aside.
    EXPECT_NE(ReadUserFile("profile_list.lua").find("\"Player 1\""), std::string::npos);
    std::filesystem::remove(UserFolder() / "profile_list.lua");
    init_profiles();
    EXPECT_FALSE(UserFileExists("profile_list.lua.bad2"));
}

TEST_F(ProfileStartTest, ARebuildThatFindsNothingSavesTheEmptyList) {
    init_profiles();
    // No placeholder appears here, since load_current_profile is what makes one.
    EXPECT_EQ(profile_slots.active_num, -1);
    EXPECT_EQ(profile_slots.next_uin, 1);
    EXPECT_EQ(ReadUserFile("profile_list.lua"), empty_list);
}

// Entries 0 and 1 are live and both name file 2, so the whole list is rejected, with its names and
// its next_uin of 50. The rebuild sees one file with uin 20 and arrives at 21. Entry 2 also names
// file 2 but is not live, which alone would be no conflict.
TEST_F(ProfileStartTest, ListsWhoseLiveSlotsShareAFileAreRebuilt) {
    WriteUserFile("profile_list.lua",
                  "next_uin = 50;\nactive_num = 1;\nis_live = { 1,1,0,0,0,0 };\n"
                  "name = { \"Ann\",\"Bob\",\"\",\"\",\"\",\"\" };\nslot = { 2,2,2,3,4,5 };");
    WriteUserFile("profile_2.lua", "uin = 20;");
    init_profiles();
    EXPECT_EQ(profile_slots.name[0], "Player 1");
    EXPECT_EQ(profile_slots.slot[0], 2);
    EXPECT_FALSE(profile_slots.is_live[1]);
    EXPECT_EQ(profile_slots.next_uin, 21);
}

TEST_F(ProfileStartTest, AProfileThatFailsToLoadIsSetAsideAndTheNextOneLoads) {
    WriteUserFile("profile_list.lua",
                  "next_uin = 50;\nactive_num = 1;\nis_live = { 1,1,1,0,0,0 };\n"
                  "name = { \"Ann\",\"Bob\",\"Cy\",\"\",\"\",\"\" };\nslot = { 0,3,1,3,4,5 };");
    // Everything before the last line is valid, so the load fails only at the end; the uin and
    // chapter checked below must come from the other profile.
    const std::string broken = PlayedWithUin(43) + "\nchapter = ;";
    WriteUserFile("profile_0.lua", PlayedWithUin(42));
    WriteUserFile("profile_3.lua", broken);
    // Occupies the first name for a set-aside copy, which forces .bad1.
    WriteUserFile("profile_3.lua.bad", "older");
    StartGame();
    EXPECT_EQ(ReadUserFile("profile_3.lua.bad1"), broken);
    EXPECT_EQ(ReadUserFile("profile_3.lua.bad"), "older");
    EXPECT_FALSE(UserFileExists("profile_3.lua"));
    // Bob's entry 1 is dropped and Cy moves up from 2 to 1, while Ann's entry 0 becomes the active
    // one. The shortened list is already on disk after the start, without waiting for exit.
    EXPECT_EQ(profile_slots.active_num, 0);
    EXPECT_EQ(profile_slots.name[1], "Cy");
    EXPECT_FALSE(profile_slots.is_live[2]);
    EXPECT_EQ(player_progress.uin, 42);
    EXPECT_EQ(player_progress.chapter, 6);
    EXPECT_NE(ReadUserFile("profile_list.lua").find("name = { \"Ann\",\"Cy\",\"\","), std::string::npos);
}

TEST_F(ProfileStartTest, WhenNoProfileLoadsAPlaceholderIsMadeAndTheOldFilesAreKept) {
    WriteUserFile("profile_list.lua",
                  "next_uin = 50;\nactive_num = 0;\nis_live = { 1,0,0,0,0,0 };\n"
                  "name = { \"Ann\",\"\",\"\",\"\",\"\",\"\" };\nslot = { 0,1,2,3,4,5 };");
    WriteUserFile("profile_0.lua", "uin = 5;\n" + PlantedExecute());
    StartGame();
    // The planted text must not have taken effect, and its file must be kept byte for byte.
    EXPECT_FALSE(MarkerExists());
    EXPECT_EQ(ReadUserFile("profile_0.lua.bad"), "uin = 5;\n" + PlantedExecute());
    EXPECT_EQ(profile_slots.name[0], placeholder_profile_name);
    // The list itself was good, so its next_uin of 50 is used, not a number derived from the
    // rejected file's 5.
    EXPECT_EQ(player_progress.uin, 50);
    EXPECT_EQ(profile_slots.next_uin, 51);
    EXPECT_NE(ReadUserFile("profile_0.lua").find("uin = 50;\n"), std::string::npos);
}

TEST_F(ProfileStartTest, ANewPlayerNeverWritesOverAProfileFileTheListDoesNotName) {
    WriteUserFile("profile_list.lua", empty_list);
    WriteUserFile("profile_0.lua", PlayedWithUin(42));
    WriteUserFile("profile_1.lua", "kept");
    StartGame();
    EXPECT_EQ(ReadUserFile("profile_0.lua"), PlayedWithUin(42));
    EXPECT_EQ(ReadUserFile("profile_1.lua"), "kept");
    // The list can be read, so it is not rebuilt from the files it leaves out. Files 0 and 1 are
    // taken, which makes 2 the first free number.
    EXPECT_EQ(profile_slots.slot[0], 2);
    EXPECT_NE(ReadUserFile("profile_2.lua").find("uin = 1;\n"), std::string::npos);

    // With every number held by a file the list does not name, the first is kept aside.
    WriteUserFile("profile_list.lua", empty_list);
    // Files 0 and 1 remain from the first part, so now no number is free.
    for (int n = 2; n < profile_slot_count; ++n) WriteUserFile("profile_" + std::to_string(n) + ".lua", "kept");
    StartGame();
    EXPECT_EQ(ReadUserFile("profile_0.lua.bad"), PlayedWithUin(42));
    EXPECT_EQ(profile_slots.slot[0], 0);
    EXPECT_EQ(ReadUserFile("profile_1.lua"), "kept");
}

TEST_F(ProfileStartTest, WithAThousandCopiesAsideTheOldestGivesWayAndAFailedSetAsideKeepsTheFile) {
    const std::string broken = PlayedWithUin(43) + "\nchapter = ;";
    // Copy 0 ends in plain .bad, copy 1 in .bad1 and copy 999 in .bad999.
    const auto copy_name = [](int n) { return "profile_0.lua.bad" + (n == 0 ? std::string() : std::to_string(n)); };
    for (const bool copies_are_folders : {false, true}) {
        SCOPED_TRACE(copies_are_folders ? "copies that can't be removed" : "copies as files");
        std::filesystem::remove_all(UserFolder());
        std::filesystem::create_directories(UserFolder());
        WriteUserFile("profile_list.lua",
                      "next_uin = 50;\nactive_num = 0;\nis_live = { 1,0,0,0,0,0 };\n"
                      "name = { \"Ann\",\"\",\"\",\"\",\"\",\"\" };\nslot = { 0,1,2,3,4,5 };");
        WriteUserFile("profile_0.lua", broken);
        const auto now = std::filesystem::file_time_type::clock::now();
        for (int n = 0; n < 1000; ++n) {
            const std::filesystem::path copy = UserFolder() / copy_name(n);
            // A folder with something inside can be neither removed as a single file nor replaced
            // by renaming a file onto it, so making room fails.
            if (copies_are_folders)
                std::filesystem::create_directories(copy / "inside");
            else
                WriteUserFile(copy_name(n), "copy");
            // Set after the copy is filled, because writing into it would renew its time. Copy 500
            // is the only one two hours old and so the one to give way.
            std::filesystem::last_write_time(copy, now - std::chrono::hours(n == 500 ? 2 : 1));
        }
        StartGame();
        if (copies_are_folders) {
            EXPECT_EQ(ReadUserFile("profile_0.lua"), broken);
            EXPECT_TRUE(std::filesystem::is_directory(UserFolder() / copy_name(500)));
            // File 0 could not be moved away, so the placeholder goes to file 1 and leaves the
            // broken profile in place.
            EXPECT_EQ(profile_slots.slot[0], 1);
        } else {
            EXPECT_EQ(ReadUserFile(copy_name(500)), broken);
            EXPECT_EQ(ReadUserFile(copy_name(499)), "copy");
            EXPECT_EQ(profile_slots.slot[0], 0);
        }
        EXPECT_EQ(profile_slots.name[0], placeholder_profile_name);
    }
}

// The placeholder is known by its name in the list. Its file is deleted outright even though it
// holds played progress, with no .bad copy, and Bob moves from entry 1 to entry 0 with his file
// number 2 unchanged.
TEST_F(ProfileStartTest, StartPurgesAPlaceholderThatWasNeverNamed) {
    WriteUserFile("profile_list.lua",
                  "next_uin = 50;\nactive_num = 0;\nis_live = { 1,1,0,0,0,0 };\n"
                  "name = { \"a1994505\",\"Bob\",\"\",\"\",\"\",\"\" };\nslot = { 0,2,2,3,4,5 };");
    WriteUserFile("profile_0.lua", PlayedWithUin(49));
    WriteUserFile("profile_2.lua", PlayedWithUin(30));
    StartGame();
    EXPECT_FALSE(UserFileExists("profile_0.lua"));
    EXPECT_FALSE(UserFileExists("profile_0.lua.bad"));
    EXPECT_EQ(profile_slots.name[0], "Bob");
    EXPECT_EQ(profile_slots.active_num, 0);
    EXPECT_EQ(player_progress.uin, 30);
}

TEST_F(ProfileStartTest, AListSavedWithoutAnActiveProfileGetsAPlaceholder) {
    WriteUserFile("profile_list.lua", empty_list);
    StartGame();
    EXPECT_EQ(profile_slots.active_num, 0);
    EXPECT_EQ(profile_slots.name[0], placeholder_profile_name);
    EXPECT_EQ(profile_slots.next_uin, 2);
}

TEST_F(ProfileStartTest, APlaceholderMadeFromTheProfilesScreenStartsTheIntro) {
    std::vector<int> transitions;
    bool profiles_open = false;
    profile_services.screen_is_active = [&profiles_open](int screen) { return screen == 9 && profiles_open; };
    profile_services.start_transition = [&transitions](int kind) { transitions.push_back(kind); };
    StartGame();
    EXPECT_TRUE(transitions.empty());

    // Entry 0 gets a real name and loses its file, so load_current_profile has nothing to load and
    // falls back to a new placeholder, this time with screen 9 open. The same fallback during
    // StartGame started no transition.
    profiles_open = true;
    profile_slots.name[0] = "Ann";
    std::filesystem::remove(UserFolder() / "profile_0.lua");
    load_current_profile();
    EXPECT_EQ(transitions, std::vector<int>{37});
}

}  // namespace
