// The mosaic's tile stage, from a player whose mark starts each chapter's mosaic there: the
// shuffle leaves no tile home under any draws, the last tile's trade, the longer wait of a
// direct start, hover, select, deselect and swap, the flight's speed and end, the solve, the
// one recorded win, and a mosaic left by Menu in the tile stage starting there when played again.
#include "mosaic_kit.h"

#include "map_screen.h"
#include "screen_table.h"
#include "transitions.h"

#include <gmock/gmock.h>

#include <random>
#include <set>

namespace {

using minigame_test::FramesOf;
using minigame_test::MosaicKit;
using minigame_test::mosaic_entries;
using minigame_test::mosaic_entry;

// The draws a shuffle case answers with, given the range [a, b).
struct shuffle_case {
    const char* name;
    std::function<int(int, int)> draw;
};

std::mt19937 shuffle_generator(69);

const shuffle_case shuffle_cases[] = {
    {"always_first", [](int a, int) { return a; }},
    {"always_last", [](int, int b) { return b - 1; }},
    {"middle", [](int a, int b) { return (a + b) / 2; }},
    {"seeded", [](int a, int b) { return std::uniform_int_distribution<int>(a, b - 1)(shuffle_generator); }},
    // Tile t to cell t + 1 while three cells or more are free, then to cell 0: the last tile
    // is left its own cell only.
    {"last_tile_cornered", [](int a, int b) { return b > 2 ? a + 1 : a; }},
};

struct shuffle_param {
    mosaic_entry entry;
    shuffle_case shuffle;
};

std::vector<shuffle_param> shuffle_params() {
    std::vector<shuffle_param> all;
    for (const mosaic_entry& e : mosaic_entries)
        for (const shuffle_case& s : shuffle_cases) all.push_back({e, s});
    return all;
}

class MosaicShuffleTest : public MosaicKit, public ::testing::WithParamInterface<shuffle_param> {};

TEST_P(MosaicShuffleTest, NoTileStartsHomeAndEveryTileLiesOnce) {
    const shuffle_param& p = GetParam();
    random_range_script = p.shuffle.draw;
    OpenMosaic(p.entry, 1);
    ASSERT_EQ(Run(open_frame + 3), 0);
    random_range_script.clear();
    ASSERT_EQ(mosaic_game.field_w, p.entry.cols);
    ASSERT_EQ(mosaic_game.field_h, p.entry.rows);
    std::set<std::pair<int, int>> tiles;
    for (int r = 0; r < p.entry.rows; ++r)
        for (int c = 0; c < p.entry.cols; ++c) {
            EXPECT_FALSE(Home(c, r)) << c << "," << r;
            tiles.insert({Cell(c, r).home_col, Cell(c, r).home_row});
            const vorn_engine::LuaVector face =
                mosaic_game.tiles[static_cast<size_t>(Cell(c, r).home_col)][static_cast<size_t>(Cell(c, r).home_row)]
                    .face->GetPosition();
            EXPECT_EQ(face.x, Cell(c, r).x);
            EXPECT_EQ(face.y, Cell(c, r).y);
        }
    EXPECT_EQ(tiles.size(), static_cast<size_t>(p.entry.cols * p.entry.rows));
    if (std::string(p.shuffle.name) != "last_tile_cornered") return;
    // The last tile traded with the tile of cell (3, 0), tile (2, 0).
    const int last_c = p.entry.cols - 1, last_r = p.entry.rows - 1;
    EXPECT_EQ(Cell(3, 0).home_col, last_c);
    EXPECT_EQ(Cell(3, 0).home_row, last_r);
    EXPECT_EQ(Cell(last_c, last_r).home_col, 2);
    EXPECT_EQ(Cell(last_c, last_r).home_row, 0);
}

INSTANTIATE_TEST_SUITE_P(Draws, MosaicShuffleTest, ::testing::ValuesIn(shuffle_params()),
                         [](const ::testing::TestParamInfo<shuffle_param>& info) {
                             return std::string(info.param.entry.label) + "_" + info.param.shuffle.name;
                         });

// L1 100, L2 500, K1 1, K2 2.5 (content/gamedata/minigames.lua).
TEST_F(MosaicShuffleTest, AFlightsSpeedFollowsItsDistanceBetweenTheBounds) {
    mosaic_game.pause_len[0] = 100;
    mosaic_game.pause_len[1] = 500;
    mosaic_game.pause_k[0] = 1;
    mosaic_game.pause_k[1] = 2.5;
    const std::pair<float, float> cases[] = {{0, 1}, {100, 1}, {101, 1.00375f}, {300, 1.75f}, {499, 2.49625f},
                                             {500, 2.5f}, {900, 2.5f}};
    for (const auto& [d, v] : cases) EXPECT_FLOAT_EQ(mosaic_fly_speed(d), v) << d;
}

class MosaicTilesTest : public MosaicKit, public ::testing::WithParamInterface<mosaic_entry> {
protected:
    // "always_first" pairs the tiles: cell (0, 0) holds tile (1, 0) and the other way round,
    // cell (2, 0) tile (3, 0) and back.
    void OpenPaired() {
        random_range_script = [](int a, int) { return a; };
        OpenMosaic(GetParam(), 1);
        At(open_frame + 1, [] { random_range_script.clear(); });
    }
    void ClickCell(int frame, int c, int r) {
        At(frame, [this, frame, c, r] { ClickAt(frame, Cell(c, r).x, Cell(c, r).y); });
    }
};

// A direct start waits 1500 ms before the stone rises, then 8500 ms; no click is taken until
// the panels return.
TEST_P(MosaicTilesTest, ADirectStartWaitsLongerAndTakesNoClickDuringTheIntro) {
    OpenPaired();
    int step_before = -1, step_after = -1;
    At(open_frame + FramesOf(1400), [&step_before] { step_before = mosaic_game.intro_step; });
    At(open_frame + FramesOf(1600), [&step_after] { step_after = mosaic_game.intro_step; });
    ClickCell(open_frame + 300, 0, 0);
    bool selected_in_intro = true;
    At(open_frame + 306, [&selected_in_intro] { selected_in_intro = mosaic_game.selected; });
    ASSERT_EQ(Run(direct_tiles_play_frame), 0);
    EXPECT_EQ(step_before, 0);
    EXPECT_EQ(step_after, 1);
    EXPECT_FALSE(selected_in_intro);
    EXPECT_FALSE(mosaic_game.intro);
    EXPECT_FALSE(p_main.minigame_busy);
    EXPECT_TRUE(p_main.panels_shown);
    EXPECT_EQ(mosaic_game.complete2->GetParent(), mosaic_game.back1.get()) << "the part stage's picture stands whole";
}

// Select, the same cell again deselects; select, a click outside deselects; select, a second
// cell swaps: both tiles come home, open and lock, and a locked cell takes no hover or click.
TEST_P(MosaicTilesTest, ClicksSelectDeselectAndSwapTilesHome) {
    OpenPaired();
    const int f = direct_tiles_play_frame;
    ClickCell(f, 0, 0);
    bool selected = false, hovered = false;
    At(f + 5, [&] {
        selected = mosaic_game.selected && mosaic_game.sel_col == 0 && mosaic_game.sel_row == 0;
        hovered = Cell(0, 0).hover;
    });
    ClickCell(f + 6, 0, 0);
    bool same_deselects = true;
    At(f + 11, [&] { same_deselects = !mosaic_game.selected && !mosaic_game.flying; });
    ClickCell(f + 12, 1, 0);
    At(f + 18, [this] { ClickAt(f + 18, 20, 740); });
    bool outside_deselects = false;
    At(f + 23, [&] { outside_deselects = !mosaic_game.selected; });
    ClickCell(f + 24, 0, 0);
    ClickCell(f + 30, 1, 0);
    bool flying = false, second_click_ignored = false;
    At(f + 34, [&] { flying = mosaic_game.flying; });
    // A click during the flight selects nothing.
    ClickCell(f + 34, 2, 0);
    At(f + 38, [&] { second_click_ignored = mosaic_game.flying && !mosaic_game.selected; });
    // Then a click on the home tile of cell (0, 0) selects nothing: the cell is locked.
    ClickCell(f + 120, 0, 0);
    ASSERT_EQ(Run(f + 126), 0);
    EXPECT_TRUE(selected);
    EXPECT_TRUE(hovered);
    EXPECT_TRUE(same_deselects);
    EXPECT_TRUE(outside_deselects);
    EXPECT_TRUE(flying);
    EXPECT_TRUE(second_click_ignored);
    EXPECT_FALSE(mosaic_game.flying);
    EXPECT_TRUE(Home(0, 0));
    EXPECT_TRUE(Home(1, 0));
    EXPECT_TRUE(Cell(0, 0).locked);
    EXPECT_TRUE(Cell(1, 0).locked);
    EXPECT_FALSE(Cell(0, 0).hover);
    EXPECT_TRUE(mosaic_game.tiles[0][0].open_face->IsVisible());
    EXPECT_FALSE(mosaic_game.selected);
    EXPECT_FALSE(p_main.win_sequence.active);
}

// The grid's corner by truncating divisions, and the centre of cell (c, r).
TEST_P(MosaicTilesTest, TheGridIsCentredOnTheBigPicture) {
    const mosaic_entry& e = GetParam();
    OpenMosaic(e, 1);
    ASSERT_EQ(Run(open_frame + 3), 0);
    const vorn_engine::LuaVector big = mosaic_game.big_centre;
    EXPECT_EQ(mosaic_game.grid_left, static_cast<int>(big.x) - e.tile_w * e.cols / 2);
    EXPECT_EQ(mosaic_game.grid_top, static_cast<int>(big.y) - e.tile_h * e.rows / 2);
    EXPECT_FLOAT_EQ(Cell(1, 2).x, big.x - e.cols * e.tile_w * 0.5f + e.tile_w * 1.5f);
    EXPECT_FLOAT_EQ(Cell(1, 2).y, big.y - e.rows * e.tile_h * 0.5f + e.tile_h * 2.5f);
}

// The solve in the tile stage wins the level once, the tiles as they are.
TEST_P(MosaicTilesTest, TheSolveInTheTileStageWinsTheLevelOnce) {
    OpenPaired();
    At(direct_tiles_play_frame, [] { minigame_solve(); });
    At(direct_tiles_play_frame + 2, [] { minigame_win(); });
    ASSERT_EQ(Run(direct_tiles_play_frame + 100), 0);
    EXPECT_TRUE(p_main.win_sequence.active);
    EXPECT_FALSE(Home(0, 0));
    EXPECT_EQ(player_progress.level_common, GetParam().index + 1);
    EXPECT_TRUE(mosaic_game.big->IsVisible());
    EXPECT_EQ(mosaic_game.win_step, 1);
}

// The part stage played to its win and its click into the tile stage; there Menu and the
// question's yes leave for the main menu, the mark kept. Its Play and the map's launch start
// the mosaic again in the tile stage.
TEST_P(MosaicTilesTest, LeftByMenuInTheTileStageItStartsThereWhenPlayedAgain) {
    const mosaic_entry& e = GetParam();
    OpenMosaic(e);
    int frame = parts_play_frame;
    for (int n = 1; n <= 4; ++n, frame += 12) At(frame, [this, frame, n] { CarryAt(frame, n, MPlace(n).x, MPlace(n).y); });
    // Each step acts once what it waits for shows, the screens' animations over; clicks land
    // three frames on.
    const auto click_element = [this](int f, const char* name) {
        const vorn_engine::Gui::ElementPtr element = gui_live_element(name);
        if (element) ClickAt(f, element->GetWorldData().x, element->GetWorldData().y);
        return element != nullptr;
    };
    // The frames in a row a step's screen has stood still; the steps come one after another.
    int still = 0;
    const auto still_for = [&still](bool holds, int frames) {
        still = holds ? still + 1 : 0;
        if (still < frames) return false;
        still = 0;
        return true;
    };
    int step = 0, tiles_at = -1, again_at = -1, mark_in_menu = -1, stage_again = -1, intro_step_again = -1;
    bool intro_again = false;
    std::string menu_log;
    EachFrameUntil(frame, frame + 3000, [&](int f) {
        switch (step) {
            case 0:
                if (p_main.win_sequence.step != 3) return false;
                ClickAt(f, 512, 700);
                break;
            case 1:
                if (mosaic_game.stage != mosaic_tile_stage || mosaic_game.intro || p_main.minigame_busy || p_main.tip_shown)
                    return false;
                tiles_at = f;
                if (!click_element(f, "p_menu")) return true;
                break;
            case 2:
                if (!still_for(p_main.question_open, 40) || !click_element(f, "a11_p_menu_yes")) return false;
                break;
            case 3:
                if (!still_for(screen_is_active(screen_main_menu) && !transition_busy(), 90)) return false;
                mark_in_menu = player_progress.mg_mosaic[static_cast<size_t>(e.mark)];
                menu_log = GameplayLog();
                if (!click_element(f, "a2_play")) return true;
                break;
            case 4:
                if (!still_for(screen_is_active(screen_map) && !transition_busy(), 90)) return false;
                // As the map's play button or a click on the player figure does.
                level_launch();
                break;
            default:
                if (!p_main.is_open) return false;
                again_at = f;
                stage_again = mosaic_game.stage;
                intro_again = mosaic_game.intro;
                intro_step_again = mosaic_game.intro_step;
                return true;
        }
        ++step;
        return false;
    });
    ASSERT_EQ(Run(frame + 3000), 0);
    ASSERT_GE(tiles_at, 0) << "the tile stage never took input; step " << step;
    ASSERT_GE(again_at, 0) << "the mosaic never opened again; step " << step;
    EXPECT_EQ(mark_in_menu, 1);
    EXPECT_THAT(menu_log, ::testing::HasSubstr("--- ABORT MINIGAME ---"));
    EXPECT_EQ(level_name, *e.level);
    EXPECT_EQ(stage_again, mosaic_tile_stage);
    EXPECT_TRUE(intro_again);
    EXPECT_EQ(intro_step_again, 0) << "the stone waits on a direct start";
    EXPECT_EQ(player_progress.level_common, e.index) << "leaving won nothing";
}

INSTANTIATE_TEST_SUITE_P(Entries, MosaicTilesTest, ::testing::ValuesIn(mosaic_entries),
                         [](const ::testing::TestParamInfo<mosaic_entry>& info) { return std::string(info.param.label); });

// The last swap brings every tile home: one win, recorded once.
TEST_F(MosaicShuffleTest, TheLastSwapWinsAndIsRecordedOnce) {
    random_range_script = [](int a, int) { return a; };
    OpenMosaic(mosaic_entries[0], 1);
    At(open_frame + 1, [] { random_range_script.clear(); });
    // All but cells (0, 0) and (1, 0) home and locked.
    At(direct_tiles_play_frame - 1, [] {
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 5; ++c) {
                if (r == 0 && c < 2) continue;
                mosaic_cell& cell = mosaic_game.cells[static_cast<size_t>(c)][static_cast<size_t>(r)];
                cell.home_col = c;
                cell.home_row = r;
                cell.locked = true;
            }
    });
    const int f = direct_tiles_play_frame;
    At(f, [this] {
        ClickAt(f, Cell(0, 0).x, Cell(0, 0).y);
        ClickAt(f + 6, Cell(1, 0).x, Cell(1, 0).y);
    });
    ASSERT_EQ(Run(f + 200), 0);
    EXPECT_TRUE(p_main.win_sequence.active);
    EXPECT_EQ(player_progress.level_common, 18);
    const std::string log = GameplayLog();
    EXPECT_EQ(log.find("MINIGAME CRASH WIN - " + level_names::mosaic_1), log.rfind("MINIGAME CRASH WIN - " + level_names::mosaic_1));
}

}  // namespace
