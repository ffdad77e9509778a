/*
 * Picks the log text for a level's start or win by two keys, first castle or chapter, then the
 * mode's name. The four tables hold pointers to the header's constants, and one search serves them
 * all. The result is still a pattern, whose placeholders the caller has to fill.
 */
#include "gameplay_log_lines.h"

#include <array>
#include <utility>

namespace {

using mode_line = std::pair<const char*, const char*>;

// The row count is written out by hand: with fewer rows than the count, the rest would hold null
// pointers, which line_for_mode would then compare with.
const std::array<mode_line, 2> castle_start_lines = {
    {{"normal", gamelog_start_castle_normal}, {"puzzle", gamelog_start_castle_puzzle}}};
const std::array<mode_line, 6> chapter_start_lines = {{{"normal", gamelog_start_gold},
                                                       {"object", gamelog_start_object},
                                                       {"weapon", gamelog_start_weapon},
                                                       {"crash", gamelog_start_crash},
                                                       {"bonus", gamelog_start_bonus},
                                                       {"battle", gamelog_start_battle}}};
const std::array<mode_line, 2> castle_win_lines = {
    {{"normal", gamelog_win_castle_normal}, {"puzzle", gamelog_win_castle_puzzle}}};
const std::array<mode_line, 6> chapter_win_lines = {{{"normal", gamelog_win_normal},
                                                     {"object", gamelog_win_object},
                                                     {"bonus", gamelog_win_bonus},
                                                     {"weapon", gamelog_win_weapon},
                                                     {"crash", gamelog_win_crash},
                                                     {"battle", gamelog_win_battle}}};

template <size_t N>
std::string line_for_mode(const std::array<mode_line, N>& lines, const std::string& mode) {
    // Compares the text, not the pointers, and case matters: "Normal" finds no row.
    for (const mode_line& line : lines)
        if (mode == line.first) return line.second;
    return std::string();
}

}  // namespace

std::string gamelog_level_start_pattern(bool castle, const std::string& mode) {
    // For a chapter level "normal" gives the GOLD start line, while its win line says NORMAL.
    return castle ? line_for_mode(castle_start_lines, mode) : line_for_mode(chapter_start_lines, mode);
}

std::string gamelog_level_win_pattern(bool castle, const std::string& mode) {
    return castle ? line_for_mode(castle_win_lines, mode) : line_for_mode(chapter_win_lines, mode);
}
