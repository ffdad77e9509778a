// Screen transitions: one at a time, their phases, nodes, sounds and music by kind, and the
// time limit on an effect that never ends.
#include "transition_fixture.h"

#include "transition_kinds.h"

#include <gmock/gmock.h>

namespace {

using shell_test::TransitionFixture;
using ::testing::HasSubstr;

// Holds the tests that are written out one by one; those that run once per table row use
// TransitionKindTest.
class TransitionTest : public TransitionFixture {};

// Kind 10 is running when 45 and 6 are asked for. Kind 45 would play a start sound and kind 6
// would fade the music and quit, so an accepted request would show in the snapshots.
TEST_F(TransitionTest, StartWhileRunningChangesNothingAndPlaysNothing) {
    Start();
    struct seen {
        bool active, ending;
        int kind;
        // Only compared, never dereferenced. Kinds 10 and 45 use the same start node, so its id
        // could not tell a restart from the running transition.
        vorn_engine::Node* node;
        int plays;
    };
    std::vector<seen> before, after;
    const auto look = [&](std::vector<seen>& into) {
        into.push_back({screen_transition.active, screen_transition.ending, screen_transition.kind,
                        screen_transition.effect_node.get(), PlayCalls()});
    };
    window_->At(0, [] { start_transition(10); });
    // Once in the start phase, once in the end phase.
    for (int frame : {1, switch_frame + 1}) {
        // The callback runs later, inside Run, when the loop variable is gone. It may capture the
        // vectors by reference because they outlive Run, but must not use frame.
        window_->At(frame, [&] {
            look(before);
            start_transition(45);
            start_transition(6);
            look(after);
        });
    }
    Run(over_frame + 1);
    // Proves that both callbacks ran before the vectors are indexed; the first entry is from frame
    // 1, the second from frame 4.
    ASSERT_EQ(before.size(), 2u);
    EXPECT_TRUE(before[0].active);
    EXPECT_TRUE(before[1].ending);
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(after[i].active, before[i].active);
        EXPECT_EQ(after[i].ending, before[i].ending);
        EXPECT_EQ(after[i].kind, 10);
        EXPECT_EQ(after[i].node, before[i].node);
        EXPECT_EQ(after[i].plays, before[i].plays);
    }
    EXPECT_FALSE(transition_busy());
}

// Samples the three queries once per frame: transition_active covers the start phase alone,
// transition_busy both phases, and transition_kind falls back to -1 when nothing runs.
TEST_F(TransitionTest, PhasesFlagsAndKindOverTime) {
    Start();
    std::vector<int> kinds;
    std::vector<bool> active, busy;
    window_->At(0, [] { start_transition(13); });
    // A callback placed at frame n + 1 sees what frame n left behind, so the seven samples are
    // taken in frames 1 to 7 and Run needs eight frames.
    for (int frame = 0; frame <= over_frame; ++frame)
        window_->At(frame + 1, [&] {
            kinds.push_back(transition_kind());
            active.push_back(transition_active());
            busy.push_back(transition_busy());
        });
    Run(over_frame + 2);
    // As seen after frames 0 to 6.
    EXPECT_EQ(kinds, (std::vector<int>{13, 13, 13, 13, 13, 13, -1}));
    // The start phase shows after frames 0 to 2. Frame 3 makes the switch and begins the end
    // phase, which lasts until frame 6.
    EXPECT_EQ(active, (std::vector<bool>{true, true, true, false, false, false, false}));
    EXPECT_EQ(busy, (std::vector<bool>{true, true, true, true, true, true, false}));
    // The kind stays in the record once the transition is over.
    EXPECT_EQ(screen_transition.kind, 13);
    EXPECT_EQ(NodeId(), "trans_cloud_end_3");
}

// These kinds begin directly in the end phase, so they are busy but not active from the moment
// they start. Their one effect takes three frames, which is why four are enough here.
TEST_F(TransitionTest, FadeKindsHaveNoStartPhaseAndKindOneEndsWithTheMenuMusic) {
    for (int kind : {0, 1}) {
        SCOPED_TRACE(kind);
        Start();
        bool active_at_start = true, busy_at_start = false;
        window_->At(0, [&] {
            start_transition(kind);
            active_at_start = transition_active();
            busy_at_start = transition_busy();
        });
        Run(4);
        EXPECT_FALSE(active_at_start);
        EXPECT_TRUE(busy_at_start);
        EXPECT_FALSE(transition_busy());
        EXPECT_EQ(NodeId(), "trans_fadeout");
        EXPECT_EQ(Played("music_menu"), kind == 1);
        // Each pass starts the engine anew, so the old one is shut down and given a new backend
        // before the next Start.
        vorn_engine::ShutdownCore();
        ResetBackend();
    }
}

TEST_F(TransitionTest, KindSixFadesTheMusicAndQuitsInItsSwitchFrame) {
    Start();
    vorn_engine::Node* start_node = nullptr;
    bool busy_in_last_frame = false;
    // Music has to be playing before the transition starts, or there would be nothing to fade.
    window_->At(0, [] { vorn_engine::PlayMusic("music_level", 0, 0); });
    window_->At(1, [&] {
        // Drops the calls of starting the music, so that the first recorded call after this is the
        // one made by start_transition.
        audio_->ClearCalls();
        start_transition(6);
        // Kept to show at the end that no other node replaced this one: the effect of kind 6 has
        // no end node.
        start_node = screen_transition.effect_node.get();
    });
    window_->At(1 + switch_frame, [&] { busy_in_last_frame = transition_busy(); });
    // The limit is far above the five frames expected, so it is the quit that ends the run and not
    // the limit.
    Run(50);
    // Frames 0 to 4 ran; the quit came in the frame of the switch, which also ended it.
    EXPECT_EQ(window_->FramesRun(), 1 + switch_frame + 1);
    EXPECT_TRUE(busy_in_last_frame);
    EXPECT_FALSE(transition_busy());
    EXPECT_EQ(screen_transition.effect_node.get(), start_node);
    EXPECT_EQ(NodeId(), "trans_fadein");
    EXPECT_FALSE(Played("trans_cloud_start"));
    EXPECT_FALSE(Played("trans_cloud_end"));
    // The music fades out over a second from the start.
    ASSERT_FALSE(audio_->Calls().empty());
    EXPECT_THAT(audio_->Calls()[0], HasSubstr(", 0, 1000)"));
}

// What one kind must show from outside. The values are written out here rather than read from the
// kind table, so a wrong entry there makes a test fail.
struct kind_row {
    int kind;
    // The node that covers the screen (null: none, the kind starts uncovering) and the one
    // left when the transition is over.
    const char* start_node;
    // Kinds 0, 1 and 6 have a single node, which is therefore also the one left at the end.
    const char* end_node;
    // Whether the cloud start sound is playing as soon as start_transition returns.
    bool start_sound;
    bool end_sound;
    // Whether the menu music plays at the end, whatever started it. For kind 1 it is the flag in
    // the kind table, for kind 43 the PlayMusic call in gallery_to_menu.
    bool menu_music;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// kind_row. Without it a failure would print the bytes of the row instead of its kind.
void PrintTo(const kind_row& row, std::ostream* out) { *out << "kind " << row.kind; }

const char* const cloud_in = "trans_cloud_start_3";
const char* const cloud_out = "trans_cloud_end_3";
const char* const loading_in = "trans_cloud_start_3_loading";
const char* const loading_out = "trans_cloud_end_3_loading";

// Kind numbers have gaps, such as 5, 12 and 28, so a row is found by its kind and not by its
// position.
const kind_row kind_rows[] = {
    {0, nullptr, "trans_fadeout", false, false, false},
    {1, nullptr, "trans_fadeout", false, false, true},
    {2, cloud_in, cloud_out, true, true, true},
    {3, loading_in, loading_out, true, true, false},
    {4, cloud_in, cloud_out, true, true, false},
    {6, "trans_fadein", "trans_fadein", false, false, false},
    {7, loading_in, loading_out, true, true, false},
    {8, cloud_in, cloud_out, false, true, false},
    {9, cloud_in, cloud_out, true, false, false},
    {10, cloud_in, cloud_out, true, true, false},
    {11, cloud_in, cloud_out, true, true, false},
    {13, cloud_in, cloud_out, false, true, true},
    {14, cloud_in, cloud_out, true, true, false},
    {15, loading_in, loading_out, true, true, false},
    {18, cloud_in, cloud_out, true, true, true},
    {19, cloud_in, cloud_out, true, true, false},
    {20, cloud_in, cloud_out, true, true, true},
    {21, cloud_in, cloud_out, true, true, true},
    {22, cloud_in, cloud_out, true, true, true},
    {23, cloud_in, cloud_out, true, true, true},
    {24, cloud_in, cloud_out, true, true, true},
    {25, cloud_in, cloud_out, true, true, true},
    {26, cloud_in, cloud_out, true, true, true},
    {27, cloud_in, cloud_out, true, true, true},
    {29, cloud_in, cloud_out, true, true, false},
    {30, cloud_in, cloud_out, true, true, true},
    {31, cloud_in, cloud_out, true, true, true},
    {32, cloud_in, cloud_out, true, true, false},
    {33, loading_in, loading_out, true, true, false},
    {36, cloud_in, cloud_out, true, true, false},
    {37, cloud_in, cloud_out, true, true, false},
    {38, cloud_in, cloud_out, true, true, true},
    {39, loading_in, loading_out, true, true, false},
    {40, cloud_in, cloud_out, true, true, true},
    {41, cloud_in, cloud_out, true, true, false},
    {42, cloud_in, cloud_out, true, true, true},
    {43, cloud_in, cloud_out, true, true, true},
    {44, loading_in, loading_out, true, true, false},
    {45, cloud_in, cloud_out, true, false, false},
};

// Each row becomes a test with a fixture of its own, so no sound or node carries over from one
// kind to the next.
class TransitionKindTest : public TransitionFixture, public ::testing::WithParamInterface<kind_row> {};

TEST_P(TransitionKindTest, NodesSoundsAndMusic) {
    const kind_row& row = GetParam();
    Start();
    std::string covering;
    bool start_sound = false, end_sound_before_switch = true;
    // Looks right after the start, before any frame has advanced the transition. A start sound
    // heard here comes from start_transition itself, and the end sound must still be silent.
    window_->At(0, [&] {
        start_transition(row.kind);
        // For kinds 0 and 1 the node is already the uncovering one, so covering stays empty and
        // matches their null start_node.
        if (transition_active()) covering = NodeId();
        start_sound = Played("trans_cloud_start");
        end_sound_before_switch = Played("trans_cloud_end");
    });
    // Frames 0 to 6 take a two-phase kind to its end. Kind 6 stops the run earlier by quitting in
    // its switch.
    Run(over_frame + 1);
    // A std::string must not be compared with a null pointer, so null is turned into the empty
    // string first.
    EXPECT_EQ(covering, row.start_node ? row.start_node : "");
    EXPECT_EQ(NodeId(), row.end_node);
    EXPECT_EQ(start_sound, row.start_sound);
    EXPECT_FALSE(end_sound_before_switch);
    EXPECT_EQ(Played("trans_cloud_end"), row.end_sound);
    EXPECT_EQ(Played("music_menu"), row.menu_music);
    EXPECT_FALSE(transition_busy());
}

INSTANTIATE_TEST_SUITE_P(EveryKind, TransitionKindTest, ::testing::ValuesIn(kind_rows));

TEST_F(TransitionTest, KindsWithoutARowAreRefused) {
    Start();
    // One number below the range, three gaps inside it and one past its end.
    for (int kind : {-1, 5, 12, 28, 47}) {
        start_transition(kind);
        EXPECT_FALSE(transition_busy()) << kind;
        EXPECT_EQ(find_transition_kind(kind), nullptr) << kind;
    }
    vorn_engine::ShutdownCore();
    EXPECT_THAT(ReadUserFile("game.log"), HasSubstr("| Warning   | transition kind 28 unknown, not started."));
}

// An empty fx name leaves the node's entry out of the script, so both phases run on nodes that
// have no fx.
TEST_F(TransitionTest, EffectNodeWithoutFxCountsAsFinished) {
    SetEffectNode("trans_cloud_start_3", "");
    SetEffectNode("trans_cloud_end_3", "");
    Start();
    std::vector<bool> busy;
    window_->At(0, [] { start_transition(10); });
    // Frame 1 is the first look after frame 0 has advanced the transition, and by then it is
    // already over.
    window_->At(1, [&] { busy.push_back(transition_busy()); });
    Run(2);
    // Both phases were over in the first frame, and drawing the bare nodes did no harm.
    EXPECT_EQ(busy, (std::vector<bool>{false}));
    // The end sound shows that the transition went through its end phase and was not just dropped.
    EXPECT_TRUE(Played("trans_cloud_end"));
}

TEST_F(TransitionTest, EffectThatNeverEndsIsEndedAfterTheTimeLimit) {
    for (const char* node : {"trans_cloud_start_3", "trans_cloud_end_3"}) {
        SCOPED_TRACE(node);
        // The fixture keeps its map between passes, so both nodes are made short again before one
        // of them is made endless. Otherwise the second pass would have two endless phases.
        SetEffectNode("trans_cloud_start_3", "fx_three_frames");
        SetEffectNode("trans_cloud_end_3", "fx_three_frames");
        SetEffectNode(node, "fx_endless");
        Start();
        // Half-second steps reach the ten-second limit in 20 frames instead of 600.
        window_->SetFrameDelta(0.5f);
        std::vector<bool> busy;
        window_->At(0, [] { start_transition(10); });
        // Samples frames 1 to 24, beyond the upper bound of 22, so a transition that runs too long
        // is counted rather than cut off by the end of the run.
        for (int frame = 1; frame <= 24; ++frame) window_->At(frame, [&] { busy.push_back(transition_busy()); });
        Run(25);
        // 20 frames of half a second reach the limit; the short phase takes one more frame.
        const int frames_busy = static_cast<int>(std::count(busy.begin(), busy.end(), true));
        EXPECT_GE(frames_busy, 20);
        EXPECT_LE(frames_busy, 22);
        EXPECT_FALSE(transition_busy());
        vorn_engine::ShutdownCore();
        EXPECT_THAT(ReadUserFile("game.log"),
                    HasSubstr((boost::format("| Warning   | transition effect [%1%] still running after 10 s, ended.") %
                               node)
                                  .str()));
        // Removed so that the next pass cannot find the lines of this one.
        std::filesystem::remove(UserFolder() / "game.log");
        ResetBackend();
    }
}

}  // namespace
