// The level choice from the chapter tables, the castle level map and the gallery; the bonus
// chest list; and the checks that keep a damaged profile or table from reaching the level.
#include "level_fixture.h"

#include "level_choose.h"

#include <gmock/gmock.h>

namespace {

using level_test::LevelFixture;

// Each level script written here sets the global "ran" to its own level's name, so a test can tell
// which script was run last, or that none was.
class LevelChooseTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        for (const char* name : {"lv_gold", "lv_bonus", "lv_battle", "lv_castle", "lv_gallery"})
            LevelScript(name, std::string("ran = '") + name + "'");
        // The mini-game gets a script too. Without it, an empty "ran" could merely mean that there
        // was no file to run.
        LevelScript("lv_mosaic", "ran = 'lv_mosaic'");
    }

    // Gives an empty string when the current script state has no "ran", which the tests use as the
    // sign that no script has left anything there.
    std::string ScriptRan() { return level_script_state().GetGlobal("ran").ToString(); }

    // Each read moves on through the list, so a second call continues where the first stopped.
    // Asking for more than the list holds is allowed and shows what comes after its end.
    std::vector<int> Chests(int n) {
        std::vector<int> values;
        for (int i = 0; i < n; ++i) values.push_back(chest_list_next());
        return values;
    }
};

TEST_F(LevelChooseTest, AChapterEntryGivesTheLevelItsNameReelResourceAndModeAndRunsItsScript) {
    // The fresh profile stands at chapter 0, place 0, which is the first row of chapter_1. Its
    // resource numbers 3.9 and 40.7 lose their fractions and become 3 and 40.
    ASSERT_TRUE(level_choose());
    EXPECT_EQ(level_name, "lv_gold");
    EXPECT_EQ(level_reel, "reel_a");
    EXPECT_EQ(level_resource_id, 3) << "truncated";
    EXPECT_EQ(level_resource_amount, 40) << "truncated";
    EXPECT_EQ(level_mode, "normal");
    EXPECT_EQ(ScriptRan(), "lv_gold");
}

TEST_F(LevelChooseTest, AResourceIdOutsideTheMapsRangeBecomesZero) {
    // These two rows carry the resource ids 25 and -1, one beyond each end of the range.
    for (int common : {1, 2}) {
        player_progress.level_common = common;
        ASSERT_TRUE(level_choose());
        EXPECT_EQ(level_resource_id, 0) << level_name;
    }
}

TEST_F(LevelChooseTest, AMiniGameRunsNoLevelScript) {
    // Place 2 is the third row, lv_mosaic.
    player_progress.level_common = 2;
    ASSERT_TRUE(level_choose());
    EXPECT_EQ(level_mode, "p_mosaic");
    EXPECT_EQ(ScriptRan(), "");
}

TEST_F(LevelChooseTest, CastleLevelsAndGalleryBattlesComeFromTheirScreensAndTheGalleryWinsWhenBothAreSet) {
    struct pick {
        bool castle, gallery;
        const char* name;
        int resource;
    };
    for (const pick& p : {pick{true, false, "lv_castle", 2}, pick{false, true, "lv_gallery", 0},
                          pick{true, true, "lv_gallery", 0}}) {
        // Both names are set in every round, so the last round shows that the gallery's flag
        // decides, not a castle name that happens to be absent.
        castle_level_flag = p.castle;
        gallery_battle_flag = p.gallery;
        castle_level_name = "lv_castle";
        gallery_battle_level = "lv_gallery";
        // Neither screen supplies a reel or an amount. The values planted here show that the
        // choice clears what an earlier chapter level left, instead of keeping it.
        level_reel = "left over";
        level_resource_amount = 9;
        ASSERT_TRUE(level_choose());
        EXPECT_EQ(level_name, p.name);
        EXPECT_EQ(level_reel, "");
        EXPECT_EQ(level_resource_id, p.resource) << p.name;
        EXPECT_EQ(level_resource_amount, 0);
        EXPECT_EQ(ScriptRan(), p.name);
    }
}

TEST_F(LevelChooseTest, AMissingRowIsLoggedAndRefusesTheLevel) {
    struct missing {
        const char* lua;
        const char* logged;
    };
    // Each case breaks the tables one step further along the lookup, and the logged path must name
    // exactly the step that is missing.
    const missing cases[] = {
        {"levels_levels = nil", "[levels_levels.chapter_1] is missing"},
        {"levels_levels.chapter_1.levels = 5", "[levels_levels.chapter_1.levels] is missing"},
        {"levels_levels.chapter_1.levels[1] = nil", "[levels_levels.chapter_1.levels[1]] is missing"},
        {"levels_mode.lv_gold = nil", "[levels_mode.lv_gold] is missing"},
    };
    for (const missing& m : cases) {
        // The tables are rebuilt first, since the damage of the case before would otherwise stop
        // the lookup earlier and log another path.
        Tables(level_test::chapter_tables);
        Tables(m.lua);
        // Values as an earlier level would leave them: a refusal must empty both the name and the
        // mode.
        level_name = "old";
        level_mode = "normal";
        EXPECT_FALSE(level_choose()) << m.lua;
        EXPECT_EQ(level_name, "");
        EXPECT_EQ(level_mode, "") << "the level screen's hooks do nothing";
        EXPECT_EQ(LogCount(m.logged), 1) << m.lua;
    }
}

TEST_F(LevelChooseTest, AProfilePositionOutOfRangeIsLoggedAndClamped) {
    // Chapter 9 is clamped to 6, which is chapter_7 in the tables. These hold only chapter_1, so
    // the choice still fails, but the clamped position stays in the profile.
    player_progress.chapter = 9;
    player_progress.level_common = -3;
    EXPECT_FALSE(level_choose()) << "chapter 7 has no row here";
    EXPECT_EQ(player_progress.chapter, 6);
    EXPECT_EQ(player_progress.level_common, 0);
    EXPECT_EQ(LogCount("chapter 9 is out of range, 6 is used"), 1);
    EXPECT_EQ(LogCount("level_common -3 is out of range, 0 is used"), 1);

    // The profile still points to the chapter without a row, yet the choice succeeds, because a
    // castle level is not looked up in the chapter tables.
    castle_level_flag = true;
    castle_level_name = "lv_castle";
    castle_level_index = 40;
    EXPECT_TRUE(level_choose());
    EXPECT_EQ(castle_level_index, 29);
    EXPECT_EQ(LogCount("castle level 40 is out of range, 29 is used"), 1);
}

TEST_F(LevelChooseTest, AFailedScriptRefusesTheLevelAndLeavesAFreshScriptStateNotTheLastLevels) {
    // A good level runs first, so that there is an old "ran" which could wrongly survive the
    // failure.
    ASSERT_TRUE(level_choose());
    ASSERT_EQ(ScriptRan(), "lv_gold");
    // The script sets its global before it breaks off, so a state kept after the error would show
    // "half".
    LevelScript("lv_bonus", "ran = 'half'\nerror('broken')");
    player_progress.level_common = 1;
    EXPECT_FALSE(level_choose());
    EXPECT_EQ(ScriptRan(), "") << "neither the last level's tables nor half of this one's";
    EXPECT_EQ(LogCount("level [lv_bonus]: its script failed; the level does not start"), 1);
    EXPECT_EQ(level_name, "");

    // A script that leaves a table out does not find the last level's.
    LevelScript("lv_bonus", "other = 1");
    // The place is still 1, so the same level is chosen again; the earlier failure does not block
    // it once its script runs.
    EXPECT_TRUE(level_choose());
    EXPECT_EQ(ScriptRan(), "");
}

TEST_F(LevelChooseTest, BonusChestsGiveTheirValuesInOrderAndThenTheLastOneAgain) {
    // The list is filled from the level's name and mode alone, so these are set by hand and no
    // level is chosen.
    level_name = "lv_bonus";
    level_mode = "bonus";
    Tables("levels_bonus_chest = { lv_bonus = { 10, 25.8, 50 } }");
    bonus_chest_list_fill();
    EXPECT_THAT(Chests(5), ::testing::ElementsAre(10, 25, 50, 50, 50));
}

TEST_F(LevelChooseTest, EveryChestGivesZeroWithoutAList) {
    struct level {
        const char* mode;
        const char* lua;
    };
    // The first case has a list with a 7 in it, but its mode is not bonus; the other two are bonus
    // levels with no table at all and with an empty list.
    for (const level& l : {level{"normal", "levels_bonus_chest = { lv_bonus = { 7 } }"},
                           level{"bonus", "levels_bonus_chest = nil"}, level{"bonus", "levels_bonus_chest = { lv_bonus = {} }"}}) {
        level_name = "lv_bonus";
        level_mode = l.mode;
        Tables(l.lua);
        bonus_chest_list_fill();
        EXPECT_THAT(Chests(3), ::testing::ElementsAre(0, 0, 0)) << l.mode << ": " << l.lua;
    }
}

TEST_F(LevelChooseTest, AChestListOverAHundredValuesIsCutAndLogged) {
    level_name = "lv_bonus";
    level_mode = "bonus";
    // Each value equals its place in the list, so a value read back tells which entry it came
    // from.
    Tables("local v = {} for i = 1, 130 do v[i] = i end levels_bonus_chest = { lv_bonus = v }");
    bonus_chest_list_fill();
    EXPECT_EQ(bonus_chest_list.count, 100);
    const std::vector<int> values = Chests(102);
    // Index 99 is the hundredth read, the last value kept. Index 101 is the 102nd read and gives
    // 100 again, not 102, so nothing past the cut is reachable.
    EXPECT_EQ(values[99], 100);
    EXPECT_EQ(values[101], 100);
    EXPECT_EQ(LogCount("levels_bonus_chest holds 130 values; the first 100 are used"), 1);
}

}  // namespace
