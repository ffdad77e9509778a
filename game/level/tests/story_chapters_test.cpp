// Each chapter's story as the data ships it: a won battle raises its statue over the main menu
// and the next chapter's map opens with its tasks; the map's task row through each chapter's
// reels, level by level; and every text those windows show is there and fits its window.
#include "play_driver.h"

#include "land_layer.h"
#include "main_menu.h"
#include "map_tasks.h"
#include "reel_window.h"
#include "player_progress.h"
#include "screen_script.h"
#include "screen_table.h"
#include "transitions.h"

#include "vorn_lua.h"
#include "vorn_text_node.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using vorn_engine::StackValue;

const int first_frame = 2;
// Frames enough for the temple's statue and portal, the menu, the map and its opening reel.
const int story_frames = 60 * 60;

// The won battle's chapter (1..6): the profile stands at the next chapter's start with the
// battle's reel pending, as the level win leaves it, the temple grown by the chapters before.
class BattleStoryTest : public play_driver::PlayDriverFixture, public ::testing::WithParamInterface<int> {};

TEST_P(BattleStoryTest, TheWonBattleRaisesItsStatueOverTheMenuAndTheNextMapOpensWithItsTasks) {
    const int won = GetParam();
    walk_ = true;
    window_->At(first_frame, [won] {
        screen_table_clear();
        transition_reset();
        player_progress_record& p = player_progress;
        p.name_mode.fill(name_card_show_limit);
        p.is_show_tips = false;
        p.chapter = won;
        p.level_common = 0;
        p.reel_name = "reel_" + std::to_string(won) + "_battle";
        p.temple_num = won - 1;
        for (int i = 0; i + 1 < won; ++i) p.temple_statue[static_cast<size_t>(i)] = 1;
        A2_Open(-1);
        A2_StartPendingReel();
    });
    // The windows the reels opened, by text key, with their texts.
    std::map<std::string, std::string> windows;
    on_step_ = [&windows](const std::string& step) {
        const reel_action* a = step == "reel" ? awaited_reel_action() : nullptr;
        if (a && reel_shows_window(*a)) windows[a->data] = screen_text("a30_reel", a->data.c_str());
    };
    bool map_seen = false;
    int statue = -1, temple = -1, chapter = -1, spot = -1;
    std::vector<std::string> tasks;
    on_map_ = [&] {
        map_seen = true;
        statue = player_progress.temple_statue[static_cast<size_t>(won - 1)];
        temple = player_progress.temple_num;
        chapter = player_progress.chapter;
        spot = land_layer.player_spot;
        for (int place = 0; place < map_places; ++place) {
            const int slot = map_place_slot(place);
            if (slot >= 0 && map_slot_at(slot).task >= 0) tasks.push_back(map_task_at(map_slot_at(slot).task).name);
        }
        window_->SetFrameLimit(window_->FramesRun());
    };
    Drive(story_frames);
    ASSERT_EQ(Run(story_frames), 0);
    ASSERT_TRUE(map_seen) << "the map never waited for the figure";
    EXPECT_EQ(statue, 1) << "the statue of chapter " << won << " rose";
    EXPECT_EQ(temple, won) << "the temple's portal grew one stage";
    EXPECT_EQ(chapter, won);
    EXPECT_EQ(spot, 0) << "the figure stands on the new land's first point";
    const std::string next = "c" + std::to_string(won + 1) + "_";
    EXPECT_EQ(tasks.size(), 3u) << "the opening brings the chapter's first map tasks";
    for (const std::string& task : tasks) EXPECT_EQ(task.rfind(next, 0), 0u) << task;
    for (const std::string& key : {"c" + std::to_string(won) + "_temple_call", next + "welcome", next + "tasks"}) {
        const auto shown = windows.find(key);
        ASSERT_NE(shown, windows.end()) << key << " was never shown";
        EXPECT_FALSE(shown->second.empty()) << key;
    }
    EXPECT_TRUE(player_progress.reel_name.empty());
}

INSTANTIATE_TEST_SUITE_P(Chapters, BattleStoryTest, ::testing::Range(1, 7));

// The tables the story reads, in the running program's script.
class StoryTablesTest : public shell_test::GameFixture {
protected:
    // `check` runs once the program has started, with its scripts loaded.
    void WithTables(std::function<void()> check) {
        window_->At(first_frame, std::move(check));
        ASSERT_EQ(Run(first_frame + 1), 0);
    }

    static StackValue Reel(const std::string& name) { return game_script().GetGlobal("a30_reel").GetField(name); }
    // The chapter's (1..7) entries of a3_map.res_data and of levels_levels.
    static StackValue Tasks(int chapter) { return game_script().GetGlobal("a3_map").GetField("res_data").GetAt(chapter); }
    static StackValue Levels(int chapter) {
        return game_script().GetGlobal("levels_levels").GetField("chapter_" + std::to_string(chapter)).GetField("levels");
    }
};

// The resource a task's icon names, as the map counts it.
int resource_of(const std::string& icon) {
    static const std::vector<std::string> kinds = {"gold", "weapon", "laureal", "mg1", "mg2", "mg3", "mg4", "mg5", "mg6",
                                                   "mg7", "object_1", "object_2", "object_3", "object_4", "object_5",
                                                   "object_6", "object_7"};
    const auto at = std::find(kinds.begin(), kinds.end(), icon);
    return at == kinds.end() ? 0 : static_cast<int>(at - kinds.begin());
}

// The task row of one chapter as its reels drive it, with the levels paying what their table
// rows list (mini-games and the first level of all pay nothing); what went wrong, in words.
struct task_row_model {
    struct task {
        int need, resource;
    };
    std::vector<task> tasks;
    std::vector<int> row;
    std::map<int, int> gathered;
    std::set<int> brought, completed;
    std::vector<std::string> faults;

    void Mark() {
        for (int t : row)
            if (gathered[tasks[static_cast<size_t>(t)].resource] >= tasks[static_cast<size_t>(t)].need) completed.insert(t);
    }
    bool Shown(int t) const { return std::find(row.begin(), row.end(), t) != row.end(); }

    void Play(const StackValue& reel, const std::string& name) {
        if (!reel.IsTable()) {
            faults.push_back("no reel " + name);
            return;
        }
        if (reel.GetField("area").ToString() != "a3_map") return;
        const StackValue actions = reel.GetField("actions");
        for (int i = 1; i <= actions.Length(); ++i) {
            const StackValue a = actions.GetAt(i);
            const std::string type = a.GetField("type").ToString();
            const int t = a.GetField("res_id").ToInt();
            const std::string where = name + ": " + type + " " + std::to_string(t);
            if (type != "res_new" && type != "res_add" && type != "res_del") continue;
            if (t < 0 || t >= static_cast<int>(tasks.size())) {
                faults.push_back(where + " names no task");
                continue;
            }
            const int resource = tasks[static_cast<size_t>(t)].resource;
            if (type == "res_new") {
                if (row.size() >= static_cast<size_t>(map_places)) faults.push_back(where + " finds the row full");
                if (Shown(t)) faults.push_back(where + " is shown already");
                gathered[resource] = 0;
                row.push_back(t);
                brought.insert(t);
            } else if (!Shown(t)) {
                faults.push_back(where + " is not shown");
            } else if (type == "res_add") {
                gathered[resource] += a.GetField("res_num").ToInt();
            } else {
                if (!completed.count(t)) faults.push_back(where + " goes before it is done");
                row.erase(std::find(row.begin(), row.end(), t));
                gathered[resource] = 0;
            }
            Mark();
        }
    }

    void Pay(const std::string& level, int resource, int amount) {
        const bool minigame = level.find("_mosaic") != std::string::npos || level.find("_crash") != std::string::npos;
        if (level == "level_1_01_weapon" || minigame) return;
        gathered[resource] += amount;
        Mark();
    }
};

// From the chapter's opening reel to the last level before its battle: every task comes in,
// reaches its need on what the levels pay while it is shown, goes only when done, never into
// a full row, and the row is empty when the battle comes.
TEST_F(StoryTablesTest, EachChaptersMapTasksComeInFillAndGoWithItsReels) {
    WithTables([] {
        for (int chapter = 1; chapter <= 7; ++chapter) {
            SCOPED_TRACE("chapter " + std::to_string(chapter));
            task_row_model model;
            const StackValue tasks = Tasks(chapter);
            ASSERT_TRUE(tasks.IsTable());
            for (int i = 1; i <= tasks.Length(); ++i)
                model.tasks.push_back({tasks.GetAt(i).GetField("need").ToInt(),
                                       resource_of(tasks.GetAt(i).GetField("icon").ToString())});
            EXPECT_GE(model.tasks.size(), 4u);
            EXPECT_LE(model.tasks.size(), 5u);
            // Chapter 1 opens with its first level's reel; the others as their map opens.
            const std::string opening = "reel_" + std::to_string(chapter) + "_start";
            if (chapter > 1) model.Play(Reel(opening), opening);
            const StackValue levels = Levels(chapter);
            ASSERT_TRUE(levels.IsTable());
            for (int i = 1; i < levels.Length(); ++i) {
                const StackValue entry = levels.GetAt(i);
                model.Pay(entry.GetAt(1).ToString(), entry.GetAt(4).ToInt(), entry.GetAt(5).ToInt());
                model.Play(Reel(entry.GetAt(2).ToString()), entry.GetAt(2).ToString());
            }
            EXPECT_THAT(model.faults, ::testing::IsEmpty());
            EXPECT_EQ(model.brought.size(), model.tasks.size()) << "every task is brought in";
            EXPECT_THAT(model.row, ::testing::IsEmpty()) << "the row is empty before the battle";
        }
    });
}

// Every task's giver has a name and its words, and every reel window's words, lie in the
// dialogue window: at most 300 wide and between its title and its buttons.
TEST_F(StoryTablesTest, EveryTaskAndReelWindowTextIsThereAndFitsItsWindow) {
    WithTables([] {
        const vorn_engine::TextNodePtr node = vorn_engine::GetTextNode("nt_a3_resinfo_text");
        const vorn_engine::TextNodePtr title = vorn_engine::GetTextNode("nt_a3_resinfo_title");
        ASSERT_TRUE(node && title);
        // The words are centred on their node in the window; above them ends the giver's name,
        // below them begin the buttons (44 high, centred 105 below the window's middle).
        title->SetTextUtf8("Torvald the Smith");
        const float title_bottom = title->GetData().y + title->GetHeight() * title->GetData().vscale / 2;
        const float buttons_top = 105 - 22, middle = node->GetData().y;
        const float max_width = 300, max_height = 2 * std::min(middle - title_bottom, buttons_top - middle);
        EXPECT_GT(max_height, 100);
        int checked = 0;
        const auto fits = [&](const std::string& key, const std::string& text) {
            EXPECT_FALSE(text.empty()) << key << " has no words";
            node->SetTextUtf8(text);
            EXPECT_LE(node->GetWidth(), max_width) << key;
            EXPECT_LE(node->GetHeight() * node->GetData().vscale, max_height)
                << key << ": " << node->GetLineCount() << " lines";
            ++checked;
        };
        for (int chapter = 1; chapter <= 7; ++chapter) {
            const StackValue tasks = Tasks(chapter);
            for (int i = 1; tasks.IsTable() && i <= tasks.Length(); ++i) {
                const StackValue task = tasks.GetAt(i);
                const std::string name = task.GetField("name").ToString(), pers = task.GetField("pers").ToString();
                EXPECT_FALSE(screen_text("pers_names", pers.c_str()).empty()) << pers;
                const StackValue info = vorn_engine::LuaState::Instance().GetGlobal("texts").GetField("a3_map").GetField("resinfo");
                fits(name, info.IsTable() ? info.GetField(name).ToString() : std::string());
            }
        }
        std::set<std::string> keys;
        const StackValue reels = game_script().GetGlobal("a30_reel");
        ASSERT_TRUE(reels.IsTable());
        for (const std::string& name : reels.GetKeys()) {
            const StackValue reel = reels.GetField(name);
            const StackValue actions = reel.IsTable() ? reel.GetField("actions") : reel;
            for (int i = 1; actions.IsTable() && i <= actions.Length(); ++i) {
                const std::string type = actions.GetAt(i).GetField("type").ToString();
                if (type == "win_ok" || type == "win_empty" || type == "win_yes_no")
                    keys.insert(actions.GetAt(i).GetField("data").ToString());
            }
        }
        for (const std::string& key : keys) fits(key, screen_text("a30_reel", key.c_str()));
        EXPECT_GT(checked, 60);
    });
}

}  // namespace
