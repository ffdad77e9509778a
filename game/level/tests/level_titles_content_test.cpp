// The levels' names: every level of the chapters has the title that its start window, its top
// line and its win window show.
#include "game_fixture.h"

#include "level_tasks_check.h"
#include "screen_script.h"

#include "vorn_lua.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using ::testing::IsEmpty;
using vorn_engine::StackValue;

class LevelTitlesContentTest : public shell_test::GameFixture {
protected:
    LevelTitlesContentTest() { record_quads_ = false; }
};

TEST_F(LevelTitlesContentTest, EveryChapterLevelHasATitleText) {
    std::vector<std::string> untitled;
    window_->At(1, [&] {
        const StackValue chapters = game_script().GetGlobal("levels_levels");
        for (const content_level& level : content_levels()) {
            if (level.place != content_level::chapter_entry) continue;
            const StackValue entry = chapters.GetField("chapter_" + std::to_string(level.chapter + 1))
                                         .GetField("levels")
                                         .GetAt(level.index + 1);
            const std::string key = entry.GetAt(3).ToString();
            if (screen_text("g_int_common", key.c_str()).empty()) untitled.push_back(level.name + " (" + key + ")");
        }
    });
    EXPECT_EQ(Run(2), 0);
    EXPECT_THAT(untitled, IsEmpty());
}

}  // namespace
