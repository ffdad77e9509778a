// The whole road played in the real program's window under Xvfb, as a player plays it: from an
// empty per-user folder through the logos, the new player's name and difficulty, the map, the
// first level won with chains dragged through the window system, back on the map and out
// through the exit question. Where to click and drag comes from the game's debug state file
// (its GUI elements, its figure, its board cells, the level's closing step); a screenshot of
// each stage is checked, the level's background under its start window and the win text
// half-way among them (PPM files in $QUORVANE_SHOT_DIR, else the temporary folder).
#include "game_state_file.h"
#include "menu_route.h"
#include "running_program.h"
#include "step_pacer.h"
#include "window_shot.h"
#include "x11_window.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// The whole road, on a slow machine (a sanitized build under load plays it slowly).
const auto road_limit = std::chrono::seconds(400);

int Red(uint32_t c) { return (c >> 16) & 0xFF; }
int Green(uint32_t c) { return (c >> 8) & 0xFF; }
int Blue(uint32_t c) { return c & 0xFF; }
double Distance(uint32_t a, uint32_t b) {
    return std::sqrt(std::pow(Red(a) - Red(b), 2) + std::pow(Green(a) - Green(b), 2) + std::pow(Blue(a) - Blue(b), 2));
}

// The mean colour of the pixels in a square of side 2r + 1 around the point.
uint32_t MeanAround(const Shot& shot, Point p, int r) {
    long sum[3] = {0, 0, 0}, n = 0;
    for (int y = std::max(0, p.y - r); y <= std::min(shot.height - 1, p.y + r); ++y)
        for (int x = std::max(0, p.x - r); x <= std::min(shot.width - 1, p.x + r); ++x, ++n) {
            const uint32_t c = shot.At(x, y);
            sum[0] += Red(c), sum[1] += Green(c), sum[2] += Blue(c);
        }
    if (n == 0) return 0;
    return 0xFF000000u | static_cast<uint32_t>(sum[0] / n) << 16 | static_cast<uint32_t>(sum[1] / n) << 8 |
           static_cast<uint32_t>(sum[2] / n);
}

class PlaythroughWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
        if (std::system("command -v xdotool >/dev/null") != 0) GTEST_SKIP() << "no xdotool";
        scratch_ = fs::temp_directory_path() / ("quorvane_playthrough_" + std::to_string(getpid()));
        fs::remove_all(scratch_);
        fs::create_directories(scratch_);
        // A program folder of its own whose game script asks for the gameplay log and the state.
        program_exe_ = CopyProgramWritingState(QUORVANE_EXE, scratch_ / "program", "debug.is_gamelog = true");
        user_ = scratch_ / "xdg" / "Pellumbra" / "Lethrin" / "Quorvane";
        fs::create_directories(user_);
        std::ofstream(user_ / "config.lua") << kWindowedConfig;
        const char* shot_dir = std::getenv("QUORVANE_SHOT_DIR");
        shots_ = shot_dir ? fs::path(shot_dir) : fs::temp_directory_path();
    }
    void TearDown() override { fs::remove_all(scratch_); }

    std::string UserFile(const std::string& name) const {
        std::ifstream in(user_ / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // The driver's step for what the game waits for, as the headless driver names it; its
    // memory of the win picks the way on the map and the main menu.
    std::string StepFor(const GameState& s) const {
        if (s.step == "exit_window") return "exit_yes";
        if (s.step == "map") return won_ ? "map_menu" : "figure";
        if (s.step == "main_menu") return won_ && map_seen_after_win_ ? "menu_exit" : "menu_play";
        return s.step;
    }

    // Plays until the program ends or the road's time is up; false then, with the reason.
    bool PlayRoad(RunningProgram& program) {
        const auto end = Clock::now() + road_limit;
        GameState s;
        while (Clock::now() < end) {
            if ((status_ = program.WaitExit(milliseconds(0))) >= 0) return true;
            std::this_thread::sleep_for(milliseconds(40));
            if (!ReadState(user_ / kStateFile, &s)) continue;
            ShootWinText(s);
            const std::string step = StepFor(s);
            if (!pacer_.Ready(step, s)) continue;
            Shoot(step, s);
            if (!Act(step, s)) {
                failure_ = "could not act on step " + step + " with state:\n" + s.body;
                return false;
            }
            steps_.push_back(step);
            GameState after;
            pacer_.Acted(ReadState(user_ / kStateFile, &after) ? after.frame : s.frame);
        }
        failure_ = "the road took too long; steps taken: " + Joined(steps_) + "; last state:\n" + s.body;
        return false;
    }

    static std::string Joined(const std::vector<std::string>& parts) {
        std::string text;
        for (const std::string& p : parts) text += p + " ";
        return text;
    }

    bool Xdo(const std::string& args) const {
        return std::system(("xdotool " + args + " >/dev/null").c_str()) == 0;
    }
    std::string MoveTo(Point p) const {
        return "mousemove --window " + std::to_string(window_) + " " + std::to_string(p.x) + " " + std::to_string(p.y);
    }
    // Long enough for a slow program to see each input in a frame of its own.
    std::string Pause(int frames) const {
        const double seconds = std::max(0.08, frames * pacer_.FrameSeconds());
        return " sleep " + std::to_string(seconds) + " ";
    }
    bool Key(const std::string& key) const {
        return Xdo("windowfocus " + std::to_string(window_)) && Xdo("keydown " + key + Pause(3) + "keyup " + key);
    }
    bool ClickInPlace() const { return Xdo("mousedown 1" + Pause(3) + "mouseup 1"); }
    bool ClickElement(const GameState& s, const std::string& name) const {
        const auto found = s.elements.find(name);
        if (found == s.elements.end()) return false;
        return Xdo(MoveTo(found->second) + Pause(3) + "mousedown 1" + Pause(3) + "mouseup 1");
    }
    // The press on the first cell, the mouse through each next cell's centre, the release.
    bool DragChain(const std::vector<Point>& chain) const {
        if (chain.size() < 3) return false;
        std::string args = MoveTo(chain[0]) + Pause(3) + "mousedown 1" + Pause(3);
        for (size_t i = 1; i < chain.size(); ++i) args += MoveTo(chain[i]) + Pause(3);
        return Xdo(args + "mouseup 1");
    }

    bool Act(const std::string& step, const GameState& s) {
        if (step == "logos") return Key("Return");
        // The intro comic as a player passes it: clicks, and Escape once its close button shows.
        if (step == "comics") return ClickInPlace();
        if (step == "comics_close" || step == "hero") return Key("Escape");
        if (step == "name") return menu_route::NameNewPlayer(window_, "Ann");
        if (step == "difficulty") return ClickElement(s, "a20_relax");
        if (step == "reel") {
            const std::string answer = ReelAnswer(s);
            return answer.empty() ? ClickInPlace() : ClickElement(s, answer);
        }
        if (step == "start_window" || step == "tip") return Key("Escape");
        if (step == "chain") return DragChain(s.chain);
        if (step == "win_window") {
            won_ = true;
            return ClickInPlace();
        }
        if (step == "figure") return s.has_figure && Xdo(MoveTo(s.figure) + Pause(3) + "mousedown 1" + Pause(3) + "mouseup 1");
        if (step == "map_menu") {
            map_seen_after_win_ = true;
            return ClickElement(s, "a3_menu");
        }
        if (step == "menu_play") return ClickElement(s, "a2_play");
        if (step == "menu_exit") return ClickElement(s, "a2_exit");
        return ClickElement(s, "a10_yes");
    }

    // The stages a player sees, each the first time the driver acts there.
    void Shoot(const std::string& step, const GameState& s) {
        static const std::map<std::string, std::string> stage_of = {
            {"logos", "logos"},      {"menu_play", "main_menu"},   {"figure", "map"},
            {"start_window", "start_window"}, {"tip", "tip"}, {"chain", "board"},  {"win_window", "win_window"},
            {"map_menu", "map_after"},
        };
        const auto stage = stage_of.find(step);
        if (stage == stage_of.end()) return;
        // A tip that points at the board is a stage of its own.
        const std::string arrows = s.Value("tip.arrows");
        const std::string name = step == "tip" && !arrows.empty() && arrows != "0" ? "tip_arrow" : stage->second;
        if (shots_taken_.count(name)) return;
        // The board at its second chain: by the first, a slow machine may still show the
        // level's start banner over it.
        if (step == "chain" && std::count(steps_.begin(), steps_.end(), "chain") < 1) return;
        Shot shot;
        if (!x11_window::Capture(window_, &shot.width, &shot.height, &shot.pixels)) return;
        shot.Save(shots_ / ("playthrough_" + name + ".ppm"));
        shots_taken_[name] = shot;
        stage_order_.push_back(name);
        if (name == "board") board_state_ = s;
    }

    // The won level's text on its way in: the window is taken each time the state is read
    // while the text stands (the file says so until the next closing step), and the view a
    // third of the way through is kept.
    void ShootWinText(const GameState& s) {
        if (shots_taken_.count("win_text")) return;
        if (s.body.find("level_end win 1\n") != std::string::npos) {
            Shot shot;
            if (win_text_series_.size() < 64 && x11_window::Capture(window_, &shot.width, &shot.height, &shot.pixels))
                win_text_series_.push_back(std::move(shot));
            return;
        }
        if (win_text_series_.empty()) return;
        const Shot& chosen = win_text_series_[win_text_series_.size() / 3];
        chosen.Save(shots_ / "playthrough_win_text.ppm");
        shots_taken_["win_text"] = chosen;
        win_text_series_.clear();
    }

    fs::path scratch_, program_exe_, user_, shots_;
    std::vector<Shot> win_text_series_;
    unsigned long window_ = 0;
    int status_ = -1;
    std::string failure_;
    std::vector<std::string> steps_;
    bool won_ = false, map_seen_after_win_ = false;
    StepPacer pacer_;
    std::map<std::string, Shot> shots_taken_;
    std::vector<std::string> stage_order_;
    GameState board_state_;
};

// The kinds on the board each show a colour of their own beside their cells' centres (the
// centre holds the kind's white sign): at least three kinds whose colours stand apart, each
// seen alike at most of its cells.
void expect_chip_colours(const Shot& shot, const GameState& board) {
    std::map<int, std::vector<uint32_t>> colours_of;
    for (const Cell& c : board.cells) colours_of[c.kind].push_back(MeanAround(shot, {c.at.x - 17, c.at.y}, 2));
    std::vector<uint32_t> kind_colours;
    for (const auto& [kind, colours] : colours_of) {
        if (colours.size() < 4) continue;
        // The colour most of the kind's cells lie near.
        uint32_t best = colours[0];
        size_t best_near = 0;
        for (uint32_t c : colours) {
            const size_t near = std::count_if(colours.begin(), colours.end(), [c](uint32_t o) { return Distance(c, o) < 40; });
            if (near > best_near) best = c, best_near = near;
        }
        EXPECT_GE(best_near * 10, colours.size() * 6) << "kind " << kind << " looks alike at most of its cells";
        kind_colours.push_back(best);
    }
    int apart = 0;
    for (size_t i = 0; i < kind_colours.size(); ++i) {
        bool distinct = true;
        for (size_t j = 0; j < i; ++j) distinct = distinct && Distance(kind_colours[i], kind_colours[j]) > 60;
        apart += distinct;
    }
    EXPECT_GE(apart, 3) << "chip kinds of distinct colours";
}

TEST_F(PlaythroughWindowTest, FromAnEmptyFolderTheFirstLevelIsWonWithRealDragsAndTheGameEndsCleanly) {
    RunningProgram program(program_exe_.c_str(), scratch_ / "xdg", {}, scratch_ / "stderr.txt");
    window_ = AwaitProgramWindow(program, "Quorvane", user_);
    ASSERT_NE(window_, 0u) << "no window";
    ASSERT_TRUE(PlayRoad(program)) << failure_;
    EXPECT_EQ(status_, 0);

    // The comic takes a click only until its close button shows, a few seconds on: a slow
    // machine may first meet the button.
    std::vector<std::string> first;
    for (const std::string& s : steps_)
        if (s != "reel" && s != "comics" && std::find(first.begin(), first.end(), s) == first.end()) first.push_back(s);
    EXPECT_EQ(first, (std::vector<std::string>{"logos", "comics_close", "name", "difficulty", "menu_play", "figure", "start_window",
                                               "tip", "chain", "win_window", "hero", "map_menu", "menu_exit", "exit_yes"}));
    EXPECT_GE(std::count(steps_.begin(), steps_.end(), "tip"), 2) << "the chain tip, then the tile tip";
    EXPECT_GE(std::count(steps_.begin(), steps_.end(), "chain"), 2) << "chains drawn until the win";

    // Each stage shows, and differs from the one before it over much of the window.
    // The tile tip comes after two chains, around the board's shot at the second: either first.
    const std::vector<std::string> arrow_after = {"logos", "main_menu", "map", "start_window", "tip",
                                                  "board", "tip_arrow", "win_window", "map_after"};
    const std::vector<std::string> arrow_before = {"logos", "main_menu", "map", "start_window", "tip",
                                                   "tip_arrow", "board", "win_window", "map_after"};
    ASSERT_TRUE(stage_order_ == arrow_after || stage_order_ == arrow_before)
        << ::testing::PrintToString(stage_order_);
    const std::vector<std::string>& stages = stage_order_;
    for (size_t i = 1; i < stages.size(); ++i) {
        const Shot& a = shots_taken_[stages[i - 1]];
        const Shot& b = shots_taken_[stages[i]];
        ASSERT_EQ(a.pixels.size(), b.pixels.size());
        EXPECT_GT(b.Differences(a, 0, 0, b.width, b.height), b.width * b.height / 20)
            << stages[i] << " differs from " << stages[i - 1];
    }
    expect_chip_colours(shots_taken_["board"], board_state_);
    // The won level's text came up over the board, its letters on their way in.
    ASSERT_TRUE(shots_taken_.count("win_text")) << "no view of the win text";
    const Shot& board = shots_taken_["board"];
    EXPECT_GT(shots_taken_["win_text"].Differences(board, 262, 240, 762, 420), 2000) << "the win text shows";
    // Back on the map after the win: nearer the map before the level than the win window.
    const Shot& map = shots_taken_["map"];
    const Shot& map_after = shots_taken_["map_after"];
    EXPECT_LT(map_after.Differences(map, 0, 0, map.width, map.height),
              map_after.Differences(shots_taken_["win_window"], 0, 0, map.width, map.height));

    EXPECT_NE(UserFile("profile_0.lua").find("level_common = 1;"), std::string::npos);
    EXPECT_NE(UserFile("profile_list.lua").find("\"Ann\""), std::string::npos);
    const std::string log = UserFile("gameplay.log");
    size_t at = 0;
    for (const char* part : {"START GAME", "--- NEW PLAYER - Ann ---", "--- LEVEL START - ", "--- LEVEL WIN - ", "EXIT GAME"}) {
        const size_t found = log.find(part, at);
        ASSERT_NE(found, std::string::npos) << "missing, or out of order: " << part << "\n" << log;
        at = found;
    }
}

}  // namespace
