// The debug state file a program playing the game from outside reads: what it says on each
// stage of the road, that its places are the game's own, and that it is written only when the
// game script names a plain file in the per-user folder.
#include "play_driver.h"

#include "debug_state.h"
#include "hit_zones.h"

#include <gmock/gmock.h>

#include <cmath>
#include <map>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

const int debug_state_road_frames = 60 * 240;

// The lines of the file whose first word is the key, each as its other words.
std::vector<std::vector<std::string>> lines_of(const std::string& text, const std::string& key) {
    std::vector<std::vector<std::string>> found;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string first;
        words >> first;
        if (first != key) continue;
        found.emplace_back();
        for (std::string w; words >> w;) found.back().push_back(w);
    }
    return found;
}

class DebugStateTest : public play_driver::PlayDriverFixture {
protected:
    void SetUp() override {
        PlayDriverFixture::SetUp();
        std::ofstream(root_ / "program" / "vorn_game.lua", std::ios::app) << "\ndebug.state_file = \"state.txt\"\n";
    }
};

// What the file holds on each stage a player passes, the first time the driver acts there.
struct stage_row {
    const char* driver_step;
    std::vector<const char*> holds;
};

const stage_row stage_rows[] = {
    {"logos", {"\nstep logos\n", "\ntransition 0\n", " 13\n"}},
    {"name", {"\nstep name\n"}},
    {"difficulty", {"\nstep difficulty\n", "\nelement a20_relax "}},
    {"reel", {"\nstep reel\n", "\nreel_action "}},
    {"menu_play", {"\nstep main_menu\n", "\nelement a2_play "}},
    {"figure", {"\nstep map\n", "\nfigure "}},
    {"start_window", {"\nstep start_window\n", "\nstart_prompt "}},
    {"chain", {"\nstep chain\n", "\nboard at_rest=1 tasks_done=0\n", "\ncell ", "\nchain "}},
    {"win_window", {"\nstep win_window\n"}},
    // Reached once the story reel after the win leaves the map's menu button to the player;
    // until then the window's close ends the game.
    {"exit_yes", {"\nstep exit_window\n", "\nelement a10_yes "}},
};

TEST_F(DebugStateTest, EachStageOfTheRoadIsWrittenWithTheGameOwnPlaces) {
    std::map<std::string, std::string> first_seen;
    int a2_play_x = 0, a2_play_y = 0;
    bool figure_in_spot = false;
    on_step_ = [&](const std::string& step) {
        const std::string text = ReadGameUserFile("state.txt");
        if (!first_seen.emplace(step, text).second) return;
        if (step == "menu_play") {
            const vorn_engine::Gui::ElementPtr play = gui_live_element("a2_play");
            ASSERT_TRUE(play);
            a2_play_x = static_cast<int>(std::lround(play->GetWorldData().x));
            a2_play_y = static_cast<int>(std::lround(play->GetWorldData().y));
        }
        if (step == "figure") {
            const auto figure = lines_of(text, "figure");
            ASSERT_EQ(figure.size(), 1u) << text;
            const vorn_engine::LuaVector at = land_layer.figure->GetPosition();
            figure_in_spot = intersect_test("map", "a33_level_spot", std::stoi(figure[0][0]), std::stoi(figure[0][1]),
                                            static_cast<int>(at.x), static_cast<int>(at.y));
        }
    };
    Drive(debug_state_road_frames);
    ASSERT_EQ(Run(debug_state_road_frames), 0);

    for (const stage_row& row : stage_rows) {
        SCOPED_TRACE(row.driver_step);
        if (std::string(row.driver_step) == "exit_yes" && !first_seen.count("exit_yes")) continue;
        ASSERT_EQ(first_seen.count(row.driver_step), 1u) << "the driver never took this step";
        const std::string& text = first_seen[row.driver_step];
        EXPECT_EQ(text.rfind("frame ", 0), 0u) << text;
        for (const char* part : row.holds) EXPECT_THAT(text, HasSubstr(part));
    }
    EXPECT_TRUE(figure_in_spot) << "the figure's point starts the level";

    // The play button where the game has it, with a rectangle around its centre.
    const auto elements = lines_of(first_seen["menu_play"], "element");
    const auto play = std::find_if(elements.begin(), elements.end(), [](const auto& e) { return e[0] == "a2_play"; });
    ASSERT_NE(play, elements.end());
    ASSERT_EQ(play->size(), 7u);
    const int x = std::stoi((*play)[1]), y = std::stoi((*play)[2]);
    EXPECT_EQ(x, a2_play_x);
    EXPECT_EQ(y, a2_play_y);
    EXPECT_TRUE(std::stoi((*play)[3]) < x && x < std::stoi((*play)[5]) && std::stoi((*play)[4]) < y &&
                y < std::stoi((*play)[6]))
        << "the centre lies in the rectangle";
}

// The chain offered is one a player may draw: at least three cells of the board, its chips
// all of one kind (bonuses may join them), each next to the one before.
TEST_F(DebugStateTest, TheChainOfferedRunsThroughNeighboursOfOneKind) {
    std::vector<std::string> boards;
    on_step_ = [&](const std::string& step) {
        if (step != "chain") return;
        boards.push_back(ReadGameUserFile("state.txt"));
        // Three boards tell enough; the rest of the road would only repeat them.
        if (boards.size() == 3) window_->SetFrameLimit(window_->FramesRun() + 1);
    };
    Drive(debug_state_road_frames);
    ASSERT_EQ(Run(debug_state_road_frames), 0);
    ASSERT_GE(boards.size(), 2u) << "the level took more than one chain";
    for (const std::string& text : boards) {
        std::map<std::pair<int, int>, int> kind_at;
        for (const auto& cell : lines_of(text, "cell"))
            kind_at[{std::stoi(cell[0]), std::stoi(cell[1])}] = std::stoi(cell[2]);
        EXPECT_GT(kind_at.size(), 50u) << "the board's cells";
        const auto chain = lines_of(text, "chain");
        ASSERT_EQ(chain.size(), 1u) << text;
        ASSERT_EQ(chain[0].size() % 2, 0u);
        ASSERT_GE(chain[0].size(), 6u) << "three cells at least";
        std::set<int> kinds;
        for (size_t i = 0; i < chain[0].size(); i += 2) {
            const std::pair<int, int> at{std::stoi(chain[0][i]), std::stoi(chain[0][i + 1])};
            ASSERT_EQ(kind_at.count(at), 1u) << "a cell of the board: " << at.first << "," << at.second;
            if (kind_at[at] <= kind_plain_last) kinds.insert(kind_at[at]);
            if (i == 0) continue;
            const double step = std::hypot(at.first - std::stod(chain[0][i - 2]), at.second - std::stod(chain[0][i - 1]));
            EXPECT_LT(step, 80.0) << "next to the cell before";
        }
        EXPECT_EQ(kinds.size(), 1u) << "chips of one kind";
    }
}

class DebugStateSettingTest : public shell_test::GameFixture {};

// Without the setting, or with a name that is no plain file name, nothing is written anywhere;
// a plain name is written in the per-user folder and kept current.
TEST_F(DebugStateSettingTest, OnlyAPlainFileNameInTheUserFolderIsWritten) {
    struct row {
        const char* setting;
        bool written, refused;
    };
    const row rows[] = {
        {"", false, false},
        {"debug.state_file = \"\"", false, false},
        {"debug.state_file = \"../escape.txt\"", false, true},
        {"debug.state_file = \"sub/state.txt\"", false, true},
        {"debug.state_file = \"/tmp/quorvane_state_escape.txt\"", false, true},
        {"debug.state_file = \".hidden\"", false, true},
        {"debug.state_file = \"state.txt\"", true, false},
    };
    const fs::path script = root_ / "program" / "vorn_game.lua";
    std::ifstream in(script);
    const std::string original((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto files_under = [](const fs::path& folder) {
        std::set<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file()) names.insert(fs::relative(entry.path(), folder).string());
        return names;
    };
    std::set<std::string> plain_run;
    for (const row& r : rows) {
        SCOPED_TRACE(r.setting);
        ResetBackend();
        fs::remove_all(root_ / "xdg");
        fs::create_directories(root_ / "xdg");
        std::ofstream(script, std::ios::trunc) << original << "\n" << r.setting << "\n";
        ASSERT_EQ(Run(120), 0);
        std::set<std::string> files = files_under(root_ / "xdg");
        if (plain_run.empty()) plain_run = files;
        const bool logged = std::any_of(window_->LogLines().begin(), window_->LogLines().end(),
                                        [](const std::string& l) { return l.find("no plain file name") != std::string::npos; });
        EXPECT_EQ(logged, r.refused);
        EXPECT_FALSE(fs::exists("/tmp/quorvane_state_escape.txt"));
        if (!r.written) {
            EXPECT_EQ(files, plain_run);
            continue;
        }
        const std::string state = ReadGameUserFile("state.txt");
        files.erase((GameUserFolder() / "state.txt").lexically_relative(root_ / "xdg").string());
        EXPECT_EQ(files, plain_run) << "the one file more, and no temporary left";
        const auto frame = lines_of(state, "frame");
        ASSERT_EQ(frame.size(), 1u) << state;
        EXPECT_GE(std::stoi(frame[0][0]), 100) << "rewritten while the logos stand unchanged";
        EXPECT_THAT(state, HasSubstr("\nstep logos\n"));
    }
}

}  // namespace
