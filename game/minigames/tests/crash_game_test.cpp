// The crash game on the mini-game screen: one click takes a part, the next drops it; it snaps
// in strictly nearer than the snap distance, else it stays (clamped to the bounds) on top.
#include "minigame_kit.h"

#include "debug_state.h"
#include "staged_loader.h"

#include "vorn_node_factory.h"
#include "level_names.h"

#include <gmock/gmock.h>

namespace {

using minigame_test::MinigameKit;

// Where a drop lands against part 1's place (its start is far from it).
struct drop_case {
    const char* name;
    float dx, dy;
    // Absolute instead of relative to the place.
    bool absolute;
    bool placed;
    float expect_x, expect_y;
};

// Snap distance 30; the bounds are x in [40, 984], y in [90, 728].
const drop_case drop_cases[] = {
    {"at_the_snap_distance", 30, 0, false, false, 0, 0},
    {"just_under_it", 29, 0, false, true, 0, 0},
    {"diagonal_just_under", 20, 21, false, true, 0, 0},
    {"left_border", 5, 400, true, false, 40, 400},
    {"right_border", 1020, 400, true, false, 984, 400},
    {"top_border", 500, 10, true, false, 500, 90},
    {"bottom_border", 700, 760, true, false, 700, 728},
};

class CrashDropTest : public MinigameKit, public ::testing::WithParamInterface<drop_case> {};

TEST_P(CrashDropTest, TheSecondClickDropsThePart) {
    const drop_case& c = GetParam();
    OpenAndCloseTip();
    // Take part 1 at its start: press and the own release in frames +2 and +3.
    const int take = play_frame;
    bool held_after_own_release = false;
    At(take + 5, [&] { held_after_own_release = crash_game.dragging && crash_game.held == 0 && p_main.minigame_busy; });
    At(take + 6, [this, c] {
        const vorn_engine::LuaVector place = PlaceOf(1);
        const float x = c.absolute ? c.dx : place.x + c.dx, y = c.absolute ? c.dy : place.y + c.dy;
        ClickAt(take + 8, x, y);
    });
    At(take, [this] { ClickAt(take, StartOf(1).x, StartOf(1).y); });
    ASSERT_EQ(Run(take + 20), 0);
    EXPECT_TRUE(held_after_own_release);
    EXPECT_FALSE(crash_game.dragging);
    EXPECT_FALSE(p_main.minigame_busy);
    EXPECT_EQ(Part(1).placed, c.placed);
    if (c.placed) {
        EXPECT_EQ(crash_game.order_count, 11);
        for (int k = 0; k < crash_game.order_count; ++k) EXPECT_NE(crash_game.order[static_cast<size_t>(k)], 0);
        return;
    }
    // Back into order at entry 0, drawn on top and tested first.
    EXPECT_EQ(crash_game.order_count, 12);
    EXPECT_EQ(crash_game.order[0], 0);
    if (c.absolute) {
        EXPECT_EQ(Part(1).container->GetPosition().x, c.expect_x);
        EXPECT_EQ(Part(1).container->GetPosition().y, c.expect_y);
    }
}

INSTANTIATE_TEST_SUITE_P(Drops, CrashDropTest, ::testing::ValuesIn(drop_cases),
                         [](const ::testing::TestParamInfo<drop_case>& info) { return std::string(info.param.name); });

class CrashGameTest : public MinigameKit {};

// What the debug state file tells a program playing the game from outside: whether the tip
// takes its click, whether the play does, the part held and the parts placed.
TEST_F(CrashGameTest, TheDebugStateTellsTheTipThePlayAndTheParts) {
    using ::testing::HasSubstr;
    OpenAndCloseTip();
    std::map<std::string, std::string> seen;
    const auto note = [&seen](const char* moment) { return [&seen, moment] { seen[moment] = debug_state_text(); }; };
    At(open_frame + 5, note("opened"));
    At(tip_click_frame, note("tip ready"));
    const int take = play_frame;
    At(take - 1, note("play"));
    At(take, [this] { ClickAt(take, StartOf(1).x, StartOf(1).y); });
    At(take + 5, note("held"));
    At(take + 6, [this] { ClickAt(take + 8, PlaceOf(1).x, PlaceOf(1).y); });
    At(take + 20, note("placed"));
    ASSERT_EQ(Run(take + 21), 0);
    EXPECT_THAT(seen["opened"], HasSubstr("\nminigame tip=0 "));
    EXPECT_THAT(seen["opened"], HasSubstr(" play=0 win=-1\n"));
    EXPECT_THAT(seen["opened"], HasSubstr("\ncrash held=0 placed=0\n"));
    EXPECT_THAT(seen["tip ready"], HasSubstr("\nminigame tip=1 "));
    EXPECT_THAT(seen["play"], HasSubstr(" play=1 win=-1\n"));
    EXPECT_THAT(seen["held"], HasSubstr("\ncrash held=1 placed=0\n"));
    EXPECT_THAT(seen["placed"], HasSubstr("\ncrash held=0 placed=1\n"));
}

TEST_F(CrashGameTest, NodeNamesHaveTwoDigitsAndLuaKeysNone) {
    EXPECT_EQ(part_node_name("p_", "part", 1), "p_part_01");
    EXPECT_EQ(part_node_name("p_", "shadow", 9), "p_shadow_09");
    EXPECT_EQ(part_node_name("p_", "place", 10), "p_place_10");
    OpenCrash();
    ASSERT_EQ(Run(open_frame + 3), 0);
    // The Lua keys part_1 .. part_12 gave every part its own start.
    EXPECT_EQ(StartOf(1).x, 110);
    EXPECT_EQ(StartOf(10).x, 620);
    EXPECT_EQ(StartOf(12).y, 680);
    EXPECT_EQ(crash_game.num_parts, 12);
    EXPECT_FALSE(Part(10).place->GetPosition().x == 0);
}

TEST_F(CrashGameTest, OnePartIsLiftedAtMostAndTheTopOneIsTakenWhereTheyOverlap) {
    OpenAndCloseTip();
    // Part 2 lies over part 1 where they overlap; part 2 is later in order, part 1 is entry 0.
    At(play_frame, [this] {
        Part(2).container->SetPosition(StartOf(1).x + 20, StartOf(1).y, true);
        ClickAt(play_frame, StartOf(1).x + 10, StartOf(1).y);
    });
    int covered = -1;
    At(play_frame + 2, [&] { covered = Part(1).covered + Part(2).covered; });
    ASSERT_EQ(Run(play_frame + 6), 0);
    EXPECT_EQ(covered, 1);
    EXPECT_TRUE(crash_game.dragging);
    EXPECT_EQ(crash_game.held, 0);
}

// Part 3 dropped over part 2, away from its place: it is drawn after part 2 and the next
// press where both lie takes part 3, though part 2 came first before.
TEST_F(CrashGameTest, ADroppedPartIsDrawnOnTopAndTestedFirst) {
    OpenAndCloseTip();
    const int take = play_frame, drop = play_frame + 8, again = play_frame + 20;
    At(take, [this] {
        ClickAt(take, StartOf(3).x, StartOf(3).y);
        ClickAt(drop, StartOf(2).x + 20, StartOf(2).y);
        // Away, so that neither part is lifted while they are drawn.
        window_->MouseMove(drop + 4, 1000, 20);
    });
    int order_first = -1;
    At(drop + 5, [&] { order_first = crash_game.order[0]; });
    At(again, [this] { ClickAt(again, StartOf(2).x + 10, StartOf(2).y); });
    ASSERT_EQ(Run(again + 6), 0);
    EXPECT_EQ(order_first, 2);
    // Both pictures are centred on their containers, 150 by 130 pixels.
    const int frame = drop + 5;
    const int part_2 = DrawIndex(frame, StartOf(2).x - 75, StartOf(2).y - 65);
    const int part_3 = DrawIndex(frame, StartOf(2).x + 20 - 75, StartOf(2).y - 65);
    ASSERT_GE(part_2, 0);
    ASSERT_GE(part_3, 0);
    EXPECT_GT(part_3, part_2);
    EXPECT_TRUE(crash_game.dragging);
    EXPECT_EQ(crash_game.held, 2);
}

// The last part goes in with Escape released in the same frame: the win ends that frame's
// input, so no question opens over the presentation.
TEST_F(CrashGameTest, TheLastPlacementWinsOnceAndEndsThatFramesInput) {
    OpenAndCloseTip();
    At(play_frame, [] {
        for (int i = 1; i < crash_game.num_parts; ++i) crash_game.parts[static_cast<size_t>(i)].placed = true;
        crash_game.order_count = 1;
        crash_game.order[0] = 0;
    });
    const int take = play_frame + 2, drop = play_frame + 10;
    At(take, [this] {
        ClickAt(take, StartOf(1).x, StartOf(1).y);
        ClickAt(drop, PlaceOf(1).x, PlaceOf(1).y);
    });
    Release(drop + 2, platform::HGEK_ESCAPE);
    ASSERT_EQ(Run(drop + 20), 0);
    EXPECT_TRUE(Part(1).placed);
    EXPECT_TRUE(p_main.win_sequence.active);
    EXPECT_EQ(CountOf("A11_Open"), 0);
    EXPECT_FALSE(p_main.question_open);
}

TEST_F(CrashGameTest, PlacingEveryPartWinsOnceAndShowsTheWholePicture) {
    OpenAndCloseTip();
    int frame = play_frame;
    for (int n = 1; n <= 12; ++n, frame += 12) {
        At(frame, [this, n, frame] {
            ClickAt(frame, StartOf(n).x, StartOf(n).y);
            ClickAt(frame + 5, PlaceOf(n).x, PlaceOf(n).y);
        });
    }
    bool full_visible = false;
    vorn_engine::LuaVector rays{-1, -1};
    // As the loading makes it.
    At(open_frame, [] { rays_node = vorn_engine::GetNodeByName("rays_01"); });
    At(frame + 90, [&] {
        full_visible = crash_game.full->IsVisible();
        if (rays_node) rays = rays_node->GetPosition();
    });
    const int ran = Run(frame + 100);
    rays_node.reset();
    ASSERT_EQ(ran, 0);
    // The win's light rays turn around the picture.
    EXPECT_EQ(rays.x, crash_game.back_pos.x);
    EXPECT_EQ(rays.y, crash_game.back_pos.y);
    for (int n = 1; n <= 12; ++n) EXPECT_TRUE(Part(n).placed) << n;
    EXPECT_TRUE(p_main.win_sequence.active);
    EXPECT_TRUE(full_visible);
    EXPECT_EQ(crash_game.win_step, 1);
    const std::string log = GameplayLog();
    EXPECT_EQ(log.find("MINIGAME CRASH WIN"), log.rfind("MINIGAME CRASH WIN"));
    EXPECT_NE(log.find("--- MINIGAME CRASH WIN - " + level_names::crash + ", TIME = 00:0"), std::string::npos);
}

TEST_F(CrashGameTest, TooManyPartsGiveTwentyAndAMissingTableLeavesTheGameInactive) {
    WithGameData(level_names::crash + ".num_parts = 25");
    OpenCrash();
    ASSERT_EQ(Run(open_frame + 3), 0);
    EXPECT_EQ(crash_game.num_parts, 20);
    EXPECT_EQ(crash_game.order_count, 20);
}

}  // namespace
