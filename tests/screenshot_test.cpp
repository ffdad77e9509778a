// What a player sees: the real program in a real window under Xvfb, read back from the screen.
#include "game_state_file.h"
#include "level_names.h"
#include "menu_route.h"
#include "milestone_shot.h"
#include "running_program.h"
#include "step_pacer.h"
#include "x11_window.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Cell (0, 0)'s centre on the board the state file last showed at rest: each level places its
// board, and the state file names each listed cell's column and row.
Point board_origin;

void NoteBoard(const GameState& s) {
    if (s.cells.empty()) return;
    const Cell& c = s.cells.front();
    board_origin = {c.at.x - 54 * c.column, c.at.y - 62 * c.row - (c.column % 2) * 31};
}

// The centre of board cell (column, row); odd columns sit half a cell lower.
int CellX(int column) { return board_origin.x + 54 * column; }
int CellY(int column, int row) { return board_origin.y + 62 * row + (column % 2) * 31; }

// Whether the board the state file showed has an element on cell (column, row).
bool OnBoard(const GameState& s, int column, int row) {
    return std::any_of(s.cells.begin(), s.cells.end(), [&](const Cell& c) { return c.column == column && c.row == row; });
}

struct Screen {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;

    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    // Pixels of the rectangle for which `test` holds.
    template <typename Test>
    int Count(int x0, int y0, int x1, int y1, Test test) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += test(At(x, y)) ? 1 : 0;
        return n;
    }

    // A binary PPM of the screen, for a person to look at.
    void Write(const std::filesystem::path& path) const {
        std::ofstream out(path, std::ios::binary);
        out << "P6\n" << width << " " << height << "\n255\n";
        for (uint32_t c : pixels) out << static_cast<char>((c >> 16) & 0xFF) << static_cast<char>((c >> 8) & 0xFF) << static_cast<char>(c & 0xFF);
    }

    // Pixels of the rectangle that differ from another screen's.
    int Differences(const Screen& other, int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += At(x, y) != other.At(x, y) ? 1 : 0;
        return n;
    }
};

// Keeps the screen, its colours checked, as the milestone `name` in the build tree.
void KeepMilestone(const Screen& s, const char* name) {
    EXPECT_TRUE(milestone_shot::Keep(name, s.width, s.height, s.pixels)) << name;
}

int Red(uint32_t c) { return (c >> 16) & 0xFF; }
int Green(uint32_t c) { return (c >> 8) & 0xFF; }
int Blue(uint32_t c) { return c & 0xFF; }

bool Near(uint32_t c, uint32_t expected, int tolerance = 24) {
    return std::abs(Red(c) - Red(expected)) <= tolerance &&
           std::abs(Green(c) - Green(expected)) <= tolerance &&
           std::abs(Blue(c) - Blue(expected)) <= tolerance;
}

class ScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
        xdg_ = fs::temp_directory_path() / ("quorvane_screenshot_" + std::to_string(getpid()));
        fs::remove_all(xdg_);
        const fs::path user = UserFolder();
        fs::create_directories(user);
        // A window (no window manager runs under Xvfb) unless the test starts as a new player
        // does, full screen; the game's own drawn cursor.
        if (Windowed()) std::ofstream(user / "config.lua") << kWindowedConfig;
        std::ofstream(user / "options.lua") << "is_cursor_system = false;\n";
        WritePlayer(user);
        program_ = std::make_unique<RunningProgram>(Program().c_str(), xdg_);
        window_ = AwaitProgramWindow(*program_, "Quorvane", UserFolder());
    }

    virtual bool Windowed() const { return true; }
    // A player the test starts with in the per-user folder; none: the game starts as for a new one.
    virtual void WritePlayer(const fs::path&) const {}
    // The program to run: a copy of its folder that writes the debug state file, which tells
    // the test what the game is doing however slowly the machine plays.
    fs::path Program() {
        own_program_ = fs::temp_directory_path() / ("quorvane_own_program_" + std::to_string(getpid()));
        const fs::path exe = CopyProgramWritingState(QUORVANE_EXE, own_program_);
        ChangeProgram(own_program_);
        return exe;
    }
    // A test's own changes to its copy of the program folder.
    virtual void ChangeProgram(const fs::path&) const {}

    // Waits until the game's state file says what `ready` looks for (AwaitState).
    ::testing::AssertionResult Await(const std::string& what, const std::function<bool(const GameState&)>& ready,
                                     GameState* state = nullptr) const {
        return AwaitState(UserFolder() / kStateFile, what, ready, state);
    }
    // Waits until the step the game waits for is `step`.
    // The board's place is noted from the state that showed it. A tip that comes up on the way
    // is closed as a player would, unless it is awaited.
    ::testing::AssertionResult AwaitStep(const std::string& step, GameState* state = nullptr) const {
        GameState s;
        const ::testing::AssertionResult seen = Await("step " + step, [this, &step](const GameState& s) {
            if (s.step == "tip" && step != "tip") Press("Escape");
            return s.step == step;
        }, &s);
        NoteBoard(s);
        if (state) *state = s;
        return seen;
    }
    // Clicks at (x, y) until the game's state shows `ready` (ActUntil).
    ::testing::AssertionResult ClickUntil(int x, int y, const std::string& what,
                                          const std::function<bool(const GameState&)>& ready) const {
        return ActUntil(UserFolder() / kStateFile, [&] { Click(x, y); }, what, ready);
    }
    // Waits until the program has drawn `frames` more frames: input it was given is seen.
    void WaitFrames(int frames) const { ASSERT_TRUE(AwaitFrames(UserFolder() / kStateFile, frames)); }

    void TearDown() override {
        program_.reset();
        fs::remove_all(xdg_);
        if (!own_program_.empty()) fs::remove_all(own_program_);
    }

    fs::path UserFolder() const { return xdg_ / "Pellumbra" / "Lethrin" / "Quorvane"; }

    Screen Capture() const {
        Screen s;
        EXPECT_TRUE(x11_window::Capture(window_, &s.width, &s.height, &s.pixels));
        return s;
    }

    void MoveMouse(int x, int y) const {
        const std::string cmd = "xdotool mousemove --window " + std::to_string(window_) + " " +
                                std::to_string(x) + " " + std::to_string(y);
        ASSERT_EQ(std::system(cmd.c_str()), 0);
        WaitFrames(input_frames);
    }

    // A key as the player presses it: to the focused window, through the X server's input.
    void Press(const char* key) const {
        const std::string focus = "xdotool windowfocus " + std::to_string(window_);
        ASSERT_EQ(std::system(focus.c_str()), 0);
        ASSERT_EQ(std::system((std::string("xdotool keydown ") + key + " sleep 0.15 keyup " + key).c_str()), 0);
        WaitFrames(input_frames);
    }

    // Waits for the screen to satisfy `test`, by default within a bound a loaded machine keeps
    // well inside; the last capture.
    template <typename Test>
    Screen WaitFor(Test test, int seconds = picture_seconds) const {
        Screen s = Capture();
        for (int i = 0; i < seconds * 4 && !test(s); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
            s = Capture();
        }
        return s;
    }

    // The program starts again on a saved player ("Ann", a new profile with `edit` applied
    // to its lines), as a player comes back to the game.
    void RestartWithProfile(const std::function<void(std::string&)>& edit) {
        program_.reset();
        const fs::path user = UserFolder();
        // What the program before said no longer holds.
        fs::remove(user / kStateFile);
        std::ofstream(user / "profile_list.lua") << "next_uin = 2;\nactive_num = 0;\nis_live = { 1,0,0,0,0,0 };\n"
                                                    "name = { \"Ann\",\"\",\"\",\"\",\"\",\"\" };\n"
                                                    "slot = { 1,0,0,0,0,0 };\n";
        std::ifstream in(QUORVANE_SHELL_FIXTURES "/new_profile.lua", std::ios::binary);
        std::string profile((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        edit(profile);
        std::ofstream(user / "profile_1.lua", std::ios::binary) << profile;
        program_ = std::make_unique<RunningProgram>(Program().c_str(), xdg_);
        window_ = AwaitProgramWindow(*program_, "Quorvane", UserFolder());
    }

    // A player whose first chapter's next level is that entry, with tips switched off in the
    // options: no mentor stands over the board a test looks at (the first level's chain tip
    // still comes).
    void RestartAtEntry(int entry) {
        RestartWithProfile([entry](std::string& profile) {
            const std::string line = "level_common = 0;", tips = "is_show_tips = 1;";
            profile.replace(profile.find(line), line.size(), "level_common = " + std::to_string(entry) + ";");
            profile.replace(profile.find(tips), tips.size(), "is_show_tips = 0;");
        });
    }

    // Clicks through the logos, and a new player's name and difficulty, to the main menu that
    // takes input.
    void ReachMainMenu(bool relaxed = false) const {
        ASSERT_TRUE(menu_route::ReachMainMenu(window_, 180000, relaxed, UserFolder() / kStateFile)) << "no main menu";
        ASSERT_TRUE(AwaitStep("main_menu"));
    }

    // From the main menu's Play to the map, once its panels have slid in; the map as it showed.
    Screen ReachMap() const {
        ReachMainMenu();
        EXPECT_TRUE(menu_route::Click(window_, menu_route::kPlayX, menu_route::kPlayY));
        EXPECT_TRUE(AwaitStep("map"));
        WaitFrames(map_settle_frames);
        MoveMouse(1000, 20);
        return Capture();
    }

    // A player at the first chapter's entry; the map, where a click on the player figure starts
    // the level and Enter closes its start window. The map as it showed.
    Screen OpenLevelFromMap(int entry) {
        StartMapLevel(entry);
        const Screen map = last_map_;
        CloseStartWindow();
        return map;
    }

    // A player at the first chapter's entry; the map, and a click on the player figure starts
    // that level.
    void StartMapLevel(int entry) {
        RestartAtEntry(entry);
        ASSERT_NE(window_, 0u) << "no window after the restart";
        last_map_ = ReachMap();
        Click(kFigureX, kFigureY);
    }

    // Waits until the start window shows its prompt, the transition to the level over.
    void AwaitStartPrompt() const {
        ASSERT_TRUE(Await("the start window's prompt", [](const GameState& s) {
            return s.Value("start_prompt") == "1" && s.Still();
        }));
    }

    // The start window takes a click or Escape only once its prompt shows.
    void CloseStartWindow() const {
        AwaitStartPrompt();
        Press("Escape");
    }

    // The player figure of a new profile, on the first level point of land f1.
    static constexpr int kFigureX = 540, kFigureY = 660;
    // Frames for the program to see a move of the mouse or a key, and for the map's panels to
    // slide in after its transition (its animations take no input before).
    static constexpr int input_frames = 3, map_settle_frames = 45;
    // Seconds a picture that a step leads to may take to show.
    static constexpr int picture_seconds = 60;

    void Click(int x, int y) const {
        MoveMouse(x, y);
        ClickInPlace();
    }
    // The button held long enough for the program to see it down in a frame of its own.
    void ClickInPlace() const {
        ASSERT_EQ(std::system(("xdotool mousedown 1 sleep " + std::to_string(hold_seconds_) + " mouseup 1").c_str()), 0);
    }

    // Holds the button from the first cell's centre over the others and lets go.
    void DrawChain(const std::vector<std::pair<int, int>>& cells) const;
    // The same through points of the screen.
    void DrawPath(const std::vector<Point>& path) const;

    fs::path xdg_, own_program_;
    Screen last_map_;
    std::unique_ptr<RunningProgram> program_;
    unsigned long window_ = 0;
    // How long a click holds the button: longer on a program that draws slowly.
    double hold_seconds_ = 0.2;
};

// The golden play button and the wide player panel of the main menu, the temple's sky and
// hills around them: pixels of each, and how many each needs.
struct MenuPart {
    const char* what;
    int x0, y0, x1, y1;
    bool (*like)(uint32_t);
    int least;
};
const MenuPart kMenuParts[] = {
    {"the play button", 40, 225, 300, 295,
     [](uint32_t c) { return Red(c) > 170 && Green(c) > 100 && Green(c) < Red(c) && Blue(c) < 110; }, 12000},
    // The player panel's dark glass with the white letters of "Player: ..." on it.
    {"the player panel", 380, 20, 820, 76, [](uint32_t c) { return Red(c) < 80 && Green(c) < 70 && Blue(c) < 110; },
     10000},
    {"the player line", 400, 30, 680, 66, [](uint32_t c) { return Red(c) > 200 && Green(c) > 200 && Blue(c) > 200; },
     200},
};

bool MainMenuShows(const Screen& s) {
    return std::all_of(std::begin(kMenuParts), std::end(kMenuParts),
                       [&s](const MenuPart& p) { return s.Count(p.x0, p.y0, p.x1, p.y1, p.like) > p.least; });
}

void ExpectMainMenu(const Screen& s) {
    for (const MenuPart& p : kMenuParts) EXPECT_GT(s.Count(p.x0, p.y0, p.x1, p.y1, p.like), p.least) << p.what;
}

TEST_F(ScreenshotTest, TheMainMenuAndTheExitWindowOverItWithItsShadow) {
    ASSERT_NE(window_, 0u) << "no window";
    ASSERT_NO_FATAL_FAILURE(ReachMainMenu());
    // The highlight blinks behind the play button: a moment's picture is enough here, once the
    // panels have slid in.
    MoveMouse(menu_route::kRestX, menu_route::kRestY);
    const Screen menu = WaitFor(MainMenuShows);
    ExpectMainMenu(menu);

    // Escape: the panels slide out, the window comes up over a dimmed screen.
    // Held a moment, so that a slow frame sees the key go down and come up.
    ASSERT_EQ(std::system(("xdotool windowfocus --sync " + std::to_string(window_) +
                           " keydown Escape sleep 0.3 keyup Escape").c_str()),
              0);
    ASSERT_TRUE(AwaitStep("exit_window"));
    // The parchment of the window's frame, its corners within the zone; the shadow dims the sky
    // outside the window to less than half; the play button has slid away. The window's and
    // the shadow's animations run a while after the window stands.
    const auto parchment = [](uint32_t c) { return Red(c) > 200 && Green(c) > 180 && Blue(c) > 120 && Blue(c) < 225; };
    const auto dimmed = [&menu](const Screen& s, int x, int y) {
        const uint32_t before = menu.At(x, y), after = s.At(x, y);
        return Red(after) + Green(after) + Blue(after) < (Red(before) + Green(before) + Blue(before)) / 2;
    };
    const std::pair<int, int> sky[] = {{900, 60}, {120, 700}, {60, 100}};
    const auto gold = [](uint32_t c) { return Red(c) > 170 && Green(c) > 100 && Green(c) < Red(c) && Blue(c) < 110; };
    const Screen dialog = WaitFor([&](const Screen& s) {
        return s.Count(430, 220, 780, 260, parchment) > 10000 && s.Count(40, 225, 300, 295, gold) < 500 &&
               std::all_of(std::begin(sky), std::end(sky), [&](const auto& p) { return dimmed(s, p.first, p.second); });
    });
    EXPECT_GT(dialog.Count(430, 220, 780, 260, parchment), 10000) << "the window";
    for (const auto& [x, y] : sky) EXPECT_TRUE(dimmed(dialog, x, y)) << x << "," << y;
    EXPECT_LT(dialog.Count(40, 225, 300, 295, gold), 500) << "the panels slid out";

    // Yes ends the program with status 0.
    ASSERT_TRUE(menu_route::Click(window_, 532, 484));
    EXPECT_EQ(program_->WaitExit(std::chrono::seconds(30)), 0);
}

// A player who has beaten the first two monsters: the gallery on the second, an open monster,
// with its battle button on the panel that slid to the monster side.
TEST_F(ScreenshotTest, TheGalleryShowsAnOpenMonsterBesideItsPanelWithTheBattleButton) {
    RestartWithProfile([](std::string& profile) {
        const std::string monsters = "is_monster_open = { false,false,";
        profile.replace(profile.find(monsters), monsters.size(), "is_monster_open = { true,true,");
    });
    ASSERT_NE(window_, 0u) << "no window after the restart";
    ASSERT_NO_FATAL_FAILURE(ReachMainMenu());
    const int gallery = 19;
    ASSERT_TRUE(ClickUntil(menu_route::kHeroesX, menu_route::kHeroesY, "the gallery",
                           [](const GameState& s) { return s.ScreenOpen(gallery) && s.Still(); }));
    // The second monster's icon along the bottom (its buttons wait while the gallery moves);
    // the cursor then away from the panel, which slides to the other side.
    ASSERT_TRUE(ClickUntil(626, 700, "the second monster", [](const GameState& s) {
        return s.Value("gallery.hero") == "0" && s.Value("gallery.index") == "1";
    }));
    MoveMouse(560, 600);
    ASSERT_TRUE(Await("the monster standing", [](const GameState& s) { return s.Value("gallery.moving") == "0"; }));
    const auto green = [](uint32_t c) { return Green(c) > 150 && Red(c) < 120 && Blue(c) < 120; };
    const auto dark_glass = [](uint32_t c) { return Red(c) < 60 && Green(c) < 60 && Blue(c) < 100; };
    const auto teal = [](uint32_t c) { return Green(c) > 90 && Blue(c) > 80 && Red(c) < 80; };
    const auto light_letters = [](uint32_t c) { return Red(c) > 200 && Green(c) > 200 && Blue(c) > 180; };
    const Screen shown = WaitFor([&](const Screen& s) {
        return s.Count(690, 200, 790, 430, green) > 5000 && s.Count(90, 170, 510, 470, dark_glass) > 40000 &&
               s.Count(240, 418, 360, 452, teal) > 1500 && s.Count(110, 210, 490, 380, light_letters) > 800;
    });
    EXPECT_GT(shown.Count(690, 200, 790, 430, green), 5000) << "the monster's picture on the right";
    EXPECT_GT(shown.Count(90, 170, 510, 470, dark_glass), 40000) << "the panel slid to the left";
    EXPECT_GT(shown.Count(240, 418, 360, 452, teal), 1500) << "the battle button";
    EXPECT_GT(shown.Count(110, 210, 490, 380, light_letters), 800) << "the monster's story";
    EXPECT_LT(shown.Count(560, 170, 930, 470, dark_glass), 20000) << "no panel on the hero side";
}

// Three clicks on the clouds in order: the dated scroll with a picture over a dimmed menu; a
// click beside it leaves it, Escape closes it.
TEST_F(ScreenshotTest, TheHiddenWindowShowsItsDateAndAPictureUntilEscape) {
    ASSERT_NE(window_, 0u) << "no window";
    ASSERT_NO_FATAL_FAILURE(ReachMainMenu());
    const int hidden = 47;
    const std::pair<int, int> places[] = {{180, 155}, {520, 112}, {865, 210}};
    for (const auto& [x, y] : places) {
        Click(x, y);
        WaitFrames(input_frames);
    }
    ASSERT_TRUE(Await("the hidden window", [](const GameState& s) { return s.ScreenOpen(hidden); }));
    const auto parchment = [](uint32_t c) { return Red(c) > 200 && Green(c) > 180 && Blue(c) > 120 && Blue(c) < 225; };
    const auto ink = [](uint32_t c) { return Red(c) < 110 && Green(c) < 90 && Blue(c) < 70; };
    const Screen window = WaitFor([&](const Screen& s) {
        return s.Count(260, 240, 760, 560, parchment) > 80000 && s.Count(380, 270, 650, 530, ink) > 600 &&
               s.Count(370, 175, 660, 205, ink) > 150;
    });
    EXPECT_GT(window.Count(260, 240, 760, 560, parchment), 80000) << "the scroll";
    EXPECT_GT(window.Count(370, 175, 660, 205, ink), 150) << "the date line";
    EXPECT_GT(window.Count(380, 270, 650, 530, ink), 600) << "the picture";
    Click(40, 700);
    WaitFrames(30);
    ASSERT_TRUE(Await("still up", [](const GameState& s) { return s.ScreenOpen(hidden); }));
    Press("Escape");
    EXPECT_TRUE(Await("the window closed", [](const GameState& s) { return !s.ScreenOpen(hidden); }));
}

TEST_F(ScreenshotTest, TheTrophyRoomShowsItsTrophiesAndAHoverWindowWithTheBar) {
    ASSERT_NE(window_, 0u) << "no window";
    ASSERT_NO_FATAL_FAILURE(ReachMainMenu());
    ASSERT_TRUE(menu_route::ReachTrophyRoom(window_, 30000)) << "no trophy room";
    ASSERT_TRUE(Await("the transition's end", [](const GameState& s) { return s.Still(); }));
    // Away from the trophies: a hover window the cursor opened on its way in fades out.
    MoveMouse(1000, 400);
    // A new player's twelve trophies stand empty: grey stone emblems on their pedestals, in
    // four columns and three rows, and a grey star row under each.
    const auto stone = [](uint32_t c) {
        const int hi = std::max({Red(c), Green(c), Blue(c)}), lo = std::min({Red(c), Green(c), Blue(c)});
        return hi - lo < 30 && Red(c) > 45 && Red(c) < 120;
    };
    const auto emblems = [&](const Screen& s) {
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 4; ++column)
                if (s.Count(170 + column * 228 - 12, 178 + row * 206 - 24, 170 + column * 228 + 12, 178 + row * 206, stone) <= 200)
                    return false;
        return true;
    };
    const Screen room = WaitFor(emblems);
    if (const char* shot = std::getenv("QUORVANE_SHOT_DIR")) room.Write(fs::path(shot) / "trophy_room.ppm");
    ASSERT_EQ(room.width, 1024);
    ASSERT_EQ(room.height, 768);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column) {
            const int x = 170 + column * 228, y = 178 + row * 206;
            EXPECT_GT(room.Count(x - 12, y - 24, x + 12, y, stone), 200) << "trophy " << column << "," << row;
            EXPECT_GT(room.Count(x - 40, y + 76, x + 40, y + 92, stone), 60) << "stars " << column << "," << row;
        }
    // Nothing internal on the wall: no white debug text between the rows.
    const auto white = [](uint32_t c) { return Red(c) > 235 && Green(c) > 235 && Blue(c) > 235; };
    EXPECT_LT(room.Count(40, 290, 980, 300, white), 10);
    KeepMilestone(room, "09_trophy_room");

    // Resting on the chip trophy: its window comes up beside the cursor with the description,
    // the counter and the trough of the bar on a dark blue plate.
    MoveMouse(170, 170);
    const auto plate = [](uint32_t c) { return Blue(c) > Red(c) + 25 && Blue(c) > 45 && Blue(c) < 110; };
    const auto letters = [](uint32_t c) { return Red(c) > 200 && Green(c) > 200 && Blue(c) > 180; };
    // The plate comes up before its texts are set: wait for both.
    const Screen hover = WaitFor([&](const Screen& s) {
        return s.Count(200, 200, 520, 380, plate) > 20000 && s.Count(200, 220, 520, 300, letters) > 300;
    });
    EXPECT_GT(hover.Count(200, 200, 520, 380, plate), 20000) << "no hover window";
    EXPECT_GT(hover.Count(200, 220, 520, 300, letters), 300) << "no description or counter";
    EXPECT_LT(hover.Count(200, 220, 520, 300, letters), 320 * 80 / 2) << "glyphs, not a white block";
    if (const char* shot = std::getenv("QUORVANE_SHOT_DIR")) hover.Write(fs::path(shot) / "trophy_room_hover.ppm");
}

// A player who has earned the coin trophy's first star since the last visit to the room.
class StarScreenshotTest : public ScreenshotTest {
protected:
    void WritePlayer(const fs::path& user) const override {
        std::ofstream(user / "profile_list.lua") << "next_uin = 2;\nactive_num = 0;\nis_live = { 1,0,0,0,0,0 };\n"
                                                    "name = { \"Ann\",\"\",\"\",\"\",\"\",\"\" };\nslot = { 0,1,2,3,4,5 };\n";
        std::ofstream(user / "profile_0.lua") << "uin = 1;\nis_play = 1;\nstat_coins = 7;\n"
                                                 "trophy = { -1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1 };\n"
                                                 "trophy_new = { -1,-1,-1,-1,-1,0,-1,-1,-1,-1,-1,-1 };\n";
    }
};

TEST_F(StarScreenshotTest, TheTrophyRoomLightsTheNewStarOfTheCoinTrophy) {
    ASSERT_NE(window_, 0u) << "no window";
    ASSERT_NO_FATAL_FAILURE(ReachMainMenu());
    ASSERT_TRUE(menu_route::ReachTrophyRoom(window_, 30000)) << "no trophy room";
    ASSERT_TRUE(Await("the transition's end", [](const GameState& s) { return s.Still(); }));
    MoveMouse(1000, 400);
    // The coin trophy (second column, second row): its first star gold, its emblem in colour.
    const auto gold = [](uint32_t c) { return Red(c) > 200 && Green(c) > 140 && Blue(c) < 120; };
    const int x = 170 + 228, y = 178 + 206;
    // A hover window the cursor opened on its way in may still cover the trophy: it fades.
    const Screen room = WaitFor([&](const Screen& s) {
        return s.Count(x - 44, y + 70, x - 16, y + 96, gold) > 40 && s.Count(x - 20, y - 40, x + 20, y, gold) > 400;
    });
    EXPECT_GT(room.Count(x - 44, y + 70, x - 16, y + 96, gold), 40) << "the new star";
    EXPECT_LT(room.Count(x + 16, y + 70, x + 44, y + 96, gold), 10) << "no third star";
    EXPECT_GT(room.Count(x - 20, y - 40, x + 20, y, gold), 400) << "the gold coin";
    if (const char* shot = std::getenv("QUORVANE_SHOT_DIR")) room.Write(fs::path(shot) / "trophy_room_star.ppm");
}

TEST_F(ScreenshotTest, TheMainMenuStandsOverTheTempleSkyPillarsAndPortal) {
    ASSERT_NE(window_, 0u) << "no window";
    ASSERT_NO_FATAL_FAILURE(ReachMainMenu());
    MoveMouse(menu_route::kRestX, menu_route::kRestY);
    const Screen menu = WaitFor(MainMenuShows);
    const auto sky = [](uint32_t c) { return Blue(c) > Red(c) + 40 && Blue(c) > 100; };
    const auto marble = [](uint32_t c) { return Red(c) > 190 && Green(c) > 185 && Blue(c) > 175; };
    const auto opening = [](uint32_t c) { return Red(c) < 90 && Green(c) < 80 && Blue(c) < 110; };
    EXPECT_GT(menu.Count(880, 20, 1000, 80, sky), 5000) << "the sky";
    EXPECT_GT(menu.Count(630, 420, 650, 600, marble), 1000) << "the front pillar";
    EXPECT_GT(menu.Count(740, 520, 780, 600, opening), 2000) << "the portal's opening";
    EXPECT_GT(menu.Count(0, 680, 1024, 700, marble), 8000) << "the terrace";
    if (const char* shot = std::getenv("QUORVANE_SHOT_DIR")) menu.Write(fs::path(shot) / "menu_temple.ppm");
}


bool Saturated(uint32_t c) {
    const int hi = std::max({Red(c), Green(c), Blue(c)}), lo = std::min({Red(c), Green(c), Blue(c)});
    return hi - lo > 70;
}

// A test of a screen: a chip at the centre of cell (column, row) (below its symbol).
std::function<bool(const Screen&)> ChipAt(int column, int row) {
    return [column, row](const Screen& s) { return Saturated(s.At(CellX(column), CellY(column, row) + 20)); };
}

// Three joined cells of the board for which `like(column, row)` holds; empty when
// the board has no three.
std::vector<std::pair<int, int>> JoinedCells(const std::function<bool(int, int)>& like) {
    // Hex neighbours: odd columns sit half a cell lower.
    const auto neighbours = [](int column, int row) {
        const int side = column % 2 == 0 ? row - 1 : row;
        return std::vector<std::pair<int, int>>{{column, row - 1},   {column, row + 1},     {column - 1, side},
                                                {column - 1, side + 1}, {column + 1, side}, {column + 1, side + 1}};
    };
    const auto like_at = [&](int column, int row) {
        return column >= 0 && column < 16 && row >= 0 && row < 11 && like(column, row);
    };
    for (int column = 0; column < 16; ++column)
        for (int row = 0; row < 11; ++row) {
            if (!like_at(column, row)) continue;
            for (const auto& second : neighbours(column, row)) {
                if (!like_at(second.first, second.second)) continue;
                for (const auto& third : neighbours(second.first, second.second)) {
                    if (third == std::make_pair(column, row) || !like_at(third.first, third.second)) continue;
                    return {{column, row}, second, third};
                }
            }
        }
    return {};
}

// Joined chips of an element kind, as the game's state file lists its board.
std::vector<std::pair<int, int>> JoinedChips(const GameState& board, int kind) {
    const auto like = [&board, kind](int column, int row) {
        return std::any_of(board.cells.begin(), board.cells.end(), [&](const Cell& c) {
            return c.kind == kind && c.column == column && c.row == row;
        });
    };
    return JoinedCells(like);
}

void ScreenshotTest::DrawChain(const std::vector<std::pair<int, int>>& cells) const {
    std::vector<Point> path;
    for (const auto& [column, row] : cells) path.push_back({CellX(column), CellY(column, row)});
    DrawPath(path);
}

void ScreenshotTest::DrawPath(const std::vector<Point>& path) const {
    for (size_t i = 0; i < path.size(); ++i) {
        MoveMouse(path[i].x, path[i].y);
        // A slow frame would otherwise see the press only with the mouse on the second cell.
        if (i == 0)
            ASSERT_EQ(std::system(("xdotool mousedown 1 sleep " + std::to_string(2 * hold_seconds_)).c_str()), 0);
    }
    ASSERT_EQ(std::system("xdotool mouseup 1"), 0);
}

// The four task slots down the left side, left of the board.
constexpr int kSlotLeft = 8, kSlotRight = 228, kSlotTop = 118, kSlotStep = 76;

TEST_F(ScreenshotTest, SampleHolesAfterItsWaveShowsChipsHolesAndBorders) {
    ASSERT_NE(window_, 0u) << "no window";
    // level_1_03_gold is the chapter's third entry.
    ASSERT_NO_FATAL_FAILURE(OpenLevelFromMap(2));
    // The wave rolls on from its start cells (1, 5) and (13, 5); the board comes to rest once
    // it has reached everything.
    GameState board;
    ASSERT_TRUE(AwaitStep("chain", &board));
    MoveMouse(1000, 740);

    // A chip of one of the five colours at every cell centre of the board (below its symbol),
    // once the last of them has faded in: its thirteen columns 1 to 13 but the cut corners and
    // the holes.
    const auto open_cell = [](int column, int row) {
        const bool corner = (column == 1 || column == 13) && (row == 0 || row == 10);
        const bool hole = (column >= 6 && column <= 9 && row >= 4 && row <= 6) ||
                          ((column == 3 || column == 12) && (row == 2 || row == 8));
        return !corner && !hole;
    };
    int cells = 0;
    for (int column = 1; column <= 13; ++column)
        for (int row = 0; row < 11; ++row) {
            if (!open_cell(column, row)) continue;
            EXPECT_TRUE(OnBoard(board, column, row)) << column << "," << row;
            ++cells;
        }
    const auto chips_shown = [&open_cell](const Screen& s) {
        int chips = 0;
        for (int column = 1; column <= 13; ++column)
            for (int row = 0; row < 11; ++row) chips += open_cell(column, row) && ChipAt(column, row)(s) ? 1 : 0;
        return chips;
    };
    const Screen level = WaitFor([&](const Screen& s) { return chips_shown(s) == cells; });
    EXPECT_EQ(chips_shown(level), cells);
    EXPECT_EQ(static_cast<int>(board.cells.size()), cells) << "nothing left of column 1 or right of column 13";

    // Over the lower holes and a cut corner the bull background's sea shows, no chip.
    const auto sea = [](uint32_t c) { return Blue(c) > Red(c) + 40; };
    for (const auto& place : {std::make_pair(3, 8), std::make_pair(12, 8), std::make_pair(13, 10)}) {
        const int x = CellX(place.first), y = CellY(place.first, place.second);
        EXPECT_TRUE(sea(level.At(x, y))) << place.first << "," << place.second << " " << std::hex << level.At(x, y);
    }

    // Tinted border pieces along the top edge of cell (2, 0) and the hole's edge above (9, 6).
    const auto tint = [](uint32_t c) { return Near(c, 0xC8E6FF, 50); };
    if (const char* shot = std::getenv("QUORVANE_SHOT_DIR")) level.Write(fs::path(shot) / "holes.ppm");
    EXPECT_GT(level.Count(CellX(2) - 12, CellY(2, 0) - 33, CellX(2) + 12, CellY(2, 0) - 25, tint), 10);
    EXPECT_GT(level.Count(CellX(8) - 12, CellY(8, 3) + 25, CellX(8) + 12, CellY(8, 3) + 33, tint), 10);
}

// Pixels of a small box around (x, y) that differ between two screens.
int ChangedAround(const Screen& a, const Screen& b, int x, int y) { return a.Differences(b, x - 3, y - 4, x + 4, y + 5); }

TEST_F(ScreenshotTest, AHeldChainOnSampleFullShowsItsArrow) {
    ASSERT_NE(window_, 0u) << "no window";
    // level_1_02_gold is the chapter's second entry.
    ASSERT_NO_FATAL_FAILURE(OpenLevelFromMap(1));
    GameState board;
    ASSERT_TRUE(AwaitStep("chain", &board));
    MoveMouse(1000, 740);

    // Two chips of one colour, one above the other, read off the screen below their symbols,
    // that look the same in two captures a few frames apart: no fade and no hint pulse on them.
    int column = -1, row = -1;
    Screen earlier = Capture();
    WaitFrames(input_frames);
    const Screen before = WaitFor([&](const Screen& s) {
        for (int c = 0; c < 16 && column < 0; ++c)
            for (int r = 0; r + 1 < 11 && column < 0; ++r) {
                if (!OnBoard(board, c, r) || !OnBoard(board, c, r + 1)) continue;
                const uint32_t top = s.At(CellX(c), CellY(c, r) + 20), below = s.At(CellX(c), CellY(c, r + 1) + 20);
                const int x = CellX(c);
                if (Saturated(top) && Near(top, below, 12) &&
                    s.Differences(earlier, x - 30, CellY(c, r) - 30, x + 30, CellY(c, r + 1) + 30) == 0)
                    column = c, row = r;
            }
        earlier = s;
        if (column >= 0) return true;
        WaitFrames(input_frames);
        return false;
    });
    ASSERT_GE(column, 0) << "no two like chips stacked that stay still";
    const int x = CellX(column), top_y = CellY(column, row), below_y = CellY(column, row + 1);

    MoveMouse(x, top_y);
    ASSERT_EQ(std::system("xdotool mousedown 1"), 0);
    WaitFrames(input_frames);
    MoveMouse(x, below_y);
    // The arrow shows once the program has drawn the chain held over both chips, and the
    // chips' own pop as they join the chain has settled: two captures alike around them, with
    // frames drawn between them (on a busy machine two captures can show one frame).
    Screen previous = Capture();
    WaitFrames(input_frames);
    const Screen held = WaitFor([&](const Screen& s) {
        const bool settled = s.Differences(previous, x - 20, top_y - 20, x + 20, below_y + 20) == 0;
        previous = s;
        if (settled && ChangedAround(s, before, x, top_y + 14) > 15) return true;
        WaitFrames(input_frames);
        return false;
    });
    held.Write(xdg_ / "held_chain.ppm");
    ASSERT_EQ(std::system("xdotool mouseup 1"), 0);

    // The arrow on the first chip points down at the second: drawn on its lower half only.
    EXPECT_GT(ChangedAround(held, before, x, top_y + 14), 15) << "no arrow body below the first chip's centre";
    EXPECT_LT(ChangedAround(held, before, x, top_y - 14), 5) << "the arrow points the other way";
    EXPECT_LT(ChangedAround(held, before, x - 14, below_y - 8), 5) << "the chain's end has no arrow";
    const char* keep = std::getenv("QUORVANE_KEEP_SCREENSHOT");
    if (keep) fs::copy_file(xdg_ / "held_chain.ppm", keep, fs::copy_options::overwrite_existing);
}

// Tests that play the game from its state file as a player would: the board's chains from its
// cells, windows answered as they come.
// Three touching cells of the kind, in drag order; empty when the board has none.
std::vector<Point> ThreeOfKind(const GameState& s, int kind) {
    const auto touch = [](const Cell& a, const Cell& b) {
        const int dx = a.at.x - b.at.x, dy = a.at.y - b.at.y;
        return dx * dx + dy * dy < 70 * 70 && (dx != 0 || dy != 0);
    };
    for (const Cell& a : s.cells)
        for (const Cell& b : s.cells)
            for (const Cell& c : s.cells)
                if (a.kind == kind && b.kind == kind && c.kind == kind && touch(a, b) && touch(b, c) &&
                    (a.at.x != c.at.x || a.at.y != c.at.y))
                    return {a.at, b.at, c.at};
    return {};
}

class StateScreenshotTest : public ScreenshotTest {
protected:
    // The first chapter's entry started from the map: its start window closed once its prompt
    // shows, the state once the board takes a chain (its step is empty after `seconds`).
    GameState OpenBoard(int entry, int seconds = 90) {
        StartMapLevel(entry);
        return BoardAtRest(seconds);
    }

    // The board of that entry and three touching chips of `kind` on it: a board dealt without
    // them, which happens now and then, is dealt again by starting the level anew.
    GameState OpenBoardWithThree(int entry, int kind, std::vector<Point>* three) {
        GameState board;
        for (int deal = 0; deal < 4 && three->size() != 3; ++deal) {
            board = OpenBoard(entry);
            if (board.step != "chain") break;
            *three = ThreeOfKind(board, kind);
        }
        return board;
    }

    // The state once the board takes a chain; Escape to a start window that stays.
    GameState BoardAtRest(int seconds) {
        return Drive([](const GameState& s) { return s.step == "chain"; }, seconds);
    }

    // Plays what the game waits for, as a player would, until `done` holds for a state read
    // from the file: Escape to a start window, the board's offered chain, a click to the win
    // window, and to a reel's action its OK, its No or a click. A step is acted on once it has
    // stood a moment (its window's animations take no input yet), and again if it stays.
    // The state for which `done` held, or the last one read after `seconds`.
    GameState Drive(const std::function<bool(const GameState&)>& done, int seconds) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        StepPacer pacer;
        GameState s;
        while (std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            if (!ReadState(UserFolder() / kStateFile, &s)) continue;
            NoteBoard(s);
            if (done(s)) return s;
            if (!pacer.Ready(s.step, s)) continue;
            // Three of the program's frames, as it draws them now.
            hold_seconds_ = std::max(0.2, 3 * pacer.FrameSeconds());
            acted_.push_back("frame " + std::to_string(s.frame) + ", step " + s.step);
            if (acted_.size() > kActsKept) acted_.pop_front();
            Act(s);
            GameState after;
            pacer.Acted(ReadState(UserFolder() / kStateFile, &after) ? after.frame : s.frame);
        }
        return s;
    }

    // The steps Drive last acted on, oldest first: what led to a state it did not expect.
    std::string Acted() const {
        std::string lines;
        for (const std::string& line : acted_) lines += line + "\n";
        return lines;
    }

private:
    static constexpr size_t kActsKept = 20;
    std::deque<std::string> acted_;

    void Act(const GameState& s) {
        if (s.step == "start_window" || s.step == "tip") {
            Press("Escape");
        } else if (s.step == "chain") {
            DrawPath(s.chain);
        } else if (s.step == "reel") {
            const auto button = s.elements.find(ReelAnswer(s));
            if (button != s.elements.end()) {
                Click(button->second.x, button->second.y);
            } else {
                ClickInPlace();
            }
        } else if (s.step == "win_window" || s.step == "comics") {
            ClickInPlace();
        } else if (s.step == "comics_close" || s.step == "hero") {
            Press("Escape");
        }
    }
};

// level_1_02_gold's task slots slide in with their frames and icons; a chain of blue or green
// chips fills part of the bar of their task's slot.
TEST_F(StateScreenshotTest, TheTaskSlotsShowTheirFramesAndABarFillsPartlyWithAChain) {
    ASSERT_NE(window_, 0u) << "no window";
    GameState board = OpenBoard(1);
    ASSERT_EQ(board.step, "chain") << "the board never took a chain";
    // The slots' gold borders at their shown places; a done slot's shows green.
    const auto gold = [](uint32_t c) {
        const bool golden = Red(c) > 170 && Green(c) > 130 && Blue(c) < 120 && Red(c) > Blue(c) + 80;
        const bool green = Green(c) > 150 && Green(c) > Red(c) + 30 && Green(c) > Blue(c) + 30;
        return golden || green;
    };
    const auto slot_borders = [&](const Screen& s) {
        int slots = 0;
        for (int i = 0; i < 4; ++i) {
            const int top = kSlotTop + i * kSlotStep;
            slots += s.Count(kSlotLeft, top, kSlotRight, top + 4, gold) > 100 ? 1 : 0;
        }
        return slots;
    };
    MoveMouse(1000, 700);
    // Four tasks: blue chips, green chips, coins and Hermes' optional one.
    const Screen level = WaitFor([&](const Screen& s) { return slot_borders(s) == 4; });
    EXPECT_EQ(slot_borders(level), 4);
    // The slots' bars: the first from x 93, 130 wide, around y 168; the others a slot lower each.
    const int bar_left = 93, bar_right = 223, bar_top = 164, bar_height = 8;
    const auto bar_gold = [](uint32_t c) { return Red(c) > 200 && Green(c) > 120 && Blue(c) < 110; };
    const auto bar_pixels = [&](const Screen& s, int slot, int right) {
        const int top = bar_top + slot * kSlotStep;
        return s.Count(bar_left, top, right, top + bar_height, bar_gold);
    };
    const int empty_bar[2] = {bar_pixels(level, 0, bar_right), bar_pixels(level, 1, bar_right)};
    EXPECT_LT(empty_bar[0], 30) << "no blue chips counted yet";
    EXPECT_LT(empty_bar[1], 30) << "no green chips counted yet";

    // The first two slots count blue chips (kind 1, of 30) and green ones (kind 2, of 20): three
    // joined chips of the first of them the board has are drawn as a chain.
    // A board dealt with neither gets a chain of another kind, and new chips fall in. A slow
    // (sanitized) build may miss a drag: then the board, at rest again, is read afresh.
    int slot = -1;
    const auto grown = [&](const Screen& s) { return slot >= 0 && bar_pixels(s, slot, bar_right) > empty_bar[slot] + 12; };
    Screen filled = level;
    for (int i = 0; i < 6 && !grown(filled); ++i) {
        std::vector<std::pair<int, int>> chain;
        slot = -1;
        for (int task = 0; task < 2 && chain.empty(); ++task)
            if (!(chain = JoinedChips(board, task + 1)).empty()) slot = task;
        for (int kind : {0, 3, 4})
            if (chain.empty()) chain = JoinedChips(board, kind);
        ASSERT_EQ(chain.size(), 3u) << "no three joined chips on the board:\n" << board.body;
        DrawChain(chain);
        MoveMouse(1000, 700);
        // A short look: a drag the program missed is drawn again.
        if (slot >= 0) filled = WaitFor(grown, 10);
        board = BoardAtRest(30);
    }
    ASSERT_GE(slot, 0) << "no blue or green chain drawn";
    if (const char* shot = std::getenv("QUORVANE_SHOT_DIR")) {
        level.Write(fs::path(shot) / "task_bar_empty.ppm");
        filled.Write(fs::path(shot) / "task_bar_filled.ppm");
    }
    const int fill = bar_pixels(filled, slot, bar_right);
    EXPECT_GT(fill, empty_bar[slot] + 12) << "the bar of slot " << slot << " grew";
    EXPECT_LT(fill, (bar_right - bar_left) * bar_height * 9 / 10) << "a part of the chips, not all";
    // The filled part starts at the bar's left end.
    EXPECT_GT(bar_pixels(filled, slot, bar_left + 4), 6);
}

// A program folder of its own in which level_1_02_gold lasts 80 s and warns from 40 s left, so
// that its vessel is half full and glowing 40 s after the first chain: a slow machine's chain
// drawing and captures still leave 20 s to see the sinking vessel before the warning.
class ShortTimerScreenshotTest : public StateScreenshotTest {
protected:
    void ChangeProgram(const fs::path& folder) const override {
        std::ofstream(folder / "gamedata" / "levels.lua", std::ios::app) << "\nlevels_timer." + level_names::full + ".ttime = 80\n";
        std::ofstream(folder / "gamedata" / "interface.lua", std::ios::app) << "\ng_interface.timer_warning_time = 40000\n";
    }
};

// The vessel in the right margin: its liquid's column and full height (280 px from y 190).
constexpr int kVesselX = 986, kLiquidTop = 190, kLiquidBottom = 470;

// The blue liquid, the red warning liquid over it or anything between.
bool Liquid(uint32_t c) {
    const int sum = Red(c) + Blue(c);
    return sum > 180 && sum < 290 && Green(c) < 160 && std::max(Red(c), Blue(c)) > 140;
}

// The liquid's height from the vessel's bottom as a share of the full one; bubbles and the
// scale marks may break the column for a few pixels.
double LiquidShare(const Screen& s) {
    int top = kLiquidBottom, gap = 0;
    for (int y = kLiquidBottom - 1; y >= kLiquidTop && gap <= 12; --y) {
        if (Liquid(s.At(kVesselX, y))) {
            top = y;
            gap = 0;
        } else {
            ++gap;
        }
    }
    return static_cast<double>(kLiquidBottom - top) / (kLiquidBottom - kLiquidTop);
}

// The empty glass high in the vessel, where the warning glow tints whatever shows behind it.
constexpr int kGlassX0 = kVesselX - 24, kGlassX1 = kVesselX + 24, kGlassY0 = 200, kGlassY1 = 250;

// Pixels of the empty glass redder than in the earlier screen: the glow pulls green down.
int GlowPixels(const Screen& s, const Screen& before) {
    int n = 0;
    for (int y = kGlassY0; y < kGlassY1; ++y)
        for (int x = kGlassX0; x < kGlassX1; ++x) {
            const uint32_t now = s.At(x, y), then = before.At(x, y);
            n += (Red(now) - Green(now)) - (Red(then) - Green(then)) > 40 ? 1 : 0;
        }
    return n;
}

// Pixels low in the liquid that the red warning liquid over it turns red.
int RedLiquid(const Screen& s) {
    return s.Count(kVesselX - 10, kLiquidBottom - 50, kVesselX + 10, kLiquidBottom - 10,
                   [](uint32_t c) { return Red(c) > Blue(c) + 20; });
}

TEST_F(ShortTimerScreenshotTest, AHalfFullVesselGlowsRedNearTheEndOfTheTime) {
    ASSERT_NE(window_, 0u) << "no window";
    const GameState board = OpenBoard(1);
    ASSERT_EQ(board.step, "chain") << "the board never took a chain";
    // The vessel fills as the level opens and stays full until the first chain.
    MoveMouse(700, 740);
    const Screen full = WaitFor([](const Screen& s) { return LiquidShare(s) > 0.95; });
    EXPECT_GT(LiquidShare(full), 0.95) << "the vessel filled";
    EXPECT_EQ(RedLiquid(full), 0) << "a blue liquid while the time is long";
    // Three joined chips of the first kind that has them: the board is dealt at random.
    std::vector<std::pair<int, int>> chain;
    for (int kind = 0; kind < 5 && chain.empty(); ++kind) chain = JoinedChips(board, kind);
    ASSERT_EQ(chain.size(), 3u) << "no three joined chips of one kind on the board:\n" << board.body;
    // Drawn three times, as a slow (sanitized) build may miss a drag; the first starts the timer.
    for (int i = 0; i < 3; ++i) DrawChain(chain);
    MoveMouse(700, 740);
    // Before the warning (40 s of 80 left) the liquid has left the glass's top empty; the
    // 20 s between leave a slow capture room to land there. Only a share in that span counts:
    // a chain's effects passing over the vessel can break its column for a frame.
    const Screen before = WaitFor([](const Screen& s) {
        const double share = LiquidShare(s);
        return share > 0.5 && share < 0.75;
    });
    ASSERT_LT(LiquidShare(before), 0.75) << "the vessel sinks from the first chain";
    ASSERT_GT(LiquidShare(before), 0.5) << "no warning yet";
    const Screen half = WaitFor([&](const Screen& s) {
        const double share = LiquidShare(s);
        return share > 0.2 && share < 0.5 && GlowPixels(s, before) > 600 && RedLiquid(s) > 400;
    });
    const char* keep = std::getenv("QUORVANE_KEEP_SCREENSHOT");
    if (keep) half.Write(keep);
    EXPECT_GT(LiquidShare(half), 0.2);
    EXPECT_LT(LiquidShare(half), 0.5) << "about half full";
    EXPECT_GT(GlowPixels(half, before), 600) << "the warning glow over the empty glass";
    EXPECT_GT(RedLiquid(half), 400) << "the warning liquid";
}

TEST_F(ScreenshotTest, TheChariotBackgroundMovesBehindTheBoardOfSampleFull) {
    ASSERT_NE(window_, 0u) << "no window";
    // level_1_02_gold, on the chariot, is the chapter's second entry.
    ASSERT_NO_FATAL_FAILURE(StartMapLevel(1));
    // The start window stands with its prompt once the transition's clouds have gone and the
    // background has come in whole.
    ASSERT_NO_FATAL_FAILURE(AwaitStartPrompt());
    MoveMouse(1000, 20);
    constexpr uint32_t sun = 0xFFF0BE;

    // Around the start window: the pale sun at its place, sky at the left, brown ground along
    // the bottom.
    const auto sky = [](uint32_t c) { return Blue(c) > Red(c) + 40; };
    const auto earth = [](uint32_t c) { return Red(c) > Blue(c) + 30 && Green(c) > Blue(c); };
    const auto background = [&](const Screen& s) {
        return Near(s.At(820, 150), sun, 30) && s.Count(0, 40, 200, 120, sky) > 200 * 80 * 6 / 10 &&
               s.Count(0, 700, 1024, 768, earth) > 1024 * 68 * 8 / 10;
    };
    const Screen first = WaitFor(background);
    ASSERT_EQ(first.width, 1024);
    EXPECT_TRUE(Near(first.At(820, 150), sun, 30)) << std::hex << first.At(820, 150);
    EXPECT_GT(first.Count(0, 40, 200, 120, sky), 200 * 80 * 6 / 10);
    EXPECT_GT(first.Count(0, 700, 1024, 768, earth), 1024 * 68 * 8 / 10);
    // The strips of ground scroll, and the vines and trees cross.
    const Screen moved = WaitFor([&](const Screen& s) { return s.Differences(first, 0, 580, 1024, 768) > 10000; });
    EXPECT_GT(moved.Differences(first, 0, 580, 1024, 768), 10000) << "the ground stands still";

    // The start window closed, the board rolls in over the background and comes to rest.
    CloseStartWindow();
    GameState board;
    ASSERT_TRUE(AwaitStep("chain", &board));
    MoveMouse(1000, 20);
    const auto chips_shown = [&board](const Screen& s) {
        int chips = 0;
        for (const Cell& c : board.cells) chips += ChipAt(c.column, c.row)(s) ? 1 : 0;
        return chips;
    };
    const int cells = static_cast<int>(board.cells.size());
    const Screen level = WaitFor([&](const Screen& s) { return chips_shown(s) == cells; });
    EXPECT_EQ(cells, 13 * 11) << "level_1_02_gold's board of thirteen columns";
    EXPECT_EQ(chips_shown(level), cells) << "level_1_02_gold's board beside the task slots";
    // The level's mask dims the background around the board.
    const auto dimmed_earth = [](uint32_t c) { return Red(c) > Blue(c) + 20 && Green(c) > Blue(c) + 10; };
    EXPECT_GT(level.Count(0, 740, 1024, 768, dimmed_earth), 1024 * 28 * 7 / 10) << "the ground below the board";
    // Beside the board the ground keeps scrolling.
    const Screen later = WaitFor([&](const Screen& s) { return s.Differences(level, 0, 420, 75, 768) > 2000; });
    EXPECT_GT(later.Differences(level, 0, 420, 75, 768), 2000) << "the ground stands still behind the board";
}

// Beside the board of the third chapter's eleventh level boats cross the sirens' sea at several
// depths; beside the sixth chapter's first level firebirds fly over the phoenix's trees.
TEST_F(ScreenshotTest, BoatsAndBirdsCrossTheirScenesBehindTheBoard) {
    // By their hue, as the level's mask dims them: red hulls, orange birds.
    const auto boat = [](uint32_t c) { return Red(c) > 80 && 2 * Red(c) > 5 * Green(c) && Red(c) > 2 * Blue(c); };
    const auto bird = [](uint32_t c) { return Red(c) > 80 && Red(c) > 2 * Green(c) && 2 * Red(c) > 5 * Blue(c); };
    const struct {
        const char* what;
        int chapter, entry;
        std::function<bool(uint32_t)> traveller;
        // Pixels of their hue that must have come: a small bird, half behind the board, shows
        // fewer than a boat.
        int least;
        const char* shot;
    } cases[] = {{"boats on the sirens' sea", 2, 10, boat, 300, "siren_boats.ppm"},
                 {"birds over the phoenix's trees", 5, 0, bird, 100, "phoenix_birds.ppm"}};
    const char* shot_dir = std::getenv("QUORVANE_SHOT_DIR");
    const fs::path shots(shot_dir ? shot_dir : fs::temp_directory_path().string());
    for (const auto& c : cases) {
        RestartWithProfile([&c](std::string& profile) {
            const std::string chapter = "chapter = 0;", level = "level_common = 0;", tips = "is_show_tips = 1;";
            profile.replace(profile.find(chapter), chapter.size(), "chapter = " + std::to_string(c.chapter) + ";");
            profile.replace(profile.find(level), level.size(), "level_common = " + std::to_string(c.entry) + ";");
            profile.replace(profile.find(tips), tips.size(), "is_show_tips = 0;");
        });
        ASSERT_NE(window_, 0u) << "no window after the restart";
        ReachMap();
        // The figure stands where the chapter's map puts it.
        GameState map;
        ASSERT_TRUE(Await("the map's player figure", [](const GameState& s) { return s.step == "map" && s.has_figure; }, &map));
        ASSERT_TRUE(ClickUntil(map.figure.x, map.figure.y, "the level's start window",
                               [](const GameState& s) { return s.step != "map"; }));
        CloseStartWindow();
        ASSERT_TRUE(AwaitStep("chain")) << c.what;
        MoveMouse(1000, 20);
        // The background shows left and right of the board; travellers pass there one after
        // another, to places that showed none of their hue at first (a panel's icon stays put).
        const Screen first = Capture();
        const auto arrived = [&c, &first](const Screen& s) {
            const auto fresh = [&](int x0, int x1) {
                int n = 0;
                for (int y = 150; y < 700; ++y)
                    for (int x = x0; x < x1; ++x) n += c.traveller(s.At(x, y)) && !c.traveller(first.At(x, y)) ? 1 : 0;
                return n;
            };
            return fresh(0, 225) + fresh(955, 1024);
        };
        const auto seen = [&](const Screen& s) { return arrived(s) > c.least; };
        const Screen shot = WaitFor(seen, 120);
        shot.Write(shots / c.shot);
        EXPECT_TRUE(seen(shot)) << c.what;
    }
}

// A first start is full screen. With no window manager (as under Xvfb) the window keeps its
// size while SDL reports the desktop's: the picture must fill the window as it is, unscaled and
// uncut, and the mouse must land where the picture shows the buttons.
class FullScreenStartTest : public ScreenshotTest {
protected:
    bool Windowed() const override { return false; }
};

TEST_F(FullScreenStartTest, PictureAndMouseFollowTheWindowsRealSize) {
    ASSERT_NE(window_, 0u) << "no window";
    ASSERT_NO_FATAL_FAILURE(ReachMainMenu()) << "clicks went elsewhere";
    MoveMouse(menu_route::kRestX, menu_route::kRestY);
    const Screen menu = WaitFor(MainMenuShows);
    ASSERT_EQ(menu.width, 1024);
    ASSERT_EQ(menu.height, 768);
    ExpectMainMenu(menu);
    EXPECT_TRUE(menu_route::ReachTrophyRoom(window_, 30000)) << "the treasures button missed";
}

// The map after the first level is won: its story reel's dialogue with the elder's face over
// the map waits for OK; then the reel's four tasks come into their slots along the top, a
// second dialogue and a click prompt wait, and the play and menu panels slide back in. The
// level and the reel are played from the game's state file, however slowly the machine draws.
TEST_F(StateScreenshotTest, TheMapAfterTheFirstLevelPlaysItsReelDialogueTasksAndPanels) {
    ASSERT_NE(window_, 0u) << "no window";
    // Relaxed play: a slow machine draws the level's chains with no clock running out.
    ASSERT_NO_FATAL_FAILURE(ReachMainMenu(true));
    ASSERT_TRUE(menu_route::Click(window_, menu_route::kPlayX, menu_route::kPlayY));
    const GameState map = Drive([](const GameState& s) { return s.step == "map"; }, 60);
    ASSERT_TRUE(map.has_figure) << "no player figure on the map:\n" << map.body;
    // The map's animations take no input yet; a click on the figure starts the first level.
    WaitFrames(45);
    Click(map.figure.x, map.figure.y);

    // Its task, 12 red chips, wins it with the chains the game offers; the map comes back with
    // the reel, whose dialogue waits for its OK.
    const auto waits_for_ok = [](const GameState& s) {
        return s.step == "reel" && s.Value("reel_action") == "win_ok";
    };
    // The level's hero is presented first: the sky, the portrait in its white tunic, the panel.
    const GameState hero_step = Drive([](const GameState& s) { return s.step == "hero"; }, 400);
    ASSERT_EQ(hero_step.step, "hero") << "no hero presentation in the reel";
    const auto tunic = [](uint32_t c) { return Red(c) > 215 && Green(c) > 205 && Blue(c) > 175 && Blue(c) < 220; };
    const auto sky_blue = [](uint32_t c) { return Blue(c) > Red(c) + 40; };
    const auto hero_shows = [&](const Screen& s) {
        return s.Count(490, 300, 534, 400, tunic) > 2500 && s.Count(150, 150, 350, 250, sky_blue) > 10000;
    };
    const Screen hero = WaitFor(hero_shows);
    EXPECT_GT(hero.Count(490, 300, 534, 400, tunic), 2500) << "the hero's portrait";
    EXPECT_GT(hero.Count(150, 150, 350, 250, sky_blue), 10000) << "the sky behind the hero";
    if (const char* shot = std::getenv("QUORVANE_SHOT_DIR")) hero.Write(fs::path(shot) / "hero.ppm");
    const GameState reel = Drive(waits_for_ok, 400);
    ASSERT_EQ(reel.step, "reel") << "the level was not won into the map's reel";
    MoveMouse(1000, 300);
    // The dialogue's violet glass around the speaker's face, and the face's skin, which comes in
    // after the glass.
    const auto violet = [](uint32_t c) { return Red(c) > 40 && Red(c) < 90 && Blue(c) > 70 && Blue(c) < 130 && Green(c) < 75; };
    const auto skin = [](uint32_t c) { return Red(c) > 230 && Green(c) > 195 && Green(c) < 235 && Blue(c) > 160 && Blue(c) < 200; };
    const auto dialogue = [&](const Screen& s) {
        return s.Count(560, 300, 760, 340, violet) > 3000 && s.Count(307, 324, 387, 384, skin) > 1500;
    };
    const Screen first = WaitFor(dialogue);
    EXPECT_GT(first.Count(560, 300, 760, 340, violet), 3000) << "the reel's dialogue";
    EXPECT_GT(first.Count(307, 324, 387, 384, skin), 1500) << "the speaker's face";
    if (const char* shot = std::getenv("QUORVANE_SHOT_DIR")) first.Write(fs::path(shot) / "map_reel_dialogue.ppm");
    KeepMilestone(first, "02_first_reel");

    // Its OK closes the window and the tasks come into their slots.
    const auto glass = [](uint32_t c) { return Blue(c) > Red(c) + 20 && Red(c) < 90 && Green(c) < 90; };
    const auto four_slots = [&](const Screen& s) {
        for (int x : {170, 390, 610, 830})
            if (s.Count(x - 90, 22, x + 90, 40, glass) < 1500) return false;
        return true;
    };
    Screen slots;
    Drive([&](const GameState&) { return four_slots(slots = Capture()); }, 120);
    for (int x : {170, 390, 610, 830}) EXPECT_GE(slots.Count(x - 90, 22, x + 90, 40, glass), 1500) << "slot at " << x;

    // The healer's word on the first task waits for OK, then the click prompt for a click;
    // once the reel is over, the golden play button in its panel at the lower right slides
    // back in.
    const GameState after = Drive([](const GameState& s) { return s.step == "map"; }, 120);
    EXPECT_EQ(after.step, "map") << "the reel did not end";
    MoveMouse(1000, 300);
    const auto gold = [](uint32_t c) { return Red(c) > 170 && Green(c) > 100 && Green(c) < Red(c) && Blue(c) < 110; };
    const auto play_shown = [&](const Screen& s) { return s.Count(810, 660, 990, 720, gold) > 5000; };
    const Screen panels = WaitFor(play_shown);
    EXPECT_TRUE(play_shown(panels)) << "the play button";
    if (const char* shot = std::getenv("QUORVANE_SHOT_DIR")) panels.Write(fs::path(shot) / "map_reel_panels.ppm");
}

// A new player's intro comic: its first panel's sky, the elder beside it and the first text
// over the night-blue page; clicks and Escape pass it, as a player would, to the name.
TEST_F(StateScreenshotTest, TheIntroComicShowsItsPicturesPeopleAndTextThenAsksTheName) {
    ASSERT_NE(window_, 0u) << "no window";
    const auto at_comic = [this](const GameState& s) {
        if (s.step == "logos") Press("Return");
        return s.step == "comics";
    };
    ASSERT_TRUE(Await("the comic's first click", at_comic));
    MoveMouse(1000, 20);
    const auto sky = [](uint32_t c) { return Blue(c) > 200 && Green(c) > 150 && Red(c) < 200; };
    const auto page = [](uint32_t c) { return Blue(c) > Red(c) + 10 && Red(c) < 80 && Green(c) < 80; };
    const auto letters = [](uint32_t c) { return Red(c) > 200 && Green(c) > 200 && Blue(c) > 200; };
    const auto comic_shows = [&](const Screen& s) {
        return s.Count(60, 40, 460, 110, sky) > 15000 && s.Count(200, 690, 824, 722, letters) > 300;
    };
    const Screen comic = WaitFor(comic_shows);
    EXPECT_GT(comic.Count(60, 40, 460, 110, sky), 15000) << "the first panel's sky";
    EXPECT_GT(comic.Count(200, 690, 824, 722, letters), 300) << "the first text";
    EXPECT_GT(comic.Count(505, 100, 519, 300, page), 2000) << "the page between the panels";
    EXPECT_LT(comic.Count(865, 485, 985, 635, page), 9000) << "the elder stands at the right";
    if (const char* shot = std::getenv("QUORVANE_SHOT_DIR")) comic.Write(fs::path(shot) / "comic.ppm");
    const GameState named = Drive([](const GameState& s) { return s.step == "name"; }, 150);
    EXPECT_EQ(named.step, "name") << "the comic did not lead to the name";
}

// The crash level, the first chapter's seventh entry: its tip, a part picked up
// by one click and put into its place by the next, then every part in and the whole picture
// with its win text; a click returns to the map.
namespace crash {
constexpr int kParts = 12;
// Where each part lies at the start and where its place is (content/gamedata/minigames.lua).
constexpr int kStarts[kParts][2] = {{110, 170}, {110, 330}, {110, 490}, {940, 180}, {940, 340}, {940, 500},
                                    {140, 660}, {300, 660}, {460, 660}, {620, 660}, {780, 660}, {940, 680}};
int PlaceX(int n) { return 335 + (n % 4) * 150; }
int PlaceY(int n) { return 170 + (n / 4) * 130; }
void WriteShot(const Screen& s, const char* name) {
    if (const char* dir = std::getenv("QUORVANE_SHOT_DIR")) s.Write(fs::path(dir) / name);
}
}  // namespace crash

TEST_F(ScreenshotTest, TheCrashGameCarriesPartsIntoPlaceShowsTheWholePictureAndReturnsToTheMap) {
    ASSERT_NE(window_, 0u) << "no window";
    ASSERT_NO_FATAL_FAILURE(StartMapLevel(6));
    // The tip window over the dimmed screen, once the transition's clouds have gone and it has
    // come in and takes the click that closes it: its panel and title.
    ASSERT_TRUE(Await("the tip taking a click", [](const GameState& s) {
        return s.Still() && s.Value("minigame.tip") == "1" && s.Value("minigame.tip_moving") == "0";
    }));
    const auto letters = [](uint32_t c) { return Red(c) > 200 && Green(c) > 200 && Blue(c) > 200; };
    const Screen tip = Capture();
    EXPECT_GT(tip.Count(330, 300, 700, 350, letters), 300) << "the tip's title";
    crash::WriteShot(tip, "crash_tip.ppm");
    // A click on the picture's place, where no part lies once the tip has gone.
    ASSERT_TRUE(ClickUntil(512, 450, "the tip closed", [](const GameState& s) { return s.Value("minigame.play") == "1"; }));
    ASSERT_TRUE(Await("the tip gone", [](const GameState& s) { return s.Value("minigame.tip_moving") == "0"; }));
    MoveMouse(600, 740);
    const Screen play = Capture();

    // One click takes part 1 at its start; it follows the mouse until the next click.
    const auto parts = [](int held, int placed) {
        return [held, placed](const GameState& s) {
            return s.Value("crash.held") == std::to_string(held) && s.Value("crash.placed") == std::to_string(placed);
        };
    };
    ASSERT_TRUE(ClickUntil(crash::kStarts[0][0], crash::kStarts[0][1], "part 1 held", parts(1, 0)));
    MoveMouse(560, 560);
    const auto follows = [&play](const Screen& s) {
        return s.Differences(play, 500, 510, 620, 610) > 4000 && s.Differences(play, 50, 120, 170, 220) > 4000;
    };
    const Screen held = WaitFor(follows);
    EXPECT_GT(held.Differences(play, 500, 510, 620, 610), 4000) << "the held part follows the mouse";
    EXPECT_GT(held.Differences(play, 50, 120, 170, 220), 4000) << "the part left its start";
    crash::WriteShot(held, "crash_held.ppm");
    // The next click near its place puts it in: the dimmed back gives way to the part.
    ASSERT_TRUE(ClickUntil(crash::PlaceX(0) + 5, crash::PlaceY(0) + 5, "part 1 placed", parts(0, 1)));
    MoveMouse(600, 740);
    const auto brightness = [](const Screen& s, int x0, int y0) {
        long sum = 0;
        for (int y = y0; y < y0 + 100; ++y)
            for (int x = x0; x < x0 + 120; ++x) sum += Red(s.At(x, y)) + Green(s.At(x, y)) + Blue(s.At(x, y));
        return sum / (100 * 120);
    };
    const long dimmed = brightness(play, crash::PlaceX(0) - 60, crash::PlaceY(0) - 50);
    const Screen placed = WaitFor([&](const Screen& s) {
        return brightness(s, crash::PlaceX(0) - 60, crash::PlaceY(0) - 50) > dimmed + 60;
    });
    EXPECT_GT(brightness(placed, crash::PlaceX(0) - 60, crash::PlaceY(0) - 50), dimmed + 60) << "part 1 sits in its place";
    crash::WriteShot(placed, "crash_placed.ppm");

    for (int n = 1; n < crash::kParts; ++n) {
        const std::string part = "part " + std::to_string(n + 1);
        ASSERT_TRUE(ClickUntil(crash::kStarts[n][0], crash::kStarts[n][1], part + " held", parts(1, n)));
        ASSERT_TRUE(ClickUntil(crash::PlaceX(n), crash::PlaceY(n), part + " placed", parts(0, n + 1)));
    }
    // The whole picture, then its text under it: "The picture is whole again!"; "Click to go
    // on" shows 3.5 s after the text and takes the click.
    ASSERT_TRUE(Await("the win's prompt", [](const GameState& s) { return s.Value("minigame.win") == "3"; }));
    MoveMouse(600, 740);
    const Screen win = WaitFor([&](const Screen& s) { return s.Count(260, 535, 770, 590, letters) > 600; });
    EXPECT_GT(win.Count(260, 535, 770, 590, letters), 600) << "the win text";
    // The sun of the picture in its top row, bright yellow and whole.
    const auto sun = [](uint32_t c) { return Red(c) > 220 && Green(c) > 180 && Blue(c) < 120; };
    EXPECT_GT(win.Count(680, 120, 800, 220, sun), 4000) << "the full picture's sun";
    crash::WriteShot(win, "crash_win.ppm");
    KeepMilestone(win, "05_crash_game");

    // The click goes back to the map.
    ASSERT_TRUE(ClickUntil(512, 700, "the way back", [](const GameState& s) { return !s.Still() || s.Value("minigame.win") != "3"; }));
    ASSERT_TRUE(AwaitStep("map"));
    const auto gold = [](uint32_t c) { return Red(c) > 170 && Green(c) > 100 && Green(c) < Red(c) && Blue(c) < 110; };
    const Screen map = WaitFor([&](const Screen& s) { return s.Count(810, 660, 990, 720, gold) > 5000; });
    EXPECT_GT(map.Count(810, 660, 990, 720, gold), 5000) << "the map's play button";
}

// A program folder of its own in which every battle monster falls to one strike and never
// fires, and the chapter's battle drops its chests in at once, up to three on a board of its
// three middle rows. On a slow machine a firing monster locks whole columns faster than chains
// break them, and a chest that falls through nine rows takes dozens of chains.
class BattleScreenshotTest : public StateScreenshotTest {
protected:
    void ChangeProgram(const fs::path& folder) const override {
        std::ofstream(folder / "gamedata" / "battle.lua", std::ios::app)
            << "\nfor _, m in pairs(g_battle) do if type(m) == 'table' and m.hp then"
               " m.hp = { 1, 1, 1 }; m.fire_all_max = { 0, 0, 0 } end end\n";
        std::ofstream(folder / "gamedata" / "levels.lua", std::ios::app)
            << "\nlevels_ver." + level_names::battle_1 + ".sunduk = { 1, 3, 1, 1, 100 }\n";
        std::ofstream(folder / "leveldata" / (level_names::battle_1 + ".lua"), std::ios::app)
            << "\nfor r = 1, 9 do if r < 4 or r > 6 then tiles['yy_' .. r] = {} end end\n";
    }
};

// A won battle: chains until a chest reaches the bottom and strikes the monster, then the win
// window over the board, the light rays turning over it and the fireworks rising beside it.
TEST_F(BattleScreenshotTest, AWonBattleShowsItsWinWindowWithRaysOverIt) {
    ASSERT_NE(window_, 0u) << "no window";
    // The chapter's battle is its nineteenth entry; its intro takes a click or Escape once it is ready.
    ASSERT_NO_FATAL_FAILURE(StartMapLevel(18));
    const GameState rest = BoardAtRest(120);
    ASSERT_EQ(rest.step, "chain") << "the board never took a chain; the state file last said:\n" << rest.body;
    MoveMouse(1000, 740);
    const Screen board = Capture();
    // The window shows 2.6 s after the win; its appearance takes a moment more. A board may need
    // some seventy chains before a chest reaches its foot, each a few seconds on a busy machine.
    const GameState won = Drive([](const GameState& s) { return s.step == "win_window"; }, 600);
    ASSERT_EQ(won.step, "win_window") << "the battle was not won; the state file last said:\n"
                                      << won.body << "after acting on:\n" << Acted();
    const Screen win =
        WaitFor([&](const Screen& s) { return s.Differences(board, 362, 274, 662, 494) > 300 * 220 / 2; });
    const Screen later = WaitFor([&](const Screen& s) { return s.Differences(win, 392, 294, 632, 474) > 500; });
    if (const char* shot = std::getenv("QUORVANE_SHOT_DIR")) win.Write(fs::path(shot) / "level_win.ppm");
    KeepMilestone(win, "04_battle_won");
    // The window covers the middle of the board.
    EXPECT_GT(win.Differences(board, 362, 274, 662, 494), 300 * 220 / 2) << "no window";
    // Inside it, the rays turn: the window's picture changes from one moment to the next,
    // which the rockets behind it cannot make.
    EXPECT_GT(later.Differences(win, 392, 294, 632, 474), 500) << "no rays over the window";
}

// Land f1 under the map, from a player who has rebuilt some of it: the bridge whole, the port
// with its boats, the monument lit, the ropes up, the first fog gone and six level points.
TEST_F(ScreenshotTest, LandF1ShowsWhatThePlayerHasBuiltUnderTheMap) {
    ASSERT_NE(window_, 0u) << "no window";
    RestartWithProfile([](std::string& profile) {
        const std::string features = "feat_data = { \n { 0,0,0,0,0,0,0";
        profile.replace(profile.find(features), features.size(), "feat_data = { \n { 1,1,1,1,2,1,1");
        const std::string points = "feat_lp = { \n { 0,0,0,0,0,0";
        profile.replace(profile.find(points), points.size(), "feat_lp = { \n { 1,1,1,1,1,1");
        const std::string level = "level_common = 0;";
        profile.replace(profile.find(level), level.size(), "level_common = 3;");
    });
    ASSERT_NE(window_, 0u) << "no window after the restart";
    ReachMap();
    // The whole bridge's planks across the river's middle, where the broken one has a gap.
    const auto plank = [](uint32_t c) { return Red(c) > Green(c) + 30 && Green(c) > Blue(c) + 30 && Red(c) > 120; };
    // The sea in the south-west below its fog, the land's grass in the east.
    const auto sea = [](uint32_t c) { return Blue(c) > Red(c) + 60; };
    const auto grass = [](uint32_t c) { return Green(c) > Red(c) + 20 && Green(c) > Blue(c) + 20; };
    // The player figure's purple coat on its level point.
    const auto coat = [](uint32_t c) { return Red(c) > 80 && Blue(c) > 120 && Green(c) < 90; };
    const auto built = [&](const Screen& s) {
        return s.Count(480, 326, 500, 346, plank) > 150 && s.Count(100, 650, 220, 680, sea) > 2500 &&
               s.Count(620, 520, 700, 600, grass) > 2000 &&
               s.Count(kFigureX - 20, kFigureY - 10, kFigureX + 20, kFigureY + 40, coat) > 100;
    };
    const Screen map = WaitFor(built);
    map.Write(xdg_ / "land_f1.ppm");
    if (const char* keep = std::getenv("QUORVANE_KEEP_LAND_SCREENSHOT"))
        fs::copy_file(xdg_ / "land_f1.ppm", keep, fs::copy_options::overwrite_existing);
    EXPECT_GT(map.Count(480, 326, 500, 346, plank), 150) << "the bridge is whole";
    EXPECT_GT(map.Count(100, 650, 220, 680, sea), 2500);
    EXPECT_GT(map.Count(620, 520, 700, 600, grass), 2000);
    EXPECT_GT(map.Count(kFigureX - 20, kFigureY - 10, kFigureX + 20, kFigureY + 40, coat), 100);
}

// Lands f2 to f4 under the maps of chapters 2 to 4, from players far into each chapter: a built
// feature shows where it stands, and the fog over an early place has cleared.
TEST_F(ScreenshotTest, TheLaterLandsShowABuiltFeatureAndClearedFogUnderTheMap) {
    using Like = bool (*)(uint32_t);
    struct Row {
        const char* what;
        int chapter, level_common;
        const char* features;
        // Where the built feature shows and how it looks; where the fog was.
        int x0, y0, x1, y1;
        Like built;
        int least;
        int fog_x0, fog_y0, fog_x1, fog_y1;
    };
    const Row rows[] = {
        {"f2: the good earth's flowers where the illusion was", 1, 12, "1,1,1,1", 370, 120, 490, 200,
         [](uint32_t c) { return Red(c) > 230 && Green(c) > 190 && Blue(c) < 130; }, 150, 210, 280, 270, 320},
        {"f3: the lava coast's ground where the darkness was", 2, 15, "1,1,2,1,1", 520, 380, 600, 460,
         [](uint32_t c) { return Red(c) > 90 && Red(c) > Blue(c) + 20; }, 3000, 170, 530, 230, 580},
        {"f4: the open gate's light", 3, 15, "1,1,1,1", 845, 500, 875, 550,
         [](uint32_t c) { return Red(c) > 190 && Green(c) > 170 && Red(c) > Blue(c) + 50; }, 300, 300, 600,
         360, 640},
    };
    // Fog is a pale veil: light and nearly grey.
    const auto fog = [](uint32_t c) {
        return Red(c) > 200 && Green(c) > 200 && Blue(c) > 200 && std::abs(Red(c) - Blue(c)) < 30;
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_NE(window_, 0u) << "no window";
        RestartWithProfile([&row](std::string& profile) {
            const size_t data = profile.find("feat_data = { \n");
            size_t line = data;
            for (int i = 0; i <= row.chapter; ++i) line = profile.find("\n", line) + 1;
            profile.replace(line, std::string(" { 0,0,0,0,0").size(), std::string(" { ") + row.features);
            const size_t points = profile.find("feat_lp = { \n");
            line = points;
            for (int i = 0; i <= row.chapter; ++i) line = profile.find("\n", line) + 1;
            profile.replace(line, std::string(" { 0").size(), " { 1");
            for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{
                     {"chapter = 0;", "chapter = " + std::to_string(row.chapter) + ";"},
                     {"level_common = 0;", "level_common = " + std::to_string(row.level_common) + ";"},
                     {"is_show_tips = 1;", "is_show_tips = 0;"},
                     {"name_mode = { 0,0,0,0,0,0,0,0 };", "name_mode = { 3,3,3,3,3,3,3,3 };"}})
                profile.replace(profile.find(from), from.size(), to);
        });
        ASSERT_NE(window_, 0u) << "no window after the restart";
        ReachMap();
        const Screen map = WaitFor([&row](const Screen& s) { return s.Count(row.x0, row.y0, row.x1, row.y1, row.built) > row.least; });
        map.Write(xdg_ / (std::string("land_f") + std::to_string(row.chapter + 1) + ".ppm"));
        if (const char* shot = std::getenv("QUORVANE_SHOT_DIR"))
            map.Write(fs::path(shot) / (std::string("land_f") + std::to_string(row.chapter + 1) + ".ppm"));
        EXPECT_GT(map.Count(row.x0, row.y0, row.x1, row.y1, row.built), row.least);
        EXPECT_LT(map.Count(row.fog_x0, row.fog_y0, row.fog_x1, row.fog_y1, fog), 200) << "the fog has cleared";
        if (row.chapter == 1) KeepMilestone(map, "07_chapter_2_land");
    }
}

}  // namespace

// level_1_09_gold: a red row that ends on a bomb beside a second bomb. On release the bomb bursts:
// its alpha-window sheet under fragments that fly out frame by frame along their paths, in a
// hot pink that nothing else on the board has.
TEST_F(StateScreenshotTest, ABombBurstsWithItsFragmentsFlungAlongTheirPaths) {
    ASSERT_NE(window_, 0u) << "no window";
    // level_1_09_gold is the chapter's ninth entry.
    const GameState board = OpenBoard(8);
    ASSERT_EQ(board.step, "chain") << "the board never took a chain; the state file last said:\n" << board.body;
    MoveMouse(1000, 700);
    const int x = CellX(6), y = CellY(6, 2);
    const auto fragment = [](uint32_t c) { return Red(c) > 215 && Green(c) < 140 && Blue(c) > 120; };
    const auto fragments = [&](const Screen& s, int x0, int y0, int x1, int y1) {
        return s.Count(x + x0, y + y0, x + x1, y + y1, fragment);
    };
    EXPECT_LT(fragments(Capture(), -150, -150, 150, 150), 20) << "nothing on the board is that pink";

    DrawChain({{5, 3}, {5, 2}, {6, 2}});
    // The burst lasts about 0.7 s, and a busy machine may start it late: the screen that shows
    // the most of its fragments within eight seconds, looked at until the burst has passed.
    Screen blast = Capture();
    int most = fragments(blast, -150, -150, 150, 150);
    for (int i = 0; i < 160; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const Screen s = Capture();
        const int now = fragments(s, -150, -150, 150, 150);
        if (now > most) blast = s, most = now;
        if (most > 150 && now < most / 4) break;
    }
    blast.Write(xdg_ / "bomb_blast.ppm");
    if (const char* keep = std::getenv("QUORVANE_KEEP_BLAST_SCREENSHOT"))
        fs::copy_file(xdg_ / "bomb_blast.ppm", keep, fs::copy_options::overwrite_existing);
    EXPECT_GT(fragments(blast, -150, -150, 150, 150), 150) << "the fragments show";
    EXPECT_LT(fragments(blast, -12, -12, 12, 12), 10) << "they have left the bomb's centre";
    EXPECT_GT(fragments(blast, -150, -150, -20, 150), 20) << "some flew left";
    EXPECT_GT(fragments(blast, 20, -150, 150, 150), 20) << "some flew right";
}

// The in-game menu's Help opens the game help: the dark scroll slides into place over the
// first level's board with its parchment page.
TEST_F(StateScreenshotTest, TheInGameMenusHelpShowsTheScrollWithItsPage) {
    ASSERT_NE(window_, 0u) << "no window";
    GameState board = OpenBoard(0);
    ASSERT_EQ(board.step, "chain") << "the board never took a chain";
    // The newcomer's chain tip comes once the board is ready; it is closed on the way.
    WaitFrames(60);
    ASSERT_TRUE(AwaitStep("chain"));
    // The first level: its board of chips, many of them red for its task, and the time's blue
    // vessel.
    MoveMouse(1000, 740);
    const auto red = [](uint32_t c) { return Red(c) > 200 && Green(c) < 70 && Blue(c) < 70; };
    const auto water = [](uint32_t c) { return Blue(c) > 200 && Green(c) > 150 && Red(c) < 120; };
    const Screen level = WaitFor([&](const Screen& s) {
        return s.Count(230, 30, 950, 745, red) > 10000 && s.Count(955, 180, 1020, 480, water) > 3000;
    });
    EXPECT_GT(level.Count(230, 30, 950, 745, red), 10000) << "the board's red chips";
    EXPECT_GT(level.Count(955, 180, 1020, 480, water), 3000) << "the time's vessel";
    KeepMilestone(level, "01_first_level");
    Press("Escape");
    GameState menu;
    const auto has_help = [](const GameState& s) { return s.elements.count("a4_help_normal_timed") > 0; };
    ASSERT_TRUE(Await("the in-game menu's help button", has_help));
    // The button's place once the menu's appear animation has run.
    WaitFrames(40);
    ASSERT_TRUE(Await("the in-game menu's help button", has_help, &menu));
    const Point help = menu.elements.at("a4_help_normal_timed");
    Click(help.x, help.y);
    ASSERT_TRUE(Await("the help", [](const GameState& s) { return s.ScreenOpen(44); }));
    WaitFrames(60);
    MoveMouse(1000, 740);
    const Screen shown = Capture();
    if (const char* dir = std::getenv("QUORVANE_SHOT_DIR")) shown.Write(fs::path(dir) / "game_help.ppm");
    // The scroll's dark wood at its left edge and its parchment in the middle of the page.
    const auto wood = [](uint32_t c) { return Red(c) > Blue(c) + 20 && Red(c) < 140; };
    const auto parchment = [](uint32_t c) { return Red(c) > 200 && Green(c) > 180 && Blue(c) > 120; };
    EXPECT_GT(shown.Count(140, 360, 155, 400, wood), 300) << "the scroll's wood";
    EXPECT_GT(shown.Count(300, 560, 700, 600, parchment), 8000) << "the page's parchment";
}

// The level's top band: the strip with its line (chapter, level and mode) and the menu panel
// with its three buttons. View slides both out of the screen and hides the board; a later
// click or Escape brings them back.
namespace panels {
// The strip, 560 by 26 centred at (380, 13), and the menu panel, 340 by 28 centred at (846, 14).
constexpr int kStripX0 = 100, kStripX1 = 660, kMenuX0 = 676, kMenuX1 = 1016, kBandY1 = 26;
// The shown and the hidden place of the menu panel's buttons.
constexpr int kShownY = 14, kHiddenY = -30;
// The panels' dark blue plate, and the light letters on it.
bool Plate(uint32_t c) { return Red(c) < 70 && Green(c) < 80 && Blue(c) > Red(c) + 25 && Blue(c) < 130; }
bool Letter(uint32_t c) { return Red(c) > 200 && Green(c) > 200 && Blue(c) > 190; }
int StripPlate(const Screen& s) { return s.Count(kStripX0, 0, kStripX1, kBandY1, Plate); }
int StripLetters(const Screen& s) { return s.Count(kStripX0 + 20, 4, kStripX1 - 20, kBandY1 - 4, Letter); }
int MenuPlate(const Screen& s) { return s.Count(kMenuX0, 0, kMenuX1, kBandY1, Plate); }
int MenuLetters(const Screen& s) { return s.Count(kMenuX0 + 10, 4, kMenuX1 - 10, kBandY1 - 4, Letter); }
bool Shown(const Screen& s) {
    return StripPlate(s) > 560 * 26 / 3 && StripLetters(s) > 150 && MenuPlate(s) > 1500 && MenuLetters(s) > 100;
}
bool Gone(const Screen& s) { return StripPlate(s) < 300 && StripLetters(s) < 20 && MenuPlate(s) < 300 && MenuLetters(s) < 20; }
// Where the state file puts the menu panel's View button; none: far off.
int ViewY(const GameState& s) {
    const auto found = s.elements.find("g_view");
    return found == s.elements.end() ? -1000 : found->second.y;
}
}  // namespace panels

TEST_F(StateScreenshotTest, TheTopStripAndMenuPanelShowAndViewSlidesThemOutWithTheBoardUntilAClickOrEscape) {
    ASSERT_NE(window_, 0u) << "no window";
    // level_1_02_gold, the chapter's second entry.
    const GameState board = OpenBoard(1);
    ASSERT_EQ(board.step, "chain") << "the board never took a chain";
    GameState shown;
    ASSERT_TRUE(Await("the menu panel in place", [](const GameState& s) { return panels::ViewY(s) == panels::kShownY; }, &shown));
    const Point view = shown.elements.at("g_view");
    MoveMouse(1000, 740);
    const int cells = static_cast<int>(board.cells.size());
    const auto chips_shown = [&board](const Screen& s) {
        int chips = 0;
        for (const Cell& c : board.cells) chips += ChipAt(c.column, c.row)(s) ? 1 : 0;
        return chips;
    };
    const Screen level = WaitFor([&](const Screen& s) { return panels::Shown(s) && chips_shown(s) == cells; });
    const char* shot_dir = std::getenv("QUORVANE_SHOT_DIR");
    const fs::path shots(shot_dir ? shot_dir : xdg_.string());
    level.Write(shots / "level_panels.ppm");
    EXPECT_GT(panels::StripPlate(level), 560 * 26 / 3) << "the top strip";
    EXPECT_GT(panels::StripLetters(level), 150) << "the strip's line";
    EXPECT_GT(panels::MenuPlate(level), 1500) << "the menu panel";
    EXPECT_GT(panels::MenuLetters(level), 100) << "the buttons' words";
    EXPECT_EQ(chips_shown(level), cells);
    // Cells that still show what they showed with the board at rest.
    const auto chips_kept = [&board, &level](const Screen& s) {
        int kept = 0;
        for (const Cell& c : board.cells) {
            const int x = CellX(c.column), y = CellY(c.column, c.row) + 20;
            kept += Near(s.At(x, y), level.At(x, y), 30) ? 1 : 0;
        }
        return kept;
    };

    const struct {
        const char* how;
        std::function<void()> leave;
        const char* shot;
    } cases[] = {{"a click", [this] { Click(512, 740); }, "view_mode.ppm"},
                 {"Escape", [this] { Press("Escape"); }, "view_mode_again.ppm"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(ClickUntil(view.x, view.y, "view mode", [](const GameState& s) { return panels::ViewY(s) < panels::kShownY; }))
            << c.how;
        ASSERT_TRUE(Await("the panels out", [](const GameState& s) { return panels::ViewY(s) == panels::kHiddenY; })) << c.how;
        MoveMouse(1000, 740);
        const Screen viewing = WaitFor([&](const Screen& s) { return panels::Gone(s) && chips_kept(s) < cells / 5; });
        viewing.Write(shots / c.shot);
        EXPECT_LT(panels::StripPlate(viewing), 300) << "the strip slid out, " << c.how;
        EXPECT_LT(panels::MenuPlate(viewing), 300) << "the menu panel slid out, " << c.how;
        EXPECT_LT(chips_kept(viewing), cells / 5) << "the board hidden, " << c.how;
        EXPECT_GT(viewing.Differences(level, 0, 0, 1024, panels::kBandY1), 1024 * panels::kBandY1 / 2) << c.how;
        // It stays so until the player acts.
        WaitFrames(60);
        GameState still;
        ASSERT_TRUE(Await("a frame", [](const GameState&) { return true; }, &still));
        EXPECT_EQ(panels::ViewY(still), panels::kHiddenY) << c.how;
        ASSERT_TRUE(ActUntil(UserFolder() / kStateFile, c.leave, "view mode left by " + std::string(c.how),
                             [](const GameState& s) { return panels::ViewY(s) > panels::kHiddenY; }));
        ASSERT_TRUE(Await("the panels back", [](const GameState& s) { return panels::ViewY(s) == panels::kShownY; })) << c.how;
        // The board's wave has brought every chip back once it takes a chain again.
        ASSERT_TRUE(AwaitStep("chain")) << c.how;
        MoveMouse(1000, 740);
        const Screen back = WaitFor([&](const Screen& s) { return panels::Shown(s) && chips_shown(s) == cells; });
        EXPECT_TRUE(panels::Shown(back)) << "the panels back after " << c.how;
        EXPECT_EQ(chips_shown(back), cells) << "the board back after " << c.how;
    }
}

// A program folder of its own in which Theseus needs one chip for his first rank and stands
// alone in slot 2 of the third level, with his task, so that the state file's hero values are his.
// The level plays three colours: among five, a board now and then has no three blue chips touching.
class HeroScreenshotTest : public StateScreenshotTest {
protected:
    void ChangeProgram(const fs::path& folder) const override {
        std::ofstream(folder / "gamedata" / "levels.lua", std::ios::app)
            << "\nlevels_chips." + level_names::holes + " = { num = 3, skin = { 0, 1, 2 } }\n";
        std::ofstream(folder / "gamedata" / "heroes.lua", std::ios::app)
            << "\ng_heroes.h02_the.collect = { 1, 2, 2 }\nlevels_hero." + level_names::holes + " = { hero_2 = \"h02_the\" }\n";
        // His task, third on the level: fire hero 2's power once.
        std::ofstream(folder / "gamedata" / "tasks.lua", std::ios::app)
            << "\ntable.insert(levels_task." + level_names::holes + ", { type = 10, num = 1, param = 1, optional = true })\n";
    }
};

// Theseus' slot in the left margin, number 2 (content/gamedata/interface.lua).
constexpr int kHeroX = 40, kHeroY = 566;

// A chain of blue chips flies to Theseus and lights his face; a click arms him, his pattern
// lights up under the pointer on the board, and a board click fires it.
TEST_F(HeroScreenshotTest, AChargedHeroLightsUpAndItsPatternFollowsThePointer) {
    ASSERT_NE(window_, 0u) << "no window";
    // Blue chips (kind 1) are Theseus' own.
    std::vector<Point> blue;
    GameState board = OpenBoardWithThree(2, 1, &blue);
    ASSERT_EQ(board.step, "chain") << "the board never took a chain";
    ASSERT_EQ(board.Value("hero"), "2") << "Theseus stands in slot 2";
    const auto orange = [](uint32_t c) { return Red(c) > 200 && Green(c) > 90 && Green(c) < 190 && Blue(c) < 100; };
    const Screen before = Capture();
    ASSERT_EQ(blue.size(), 3u) << "no three blue chips touch";
    DrawPath(blue);
    ASSERT_TRUE(Await("Theseus charged", [](const GameState& s) { return s.Value("hero.rank") != "0"; }));
    ASSERT_TRUE(Await("the board at rest", [](const GameState& s) { return s.Value("board.at_rest") == "1"; }));
    MoveMouse(kHeroX + 200, 740);
    const Screen charged = WaitFor([&](const Screen& s) {
        return s.Count(kHeroX - 30, kHeroY - 30, kHeroX + 30, kHeroY + 30, orange) > 400;
    });
    EXPECT_GT(charged.Count(kHeroX - 30, kHeroY - 30, kHeroX + 30, kHeroY + 30, orange),
              before.Count(kHeroX - 30, kHeroY - 30, kHeroX + 30, kHeroY + 30, orange) + 300)
        << "the charged hero's face lights up";
    crash::WriteShot(charged, "hero_charged.ppm");

    ASSERT_TRUE(ClickUntil(kHeroX, kHeroY, "Theseus armed", [](const GameState& s) { return s.Value("hero.armed") == "1"; }));
    // A cell well inside the board: cells keep their places.
    Point aim = board.cells.front().at;
    for (const Cell& c : board.cells)
        if (c.at.x > 450 && c.at.y > 300) {
            aim = c.at;
            break;
        }
    MoveMouse(aim.x, aim.y + 5);
    ASSERT_TRUE(Await("the pattern lit", [](const GameState& s) { return s.Value("hero_marks") != "0"; }));
    // The marks' rings and the shaking chips around the aimed cell; the cursor alone changes
    // a few hundred pixels.
    const Screen lit = WaitFor([&](const Screen& s) {
        return s.Differences(charged, aim.x - 70, aim.y - 70, aim.x + 70, aim.y + 70) > 1500;
    });
    EXPECT_GT(lit.Differences(charged, aim.x - 70, aim.y - 70, aim.x + 70, aim.y + 70), 1500) << "the pattern lights up";
    crash::WriteShot(lit, "hero_pattern.ppm");
    ASSERT_TRUE(ClickUntil(aim.x, aim.y + 5, "the strike fired", [](const GameState& s) { return s.Value("hero.running") == "1"; }));
    // Fired: the bar of the level's third task, to fire this hero's power once, fills orange.
    MoveMouse(kHeroX + 200, 740);
    const Screen fired = WaitFor([&](const Screen& s) { return s.Count(86, 312, 216, 328, orange) > 500; });
    EXPECT_GT(fired.Count(86, 312, 216, 328, orange), 500) << "the firing task's bar";
    KeepMilestone(fired, "03_hero_fired");
}

// A program folder of its own in which Hermes needs one chip for his first rank and his chips
// fly slowly, so that a capture finds them on their way.
class SwapScreenshotTest : public StateScreenshotTest {
protected:
    void ChangeProgram(const fs::path& folder) const override {
        std::ofstream(folder / "gamedata" / "heroes.lua", std::ios::app)
            << "\ng_heroes.h01_ger.collect = { 1, 2, 2 }\ng_heroes.h01_ger.fire_move_pause = { 300, 1, 1 }\n";
        std::ofstream(folder / "hero_panel.lua", std::ios::app) << "\nFX.zeus_padenie.velocity = { data = { 0, 40, 40 } }\n";
    }
};

// Hermes' slot, number 1 (content/gamedata/interface.lua).
constexpr int kSwapHeroX = 40, kSwapHeroY = 470;

// A chain of red chips charges Hermes; a click on him sends pairs of chips flying into each
// other's places.
TEST_F(SwapScreenshotTest, HermesSendsPairsOfChipsFlyingIntoEachOthersPlaces) {
    ASSERT_NE(window_, 0u) << "no window";
    // Red chips (kind 0) are Hermes' own.
    std::vector<Point> red;
    GameState board = OpenBoardWithThree(1, 0, &red);
    ASSERT_EQ(board.step, "chain") << "the board never took a chain";
    ASSERT_EQ(board.Value("hero"), "1") << "Hermes stands in slot 1";
    ASSERT_EQ(red.size(), 3u) << "no three red chips touch";
    DrawPath(red);
    ASSERT_TRUE(Await("Hermes charged", [](const GameState& s) { return s.Value("hero.rank") != "0"; }));
    ASSERT_TRUE(Await("the board at rest", [](const GameState& s) { return s.Value("board.at_rest") == "1"; }));
    MoveMouse(kSwapHeroX + 200, 740);
    const Screen before = Capture();
    const auto flying = [](const GameState& s) { return !s.Value("hero_flights").empty() && s.Value("hero_flights") != "0"; };
    ASSERT_TRUE(ClickUntil(kSwapHeroX, kSwapHeroY, "Hermes' chips flying", flying));
    MoveMouse(kSwapHeroX + 200, 740);
    const Screen flight = Capture();
    crash::WriteShot(flight, "swap_in_flight.ppm");
    EXPECT_GT(flight.Differences(before, 240, 60, 960, 740), 2000) << "chips are on their way over the board";
}

// A program folder of its own whose first gold level lasts six seconds and whose waves step
// slowly, so that a capture finds the level-end wave half way.
class LevelEndWaveScreenshotTest : public StateScreenshotTest {
protected:
    void ChangeProgram(const fs::path& folder) const override {
        std::ofstream(folder / "gamedata" / "levels.lua", std::ios::app)
            << "\nlevels_timer." + level_names::full + ".ttime = 6\nlevels_fieldappear.time_do_poyavlenie_tile = 400\n";
    }
};

// The time runs out: the board vanishes ring by ring from its start cell.
TEST_F(LevelEndWaveScreenshotTest, TheBoardVanishesRingByRingWhenTheLevelIsLost) {
    ASSERT_NE(window_, 0u) << "no window";
    const GameState board = OpenBoard(1);
    ASSERT_EQ(board.step, "chain") << "the board never took a chain";
    std::vector<std::pair<int, int>> chain;
    for (int kind = 0; kind < 5 && chain.empty(); ++kind) chain = JoinedChips(board, kind);
    ASSERT_EQ(chain.size(), 3u) << "no three joined chips of one kind on the board:\n" << board.body;
    MoveMouse(700, 740);
    const Screen before = Capture();
    // The first chain starts the clock.
    DrawChain(chain);
    MoveMouse(1000, 740);
    GameState wave;
    const auto half_way = [](const GameState& s) {
        const int played = std::atoi(s.Value("board_wave.played").c_str());
        const int cells = std::atoi(s.Value("board_wave.cells").c_str());
        return cells > 0 && played * 3 >= cells && played * 4 <= 3 * cells;
    };
    ASSERT_TRUE(Await("the level-end wave half way", half_way, &wave));
    const Screen shown = Capture();
    crash::WriteShot(shown, "level_end_wave.ppm");
    EXPECT_GT(shown.Differences(before, 240, 60, 960, 740), 5000) << "part of the board has gone";
}

// The chapter-1 mosaic (entry 18): a part carried mid-play in the part stage, then after every
// part is home and the stone has risen, the tile stage with a tile selected.
namespace mosaic {
// Starts and slots of the four parts (content/gamedata/minigames.lua).
constexpr int kStarts[4][2] = {{905, 520}, {120, 300}, {905, 300}, {120, 520}};
constexpr int kPlaces[4][2] = {{351, 310}, {651, 320}, {381, 510}, {671, 520}};
// The 5 by 4 grid of 110 by 100 tiles centred at (512, 410): cell n's centre, row by row.
constexpr int kColumns = 5, kCells = 20, kTileW = 110, kTileH = 100;
int CellX(int n) { return 292 + (n % kColumns) * kTileW; }
int CellY(int n) { return 260 + (n / kColumns) * kTileH; }
// A tile not yet home wears a pale veil over its picture. How far the middle of cell `to` in one
// screen is from that of cell `from` in another, as the sum of the three channels' mean changes.
int Change(const Screen& a, int from, const Screen& b, int to) {
    long sum[3] = {0, 0, 0};
    for (int dy = -30; dy < 30; ++dy)
        for (int dx = -40; dx < 40; ++dx) {
            const uint32_t p = a.At(CellX(from) + dx, CellY(from) + dy), q = b.At(CellX(to) + dx, CellY(to) + dy);
            sum[0] += Red(q) - Red(p);
            sum[1] += Green(q) - Green(p);
            sum[2] += Blue(q) - Blue(p);
        }
    return static_cast<int>((std::labs(sum[0]) + std::labs(sum[1]) + std::labs(sum[2])) / (80 * 60));
}
}  // namespace mosaic

TEST_F(ScreenshotTest, TheMosaicCarriesPartsHomeThenSelectsATileOfItsShuffledGrid) {
    ASSERT_NE(window_, 0u) << "no window";
    ASSERT_NO_FATAL_FAILURE(StartMapLevel(17));
    ASSERT_TRUE(Await("the tip after the parts' intro", [](const GameState& s) {
        return s.Value("mosaic.intro") == "0" && s.Value("minigame.tip") == "1" && s.Value("minigame.tip_moving") == "0";
    }));
    ASSERT_TRUE(ClickUntil(512, 700, "the tip closed", [](const GameState& s) { return s.Value("minigame.play") == "1"; }));
    ASSERT_TRUE(Await("the tip gone", [](const GameState& s) { return s.Value("minigame.tip_moving") == "0"; }));
    const auto parts = [](int held, int placed) {
        return [held, placed](const GameState& s) {
            return s.Value("mosaic.held") == std::to_string(held) && s.Value("mosaic.placed") == std::to_string(placed);
        };
    };
    ASSERT_TRUE(ClickUntil(mosaic::kStarts[0][0], mosaic::kStarts[0][1], "part 1 held", parts(1, 0)));
    MoveMouse(560, 660);
    const Screen held = Capture();
    crash::WriteShot(held, "mosaic_parts.ppm");
    ASSERT_TRUE(ClickUntil(mosaic::kPlaces[0][0], mosaic::kPlaces[0][1], "part 1 placed", parts(0, 1)));
    for (int n = 1; n < 4; ++n) {
        const std::string part = "part " + std::to_string(n + 1);
        ASSERT_TRUE(ClickUntil(mosaic::kStarts[n][0], mosaic::kStarts[n][1], part + " held", parts(1, n)));
        ASSERT_TRUE(ClickUntil(mosaic::kPlaces[n][0], mosaic::kPlaces[n][1], part + " placed", parts(0, n + 1)));
    }
    ASSERT_TRUE(Await("the win's prompt", [](const GameState& s) { return s.Value("minigame.win") == "3"; }));
    ASSERT_TRUE(ClickUntil(512, 700, "the tile stage", [](const GameState& s) { return s.Value("mosaic.stage") == "1"; }));
    ASSERT_TRUE(Await("the tile tip", [](const GameState& s) {
        return s.Value("mosaic.intro") == "0" && s.Value("minigame.tip") == "1" && s.Value("minigame.tip_moving") == "0";
    }));
    ASSERT_TRUE(ClickUntil(512, 700, "the tile tip closed", [](const GameState& s) { return s.Value("minigame.play") == "1"; }));
    ASSERT_TRUE(Await("the tile tip gone", [](const GameState& s) { return s.Value("minigame.tip_moving") == "0"; }));
    // Cell (0, 0) of the 5 by 4 grid of 110 by 100 tiles centred at (512, 410).
    ASSERT_TRUE(ClickUntil(292, 260, "a tile selected", [](const GameState& s) { return s.Value("mosaic.selected") == "1"; }));
    MoveMouse(900, 740);
    const Screen selected = Capture();
    crash::WriteShot(selected, "mosaic_tiles.ppm");
    const auto gold = [](uint32_t c) { return Red(c) > 200 && Green(c) > 170 && Blue(c) < 120; };
    EXPECT_GT(selected.Count(237, 210, 347, 310, gold), 200) << "the selection frame";
    KeepMilestone(selected, "06_mosaic_game");

    // The cell holding (0, 0)'s own tile, swapped with it, sends that tile home: it opens, its
    // veil gone, and stays open and locked while another tile is selected. The tile sent the
    // other way keeps its veil.
    GameState grid;
    ASSERT_TRUE(Await("the grid", [](const GameState& s) { return !s.Value("mosaic.first_tile").empty(); }, &grid));
    const int first = std::atoi(grid.Value("mosaic.first_tile").c_str());
    ASSERT_GT(first, 0) << "no tile starts home";
    ASSERT_EQ(grid.Value("mosaic.home"), "0");
    const Screen before = Capture();
    ASSERT_TRUE(ClickUntil(mosaic::CellX(first), mosaic::CellY(first), "the swap with cell " + std::to_string(first),
                           [](const GameState& s) { return s.Value("mosaic.selected") == "0"; }));
    // The shuffle may have swapped two tiles for each other: then the one sent the other way
    // comes home too.
    GameState swapped;
    ASSERT_TRUE(Await("the first tile home", [](const GameState& s) {
        return s.Value("mosaic.flying") == "0" && s.Value("mosaic.home") != "0" && s.Value("mosaic.first_tile") == "0";
    }, &swapped));
    const bool both_home = swapped.Value("mosaic.home") == "2";
    EXPECT_TRUE(both_home || swapped.Value("mosaic.home") == "1") << swapped.body;
    const int other = first == mosaic::kCells - 1 ? 1 : first + 1;
    ASSERT_TRUE(ClickUntil(mosaic::CellX(other), mosaic::CellY(other), "another tile selected",
                           [](const GameState& s) { return s.Value("mosaic.selected") == "1"; }));
    MoveMouse(900, 740);
    const auto home_changed = [&](const Screen& s) { return mosaic::Change(before, first, s, 0); };
    const Screen both = WaitFor([&](const Screen& s) { return home_changed(s) > 60; });
    crash::WriteShot(both, "mosaic_tile_opened.ppm");
    EXPECT_GT(home_changed(both), 60) << "the tile that came home shows its picture unveiled";
    if (!both_home) EXPECT_LT(mosaic::Change(before, 0, both, first), 20) << "the other keeps its veil";
    const int x0 = mosaic::CellX(other) - mosaic::kTileW / 2, y0 = mosaic::CellY(other) - mosaic::kTileH / 2;
    EXPECT_GT(both.Count(x0, y0, x0 + mosaic::kTileW, y0 + mosaic::kTileH, gold), 200) << "the selection frame";
}

// The castle level map from the main menu's Castle button: a new player meets the first hero
// on its cloud beside its window; with the branch open (as after the game's end) the pack of
// level buttons shows between its panels.
namespace castle {
constexpr int kCastleX = 170, kCastleY = 355;
bool Blue(uint32_t c) { return ::Blue(c) > 150 && Red(c) < 120; }
bool White(uint32_t c) { return Red(c) > 190 && Green(c) > 190 && ::Blue(c) > 210; }
bool Parchment(uint32_t c) { return Red(c) > 150 && Green(c) > 120 && Red(c) - ::Blue(c) > 30; }
bool Brown(uint32_t c) { return Red(c) > 30 && Red(c) < 110 && ::Blue(c) < 60 && Red(c) > ::Blue(c); }
}  // namespace castle

TEST_F(ScreenshotTest, TheCastleLevelMapShowsItsFirstHeroAndWithTheBranchOpenItsButtons) {
    ASSERT_NE(window_, 0u) << "no window";
    ASSERT_NO_FATAL_FAILURE(ReachMainMenu());
    ASSERT_TRUE(menu_route::Click(window_, castle::kCastleX, castle::kCastleY));
    ASSERT_TRUE(AwaitStep("castle_hero"));
    MoveMouse(1000, 20);
    const Screen hero = Capture();
    crash::WriteShot(hero, "castle_first_hero.ppm");
    EXPECT_GT(hero.Count(200, 420, 300, 520, castle::Blue), 2000) << "the messenger's robe";
    EXPECT_GT(hero.Count(150, 540, 350, 600, castle::White), 3000) << "the cloud";
    EXPECT_GT(hero.Count(500, 320, 760, 440, castle::Parchment), 10000) << "the hero's window";

    RestartWithProfile([](std::string& profile) {
        for (const auto& [from, to] : {std::pair<std::string, std::string>{"extra_num = 0;", "extra_num = 1;"},
                                       {"is_extra_first_time = 1;", "is_extra_first_time = 0;"},
                                       {"is_extra_start_time = 1;", "is_extra_start_time = 0;"},
                                       {"extra_levels = { 1,", "extra_levels = { 2,"},
                                       {"castle_coins = 0;", "castle_coins = 3;"},
                                       {"castle_coins_draw = 0;", "castle_coins_draw = 3;"}})
            profile.replace(profile.find(from), from.size(), to);
    });
    ASSERT_NE(window_, 0u) << "no window after the restart";
    ASSERT_NO_FATAL_FAILURE(ReachMainMenu());
    ASSERT_TRUE(menu_route::Click(window_, castle::kCastleX, castle::kCastleY));
    ASSERT_TRUE(AwaitStep("castle_map"));
    MoveMouse(1000, 20);
    const Screen map = WaitFor([](const Screen& s) { return s.Count(100, 130, 150, 580, castle::Parchment) > 15000; });
    crash::WriteShot(map, "castle_level_map.ppm");
    EXPECT_GT(map.Count(100, 130, 150, 580, castle::Parchment), 15000) << "the pack";
    EXPECT_GT(map.Count(170, 130, 250, 200, castle::Blue), 1500) << "the first button";
    EXPECT_GT(map.Count(160, 640, 860, 750, castle::Brown), 20000) << "the build panel";
}

// The castle itself: a player with six parts built and coins for the seventh views the castle
// (the parts stand on the rock in front of the trees), then builds: the choice's scroll shows
// the two variants of the second tower.
class CastleScreenshotTest : public ScreenshotTest {
protected:
    void BuiltCastle() {
        RestartWithProfile([](std::string& profile) {
            const std::string names = "castle_name = { \"\",\"\",\"\",\"\",\"\",\"\",";
            profile.replace(profile.find(names), names.size(),
                            "castle_name = { \"castle_wall_stone\",\"castle_gate_wood\",\"castle_tower_stone\","
                            "\"castle_keep_stone\",\"castle_bridge_wood\",\"castle_rampart_stone\",");
            for (const auto& [from, to] : {std::pair<std::string, std::string>{"extra_num = 0;", "extra_num = 11;"},
                                           {"is_extra_first_time = 1;", "is_extra_first_time = 0;"},
                                           {"is_extra_start_time = 1;", "is_extra_start_time = 0;"},
                                           {"castle_upgrade = 0;", "castle_upgrade = 6;"},
                                           {"castle_coins = 0;", "castle_coins = 60;"},
                                           {"castle_coins_draw = 0;", "castle_coins_draw = 60;"}})
                profile.replace(profile.find(from), from.size(), to);
        });
    }
    // The castle level map's view and build buttons, and the choice's second variant and ok.
    static constexpr int kViewX = 622, kViewY = 702, kBuildX = 312, kBuildY = 714;
};

TEST_F(CastleScreenshotTest, TheCastleShowsItsBuiltPartsAndTheChoiceOffersTwoVariants) {
    ASSERT_NE(window_, 0u) << "no window";
    BuiltCastle();
    ASSERT_NE(window_, 0u) << "no window after the restart";
    ASSERT_NO_FATAL_FAILURE(ReachMainMenu());
    ASSERT_TRUE(menu_route::Click(window_, castle::kCastleX, castle::kCastleY));
    ASSERT_TRUE(AwaitStep("castle_map"));
    ASSERT_TRUE(ClickUntil(kViewX, kViewY, "the castle's view", [](const GameState& s) { return s.step == "castle"; }));
    MoveMouse(1000, 740);
    // Grey stone of the wall, keep and tower; the brown timber of the gate; green ground.
    const auto stone = [](uint32_t c) {
        const int hi = std::max({Red(c), Green(c), Blue(c)}), lo = std::min({Red(c), Green(c), Blue(c)});
        return hi - lo < 25 && Red(c) > 110 && Red(c) < 215;
    };
    const auto timber = [](uint32_t c) { return Red(c) > 100 && Red(c) - Blue(c) > 60 && Green(c) < Red(c); };
    // The ground darkens towards the bottom edge: green by hue, not by a fixed margin.
    const auto grass = [](uint32_t c) { return Green(c) > 90 && Green(c) * 4 > Red(c) * 5 && Green(c) > Blue(c) * 3 / 2; };
    // The view fades in: wait for its full light, ground and keep both.
    const Screen view = WaitFor([&](const Screen& s) {
        return s.Count(390, 200, 630, 460, stone) > 25000 && s.Count(0, 620, 1024, 768, grass) > 60000;
    });
    crash::WriteShot(view, "castle_view.ppm");
    EXPECT_GT(view.Count(390, 200, 630, 460, stone), 25000) << "the keep";
    EXPECT_GT(view.Count(240, 320, 360, 570, stone), 12000) << "the tower";
    EXPECT_GT(view.Count(450, 400, 575, 560, timber), 5000) << "the wooden gate";
    EXPECT_GT(view.Count(0, 620, 1024, 768, grass), 60000) << "the ground";
    KeepMilestone(view, "08_castle");

    Press("Escape");
    ASSERT_TRUE(AwaitStep("castle_map"));
    ASSERT_TRUE(ClickUntil(kBuildX, kBuildY, "the choice", [](const GameState& s) { return s.step == "upgrade_choice"; }));
    MoveMouse(1000, 740);
    const auto parchment = castle::Parchment;
    // The scroll stands right of the smith, the variants' frames at x 525 and 755.
    const Screen choice = WaitFor([&](const Screen& s) { return s.Count(380, 190, 900, 550, parchment) > 60000; });
    crash::WriteShot(choice, "castle_choice.ppm");
    EXPECT_GT(choice.Count(380, 190, 900, 550, parchment), 60000) << "the scroll";
    // The first variant's golden mark, and the two icons in their frames.
    const auto gold = [](uint32_t c) { return Red(c) > 200 && Green(c) > 150 && Blue(c) < 100; };
    EXPECT_GT(choice.Count(450, 300, 600, 450, gold), 1500) << "the mark on the first variant";
    EXPECT_LT(choice.Count(680, 300, 830, 450, gold), 300) << "no mark on the second";
    EXPECT_GT(choice.Count(480, 320, 570, 430, stone), 800) << "the stone tower's icon";
    EXPECT_GT(choice.Count(710, 320, 800, 430, timber), 800) << "the wooden tower's icon";
}

namespace later_lands {

// A saved list of n values, those given first and zeros after.
std::string Values(const std::vector<int>& first, size_t n) {
    std::string row = "{ ";
    for (size_t i = 0; i < n; ++i) row += (i ? "," : "") + std::to_string(i < first.size() ? first[i] : 0);
    return row + " }";
}

// The profile's `key = ...;` replaced.
void Set(std::string& profile, const std::string& key, const std::string& value) {
    const size_t from = profile.find(key + " = {");
    const size_t to = profile.find("};", from) + 2;
    profile.replace(from, to - from, key + " = " + value + ";");
}

// The profile's block `key = { ... };` with the chapter's row set and every other row zero.
void SetRows(std::string& profile, const std::string& key, size_t width, int chapter, const std::vector<int>& row) {
    std::string block = "{ \n";
    for (int c = 0; c < 7; ++c) block += " " + Values(c == chapter ? row : std::vector<int>(), width) + ",\n";
    Set(profile, key, block + "}");
}

}  // namespace later_lands

// Each later chapter's map lies over its own land, restarted from a saved profile part way into
// the chapter: the sea of islands, the meadows and fields, the sky of cloud islands.
TEST_F(ScreenshotTest, EachLaterChaptersMapLiesOverItsLand) {
    const struct {
        const char* what;
        int chapter, level_common;
        std::vector<int> features;
        bool (*ground)(uint32_t);
        const char* shot;
    } cases[] = {
        {"the sea of islands", 4, 3, {3, 1, 0, 0},
         [](uint32_t c) { return Blue(c) > 100 && Blue(c) > Red(c) + 60; }, "land_f5.ppm"},
        {"the meadows and fields", 5, 2, {1, 0, 0},
         [](uint32_t c) { return Green(c) > 110 && Green(c) > Red(c) + 15 && Green(c) > Blue(c) + 40; }, "land_f6.ppm"},
        {"the sky of cloud islands", 6, 1, {1, 0, 0, 0},
         [](uint32_t c) { return Blue(c) > 200 && Red(c) > 110 && Blue(c) > Green(c); }, "land_f7.ppm"},
    };
    const char* shot_dir = std::getenv("QUORVANE_SHOT_DIR");
    const fs::path shots(shot_dir ? shot_dir : fs::temp_directory_path().string());
    for (const auto& c : cases) {
        RestartWithProfile([&c](std::string& profile) {
            const std::string chapter = "chapter = 0;", level = "level_common = 0;";
            profile.replace(profile.find(chapter), chapter.size(), "chapter = " + std::to_string(c.chapter) + ";");
            profile.replace(profile.find(level), level.size(), "level_common = " + std::to_string(c.level_common) + ";");
            later_lands::SetRows(profile, "feat_data", 20, c.chapter, c.features);
            std::vector<int> points(static_cast<size_t>(c.level_common + 2), 0);
            points[static_cast<size_t>(c.level_common)] = points[static_cast<size_t>(c.level_common + 1)] = 1;
            later_lands::SetRows(profile, "feat_lp", 50, c.chapter, points);
            std::vector<int> spots(7, 0);
            spots[static_cast<size_t>(c.chapter)] = c.level_common;
            later_lands::Set(profile, "feat_fm", later_lands::Values(spots, 7));
        });
        ASSERT_NE(window_, 0u) << c.what;
        const Screen map = ReachMap();
        map.Write(shots / c.shot);
        GameState state;
        EXPECT_TRUE(Await("the map's player figure", [](const GameState& s) { return s.step == "map" && s.has_figure; }, &state))
            << c.what;
        // Between the task row and the bottom panels, most of the picture is the land's ground.
        EXPECT_GT(map.Count(0, 150, 1024, 650, c.ground), 150000) << c.what;
    }
}
