// A turn's destruction: queued hits resolved when the chain clock reaches them, the chain's
// score with its index cap and multiplier, the coins a long chain leaves at its tail, tiles
// and locks under chains and under hits from outside, and the end of the phase.
#include "hero_panel.h"
#include "turn_fixture.h"

#include <gmock/gmock.h>

namespace {

using field_test::TurnFixture;
using ::testing::ElementsAre;

// Commit starts a turn's destruction straight from a list of cells, while Drag and Release go
// through the player's input. Queue adds a hit from outside the chain, and Frames then moves the
// chain clock.
class FieldDestroyTest : public TurnFixture {};

TEST_F(FieldDestroyTest, HitsAreResolvedWhenTheChainClockReachesThem) {
    const std::vector<field_pos> chain = Column(3, 2, 3, 1);
    Commit(chain);
    // The third argument is the hit slot and the fourth the time in ms, so this hit is recorded in
    // slot 1 and its flag is read back from hit_flags[1].
    Queue(8, 4, 1, 40);
    Queue(9, 4, 2, 100);
    // One row gives the state expected after one frame. Only phase 0 against any other phase is
    // compared, so a turn that has moved further on still passes.
    struct step {
        int clock;
        bool chain_gone, at_40_gone, at_100_gone;
        int phase;
    };
    // Frames of 20 ms: the chain at the first, the ray hits as the clock passes their times,
    // and the phase ends one frame after the last hit.
    const step steps[] = {{20, true, false, false, 0},  {40, true, true, false, 0}, {60, true, true, false, 0},
                          {80, true, true, false, 0},   {100, true, true, true, 0}, {120, true, true, true, 1}};
    for (const step& s : steps) {
        Frames(1);
        // Once the turn has reached phase 2 the remaining expectations about the destruction no
        // longer apply.
        if (board.move_phase == 2) break;
        EXPECT_EQ(board.chain_clock_ms, s.clock);
        EXPECT_EQ(!board.element(3, 3).present, s.chain_gone) << s.clock;
        EXPECT_EQ(!board.element(8, 4).present, s.at_40_gone) << s.clock;
        EXPECT_EQ(!board.element(9, 4).present, s.at_100_gone) << s.clock;
        EXPECT_EQ(board.move_phase == 0, s.phase == 0) << s.clock;
    }
    EXPECT_EQ(board.element(8, 4).hit_flags[1], 1);
    EXPECT_EQ(board.cell(8, 4).fall_open, 1) << "an emptied cell is open for the fall";
}

// The entry read is length + 1, held at 15: a chain of 14 reads entry 15, and so does one of 20.
// With the multiplier, a chain of 4 reads entry 5, and 500 * 3 = 1500.
struct score_case {
    const char* what;
    int length;
    int multiplier;
    int score;
};

// Entry n of score_chain is n * 100; a bonus adds 7, a tile 3, a lock 11, before the multiplier.
const score_case score_cases[] = {
    {"a chain of 3 reads entry 4", 3, 1, 400},
    {"a chain of 5 reads entry 6", 5, 1, 600},
    {"a chain of 13 reads entry 14", 13, 1, 1400},
    {"a chain of 14 reads entry 15", 14, 1, 1500},
    {"longer chains read entry 15 too", 20, 1, 1500},
    {"the multiplier scales it", 4, 3, 1500},
};

TEST_F(FieldDestroyTest, TheChainIsScoredOnceByItsLengthAndMultiplier) {
    for (const score_case& s : score_cases) {
        const std::vector<field_pos> chain = Snake(s.length, 2);
        Commit(chain, s.multiplier);
        // Clearing after Commit leaves just the calls made by the frame that resolves the chain.
        calls_.clear();
        Frames(1);
        const field_pos last = chain.back();
        // ElementsAre with a single matcher also demands that there is exactly one such call,
        // placed at the chain's last cell.
        EXPECT_THAT(CallsWith("res_panel_cell_event_noop"),
                    ElementsAre(At(("res_panel_cell_event_noop(5, " + std::to_string(s.score)).c_str(), last.column,
                                   last.row) +
                                ")"))
            << s.what;
        EXPECT_EQ(board.chain_score_pending, 0) << s.what;
        UntilWaiting();
        // The refill has changed these columns, so the first three get their colour pattern back
        // before the next case.
        for (int r = 0; r < field_rows; ++r)
            for (int col = 0; col < 3; ++col) Paint(col, r, (col + 2 * r) % 5);
    }
}

TEST_F(FieldDestroyTest, BonusesTilesAndLocksInTheChainAddToItsScore) {
    std::vector<field_pos> chain = Column(5, 2, 4, 0);
    Paint(5, 3, kind_lightning_first);
    board.cell(5, 4).tile_level = 1;
    // The lock sits on the chain's last cell, which is also where the score is shown. Two hits are
    // needed so that one is left after the chain's own.
    board.cell(5, 5).lock_hits = 2;
    Commit(chain, 2);
    Frames(1);
    EXPECT_EQ(CallsWith("res_panel_cell_event_noop(5, ")[0], At("res_panel_cell_event_noop(5, 1042", 5, 5) + ")")
        << "(500 + 7 + 3 + 11) * 2";
    EXPECT_EQ(board.element(5, 5).present, 1) << "a locked chip stays";
    EXPECT_EQ(board.cell(5, 5).lock_hits, 1) << "and loses one hit, not scored again";
}

// Counts the effect layer's nodes with this id. The slot's pointer is tested before GetId, so a
// used slot without a node counts as nothing.
int Flying(const std::string& id) {
    int n = 0;
    for (int i = 0; i < node_instance_slots; ++i)
        n += board.effect_layer.used[i] && board.effect_layer.nodes[i] && board.effect_layer.nodes[i]->GetId() == id;
    return n;
}

// The coins follow (length - 3) / 2 in whole numbers, held at 3: 6 gives 1, 7 gives 2, and 11
// would give 4 but stays at 3.
struct coin_case {
    int length;
    int coins;
};

const coin_case coin_cases[] = {{4, 0}, {5, 1}, {6, 1}, {7, 2}, {8, 2}, {9, 3}, {11, 3}};

TEST_F(FieldDestroyTest, ALongChainLeavesCoinsAtItsReleasedEnd) {
    for (const coin_case& k : coin_cases) {
        const std::vector<field_pos> chain = Column(4, 0, k.length, 3);
        Drag(chain);
        Release();
        int coins = 0;
        for (int m = 0; m < k.length; ++m) {
            const field_element& e = board.element(chain[m].column, chain[m].row);
            const bool coin = e.present && e.kind == kind_coin;
            coins += coin;
            // The coins fill the chain from its end backwards: for length 7 with two coins, these
            // are cells 5 and 6, counted from 0.
            EXPECT_EQ(coin, m >= k.length - k.coins) << k.length << " cell " << m;
        }
        EXPECT_EQ(coins, k.coins) << k.length;
        EXPECT_EQ(board.coin_step_done, k.length);
        UntilWaiting();
        for (int r = 0; r < field_rows; ++r) Paint(4, r, (4 + 2 * r) % 5);
    }
}

TEST_F(FieldDestroyTest, UnsuitableCellsStretchTheCoinWalkAndTheFirstLevelHasNone) {
    // The chain covers rows 1 to 7 and is worth two coins. With rows 7 and 6 unsuitable, the walk
    // goes on towards the start and places them in rows 5 and 4 without losing any.
    std::vector<field_pos> chain = Column(6, 1, 7, 2);
    Paint(6, 7, kind_time);
    board.cell(6, 6).lock_hits = 2;
    Commit(chain);
    Frames(1);
    EXPECT_NE(board.element(6, 7).kind, kind_coin) << "a time bonus takes no coin";
    EXPECT_NE(board.element(6, 6).kind, kind_coin) << "nor a locked cell";
    EXPECT_EQ(board.element(6, 5).kind, kind_coin);
    EXPECT_EQ(board.element(6, 4).kind, kind_coin);
    EXPECT_NE(board.element(6, 3).kind, kind_coin);
    UntilWaiting();

    // A fresh progress record puts the player on the first level, where nine chips, worth three
    // coins elsewhere, leave none.
    player_progress = player_progress_record();
    chain = Column(9, 0, 9, 1);
    Drag(chain);
    Release();
    for (const field_pos& p : chain) EXPECT_NE(board.element(p.column, p.row).kind, kind_coin) << p.row;
    EXPECT_EQ(Flying("rom_poyavl_moneta"), 2) << "only the first chain's coins show their ring";
}

TEST_F(FieldDestroyTest, DestroyedChipsFlyOutAndCountAsChipsUnlessAHeroTakesThem) {
    for (bool hero : {false, true}) {
        const std::vector<field_pos> chain = Column(2, 3, 3, 4);
        const int skin = board.element(2, 3).chip_skin;
        // The slot belongs to the chip's own skin, so the present flag alone decides whether the
        // hero takes the chips.
        hero_slot& slot = hero_panel.slots[0];
        slot = hero_slot();
        slot.present = hero;
        slot.chip = skin;
        slot.flychip = vorn_engine::GetNodeByName("empty");
        const std::string fly = "element_fly_0_" + std::to_string(skin);
        // Nodes from earlier flights may still be on the layer, so only the difference over this
        // chain is compared.
        const int flying_before = Flying(fly);
        Commit(chain);
        calls_.clear();
        Frames(1);
        // The task counts the chips in both cases; the hero changes only where they fly.
        EXPECT_EQ(Calls("task_progress_event(8, 1, " + std::to_string(skin) + ")"), 3) << hero;
        EXPECT_EQ(std::count(slot.flight.begin(), slot.flight.end(), true), hero ? 3 : 0) << hero;
        EXPECT_EQ(Flying(fly) - flying_before, hero ? 0 : 3) << hero;
        UntilWaiting();
        for (int r = 0; r < field_rows; ++r) Paint(2, r, (2 + 2 * r) % 5);
    }
    // The hero panel is global, so the slot set here must not stay for other tests.
    hero_panel = hero_panel_record();
}

// Each layer broken gives one effect and one task event, so events is level minus level_after. One
// hit breaks at most two layers: a tile of 3 drops to 1, and a tile of 1 gives a single event.
struct tile_case {
    const char* what;
    int level;
    bool in_chain;
    bool breaks_tile;
    int lock;
    int level_after;
    int events;
};

const tile_case tile_cases[] = {
    {"a chain chip on a tile of 2 takes both layers", 2, true, true, 0, 0, 2},
    {"a chain chip on a tile of 1 takes one", 1, true, true, 0, 0, 1},
    {"a bonus's ray destroying the chip takes two layers of three", 3, false, true, 0, 1, 2},
    {"a ray from no bonus leaves the tile", 2, false, false, 0, 2, 0},
    {"a locked tile is untouched", 2, true, true, 2, 2, 0},
};

TEST_F(FieldDestroyTest, TilesLoseLayersByChainAndByOtherHits) {
    for (const tile_case& t : tile_cases) {
        std::vector<field_pos> chain = Column(7, 3, 3, 2);
        board.cell(7, 4).tile_level = t.level;
        board.cell(7, 4).lock_hits = t.lock;
        if (t.in_chain) {
            Commit(chain);
        } else {
            // The tile's cell is left out of the chain here. A chain in column 1 starts the turn,
            // and the queued hit comes due at 20 ms, within the two frames run below.
            Commit(Column(1, 3, 3, 2));
            Queue(7, 4, 1, 20, t.breaks_tile);
        }
        calls_.clear();
        Frames(2);
        EXPECT_EQ(board.cell(7, 4).tile_level, t.level_after) << t.what;
        EXPECT_EQ(CallsStarting("collect_effects(4, 100"), t.events) << t.what;
        EXPECT_EQ(Calls("task_progress_event(1, 1, 0)"), t.events) << t.what;
        UntilWaiting();
        // Painting the columns again renews their elements, while the tile and the lock belong to
        // the cell and are cleared separately.
        board.cell(7, 4).tile_level = 0;
        board.cell(7, 4).lock_hits = 0;
        for (int r = 0; r < field_rows; ++r) {
            Paint(7, r, (7 + 2 * r) % 5);
            Paint(1, r, (1 + 2 * r) % 5);
        }
    }
}

// A time of 0 selects the chain's own hit, any other time a queued one. The scores field counts
// separate calls for the lock's 11 points.
struct lock_case {
    const char* what;
    int time;
    int scores;
};

const lock_case lock_cases[] = {
    {"the chain's own hit is scored with the chain", 0, 0},
    {"a hit from outside is scored", 40, 1},
};

TEST_F(FieldDestroyTest, LocksLoseAHitFromTheChainAndFromOutside) {
    for (const lock_case& l : lock_cases) {
        Paint(12, 5, 1);
        board.cell(12, 5).lock_hits = 3;
        // Without a chain nothing starts the turn, so the second branch sets phase 0 and clock 0
        // itself. Its hit at 40 ms then comes due in the second of the three frames.
        if (l.time == 0)
            Commit(Column(12, 4, 3, 1));
        else
            Queue(12, 5, 3, l.time), board.move_phase = 0, board.chain_clock_ms = 0;
        calls_.clear();
        Frames(3);
        EXPECT_EQ(board.cell(12, 5).lock_hits, 2) << l.what;
        EXPECT_EQ(board.element(12, 5).present, 1) << l.what << ": the locked chip stays";
        // A chain of three with a lock shows 400 + 11 = 411 at its own last cell, so this exact
        // text matches nothing but a lock scored by itself.
        EXPECT_EQ(Calls(At("res_panel_cell_event_noop(5, 11", 12, 5) + ")"), l.scores) << l.what;
        EXPECT_EQ(Id(board.cell(12, 5).lock_node), "zamok_1") << l.what;
        UntilWaiting();
        board.cell(12, 5).lock_hits = 0;
    }
}

TEST_F(FieldDestroyTest, TheEndOfDestructionHandsOverToTheFallOrTheMagnet) {
    Commit(Column(10, 2, 3, 0));
    Frames(2);
    // The phase may already have passed 1 after two frames, so only leaving phase 0 is required.
    EXPECT_GE(board.move_phase, 1);

    UntilWaiting();
    // The falls over, so that no landing element is taken for a magnet's flight.
    Frames(10);
    std::vector<field_pos> chain = Column(10, 2, 3, 0);
    Paint(10, 3, kind_magnet);
    // A destroy action far off.
    board.trigger_actions_pending = 1;
    board.trigger_mode = 2;
    board.element(15, 10).trigger_action_pending = 1;
    // The long delay keeps this action pending through all the frames of the test, until its flag
    // is cleared by hand.
    board.element(15, 10).action_delay_ms = 100000;
    Commit(chain);
    calls_.clear();
    Frames(2);
    EXPECT_EQ(board.fly_away_pending, 1) << "the magnet waits for the trigger actions";
    EXPECT_EQ(board.fly_away_count, 0);
    // Only the element's flag is cleared, so the next frame has to find out by itself that no
    // action is left.
    board.element(15, 10).trigger_action_pending = 0;
    Frames(1);
    EXPECT_TRUE(board.fly_away_count > 0 || board.fly_away_pending == 0) << "the last action over, the magnet flies";
    // A flight still waiting would otherwise stay on the board after the test.
    board.fly_away_pending = 0;
}

}  // namespace
