// The board's drawing order read back from the recorded quads: every node a picture whose
// colour numbers its name, so each quad tells which node drew it.
#include "board_fixture.h"

#include "vorn_lua.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

using field_test::BoardFixture;

// Works by giving each node name its own colour and then reading the colours back. DrawnNames
// turns a rendered board into a list of names, and At turns a name into a position, so two
// positions show which node lies on top.
class FieldRenderOrderTest : public BoardFixture {
protected:
    std::string EngineTables() override {
        WritePng("q.png", 4, 4, 0xFFFFFFFF);
        // The rawset stores the definition on first lookup, so __index does not run again for that
        // name and its number stays fixed. Without it a repeated lookup would hand out a second
        // number for the same name.
        return R"(
            dir_leveldata = 'leveldata\\'
            TEXTURES = { tex_q = { file = 'q.png' } }
            IMAGES = { img_q = { tex = 'tex_q', x = 0, y = 0, w = 4, h = 4, frames = 1, hot_spot = { 0, 0 } } }
            -- The n-th name asked for is drawn in red n, green n / 256.
            NODE_NAMES = {}
            NODES = setmetatable({}, { __index = function(t, name)
                local n = #NODE_NAMES + 1
                NODE_NAMES[n] = name
                local d = { type = 1, id = name, image = 'img_q', node_data = { x = 0, y = 0, z = 0, angle = 0,
                    hscale = 1, vscale = 1, color = { 255, n % 256, math.floor(n / 256), 0 } } }
                rawset(t, name, d)
                return d
            end })
        )";
    }

    // The names of the nodes the board drew, in drawing order.
    std::vector<std::string> DrawnNames() {
        const std::vector<platform::Quad> quads = Drawn([] { board.game_field_render(); });
        const vorn_engine::StackValue names = vorn_engine::LuaState::Instance().GetGlobal("NODE_NAMES");
        std::vector<std::string> drawn;
        for (const platform::Quad& q : quads) {
            // Red holds the low byte and green the high one: name 300 is drawn with red 44 and
            // green 1, and 44 + 256 * 1 gives 300 again. Lua numbers the list from 1, so n needs
            // no shift.
            const int n = static_cast<int>((q.v[0].col >> 16) & 0xFF) + 256 * static_cast<int>((q.v[0].col >> 8) & 0xFF);
            drawn.push_back(names.GetAt(n).ToString());
        }
        return drawn;
    }

    // Swaps only the node and places it at the cell. Kind, movement and lock stay as they were, so
    // a test sets those itself.
    static void Put(int column, int row, const char* name) {
        field_element& e = board.element(column, row);
        e.node = vorn_engine::GetNodeByName(name);
        place_node(e.node, board.cell(column, row).x, board.cell(column, row).y);
    }

    // Gives the first position when a name was drawn more than once, and -1 when it was not drawn.
    static int At(const std::vector<std::string>& names, const std::string& name) {
        const auto it = std::find(names.begin(), names.end(), name);
        return it == names.end() ? -1 : static_cast<int>(it - names.begin());
    }
};

TEST_F(FieldRenderOrderTest, GoalItemsOverSettledMovingOverSettledLocksOverMovingNothingUnshown) {
    ASSERT_TRUE(board.field_level_start(level_mode));
    for (field_cell& c : board.cells) c.shown = c.exists;
    Put(5, 0, "settled_chip");
    // The goal item comes first in the scan, yet is drawn over the settled chip after it.
    Put(0, 0, "settled_goal");
    board.element(0, 0).kind = kind_goal;
    Put(1, 0, "moving_chip");
    board.element(1, 0).moving = 1;
    Put(2, 0, "locked_chip");
    board.cell(2, 0).lock_hits = 1;
    board.cell(2, 0).lock_node = vorn_engine::GetNodeByName("settled_lock");
    Put(3, 0, "unshown_chip");
    // Both a chip and a lock are put on this cell, so each of the two layers is checked for
    // staying undrawn.
    board.cell(3, 0).shown = 0;
    board.cell(3, 0).lock_hits = 1;
    board.cell(3, 0).lock_node = vorn_engine::GetNodeByName("unshown_lock");
    const std::vector<std::string> names = DrawnNames();
    // Needed before the comparisons: a missing name gives -1, which would let a check such as
    // "moving over settled" pass with no settled node drawn.
    for (const char* name : {"settled_chip", "settled_goal", "moving_chip", "locked_chip", "settled_lock"})
        ASSERT_GE(At(names, name), 0) << name;
    EXPECT_GT(At(names, "settled_goal"), At(names, "settled_chip")) << "goal items over settled elements";
    EXPECT_GT(At(names, "moving_chip"), At(names, "settled_goal")) << "moving over settled";
    EXPECT_GT(At(names, "settled_lock"), At(names, "moving_chip")) << "locks over moving";
    EXPECT_GT(At(names, "settled_lock"), At(names, "locked_chip"));
    EXPECT_EQ(At(names, "unshown_chip"), -1) << "nothing of a cell before it is shown";
    EXPECT_EQ(At(names, "unshown_lock"), -1);
    const std::string tile = Id(board.cell(5, 0).tile_node);
    ASSERT_GE(At(names, tile), 0) << tile;
    EXPECT_LT(At(names, tile), At(names, "settled_chip")) << "tiles under the elements";
}

}  // namespace
