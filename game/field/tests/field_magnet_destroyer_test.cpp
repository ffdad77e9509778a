// The magnet and the destroyer set off by one chain: the destroyer aims at no chip already
// flying to the magnet, a mark whose element is gone is dropped unshot, the fall waits for
// both, and the board comes to rest with nothing left moving or marked.
#include "strike_fixture.h"

#include "level_chips.h"

namespace {

using field_test::StrikeFixture;

// A target's tremor loops until its shot, as in the game.
const char* const looping_tremor = R"(
    FX.Droj_ot_Geroya = { stopflags = 1, lifetime = 120, restarts = -1 }
)";

class FieldMagnetDestroyerTest : public StrikeFixture {
protected:
    std::string EngineTables() override { return StrikeFixture::EngineTables() + looping_tremor; }

    // A goal item over a chip of the chain's colour in column 3, two more chips of that colour
    // and one of another; the chain's magnet and destroyer handed over as the turn's end does.
    static void MagnetAndDestroyer() {
        Doors();
        Paint(3, 3, kind_goal);
        for (const field_pos& p : std::vector<field_pos>{{3, 4}, {6, 2}, {9, 4}}) Paint(p.column, p.row, 1);
        Paint(10, 8, 2);
        board.chain_skin = level_chips.skins[1];
        const field_cell& at = board.cell(8, 8);
        board.magnet_x = board.destroyer_x = at.x;
        board.magnet_y = board.destroyer_y = at.y;
        board.fly_away_pending = 1;
        board.blast_hits_state = 1;
        board.move_phase = 0;
        board.field_bonus_handover();
    }

    // Frames until the turn has ended and nothing moves, at most `limit`.
    void UntilAtRest(int limit) {
        for (int i = 0; i < limit && (board.move_phase != 3 || board.field_any_moving()); ++i) StrikeFrames(1);
    }

    static void ExpectAtRest() {
        EXPECT_EQ(board.move_phase, 3);
        EXPECT_FALSE(board.field_any_moving());
        EXPECT_EQ(board.fly_away_pending, 0);
        EXPECT_EQ(board.blast_hits_state, 0);
        EXPECT_TRUE(Attracted().empty()) << "no mark is left behind";
        for (int i = 0; i < field_places; ++i)
            if (board.cells[i].exists && board.elements[i].moving) ADD_FAILURE() << "cell " << i << " still moving";
    }
};

TEST_F(FieldMagnetDestroyerTest, TheDestroyerAimsAtNoChipFlyingToTheMagnetAndTheBoardComesToRest) {
    MagnetAndDestroyer();
    EXPECT_EQ(board.fly_away_count, 3);
    EXPECT_EQ(Attracted(), (std::vector<field_pos>{{10, 8}})) << "only the chip that stays is a target";
    UntilAtRest(600);
    ExpectAtRest();
    EXPECT_EQ(Sounds("g_h03_fire_expl"), 1) << "the target was struck";
    const field_element& goal = board.element(3, 4);
    EXPECT_EQ(board.cell(3, 4).holds_element, 1);
    EXPECT_EQ(goal.kind, kind_goal) << "the goal item fell into the pulled chip's cell";
    EXPECT_EQ(goal.moving, 0);
}

TEST_F(FieldMagnetDestroyerTest, AMarkWhoseElementIsGoneIsDroppedUnshotAndTheFallFollows) {
    MagnetAndDestroyer();
    // A ray of a struck bonus takes the target before its shot.
    field_cell& c = board.cell(10, 8);
    board.element(10, 8).present = 0;
    c.holds_element = 0;
    StrikeFrames(1);
    EXPECT_TRUE(Attracted().empty());
    UntilAtRest(600);
    ExpectAtRest();
    EXPECT_EQ(Sounds("g_h03_fire_fire"), 0) << "no shot at an empty cell";
}

}  // namespace
