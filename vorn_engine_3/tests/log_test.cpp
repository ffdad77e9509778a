/*
 * Checks the text of a formatted log line and the keeping of lines by a LogHold. The format tests
 * call FormatLogLine directly, while the hold test logs from a worker thread and copies the lines
 * out while the hold is still alive.
 */
#include "vorn_log.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

struct LineCase {
    unsigned ms;
    vorn_engine::LogLevel level;
    const char* expected;
};

// The last time field holds milliseconds padded to four digits: 83042 ms is 1 minute, 23 seconds
// and 42 ms. Hours do not wrap into days, so 360000000 ms reads as 100 hours.
TEST(LogLineTest, TimeFieldsAndLevelColumn) {
    const LineCase cases[] = {
        {83042, vorn_engine::LOG_WARNING, "00:01:23:0042 | Warning   | text. | at file:44"},
        {3723004, vorn_engine::LOG_DEBUG, "01:02:03:0004 | Debug     | text. | at file:44"},
        {360000000, vorn_engine::LOG_NOTICE, "100:00:00:0000 | Notice    | text. | at file:44"},
        {0, vorn_engine::LOG_CRITICAL, "00:00:00:0000 | Critical  | text. | at file:44"},
        {59999, vorn_engine::LOG_ERROR, "00:00:59:0999 | Error     | text. | at file:44"},
    };
    for (const LineCase& c : cases)
        EXPECT_EQ(vorn_engine::FormatLogLine(c.ms, c.level, "text", "file", 44), c.expected);
}

TEST(LogLineTest, PercentSignsInTheMessageArePrintedAsTheyAre) {
    EXPECT_EQ(vorn_engine::FormatLogLine(0, vorn_engine::LOG_ERROR, "50% of %1%", "f.cpp", 1),
              "00:00:00:0000 | Error     | 50% of %1%. | at f.cpp:1");
}

// Lines logged on a thread that holds its log stay off the window, in the order they came.
TEST(LogHoldTest, LinesLoggedOnAThreadThatHoldsItsLogAreKeptInOrder) {
    std::vector<vorn_engine::LogHold::Line> lines;
    std::thread worker([&lines] {
        const vorn_engine::LogHold hold;
        VORN_LOG(vorn_engine::LOG_ERROR, "first");
        vorn_engine::LogRaw("banner");
        lines = hold.Lines();
    });
    // The join must come before the checks, as the worker writes to the list they read.
    worker.join();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].message, "first");
    EXPECT_EQ(lines[0].level, vorn_engine::LOG_ERROR);
    EXPECT_EQ(lines[0].file, "log_test.cpp");
    EXPECT_FALSE(lines[0].raw);
    EXPECT_EQ(lines[1].message, "banner");
    EXPECT_TRUE(lines[1].raw);
}

}  // namespace
