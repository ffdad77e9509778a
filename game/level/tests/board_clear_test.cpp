// Each board level in content (one case per place in the tables), started as the tables place
// it: once its board is at rest and its task slots stand shown, no cell of the board lies under a quad that a panel draws
// (the task slots, the timer vessel, the resources panel, the top strip, the menu panel, a
// battle's monster plate).
#include "level_start_kit.h"

#include "battle_monster.h"
#include "level_tasks_check.h"
#include "menu_panel.h"
#include "res_panel.h"
#include "task_panel.h"
#include "up_panel.h"

#include "graphics_headless.h"
#include "vorn_node.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct rect {
    float left = 0, top = 0, right = 0, bottom = 0;
    bool overlaps(const rect& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
};

std::ostream& operator<<(std::ostream& out, const rect& r) {
    return out << "(" << r.left << ", " << r.top << ")-(" << r.right << ", " << r.bottom << ")";
}

// A cell's rectangle: the hexagon the pointer test takes, 70 by 62 round its centre, with the
// band a border piece draws over its flat top and bottom edges.
rect cell_rect(const field_cell& c) {
    constexpr float band = 3;
    return {static_cast<float>(c.x - 35), static_cast<float>(c.y - 31) - band, static_cast<float>(c.x + 35),
            static_cast<float>(c.y + 31) + band};
}

struct panel_quad {
    std::string panel;
    rect at;
};

class BoardClearTest : public level_start_kit::LevelStartFixture, public ::testing::WithParamInterface<int> {
protected:
    // The quads each panel's node tree draws as it stands, with what they leave of the pixels
    // under them; quads that leave them as they are do not count.
    std::vector<panel_quad> PanelQuads() {
        std::vector<panel_quad> quads;
        const auto draw = [&](const std::string& panel, const vorn_engine::NodePtr& root) {
            if (!root) return;
            graphics_->ClearQuads();
            graphics_->Gfx_BeginScene();
            vorn_engine::RenderTreeSorted(root);
            graphics_->Gfx_EndScene();
            for (const platform::RecordedQuad& q : graphics_->Quads()) {
                if (q.cover == platform::QuadCover::kNothing) continue;
                rect r{q.quad.v[0].x, q.quad.v[0].y, q.quad.v[0].x, q.quad.v[0].y};
                for (const platform::Vertex& v : q.quad.v) {
                    r.left = std::min(r.left, v.x), r.right = std::max(r.right, v.x);
                    r.top = std::min(r.top, v.y), r.bottom = std::max(r.bottom, v.y);
                }
                quads.push_back({panel, r});
            }
        };
        graphics_->SetRecording(true);
        for (int i = 0; i < task_slot_count; ++i)
            if (task_panel.present[i]) draw("task slot " + std::to_string(i + 1), task_panel.slots[i].main_node);
        draw("timer vessel", res_panel.timer_main);
        draw("resources panel", res_panel.res_main);
        draw("top strip", up_panel.root);
        draw("menu panel", menu_panel.root);
        if (battle_monster.loaded) draw("monster plate", battle_monster.main_node);
        graphics_->ClearQuads();
        graphics_->SetRecording(false);
        return quads;
    }
};

TEST_P(BoardClearTest, NoCellOfTheBoardLiesUnderAPanel) {
    content_level level;
    if (!LevelInPlace(GetParam(), &level)) GTEST_SKIP() << "no level in place " << GetParam();
    if (!level_board_mode(content_level_mode(level.name))) GTEST_SKIP() << level.name << " has no board";
    bool at_rest = false;
    std::vector<panel_quad> panels;
    std::vector<std::pair<field_pos, rect>> cells;
    PlayFromStart(level, [&](int) {
        if (!BoardStill()) return false;
        at_rest = true;
        panels = PanelQuads();
        for (int column = 0; column < field_columns; ++column)
            for (int row = 0; row < field_rows; ++row)
                if (board.cell(column, row).exists) cells.push_back({{column, row}, cell_rect(board.cell(column, row))});
        return true;
    });
    ASSERT_TRUE(at_rest) << level.name << ": the board never came to rest";
    EXPECT_FALSE(panels.empty()) << level.name << ": no panel drew anything";
    EXPECT_GT(cells.size(), 20u) << level.name;
    int under = 0;
    for (const auto& [pos, at] : cells)
        for (const panel_quad& p : panels)
            if (at.overlaps(p.at) && under++ < 5)
                ADD_FAILURE() << level.name << ": cell (" << pos.column << ", " << pos.row << ") at " << at
                              << " lies under the " << p.panel << " at " << p.at;
    EXPECT_EQ(under, 0) << level.name;
}

INSTANTIATE_TEST_SUITE_P(Places, BoardClearTest, ::testing::ValuesIn(level_start_kit::place_numbers()),
                         [](const ::testing::TestParamInfo<int>& info) { return "place_" + std::to_string(info.param); });

}  // namespace
