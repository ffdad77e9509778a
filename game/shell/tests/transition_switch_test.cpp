// What each kind's switch does, through the stand-ins of the screens and services it calls:
// the calls in order, the screens the switch opens and closes itself, and the gameplay log
// line of the change of player.
#include "transition_fixture.h"

#include "gameplay_log.h"
#include "profile_list.h"
#include "screen_table.h"
#include "call_record.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

namespace {

using shell_test::TransitionFixture;
using ::testing::ElementsAreArray;

struct switch_row {
    int kind;
    std::vector<int> open_before;
    std::vector<std::string> calls;
    std::vector<int> open_after;
    std::vector<int> closed_after;
};

void PrintTo(const switch_row& row, std::ostream* out) { *out << "kind " << row.kind; }

const std::string music_start = "level_music_start";
const std::string log_start = "level_log_start";
// The level start inside A1_Open and A1_Reopen chooses the level.
const std::string choose = "level_choose";

const switch_row switch_rows[] = {
    {3, {}, {"A13_Close", "A2_Open"}, {}, {}},
    {4, {}, {"A13_Close", "A23_Open"}, {}, {}},
    {7, {2, 34, 31}, {"A31_Close", "A25_Open"}, {}, {2, 34}},
    {7, {2, 34}, {"A25_Open"}, {}, {2, 34}},
    {8, {}, {"A2_Close", "A3_Open", "level_choose"}, {}, {}},
    {9, {}, {"A2_Close", "A3_Open", "level_choose"}, {}, {}},
    {10, {}, {"A2_Close", "A18_Open"}, {}, {}},
    {11, {2, 34}, {"A19_Open"}, {}, {2, 34}},
    {13, {}, {"A3_Close", "A2_Open"}, {}, {}},
    {14, {}, {"A3_Close", "A32_Open"}, {}, {}},
    {15, {}, {"A3_Close", "A1_Open", choose, music_start, log_start}, {}, {}},
    {18, {}, {"A14_Close", "A4_Close", "A1_Close", "A2_Open"}, {}, {}},
    {19, {}, {"A14_Close", "A4_Close", "A1_Close", "A18_Open"}, {}, {}},
    {20, {2, 34}, {"A14_Close", "A4_Close", "A1_Close", "A2_Open", "A19_Open"}, {}, {2, 34}},
    {21, {}, {"A23_Close", "A2_Open"}, {}, {}},
    {22, {}, {"A25_Close"}, {34, 2}, {}},
    {23, {}, {"A25_Close", "A2_Open"}, {}, {}},
    {24, {}, {"A25_Close", "A3_Open"}, {}, {}},
    {25, {}, {"A25_Close", "A18_Open"}, {}, {}},
    // Only the menu closes: the temple stays under the gallery.
    {26, {2, 34}, {"A25_Close", "A2_Open", "A19_Open"}, {34}, {2}},
    {27, {}, {"A25_Close"}, {1, 4}, {}},
    {29, {36}, {"A36_Close", "A1_Close", "A3_Open"}, {}, {}},
    {29, {}, {"A1_Close", "A3_Open"}, {}, {}},
    {30, {36}, {"A36_Close", "A1_Close", "A2_Open"}, {}, {}},
    {30, {}, {"A1_Close", "A2_Open"}, {}, {}},
    {31, {2, 34}, {"A1_Close", "A2_Open", "A19_Open"}, {}, {2, 34}},
    {32, {}, {"A36_Close", "A1_Close", "A18_Open"}, {}, {}},
    {33, {36, 4}, {"A36_Close", "A4_Close", "A1_Close", "A1_Reopen", choose, music_start, log_start}, {}, {}},
    {33, {}, {"A1_Close", "A1_Reopen", choose, music_start, log_start}, {}, {}},
    {36, {}, {"A48_Close", "A9_Close", "A2_Close", "A23_Open"}, {}, {}},
    {37, {}, {"A2_Close", "A23_Open"}, {}, {}},
    {38, {}, {"A18_Close", "A2_Open"}, {}, {}},
    {39, {}, {"A18_Close", "A1_Open", choose}, {}, {}},
    {40, {}, {"A32_Close", "A2_Open"}, {}, {}},
    {41, {}, {"A32_Close", "A3_Open"}, {}, {}},
    {42, {}, {"A23_Close", "A2_Open"}, {}, {}},
    {43, {}, {"A19_Close"}, {34, 2}, {}},
    {44, {}, {"A19_Close", "A2_Close", "A1_Open", choose, music_start, log_start}, {}, {}},
    {45, {}, {}, {}, {}},
    {46, {}, {"A14_Close", "A4_Close", "A1_Close", "A3_Open"}, {}, {}},
};

// The calls a switch makes: those of the table; what the built screens do inside them is
// left out.
bool switch_call(const std::string& call) {
    for (const switch_row& row : switch_rows)
        if (std::find(row.calls.begin(), row.calls.end(), call) != row.calls.end()) return true;
    return false;
}

// Records the switches' calls, and runs on_call with each.
class SwitchFixture : public TransitionFixture {
protected:
    void SetUp() override {
        TransitionFixture::SetUp();
        screen_table_clear();
        call_hook = [this](const char* call) {
            if (!switch_call(call)) return;
            calls_.push_back(call);
            if (on_call_) on_call_(call);
        };
    }

    void TearDown() override {
        call_hook.clear();
        screen_table_clear();
        gameplay_log_enable(false);
        profile_slots_reset();
        TransitionFixture::TearDown();
    }

    std::vector<std::string> calls_;
    std::function<void(const std::string&)> on_call_;
};

class TransitionSwitchTest : public SwitchFixture, public ::testing::WithParamInterface<switch_row> {};

TEST_P(TransitionSwitchTest, CallsAndScreens) {
    const switch_row& row = GetParam();
    Start();
    for (int screen : row.open_before) screen_open(screen);
    std::vector<std::string> before_switch;
    window_->At(0, [&] { start_transition(row.kind); });
    window_->At(switch_frame, [&] { before_switch = calls_; });
    Run(over_frame + 1);
    EXPECT_TRUE(before_switch.empty());
    EXPECT_THAT(calls_, ElementsAreArray(row.calls));
    for (int screen : row.open_after) EXPECT_TRUE(screen_is_active(screen)) << screen;
    for (int screen : row.closed_after) EXPECT_FALSE(screen_is_active(screen)) << screen;
}

INSTANTIATE_TEST_SUITE_P(EveryKind, TransitionSwitchTest, ::testing::ValuesIn(switch_rows));

using TransitionSwitchServicesTest = SwitchFixture;

TEST_F(TransitionSwitchServicesTest, ChangeOfPlayerWritesTheActivePlayersName) {
    Start();
    gameplay_log_enable(true);
    profile_slots_reset();
    profile_slots.is_live[0] = profile_slots.is_live[1] = true;
    profile_slots.name[1] = "Mira";
    profile_slots.active_num = 1;
    window_->At(0, [] { start_transition(45); });
    // With no active slot the line is written without a name.
    window_->At(over_frame + 1, [] {
        profile_slots.active_num = -1;
        start_transition(45);
    });
    Run(over_frame * 2 + 2);
    const std::string log = ReadUserFile("gameplay.log");
    // Both within the first second of the run.
    EXPECT_EQ(log, "\n000:00| --- CHANGE PLAYER - Mira ---\n\n000:00| --- CHANGE PLAYER -  ---\n");
}

// A screen that asks for a transition while the switch opens it is refused: the end phase has
// already begun, so the covering kind and its end node stay.
TEST_F(TransitionSwitchServicesTest, TransitionAskedForDuringTheSwitchIsRefused) {
    Start();
    bool busy = false, active = true;
    int kind = -1;
    on_call_ = [&](const std::string& call) {
        if (call != "A2_Open") return;
        start_transition(10);
        busy = transition_busy();
        active = transition_active();
        kind = transition_kind();
    };
    window_->At(0, [] { start_transition(3); });
    window_->At(switch_frame + 1, [] { EXPECT_EQ(screen_transition.kind, 3); });
    Run(over_frame + 1);
    EXPECT_TRUE(busy);
    EXPECT_FALSE(active);
    EXPECT_EQ(kind, 3);
    EXPECT_EQ(NodeId(), "trans_cloud_end_3_loading");
    EXPECT_FALSE(transition_busy());
}

}  // namespace
