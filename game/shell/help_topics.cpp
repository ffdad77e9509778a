/*
 * Turns a help topic's name into its position in a fixed table. The position is the number itself,
 * so inserting or moving a name renumbers the topics after it.
 */
#include "help_topics.h"

#include "player_progress.h"

#include <algorithm>
#include <array>

namespace {

// The seven level modes, then the board elements, then the heroes.
const std::array<const char*, help_topic_count> help_topic_names = {
    "mode_common",  "mode_weapon",  "mode_crash",   "mode_gold",    "mode_battle",  "mode_bonus",
    "mode_puzzle",  "el_coin",      "el_lightning", "el_bomb",      "el_megabomb",  "el_laureal",
    "el_tile",      "el_etile",     "el_gem",       "el_chest",     "el_crash",     "el_sword",
    "el_trigger",   "el_teleport",  "el_phoenix",   "el_eye",       "el_cloud",     "el_monolith",
    "el_monoobj",   "el_megamono",  "el_meduza",    "el_monosign",  "el_cord",      "el_blackchip",
    "el_aidstone",  "el_door",      "hero_h01_ger", "hero_h02_the", "hero_h03_per", "hero_h04_bel",
    "hero_h05_her", "hero_h06_ody", "hero_h07_jas"};

}  // namespace

int help_topic_index(const std::string& name) {
    // The search compares text, not pointers, because name is a std::string. A miss returns 0,
    // which is also the number of "mode_common", so callers cannot tell the two apart.
    const auto found = std::find(help_topic_names.begin(), help_topic_names.end(), name);
    return found == help_topic_names.end() ? 0 : static_cast<int>(found - help_topic_names.begin());
}
