// The per-frame dispatch through the whole game: the fixed orders of input, frame and render
// steps, the screens that take input alone, focus, transitions, developer keys and the cursor.
#include "game_fixture.h"

#include "vorn_cursor.h"
#include "vorn_gui_capture.h"
#include "vorn_input.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

namespace {

using shell_test::GameFixture;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

const std::initializer_list<int> input_order = {1,  34, 2,  3,  4,  5,  6,  9,  10, 13, 14, 16, 17, 26, 18, 19,
                                                12, 20, 23, 25, 27, 30, 35, 36, 44, 48, 49, 11, 31, 32, 8};
const std::initializer_list<int> frame_order_without_47_50 = {1,  34, 2,  33, 3,  4,  5,  6,  8,  9,  13,
                                                              10, 14, 16, 17, 18, 19, 12, 20, 23, 25, 26,
                                                              27, 30, 31, 35, 36, 44, 48, 49, 11, 32};
const std::initializer_list<int> frame_order = {50, 1,  34, 2,  33, 3,  4,  5,  6,  8,  9,  13, 10, 14, 16, 17, 18,
                                                19, 12, 20, 23, 25, 26, 27, 30, 31, 35, 36, 44, 47, 48, 49, 11, 32};
const std::initializer_list<int> render_order_without_47 = {1,  34, 33, 2,  26, 18, 27, 6,  3,  4,  5,
                                                            9,  13, 10, 14, 16, 17, 19, 12, 23, 25, 30,
                                                            31, 32, 35, 36, 44, 48, 49, 11, 20, 8};
const std::initializer_list<int> render_order = {1,  34, 33, 2,  26, 18, 27, 6,  3,  4,  5,  9,  13, 10, 14, 16, 17,
                                                 19, 12, 23, 25, 30, 31, 32, 35, 36, 44, 47, 48, 49, 11, 20, 8};
const std::initializer_list<int> all_but_47_50 = {1,  2,  3,  4,  5,  6,  8,  9,  10, 11, 12, 13, 14, 16, 17, 18,
                                                  19, 20, 23, 25, 26, 27, 30, 31, 32, 33, 34, 35, 36, 44, 48, 49};

std::vector<std::string> Joined(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

class ScreenDispatchTest : public GameFixture {};

TEST_F(ScreenDispatchTest, EveryOpenScreenRunsInTheFixedOrders) {
    OpenAt(1, all_but_47_50);
    OpenAt(3, {47, 50});
    ASSERT_EQ(Run(4), 0);
    // Where the transition comes in these orders is seen with real transitions
    // (game_transition_test.cpp).
    EXPECT_EQ(CallsIn(2), Joined({StepNames(input_order, "Input"), StepNames(frame_order_without_47_50, "Frame"),
                                  StepNames(render_order_without_47, "Render")}));
    // With the pause screen open only it takes input; it is drawn last, over the transition.
    EXPECT_EQ(CallsIn(3), Joined({{"A50_Input"}, StepNames(frame_order, "Frame"), StepNames(render_order, "Render"),
                                  {"A50_Render"}}));
}

TEST_F(ScreenDispatchTest, PauseScreenAndHiddenWindowTakeTheInputAlone) {
    struct Case {
        std::initializer_list<int> exclusive;
        const char* input;
    };
    const Case cases[] = {{{50}, "A50_Input"}, {{47}, "A47_Input"}, {{47, 50}, "A50_Input"}};
    int frame = 1;
    for (const Case& c : cases) {
        OpenAt(frame, {1, 2, 13});
        OpenAt(frame, c.exclusive);
        window_->At(frame + 1, [] {
            screen_close(50);
            screen_close(47);
        });
        frame += 2;
    }
    ASSERT_EQ(Run(frame + 1), 0);
    frame = 1;
    for (const Case& c : cases) {
        EXPECT_THAT(CallsIn(frame, "_Input"), ElementsAre(c.input)) << frame;
        EXPECT_THAT(CallsIn(frame + 1, "_Input"), ElementsAre("A1_Input", "A2_Input", "A13_Input")) << frame;
        // Everything open is still updated and drawn.
        EXPECT_THAT(CallsIn(frame, "_Frame"), Contains("A2_Frame"));
        EXPECT_THAT(CallsIn(frame, "_Render"), Contains("A2_Render"));
        frame += 2;
    }
}

TEST_F(ScreenDispatchTest, NoInputWithoutFocusNorInTheFrameAfterItReturns) {
    OnlyOpenAt(1, {2, 23});
    window_->FocusLost(3);
    // The click that brings the window back is held while the focus returns.
    window_->KeyDown(4, platform::HGEK_LBUTTON);
    window_->FocusGained(5);
    window_->KeyUp(6, platform::HGEK_LBUTTON);
    window_->KeyDown(7, platform::HGEK_LBUTTON);
    window_->KeyUp(8, platform::HGEK_LBUTTON);
    std::set<int> release_seen;
    call_hook = [&](const char* call) {
        calls_.push_back({window_->FramesRun(), call});
        if (std::string(call) == "A2_Input" && vorn_engine::IsKeyReleased(platform::HGEK_LBUTTON))
            release_seen.insert(window_->FramesRun());
    };
    ASSERT_EQ(Run(9), 0);
    for (int frame = 1; frame <= 8; ++frame) {
        SCOPED_TRACE(frame);
        const bool focused = frame < 3 || frame >= 5;
        const bool input = frame < 3 || frame >= 6;
        EXPECT_EQ(CallsIn(frame, "_Input"), input ? StepNames({2, 23}, "Input") : std::vector<std::string>());
        // The comics stand still in the background; other screens go on.
        EXPECT_EQ(CallsIn(frame, "_Frame"), focused ? StepNames({2, 23}, "Frame") : StepNames({2}, "Frame"));
        EXPECT_EQ(CallsIn(frame, "_Render"), StepNames({2, 23}, "Render"));
    }
    // Only the second click's release reaches the screens.
    EXPECT_EQ(release_seen, (std::set<int>{8}));
}

TEST_F(ScreenDispatchTest, TransitionStartPhaseWithholdsInputButNotTheDeveloperKeys) {
    OnlyOpenAt(1, {2});
    // A cloud transition whose start phase outlasts the test; the opening fade makes way.
    window_->At(1, [] {
        transition_reset();
        start_transition(10);
    });
    window_->KeyDown(2, platform::HGEK_F2);
    window_->KeyUp(3, platform::HGEK_F2);
    window_->KeyDown(2, platform::HGEK_CTRL);
    window_->KeyDown(2, platform::HGEK_SHIFT);
    window_->KeyDown(3, 'F');
    window_->KeyUp(4, 'F');
    window_->At(5, [] { transition_reset(); });
    ASSERT_EQ(Run(6), 0);
    for (int frame = 1; frame <= 4; ++frame) {
        EXPECT_THAT(CallsIn(frame, "_Input"), IsEmpty()) << frame;
        EXPECT_THAT(CallsIn(frame, "_Frame"), ElementsAre("A2_Frame")) << frame;
    }
    EXPECT_THAT(CallsIn(5, "_Input"), ElementsAre("A2_Input"));
    EXPECT_EQ(window_->Snapshots().size(), 1u);
    EXPECT_TRUE(show_fps);
}

TEST_F(ScreenDispatchTest, EachReleaseOfF2TakesOneSnapshot) {
    window_->KeyDown(1, platform::HGEK_F2);
    window_->KeyUp(5, platform::HGEK_F2);
    window_->KeyDown(7, platform::HGEK_F2);
    window_->KeyUp(8, platform::HGEK_F2);
    std::vector<size_t> taken;
    for (int frame : {5, 6, 8, 9}) window_->At(frame, [&] { taken.push_back(window_->Snapshots().size()); });
    ASSERT_EQ(Run(10), 0);
    // Counted before each frame: the snapshot of a release shows at the next frame.
    EXPECT_EQ(taken, (std::vector<size_t>{0, 1, 1, 2}));
}

TEST_F(ScreenDispatchTest, ChordsFlipTheDeveloperDisplaysOnTheReleaseOfTheirLetter) {
    struct Step {
        int frame;
        int key;
        bool down;
    };
    const Step steps[] = {
        {1, platform::HGEK_CTRL, true}, {2, 'F', true},  {3, 'F', false},  // Ctrl+F: nothing
        {4, platform::HGEK_SHIFT, true}, {5, 'F', true}, {6, 'F', false},  // Ctrl+Shift+F
        {7, 'T', true},  {8, 'T', false},                                  // Ctrl+Shift+T
        {9, 'F', true},  {10, 'F', false},                                 // Ctrl+Shift+F again
    };
    for (const Step& s : steps) s.down ? window_->KeyDown(s.frame, s.key) : window_->KeyUp(s.frame, s.key);
    std::vector<std::pair<bool, bool>> shown;
    for (int frame : {4, 7, 9, 11}) window_->At(frame, [&] { shown.emplace_back(show_fps, show_timer_text); });
    ASSERT_EQ(Run(12), 0);
    EXPECT_THAT(shown, ElementsAre(std::make_pair(false, false), std::make_pair(true, false),
                                   std::make_pair(true, true), std::make_pair(false, true)));
}

TEST_F(ScreenDispatchTest, CursorChangesOnlyWhenTheWantedNameChanges) {
    OpenAt(1, {2});
    OpenAt(5, {3});
    call_hook = [&](const char* call) {
        const std::string name = call;
        const int frame = window_->FramesRun();
        // A GUI button covered during the input of frame 3 only.
        if (name == "A2_Input" && frame == 3) vorn_engine::SetGuiInputCaptured(true);
        // A screen asks for the hand itself on frames 5 and 6.
        if (name == "A3_Frame" && frame <= 6) cursor_set("cursor_hand");
    };
    // Held, so that a replaced node's address cannot come back for a new one.
    std::vector<vorn_engine::NodePtr> top_nodes;
    std::vector<std::string> applied;
    size_t deepest = 0;
    for (int frame = 1; frame <= 7; ++frame)
        window_->At(frame, [&] {
            top_nodes.push_back(vorn_engine::GetCursorStack().back().node);
            applied.push_back(cursor_applied);
            deepest = std::max(deepest, vorn_engine::GetCursorStack().size());
        });
    ASSERT_EQ(Run(8), 0);
    // Seen before frames 1 to 7, so each shows the cursor the frame before chose.
    EXPECT_THAT(applied, ElementsAre("cursor_menu", "cursor_menu", "cursor_menu", "cursor_hand", "cursor_menu",
                                     "cursor_hand", "cursor_hand"));
    // The engine's cursor is changed after frames 3, 4 and 5 only.
    const bool changed[] = {false, false, true, true, true, false};
    for (size_t i = 1; i < top_nodes.size(); ++i)
        EXPECT_EQ(top_nodes[i] != top_nodes[i - 1], changed[i - 1]) << i;
    // The game's own entry is replaced, never piled up.
    EXPECT_LE(deepest, 2u);
}

TEST_F(ScreenDispatchTest, OverEveryScreenComeTheBordersThenTheNodeCursorWithFocusThenTheFrameRate) {
    WriteProgramFile("vorn_game.lua", "debug = { is_show_fps = true }");
    OnlyOpenAt(1, {});
    window_->At(1, [] { vorn_engine::SetCursorMode(false, false); });
    window_->MouseMove(0, 600, 500);
    window_->FocusLost(4);
    ASSERT_EQ(Run(5), 0);
    // Each quad of a frame by what it belongs to: B border, C cursor, T text.
    const auto drawn = [&](int frame) {
        std::string kinds;
        for (const platform::RecordedQuad& r : graphics_->Quads()) {
            if (r.frame != frame) continue;
            const platform::Quad& q = r.quad;
            const bool outside = q.v[2].x <= 0 || q.v[0].x >= 1024 || q.v[2].y <= 0 || q.v[0].y >= 768;
            const bool at_mouse = q.v[0].x == 599 && q.v[0].y == 499;
            kinds += outside ? 'B' : at_mouse ? 'C' : 'T';
        }
        return kinds;
    };
    EXPECT_THAT(drawn(3), ::testing::MatchesRegex("BBBBCT+"));
    EXPECT_THAT(drawn(4), ::testing::MatchesRegex("BBBBT+"));
}

}  // namespace
