// The whole game played as a player meets it, from an empty per-user folder: logos, the new
// player's name and difficulty, the map, the first level won by drawn chains, back on the map
// and out through the exit question; then a second start on that progress.
#include "play_driver.h"

#include "land_layer.h"
#include "player_progress.h"
#include "profile_list.h"

#include <gmock/gmock.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>

namespace {

using ::testing::HasSubstr;

// Frames enough for the whole road at 60 frames a second, with room.
const int road_frames = 60 * 240;

class PlaythroughTest : public play_driver::PlayDriverFixture {
protected:
    // One more start on what the runs before left; the driver starts afresh, knowing whether
    // the first level was won.
    void NextStart(bool won) {
        ResetBackend();
        steps_.clear();
        won_ = won;
        map_seen_after_win_ = false;
        on_map_after_win_ = nullptr;
        on_chain_ = nullptr;
    }

    // The whole road of the first start; the steps it took.
    void PlayFirstStart() {
        Drive(road_frames);
        ASSERT_EQ(Run(road_frames), 0);
        ASSERT_TRUE(won_);
    }

    std::string GameplayLog() const { return ReadGameUserFile("gameplay.log"); }

    // The steps in the order of their first appearance.
    std::vector<std::string> FirstSteps() const {
        std::vector<std::string> first;
        for (const std::string& s : steps_)
            if (s != "reel" && std::find(first.begin(), first.end(), s) == first.end()) first.push_back(s);
        return first;
    }

    // Each part appears in the text after the one before it.
    static void expect_in_order(const std::string& text, const std::vector<std::string>& parts) {
        size_t at = 0;
        for (const std::string& part : parts) {
            const size_t found = text.find(part, at);
            EXPECT_NE(found, std::string::npos) << "missing, or out of order: " << part << "\n" << text;
            if (found == std::string::npos) return;
            at = found + part.size();
        }
    }
};

TEST_F(PlaythroughTest, FromAnEmptyFolderTheFirstLevelIsWonAndTheGameEndsCleanly) {
    int common_after_win = -1, spot_after_win = -1;
    bool only_map = false;
    on_map_after_win_ = [&] {
        common_after_win = player_progress.level_common;
        spot_after_win = land_layer.points[1].shown;
        only_map = !screen_is_active(screen_level);
    };
    Drive(road_frames);
    ASSERT_EQ(Run(road_frames), 0);
    EXPECT_LT(window_->FramesRun(), road_frames) << "the exit question's yes ended the game";
    EXPECT_EQ(FirstSteps(), (std::vector<std::string>{"logos", "comics", "comics_close", "name", "difficulty",
                                                      "menu_play", "figure", "start_window", "tip", "chain",
                                                      "win_window", "hero", "map_menu", "menu_exit", "exit_yes"}));
    EXPECT_EQ(common_after_win, 1) << "the win opened the chapter's second level";
    EXPECT_TRUE(only_map) << "the reel after the win ran to its end";
    EXPECT_EQ(spot_after_win, 1) << "the second level's point shows";

    const std::string profile = ReadGameUserFile("profile_0.lua");
    EXPECT_THAT(profile, HasSubstr("level_common = 1;"));
    EXPECT_THAT(ReadGameUserFile("profile_list.lua"), HasSubstr("\"Ann\""));
    expect_in_order(GameplayLog(), {"START GAME", "--- NEW PLAYER - Ann ---", "--- LEVEL START - ",
                                    "--- LEVEL WIN - ", "EXIT GAME"});
}

// The second start goes on where the first ended: the same player on the map of chapter 1,
// the first level won and the figure on the second. A kill -9 in the middle of that level
// loses nothing saved before it: the start after it finds the same player and progress.
TEST_F(PlaythroughTest, ASecondStartContinuesAndAKillInTheNextLevelLosesNothing) {
    PlayFirstStart();
    struct map_look {
        std::string player;
        int common = -1, spot = -1;
    };
    const auto look_at_map = [](map_look* look) {
        return [look] {
            look->player = profile_slots.name[static_cast<size_t>(std::max(profile_slots.active_num, 0))];
            look->common = player_progress.level_common;
            look->spot = land_layer.points[1].shown;
        };
    };

    map_look second;
    NextStart(true);
    on_map_after_win_ = look_at_map(&second);
    Drive(road_frames);
    ASSERT_EQ(Run(road_frames), 0);
    EXPECT_EQ(second.player, "Ann");
    EXPECT_EQ(second.common, 1) << "level 1 won, level 2 open";
    EXPECT_EQ(second.spot, 1) << "the second level's point shows";

    NextStart(false);
    // The first chain drawn in the second level, then the kill.
    on_chain_ = [this](int released) {
        window_->At(released + 30, [] { std::raise(SIGKILL); });
    };
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Drive(road_frames);
        _exit(Run(road_frames));
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "ended with status " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
    EXPECT_THAT(ReadGameUserFile("profile_list.lua"), HasSubstr("\"Ann\""));

    map_look after_kill;
    NextStart(true);
    on_map_after_win_ = look_at_map(&after_kill);
    Drive(road_frames);
    ASSERT_EQ(Run(road_frames), 0);
    EXPECT_EQ(after_kill.player, second.player);
    EXPECT_EQ(after_kill.common, second.common);
    EXPECT_EQ(after_kill.spot, second.spot);
    EXPECT_THAT(ReadGameUserFile("profile_0.lua"), HasSubstr("level_common = 1;"));
}

}  // namespace
