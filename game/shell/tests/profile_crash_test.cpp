#include "profile_file.h"

#include "profile_fixture.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <thread>

namespace {

using shell_test::ProfileFixture;

class ProfileCrashTest : public ProfileFixture {};

// A child saves the profile over and over and is killed at a random moment; whatever the
// moment, the file on disk must still load.
TEST_F(ProfileCrashTest, AProcessKilledWhileSavingAlwaysLeavesAProfileThatLoads) {
    SetSlots({{"Ann", 0}}, 0);
    reset_progress(true);
    save_profile();
    const unsigned seed = std::random_device()();
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    int newest_score = 0;
    for (int round = 0; round < 30; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            // Sizes change from save to save, so a torn file could not pass for a whole one.
            for (int n = 1;; ++n) {
                player_progress.score = n;
                player_progress.castle_name[0] = std::string(static_cast<size_t>(n % 300), 'x');
                save_profile();
                // The first whole save is announced, so the kill lands among saves even on a
                // slow machine.
                if (n == 1) (void)!write(ready[1], "s", 1);
            }
        }
        close(ready[1]);
        char byte = 0;
        ASSERT_EQ(read(ready[0], &byte, 1), 1);
        close(ready[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 30000));
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status));

        player_progress = player_progress_record();
        ASSERT_TRUE(load_profile()) << "round " << round;
        EXPECT_EQ(player_progress.castle_name[0].size(), static_cast<size_t>(player_progress.score % 300));
        newest_score = std::max(newest_score, player_progress.score);
    }
    // The children did save, so the kills did land among saves.
    EXPECT_GT(newest_score, 0);
    // Whatever temporary files the kills left, the next start removes them.
    vorn_engine::ShutdownCore();
    ASSERT_TRUE(vorn_engine::InitCore());
    for (const auto& entry : std::filesystem::directory_iterator(UserFolder()))
        EXPECT_EQ(entry.path().filename().string().rfind("profile_0.lua.", 0), std::string::npos) << entry.path();
}

}  // namespace
