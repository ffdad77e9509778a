// A black chip comes only on a chip with a colour: the level's node-less element (kind 0
// without a skin) is passed over, whether or not a chip is left to blacken.
#include "strike_fixture.h"

#include <vector>

namespace {

using field_test::StrikeFixture;

class FieldBlackChipsTest : public StrikeFixture {};

struct black_case {
    const char* what;
    bool with_chip;
};

const black_case black_cases[] = {
    {"the node-less element alone: no black chip", false},
    {"beside a chip: the chip turns black", true},
};

TEST_F(FieldBlackChipsTest, ANodeLessElementNeverTurnsBlack) {
    for (const black_case& b : black_cases) {
        Doors();
        field_element& e = board.element(4, 4);
        Paint(4, 4, 0);
        e.chip_skin = -1;
        e.node.reset();
        if (b.with_chip) Paint(6, 6, 1);
        board.field_blackchip_spawn();
        EXPECT_EQ(e.black, 0) << b.what;
        EXPECT_FALSE(e.node) << b.what;
        EXPECT_EQ(board.element(6, 6).black, b.with_chip ? 1 : 0) << b.what;
        board.element(6, 6).black = 0;
    }
}

}  // namespace
