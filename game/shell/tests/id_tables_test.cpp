/*
 * Checks the lookups between string ids and table indexes: heroes in both directions, monsters
 * from the index only, reward kinds from the id only.
 */
#include "id_tables.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The position here is the index that both hero lookups must agree on.
const char* const heroes[] = {"h01_ger", "h02_the", "h03_per", "h04_bel", "h05_her",
                              "h06_ody", "h07_jas", "h08_zeu", "h09_pla"};
const char* const monsters[] = {"m01_min", "m02_med", "m03_him", "m04_cer", "m05_cyc", "m06_dra", "m07_kro"};

TEST(IdTablesTest, HeroesMapBothWays) {
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(hero_index(heroes[i]), i);
        EXPECT_EQ(hero_name(i), heroes[i]);
    }
}

TEST(IdTablesTest, UnknownHeroesFallBackToTheFirst) {
    // Only an exact match counts: another case or a trailing space gives 0, which is also the
    // index of h01_ger.
    for (const char* id : {"H05_her", "", "h05_her ", "h10_xxx", "m01_min"}) EXPECT_EQ(hero_index(id), 0) << id;
    for (int index : {9, -1, 100}) EXPECT_EQ(hero_name(index), "h01_ger") << index;
}

TEST(IdTablesTest, MonstersByIndexWithFallBack) {
    for (int i = 0; i < 7; ++i) EXPECT_EQ(monster_name(i), monsters[i]);
    for (int index : {7, -1}) EXPECT_EQ(monster_name(index), "m01_min") << index;
}

TEST(IdTablesTest, RewardKinds) {
    // Here mg4 is 2 + 4 = 6 and object_7 is 9 + 7 = 16. An unknown id gives -1, since 0 would mean
    // gold.
    const std::pair<const char*, int> cases[] = {
        {"gold", 0},      {"weapon", 1},     {"laureal", 2},    {"mg1", 3},       {"mg4", 6},
        {"mg7", 9},       {"object_1", 10},  {"object_7", 16},  {"coins", -1},    {"mg0", -1},
        {"mg8", -1},      {"object_8", -1},  {"Gold", -1},      {"", -1},         {"mg01", -1},
    };
    for (const auto& c : cases) EXPECT_EQ(reward_kind_index(c.first), c.second) << c.first;
}

}  // namespace
