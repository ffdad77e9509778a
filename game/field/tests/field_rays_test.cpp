// Lightning rays: the walk per direction, hit times over holes and passed cells, each class
// that stops a ray with its lightning and hit effect, locks and monoliths across a turn's
// rays, and the previews that light the cells a ray would strike.
#include "ray_fixture.h"

#include "vorn_scene.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

namespace {

using field_test::RayFixture;
namespace on_cell = field_test::on_cell;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

class FieldRaysTest : public RayFixture {};

// One direction with the lightning it shows and the cells it must strike, in walking order; the
// order matters because the hit time grows with the position in the list.
struct walk_case {
    int direction;
    const char* node;
    std::vector<field_pos> cells;
};

// From (7, 5), an odd column: diagonal rays change the row every second step.
const walk_case walk_cases[] = {
    {dir_u, "molniya_u", {{7, 4}, {7, 3}, {7, 2}, {7, 1}, {7, 0}}},
    {dir_d, "molniya_d", {{7, 6}, {7, 7}, {7, 8}, {7, 9}, {7, 10}}},
    {dir_u_r, "molniya_u_r", {{8, 5}, {9, 4}, {10, 4}, {11, 3}, {12, 3}, {13, 2}, {14, 2}, {15, 1}}},
    {dir_d_r, "molniya_d_r", {{8, 6}, {9, 6}, {10, 7}, {11, 7}, {12, 8}, {13, 8}, {14, 9}, {15, 9}}},
    {dir_d_l, "molniya_d_l", {{6, 6}, {5, 6}, {4, 7}, {3, 7}, {2, 8}, {1, 8}, {0, 9}}},
    {dir_u_l, "molniya_u_l", {{6, 5}, {5, 4}, {4, 4}, {3, 3}, {2, 3}, {1, 2}, {0, 2}}},
};

// Checks the plain walk with nothing in the way, in six directions: the times, the marks on each
// cell, that no other cell is touched, and the single lightning.
TEST_F(FieldRaysTest, ARayStrikesEveryCellToTheEdgeOneStepLaterEach) {
    for (const walk_case& w : walk_cases) {
        StartBoard();
        level_delayed_calls.Clear();
        Paint(7, 5, 30);
        // -1 means no hit is queued for the source. The ray then counts from 0, so the first cell
        // is struck at 150.
        board.element(7, 5).hit_times[0] = -1;
        board.field_ray(w.direction, 7, 5, 150, 0);
        int expected = 0;
        for (const field_pos& p : w.cells) {
            expected += 150;
            EXPECT_THAT(Times(p.column, p.row), ElementsAre(expected)) << w.node << " " << p.column << "," << p.row;
            EXPECT_EQ(board.cell(p.column, p.row).selected, 1) << w.node;
            EXPECT_EQ(board.cell(p.column, p.row).struck, 1) << w.node;
            EXPECT_EQ(board.cell(p.column, p.row).bonus_hit_flags[0], 1) << w.node << ": a bonus's hit breaks tiles";
        }
        // Counts over the whole board, so a stray cell off the line is caught, and so is a ray
        // that selects its own source.
        int struck = 0;
        for (const field_cell& c : board.cells) struck += c.selected;
        EXPECT_EQ(struck, static_cast<int>(w.cells.size())) << w.node << ": nothing off the line";
        // The turn's latest hit is that of the last cell: five cells upward give 750, the eight to
        // the upper right 1200.
        EXPECT_EQ(board.last_hit_time, expected) << w.node;
        EXPECT_EQ(board.element(7, 5).hit_times[0], -1) << w.node << ": the source's first slot is given back";
        EXPECT_THAT(Spawned(board.top_layer), ElementsAre(w.node)) << "one lightning to the edge";
        EXPECT_TRUE(level_delayed_calls.IsEmpty()) << w.node << ": no blocker, no hit effect";
        EXPECT_EQ(board.rays_active, 1) << w.node;
    }
}

// A column of cells above the source and the times its chips must get. Holes and kombos have no
// entry in chip_times.
struct timing_case {
    const char* what;
    // When the source itself is struck, in milliseconds; the ray's times are added to it.
    int source_time;
    // Rows 9 up to 4 of column 4 above the source at (4, 10): 'c' chip, 'h' hole, 'k' kombo.
    const char* cells;
    std::vector<int> chip_times;
};

// The step is 150. In "chhc" the first chip is struck at 150, the holes use up 300 and 450, and
// the last chip gets 600. In "ckc" the kombo uses nothing, so the second chip gets 300. From a
// source struck at 400, "chc" gives 550 and 850.
const timing_case timing_cases[] = {
    {"chips one step apart", 0, "ccc", {150, 300, 450}},
    {"a hole counts a step", 0, "chc", {150, 450}},
    {"two holes two steps", 0, "chhc", {150, 600}},
    {"a hole first", 0, "hc", {300}},
    {"a passed kombo counts none", 0, "ckc", {150, 300}},
    {"from the source's own hit", 400, "chc", {550, 850}},
};

TEST_F(FieldRaysTest, HolesAddAStepAndPassedCellsDoNot) {
    for (const timing_case& tc : timing_cases) {
        StartBoard();
        Paint(4, 10, 27);
        board.element(4, 10).hit_times[0] = tc.source_time;
        std::vector<int> chips;
        const std::string cells = tc.cells;
        for (size_t i = 0; i < cells.size(); ++i) {
            // The string is read away from the source: its first letter is row 9, next to the
            // source, and each later one lies a row higher.
            const int row = 9 - static_cast<int>(i);
            if (cells[i] == 'h') Hole(4, row);
            if (cells[i] == 'k') Paint(4, row, kind_kombo);
            if (cells[i] == 'c') chips.push_back(row);
        }
        // Whatever lies above the case's cells stays out of the check.
        for (int row = 9 - static_cast<int>(cells.size()); row >= 0; --row) Hole(4, row);
        board.field_ray_u(4, 10, 150, 0);
        std::vector<int> times;
        for (int row : chips) {
            const std::vector<int> t = Times(4, row);
            // A chip the ray missed is recorded as -1, so the list keeps its length and the
            // mismatch shows which chip it was.
            times.push_back(t.empty() ? -1 : t.front());
        }
        EXPECT_THAT(times, ElementsAreArray(tc.chip_times)) << tc.what;
        // A source that had a time of its own keeps it; only a slot that was -1 is put back to -1.
        EXPECT_THAT(Times(4, 10), ElementsAre(tc.source_time)) << tc.what;
        for (size_t i = 0; i < cells.size(); ++i)
            if (cells[i] == 'k') {
                EXPECT_THAT(Times(4, 9 - static_cast<int>(i)), IsEmpty()) << tc.what;
            }
    }
}

// What a ray does at one cell. Three answers are needed because they vary on their own: a chest is
// hit and passed, a cloud is hit and stops the ray without being marked struck, a kombo is neither
// hit nor a stop.
struct stop_case {
    const char* what;
    // A plain function pointer, so the table can mix the helpers below with those of on_cell.
    void (*paint)(int column, int row);
    bool hit;
    bool stops;
    const char* effect;
    // Offset of the hit effect from the cell's y. Positive is lower on the screen, so 30 puts it
    // on the side an upward ray comes from, and the cloud's -30 on the far side.
    int effect_dy;
    bool struck;
};

void stone(int c, int r) { RayFixture::Paint(c, r, kind_stone); }
// The selected mark is what makes the stone one of this turn; the ray then passes it without a
// hit.
void chosen_stone(int c, int r) {
    RayFixture::Paint(c, r, kind_stone);
    board.cell(c, r).selected = 1;
}
void door(int c, int r) { RayFixture::Paint(c, r, kind_door); }
// Sets only the flag and leaves the chip that is already on the cell.
void black(int c, int r) { board.element(c, r).black = 1; }
void hiding(int c, int r) { board.element(c, r).hides_bonus = 1; }
void kombo(int c, int r) { RayFixture::Paint(c, r, kind_kombo); }
void chest(int c, int r) { RayFixture::Paint(c, r, kind_chest); }
// The monolith goes first and the kind is written directly, so both stay on the cell. The pair is
// passed, whereas the monolith alone stops the ray.
void gem_under_monolith(int c, int r) {
    on_cell::monolith(c, r);
    board.element(c, r).kind = kind_goal;
}

// A ray up from (5, 9) over a chip at (5, 8) to the case's cell at (5, 7).
const stop_case stop_cases[] = {
    {"a fresh stone", stone, true, true, "molniya_popala_u", 30, true},
    {"a stone of this turn is passed", chosen_stone, false, false, nullptr, 0, false},
    {"a cloud", on_cell::cloud, true, true, "molniya_popala_d", -30, false},
    {"a struck cloud lets it through", on_cell::struck_cloud, true, false, nullptr, 0, true},
    {"a monolith", on_cell::monolith, true, true, "molniya_popala_u", 30, false},
    {"a trigger cell's monolith", on_cell::trigger_monolith, true, true, "molniya_popala_u", 30, false},
    {"a door", door, true, true, "molniya_popala_u", 30, false},
    {"a black chip", black, true, true, "molniya_popala_u", 30, true},
    {"a chip hiding a bonus", hiding, true, true, "molniya_popala_u", 30, true},
    {"a port", on_cell::closed_port, true, true, "molniya_popala_u", 30, false},
    {"a lock with hits left", on_cell::lock_of_two, true, true, "molniya_popala_u", 30, true},
    {"a chest is struck and passed", chest, true, false, nullptr, 0, true},
    {"a kombo is passed", kombo, false, false, nullptr, 0, false},
    {"an element waiting for its trigger is passed", on_cell::waiting, false, false, nullptr, 0, false},
    {"a goal item under a monolith is passed", gem_under_monolith, false, false, nullptr, 0, false},
};

// The chip at (5, 8) takes the first step, so the case's cell is due at 300 and the one beyond it
// shows whether the ray went on.
TEST_F(FieldRaysTest, EachBlockerStopsTheRayWithALightningAndAHitEffect) {
    for (const stop_case& sc : stop_cases) {
        StartBoard();
        level_delayed_calls.Clear();
        Paint(5, 9, 27);
        board.element(5, 9).hit_times[0] = 0;
        sc.paint(5, 7);
        board.field_ray_u(5, 9, 150, 0);
        EXPECT_THAT(Times(5, 8), ElementsAre(150)) << sc.what;
        EXPECT_EQ(Times(5, 7).size(), sc.hit ? 1u : 0u) << sc.what;
        if (sc.hit) {
            EXPECT_EQ(Times(5, 7).front(), 300) << sc.what;
        }
        // Compared apart from the hit, since a cloud, a monolith, a door and a port queue a hit
        // but are not marked struck.
        EXPECT_EQ(board.cell(5, 7).struck, sc.struck ? 1 : 0) << sc.what;
        // Beyond a stop nothing is struck; a passed cell takes no step.
        EXPECT_EQ(Times(5, 6).empty(), sc.stops) << sc.what;
        if (!sc.stops) {
            // A cell that is hit and passed uses up its step, so the next one is due at 450; a
            // cell passed without a hit uses none, and the next one is due at 300.
            EXPECT_EQ(Times(5, 6).front(), sc.hit ? 450 : 300) << sc.what;
        }
        const field_cell& target = board.cell(5, 7);
        if (sc.stops) {
            EXPECT_THAT(Spawned(board.top_layer), ElementsAre("molniya_u")) << sc.what;
            ASSERT_EQ(level_delayed_calls.Size(), 1u) << sc.what;
            // 299 and then 2 more milliseconds bracket the hit at 300: the effect must be absent
            // just before it and present just after.
            Advance(299);
            EXPECT_THAT(Spawned(board.effect_layer), IsEmpty()) << sc.what << ": due with the hit";
            Advance(2);
            ASSERT_THAT(Spawned(board.effect_layer), ElementsAre(sc.effect)) << sc.what;
            const vorn_engine::NodePtr effect = Latest(board.effect_layer);
            EXPECT_EQ(effect->GetFx()->GetX(), target.x) << sc.what;
            EXPECT_EQ(effect->GetFx()->GetY(), target.y + sc.effect_dy) << sc.what;
        } else {
            EXPECT_TRUE(level_delayed_calls.IsEmpty()) << sc.what;
        }
    }
}

// The blockers count the rays of a turn and not the hits that have landed, as no time passes
// between the three rays here.
TEST_F(FieldRaysTest, TheCountersOfATurnLetTheThirdRayPassALockOfTwoAndAMonolithOfLevelOne) {
    struct blocker {
        const char* what;
        void (*paint)(int column, int row);
        // A pointer to member, because the lock and the monolith count in different fields of the
        // cell and the loop checks both alike.
        int field_cell::*counter;
    };
    const blocker blockers[] = {
        {"a lock of two hits", on_cell::lock_of_two, &field_cell::turn_counter_b},
        {"a monolith of level 1",
         [](int c, int r) {
             on_cell::monolith(c, r);
             board.cell(c, r).monolith_level = 1;
         },
         &field_cell::turn_counter_a},
    };
    for (const blocker& b : blockers) {
        StartBoard();
        Paint(5, 9, 27);
        b.paint(5, 7);
        // The first two rays are stopped and raise the counter to 1 and 2. The third finds it used
        // up, leaves it at 2 and goes on to (5, 6).
        const std::vector<int> expected_counters = {1, 2, 2};
        const std::vector<bool> passes = {false, false, true};
        for (int ray = 0; ray < 3; ++ray) {
            // The source's slots are cleared so that each ray starts from one time only: 0, 1000
            // and 2000.
            board.element(5, 9).hit_times.fill(-1);
            board.element(5, 9).hit_times[0] = 1000 * ray;
            board.field_ray_u(5, 9, 150, 0);
            EXPECT_EQ(board.cell(5, 7).*b.counter, expected_counters[ray]) << b.what << " ray " << ray;
            EXPECT_EQ(Times(5, 6).size(), passes[ray] ? 1u : 0u) << b.what << " ray " << ray;
        }
        // The ray that passes still queues its hit on the blocker, so the queued hits can
        // outnumber what the counter shows.
        EXPECT_EQ(Times(5, 7).size(), 3u) << b.what << ": every ray queues its hit";
        // Reads 1 after three rays at the monolith, and 0 for the lock.
        EXPECT_EQ(board.monolith_hits_pending, b.counter == &field_cell::turn_counter_a ? 1 : 0) << b.what;
    }
}

// The source is in the top row, so an upward ray has no cell to strike. That leaves only the
// lightning and its timing to check.
TEST_F(FieldRaysTest, TheLightningWaitsForTheSourcesHitThenRunsToTheEdge) {
    Paint(7, 0, 27);
    board.element(7, 0).hit_times[0] = 300;
    board.field_ray_u(7, 0, 150, 0);
    ASSERT_THAT(Spawned(board.top_layer), ElementsAre("molniya_u")) << "a ray of no cells still draws";
    EXPECT_EQ(board.element(7, 0).hit_times[0], 300);
    const vorn_engine::NodePtr bolt = Latest(board.top_layer);
    const float x = static_cast<float>(board.cell(7, 0).x), y = static_cast<float>(board.cell(7, 0).y);
    // Ten frames of 0.02 s make 200 ms, short of the 300; the next ten reach 400 ms, which leaves
    // about 100 ms of movement.
    RunFrames(10, 0.02f, [] { vorn_engine::SceneFrame(); });
    EXPECT_FLOAT_EQ(bolt->GetPosition().y, y) << "held for the source's 300 ms";
    RunFrames(10, 0.02f, [] { vorn_engine::SceneFrame(); });
    EXPECT_LT(bolt->GetPosition().y, y - 50) << "then it runs up";
    EXPECT_NEAR(bolt->GetPosition().x, x, 1.0f);
}

// The point lies 1000 away from the start, with angles growing clockwise on the screen because y
// points down: 270 is up and 30 is down to the right.
TEST_F(FieldRaysTest, ThePolarPointUsesTheShortDegreeFactor) {
    const vorn_engine::LuaVector up = field_polar_point(100, 200, 270);
    // The short factor overshoots 270 degrees slightly and shifts x by about 0.011. The tolerance
    // of 0.001 is tight enough to tell that from an exact factor, which would give 100.
    EXPECT_NEAR(up.x, 100.0f + 1000.0f * std::cos(270 * 0.017453333f), 1e-3);
    EXPECT_NEAR(up.y, -800.0f, 1e-2);
    const vorn_engine::LuaVector down_right = field_polar_point(0, 0, 30);
    EXPECT_NEAR(down_right.x, 866.03f, 0.01f);
    EXPECT_NEAR(down_right.y, 500.0f, 0.01f);
}

// The end point is either a place on the screen or a pair of negative numbers standing for a
// direction to the edge. A null node means that nothing may be drawn.
struct visual_case {
    const char* what;
    int x2, y2;
    const char* node;
};

// From (500, 400).
const visual_case visual_cases[] = {
    {"up", 500, 100, "molniya_u"},       {"up right", 600, 300, "molniya_u_r"},
    {"down right", 600, 500, "molniya_d_r"}, {"down", 500, 700, "molniya_d"},
    {"down left", 400, 500, "molniya_d_l"},  {"up left", 400, 300, "molniya_u_l"},
    {"level with it", 600, 400, nullptr},    {"edge sentinel u", -1, -2, "molniya_u"},
    {"edge sentinel d_l", -3, -3, "molniya_d_l"}, {"an unknown sentinel", -4, -2, nullptr},
};

TEST_F(FieldRaysTest, TheLightningNodeFollowsTheScreenDirectionOrTheEdgeSentinel) {
    for (const visual_case& vc : visual_cases) {
        // Cleared for each case, so a lightning left by the one before cannot be taken for this
        // one's.
        node_instance_remove_all(board.top_layer);
        board.field_ray_visual(500, 400, vc.x2, vc.y2, 0);
        if (vc.node)
            EXPECT_THAT(Spawned(board.top_layer), ElementsAre(vc.node)) << vc.what;
        else
            EXPECT_THAT(Spawned(board.top_layer), IsEmpty()) << vc.what;
    }
}

// The column from the source up: a lock at 8, a stone of this turn at 7, a hole at 6, a chip at 5
// and a cloud at 4, which ends the walk. Only 8, 5 and 4 are lit.
TEST_F(FieldRaysTest, APreviewLightsWhatTheRayWouldStrikeAndChangesNothingElse) {
    Paint(5, 9, 27);
    board.element(5, 9).hit_times[0] = -1;
    on_cell::lock_of_two(5, 8);
    chosen_stone(5, 7);
    Hole(5, 6);
    on_cell::cloud(5, 4);
    board.field_ray_u(5, 9, 150, 1);
    const std::vector<int> marked_rows = {8, 5, 4};
    for (int r = 0; r < field_rows; ++r) {
        const bool marked = std::find(marked_rows.begin(), marked_rows.end(), r) != marked_rows.end();
        EXPECT_EQ(board.cell(5, r).blast_marked, marked ? 1 : 0) << "row " << r << ": a lock does not stop a preview";
        EXPECT_THAT(Times(5, r), IsEmpty()) << r;
        // Row 7 is left out because chosen_stone selected it before the preview ran.
        if (r != 7) {
            EXPECT_EQ(board.cell(5, r).selected, 0) << r;
        }
    }
    // If a preview used up the turn's counters, the real ray after it would find the lock already
    // spent and pass it.
    EXPECT_EQ(board.cell(5, 8).turn_counter_b, 0);
    EXPECT_EQ(board.cell(5, 4).cloud_struck, 0);
    EXPECT_THAT(Spawned(board.top_layer), IsEmpty());
    EXPECT_TRUE(level_delayed_calls.IsEmpty());
    EXPECT_EQ(board.rays_active, 0);

    // The effect object itself is kept, so the comparisons below tell whether a call reused it or
    // started a new one.
    const vorn_engine::FxPtr lit = board.cell(5, 8).blast_mark_node->GetFx();
    board.field_ray_u(5, 9, 150, 1);
    EXPECT_EQ(board.cell(5, 8).blast_mark_node->GetFx(), lit) << "a lit cell is not lit again";
    // Mode 2 clears a preview. It starts a new effect on the node but leaves blast_marked at 1
    // when it returns, so the flag cannot be used to see that clearing has begun.
    board.field_ray_u(5, 9, 150, 2);
    EXPECT_NE(board.cell(5, 8).blast_mark_node->GetFx(), lit) << "clearing always starts at rest";
    EXPECT_EQ(board.cell(5, 8).blast_marked, 1);
}

// A bonus taken back out of the chain keeps no hit of its preview: struck later in the turn,
// it goes off when the ray reaches it.
TEST_F(FieldRaysTest, APreviewGivesTheSourcesFirstSlotBack) {
    Paint(5, 9, 27);
    board.element(5, 9).hit_times[0] = -1;
    // Both the lighting and the clearing call are tried, since each must leave the slot at -1.
    for (int mode : {1, 2}) {
        board.field_ray_u(5, 9, 150, mode);
        EXPECT_EQ(board.element(5, 9).hit_times[0], -1) << mode;
    }
    Paint(4, 10, 26);
    board.element(4, 10).hit_times[0] = 0;
    // Going right from the even column 4, the first step already changes the row, so the ray meets
    // (5, 9) first. A time left by the previews would appear in the list beside the 150.
    board.field_ray_u_r(4, 10, 150, 0);
    EXPECT_THAT(Times(5, 9), ElementsAre(150)) << "struck by the ray, its first hit is the ray's";
}

}  // namespace
