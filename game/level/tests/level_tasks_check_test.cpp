// The content check of the task rows at start-up: every level the chapter tables, the castle
// level map and the gallery name has a task to win it and none it cannot produce.
#include "game_fixture.h"

#include <gmock/gmock.h>

#include <fstream>
#include <string>

namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;

class ContentTasksTest : public shell_test::GameFixture {
protected:
    ContentTasksTest() { record_quads_ = false; }

    // The content errors the table check logged at start-up.
    std::string ContentErrors() {
        EXPECT_EQ(Run(2), 0);
        std::string errors;
        for (const std::string& line : window_->LogLines())
            if (line.find("content error") != std::string::npos) errors += line + "\n";
        const std::string log = ReadGameUserFile("game.log");
        for (size_t at = log.find("content error"); at != std::string::npos; at = log.find("content error", at + 1))
            errors += log.substr(at, log.find('\n', at) - at) + "\n";
        return errors;
    }

    void AppendToGameScript(const std::string& lines) {
        std::ofstream(root_ / "program" / "vorn_game.lua", std::ios::app) << "\n" << lines << "\n";
    }
};

TEST_F(ContentTasksTest, EveryLevelOfTheShippedTablesHasATaskToWinItAndNothingItCannotProduce) {
    EXPECT_THAT(ContentErrors(), IsEmpty());
}

// A level added to a chapter without a task row, and rows asking for what a level cannot hold,
// are each named at start-up.
TEST_F(ContentTasksTest, ALevelWithoutATaskToWinOrWithAnUnproducibleTaskIsAContentError) {
    AppendToGameScript(R"(
        local added = levels_levels.chapter_1.levels
        table.insert(added, 1, { "level_1_98_normal", "", "lt_x", 0, 0 })
        table.insert(added, 1, { "level_1_99_normal", "", "lt_x", 0, 0 })
        levels_mode.level_1_98_normal = { name = "normal" }
        levels_mode.level_1_99_normal = { name = "normal" }
        levels_chips.level_1_99_normal = { num = 3 }
        levels_task.level_1_99_normal = {
            { type = 8, num = 5, param = 3 }, { type = 10, num = 1, param = 0 }, { type = 17 },
            { type = 2, optional = true },
        }
    )");
    const std::string errors = ContentErrors();
    EXPECT_THAT(errors, HasSubstr("content error: level [level_1_98_normal]: no task to win it"));
    EXPECT_THAT(errors, HasSubstr("level [level_1_99_normal]: task 1 (type 8) asks for a colour not in play"));
    EXPECT_THAT(errors, HasSubstr("level [level_1_99_normal]: task 2 (type 10) asks for a hero's power"));
    EXPECT_THAT(errors, HasSubstr("level [level_1_99_normal]: task 3 (type 17) asks for weapon parts outside"));
    EXPECT_THAT(errors, HasSubstr("content error: level [level_1_99_normal]: no task to win it"));
}

}  // namespace
