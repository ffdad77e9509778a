// The program's sample GUI window on the generated art: it builds without a missing piece and
// its elements work with the real font.
#include "gui_fixture.h"
#include "program_content.h"

#include "vorn_gui_button.h"
#include "vorn_gui_check.h"
#include "vorn_gui_edit.h"
#include "vorn_gui_slider.h"
#include "vorn_gui_text.h"
#include "vorn_gui_window.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace vorn_engine;

// Runs on the program's own content instead of the fixture's small script, so StartGui is not
// called; the base set-up still supplies the frame and render callbacks.
class GuiSampleContentTest : public vorn_test::GuiFixture {
protected:
    void SetUp() override {
        GuiFixture::SetUp();
        vorn_test::CopyProgramContent(root_ / "program");
        // Copying a file onto an existing directory puts it inside under its own name, so the
        // directory has to be there by now, and both scripts before InitCore.
        for (const char* script : {"vorn_title.lua", "gui_samples.lua"})
            std::filesystem::copy(std::filesystem::path(QUORVANE_CONTENT_DIR) / script, root_ / "program");
        ASSERT_TRUE(InitCore());
        // Counted after InitCore, so that NewErrors leaves out what start-up itself logged.
        errors_at_start_ = LogCount("| Error");
    }

    // Errors and criticals logged since the engine started.
    int NewErrors() const { return LogCount("| Error") - errors_at_start_; }

    int errors_at_start_ = 0;
};

TEST_F(GuiSampleContentTest, TheSampleWindowHoldsItsElementsWithNothingMissing) {
    const Gui::MenuPtr window = GetGuiElementOfKind<Gui::Menu>("gui_sample_window");
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->GetChildOfKind<Gui::Button>("button"));
    EXPECT_TRUE(window->GetChildOfKind<Gui::CheckBox>("check"));
    EXPECT_TRUE(window->GetChildOfKind<Gui::Slider>("slider"));
    EXPECT_TRUE(window->GetChildOfKind<Gui::Edit>("edit"));
    EXPECT_TRUE(window->GetChildOfKind<Gui::Text>("status"));
    // Unlike NewErrors, this count takes in the whole log, start-up included.
    EXPECT_EQ(LogCount("not found"), 0);
    EXPECT_EQ(NewErrors(), 0) << ReadUserFile("game.log");
    EXPECT_EQ(LogCount("| Critical"), 0);
}

TEST_F(GuiSampleContentTest, TheSampleElementsTakeClicksDragsAndTypedLetters) {
    const Gui::MenuPtr window = AddRoot<Gui::Menu>("gui_sample_window");
    // Gives the elements their places before the first frame. Only the window is a root, so its
    // children get their input through it. The moves come two frames before the presses because
    // the hit test uses the rectangle of the previous step.
    window->UpdateTransform();
    const Gui::ButtonPtr button = window->GetChildOfKind<Gui::Button>("button");
    const Gui::CheckBoxPtr check = window->GetChildOfKind<Gui::CheckBox>("check");
    const Gui::SliderPtr slider = window->GetChildOfKind<Gui::Slider>("slider");
    const Gui::EditPtr edit = window->GetChildOfKind<Gui::Edit>("edit");
    int clicks = 0;
    button->SetOnClick([&](Gui::Button*) { ++clicks; });
    // The window is at (512, 600): button at -120, -40; check box at 80, -40; the slider's
    // knob at its left end, -128, 30.
    window_->MouseMove(0, 392, 560);
    Click(2);
    window_->MouseMove(4, 592, 560);
    Click(6);
    window_->MouseMove(8, 384, 630);
    window_->KeyDown(10, kLeft);
    // The held knob goes from 512 - 128 = 384 to 512 + 128 = 640, which has to give the value 100.
    window_->MouseMove(11, 640, 630);
    window_->KeyUp(12, kLeft);
    int frame = 13;
    // One code point a frame, 13 to 17, with no click on the edit first. The counter ends at 18,
    // so 19 frames run, one past the last letter.
    for (const char32_t c : std::u32string(U"Zoë 7")) window_->TypeChar(frame++, c);
    RunFrames(frame + 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(check->IsChecked());
    EXPECT_EQ(slider->GetValue(), 100);
    EXPECT_EQ(edit->GetText(), "Zoë 7");
    EXPECT_EQ(NewErrors(), 0) << ReadUserFile("game.log");
}

}  // namespace
