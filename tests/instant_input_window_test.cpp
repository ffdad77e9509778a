// Clicks and key taps whose press and release come at once, as xdotool's click and key send
// them (and a touchpad's tap or a slow frame make them), in the real program's window under
// Xvfb: each acts once on the main menu's buttons, the options, the view mode, the map, the
// level's start window and the in-game menu. Where to click and when the program has got
// there come from its debug state file.
#include "game_state_file.h"
#include "running_program.h"
#include "step_pacer.h"
#include "x11_window.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Screens as the state file numbers them.
const int screen_ingame_menu = 4, screen_options = 5, screen_view_mode = 31;

// Frames the state stands unchanged before the program takes input again (panels slide in);
// the level's start window takes its close only once its prompt has come (1.2 s after it
// has dropped in).
const int settle_frames = 45;
const int start_window_frames = 240;

bool ScreenOpen(const GameState& s, int screen) {
    std::istringstream lines(s.body);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("screens", 0) != 0) continue;
        std::istringstream numbers(line.substr(7));
        for (int n; numbers >> n;)
            if (n == screen) return true;
    }
    return false;
}

class InstantInputWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
        if (std::system("command -v xdotool >/dev/null") != 0) GTEST_SKIP() << "no xdotool";
        scratch_ = fs::temp_directory_path() / ("quorvane_instant_input_" + std::to_string(getpid()));
        fs::remove_all(scratch_);
        fs::create_directories(scratch_);
        const fs::path exe = QUORVANE_EXE;
        fs::copy(exe.parent_path(), scratch_ / "program", fs::copy_options::recursive);
        std::ofstream(scratch_ / "program" / "vorn_game.lua", std::ios::app) << "\ndebug.state_file = \"state.txt\"\n";
        program_exe_ = scratch_ / "program" / exe.filename();
        user_ = scratch_ / "xdg" / "Pellumbra" / "Lethrin" / "Quorvane";
        fs::create_directories(user_);
        std::ofstream(user_ / "config.lua") << kWindowedConfig;
    }
    void TearDown() override { fs::remove_all(scratch_); }

    bool Xdo(const std::string& args) const {
        return std::system(("xdotool " + args + " >/dev/null").c_str()) == 0;
    }
    // Press and release in one go, with no pause between them.
    bool Click(Point p) const {
        return Xdo("mousemove --window " + std::to_string(window_) + " " + std::to_string(p.x) + " " +
                   std::to_string(p.y) + " click 1");
    }
    // The first live element whose name starts so.
    bool ClickElement(const std::string& name) const {
        const auto found = state_.elements.lower_bound(name);
        return found != state_.elements.end() && found->first.rfind(name, 0) == 0 && Click(found->second);
    }
    bool Tap(const std::string& key) const {
        return Xdo("windowfocus --sync " + std::to_string(window_)) && Xdo("key --delay 0 " + key);
    }

    // Reads the state until `holds` is true of it and it has stood unchanged for the settle
    // frames, within the state file's wait bound; a failure quotes the file's last state.
    ::testing::AssertionResult Await(const std::string& what, const std::function<bool(const GameState&)>& holds,
                                     int settle = settle_frames) {
        std::string body;
        int since = -1;
        return AwaitState(user_ / "state.txt", what, [&](const GameState& s) {
            if (!holds(s)) {
                since = -1;
                return false;
            }
            if (since < 0 || s.body != body) body = s.body, since = s.frame;
            if (s.frame - since < settle) return false;
            state_ = s;
            return true;
        });
    }
    // The step, with none of the screens open.
    ::testing::AssertionResult AwaitStep(const std::string& step, std::initializer_list<int> closed = {},
                                         int settle = settle_frames) {
        const std::vector<int> screens(closed);
        // A tip that comes up on the way is closed as a player would, unless it is awaited: once
        // it has stood the settle frames. A tip that an Escape before is closing still shows in
        // the slow frames of a loaded machine, and a second Escape would open the in-game menu.
        int tip_since = -1;
        return Await("step " + step, [this, step, screens, &tip_since](const GameState& s) {
            if (s.step != "tip" || step == "tip") {
                tip_since = -1;
            } else if (tip_since < 0) {
                tip_since = s.frame;
            } else if (s.frame - tip_since >= settle_frames) {
                Tap("Escape");
                tip_since = s.frame;
            }
            if (s.step != step) return false;
            for (int screen : screens)
                if (ScreenOpen(s, screen)) return false;
            return true;
        }, settle);
    }

    // From the logos to the main menu as a new player, every input instant; a step that has
    // not gone after its input gets it again (a window may still have been coming up).
    bool ReachMainMenu() {
        const auto end = Clock::now() + std::chrono::seconds(240);
        StepPacer pacer;
        while (Clock::now() < end) {
            std::this_thread::sleep_for(milliseconds(40));
            GameState s;
            if (!ReadState(user_ / "state.txt", &s)) continue;
            if (!pacer.Ready(s.step, s)) continue;
            state_ = s;
            if (s.step == "main_menu") return true;
            bool acted = false;
            if (s.step == "logos") acted = Tap("Return");
            if (s.step == "comics_close") acted = Tap("Escape");
            if (s.step == "comics") acted = Xdo("click 1");
            if (s.step == "name") acted = Tap("a n n Return");
            if (s.step == "difficulty") acted = ClickElement("a20_timed");
            if (s.step == "reel") acted = ReelAnswer(s).empty() ? Xdo("click 1") : ClickElement(ReelAnswer(s));
            if (acted) pacer.Acted(s.frame);
        }
        return false;
    }

    fs::path scratch_, program_exe_, user_;
    unsigned long window_ = 0;
    GameState state_;
};

TEST_F(InstantInputWindowTest, InstantClicksAndKeyTapsActOnEveryMenuAndWindow) {
    RunningProgram program(program_exe_.c_str(), scratch_ / "xdg");
    window_ = AwaitProgramWindow(program, "Quorvane", user_);
    ASSERT_NE(window_, 0u) << "no window";
    ASSERT_TRUE(ReachMainMenu()) << "no main menu; last state:\n" << state_.body;

    const auto open = [](int screen) { return [screen](const GameState& s) { return ScreenOpen(s, screen); }; };
    // Each input once: it acts, or the wait after it fails.
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(ClickElement("a2_options"));
        ASSERT_TRUE(Await("the options", open(screen_options)));
        ASSERT_TRUE(round % 2 ? ClickElement("a5_ok") : Tap("Escape"));
        ASSERT_TRUE(AwaitStep("main_menu", {screen_options}));
        ASSERT_TRUE(ClickElement("a2_view"));
        ASSERT_TRUE(Await("the view mode", open(screen_view_mode)));
        ASSERT_TRUE(Tap("Escape"));
        ASSERT_TRUE(AwaitStep("main_menu", {screen_view_mode}));
    }
    ASSERT_TRUE(ClickElement("a2_play"));
    ASSERT_TRUE(AwaitStep("map"));
    ASSERT_TRUE(state_.has_figure);
    ASSERT_TRUE(Click(state_.figure));
    ASSERT_TRUE(AwaitStep("start_window", {}, start_window_frames));
    ASSERT_TRUE(Tap("Escape"));
    // A newcomer's first board brings the chain tip soon after it is ready: closed first, so
    // that it cannot come up over the taps that follow and take one of them.
    ASSERT_TRUE(AwaitStep("tip"));
    ASSERT_TRUE(Tap("Escape"));
    ASSERT_TRUE(AwaitStep("chain"));
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(Tap("Escape"));
        ASSERT_TRUE(Await("the in-game menu", open(screen_ingame_menu)));
        ASSERT_TRUE(round % 2 ? ClickElement("a4_resume_") : Tap("Escape"));
        ASSERT_TRUE(AwaitStep("chain", {screen_ingame_menu}));
    }

    ASSERT_TRUE(x11_window::RequestClose(window_));
    // The exit question when the window closes from a level; Escape would say no, so the
    // program is ended either way.
    program.WaitExit(milliseconds(5000));
}

}  // namespace
