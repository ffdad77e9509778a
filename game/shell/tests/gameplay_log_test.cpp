/*
 * Checks the text of the gameplay log and the rules for writing it to disk. The first tests call
 * the formatters for the time prefix, the start line and the level lines directly, without an
 * engine. The file tests start the engine core, because the log lies in the user folder, and
 * compare the whole file after a few calls. The log's on/off switch outlives a single test, so the
 * tests that need it on set it themselves and the fixture's teardown clears it.
 */
#include "gameplay_log.h"
#include "gameplay_log_lines.h"
#include "gameplay_log_session.h"

#include "engine_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

struct prefix_case {
    int time_ms;
    const char* prefix;
};

// Milliseconds are cut, not rounded: 59999 holds 59 whole seconds and reads 000:59. Three digits
// are a least width, and no hours are split off: 60000000 ms is 60000 s or 1000 minutes, and all
// four digits stay.
TEST(GameplayLogFormatTest, TimePrefixHasThreeDigitMinutesAndTwoDigitSeconds) {
    const prefix_case cases[] = {
        {0, "000:00| "},       {800, "000:00| "},       {59999, "000:59| "},     {249000, "004:09| "},
        {600000, "010:00| "},  {7507000, "125:07| "},   {60000000, "1000:00| "},
    };
    for (const prefix_case& c : cases) EXPECT_EQ(gameplay_log_time_prefix(c.time_ms), c.prefix) << c.time_ms;
}

// Two is a least width, so 125 stays whole instead of losing a digit.
TEST(GameplayLogFormatTest, TwoDigitsPadsBelowTen) {
    EXPECT_EQ(gameplay_two_digits(0), "00");
    EXPECT_EQ(gameplay_two_digits(9), "09");
    EXPECT_EQ(gameplay_two_digits(10), "10");
    EXPECT_EQ(gameplay_two_digits(125), "125");
}

// Builds a std::tm from calendar numbers. The struct counts years from 1900 and months from 0,
// hence the two subtractions; the weekday goes in as it is, with 0 for Sunday. Nothing is checked
// or normalised, so month 13 gives tm_mon 12, which the out-of-range test relies on.
std::tm local_time(int year, int month, int day, int weekday, int hour, int minute, int second) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_wday = weekday;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    return t;
}

TEST(GameplayLogFormatTest, StartLineNamesTheLocalDateAndTheVersion) {
    EXPECT_EQ(gameplay_start_line(local_time(2017, 11, 25, 6, 9, 5, 3), "1.0.3"),
              "\n==================== START GAME ( 2017 November 25 Saturday 09:05:03 ) ver: 1.0.3 "
              "====================\n");
    // The day is not padded, unlike the clock fields. An empty version keeps the spaces on both
    // sides of it, so two stand before the equals signs.
    EXPECT_EQ(gameplay_start_line(local_time(2024, 1, 1, 1, 23, 59, 10), ""),
              "\n==================== START GAME ( 2024 January 1 Monday 23:59:10 ) ver:  "
              "====================\n");
    EXPECT_EQ(gameplay_start_line(local_time(2000, 12, 31, 0, 0, 0, 0), "v"),
              "\n==================== START GAME ( 2000 December 31 Sunday 00:00:00 ) ver: v "
              "====================\n");
}

// The month index becomes 12 and then -1, the weekday 7 and then -1: one step past each end of the
// names. A missing name keeps its separators, so two spaces stand on each side of the day.
TEST(GameplayLogFormatTest, StartLineLeavesOutOfRangeNamesEmpty) {
    EXPECT_EQ(gameplay_start_line(local_time(2017, 13, 25, 7, 9, 5, 3), "1"),
              "\n==================== START GAME ( 2017  25  09:05:03 ) ver: 1 ====================\n");
    EXPECT_EQ(gameplay_start_line(local_time(2017, 0, 25, -1, 9, 5, 3), "1"),
              "\n==================== START GAME ( 2017  25  09:05:03 ) ver: 1 ====================\n");
}

// Empty start and win strings stand for a mode that has no level lines.
struct mode_case {
    bool castle;
    const char* mode;
    const char* start;
    const char* win;
};

// The castle flag changes which modes are listed: puzzle has lines only in the castle, object and
// battle only outside it. Names must match whole and in case, so p_crash and Normal get nothing.
TEST(GameplayLogFormatTest, LevelLinesByModeAndOnlyForTheListedModes) {
    const mode_case cases[] = {
        {true, "normal", gamelog_start_castle_normal, gamelog_win_castle_normal},
        {true, "puzzle", gamelog_start_castle_puzzle, gamelog_win_castle_puzzle},
        {true, "object", "", ""},
        {true, "battle", "", ""},
        {false, "normal", gamelog_start_gold, gamelog_win_normal},
        {false, "object", gamelog_start_object, gamelog_win_object},
        {false, "weapon", gamelog_start_weapon, gamelog_win_weapon},
        {false, "crash", gamelog_start_crash, gamelog_win_crash},
        {false, "bonus", gamelog_start_bonus, gamelog_win_bonus},
        {false, "battle", gamelog_start_battle, gamelog_win_battle},
        {false, "puzzle", "", ""},
        {false, "p_crash", "", ""},
        {false, "Normal", "", ""},
        {false, "", "", ""},
    };
    for (const mode_case& c : cases) {
        EXPECT_EQ(gamelog_level_start_pattern(c.castle, c.mode), c.start) << c.castle << " " << c.mode;
        EXPECT_EQ(gamelog_level_win_pattern(c.castle, c.mode), c.win) << c.castle << " " << c.mode;
    }
}

// The engine settles the user folder; the log is switched off again after each case.
class GameplayLogFileTest : public vorn_test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ASSERT_TRUE(vorn_engine::InitCore(nullptr));
    }
    void TearDown() override {
        // Left on, the switch would carry over into the next test, and the switched-off case
        // expects that no file appears.
        gameplay_log_enable(false);
        EngineFixture::TearDown();
    }
    std::filesystem::path LogPath() const { return UserFolder() / "gameplay.log"; }
};

TEST_F(GameplayLogFileTest, SwitchedOffCreatesNoFile) {
    log_gameplay("--- RESTART GAME ---\n", true);
    log_gameplay_start_game(local_time(2017, 11, 25, 6, 9, 5, 3), "1");
    log_gameplay_exit_game();
    EXPECT_FALSE(std::filesystem::exists(LogPath()));
}

TEST_F(GameplayLogFileTest, AppendsLinesWithAndWithoutPrefixAfterEarlierRuns) {
    // Binary mode keeps the newline a single byte on Windows too. The log must append after this
    // text, not truncate it.
    std::ofstream(LogPath(), std::ios::binary) << "earlier run\n";
    gameplay_log_enable(true);
    log_gameplay_start_game(local_time(2017, 11, 25, 6, 9, 5, 3), "1.2");
    log_gameplay(gamelog_blank_line, false);
    log_gameplay("--- NEW PLAYER - Ann ---\n", true);
    log_gameplay_exit_game();
    EXPECT_EQ(ReadUserFile("gameplay.log"),
              "earlier run\n"
              "\n==================== START GAME ( 2017 November 25 Saturday 09:05:03 ) ver: 1.2 "
              "====================\n"
              "\n"
              "000:00| --- NEW PLAYER - Ann ---\n"
              "000:00| ========== EXIT GAME - a0_close ==========\n");
}

TEST_F(GameplayLogFileTest, PrefixTakesTheTimeSinceEngineStart) {
    // 498 frames of 0.5 s make 249 s, which is 4 minutes 9 seconds. Half a second is exact in
    // binary, so the sum cannot fall just short and read 004:08.
    window_->SetFrameDelta(0.5f);
    window_->SetFrameLimit(498);
    vorn_engine::RunCore();
    gameplay_log_enable(true);
    log_gameplay_exit_game();
    EXPECT_EQ(ReadUserFile("gameplay.log"), "004:09| ========== EXIT GAME - a0_close ==========\n");
}

// Empty text is tried before the file exists and again between two lines, where a bare time prefix
// would show up.
TEST_F(GameplayLogFileTest, EmptyTextWritesNothing) {
    gameplay_log_enable(true);
    log_gameplay("", true);
    log_gameplay("", false);
    EXPECT_FALSE(std::filesystem::exists(LogPath()));
    log_gameplay("--- skip level ---\n", true);
    log_gameplay("", true);
    log_gameplay("--- skip puzzle ---\n", true);
    EXPECT_EQ(ReadUserFile("gameplay.log"), "000:00| --- skip level ---\n000:00| --- skip puzzle ---\n");
}

TEST_F(GameplayLogFileTest, UnopenableLogDropsTheLine) {
    // A directory under the log's name makes opening it as a file fail; both calls must then
    // return without touching it.
    std::filesystem::create_directories(LogPath());
    gameplay_log_enable(true);
    log_gameplay("--- ABORT GAME ---\n", true);
    log_gameplay_exit_game();
    EXPECT_TRUE(std::filesystem::is_directory(LogPath()));
    EXPECT_TRUE(std::filesystem::is_empty(LogPath()));
}

}  // namespace
