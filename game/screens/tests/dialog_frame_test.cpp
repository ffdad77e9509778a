// The dialog frame on test dialogs hosted by stand-in screens: the cancel rule of each kind,
// input held while the window appears, one shadow for stacked dialogs, the restored modal
// flag, and the close at once that plays nothing.
#include "screen_kit.h"

#include "game_globals.h"

namespace {

using screen_test::ScreenKit;
using screen_test::open_frame;

// Stand-in screens that show nothing of their own; 14 is one of the always-shadowed windows.
const int host_screen = 12;
const int upper_screen = 20;
const int shadowed_screen = 14;
// The appear animations have run by then.
const int shown_frame = 40;

class DialogFrameTest : public ScreenKit {
protected:
    void OpenAt(int frame, dialog_frame* dialog, int screen, window_kind kind) {
        HostDialog(screen, dialog);
        window_->At(frame, [dialog, screen, kind] {
            dialog_begin_open(*dialog, screen, kind, dialog_switches());
            dialog_show(*dialog);
        });
    }
    void StartDialog(dialog_frame* dialog, window_kind kind) {
        StartOn(open_frame, [] {});
        OpenAt(open_frame, dialog, host_screen, kind);
    }
    // Shadows drawn in the frame: the only quads that cover the whole screen here.
    int ShadowsIn(int frame) const { return static_cast<int>(QuadsSpanning(frame, 0, 0, 1024, 768).size()); }
};

struct cancel_row {
    window_kind kind;
    float x, y;
    bool cancels;
};

void PrintTo(const cancel_row& row, std::ostream* out) {
    *out << "kind " << static_cast<int>(row.kind) << " at " << row.x << "," << row.y;
}

// Each point lies inside or outside the kind's own zone, and on the other side of another
// kind's zone, so a wrong zone shows.
const cancel_row cancel_rows[] = {
    {window_kind::wk_medium, 240, 400, false}, {window_kind::wk_medium, 150, 400, true},
    {window_kind::wk_small, 270, 400, false},  {window_kind::wk_small, 240, 400, true},
    {window_kind::wk_huge, 150, 400, false},   {window_kind::wk_huge, 50, 50, true},
    {window_kind::wk_scroll, 220, 400, false}, {window_kind::wk_scroll, 150, 400, true},
};

class DialogCancelTest : public DialogFrameTest, public ::testing::WithParamInterface<cancel_row> {};

TEST_P(DialogCancelTest, AClickCancelsOnlyOutsideTheKindsZone) {
    const cancel_row& row = GetParam();
    dialog_frame dialog;
    StartDialog(&dialog, row.kind);
    ClickAt(shown_frame, row.x, row.y);
    bool closing = false;
    At(shown_frame + 4, [&] { closing = dialog.closing; });
    ASSERT_EQ(Run(shown_frame + 5), 0);
    EXPECT_EQ(closing, row.cancels);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, DialogCancelTest, ::testing::ValuesIn(cancel_rows));

TEST_F(DialogFrameTest, EscapeWaitsForTheAppearThenCancelsEveryKind) {
    for (window_kind kind : {window_kind::wk_medium, window_kind::wk_small, window_kind::wk_huge, window_kind::wk_scroll}) {
        ResetBackend();
        dialog_frame dialog;
        StartDialog(&dialog, kind);
        Release(open_frame + 1, platform::HGEK_ESCAPE);
        Release(shown_frame, platform::HGEK_ESCAPE);
        bool closing_early = true, closing_late = false, open_after = true;
        At(shown_frame - 1, [&] { closing_early = dialog.closing; });
        At(shown_frame + 2, [&] { closing_late = dialog.closing; });
        At(shown_frame + 2 * second, [&] { open_after = screen_is_active(host_screen); });
        ASSERT_EQ(Run(shown_frame + 2 * second + 1), 0);
        EXPECT_FALSE(closing_early) << static_cast<int>(kind);
        EXPECT_TRUE(closing_late) << static_cast<int>(kind);
        EXPECT_FALSE(open_after) << static_cast<int>(kind);
    }
}

TEST_F(DialogFrameTest, AScrollWindowWaitsForBothAppearAnimations) {
    dialog_frame dialog;
    StartDialog(&dialog, window_kind::wk_scroll);
    std::vector<int> phases;
    std::vector<bool> appearing;
    for (int frame : {open_frame + 5, open_frame + 20, shown_frame}) {
        At(frame, [&] {
            phases.push_back(dialog.appear_phase);
            appearing.push_back(dialog.appearing);
        });
    }
    ASSERT_EQ(Run(shown_frame + 1), 0);
    // 200 ms each: the first runs, then the second, then the window is shown.
    EXPECT_EQ(phases, (std::vector<int>{0, 1, 1}));
    EXPECT_EQ(appearing, (std::vector<bool>{true, true, false}));
}

TEST_F(DialogFrameTest, StackedDialogsDrawOneShadowUnlessTheUpperIsAlwaysShadowed) {
    for (const auto& [upper, shadows] : {std::pair<int, int>{upper_screen, 1}, {shadowed_screen, 2}}) {
        ResetBackend();
        dialog_frame lower_dialog, upper_dialog;
        StartDialog(&lower_dialog, window_kind::wk_medium);
        OpenAt(open_frame + 1, &upper_dialog, upper, window_kind::wk_small);
        // The upper one closes first, then the lower one.
        At(shown_frame + 1, [&] { dialog_begin_close(upper_dialog); });
        At(shown_frame + second, [&] { dialog_begin_close(lower_dialog); });
        bool modal_between = false, modal_after = true;
        At(shown_frame + second - 1, [&] { modal_between = modal_window_open; });
        At(shown_frame + 2 * second, [&] { modal_after = modal_window_open; });
        ASSERT_EQ(Run(shown_frame + 2 * second + 1), 0);
        EXPECT_EQ(ShadowsIn(shown_frame), shadows) << upper;
        EXPECT_TRUE(modal_between) << upper;
        EXPECT_FALSE(modal_after) << upper;
        EXPECT_FALSE(screen_is_active(host_screen));
        EXPECT_FALSE(screen_is_active(upper));
    }
}

TEST_F(DialogFrameTest, CloseAtOnceRestoresTheFlagAndPlaysNothing) {
    dialog_frame dialog;
    StartDialog(&dialog, window_kind::wk_medium);
    bool appear_sound = false, disappear_sound = true, modal = true, open = true;
    At(open_frame + 1, [&] { appear_sound = vorn_engine::IsSoundPlaying("win_normal_app"); });
    At(open_frame + 5, [&] { dialog_close_at_once(dialog); });
    At(open_frame + 6, [&] {
        disappear_sound = vorn_engine::IsSoundPlaying("win_normal_dis");
        modal = modal_window_open;
        open = screen_is_active(host_screen);
    });
    ASSERT_EQ(Run(open_frame + 7), 0);
    EXPECT_TRUE(appear_sound);
    EXPECT_FALSE(disappear_sound);
    EXPECT_FALSE(modal);
    EXPECT_FALSE(open);
    EXPECT_FALSE(dialog.closing);
    // No disappear animation was started on the frame.
    EXPECT_EQ(ShadowsIn(open_frame + 6), 0);
}

}  // namespace
