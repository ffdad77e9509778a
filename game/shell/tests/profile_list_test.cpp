/*
 * Tests the list of profiles: how its file is read, refused and written, and how the slots move
 * when a profile is created, deleted or purged. The state sits in the global profile_slots, whose
 * is_live, name and slot arrays share one index. That index and the file number in slot are
 * separate, so slot 1 may own profile_3.lua, and a deletion shifts indexes while the files keep
 * their names.
 */
#include "profile_list.h"

#include "profile_file.h"

#include "profile_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace {

using shell_test::ProfileFixture;
using shell_test::Replace;

// Also the exact text that saving these three live slots gives, so it has no line end after the
// last line. The first dead slot repeats file number 3, which is Bob's; the load allows that, as
// it compares the numbers of live slots alone.
const std::string valid_list =
    "next_uin = 12;\nactive_num = 1;\nis_live = { 1,1,1,0,0,0 };\n"
    "name = { \"Ann\",\"Bob\",\"Cy\",\"\",\"\",\"\" };\nslot = { 0,3,1,3,4,5 };";

class ProfileListTest : public ProfileFixture {
protected:
    // No value means no file at all, unlike an empty text. The old file goes first, or the case
    // without one would read what an earlier case left.
    bool LoadList(const std::optional<std::string>& text) {
        std::filesystem::remove(UserFolder() / "profile_list.lua");
        if (text) WriteUserFile("profile_list.lua", *text);
        profile_slots_reset();
        return load_profile_list();
    }

    // The live slots must sit without a gap from index 0, and every later slot must be dead; names
    // and file numbers of dead slots aren't checked.
    void ExpectSlots(std::initializer_list<std::pair<const char*, int>> live) {
        int i = 0;
        for (const auto& [name, number] : live) {
            EXPECT_TRUE(profile_slots.is_live[i]) << i;
            EXPECT_EQ(profile_slots.name[i], name) << i;
            EXPECT_EQ(profile_slots.slot[i], number) << i;
            ++i;
        }
        for (; i < profile_slot_count; ++i) EXPECT_FALSE(profile_slots.is_live[i]) << i;
    }
};

TEST_F(ProfileListTest, AValidListLoadsWithItsSlots) {
    ASSERT_TRUE(LoadList(valid_list));
    EXPECT_EQ(profile_slots.next_uin, 12);
    EXPECT_EQ(profile_slots.active_num, 1);
    ExpectSlots({{"Ann", 0}, {"Bob", 3}, {"Cy", 1}});
}

struct list_case {
    const char* what;
    std::optional<std::string> text;
    bool loads;
    int next_uin, active_num;  // checked when it loads
};

TEST_F(ProfileListTest, ListFilesLoadOrFailAsTheyShould) {
    const std::string names = "name = { \"Ann\",\"Bob\",\"Cy\",\"\",\"\",\"\" };";
    // A bad single number is replaced and the list still loads: next_uin 9999 stays, but 10000, -1
    // or a missing one becomes 100, and active_num -1 or 6 becomes 0. A bad list fails the load as
    // a whole; five elements are too few, while a seventh does no harm. File numbers matter for
    // live slots alone: 0,6,1 and 0,3,3 fail, but 3,3,9 behind the live ones loads.
    const list_case cases[] = {
        {"no file", std::nullopt, false, 0, 0},
        {"empty", "", false, 0, 0},
        {"truncated", valid_list.substr(0, valid_list.size() - 8), false, 0, 0},
        {"windows line ends", "next_uin = 12;\r\nactive_num = 1;\r\nis_live = { 1,1,1,0,0,0 };\r\n" + names +
                                  "\r\nslot = { 0,3,1,3,4,5 };", true, 12, 1},
        {"no active profile", Replace(valid_list, "active_num = 1;", "active_num = -1;"), true, 12, 0},
        {"active out of range", Replace(valid_list, "active_num = 1;", "active_num = 6;"), true, 12, 0},
        {"no next number", Replace(valid_list, "next_uin = 12;\n", ""), true, 100, 1},
        {"next number 9999", Replace(valid_list, "next_uin = 12;", "next_uin = 9999;"), true, 9999, 1},
        {"next number 10000", Replace(valid_list, "next_uin = 12;", "next_uin = 10000;"), true, 100, 1},
        {"next number -1", Replace(valid_list, "next_uin = 12;", "next_uin = -1;"), true, 100, 1},
        {"five names", Replace(valid_list, names, "name = { \"Ann\",\"Bob\",\"Cy\",\"\",\"\" };"), false, 0, 0},
        {"seven names", Replace(valid_list, names, "name = { \"Ann\",\"Bob\",\"Cy\",\"\",\"\",\"\",\"Z\" };"), true,
         12, 1},
        {"five flags", Replace(valid_list, "{ 1,1,1,0,0,0 }", "{ 1,1,1,0,0 }"), false, 0, 0},
        {"names missing", Replace(valid_list, names, ""), false, 0, 0},
        {"names not a list", Replace(valid_list, names, "name = \"Ann\";"), false, 0, 0},
        {"slots not a list", Replace(valid_list, "slot = { 0,3,1,3,4,5 };", "slot = 0;"), false, 0, 0},
        {"live file number 6", Replace(valid_list, "slot = { 0,3,1,", "slot = { 0,6,1,"), false, 0, 0},
        {"live file number -1", Replace(valid_list, "slot = { 0,3,1,", "slot = { -1,3,1,"), false, 0, 0},
        {"live slots share a file", Replace(valid_list, "slot = { 0,3,1,", "slot = { 0,3,3,"), false, 0, 0},
        {"dead slots share a file", Replace(valid_list, "3,4,5 };", "3,3,9 };"), true, 12, 1},
        {"planted code", valid_list + "\n" + PlantedExecute(), false, 0, 0},
        {"endless loop", valid_list + "\nwhile true do end", false, 0, 0},
    };
    for (const list_case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool loaded = LoadList(c.text);
        EXPECT_EQ(loaded, c.loads);
        // A refused list has no numbers to compare; the zeros in those cases are fillers.
        if (!loaded) continue;
        EXPECT_EQ(profile_slots.next_uin, c.next_uin);
        EXPECT_EQ(profile_slots.active_num, c.active_num);
        ExpectSlots({{"Ann", 0}, {"Bob", 3}, {"Cy", 1}});
    }
    EXPECT_FALSE(MarkerExists());
}

TEST_F(ProfileListTest, SaveWritesFiveLinesAndNoLineEndAfterTheLast) {
    SetSlots({{"Ann", 0}, {"Bob", 3}, {"Cy", 1}}, 1);
    profile_slots.next_uin = 12;
    save_profile_list();
    EXPECT_EQ(ReadUserFile("profile_list.lua"), valid_list);

    // The start values: no active slot is -1, and a slot's file number equals its index.
    profile_slots_reset();
    save_profile_list();
    EXPECT_EQ(ReadUserFile("profile_list.lua"),
              "next_uin = 1;\nactive_num = -1;\nis_live = { 0,0,0,0,0,0 };\n"
              "name = { \"\",\"\",\"\",\"\",\"\",\"\" };\nslot = { 0,1,2,3,4,5 };");
}

TEST_F(ProfileListTest, NamesReadBackTheSameAndNeverRunAsCode) {
    // Six names fill every slot. The fifth closes the quoted text early and goes on with a
    // command, which the marker file would betray.
    const std::string names[] = {
        "say \"hi\"", "back\\slash\\", "two\nlines\r", "]] x [[", "\", " + PlantedExecute() + " --", "Zo\xc3\xab",
    };
    for (int i = 0; i < profile_slot_count; ++i) {
        profile_slots.is_live[i] = true;
        profile_slots.name[i] = names[i];
    }
    save_profile_list();
    profile_slots_reset();
    ASSERT_TRUE(load_profile_list());
    for (int i = 0; i < profile_slot_count; ++i) EXPECT_EQ(profile_slots.name[i], names[i]);
    EXPECT_FALSE(MarkerExists());
}

struct delete_case {
    int active_before, active_after;
};

TEST_F(ProfileListTest, DeletingASlotMovesTheLaterOnesDownAndKeepsTheActiveOne) {
    // Slot 1 is deleted in each case. Active 2 becomes 1, still Cy, who moved down; active 1 was
    // the deleted one and falls to 0; active 0 lies before it and stays.
    const delete_case cases[] = {{2, 1}, {1, 0}, {0, 0}};
    for (const delete_case& c : cases) {
        SCOPED_TRACE(c.active_before);
        SetSlots({{"Ann", 0}, {"Bob", 3}, {"Cy", 1}}, c.active_before);
        delete_profile(1);
        ExpectSlots({{"Ann", 0}, {"Cy", 1}});
        EXPECT_EQ(profile_slots.active_num, c.active_after);
    }
}

TEST_F(ProfileListTest, DeletingDeletesOnlyThatSlotsFile) {
    for (const char* name : {"profile_0.lua", "profile_1.lua", "profile_3.lua"}) WriteUserFile(name, "uin = 1;");
    SetSlots({{"Ann", 0}, {"Bob", 3}, {"Cy", 1}}, 2);
    delete_profile(0);
    EXPECT_FALSE(UserFileExists("profile_0.lua"));
    EXPECT_TRUE(UserFileExists("profile_1.lua"));
    EXPECT_TRUE(UserFileExists("profile_3.lua"));
    ExpectSlots({{"Bob", 3}, {"Cy", 1}});
    EXPECT_EQ(profile_slots.active_num, 1);

    // The last slot is cleared but keeps its file number; out-of-range slots do nothing.
    SetSlots({{"A", 0}, {"B", 1}, {"C", 2}, {"D", 3}, {"E", 4}, {"F", 5}}, 5);
    delete_profile(6);
    delete_profile(-1);
    EXPECT_TRUE(profile_slots.is_live[5]);
    // No slot lies behind index 5, so nothing moves down; the active profile was this one, and
    // active_num goes to 0.
    delete_profile(5);
    EXPECT_FALSE(profile_slots.is_live[5]);
    EXPECT_EQ(profile_slots.name[5], "");
    EXPECT_EQ(profile_slots.slot[5], 5);
    EXPECT_EQ(profile_slots.active_num, 0);
}

TEST_F(ProfileListTest, PurgeRemovesEveryPlaceholderWithItsFile) {
    WriteUserFile("profile_2.lua", "uin = 1;");
    WriteUserFile("profile_4.lua", "uin = 2;");
    // The active slot 2 is a placeholder itself, so after the purge the choice falls to Bob, now
    // at 0.
    SetSlots({{placeholder_profile_name, 2}, {"Bob", 3}, {placeholder_profile_name, 4}, {"Dee", 5}}, 2);
    purge_unnamed_profiles();
    ExpectSlots({{"Bob", 3}, {"Dee", 5}});
    EXPECT_EQ(profile_slots.active_num, 0);
    EXPECT_FALSE(UserFileExists("profile_2.lua"));
    EXPECT_FALSE(UserFileExists("profile_4.lua"));

    // An active slot that is not live moves to the first live one, or to none.
    SetSlots({{"Ann", 0}}, 3);
    purge_unnamed_profiles();
    EXPECT_EQ(profile_slots.active_num, 0);
    SetSlots({}, 0);
    purge_unnamed_profiles();
    EXPECT_EQ(profile_slots.active_num, -1);
}

TEST_F(ProfileListTest, ANewProfileTakesTheFirstFreeSlotAndTheSmallestFreeFileNumber) {
    SetSlots({{"Ann", 0}, {"Bob", 2}}, 0);
    profile_slots.next_uin = 77;
    // Left from the player before; the new profile must not inherit it.
    player_progress.score = 500;
    ASSERT_TRUE(profile_create());
    ExpectSlots({{"Ann", 0}, {"Bob", 2}, {placeholder_profile_name, 1}});
    EXPECT_EQ(profile_slots.active_num, 2);
    EXPECT_EQ(player_progress.uin, 77);
    EXPECT_EQ(player_progress.score, 0);
    // Creating hands out 77 without raising the counter and doesn't write the list; next_uin_raise
    // and save_profile_list are calls of their own.
    EXPECT_EQ(profile_slots.next_uin, 77);
    EXPECT_NE(ReadUserFile("profile_1.lua").find("uin = 77;\n"), std::string::npos);
    EXPECT_FALSE(UserFileExists("profile_list.lua"));

    // A file no live slot names is not written over.
    SetSlots({{"Ann", 0}, {"Bob", 2}}, 0);
    WriteUserFile("profile_1.lua", "kept");
    ASSERT_TRUE(profile_create());
    // Ann has 0 and Bob 2, and 1 is free among the slots but its file exists, so the search goes
    // on to 3.
    EXPECT_EQ(profile_slots.slot[2], 3);
    EXPECT_EQ(ReadUserFile("profile_1.lua"), "kept");

    SetSlots({{"A", 0}, {"B", 1}, {"C", 2}, {"D", 3}, {"E", 4}, {"F", 5}}, 0);
    EXPECT_FALSE(profile_create());
}

TEST_F(ProfileListTest, TheNextNumberWrapsFrom9999ToZero) {
    profile_slots.next_uin = 9998;
    next_uin_raise();
    EXPECT_EQ(profile_slots.next_uin, 9999);
    // A load keeps 9999 but turns 10000 into 100, so the count wraps before it gets there.
    next_uin_raise();
    EXPECT_EQ(profile_slots.next_uin, 0);
}

}  // namespace
