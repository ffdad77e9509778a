// Every text a player meets reads and stays inside its panel: the real program under Xvfb is
// led screen by screen (a table: how each is reached, its panels), and on each panel the
// letters stand out from the panel's own fill inside it and none of them reaches its edge
// (PPM files in $QUORVANE_SHOT_DIR, else the temporary folder).
#include "menu_route.h"
#include "running_program.h"
#include "window_fixture.h"
#include "x11_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Box {
    int x0, y0, x1, y1;
};

int Lum(uint32_t c) { return (((c >> 16) & 0xFF) * 3 + ((c >> 8) & 0xFF) * 6 + (c & 0xFF)) / 10; }

// A panel of a screen: its plain fill, `margin_x` pixels of it left clear of letters along its
// sides and `margin_y` along its top and bottom (none where a text rolls through), and at least
// `least` letter pixels inside.
struct Panel {
    const char* what;
    Box box;
    int margin_x, margin_y;
    int least;
};

// How far a letter's brightness stands from the fill's: a text that reads.
constexpr int kContrast = 90;

struct PanelLook {
    int fill = 0, letters = 0, at_edge = 0, edge_area = 0;
};

PanelLook Look(const Shot& shot, Panel p) {
    // A box placed from a window near the screen's side is read where it shows.
    p.box = {std::max(p.box.x0, 0), std::max(p.box.y0, 0), std::min(p.box.x1, shot.width), std::min(p.box.y1, shot.height)};
    const Box in{p.box.x0 + p.margin_x, p.box.y0 + p.margin_y, p.box.x1 - p.margin_x, p.box.y1 - p.margin_y};
    const auto inside = [&in](int x, int y) { return x >= in.x0 && x < in.x1 && y >= in.y0 && y < in.y1; };
    std::vector<int> edge;
    for (int y = p.box.y0; y < p.box.y1; ++y)
        for (int x = p.box.x0; x < p.box.x1; ++x)
            if (!inside(x, y)) edge.push_back(Lum(shot.At(x, y)));
    PanelLook look;
    if (edge.empty()) return look;
    std::nth_element(edge.begin(), edge.begin() + edge.size() / 2, edge.end());
    look.fill = edge[edge.size() / 2];
    look.edge_area = static_cast<int>(edge.size());
    const auto letter = [&](int x, int y) { return std::abs(Lum(shot.At(x, y)) - look.fill) > kContrast; };
    for (int y = p.box.y0; y < p.box.y1; ++y)
        for (int x = p.box.x0; x < p.box.x1; ++x) (inside(x, y) ? look.letters : look.at_edge) += letter(x, y);
    return look;
}

bool Reads(const Shot& shot, const Panel& p) {
    const PanelLook look = Look(shot, p);
    return look.letters >= p.least && look.at_edge * 100 <= look.edge_area;
}

class TextScreensWindowTest;

// A screen of the table: how the test reaches it from the one before (or from the program's
// start on the saved player `profile` edits), and its panels.
struct TextScreen {
    const char* name;
    std::function<void(std::string&)> profile;
    std::function<::testing::AssertionResult(TextScreensWindowTest&)> reach;
    std::vector<Panel> panels;
    // What else the screen must show, given the state the program was in; none: nothing.
    std::function<void(const Shot&, const GameState&)> also;
    // Where the panels' boxes count from, given the state (a window placed by the game); none:
    // the screen's corner.
    std::function<Point(const GameState&)> origin = nullptr;
};

class TextScreensWindowTest : public WindowFixture {
protected:
    TextScreensWindowTest() : WindowFixture("text_screens") {}

    void TearDown() override {
        program_.reset();
        WindowFixture::TearDown();
    }

public:
    using WindowFixture::Await;
    using WindowFixture::AwaitFrames;
    using WindowFixture::AwaitStep;
    using WindowFixture::Key;
    using WindowFixture::UserFolder;
    using WindowFixture::window_;
    using WindowFixture::Xdo;

    // The program starts, on a saved player ("Ann", a new profile that `edit` changes) or, with
    // no edit, as for a new player.
    void Start(const std::function<void(std::string&)>& edit) {
        program_.reset();
        fs::remove(UserFolder() / kStateFile);
        if (edit) {
            std::ofstream(UserFolder() / "profile_list.lua")
                << "next_uin = 2;\nactive_num = 0;\nis_live = { 1,0,0,0,0,0 };\n"
                   "name = { \"Ann\",\"\",\"\",\"\",\"\",\"\" };\nslot = { 1,0,0,0,0,0 };\n";
            std::ifstream in(QUORVANE_SHELL_FIXTURES "/new_profile.lua", std::ios::binary);
            std::string profile((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            edit(profile);
            std::ofstream(UserFolder() / "profile_1.lua", std::ios::binary) << profile;
        }
        program_ = std::make_unique<RunningProgram>(program_exe_.c_str(), data_home_);
        window_ = AwaitProgramWindow(*program_, "Quorvane", UserFolder());
        Xdo("windowfocus --sync " + std::to_string(window_));
    }

    // Clicks at (x, y) until the game's state shows `ready`.
    ::testing::AssertionResult ClickUntil(int x, int y, const std::string& what,
                                          const std::function<bool(const GameState&)>& ready) const {
        return ActUntil(UserFolder() / kStateFile, [&] { menu_route::Click(window_, x, y); }, what, ready);
    }
    // Clicks the GUI element the state file names until `ready` holds.
    ::testing::AssertionResult ClickElementUntil(const std::string& name, const std::string& what,
                                                 const std::function<bool(const GameState&)>& ready) const {
        GameState s;
        if (!AwaitState(UserFolder() / kStateFile, "element " + name,
                        [&name](const GameState& st) { return st.elements.count(name) > 0 && st.Still(); }, &s))
            return ::testing::AssertionFailure() << "no element " << name;
        const Point at = s.elements.at(name);
        return ClickUntil(at.x, at.y, what, ready);
    }
    ::testing::AssertionResult ScreenStands(int screen) const {
        return Await("screen " + std::to_string(screen),
                     [screen](const GameState& s) { return s.ScreenOpen(screen) && s.Still(); });
    }
    // The main menu, reached as a player does (the route names a new player "Ann").
    ::testing::AssertionResult MainMenu() {
        if (!menu_route::ReachMainMenu(window_, 120000, false, UserFolder() / kStateFile))
            return ::testing::AssertionFailure() << "no main menu";
        return AwaitStep("main_menu");
    }
    // From the main menu to the map, and a click on the player figure to the level's start
    // window with its prompt.
    ::testing::AssertionResult LevelStartWindow() {
        if (auto menu = MainMenu(); !menu) return menu;
        if (auto map = ClickUntil(menu_route::kPlayX, menu_route::kPlayY, "the map",
                                  [](const GameState& s) { return s.step == "map" && s.has_figure; });
            !map)
            return map;
        AwaitFrames(kSettleFrames);
        GameState map;
        ReadState(UserFolder() / kStateFile, &map);
        if (auto start = ClickUntil(map.figure.x, map.figure.y, "the way to the level",
                                    [](const GameState& s) { return !s.Still() || s.ScreenOpen(kStartWindowScreen); });
            !start)
            return start;
        return Await("the start window's prompt", [](const GameState& s) { return s.Value("start_prompt") == "1" && s.Still(); });
    }
    // Through the logos and a new player's intro comic to the name window, once it stands.
    ::testing::AssertionResult NameWindow() const {
        if (auto named = Await("the name window", [this](const GameState& s) {
                if (s.step == "logos") Key("Return");
                if (s.step == "comics_close") Key("Escape");
                if (s.step == "comics") menu_route::Click(window_, 1000, 700);
                return s.step == "name";
            });
            !named)
            return named;
        return AwaitFrames(kSettleFrames);
    }
    // Draws the chain the state file offers, the button held from its first cell to its last.
    void DrawChain(const std::vector<Point>& chain) const {
        for (size_t i = 0; i < chain.size(); ++i) {
            Xdo(At(chain[i].x, chain[i].y));
            AwaitFrames(3);
            if (i == 0) {
                Xdo("mousedown 1");
                AwaitFrames(3);
            }
        }
        Xdo("mouseup 1");
        AwaitFrames(10);
    }
    // Types the name into the standing name window, held to the entry's limit.
    bool TypeName(const std::string& name) const {
        return Xdo("windowfocus --sync " + std::to_string(window_)) && Xdo("type --delay 40 " + name);
    }

    Shot Settled() const {
        EXPECT_TRUE(AwaitFrames(kSettleFrames));
        Xdo(At(1010, 760));
        EXPECT_TRUE(AwaitFrames(4));
        return Capture();
    }

    void Check(const TextScreen& screen) {
        if (screen.profile || !program_) Start(screen.profile);
        ASSERT_NE(window_, 0u) << "no window";
        ASSERT_TRUE(screen.reach(*this)) << screen.name;
        GameState state;
        ReadState(UserFolder() / kStateFile, &state);
        const Point origin = screen.origin ? screen.origin(state) : Point{0, 0};
        std::vector<Panel> panels = screen.panels;
        for (Panel& p : panels) p.box = {p.box.x0 + origin.x, p.box.y0 + origin.y, p.box.x1 + origin.x, p.box.y1 + origin.y};
        const auto all_read = [&panels](const Shot& s) {
            return std::all_of(panels.begin(), panels.end(), [&s](const Panel& p) { return Reads(s, p); });
        };
        const Shot shot = CaptureUntil(window_, all_read, 20);
        const char* dir = std::getenv("QUORVANE_SHOT_DIR");
        shot.Save(fs::path(dir ? dir : fs::temp_directory_path().string()) / (std::string(screen.name) + ".ppm"));
        ReadState(UserFolder() / kStateFile, &state);
        if (screen.also) screen.also(shot, state);
        for (const Panel& p : panels) {
            const PanelLook look = Look(shot, p);
            EXPECT_GE(look.letters, p.least) << screen.name << ": " << p.what << " reads (fill " << look.fill << ")";
            EXPECT_LE(look.at_edge * 100, look.edge_area)
                << screen.name << ": " << p.what << " stays off its edge (" << look.at_edge << " of " << look.edge_area << ")";
        }
    }

    static constexpr int kSettleFrames = 45;
    // Frames of the board at rest before the next chain: a tip queued by the last opens in one.
    static constexpr int kChainRestFrames = 5;
    static constexpr int kOptionsScreen = 5, kProfilesScreen = 9, kCreditsScreen = 12, kStartWindowScreen = 35,
                         kNewPlayerScreen = 48;

private:
    std::unique_ptr<RunningProgram> program_;
};

// A name wider than the entry takes: it stops at the entry's limit.
const char* const kLongName = "WWWWWWWWWWWWWWWWWWWWWWWW";

// A saved player at the first chapter's entry, tips on or off.
std::function<void(std::string&)> AtEntry(int entry, bool tips) {
    return [entry, tips](std::string& profile) {
        const std::string line = "level_common = 0;", tip_line = "is_show_tips = 1;";
        profile.replace(profile.find(line), line.size(), "level_common = " + std::to_string(entry) + ";");
        if (!tips) profile.replace(profile.find(tip_line), tip_line.size(), "is_show_tips = 0;");
    };
}

using Reach = std::function<::testing::AssertionResult(TextScreensWindowTest&)>;

// A new player's way, in one run of the program: the logos, the name window filled to its
// limit, that name on the main menu and in the players window, the same name again refused,
// the options and the credits.
const std::vector<TextScreen>& MenuScreens() {
    static const std::vector<TextScreen> screens = {
        {"logos", nullptr, [](TextScreensWindowTest& t) { return t.AwaitStep("logos"); },
         {{"the maker's name", {280, 470, 740, 535}, 10, 10, 2000}}, nullptr},
        {"name_long", nullptr,
         [](TextScreensWindowTest& t) {
             if (auto named = t.NameWindow(); !named) return named;
             return t.TypeName(kLongName) ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << "typing";
         },
         {{"the question", {290, 272, 734, 318}, 8, 8, 800}, {"the name in its entry", {356, 343, 668, 376}, 6, 6, 500}}, nullptr},
        {"menu_long_name", nullptr,
         [](TextScreensWindowTest& t) {
             t.Key("Return");
             return t.MainMenu();
         },
         {{"the player line", {384, 22, 690, 74}, 8, 8, 800}}, nullptr},
        {"profiles_long_name", nullptr,
         [](TextScreensWindowTest& t) {
             return t.ClickUntil(760, 48, "the players window",
                                 [](const GameState& s) { return s.ScreenOpen(TextScreensWindowTest::kProfilesScreen) && s.Still(); });
         },
         {{"the first slot's name", {250, 174, 474, 216}, 4, 4, 500}}, nullptr},
        {"name_taken", nullptr,
         [](TextScreensWindowTest& t) {
             // A window takes clicks, and its buttons stand where the state file puts them,
             // once it has come in.
             t.AwaitFrames(TextScreensWindowTest::kSettleFrames);
             if (auto add = t.ClickElementUntil("a9_add", "the new player's question",
                                                [](const GameState& s) { return s.ScreenOpen(TextScreensWindowTest::kNewPlayerScreen); });
                 !add)
                 return add;
             t.AwaitFrames(TextScreensWindowTest::kSettleFrames);
             // Yes starts the new player's story: the intro comic, then the name.
             if (auto yes = t.ClickElementUntil("a48_yes", "the new player's intro", [](const GameState& s) {
                     return !s.Still() || s.step.rfind("comics", 0) == 0;
                 });
                 !yes)
                 return yes;
             if (auto named = t.NameWindow(); !named) return named;
             t.TypeName(kLongName);
             t.Key("Return");
             return t.AwaitFrames(TextScreensWindowTest::kSettleFrames);
         },
         {{"the refusal", {290, 400, 734, 450}, 8, 8, 500}}, nullptr},
        {"options", nullptr,
         [](TextScreensWindowTest& t) {
             // A name one letter apart is taken; the new player's way goes on to the menu.
             t.Xdo("key BackSpace");
             t.TypeName("V");
             t.Key("Return");
             if (auto menu = t.MainMenu(); !menu) return menu;
             return t.ClickUntil(170, 565, "the options", [](const GameState& s) {
                 return s.ScreenOpen(TextScreensWindowTest::kOptionsScreen) && s.Still();
             });
         },
         {{"the title", {300, 205, 724, 262}, 6, 6, 500}, {"the sliders' names", {258, 280, 420, 368}, 6, 6, 500},
          {"the check boxes' words", {262, 388, 762, 482}, 6, 6, 2000}}, nullptr},
        {"credits", nullptr,
         [](TextScreensWindowTest& t) {
             if (auto credits = t.ClickUntil(422, 524, "the credits", [](const GameState& s) {
                     return s.ScreenOpen(TextScreensWindowTest::kCreditsScreen) && s.Still();
                 });
                 !credits)
                 return credits;
             return t.AwaitFrames(TextScreensWindowTest::kSettleFrames);
         },
         {{"the rolling credits", {236, 100, 788, 600}, 20, 0, 2000}}, nullptr},
    };
    return screens;
}

// Screens of a level and of the map, each from a saved player of its own.
const std::vector<TextScreen>& LevelScreens() {
    static const std::vector<TextScreen> screens = {
        {"start_window_tasks", AtEntry(1, false), [](TextScreensWindowTest& t) { return t.LevelStartWindow(); },
         {{"the scroll's page", {258, 166, 766, 594}, 14, 14, 8000}}, nullptr},
        {"level_tasks", nullptr,
         [](TextScreensWindowTest& t) {
             t.Key("Escape");
             return t.Await("the board at rest", [](const GameState& s) { return s.step == "chain"; });
         },
         // Each slot's words above its bar, beside its icon: the second level fills all four;
         // its third, "Collect 5 coins", is the shortest.
         {{"the first task", {70, 122, 214, 160}, 2, 2, 300},
          {"the second task", {70, 198, 214, 236}, 2, 2, 300},
          {"the third task", {70, 274, 214, 312}, 2, 2, 200},
          {"the fourth task", {70, 350, 214, 388}, 2, 2, 250}}, nullptr},
        {"first_level", AtEntry(0, true),
         [](TextScreensWindowTest& t) {
             if (auto start = t.LevelStartWindow(); !start) return start;
             t.Key("Escape");
             // The first level opens with the chain tip, pointing at nothing, a moment after its
             // board comes to rest.
             bool tip_seen = false;
             return t.Await("the board at rest after the chain tip", [&t, &tip_seen](const GameState& s) {
                 if (s.step == "tip" && s.Value("tip.arrows") == "0") {
                     tip_seen = true;
                     t.Key("Escape");
                 }
                 return tip_seen && s.step == "chain";
             });
         },
         // The task slot of the weapon parts holds three lines.
         {{"the three-line task", {70, 198, 214, 236}, 2, 2, 300}}, nullptr},
        {"tile_tip", nullptr,
         [](TextScreensWindowTest& t) {
             // The tile tip, two chains after the chain tip, points at a tile of the board; its
             // window stands beside the tile, on whichever side has room. A queued tip opens in a
             // frame of the board at rest with no chain under way: each chain waits until the
             // board has rested a few frames, or on a loaded machine, whose frames are slower than
             // the test's answer, the next chain began in the first of them every time.
             int resting_since = -1;
             return t.Await("the tile tip with its arrow", [&t, &resting_since](const GameState& s) {
                 if (s.step == "tip" && s.Value("tip.arrows") == "0") t.Key("Escape");
                 if (s.step != "chain" || s.chain.empty()) {
                     resting_since = -1;
                 } else if (resting_since < 0) {
                     resting_since = s.frame;
                 } else if (s.frame - resting_since >= TextScreensWindowTest::kChainRestFrames) {
                     t.DrawChain(s.chain);
                     resting_since = -1;
                 }
                 return s.step == "tip" && s.Value("tip.arrows") != "0";
             });
         },
         // Its words right of the mentor, from the window's centre.
         {{"the tip's words", {-101, -97, 221, 38}, 8, 8, 1500}},
         [](const Shot& shot, const GameState& state) {
             // The orange arrow points at the tile from beside the window.
             const int x = std::atoi(state.Value("tip.x").c_str()), y = std::atoi(state.Value("tip.y").c_str());
             int orange = 0;
             for (int py = std::max(0, y - 60); py < std::min(shot.height, y + 60); ++py)
                 for (int px = std::max(0, x - 60); px < std::min(shot.width, x + 60); ++px) {
                     const uint32_t c = shot.At(px, py);
                     const int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
                     orange += r > 220 && g > 60 && g < 150 && b < 90;
                 }
             EXPECT_GT(orange, 300) << "the tip's arrow at " << x << "," << y;
         },
         [](const GameState& state) {
             return Point{std::atoi(state.Value("tip.win_x").c_str()), std::atoi(state.Value("tip.win_y").c_str())};
         }},
        {"crash_tip", AtEntry(6, false),
         [](TextScreensWindowTest& t) {
             if (auto menu = t.MainMenu(); !menu) return menu;
             if (auto map = t.ClickUntil(menu_route::kPlayX, menu_route::kPlayY, "the map",
                                         [](const GameState& s) { return s.step == "map" && s.has_figure; });
                 !map)
                 return map;
             t.AwaitFrames(TextScreensWindowTest::kSettleFrames);
             GameState map;
             ReadState(t.UserFolder() / kStateFile, &map);
             return t.ClickUntil(map.figure.x, map.figure.y, "the crash tip", [](const GameState& s) {
                 return s.Still() && s.Value("minigame.tip") == "1" && s.Value("minigame.tip_moving") == "0";
             });
         },
         {{"the tip's words", {250, 262, 776, 510}, 10, 10, 4000}}, nullptr},
        {"hero",
         [](std::string& profile) {
             AtEntry(1, true)(profile);
             const std::string reel = "reel_name = \"\";";
             profile.replace(profile.find(reel), reel.size(), "reel_name = \"reel_1_weapon\";");
         },
         [](TextScreensWindowTest& t) {
             if (auto menu = t.MainMenu(); !menu) return menu;
             if (auto hero = t.ClickUntil(menu_route::kPlayX, menu_route::kPlayY, "the hero",
                                          [](const GameState& s) { return s.step == "hero"; });
                 !hero)
                 return hero;
             return t.AwaitFrames(TextScreensWindowTest::kSettleFrames);
         },
         {{"the hero's words", {296, 478, 726, 670}, 12, 12, 2000}},
         [](const Shot& shot, const GameState&) {
             // Hermes' red cloak under his face, above the panel.
             int cloak = 0;
             for (int y = 270; y < 425; ++y)
                 for (int x = 430; x < 595; ++x) {
                     const uint32_t c = shot.At(x, y);
                     cloak += ((c >> 16) & 0xFF) > 170 && ((c >> 8) & 0xFF) < 90 && (c & 0xFF) < 90;
                 }
             EXPECT_GT(cloak, 5000) << "the hero's picture";
         }},
    };
    return screens;
}

TEST_F(TextScreensWindowTest, ANewPlayersScreensShowEveryTextReadableInsideItsPanel) {
    for (const TextScreen& screen : MenuScreens()) {
        SCOPED_TRACE(screen.name);
        ASSERT_NO_FATAL_FAILURE(Check(screen));
    }
}

TEST_F(TextScreensWindowTest, ALevelsAndTheMapsScreensShowEveryTextReadableInsideItsPanel) {
    for (const TextScreen& screen : LevelScreens()) {
        SCOPED_TRACE(screen.name);
        ASSERT_NO_FATAL_FAILURE(Check(screen));
    }
}

}  // namespace
