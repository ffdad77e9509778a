/*
 * Runs the engine core from InitCore through RunCore to ShutdownCore on a headless window,
 * graphics and system, and checks what each stage leaves behind. The game's callbacks append their
 * names to one shared list, so a test can compare the exact order of frame, render, focus and
 * close calls. RunCore returns when the loop ends, so a test scripts its window events and exit
 * countdown beforehand and checks the results afterwards. Tests on the log, the lock and the user
 * folder look at real files, mostly after ShutdownCore.
 */
#include "engine_fixture.h"
#include "folder_snapshot.h"

#include "instance_lock.h"
#include "vorn_config.h"
#include "vorn_context.h"
#include "vorn_core.h"
#include "vorn_log.h"

#include <gmock/gmock.h>

#include <csignal>
#include <thread>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

std::vector<std::string> events;
// Countdown used by frame(). With 3, the calls bring it to 2, 1 and 0, and the third one asks for
// the exit. Starting from -1 it moves away from 0, so the loop has to be ended by something else,
// such as an accepted close request.
int exit_after_frames = -1;
bool allow_close = true;

bool frame() {
    events.push_back("frame");
    if (--exit_after_frames == 0) vorn_engine::RequestExit();
    return false;
}
bool render() {
    events.push_back("render");
    return false;
}
void focus_lost() { events.push_back("lost"); }
void focus_gain() { events.push_back("gain"); }
int beside_runs = 0;
// Written on the thread that runs the work and read by the test once InitCore has returned, by
// which time the work is done, so it needs no lock.
std::thread::id beside_thread;
bool display_before_beside = false;
void beside_start() {
    ++beside_runs;
    beside_thread = std::this_thread::get_id();
    // The cast gives null when there is no window or it is not the headless one; the flag then
    // stays false and the test that expects an open display fails.
    const auto* window = dynamic_cast<platform::HeadlessWindow*>(vorn_engine::GetWindow());
    display_before_beside = window && window->DisplayOpened();
    VORN_LOG(vorn_engine::LOG_NOTICE, "read beside the start");
}
// The answer decides what a close request does: false keeps the loop running, true ends it.
bool exit_asked() {
    events.push_back("exit?");
    return allow_close;
}

class CoreTest : public vorn_test::EngineFixture {
protected:
    // The recorded state lives at namespace scope and outlasts a test, so it is put back here.
    // Otherwise events or a countdown left by one test would show up in the next.
    void SetUp() override {
        EngineFixture::SetUp();
        events.clear();
        exit_after_frames = -1;
        allow_close = true;
        beside_runs = 0;
        beside_thread = std::thread::id();
        display_before_beside = false;
        vorn_engine::SetFrameCallback(frame);
        vorn_engine::SetRenderCallback(render);
        vorn_engine::SetFocusLostCallback(focus_lost);
        vorn_engine::SetFocusGainCallback(focus_gain);
        vorn_engine::SetExitCallback(exit_asked);
    }
};

TEST_F(CoreTest, EachFrameRunsFrameThenRenderInsideOneScene) {
    exit_after_frames = 3;
    ASSERT_TRUE(vorn_engine::InitCore());
    vorn_engine::RunCore();
    // The frame that asks for the exit is not rendered.
    EXPECT_THAT(events, ElementsAre("frame", "render", "frame", "render", "frame"));
    // Three frame calls but two scenes: the third frame asks for the exit, so no scene is opened
    // for it. The frame statistic still counts it, hence 3 there.
    EXPECT_EQ(graphics_->ScenesBegun(), 2);
    EXPECT_EQ(graphics_->ScenesEnded(), 2);
    EXPECT_EQ(vorn_engine::GetFrameStats().frames, 3u);
}

TEST_F(CoreTest, ExitRequestedBeforeTheLoopEndsItAfterTheFirstFrame) {
    ASSERT_TRUE(vorn_engine::InitCore());
    // RunCore does not discard a request made before it. The loop looks at it after the frame
    // callback, so one frame runs and its render is skipped.
    vorn_engine::RequestExit();
    vorn_engine::RunCore();
    EXPECT_THAT(events, ElementsAre("frame"));
}

TEST_F(CoreTest, CloseRequestAsksTheGameAndARefusalKeepsRunning) {
    allow_close = false;
    // The countdown stays at -1, so nothing but a close request can end this loop. The first one
    // is refused and another frame follows; permission is given at 2, in time for the second
    // request, which is accepted. Both questions come after that frame's render.
    window_->CloseRequest(1);
    window_->At(2, [] { allow_close = true; });
    window_->CloseRequest(2);
    ASSERT_TRUE(vorn_engine::InitCore());
    vorn_engine::RunCore();
    EXPECT_THAT(events, ElementsAre("frame", "render", "exit?", "frame", "render", "exit?"));
}

TEST_F(CoreTest, FocusLossSleepsEachFrameUntilFocusReturns) {
    // Focus is away for the second and third frames, which still run and render but sleep 50 each,
    // giving the two recorded sleeps. It is back before the fourth frame, which asks for the exit
    // and so has no render.
    window_->FocusLost(1);
    window_->FocusGained(3);
    exit_after_frames = 4;
    ASSERT_TRUE(vorn_engine::InitCore());
    vorn_engine::RunCore();
    EXPECT_THAT(events, ElementsAre("frame", "render", "lost", "frame", "render", "frame",
                                    "render", "gain", "frame"));
    EXPECT_THAT(system_->Sleeps(), ElementsAre(50u, 50u));
    EXPECT_TRUE(vorn_engine::HasFocus());
}

TEST_F(CoreTest, StartBannerAndStatisticsReachTheLogFile) {
    exit_after_frames = 2;
    ASSERT_TRUE(vorn_engine::InitCore());
    vorn_engine::RunCore();
    vorn_engine::ShutdownCore();
    const std::string log = ReadUserFile("game.log");
    EXPECT_THAT(log, HasSubstr("powered by vorn_engine v.0.905 b2017-11-16\n"));
    // The logger adds the full stop after the message, so "0." here is the value 0 and not a
    // cut-off decimal.
    EXPECT_THAT(log, HasSubstr("| Notice    | average update time: 0. | at vorn_core.cpp:"));
    EXPECT_THAT(log, HasSubstr("| Notice    | average render time: 0. | at vorn_core.cpp:"));
    EXPECT_THAT(log, HasSubstr("| Notice    | average FPS: 0. | at vorn_core.cpp:"));
}

TEST_F(CoreTest, WithLoggingOffNoLogFileIsWritten) {
    vorn_engine::SetLogging(false);
    ASSERT_TRUE(vorn_engine::InitCore());
    vorn_engine::RequestExit();
    vorn_engine::RunCore();
    vorn_engine::ShutdownCore();
    EXPECT_FALSE(std::filesystem::exists(UserFolder() / "game.log"));
}

TEST_F(CoreTest, StatisticsAreZeroWhenNoFrameRan) {
    // The window refuses to start, so RunCore is not called and there are no frames to average
    // over. ShutdownCore is still called after the failed start, and the average must come out as
    // 0 rather than the result of a division by zero.
    window_->FailInitiate("no device");
    EXPECT_FALSE(vorn_engine::InitCore());
    vorn_engine::ShutdownCore();
    EXPECT_THAT(ReadUserFile("game.log"), HasSubstr("average FPS: 0. | at"));
}

TEST_F(CoreTest, FailedStartUpShowsThePlatformErrorInAMessageBox) {
    window_->FailInitiate("no device");
    EXPECT_FALSE(vorn_engine::InitCore());
    // Stops the test here if no box was shown, because the next lines index the first one.
    ASSERT_EQ(system_->Boxes().size(), 1u);
    EXPECT_EQ(system_->Boxes()[0].text, "no device");
    EXPECT_EQ(system_->Boxes()[0].caption, "Error");
    EXPECT_EQ(vorn_engine::GetStartError(), "no device");
}

// The work handed to a start runs once, off the main thread, before InitCore returns; its log
// line reaches the log file. A start takes it, so the next one runs without it.
TEST_F(CoreTest, WorkBesideTheStartRunsOnItsOwnThreadOnceAndItsLogIsWritten) {
    vorn_engine::SetBesideStartCallback(beside_start);
    ASSERT_TRUE(vorn_engine::InitCore());
    EXPECT_EQ(beside_runs, 1);
    EXPECT_NE(beside_thread, std::this_thread::get_id());
    // Connecting to the display may fork a helper, which must not happen beside another thread.
    EXPECT_TRUE(display_before_beside);
    vorn_engine::ShutdownCore();
    EXPECT_THAT(ReadUserFile("game.log"), HasSubstr("| Notice    | read beside the start. | at core_test.cpp:"));

    // A fresh backend for another start in the same test. The callback is not set again, so the
    // count staying at 1 shows that the first start used it up.
    InstallHeadlessBackend();
    ASSERT_TRUE(vorn_engine::InitCore());
    vorn_engine::ShutdownCore();
    EXPECT_EQ(beside_runs, 1);

    // A start that fails takes it too.
    vorn_engine::SetBesideStartCallback(beside_start);
    InstallHeadlessBackend();
    window_->FailInitiate("no device");
    EXPECT_FALSE(vorn_engine::InitCore());
    vorn_engine::ShutdownCore();
    // The count rises to 2 although the start failed: the work still ran. The successful start
    // that follows leaves it at 2, so the failed one did not keep the callback for later.
    EXPECT_EQ(beside_runs, 2);
    InstallHeadlessBackend();
    ASSERT_TRUE(vorn_engine::InitCore());
    EXPECT_EQ(beside_runs, 2);
}

TEST_F(CoreTest, MissingFrameCallbackIsCritical) {
    vorn_engine::SetFrameCallback(nullptr);
    EXPECT_FALSE(vorn_engine::InitCore());
    vorn_engine::ShutdownCore();
    EXPECT_THAT(ReadUserFile("game.log"), HasSubstr("| Critical  | frame function not set. | at"));
    // The missing callback is noticed before the window is initiated, so no window appears for a
    // program that cannot run.
    EXPECT_FALSE(window_->Initiated());
    // The program says why it ends, not only in a log that may be off.
    ASSERT_EQ(system_->Boxes().size(), 1u);
    EXPECT_EQ(system_->Boxes()[0].text, "frame function not set");
    EXPECT_EQ(vorn_engine::GetStartError(), "frame function not set");
}

// Also as in a read-only folder, where no lock file can be made: the socket alone then keeps a
// second instance out, and it still raises the first.
TEST_F(CoreTest, SecondInstanceStopsAndRaisesTheFirst) {
    for (const bool lock_file : {true, false}) {
        SCOPED_TRACE(lock_file);
        if (!lock_file) {
            // The first pass may leave a file under this name, and a directory cannot be made over
            // it. With a directory in its place, opening a lock file at this path fails, which
            // forces the second pass onto the socket.
            std::filesystem::remove(UserFolder() / "EngineTest.lock");
            std::filesystem::create_directories(UserFolder() / "EngineTest.lock");
        }
        InstallHeadlessBackend();
        ASSERT_TRUE(vorn_engine::InitCore());
        // Plays the second program inside this process, with the same folder and name that the
        // running core holds. It is declared inside the loop, so it is destroyed after each pass
        // and its lock does not block the next InitCore.
        platform::InstanceLock second;
        EXPECT_FALSE(second.Acquire(UserFolder().string(), "EngineTest"));
        window_->At(1, [] {});
        // Set in every pass, because the previous loop counted it down to 0.
        exit_after_frames = 2;
        vorn_engine::RunCore();
        EXPECT_EQ(window_->RaiseCount(), 1);
        // Once the first is gone, the next start runs.
        vorn_engine::ShutdownCore();
        EXPECT_TRUE(second.Acquire(UserFolder().string(), "EngineTest"));
    }
}

TEST_F(CoreTest, ASecondInstanceStopsBeforeItWritesAnything) {
    std::filesystem::create_directories(UserFolder());
    // Both files hold known text before the second start, so rewriting the settings or truncating
    // the log would change the snapshot.
    std::ofstream(UserFolder() / "config.lua") << "CONFIG = { fullscreen = 0 };\n";
    std::ofstream(UserFolder() / "game.log") << "the first instance's log\n";
    platform::InstanceLock first;
    ASSERT_TRUE(first.Acquire(UserFolder().string(), "EngineTest"));
    // Taken after the lock is acquired, so whatever the lock itself puts in the folder is part of
    // both snapshots.
    const auto before = vorn_test::SnapshotFolder(UserFolder());

    EXPECT_FALSE(vorn_engine::InitCore());
    vorn_engine::ShutdownCore();
    EXPECT_FALSE(window_->Initiated());
    EXPECT_EQ(vorn_test::SnapshotFolder(UserFolder()), before);
}

TEST_F(CoreTest, StartUpLetsAFileSizeLimitFailWritesInsteadOfKillingTheProgram) {
    // Sets the default action first, so that the ignored signal found below is the work of
    // InitCore and not something inherited from the test runner.
    const auto old_handler = std::signal(SIGXFSZ, SIG_DFL);
    ASSERT_TRUE(vorn_engine::InitCore());
    struct sigaction action {};
    // With a null new action, sigaction just reports the current one.
    ASSERT_EQ(sigaction(SIGXFSZ, nullptr, &action), 0);
    EXPECT_EQ(action.sa_handler, SIG_IGN);
    // Signal actions belong to the whole process, so the old one is restored for the tests that
    // follow.
    std::signal(SIGXFSZ, old_handler);
}

TEST_F(CoreTest, TheUserFolderIsMadeUnderXdgData) {
    ASSERT_TRUE(vorn_engine::InitCore());
    EXPECT_EQ(vorn_engine::GetUserFolder(), UserFolder().string());
    EXPECT_TRUE(std::filesystem::is_directory(UserFolder()));
}

TEST_F(CoreTest, LocalFolderIsUserdataBesideTheProgram) {
    vorn_engine::SetLocalFolder(true);
    ASSERT_TRUE(vorn_engine::InitCore());
    EXPECT_EQ(vorn_engine::GetUserFolder(), (root_ / "program" / "userdata").string());
    vorn_engine::SetLocalFolder(false);
}

TEST_F(CoreTest, StatesHandedToThePlatform) {
    // The defaults have to be in place before InitCore, which hands them to the window: 1024 by
    // 768 and full screen, so the windowed state is false.
    vorn_engine::SetConfigDefaults();
    ASSERT_TRUE(vorn_engine::InitCore());
    EXPECT_EQ(window_->System_GetState(platform::HGE_SCREENWIDTH), 1024);
    EXPECT_EQ(window_->System_GetState(platform::HGE_SCREENHEIGHT), 768);
    EXPECT_FALSE(window_->System_GetState(platform::HGE_WINDOWED));
    EXPECT_TRUE(window_->System_GetState(platform::HGE_DONTSUSPEND));
    // A change after the start reaches both the window and the stored setting at once. The two are
    // opposites: fullscreen off means windowed on.
    vorn_engine::SetFullscreen(false);
    EXPECT_TRUE(window_->System_GetState(platform::HGE_WINDOWED));
    EXPECT_FALSE(vorn_engine::GetCoreConfig().fullscreen);
}

TEST_F(CoreTest, SnapshotWithoutNameIsNumberedInTheUserFolder) {
    ASSERT_TRUE(vorn_engine::InitCore());
    vorn_engine::TakeSnapshot("");
    vorn_engine::TakeSnapshot("named.png");
    ASSERT_EQ(window_->Snapshots().size(), 2u);
    // The first call gets a generated name, numbered from 001; the second keeps its own. Both land
    // in the user folder.
    EXPECT_EQ(window_->Snapshots()[0], (UserFolder() / "shot001.png").string());
    EXPECT_EQ(window_->Snapshots()[1], (UserFolder() / "named.png").string());
}

}  // namespace
