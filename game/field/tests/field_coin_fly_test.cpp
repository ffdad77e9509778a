// Coins flown onto the board: how many fly with five free chips kept, which chips they may
// target, where each starts above the screen, its delay, and its landing.
#include "arrival_fixture.h"

#include "level_services.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace field_test {
namespace {

// The tests call field_coin_fly directly on a prepared board and read the result from
// board.coin_flights, where an active entry holds the target cell and the flight's node id.
class FieldCoinFlyTest : public ArrivalFixture {
protected:
    void SetUp() override {
        ArrivalFixture::SetUp();
        Tables("g_interface.coin_fly_pause = { 300, 500 }");
    }

    void TearDown() override {
        // Each flying coin queues a delayed sound in this global queue, so a test that never plays
        // them would hand them to the next test.
        level_delayed_calls.Clear();
        ArrivalFixture::TearDown();
    }

    // Every cell a time bonus but `plain` chips of colour 0 at the start of row 5 onwards.
    static void OnlyPlain(int plain) {
        // Painting everything as a time bonus first leaves the plain chips as the sole targets.
        // With 16 columns, 12 chips fill columns 0 to 11 of row 5, and 96 fill rows 5 to 10.
        for (int col = 0; col < field_columns; ++col)
            for (int r = 0; r < field_rows; ++r) Paint(col, r, kind_time);
        for (int n = 0; n < plain; ++n) Paint(n % field_columns, 5 + n / field_columns, 0);
    }

    // The result follows the order of the flight slots, which the ordered comparison below relies
    // on.
    static std::vector<field_pos> Targets() {
        std::vector<field_pos> targets;
        for (const cell_node_entry& f : board.coin_flights)
            if (f.active) targets.push_back({f.column, f.row});
        return targets;
    }
};

// The expected number is the smaller of asked and free_chips - 5, and never below 0: 12 free and
// 10 asked give 7, while 3 free give 0.
struct bound_case {
    int free_chips, asked, flying;
};

TEST_F(FieldCoinFlyTest, FiveFreeChipsAlwaysStay) {
    const bound_case cases[] = {{12, 10, 7}, {12, 3, 3}, {6, 4, 1}, {5, 2, 0}, {3, 2, 0}, {20, 0, 0}};
    for (const bound_case& b : cases) {
        OnlyPlain(b.free_chips);
        board.coin_flights = {};
        board.chest_prizes_active = 0;
        board.field_coin_fly(0, 0, b.asked);
        EXPECT_EQ(static_cast<int>(Targets().size()), b.flying) << b.free_chips << " free, " << b.asked << " asked";
        EXPECT_EQ(board.chest_prizes_active, 1) << "also when nothing flies";
        EXPECT_EQ(board.coins_landing_pending, b.flying > 0);
        board.coins_landing_pending = 0;
        // The flights are dropped between cases instead of landing, so the marks they left on
        // their target chips are taken off by hand.
        for (const field_pos& p : Targets()) board.element(p.column, p.row).attracted = 0;
    }
    board.coin_flights = {};
}

TEST_F(FieldCoinFlyTest, CoinsSkipCloudedLockedBlackHiddenAndChosenChips) {
    OnlyPlain(12);
    // A cloud value of 0 is already a cloud. The clouded chip and the attracted one still count as
    // free, but neither is a candidate, so the bound is 9 - 5 = 4 and the first candidate is
    // column 5.
    board.cell(0, 5).cloud = 0;
    board.cell(1, 5).lock_hits = 2;
    board.element(2, 5).black = 1;
    board.element(3, 5).hides_bonus = 1;
    board.element(4, 5).attracted = 1;
    // Free: 12 - lock - black - hidden = 9, so four coins fly; each draw takes the first left.
    board.field_coin_fly(0, 0, 6);
    EXPECT_THAT(Targets(), ::testing::ElementsAre(field_pos{5, 5}, field_pos{6, 5}, field_pos{7, 5}, field_pos{8, 5}));
    for (const field_pos& p : Targets()) EXPECT_EQ(board.element(p.column, p.row).attracted, 1);
}

TEST_F(FieldCoinFlyTest, WithNoChipLeftTheRestAreNotSent) {
    OnlyPlain(12);
    // Seven clouded chips: only five are candidates.
    for (int col = 0; col < 7; ++col) board.cell(col, 5).cloud = 0;
    // Clouded chips count as free, so the bound is 12 - 5 = 7, and it is the list of candidates
    // that runs out first.
    board.field_coin_fly(0, 0, 7);
    EXPECT_EQ(Targets().size(), 5u);
}

TEST_F(FieldCoinFlyTest, EachCoinStartsAboveTheScreenOnASixtyDegreeLine) {
    OnlyPlain(16 * 6);
    answers_ = {{{300, 500}, 420}};
    for (int row : {5, 7, 10}) {
        board.coin_flights = {};
        for (int col = 0; col < field_columns; ++col)
            for (int r = 0; r < field_rows; ++r) board.element(col, r).attracted = r != row;
        board.field_coin_fly(0, 0, 1);
        const cell_node_entry& f = board.coin_flights[0];
        ASSERT_EQ(f.active, 1);
        const field_cell& c = board.cell(f.column, f.row);
        const vorn_engine::NodePtr node = Node(board.top_layer, f.node_id);
        ASSERT_TRUE(node && node->GetFx());
        // The angle 1.0472 is 60 degrees in radians. The start lies to the left of the target by
        // the height climbed, y + 100, divided by the tangent.
        EXPECT_NEAR(c.x - node->GetFx()->GetX(), (c.y + 100) / std::tan(1.0472), 0.5) << row;
        EXPECT_EQ(node->GetFx()->GetY(), -100) << row;
    }
    // A target at y = 200 starts about 173 pixels to its left.
    EXPECT_NEAR(300 / std::tan(1.0472), 173.2, 0.1);
}

TEST_F(FieldCoinFlyTest, TheDelayHoldsTheFlightAndItsSound) {
    OnlyPlain(16 * 6);
    // The random draw between 300 and 500 is answered with 420, which makes the delay known to the
    // millisecond.
    answers_ = {{{300, 500}, 420}};
    board.field_coin_fly(0, 0, 2);
    EXPECT_EQ(level_delayed_calls.Size(), 2u);
    // Each coin's sound waits for its delay.
    level_delayed_calls.Update(0.4f);
    EXPECT_EQ(level_delayed_calls.Size(), 2u);
    // The queue has now run 430 ms, just past the delay of 420.
    level_delayed_calls.Update(0.03f);
    EXPECT_TRUE(level_delayed_calls.IsEmpty());
    // Paused for 420 ms, the 100 ms flight is still under way after 400 ms.
    Frames(20);
    EXPECT_EQ(Targets().size(), 2u);
    EXPECT_EQ(board.coins_landing_pending, 1);
    // In all 28 frames of 20 ms make 560 ms, past the landing at 420 + 100 = 520.
    Frames(8);
    EXPECT_EQ(board.coins_landing_pending, 0);
    EXPECT_TRUE(Targets().empty());
}

TEST_F(FieldCoinFlyTest, ALandedCoinTurnsItsChipIntoACoin) {
    OnlyPlain(16 * 6);
    board.field_coin_fly(0, 0, 1);
    // This is a copy, because landing releases the slot while the cell and node id are still
    // needed below.
    const cell_node_entry f = board.coin_flights[0];
    Frames(1);
    EXPECT_EQ(board.element(f.column, f.row).kind, 0) << "still flying";
    // A flight node gone for any reason counts as landed.
    node_instance_remove(board.top_layer, f.node_id);
    Frames(1);
    const field_element& e = board.element(f.column, f.row);
    EXPECT_EQ(e.kind, kind_coin);
    EXPECT_EQ(e.chip_skin, -1);
    EXPECT_EQ(e.attracted, 0);
    EXPECT_EQ(Id(e.node), "moneta");
    EXPECT_EQ(Live(board.top_layer, "g_moneta_land"), 1);
    EXPECT_EQ(board.coins_landing_pending, 0);
    EXPECT_EQ(board.coin_flights[0].active, 0);
}

TEST_F(FieldCoinFlyTest, AHeroPowerHoldsCoinsUnlessItIsTheCoinPower) {
    OnlyPlain(16 * 6);
    board.fire_active = 1;
    board.fire_kind = 2;
    board.field_coin_fly(0, 0, 3);
    EXPECT_TRUE(Targets().empty());
    // The three coins held back above are lost, not saved up: this call ends with three targets,
    // not six.
    board.fire_kind = 7;
    board.field_coin_fly(0, 0, 3);
    EXPECT_EQ(Targets().size(), 3u);
    board.fire_active = 0;
    board.fire_kind = 0;
}

TEST_F(FieldCoinFlyTest, CoinsDropTheChainBeingDrawn) {
    OnlyPlain(16 * 6);
    // Two held positions over neighbouring cells build a chain of two without releasing it.
    HoldAt(board.cell(0, 5).x, board.cell(0, 5).y);
    HoldAt(board.cell(1, 5).x, board.cell(1, 5).y);
    ASSERT_EQ(board.chain_length, 2);
    board.field_coin_fly(0, 0, 1);
    EXPECT_EQ(board.chain_length, 0);
    Release();
}

TEST_F(FieldCoinFlyTest, AMonolithsCoinPrizeRainsCoinsInTheTurn) {
    OnlyPlain(16 * 6);
    field_cell& c = board.cell(8, 2);
    field_element& e = board.element(8, 2);
    c.holds_element = 0;
    e.present = 0;
    c.monolith_level = 0;
    c.turn_counter_a = 1;
    e.prize_chance = 1;
    e.prize_range = 1;
    // The nonzero entries are 12 to 14, the places where a chest keeps its coin prizes.
    e.chest_prize_values = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 3, 4};
    // The monolith's hit is written by hand here, so the flag that a blast would raise has to be
    // set as well.
    board.monolith_hits_pending = 1;
    Commit({});
    e.hit_times[0] = 0;
    Frames(1);
    EXPECT_EQ(Targets().size(), 3u);
}

}  // namespace
}  // namespace field_test
