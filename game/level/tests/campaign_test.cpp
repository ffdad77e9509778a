// The whole game from an empty per-user folder, in timed and in relaxed play: a new player,
// the intro comic, every chapter level in the map's order won by the game's chain pick and the
// heroes the panel offers, mini-games by their solve, battles by play, every reel answered; the
// hero presentation, the game won, the castle played to its upgrade choice, a new play-through
// and its first level started. After each chapter the saved profile holds what the game holds,
// and the land the reels changed. The chapters are played in runs of two, each from an empty
// folder, so that each run stays within a test's time: a run past the first takes up its
// chapters as the battle before them left the progress.
#include "play_driver.h"

#include "land_layer.h"
#include "level_tasks_check.h"
#include "player_progress.h"
#include "profile_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Frames of a twentieth of a second: the game plays the same at that rate (the board is
// checked at frame steps up to seconds), and a campaign takes far fewer of them.
const float campaign_frame_delta = 1.0f / 20;
// Game time enough for the levels of two chapters and their reels, with room; a run ends
// once its last chapter is won, the last run once the second play-through's first level has
// started.
const int campaign_frames = 60 * 60 * 3 * 20;

// Timed or relaxed play, and the run's first and last chapter (from 0).
struct campaign_run {
    bool timed;
    int first, last;
};

void PrintTo(const campaign_run& r, std::ostream* out) {
    *out << (r.timed ? "timed" : "relaxed") << " chapters " << r.first + 1 << " to " << r.last + 1;
}

// What a chapter's end left: the live progress and the profile read back from its file.
struct chapter_end {
    player_progress_record live, saved;
};

class CampaignTest : public play_driver::PlayDriverFixture, public ::testing::WithParamInterface<campaign_run> {
protected:
    void SetUp() override {
        PlayDriverFixture::SetUp();
        walk_ = true;
        draw_chains_ = true;
        timed_ = GetParam().timed;
        window_->SetFrameDelta(campaign_frame_delta);
    }

    // The profile as its file holds it now; the live progress stays as it was.
    static player_progress_record saved_profile() {
        const player_progress_record live = player_progress;
        EXPECT_TRUE(load_profile());
        const player_progress_record saved = player_progress;
        player_progress = live;
        return saved;
    }

    // Runs the campaign; notes each chapter level as the map starts it, each chapter's end and
    // the second play-through's first start.
    void PlayCampaign() {
        const campaign_run run = GetParam();
        // The map shows again for a level a reel or a window kept from starting.
        on_map_ = [this] {
            const std::pair<int, int> entry{player_progress.chapter, player_progress.level_common};
            if (player_progress.play_lap == 0 && (started_.empty() || started_.back() != entry)) started_.push_back(entry);
        };
        on_step_ = [this, run](const std::string& step) {
            if (step == "menu_play" && !begun_) TakeUp(run.first);
            const int done = player_progress.is_game_ending || player_progress.is_game_win ? chapter_count
                                                                                           : player_progress.chapter;
            const int ended = std::min(done, run.last + 1) - 1;
            if (player_progress.play_lap == 0 && ended >= run.first && !ends_.count(ended)) {
                ends_[ended] = {player_progress, saved_profile()};
                if (ended == run.last && run.last < last_chapter) window_->SetFrameLimit(window_->FramesRun());
            }
            if (step == "start_window" && player_progress.play_lap == 1) {
                second_start_ = {player_progress.chapter, player_progress.level_common};
                window_->SetFrameLimit(window_->FramesRun());
            }
        };
        window_->At(1, [this] { chapter_levels_ = content_levels(); });
        Drive(campaign_frames);
        ASSERT_EQ(Run(campaign_frames), 0);
    }

    // A run past the first takes up its first chapter as the battle before it left the
    // progress, before the map first opens; the first run begins as a new player does.
    void TakeUp(int chapter) {
        begun_ = true;
        for (int c = 0; c < chapter; ++c) player_progress.is_monster_open[static_cast<size_t>(c)] = true;
        player_progress.chapter = chapter;
        player_progress.level_common = 0;
        gold_begun_ = player_progress.gold;
    }

    // The run's chapter levels in the tables' order, and those the map started, by name.
    std::vector<std::string> TableOrder() const {
        std::vector<std::string> names;
        for (const content_level& l : chapter_levels_)
            if (l.place == content_level::chapter_entry && l.chapter >= GetParam().first && l.chapter <= GetParam().last)
                names.push_back(l.name);
        return names;
    }
    std::vector<std::string> StartedOrder() const {
        std::vector<std::string> names;
        for (const std::pair<int, int>& entry : started_) {
            const auto found = std::find_if(chapter_levels_.begin(), chapter_levels_.end(), [&](const content_level& l) {
                return l.place == content_level::chapter_entry && l.chapter == entry.first && l.index == entry.second;
            });
            names.push_back(found == chapter_levels_.end() ? "no level" : found->name);
        }
        return names;
    }

    std::vector<content_level> chapter_levels_;
    std::vector<std::pair<int, int>> started_;
    std::map<int, chapter_end> ends_;
    bool begun_ = false;
    int gold_begun_ = 0;
    std::pair<int, int> second_start_{-1, -1};
};

TEST_P(CampaignTest, TheRunsChaptersAreWonInTheMapsOrderAndTheLastRunEndsTheGame) {
    PlayCampaign();
    const std::vector<std::string> started = StartedOrder();
    ASSERT_EQ(failure_, "") << "the campaign stopped in " << (started.empty() ? "the start" : started.back()) << ": "
                            << failure_;
    // A level the map starts once more after its fail would stand twice here.
    EXPECT_EQ(started, TableOrder()) << "each chapter level started once, in the map's order";
    const campaign_run run = GetParam();
    ASSERT_EQ(ends_.size(), static_cast<size_t>(run.last - run.first + 1)) << "chapters ended";
    int gold_before = gold_begun_;
    for (const auto& [c, end] : ends_) {
        const player_progress_record& live = end.live;
        const player_progress_record& saved = end.saved;
        const std::string at = "after chapter " + std::to_string(c + 1);
        EXPECT_EQ(saved.chapter, std::min(c + 1, last_chapter)) << at;
        EXPECT_EQ(saved.level_common, 0) << at;
        EXPECT_EQ(saved.is_time, run.timed) << at;
        EXPECT_EQ(saved.gold, live.gold) << at;
        EXPECT_GE(saved.gold, gold_before) << at << ": the gold the chapter's chests brought";
        gold_before = saved.gold;
        EXPECT_EQ(saved.trophy, live.trophy) << at << ": the trophies' stars";
        EXPECT_EQ(saved.castle_upgrade, live.castle_upgrade) << at;
        EXPECT_EQ(saved.extra_levels, live.extra_levels) << at << ": the castle levels";
        EXPECT_TRUE(saved.is_monster_open[static_cast<size_t>(c)]) << at << ": its battle won";
        EXPECT_EQ(saved.feat_data[static_cast<size_t>(c)], live.feat_data[static_cast<size_t>(c)]) << at;
        const auto& land = saved.feat_data[static_cast<size_t>(c)];
        EXPECT_TRUE(std::any_of(land.begin(), land.end(), [](int v) { return v != 0; }))
            << at << ": the chapter's reels changed its land";
    }
    if (run.last < last_chapter) return;
    const player_progress_record& end = ends_.rbegin()->second.saved;
    EXPECT_TRUE(end.is_game_ending || end.is_game_win) << "the last battle ends the game";
    EXPECT_TRUE(castle_chosen_) << "the castle was played to its upgrade choice";
    EXPECT_EQ(player_progress.play_lap, 1) << "the new play-through was taken";
    EXPECT_EQ(second_start_, std::make_pair(0, 0)) << "the second play-through starts at chapter 1's first level";
}

std::string run_name(const ::testing::TestParamInfo<campaign_run>& info) {
    return "chapters_" + std::to_string(info.param.first + 1) + "_to_" + std::to_string(info.param.last + 1);
}

// One suite per run: the test runner plays them side by side, each in its own process.
#define CAMPAIGN_RUNS(mode, timed)                                                                                    \
    INSTANTIATE_TEST_SUITE_P(mode##Chapters1To2, CampaignTest, ::testing::Values(campaign_run{timed, 0, 1}), run_name); \
    INSTANTIATE_TEST_SUITE_P(mode##Chapters3To4, CampaignTest, ::testing::Values(campaign_run{timed, 2, 3}), run_name); \
    INSTANTIATE_TEST_SUITE_P(mode##Chapters5To6, CampaignTest, ::testing::Values(campaign_run{timed, 4, 5}), run_name); \
    INSTANTIATE_TEST_SUITE_P(mode##Chapter7ToTheEnd, CampaignTest, ::testing::Values(campaign_run{timed, 6, 6}), run_name)

CAMPAIGN_RUNS(Timed, true);
CAMPAIGN_RUNS(Relaxed, false);

}  // namespace
