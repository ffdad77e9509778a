// The temple behind the main menu in the running game: the commands, the timed statue and
// temple upgrades with what they write and when they wake the reel, the teleport stage, the
// bounds on bad data, and a chapter's temple reel played over the main menu.
#include "screen_kit.h"

#include "main_menu.h"
#include "reel_player.h"
#include "screen_steps.h"
#include "temple.h"

#include "vorn_node_factory.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using screen_test::ScreenKit;
const int open = screen_test::open_frame;
// Frames of 16 ms that a countdown of that many ms needs to run out.
int frames_for(int ms) { return ms / 16 + 1; }

class TempleTest : public ScreenKit {
protected:
    void TearDown() override {
        temple_release_nodes();
        temple_state = temple_record();
        ScreenKit::TearDown();
    }
    // The temple alone, the profile edited first, and the command given a frame later.
    void OpenWith(std::function<void(player_progress_record&)> edit, const std::string& command, int num) {
        StartOn(open, [edit] {
            if (edit) edit(player_progress);
            A34_Open();
        });
        At(open + 1, [command, num] { temple_run_event(command, num); });
    }
};

struct upgrade_case {
    const char* command;
    int num;
    int stage_before;
    int ms;  // until the reel is woken
    int stage_after;
    int statue_index;  // written restored, -1 none
};

TEST_F(TempleTest, UpgradesTakeTheirTimeWriteTheProfileAndWakeTheReelOnce) {
    const std::vector<upgrade_case> cases = {
        {"statue_upgrade", 2, 0, 6000, 0, 2},
        {"temple_upgrade", 0, 0, 7100, 1, -1},
        {"temple_upgrade", 3, 3, 7100, 4, -1},
        // The upgrade that completes the temple brings the teleport first.
        {"temple_upgrade", 5, 5, 7000 + 1500 + 3000 + 2300, 6, -1},
        // Complete already: the effect and sounds only, and no stage past the last.
        {"temple_upgrade", 5, 6, 7100, 6, -1},
    };
    for (const upgrade_case& c : cases) {
        ResetBackend();
        temple_state = temple_record();
        const int stage_before = c.stage_before;
        OpenWith([stage_before](player_progress_record& p) { p.temple_num = stage_before; }, c.command, c.num);
        const int due = open + 1 + frames_for(c.ms);
        int resumes_early = -1;
        At(due - 3, [this, &resumes_early] { resumes_early = CountOf("reel_resume"); });
        ASSERT_EQ(Run(due + 5), 0) << c.command;
        EXPECT_EQ(resumes_early, 0) << c.command << " " << c.stage_before;
        EXPECT_EQ(CountOf("reel_resume"), 1) << c.command << " " << c.stage_before;
        EXPECT_EQ(player_progress.temple_num, c.stage_after) << c.command << " " << c.stage_before;
        for (int s = 0; s < temple_statues; ++s)
            EXPECT_EQ(player_progress.temple_statue[s], s == c.statue_index ? 1 : 0) << c.command << " statue " << s;
        EXPECT_FALSE(temple_state.upgrade_running);
    }
}

TEST_F(TempleTest, TheTeleportPhasesFollowEachOtherOnTheLastUpgrade) {
    std::vector<int> phases;
    OpenWith([](player_progress_record& p) { p.temple_num = 5; }, "temple_upgrade", 1);
    for (int ms : {6900, 7200, 8400, 8700, 11400, 11700, 13700})
        At(open + 1 + ms / 16, [&phases] { phases.push_back(temple_state.upgrade_phase); });
    ASSERT_EQ(Run(open + 1 + frames_for(13800) + 2), 0);
    EXPECT_THAT(phases, ::testing::ElementsAre(phase_portal, phase_teleport_start, phase_teleport_start,
                                               phase_teleport_main, phase_teleport_main, phase_end, phase_end));
}

TEST_F(TempleTest, TheSceneDrawsInItsOrderAndAStatueInBothLooksWhileRestored) {
    // Top left corners: the front pillars 2 and 1, the portal, the select ring, the terrace;
    // the first statue's two looks lie on each other.
    const float statue_x = 605, statue_y = 528;
    const int before = open + 2, during = open + 200, after = open + 1 + frames_for(6000) + 2;
    OpenWith(nullptr, "statue_upgrade", 0);
    std::vector<int> order;
    int statue_before = -1, statue_during = -1;
    ASSERT_EQ(Run(after + 1), 0);
    for (const auto& corner : std::vector<std::pair<float, float>>{{856, 340}, {616, 340}, {650, 312}, {640, 604}, {0, 650}})
        order.push_back(DrawIndex(before, corner.first, corner.second));
    statue_before = QuadsAt(open, statue_x, statue_y);
    statue_during = QuadsAt(during, statue_x, statue_y);
    for (int index : order) ASSERT_GE(index, 0);
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
    EXPECT_EQ(statue_before, 1) << "the ruined look only";
    EXPECT_EQ(statue_during, 2) << "both looks while it is restored";
    EXPECT_EQ(QuadsAt(after, statue_x, statue_y), 1) << "the restored look only";
    EXPECT_EQ(player_progress.temple_statue[0], 1);
}

struct command_case {
    const char* command;
    bool select_visible;
    const char* back;
};

TEST_F(TempleTest, CommandsSetTheSelectMarkAndTheBackNode) {
    const std::vector<command_case> cases = {
        {"hide_select", false, "empty"},
        {"show_select", true, "empty"},
        {"power_node", true, "a34_upgrade_back"},
        {"show", true, "empty"},
        {"no_such_command", true, "empty"},
    };
    std::vector<bool> visible;
    std::vector<std::string> backs;
    StartOn(open, [] { A34_Open(); });
    At(open + 1, [&] {
        for (const command_case& c : cases) {
            temple_state.select_visible = true;
            if (c.command == std::string("show_select")) temple_state.select_visible = false;
            temple_state.back = vorn_engine::GetNodeByName("empty");
            temple_run_event(c.command, 0);
            visible.push_back(temple_state.select_visible);
            backs.push_back(temple_state.back ? temple_state.back->GetId() : "");
        }
    });
    ASSERT_EQ(Run(open + 2), 0);
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(visible[i], cases[i].select_visible) << cases[i].command;
        EXPECT_EQ(backs[i], cases[i].back) << cases[i].command;
    }
    EXPECT_FALSE(temple_state.upgrade_running);
}

TEST_F(TempleTest, BadDataIsLoggedBoundedAndNeverLeavesTheReelWaiting) {
    // An upgrade of a statue out of range: logged, no upgrade, and the reel woken at once.
    OpenWith(nullptr, "statue_upgrade", 6);
    ASSERT_EQ(Run(open + 3), 0);
    EXPECT_EQ(LogLinesWith("temple [statue_upgrade] with num [6] ignored"), 1);
    EXPECT_EQ(FrameOf("reel_resume"), open + 1);
    EXPECT_FALSE(temple_state.upgrade_running);

    // A stage past the last from a damaged profile draws the last one, logged.
    ResetBackend();
    StartOn(open, [] {
        player_progress.temple_num = 9;
        A34_Open();
    });
    ASSERT_EQ(Run(open + 3), 0);
    EXPECT_GE(LogLinesWith("temple stage [9] out of range"), 1);
    EXPECT_EQ(player_progress.temple_num, 6);
}

TEST_F(TempleTest, ClosingMidUpgradeFinishesItWithoutWakingTheReel) {
    OpenWith(nullptr, "statue_upgrade", 4);
    At(open + 60, [] { A34_Close(); });
    ASSERT_EQ(Run(open + 62), 0);
    EXPECT_EQ(player_progress.temple_statue[4], 1);
    EXPECT_EQ(CountOf("reel_resume"), 0);
    EXPECT_FALSE(temple_state.upgrade_running);
}

TEST_F(TempleTest, AfterTheFirstChapterTheMenuRestoresAStatueAndUpgradesThePortal) {
    // A profile set forward to the second chapter, its temple reel waiting for the main menu.
    WithPlayer(1, "Mira", [](player_progress_record& p) {
        p.chapter = 1;
        p.level_common = 0;
        p.reel_name = "a2_temple_1";
    });
    StartOn(open, [] {
        A2_Open(-1);
        A2_StartPendingReel();
    });
    ASSERT_EQ(Run(open + 20 * second), 0);
    EXPECT_EQ(FrameOf("reel_start"), open);
    EXPECT_EQ(player_progress.temple_statue[0], 1);
    EXPECT_EQ(player_progress.temple_num, 1);
    EXPECT_EQ(CountOf("reel_resume"), 2);
    // The second chapter's land opens when its map does.
    EXPECT_EQ(player_progress.reel_name, "reel_2_start");
}

}  // namespace
