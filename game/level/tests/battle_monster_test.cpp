// The battle monster in chapter one's battle, in the whole program: strikes batched into one
// hit, the win after the killing hit, fires by time or by chains and what holds them back,
// the choice of their cells, their delays and the changes they make, and the data's faults.
#include "timer_kit.h"
#include "hero_hold.h"

#include "battle_monster.h"
#include "game_field.h"
#include "geometry_2d.h"
#include "level_stats.h"
#include "res_flyouts.h"

namespace {

using namespace timer_test;

// The first frame the battle waits for the player.
constexpr int battle_play = start + settle;
// Frames past 500 ms and past 3000 ms at 16 ms a frame.
constexpr int batch_frames = 32;
constexpr int win_frames = 188;

class BattleMonsterTest : public TimerKit {
protected:
    void SetUp() override {
        TimerKit::SetUp();
        At(start, [] { Play(battle_level, true); });
    }

    // A monster of this much health, one damage a strike, that never fires on its own.
    static void Monster(int hp) {
        battle_monster_record& m = battle_monster;
        m.hp = m.hp_max = hp;
        m.damage_per_hit = 1;
        m.fire_mode = -1;
    }

    // The monster's one fire entry; the board may hold up to `all_max` changes.
    static void OneEntry(int kind, int count, int max, int all_max = 100) {
        battle_monster_record& m = battle_monster;
        m.fire_entry_count = 1;
        m.fire_entries[0] = {kind, count, max, 1};
        m.fire_all_max = all_max;
    }

    // Lets the fire start now: by time, its countdown run out, the timer running.
    static void FireNow() {
        battle_monster.fire_mode = fire_by_time;
        countdown_timer_finish(battle_monster.fire_countdown);
        res_panel_timer_enable();
    }
};

TEST_F(BattleMonsterTest, StrikesWithinHalfASecondHitOnceAndTheWinFollowsThreeSecondsAfterTheKill) {
    int hp_batched = 0, hp_second = 0, hp_late = 0;
    bool win_early = true, win_late = false;
    At(battle_play, [] {
        Monster(5);
        battle_monster_strike();
    });
    At(battle_play + 10, [] { battle_monster_strike(); });
    At(battle_play + 20, [] { battle_monster_strike(); });
    At(battle_play + batch_frames - 1, [&] { hp_batched = battle_monster.hp; });
    At(battle_play + batch_frames + 1, [&] { hp_second = battle_monster.hp; });
    // The killing batch: two strikes for the two left.
    At(battle_play + 40, [] {
        battle_monster_strike();
        battle_monster_strike();
    });
    At(battle_play + 40 + batch_frames + 1, [&] { hp_late = battle_monster.hp; });
    // A strike at a beaten monster changes nothing.
    At(battle_play + 40 + batch_frames + 2, [] { battle_monster_strike(); });
    At(battle_play + 40 + batch_frames + win_frames - 4, [&] { win_early = level_interface.win_request; });
    At(battle_play + 40 + batch_frames + win_frames + 2, [&] { win_late = level_interface.win_request; });
    ASSERT_EQ(Run(battle_play + 40 + batch_frames + win_frames + 3), 0);
    EXPECT_EQ(hp_batched, 5);
    EXPECT_EQ(hp_second, 2);
    EXPECT_EQ(hp_late, 0);
    EXPECT_FALSE(win_early);
    EXPECT_TRUE(win_late);
}

TEST_F(BattleMonsterTest, AFireByTimeWaitsForTheFirstChainAndEveryGate) {
    struct Case {
        const char* what;
        std::function<void()> hold;
        bool fires;
    };
    const Case cases[] = {
        {"nothing holds it", [] {}, true},
        {"before the first chain", [] { res_panel_timer_disable(); }, false},
        {"a hit pending", [] { battle_monster_strike(); }, false},
        {"a strike in flight", [] { res_flyouts.parts[0].in_use = true; }, false},
        {"the level won", [] { level_interface.win_request = true; }, false},
        {"a chain drawn", [] { board.chain_length = 2; }, false},
        {"a busy interface", [] { hero_power_hold(true); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetBackend();
        At(start, [] { Play(battle_level, true); });
        bool running = false, play_enabled = true;
        At(battle_play, [&c] {
            Monster(5);
            OneEntry(fire_lock_1, 1, 5);
            FireNow();
            c.hold();
        });
        At(battle_play + 2, [&] {
            running = battle_monster.fire_running;
            play_enabled = level_play_enabled;
            hero_power_hold(false);
            res_flyouts.parts[0].in_use = false;
            board.chain_length = 0;
        });
        ASSERT_EQ(Run(battle_play + 3), 0);
        EXPECT_EQ(running, c.fires);
        if (c.fires) EXPECT_FALSE(play_enabled) << "the board rests while the monster fires";
    }
}

TEST_F(BattleMonsterTest, AFireByChainsComesAfterItsCountOfChainsAndCountsAgain) {
    std::vector<bool> fired;
    int turns_after = -1;
    At(battle_play, [] {
        Monster(5);
        OneEntry(fire_lock_1, 1, 5);
        battle_monster.fire_mode = fire_by_chains;
        battle_monster.fire_turns = 3;
        level_stats.turns = 2;
        res_panel_timer_enable();
    });
    At(battle_play + 2, [&] { fired.push_back(battle_monster.fire_running); });
    At(battle_play + 3, [] { level_stats.turns = 3; });
    At(battle_play + 5, [&] {
        fired.push_back(battle_monster.fire_running);
        turns_after = level_stats.turns;
    });
    ASSERT_EQ(Run(battle_play + 6), 0);
    EXPECT_THAT(fired, testing::ElementsAre(false, true));
    EXPECT_EQ(turns_after, 0);
}

// Each kind's fire changes one cell through the board's builders, after the delay its distance
// gives: 800 ms and one ms per pixel with fire_time_k 1000, then 350 ms of its effect.
TEST_F(BattleMonsterTest, EachKindOfFireChangesItsCellAfterTheDelayOfItsDistance) {
    for (int kind = fire_monolith_0; kind <= fire_cloud; ++kind) {
        SCOPED_TRACE(kind);
        ResetBackend();
        At(start, [] { Play(battle_level, true); });
        int before = -1, after = -1, delay = 0, expected_delay = -1;
        bool fire_left = true, stone_bottom = false;
        At(battle_play, [&, kind] {
            Monster(5);
            OneEntry(kind, 1, 5);
            battle_monster.fire_time_k = 1000;
            before = battle_fire_count(kind);
            FireNow();
        });
        At(battle_play + 3, [&] {
            const battle_fire_target& t = battle_monster.targets[0];
            const field_cell& c = board.cell(t.column, t.row);
            delay = t.countdown.duration_ms;
            expected_delay = 800 + point_distance(battle_monster.fire_pos.x, battle_monster.fire_pos.y,
                                                  static_cast<float>(c.x), static_cast<float>(c.y));
            stone_bottom = kind == fire_stone && !board.cell(t.column, t.row + 1).exists;
        });
        At(battle_play + 140, [&, kind] {
            after = battle_fire_count(kind);
            fire_left = battle_monster.fire_running;
        });
        ASSERT_EQ(Run(battle_play + 141), 0);
        EXPECT_EQ(delay, expected_delay);
        EXPECT_FALSE(stone_bottom) << "a stone never lands where nothing lies below";
        EXPECT_EQ(after, before + 1);
        EXPECT_FALSE(fire_left);
    }
}

// A count over the entry's max takes what the max leaves; over the board's cap or over the
// candidates the fire is dropped; a count over the target slots is held to them.
TEST_F(BattleMonsterTest, TheEntrysMaxTheBoardsCapAndTheSlotsBoundAFire) {
    struct Case {
        const char* what;
        int count, max, all_max, present;
        bool chosen;
        int targets;
    };
    const Case cases[] = {
        {"count 5, max 4, 3 present", 5, 4, 100, 3, true, 1},
        {"the max reached", 2, 3, 100, 3, false, 0},
        {"past the board's cap", 3, 10, 5, 3, false, 0},
        {"more than the slots", 40, 200, 500, 0, true, battle_fire_targets_max},
        {"more than the candidates", 200, 500, 1000, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetBackend();
        At(start, [] { Play(battle_level, true); });
        bool chosen = !c.chosen;
        int targets = -1;
        At(battle_play, [&] {
            Monster(5);
            // Locks on the first cells of row 3 the board holds.
            for (int column = 0, placed = 0; placed < c.present && column < field_columns; ++column)
                if (board.cell(column, 3).exists) {
                    board.cell(column, 3).lock_hits = 1;
                    ++placed;
                }
            OneEntry(fire_lock_1, c.count, c.max, c.all_max);
            battle_monster.target_count = 0;
            chosen = battle_fire_targets();
            targets = battle_monster.target_count;
        });
        ASSERT_EQ(Run(battle_play + 1), 0);
        EXPECT_EQ(chosen, c.chosen);
        if (c.chosen) EXPECT_EQ(targets, c.targets);
    }
}

TEST_F(BattleMonsterTest, MissingOrNonPositiveDataLoadsAMonsterOfOneHealthThatNeverFires) {
    struct Case {
        const char* what;
        const char* data;
        const char* log;
        int fire_mode;
    };
    const Case cases[] = {
        {"no entry", "g_battle.m01_min = nil", "lacks its entry", -1},
        {"no hp list", "g_battle.m01_min.hp = nil", "lacks its entry", -1},
        {"hp 0", "g_battle.m01_min.hp = { 0 }", "is taken as 1", fire_by_time},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetBackend();
        int hp = 0, hp_max = 0, mode = 0;
        At(start, [&c] {
            Data(c.data);
            Play(battle_level, true);
        });
        At(start + 2, [&] {
            hp = battle_monster.hp;
            hp_max = battle_monster.hp_max;
            mode = battle_monster.fire_mode;
        });
        ASSERT_EQ(Run(start + 3), 0);
        EXPECT_EQ(hp, 1);
        EXPECT_EQ(hp_max, 1);
        EXPECT_EQ(mode, c.fire_mode);
        EXPECT_GE(LogLinesWith(c.log), 1);
    }
}

// The chest that reaches the bottom flies at the monster and strikes it.
TEST_F(BattleMonsterTest, AChestAtTheBottomFliesAtTheMonsterAndStrikes) {
    int flying = 0, hp = 0;
    At(battle_play, [] {
        Monster(3);
        collect_effects(collect_chest_gold, 1, 300, 500, 0, 0, 0);
    });
    At(battle_play + 1, [&] { flying = res_panel_fly_busy(); });
    At(battle_play + 150, [&] { hp = battle_monster.hp; });
    ASSERT_EQ(Run(battle_play + 151), 0);
    EXPECT_TRUE(flying);
    EXPECT_EQ(hp, 2);
}

}  // namespace
