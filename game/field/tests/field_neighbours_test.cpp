// The neighbour rule: positions in hex direction order at corners, edges and both column
// parities, and what each filter mode removes.
#include "board_fixture.h"

#include <gmock/gmock.h>

#include <functional>

namespace {

using field_test::BoardFixture;

const field_pos none;

struct position_case {
    int column, row;
    std::array<field_pos, 6> expected;  // u, u_r, d_r, d, d_l, u_l
};

const position_case position_cases[] = {
    // An even corner: only d_r and d.
    {0, 0, {{none, none, {1, 0}, {0, 1}, none, none}}},
    // An odd corner at the bottom right: only u and u_l.
    {15, 10, {{{15, 9}, none, none, none, none, {14, 10}}}},
    // An odd column sits half a cell lower: its upper sides share the row.
    {1, 0, {{none, {2, 0}, {2, 1}, {1, 1}, {0, 1}, {0, 0}}}},
    // An even column in the middle.
    {4, 5, {{{4, 4}, {5, 4}, {5, 5}, {4, 6}, {3, 5}, {3, 4}}}},
    // An odd column in the middle.
    {5, 5, {{{5, 4}, {6, 5}, {6, 6}, {5, 6}, {4, 6}, {4, 5}}}},
    // The top right (odd) and bottom left (even) corners, and a left edge cell.
    {15, 0, {{none, none, none, {15, 1}, {14, 1}, {14, 0}}}},
    {0, 10, {{{0, 9}, {1, 9}, {1, 10}, none, none, none}}},
    {0, 4, {{{0, 3}, {1, 3}, {1, 4}, {0, 5}, none, none}}},
};

class FieldNeighboursTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        ASSERT_TRUE(Build());
        // Every existing cell holds a plain chip of colour 0.
        for (int i = 0; i < field_places; ++i) {
            board.cells[i].holds_element = 1;
            board.elements[i].kind = 0;
            board.elements[i].present = 1;
        }
    }
};

TEST_F(FieldNeighboursTest, PositionsAtCornersEdgesAndBothColumnParities) {
    for (const position_case& c : position_cases) {
        // Mode 5 filters nothing, mode 8 only missing cells: on a full board both give positions.
        for (int mode : {5, 8}) {
            board.field_neighbours(c.column, c.row, 0, mode);
            EXPECT_EQ(board.neighbours, c.expected) << c.column << "," << c.row << " mode " << mode;
            EXPECT_EQ(board.neighbours_by_mode[mode], c.expected);
        }
    }
}

TEST_F(FieldNeighboursTest, MissingPlacesAreRemovedInEveryModeButFiveAndNine) {
    board.cell(4, 4).exists = 0;
    for (int mode = 0; mode < neighbour_modes; ++mode) {
        board.field_neighbours(4, 5, 0, mode);
        const bool kept = board.neighbours[dir_u] == field_pos{4, 4};
        EXPECT_EQ(kept, mode == 5 || mode == 9) << "mode " << mode;
    }
}

// What lies on the neighbour u of (4, 5), the chain's kind and the modes that remove it.
struct filter_case {
    const char* what;
    std::function<void(field_cell&, field_element&)> put;
    int chain_kind;
    std::vector<int> removed_in;
};

const std::vector<filter_case> filter_cases = {
    {"a chip of the chain's colour", [](field_cell&, field_element&) {}, 0, {6}},
    {"a chip of another colour", [](field_cell&, field_element& e) { e.kind = 2; }, 0, {0, 1, 2, 6, 7}},
    {"a special element in a chip chain", [](field_cell&, field_element& e) { e.kind = 26; }, 0, {6, 7, 10}},
    {"a chip in a chain of a special kind", [](field_cell&, field_element&) {}, 26, {2, 6, 7}},
    {"an empty cell", [](field_cell& c, field_element&) { c.holds_element = 0; }, 0, {0, 1, 2, 6, 7, 10}},
    {"a goal item", [](field_cell&, field_element& e) { e.kind = 7; }, 0, {0, 1, 2, 6, 7, 10}},
    {"a stone", [](field_cell&, field_element& e) { e.kind = 8; }, 0, {0, 1, 2, 6, 7, 10}},
    {"a chest", [](field_cell&, field_element& e) { e.kind = 40; }, 0, {0, 1, 2, 6, 7, 10}},
    {"a key", [](field_cell&, field_element& e) { e.kind = 43, e.key_number = 2; }, 0, {0, 1, 2, 3, 4, 6, 7, 10}},
    {"a monolith", [](field_cell& c, field_element&) { c.monolith_level = 0; }, 0, {0, 1, 2, 6, 7}},
    {"a cloud", [](field_cell& c, field_element&) { c.cloud = 0; }, 0, {0, 1, 2, 6, 7}},
    {"a black chip", [](field_cell&, field_element& e) { e.black = 1; }, 0, {2, 3, 6, 7}},
    {"a chip hiding a bonus", [](field_cell&, field_element& e) { e.hides_bonus = 1; }, 0, {2, 3, 6, 7}},
    {"a kombo", [](field_cell&, field_element& e) { e.kind = 41; }, 0, {0, 1, 2, 7, 10}},
    {"an attracted chip", [](field_cell&, field_element& e) { e.attracted = 1; }, 0, {6, 10}},
    {"a chip whose overlay stays", [](field_cell&, field_element& e) { e.overlay_stays = 1; }, 0, {6, 10}},
    {"a chip not yet present", [](field_cell&, field_element& e) { e.present = 0; }, 0, {6, 10}},
    {"a locked chip", [](field_cell& c, field_element&) { c.lock_hits = 2; }, 0, {6, 10}},
    // Skin 9 is colour 2.
    {"a trigger of colour 2 by a chain of 2", [](field_cell&, field_element& e) { e.kind = 46, e.trigger_skin = 9; }, 2,
     {6, 10}},
    {"a trigger of colour 2 by a chain of 3", [](field_cell&, field_element& e) { e.kind = 46, e.trigger_skin = 9; }, 3,
     {0, 1, 2, 6, 7, 10}},
    {"a trigger of colour 2 by a chain of 26", [](field_cell&, field_element& e) { e.kind = 46, e.trigger_skin = 9; },
     26, {6, 10}},
};

TEST_F(FieldNeighboursTest, EachModeRemovesWhatItsRuleNames) {
    for (const filter_case& c : filter_cases) {
        field_cell saved_cell = board.cell(4, 4);
        field_element saved_element = board.element(4, 4);
        c.put(board.cell(4, 4), board.element(4, 4));
        std::vector<int> removed;
        for (int mode = 0; mode < neighbour_modes; ++mode) {
            board.field_neighbours(4, 5, c.chain_kind, mode);
            if (board.neighbours[dir_u] == none) removed.push_back(mode);
        }
        EXPECT_EQ(removed, c.removed_in) << c.what;
        board.cell(4, 4) = saved_cell;
        board.element(4, 4) = saved_element;
    }
}

TEST_F(FieldNeighboursTest, AChipOfAnotherColourJoinsRightAfterACoinBundle) {
    board.element(4, 4).kind = 2;
    board.element(4, 5).kind = kind_coin_bundle;
    board.chain_length = 1;
    board.chain[0] = chain_entry{1, 0, 4, 5};
    board.field_neighbours(4, 5, 0, 0);
    EXPECT_EQ(board.neighbours[dir_u], (field_pos{4, 4}));
    // The chain search (mode 2) still wants exactly the chain's colour.
    board.field_neighbours(4, 5, 0, 2);
    EXPECT_EQ(board.neighbours[dir_u], none);
}

TEST_F(FieldNeighboursTest, ChannelPickTakesTheLowestFreeChannel) {
    board.field_channels_release();
    board.field_channel_pick();
    EXPECT_EQ(board.current_channel, 0);
    board.channels[3][0].in_use = 1;
    board.channels[90][1].in_use = 1;
    board.field_channel_pick();
    EXPECT_EQ(board.current_channel, 2);
    for (int k = 0; k < field_channel_count; ++k) board.channels[k][k].in_use = 1;
    board.field_channel_pick();
    EXPECT_EQ(board.current_channel, 0) << "all ten in use somewhere";
    board.channel_release_pending = 1;
    board.field_channels_release();
    EXPECT_EQ(board.channel_release_pending, 0);
    board.field_channel_pick();
    EXPECT_EQ(board.current_channel, 0);
    EXPECT_EQ(board.channels[3][0].in_use, 0);
}

}  // namespace
