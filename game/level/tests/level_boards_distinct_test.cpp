// The boards of content: no two levels the tables name share one board (the same cells with
// the same preset elements), so that no level is a copy of another.
#include "game_fixture.h"

#include "level_state.h"
#include "level_tasks_check.h"

#include "vorn_lua.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using vorn_engine::StackValue;

const int board_rows = 11;
const int board_columns = 16;

// A value as text: a table's list part in order, then its named fields sorted by name.
std::string value_text(const StackValue& value) {
    if (!value.IsTable()) return value.ToString();
    std::string text = "{";
    for (int i = 1; i <= value.Length(); ++i) text += value_text(value.GetAt(i)) + ",";
    std::vector<std::string> keys = value.GetKeys();
    std::sort(keys.begin(), keys.end());
    for (const std::string& key : keys) text += key + "=" + value_text(value.GetField(key)) + ",";
    return text + "}";
}

// The board a level script leaves: its cells row by row, then its presets in any order.
std::string board_text(vorn_engine::LuaState& script) {
    std::string text;
    const StackValue tiles = script.GetGlobal("tiles");
    for (int row = 0; row < board_rows; ++row) {
        const StackValue cells = tiles.IsTable() ? tiles.GetField("yy_" + std::to_string(row)) : tiles;
        for (int column = 0; column < board_columns; ++column)
            text += cells.IsTable() ? std::to_string(cells.GetAt(column + 1).ToInt()) : "0";
        text += "/";
    }
    std::vector<std::string> presets;
    const StackValue list = script.GetGlobal("predefined_element");
    for (int i = 1; list.IsTable() && i <= list.Length(); ++i) presets.push_back(value_text(list.GetAt(i)));
    std::sort(presets.begin(), presets.end());
    for (const std::string& preset : presets) text += preset;
    return text;
}

class ContentBoardsTest : public shell_test::GameFixture {
protected:
    ContentBoardsTest() { record_quads_ = false; }

    // Each board level that shares its board with a level named before it, as "<earlier> and
    // <later>"; a script that fails is named on its own.
    std::vector<std::string> SharedBoards() {
        std::vector<std::string> shared;
        window_->At(1, [&] {
            const std::string folder = vorn_engine::LuaState::Instance().GetGlobal("dir_leveldata").ToString();
            std::map<std::string, std::string> level_of_board;
            std::set<std::string> seen;
            for (const content_level& level : content_levels()) {
                if (!level_board_mode(content_level_mode(level.name)) || !seen.insert(level.name).second) continue;
                vorn_engine::LuaState script(vorn_engine::LuaLibraries::Sandboxed);
                if (script.DoSandboxedFile(folder + level.name + ".lua") != 0) {
                    shared.push_back(level.name + ": its script failed");
                    continue;
                }
                const auto [at, added] = level_of_board.emplace(board_text(script), level.name);
                if (!added) shared.push_back(at->second + " and " + level.name);
            }
        });
        EXPECT_EQ(Run(2), 0);
        return shared;
    }
};

TEST_F(ContentBoardsTest, NoTwoLevelsOfContentShareABoard) { EXPECT_THAT(SharedBoards(), IsEmpty()); }

// A level added as a copy of another's board is named with the level it copies.
TEST_F(ContentBoardsTest, ALevelCopyingAnotherOnesBoardIsNamedWithIt) {
    const std::filesystem::path folder = root_ / "program" / "leveldata";
    std::filesystem::copy_file(folder / "level_2_05_gold.lua", folder / "level_7_98_gold.lua");
    std::ofstream(root_ / "program" / "vorn_game.lua", std::ios::app) << R"(
        table.insert(levels_levels.chapter_7.levels, { "level_7_98_gold", "", "lt_x", 0, 0 })
        levels_mode.level_7_98_gold = { name = "normal" }
    )";
    EXPECT_THAT(SharedBoards(), ElementsAre("level_2_05_gold and level_7_98_gold"));
}

}  // namespace
