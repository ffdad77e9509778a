// Files of the per-user folder written in place: the logs' appends and the lock file meet a
// FIFO, a symlink or a dangling symlink at their path without waiting, following or creating
// anything; a log past its limit keeps its newer half.
#include "instance_lock.h"
#include "user_files.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

class UserFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("quorvane_user_files_" + std::to_string(getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "user");
        fs::create_directories(folder_ / "outside");
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string Read(const fs::path& path) const {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path folder_;
};

TEST_F(UserFilesTest, OnlyRegularFilesAreAppendedToNeverThroughASymlinkNorWaitingOnAFifo) {
    const fs::path user = folder_ / "user";
    const fs::path outside = folder_ / "outside" / "target.log";
    ASSERT_EQ(::mkfifo((user / "fifo.log").c_str(), 0600), 0);
    fs::create_symlink(outside, user / "dangling.log");
    std::ofstream(folder_ / "outside" / "kept.log") << "kept";
    fs::create_symlink(folder_ / "outside" / "kept.log", user / "linked.log");
    std::ofstream(user / "plain.log") << "one\n";
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(platform::AppendToUserFile((user / "fifo.log").string(), "x\n", 1000));
    EXPECT_FALSE(platform::AppendToUserFile((user / "dangling.log").string(), "x\n", 1000));
    EXPECT_FALSE(platform::AppendToUserFile((user / "linked.log").string(), "x\n", 1000));
    EXPECT_TRUE(platform::AppendToUserFile((user / "plain.log").string(), "two\n", 1000));
    EXPECT_TRUE(platform::AppendToUserFile((user / "new.log").string(), "first\n", 1000));
    // A wait on the FIFO would last for ever; a loaded machine takes some seconds at most.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
    EXPECT_FALSE(fs::exists(outside));
    EXPECT_EQ(Read(folder_ / "outside" / "kept.log"), "kept");
    EXPECT_TRUE(fs::is_fifo(user / "fifo.log"));
    EXPECT_EQ(Read(user / "plain.log"), "one\ntwo\n");
    EXPECT_EQ(Read(user / "new.log"), "first\n");
}

TEST_F(UserFilesTest, ALockFileThatIsAFifoOrADanglingSymlinkNeitherBlocksNorCreatesItsTarget) {
    const fs::path outside = folder_ / "outside" / "target.lock";
    for (const bool fifo : {true, false}) {
        SCOPED_TRACE(fifo ? "fifo" : "dangling symlink");
        fs::remove(folder_ / "user" / "Game.lock");
        if (fifo)
            ASSERT_EQ(::mkfifo((folder_ / "user" / "Game.lock").c_str(), 0600), 0);
        else
            fs::create_symlink(outside, folder_ / "user" / "Game.lock");
        const auto start = std::chrono::steady_clock::now();
        platform::InstanceLock lock;
        // The socket's name is the lock where no lock file can be had.
        EXPECT_TRUE(lock.Acquire((folder_ / "user").string(), "Game"));
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30)) << "it waited on the lock";
        EXPECT_FALSE(fs::exists(outside));
    }
}

TEST_F(UserFilesTest, PastItsLimitALogKeepsItsNewerHalfFromALineStart) {
    const std::string path = (folder_ / "user" / "game.log").string();
    const size_t limit = 200;
    for (int i = 0; i < 100; ++i) ASSERT_TRUE(platform::AppendToUserFile(path, "line " + std::to_string(i) + "\n", limit));
    const std::string text = Read(path);
    EXPECT_LE(text.size(), limit);
    EXPECT_GE(text.size(), limit / 2 - 10);
    EXPECT_EQ(text.rfind("line ", 0), 0u) << "starts at a line start";
    EXPECT_EQ(text.substr(text.size() - 8), "line 99\n");
    EXPECT_EQ(text.find("line 0\n"), std::string::npos);
}

}  // namespace
