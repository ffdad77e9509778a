// The saved files through the whole game: hostile files at start, a second start, a full disk
// and what a killed save leaves.
#include "game_fixture.h"

#include "folder_snapshot.h"

#include "instance_lock.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <regex>

namespace {

namespace fs = std::filesystem;
using shell_test::GameFixture;

// The options, the list and all six profile files, so that no saved file is left in a good state.
const char* const saved_files[] = {"config.lua",    "options.lua",   "profile_list.lua",
                                   "profile_0.lua", "profile_1.lua", "profile_2.lua",
                                   "profile_3.lua", "profile_4.lua", "profile_5.lua"};

// What WriteFileAtomically names its temporary files.
bool is_temp_name(const std::string& name) { return std::regex_match(name, std::regex(".*\\.lua\\.[A-Za-z0-9]{6}")); }

// A test here may run the whole game more than once in the same folder; ResetBackend comes between
// two runs.
class SavedFilesGameTest : public GameFixture {
protected:
    // A set-aside copy such as profile_0.lua.bad has only three characters after the last dot and
    // is not counted.
    std::vector<std::string> TempFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(GameUserFolder()))
            if (is_temp_name(entry.path().filename())) names.push_back(entry.path().filename());
        return names;
    }

    // A played profile in slot 0; the exit save would change it (its option copies differ).
    void WritePlayedProfile() {
        WriteGameUserFile("profile_list.lua",
                          "next_uin = 60;\nactive_num = 0;\nis_live = { 1,0,0,0,0,0 };\n"
                          "name = { \"Ann\",\"\",\"\",\"\",\"\",\"\" };\nslot = { 0,1,2,3,4,5 };");
        std::ifstream in(fs::path(QUORVANE_SHELL_FIXTURES) / "played_profile.lua", std::ios::binary);
        WriteGameUserFile("profile_0.lua",
                          std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    }
};

TEST_F(SavedFilesGameTest, WithAllNineSavedFilesHostileTheGameStartsWithinSecondsAndRuns) {
    // Two ways to stall a reader: a script that parses but burns processor time, and a FIFO, where
    // a plain open for reading blocks until a writer comes.
    const std::pair<const char*, std::function<void(const fs::path&)>> kinds[] = {
        {"cpu bombs",
         [](const fs::path& path) {
             // Sixteen doublings make s 65536 characters long, and each of the ten million later
             // rounds copies it.
             std::ofstream(path) << "local s = 'x' for i = 1, 16 do s = s .. s end "
                                    "for i = 1, 1e7 do local t = s .. i end";
         }},
        {"fifos", [](const fs::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
    };
    for (const auto& [what, plant] : kinds) {
        SCOPED_TRACE(what);
        ResetBackend();
        // Copies and fresh files from the previous kind would otherwise satisfy the checks below.
        fs::remove_all(GameUserFolder());
        fs::create_directories(GameUserFolder());
        for (const char* name : saved_files) plant(GameUserFolder() / name);
        const auto begin = std::chrono::steady_clock::now();
        ASSERT_EQ(Run(3), 0);
        // Nine files at a quarter second of processor time each: a stall would take for ever,
        // a busy machine a minute at most.
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count(), 90.0);
        EXPECT_EQ(window_->FramesRun(), 3);
        // The list and the profiles are kept aside; new ones took their place.
        for (const char* name : saved_files) {
            const std::string file = name;
            // The prefix picks the list and the six profiles, not config.lua or options.lua. Only
            // the file's status is asked for, since opening a FIFO that was set aside would block
            // the test.
            if (file.rfind("profile", 0) == 0)
                EXPECT_NE(fs::symlink_status(GameUserFolder() / (file + ".bad")).type(), fs::file_type::not_found)
                    << file;
        }
        // A FIFO still standing under its old name would fail here.
        for (const char* name : {"config.lua", "options.lua", "profile_list.lua", "profile_0.lua"})
            EXPECT_TRUE(fs::is_regular_file(GameUserFolder() / name)) << name;
    }
}

TEST_F(SavedFilesGameTest, ASecondStartLeavesEveryFileAsItWas) {
    ASSERT_EQ(Run(2), 0);
    // Stands for a game already running. It is taken before the snapshot, so whatever the lock
    // leaves in the folder is part of both sides.
    platform::InstanceLock first;
    ASSERT_TRUE(first.Acquire(GameUserFolder().string(), "Quorvane"));
    const auto before = vorn_test::SnapshotFolder(GameUserFolder());
    // Guards against comparing two nearly empty folders.
    ASSERT_GE(before.size(), 4u);

    ResetBackend();
    EXPECT_EQ(Run(2), 0);
    // The second start ends with 0 like a normal run, but without ever opening the window.
    EXPECT_FALSE(window_->Initiated());
    EXPECT_EQ(vorn_test::SnapshotFolder(GameUserFolder()), before);
}

// `ulimit -f 1`: every save that grows past 1 KiB fails, as on a full disk.
TEST_F(SavedFilesGameTest, UnderAFileSizeLimitTheGameEndsNormallyAndKeepsEveryFile) {
    ASSERT_EQ(Run(2), 0);
    WritePlayedProfile();
    const auto before = vorn_test::SnapshotFolder(GameUserFolder());
    // A smaller profile would fit under the limit, its save would succeed and the test would prove
    // nothing.
    ASSERT_GT(before.at("profile_0.lua").first.size(), 1024u);
    const fs::path errors = root_ / "stderr.txt";

    ResetBackend();
    // The limit is set in a child because a lowered hard limit can't in general be raised again,
    // and it would hamper the tests that follow.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The default action of this signal ends the process. Restoring it means the game itself
        // must deal with the signal for its writes to fail with an error instead; WIFEXITED below
        // catches a death by signal.
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit limit{1024, 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
        dup2(open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDERR_FILENO);
        // Leaves without running the exit handlers and the rest of the test program inherited from
        // the parent.
        _exit(Run(2));
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // Compares contents only, for the small files as well as the profile whose save failed.
    for (const auto& [name, file] : before) EXPECT_EQ(ReadGameUserFile(name), file.first) << name;
    EXPECT_TRUE(TempFiles().empty());
    std::ifstream in(errors);
    const std::string reported((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(reported.find("can't write file [" + (GameUserFolder() / "profile_0.lua").string() +
                            "]. error: File too large\n"),
              std::string::npos)
        << reported;
}

TEST_F(SavedFilesGameTest, TemporaryFilesOfAKilledSaveAreGoneAfterTheNextStart) {
    ASSERT_EQ(Run(2), 0);
    // Both names fit the pattern of is_temp_name. The contents are complete copies, so even a
    // finished temporary file must be removed at the next start.
    WriteGameUserFile("profile_0.lua.Q7x2Lm", ReadGameUserFile("profile_0.lua"));
    WriteGameUserFile("options.lua.aaaaaa", ReadGameUserFile("options.lua"));
    ResetBackend();
    ASSERT_EQ(Run(2), 0);
    EXPECT_TRUE(TempFiles().empty());
}

}  // namespace
