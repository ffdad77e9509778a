// Bomb and bonus explosions: blast times and chain reactions with one task event per bomb or
// bonus, the mega bomb's second ring and its revisits, scatter directions, clouds, the rays of
// each lightning kind, the cells a blast passes over, what does not go off, and previews.
#include "ray_fixture.h"

#include <gmock/gmock.h>

namespace {

using field_test::RayFixture;
namespace on_cell = field_test::on_cell;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// The tests call field_bonus_explode either for the whole board, with column and row -1, or for a
// single cell. The last argument chooses the mode: 0 sets off what was struck, 1 lights a preview
// and 2 clears it. Hits are read back as times in ms, and Advance then runs the delayed calls that
// show the blasts.
class FieldExplodeTest : public RayFixture {
protected:
    // A bomb or bonus of the released chain, its first hit at `time`.
    static void Chained(int column, int row, int kind, int time = 0) {
        Paint(column, row, kind);
        // A bomb or bonus goes off only in a selected cell, and the times of its blast or rays are
        // counted from its first hit.
        board.cell(column, row).selected = 1;
        board.element(column, row).hit_times[0] = time;
    }
};

// The six neighbours of (7, 5), an odd column, in hex direction order.
const field_pos ring_of_7_5[hex_direction_count] = {{7, 4}, {8, 5}, {8, 6}, {7, 6}, {6, 6}, {6, 5}};

TEST_F(FieldExplodeTest, ABombStrikesItsRingAfterItsOwnHitAndSetsOffABombBesideIt) {
    // The hit at 40 gives the ring 40 + 2 = 42, so a time counted from zero instead of from the
    // bomb's hit would show up.
    Chained(7, 5, kind_bomb, 40);
    Paint(7, 4, kind_bomb);
    board.field_bonus_explode(-1, -1, 0);

    // Direction 0 is left out because (7, 4) holds the second bomb, which has a time of its own.
    for (int d = 1; d < hex_direction_count; ++d) {
        const field_pos p = ring_of_7_5[d];
        EXPECT_THAT(Times(p.column, p.row), ElementsAre(42)) << d;
        EXPECT_EQ(board.cell(p.column, p.row).selected, 1) << d;
        EXPECT_EQ(board.cell(p.column, p.row).scattered, 1) << d;
        EXPECT_EQ(board.cell(p.column, p.row).scatter_direction, d) << "thrown away from the bomb";
    }
    // A bomb struck by a blast gets 700 ms on top of the blast's time: 42 + 700.
    EXPECT_THAT(Times(7, 4), ElementsAre(742)) << "a struck bomb waits for its own flash";
    // The second bomb's ring, (7, 4) being odd: its hits come 2 ms after its own.
    for (const field_pos& p : std::vector<field_pos>{{7, 3}, {8, 4}, {6, 4}})
        EXPECT_THAT(Times(p.column, p.row), ElementsAre(744)) << p.column << "," << p.row;
    EXPECT_THAT(Times(8, 5), ElementsAre(42)) << "a chip scattered by the first blast is passed over";
    // The second bomb's ring comes at 742 + 2 = 744 and covers the first bomb as well, which adds
    // 700 again. The turn flag keeps the first bomb from going off a second time, so there are
    // only two task events.
    EXPECT_THAT(Times(7, 5), ElementsAre(40, 1444)) << "the first bomb, struck back, waits too";
    EXPECT_EQ(board.element(7, 5).turn_flag, 1);
    EXPECT_EQ(board.element(7, 4).turn_flag, 1);
    EXPECT_EQ(CallsStarting("task_progress_event(11, 1, 0)"), 2) << "one task event per bomb";
    EXPECT_EQ(board.rays_active, 1);
    EXPECT_EQ(board.chain_clock_ms, 0);

    Advance(39);
    EXPECT_THAT(Spawned(board.top_layer), IsEmpty());
    Advance(2);
    EXPECT_THAT(Spawned(board.top_layer), ElementsAre("vzriv_bomba")) << "the blast comes with the bomb's hit";
    EXPECT_EQ(Latest(board.top_layer)->GetFx()->GetX(), board.cell(7, 5).x);
    // The delayed calls now stand at 39 + 2 + 700 = 741 ms, one short of the second bomb's hit.
    // The next step reaches 743.
    Advance(700);
    EXPECT_EQ(Spawned(board.top_layer).size(), 1u);
    Advance(2);
    EXPECT_THAT(Spawned(board.top_layer), ElementsAre("vzriv_bomba", "vzriv_bomba"));
    EXPECT_EQ(Latest(board.top_layer)->GetFx()->GetY(), board.cell(7, 4).y);
    EXPECT_EQ(Sounds("g_bomb_expl"), 2);
}

TEST_F(FieldExplodeTest, TheMegaBombsSecondRingRevisitsMonolithsAndReachesTwoCellsOut) {
    Chained(7, 5, kind_mega_bomb);
    field_cell& monolith = board.cell(8, 5);
    monolith.monolith_level = 2;
    // With no element on the monolith there is nothing to scatter, so no visit closes the cell to
    // the next one and each adds a hit. The later test that keeps the chip counts a single hit
    // instead.
    monolith.holds_element = 0;
    board.element(8, 5).present = 0;
    // A direction is set beforehand so that the check below can tell a kept value from a newly
    // written one.
    board.cell(9, 5).scatter_direction = 4;
    board.field_bonus_explode(-1, -1, 0);

    EXPECT_EQ(monolith.turn_counter_a, 3) << "ring 1 and two ring-2 visits, one hit each";
    EXPECT_EQ(board.monolith_hits_pending, 1);
    EXPECT_THAT(Times(8, 5), ElementsAre(2)) << "a repeated visit queues no second hit";
    EXPECT_EQ(board.cell(9, 5).scattered, 1);
    EXPECT_EQ(board.cell(9, 5).scatter_direction, 4) << "level with the bomb: the direction it had";
    for (const field_pos& p : std::vector<field_pos>{{7, 3}, {9, 4}, {9, 6}, {7, 7}, {5, 6}, {5, 4}, {5, 5}})
        EXPECT_THAT(Times(p.column, p.row), ElementsAre(2)) << p.column << "," << p.row << ": two cells out";
    EXPECT_THAT(Times(7, 2), IsEmpty()) << "three cells out";
    for (const field_pos& p : ring_of_7_5)
        if (!(p == field_pos{8, 5})) {
            EXPECT_THAT(Times(p.column, p.row), ElementsAre(2)) << "a scattered chip once";
        }
    EXPECT_EQ(CallsStarting("task_progress_event(11, 1, 0)"), 1);
    Advance(1);
    EXPECT_THAT(Spawned(board.top_layer), ElementsAre("vzriv_megabomba"));
    EXPECT_EQ(Sounds("g_megabomb_expl"), 1);
}

TEST_F(FieldExplodeTest, AScatteredChipIsVisitedOnceEvenBesideAMonolith) {
    Chained(7, 5, kind_mega_bomb);
    // The chip stays on this monolith, unlike in the test above. Its scattering at the first visit
    // shuts out the two visits of the second ring, so the counter ends at 1 and not 3.
    board.cell(8, 5).monolith_level = 0;
    board.field_bonus_explode(-1, -1, 0);
    EXPECT_EQ(board.cell(8, 5).turn_counter_a, 1) << "its chip was scattered at the first visit";
}

// A struck cell gets one hit time and is selected. The monolith's hits are read from
// turn_counter_a and the lock's from turn_counter_b.
struct ring_cell_case {
    const char* what;
    void (*paint)(int column, int row);
    bool struck;
    bool cloud_struck;
    int monolith_hits;
    bool lock_counted;
};

// A monolith level of 0 is still a monolith, so a counter left at 0 proves that the cloud took the
// hit.
void cloud_on_monolith(int c, int r) {
    on_cell::cloud(c, r);
    board.cell(c, r).monolith_level = 0;
}
void trigger_element(int c, int r) { RayFixture::Paint(c, r, kind_trigger); }
void exit_port(int c, int r) { RayFixture::Paint(c, r, kind_port_exit); }
void numbered_key(int c, int r) {
    RayFixture::Paint(c, r, kind_key);
    board.element(c, r).key_number = 2;
}
void hole(int c, int r) { board.cell(c, r).exists = 0; }

// The cell above a bomb at (7, 5).
const ring_cell_case ring_cell_cases[] = {
    {"a cloud is struck, not its chip", on_cell::cloud, true, true, 0, false},
    {"a cloud keeps its monolith whole", cloud_on_monolith, true, true, 0, false},
    {"a lock counts a hit", on_cell::lock_of_two, true, false, 0, true},
    {"a trigger cell's monolith counts none", on_cell::trigger_monolith, true, false, 0, false},
    {"a trigger element is passed over", trigger_element, false, false, 0, false},
    {"a closed port too", on_cell::closed_port, false, false, 0, false},
    {"an exit port too", exit_port, false, false, 0, false},
    {"an element waiting for its trigger too", on_cell::waiting, false, false, 0, false},
    {"a numbered key is left out of the ring", numbered_key, false, false, 0, false},
    {"a hole too", hole, false, false, 0, false},
};

TEST_F(FieldExplodeTest, RingCellsByWhatIsOnThem) {
    for (const ring_cell_case& rc : ring_cell_cases) {
        // A new board for each case keeps the flags and counters of one cell setup out of the
        // next.
        StartBoard();
        Chained(7, 5, kind_bomb);
        rc.paint(7, 4);
        board.field_bonus_explode(-1, -1, 0);
        const field_cell& c = board.cell(7, 4);
        EXPECT_EQ(Times(7, 4).size(), rc.struck ? 1u : 0u) << rc.what;
        EXPECT_EQ(c.selected, rc.struck ? 1 : 0) << rc.what;
        EXPECT_EQ(c.cloud_struck, rc.cloud_struck ? 1 : 0) << rc.what;
        EXPECT_EQ(c.turn_counter_a, rc.monolith_hits) << rc.what;
        EXPECT_EQ(c.turn_counter_b, rc.lock_counted ? 1 : 0) << rc.what;
        if (rc.cloud_struck) {
            EXPECT_EQ(c.scattered, 0) << rc.what;
        }
        // The cell in the next direction must be hit in every case, so an excluded cell may be
        // skipped but must not end the walk round the ring.
        EXPECT_THAT(Times(8, 5), ElementsAre(2)) << rc.what << ": the rest of the ring still";
    }
}

// The rays are listed in the order in which their nodes appear, and the comparison keeps to that
// order. Kinds 26 to 28 fire one opposite pair each, 29 two pairs and 30 all three.
struct bonus_case {
    int kind;
    std::vector<std::string> rays;
};

const bonus_case bonus_cases[] = {
    {26, {"molniya_u_r", "molniya_d_l"}},
    {27, {"molniya_u", "molniya_d"}},
    {28, {"molniya_d_r", "molniya_u_l"}},
    {29, {"molniya_u_r", "molniya_d_r", "molniya_d_l", "molniya_u_l"}},
    {30, {"molniya_u", "molniya_u_r", "molniya_d_r", "molniya_d", "molniya_d_l", "molniya_u_l"}},
};

TEST_F(FieldExplodeTest, EachLightningKindFiresItsRaysOnceWithOneTaskEvent) {
    for (const bonus_case& bc : bonus_cases) {
        StartBoard();
        calls_.clear();
        Chained(7, 5, bc.kind);
        // Preparing the board may log calls of its own, so the log is emptied again just before
        // the explosion.
        calls_.clear();
        board.field_bonus_explode(-1, -1, 0);
        EXPECT_THAT(Spawned(board.top_layer), ElementsAreArray(bc.rays)) << bc.kind;
        EXPECT_EQ(CallsStarting("task_progress_event(18, 1, 0)"), 1) << bc.kind;
        EXPECT_EQ(board.element(7, 5).turn_flag, 1) << bc.kind;
        // The cell is still selected and its hit time still set, so it is the turn flag that stops
        // a second firing.
        board.field_bonus_explode(-1, -1, 0);
        EXPECT_EQ(Spawned(board.top_layer).size(), bc.rays.size()) << bc.kind << ": fired once in a turn";
        EXPECT_EQ(CallsStarting("task_progress_event(18, 1, 0)"), 1) << bc.kind;
    }
}

TEST_F(FieldExplodeTest, ABonusStruckByARayGoesOffFromItsOwnHit) {
    Chained(3, 2, 27);
    Paint(3, 5, 26);
    Paint(3, 8, kind_bomb);
    board.field_bonus_explode(-1, -1, 0);
    // A ray needs 150 ms for each cell. From row 2 to row 5 that is 3 * 150 = 450, and row 8 is
    // reached after 6 * 150 = 900.
    EXPECT_THAT(Times(3, 5), ElementsAre(450));
    EXPECT_EQ(board.element(3, 5).turn_flag, 1) << "found by the scan started again";
    // (3, 5) odd: its u_r ray's first cell is (4, 5).
    EXPECT_THAT(Times(4, 5), ElementsAre(600));
    EXPECT_THAT(Times(3, 8), ElementsAre(900)) << "the ray passes the bomb";
    // The ray reaches this cell at 7 * 150 = 1050, the bomb's ring at 900 + 2. A bomb struck by a
    // ray does not wait the 700 ms it waits after a blast. The hits stand in the order they were
    // queued, not by time.
    EXPECT_THAT(Times(3, 9), ElementsAre(1050, 902)) << "the ray, then the bomb's blast from its own hit";
    EXPECT_EQ(CallsStarting("task_progress_event(18, 1, 0)"), 2);
    EXPECT_EQ(CallsStarting("task_progress_event(11, 1, 0)"), 1);
}

// Each case takes a bomb or bonus that is ready to go off and breaks a single condition, so a
// failure names the check that is missing.
struct dud_case {
    const char* what;
    void (*paint)(int column, int row);
};

const dud_case dud_cases[] = {
    {"not struck", [](int c, int r) { board.cell(c, r).selected = 0; }},
    {"under a cloud", [](int c, int r) { board.cell(c, r).cloud = 1; }},
    {"locked", [](int c, int r) { board.cell(c, r).lock_hits = 1; }},
    {"hidden under a black chip", [](int c, int r) { board.element(c, r).hides_bonus = 1; }},
    {"already gone off", [](int c, int r) { board.element(c, r).turn_flag = 1; }},
    {"not on the cell any more", [](int c, int r) { board.cell(c, r).holds_element = 0; }},
};

TEST_F(FieldExplodeTest, ABombOrBonusThatIsNotFreeAndStruckStaysQuiet) {
    for (const dud_case& dc : dud_cases)
        for (int kind : {static_cast<int>(kind_bomb), 29}) {
            StartBoard();
            calls_.clear();
            Chained(7, 5, kind);
            dc.paint(7, 5);
            calls_.clear();
            board.field_bonus_explode(-1, -1, 0);
            // The log must be completely empty, which rules out a task event as well as any other
            // logged call.
            EXPECT_THAT(calls_, IsEmpty()) << dc.what << " " << kind;
            EXPECT_THAT(Times(7, 4), IsEmpty()) << dc.what << " " << kind;
            EXPECT_TRUE(level_delayed_calls.IsEmpty()) << dc.what << " " << kind;
            EXPECT_EQ(board.rays_active, 0) << dc.what << " " << kind;
        }
}

TEST_F(FieldExplodeTest, APreviewLightsTheRingButNotTheBombAndReportsNothing) {
    // The casts give both entries the type int, since a braced list in a range-based for needs a
    // single element type.
    for (int kind : {static_cast<int>(kind_bomb), static_cast<int>(kind_mega_bomb)}) {
        StartBoard();
        calls_.clear();
        Chained(7, 5, kind);
        // The hit time is removed because a preview is asked for before the bomb has been struck.
        board.element(7, 5).hit_times[0] = -1;
        calls_.clear();
        board.field_bonus_explode(7, 5, 1);
        int lit = 0;
        for (const field_cell& c : board.cells) lit += c.blast_marked;
        // The marks are 0 or 1, so their sum counts the lit cells: 6 for a bomb, and 6 + 12 + 1 =
        // 19 for the mega bomb.
        EXPECT_EQ(lit, kind == kind_bomb ? 6 : 19) << kind << ": the ring, the mega bomb's two rings and itself";
        for (const field_pos& p : ring_of_7_5) {
            EXPECT_EQ(board.cell(p.column, p.row).blast_marked, 1) << kind;
        }
        EXPECT_EQ(board.cell(7, 5).blast_marked, kind == kind_mega_bomb ? 1 : 0) << kind;
        EXPECT_THAT(calls_, IsEmpty()) << kind;
        EXPECT_TRUE(level_delayed_calls.IsEmpty()) << kind;
        EXPECT_EQ(board.element(7, 5).turn_flag, 0) << kind;
        // A preview must leave no trace in the turn's data, or the ring would be destroyed by
        // merely drawing a chain over the bomb.
        for (const field_pos& p : ring_of_7_5) {
            EXPECT_THAT(Times(p.column, p.row), IsEmpty()) << kind;
            EXPECT_EQ(board.cell(p.column, p.row).selected, 0) << kind;
        }
        // The effect object is kept for comparison: the same pointer after a second preview means
        // the light was not started again, and another one after mode 2 means it was replaced.
        const vorn_engine::FxPtr lit_fx = board.cell(7, 4).blast_mark_node->GetFx();
        board.field_bonus_explode(7, 5, 1);
        EXPECT_EQ(board.cell(7, 4).blast_mark_node->GetFx(), lit_fx) << "lit once";
        board.field_bonus_explode(7, 5, 2);
        EXPECT_NE(board.cell(7, 4).blast_mark_node->GetFx(), lit_fx) << "cleared to rest";
    }
}

TEST_F(FieldExplodeTest, AWholeBoardCallWithoutAStruckBonusChangesNothing) {
    // Both are painted without being selected, so the scan of the whole board meets them and has
    // to pass them by.
    Paint(7, 5, kind_bomb);
    Paint(3, 3, 30);
    calls_.clear();
    board.field_bonus_explode(-1, -1, 0);
    EXPECT_THAT(calls_, IsEmpty());
    EXPECT_TRUE(level_delayed_calls.IsEmpty());
    for (int i = 0; i < field_places; ++i) {
        EXPECT_EQ(board.cells[i].selected, 0) << i;
        // The cells are stored column by column, so the index divided by the number of rows is the
        // column and the remainder is the row.
        EXPECT_THAT(Times(i / field_rows, i % field_rows), IsEmpty()) << i;
    }
}

// The whole turn in the game: the chain is drawn over a bomb and released, the blast's hits
// come due on the chain clock, and its neighbours are gone before the fall.
TEST_F(FieldExplodeTest, AReleasedChainSetsOffItsBombAndItsRingIsDestroyed) {
    Paint(4, 3, 2);
    Paint(4, 4, kind_bomb);
    Paint(4, 5, 2);
    Paint(4, 6, 2);
    Drag({{4, 3}, {4, 4}, {4, 5}, {4, 6}});
    EXPECT_EQ(board.cell(3, 4).blast_marked, 1) << "the chained bomb shows its ring";
    Release();
    EXPECT_EQ(CallsStarting("task_progress_event(11, 1, 0)"), 1);
    EXPECT_EQ(board.cell(3, 4).blast_marked, 0) << "the light goes with the release";
    // The chain's own hits are at 0, so the ring's come at 2 ms and already fall within the
    // release's 20 ms frame.
    EXPECT_THAT(Times(3, 4), ElementsAre(2));
    EXPECT_EQ(board.element(3, 4).hit_flags[0], 1) << "resolved in the release's frame";
    EXPECT_EQ(board.element(3, 4).present, 0);
    EXPECT_EQ(board.rays_active, 1) << "the turn is busy while the blast's hits resolve";
    Frames(1);
    EXPECT_EQ(board.move_phase, 1) << "the fall is next";
    EXPECT_EQ(board.rays_active, 0);
    EXPECT_EQ(Sounds("g_bomb_expl"), 0) << "the chain's own bomb: its blast sound comes with its node";
    // Frames does not run the delayed calls, so the blast queued for the bomb's hit at 0 is still
    // waiting until Advance moves them.
    Advance(1);
    EXPECT_THAT(Spawned(board.top_layer), ElementsAre("vzriv_bomba"));
    EXPECT_EQ(Sounds("g_bomb_expl"), 1);
}

}  // namespace
