// Chapter 1 walked from an empty per-user folder: every level started from the map's figure
// and won, and after each win the figure stands on the next point and land f1 has made the
// change its reel plays.
#include "play_driver.h"

#include "land_layer.h"
#include "player_progress.h"

#include <gmock/gmock.h>

#include <array>
#include <map>

namespace {

// Land f1's features as the reels set them: trees 5 and 9, bridge, port, boat 2's place,
// monument, ropes.
using f1_stage = std::array<int, 7>;

struct map_look {
    int spot = -1;
    f1_stage stage{};
    bool operator==(const map_look& o) const { return spot == o.spot && stage == o.stage; }
};

std::ostream& operator<<(std::ostream& out, const map_look& look) {
    out << "figure on " << look.spot << ", land";
    for (int v : look.stage) out << " " << v;
    return out;
}

// Frames enough for the chapter's eighteen levels and their reels, with room.
const int walk_frames = 60 * 60 * 12;

class ChapterWalkTest : public play_driver::PlayDriverFixture {};

TEST_F(ChapterWalkTest, EachWinMovesTheFigureOnAndChangesTheLandAsTheReelsSay) {
    walk_ = true;
    // Before each level of the chapter, by the number of levels won; the chapter after it.
    std::map<int, map_look> looks;
    int next_chapter_common = -1, first_chapter = -1;
    on_map_ = [&] {
        if (first_chapter < 0) first_chapter = player_progress.chapter;
        if (player_progress.chapter != 0) {
            next_chapter_common = player_progress.level_common;
            window_->SetFrameLimit(window_->FramesRun());
            return;
        }
        map_look look{land_layer.player_spot, {}};
        for (size_t f = 0; f < look.stage.size(); ++f) look.stage[f] = land_features[f];
        looks.emplace(player_progress.level_common, look);
    };
    Drive(walk_frames);
    ASSERT_EQ(Run(walk_frames), 0);
    ASSERT_EQ(first_chapter, 0) << "the new player's map shows chapter 1";

    // After win k the figure stands on point k - 1, the point of the level k + 1.
    const std::map<int, map_look> expected = {
        {0, {0, {0, 0, 0, 0, 0, 0, 0}}},   {1, {0, {1, 0, 1, 0, 0, 0, 0}}},
        {2, {1, {1, 1, 1, 0, 0, 0, 0}}},   {3, {2, {1, 1, 1, 1, 0, 0, 0}}},
        {4, {3, {1, 1, 1, 1, 1, 0, 0}}},   {5, {4, {1, 1, 1, 1, 2, 0, 0}}},
        {6, {5, {1, 1, 1, 1, 3, 0, 0}}},   {7, {6, {1, 1, 1, 1, 4, 0, 0}}},
        {8, {7, {1, 1, 1, 1, 4, 0, 0}}},   {9, {8, {1, 1, 1, 1, 4, 1, 0}}},
        {10, {9, {1, 1, 1, 1, 4, 1, 0}}},  {11, {10, {1, 1, 1, 1, 4, 1, 0}}},
        {12, {11, {1, 1, 1, 1, 4, 1, 1}}}, {13, {12, {1, 1, 1, 1, 4, 1, 1}}},
        {14, {13, {1, 1, 1, 1, 4, 1, 1}}}, {15, {14, {1, 1, 1, 1, 4, 1, 1}}},
        {16, {15, {1, 1, 1, 1, 4, 1, 1}}}, {17, {16, {1, 1, 1, 1, 4, 1, 1}}},
    };
    for (const auto& [won, look] : expected) {
        const auto seen = looks.find(won);
        ASSERT_NE(seen, looks.end()) << "the map never showed after win " << won;
        EXPECT_EQ(seen->second, look) << "after win " << won;
    }
    EXPECT_EQ(next_chapter_common, 0) << "the battle opened chapter 2 at its first level";
}

}  // namespace
