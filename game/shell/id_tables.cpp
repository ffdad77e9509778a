/*
 * Maps text ids to table positions and back by linear search, as the tables are short. The order
 * of each table defines the indices, so new ids belong at the end. Heroes and monsters fall back
 * to the first entry, whereas an unknown reward kind is reported as -1.
 */
#include "id_tables.h"

#include <algorithm>
#include <array>

namespace {

const std::array<std::string, 9> hero_ids = {"h01_ger", "h02_the", "h03_per", "h04_bel", "h05_her",
                                             "h06_ody", "h07_jas", "h08_zeu", "h09_pla"};

const std::array<std::string, 7> monster_ids = {"m01_min", "m02_med", "m03_him", "m04_cer",
                                                "m05_cyc", "m06_dra", "m07_kro"};

// "gold" is 0, "mg1" is 3 and "object_1" is 10.
const std::array<std::string, 17> reward_kind_ids = {
    "gold", "weapon", "laureal", "mg1", "mg2", "mg3", "mg4", "mg5", "mg6",
    "mg7", "object_1", "object_2", "object_3", "object_4", "object_5", "object_6", "object_7"};

// Position of id in table, or -1.
template <size_t N>
int index_of(const std::array<std::string, N>& table, const std::string& id) {
    for (size_t i = 0; i < N; ++i)
        if (table[i] == id) return static_cast<int>(i);
    return -1;
}

// table[index], or the first entry for an index outside it.
template <size_t N>
const std::string& entry_or_first(const std::array<std::string, N>& table, int index) {
    return index >= 0 && static_cast<size_t>(index) < N ? table[index] : table[0];
}

}  // namespace

// A miss comes back as -1, which max lifts to 0.
int hero_index(const std::string& id) { return std::max(index_of(hero_ids, id), 0); }

// The reference points into the static table, so it stays valid while the program runs.
const std::string& hero_name(int index) { return entry_or_first(hero_ids, index); }

const std::string& monster_name(int index) { return entry_or_first(monster_ids, index); }

int reward_kind_index(const std::string& id) { return index_of(reward_kind_ids, id); }
