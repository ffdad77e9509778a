// Services the shell gives the screens: help topic numbers, a new player's accepted name and
// the play-time count.
#include "help_topics.h"
#include "play_time.h"
#include "player_name.h"
#include "player_progress.h"
#include "profile_fixture.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(HelpTopicsTest, NamesMapToTheirNumbersAndAnythingElseToZero) {
    // Lookup is case-sensitive, so el_Door misses although el_door is 31. Zero is both the number
    // of mode_common and the answer for an unknown name, so the result alone cannot tell the two
    // apart.
    const std::pair<const char*, int> cases[] = {
        {"mode_common", 0}, {"mode_puzzle", 6}, {"el_coin", 7},      {"el_megamono", 25}, {"el_door", 31},
        {"hero_h01_ger", 32}, {"hero_h07_jas", 38}, {"", 0},         {"el_Door", 0},      {"hero_h08_x", 0},
    };
    for (const auto& [name, number] : cases) EXPECT_EQ(help_topic_index(name), number) << name;
}

TEST(PlayTimeTest, AddsTheFrameTimeAndStopsAtTheLargestCount) {
    // The sum is clamped: INT_MAX - 10 plus 25 would overflow an int and has to end at INT_MAX,
    // while plus 10 reaches it exactly.
    const struct {
        int before, delta, after;
    } cases[] = {{0, 16, 16}, {1000, 0, 1000}, {INT_MAX - 10, 10, INT_MAX}, {INT_MAX - 10, 25, INT_MAX}, {-5, 5, 0}};
    for (const auto& c : cases) {
        player_progress.stat_playtime = c.before;
        play_time_add_frame(c.delta);
        EXPECT_EQ(player_progress.stat_playtime, c.after) << c.before << " + " << c.delta;
    }
}

class PlayerNameTest : public shell_test::ProfileFixture {};

TEST_F(PlayerNameTest, AcceptedNameMakesTheSlotLiveAndActiveAndSavesProfileAndList) {
    SetSlots({{"Ann", 0}, {placeholder_profile_name, 4}}, 0);
    profile_slots.next_uin = 9999;
    player_progress.uin = 9999;
    player_name_accept(1, "Bo", 4);
    EXPECT_EQ(profile_slots.name[1], "Bo");
    EXPECT_TRUE(profile_slots.is_live[1]);
    EXPECT_EQ(profile_slots.slot[1], 4);
    EXPECT_EQ(profile_slots.active_num, 1);
    EXPECT_EQ(profile_slots.next_uin, 0) << "10000 becomes 0";
    // The file is named after slot number 4, not after list position 1.
    EXPECT_TRUE(UserFileExists("profile_4.lua"));
    // Wiping the lists in memory ensures that the values checked below come from the saved list
    // file.
    profile_slots_reset();
    ASSERT_TRUE(load_profile_list());
    EXPECT_EQ(profile_slots.name[1], "Bo");
    EXPECT_EQ(profile_slots.active_num, 1);
}

TEST_F(PlayerNameTest, ASlotOutsideTheListChangesNothing) {
    SetSlots({{"Ann", 0}}, 0);
    // These are the nearest positions beyond either end of the list. A rejected position must
    // leave no file behind either.
    for (int k : {-1, profile_slot_count}) player_name_accept(k, "Bo", 1);
    EXPECT_EQ(profile_slots.active_num, 0);
    EXPECT_EQ(profile_slots.next_uin, 1);
    EXPECT_FALSE(UserFileExists("profile_list.lua"));
    EXPECT_FALSE(UserFileExists("profile_1.lua"));
}

}  // namespace
