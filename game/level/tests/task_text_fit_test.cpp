// The task texts of every level as shipped, each inside its slot: a check over the whole
// content, run apart from the quick cases.
#include "task_kit.h"

#include "level_services.h"

#include <string>
#include <utility>
#include <vector>

using screen_test::open_frame;

// Every level of every chapter, its task row as shipped: each description lies inside its
// slot (220 by 64, centred), under the frame's top border (2 pixels wide at -30, so that no
// letter touches it) and over the bar's track (from 11), and left of the frame's right edge.
class TaskTextFitTest : public task_test::TaskKit {};

TEST_F(TaskTextFitTest, EveryLevelsTaskTextsFitTheirSlots) {
    const float slot_top = -28, bar_top = 11, slot_right = 110;
    std::vector<std::pair<int, int>> levels;
    At(open_frame, [&levels] {
        const vorn_engine::StackValue chapters = game_script().GetGlobal("levels_levels");
        ASSERT_TRUE(chapters.IsTable());
        for (int chapter = 1; chapter <= 7; ++chapter) {
            const vorn_engine::StackValue entry = chapters.GetField("chapter_" + std::to_string(chapter));
            const vorn_engine::StackValue list = entry.IsTable() ? entry.GetField("levels") : entry;
            for (int i = 1; list.IsTable() && i <= list.Length(); ++i) levels.emplace_back(chapter - 1, i - 1);
        }
    });
    int slots_checked = 0;
    const int last = open_frame + 1 + 200 * 3;
    for (int n = 0; n < 200; ++n)
        At(open_frame + 1 + n * 3, [&, n] {
            if (n >= static_cast<int>(levels.size())) return;
            StartLevel(levels[n].first, levels[n].second);
            for (int i = 0; i < task_slot_count; ++i) {
                if (!task_panel.present[i]) continue;
                const task_slot& s = task_panel.slots[i];
                const vorn_engine::TextNodePtr text = std::dynamic_pointer_cast<vorn_engine::TextNode>(s.description_node);
                ASSERT_TRUE(text);
                const vorn_engine::NodeData& d = text->GetData();
                const float half = text->GetHeight() * d.vscale / 2;
                EXPECT_GE(d.y - half, slot_top) << level_name << ": " << s.description;
                EXPECT_LE(d.y + half, bar_top) << level_name << ": " << s.description;
                EXPECT_LE(d.x + text->GetWidth() * d.hscale, slot_right) << level_name << ": " << s.description;
                ++slots_checked;
            }
        });
    ASSERT_EQ(Run(last), 0);
    EXPECT_GT(levels.size(), 20u);
    EXPECT_LT(levels.size(), 200u);
    EXPECT_GT(slots_checked, static_cast<int>(levels.size()));
}
