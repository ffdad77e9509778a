// The composite GUI elements: slider, list, check box, window and text, and what each does
// when its entry leaves a piece out.
#include "gui_fixture.h"

#include "vorn_gui_button.h"
#include "vorn_gui_check.h"
#include "vorn_gui_list.h"
#include "vorn_gui_slider.h"
#include "vorn_gui_text.h"
#include "vorn_gui_window.h"
#include "vorn_image_node.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace vorn_engine;

// Builds sliders, lists, check boxes, menus and text elements from Lua tables and checks them in
// two ways: through direct calls such as SetValue or Select, and through mouse input. Input is
// scheduled for numbered frames before RunFrames plays those frames, so an event must be queued
// ahead of the run that covers it. Results are read from handler calls, from the log and from
// child nodes taken by index, so the order in which an element adds its pieces matters to nearly
// every test.
class GuiCompositeTest : public vorn_test::GuiFixture {
protected:
    void SetUp() override {
        GuiFixture::SetUp();
        // The three sliders differ only in width and range: "flat" has equal ends and "narrow" has
        // no width, the two cases where a position cannot be turned into a value by plain
        // division. No table defines "ghost", so any entry naming it has a missing piece. Both
        // buttons of a check box lie at the same place, so one pointer position reaches whichever
        // is shown.
        StartGui(R"(
            NODES.track = { type = 1, image = "box", node_data = nd(0, 0) }
            NODES.fill = { type = 1, image = "box", node_data = nd(0, 0) }
            GUI.knob = button(0, 0)
            local function slider(width, min, max)
              return { type = 3, node_data = nd(300, 300), width = width, height = 20, button = "knob",
                       background = "track", foreground = "fill", min_value = min, max_value = max }
            end
            GUI.slider = slider(200, 0, 100)
            GUI.flat = slider(200, 5, 5)
            GUI.narrow = slider(0, 0, 10)
            GUI.list = { type = 2, node_data = nd(100, 100), button_left = { "btn", nd(-50, 0) },
                         button_right = { "btn", nd(50, 0) }, text = { "caption", nd(0, 0) },
                         caption = { "a", "b", "ab" } }
            GUI.empty_list = { type = 2, node_data = nd(100, 100), button_left = { "btn", nd(-50, 0) },
                               button_right = { "btn", nd(50, 0) }, text = { "caption", nd(0, 0) } }
            GUI.check = { type = 4, node_data = nd(100, 100), button_checked = { "btn", nd(0, 0) },
                          button_unchecked = { "btn", nd(0, 0) }, text = { "caption", nd(30, 0) } }
            GUI.broken_check = { type = 4, node_data = nd(100, 100), button_checked = { "ghost", nd(0, 0) },
                                 button_unchecked = { "btn", nd(0, 0) }, text = { "caption", nd(30, 0) } }
            NODES.inked = { type = 4, font = "f", text = "c", node_data = { x = 0, y = 0, color = { 255, 70, 45, 20 } } }
            GUI.inked_check = { type = 4, node_data = nd(100, 100), button_checked = { "btn", nd(0, 0) },
                                button_unchecked = { "btn", nd(0, 0) }, text = { "inked", { x = 30, y = 2 } } }
            GUI.tinted_check = { type = 4, node_data = nd(100, 100), button_checked = { "btn", nd(0, 0) },
                                 button_unchecked = { "btn", nd(0, 0) },
                                 text = { "inked", { x = 30, y = 2, color = { 128, 255, 0, 0 } } } }
            GUI.unlabelled_check = { type = 4, node_data = nd(100, 100), button_checked = { "btn", nd(0, 0) },
                                     button_unchecked = { "btn", nd(0, 0) } }
            GUI.twin_a = button(0, 0); GUI.twin_a.name = "twin"; GUI.twin_a.text = "a"
            GUI.twin_b = button(0, 0); GUI.twin_b.name = "twin"; GUI.twin_b.text = "b"
            GUI.twins = { type = 6, node_data = nd(0, 0), "twin_a", "ghost", "twin_b" }
            GUI.labelled = { type = 7, text_node = "caption", text = "ab" }
            GUI.unlabelled = { type = 7, text_node = "caption" }
        )");
    }

    // Adds the element as a root, which gives it input and frames, and updates its transform at
    // once so that world positions can be read before the first frame has run.
    template <class Kind>
    std::shared_ptr<Kind> Root(const std::string& name) {
        const std::shared_ptr<Kind> element = AddRoot<Kind>(name);
        element->UpdateTransform();
        return element;
    }

    static std::string Shown(const TextNodePtr& text) { return WideToUtf8(text->GetText()); }
};

// The slider's pieces in child order: background, foreground, button.
float KnobX(const Gui::SliderPtr& slider) { return slider->GetChild(2)->GetPosition().x; }
// The cast is unchecked and relies on child 1 being the foreground image. The width is that of the
// sprite, which is cut to the value's share of its 40 pixels.
float FillWidth(const Gui::SliderPtr& slider) {
    return std::static_pointer_cast<ImageNode>(slider->GetChild(1))->GetSprite().GetWidth();
}

TEST_F(GuiCompositeTest, TheSliderValueFollowsTheMouseWhileTheKnobIsDragged) {
    // The track is 200 wide and centred on x 300, so it runs from 200 to 400 and a pointer at 250
    // gives (250 - 200) / 200 * 100 = 25. Places beyond the ends, such as 150 and 450, are held to
    // 0 and 100.
    const Gui::SliderPtr slider = Root<Gui::Slider>("slider");
    std::vector<int> changes;
    slider->SetOnChange([&](Gui::Slider*, int value) { changes.push_back(value); });
    // The knob at value 0 sits at (200, 300); it is pressed in frame 2 and dragged from 3 on.
    window_->MouseMove(0, 200, 300);
    window_->KeyDown(2, kLeft);
    const float xs[] = {300, 200, 150, 400, 450, 250, 350, 350};
    // The last one in the frame the knob is let go in, where the pointer still is.
    const int values[] = {50, 0, 0, 100, 100, 25, 75, 75, 75};
    for (int i = 0; i < 8; ++i) window_->MouseMove(3 + i, xs[i], 300);
    // Released away from where the knob was pressed: no click, and the drag is over.
    window_->KeyUp(11, kLeft);
    // If the drag were still on, this move to the track's left end would add a 0 to the changes
    // and leave the value at 0 instead of 75.
    window_->MouseMove(12, 200, 300);
    int clicks = 0;
    std::static_pointer_cast<Gui::Button>(slider->GetChild(2))->SetOnClick([&](Gui::Button*) { ++clicks; });
    RunFrames(14);
    // Eight moves and the release frame make nine calls. Equal neighbours such as 100, 100 show
    // that the handler runs for each dragged frame, not only when the value differs.
    EXPECT_EQ(changes, std::vector<int>(std::begin(values), std::end(values)));
    EXPECT_EQ(slider->GetValue(), 75);
    EXPECT_EQ(clicks, 0);
}

// A hand that lets go as the pointer arrives: the place of that last frame is the value, also
// when the whole drag comes in the frame after the press, and the knob takes no click.
TEST_F(GuiCompositeTest, TheSliderTakesThePlaceOfTheFrameTheKnobIsLetGoIn) {
    const struct {
        float x;
        int value;
    } cases[] = {{150, 0}, {200, 0}, {250, 25}, {400, 100}, {450, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        roots_.clear();
        const Gui::SliderPtr slider = Root<Gui::Slider>("slider");
        // Value 50 puts the knob at x 300, where the pointer will press it. No case expects 50, so
        // a drag that had no effect would be noticed.
        slider->SetValue(50);
        int clicks = 0;
        std::static_pointer_cast<Gui::Button>(slider->GetChild(2))->SetOnClick([&](Gui::Button*) { ++clicks; });
        // Event frames count from the window's start, not from the loop pass, so each case
        // schedules relative to the frames already run.
        const int start = window_->FramesRun();
        window_->MouseMove(start, 300, 300);
        window_->KeyDown(start + 1, kLeft);
        // Move and release share one frame, so the slider has to take the new place before it ends
        // the drag.
        window_->MouseMove(start + 2, c.x, 300);
        window_->KeyUp(start + 2, kLeft);
        RunFrames(4);
        EXPECT_EQ(slider->GetValue(), c.value);
        EXPECT_FLOAT_EQ(KnobX(slider), static_cast<float>(c.value) * 2.0f - 100.0f);
        EXPECT_EQ(clicks, 0);
        // The drag is over: the pointer moves the knob no more.
        window_->MouseMove(window_->FramesRun(), 300, 300);
        RunFrames(2);
        // The pointer is back at x 300, which stands for 50, so a drag that went on would change
        // the value here.
        EXPECT_EQ(slider->GetValue(), c.value);
    }
}

TEST_F(GuiCompositeTest, SetValueClampsAndPlacesTheKnobAndTheFill) {
    struct Case {
        const char* slider;
        int set, value;
        float knob_x, fill_width;
    };
    // Tracks are 200 wide, the fill image 40.
    const Case cases[] = {
        {"slider", 25, 25, -50, 10},  {"slider", -5, 0, -100, 0},  {"slider", 150, 100, 100, 40},
        {"flat", 7, 5, -100, 0},      {"flat", 5, 5, -100, 0},      {"narrow", 4, 4, 0, 16},
    };
    // No frame runs in this loop: SetValue itself has to place the pieces. For 25 of 0..100 the
    // knob goes to 25 * 2 - 100 = -50 and the fill to 40 * 0.25 = 10. "flat" counts as share 0,
    // with the knob at the left end and no fill. "narrow" keeps its knob at 0, yet fills 40 * 0.4
    // = 16, since the fill does not depend on the track's width.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.slider << " " << c.set);
        const Gui::SliderPtr slider = GetGuiElementOfKind<Gui::Slider>(c.slider);
        slider->SetValue(c.set);
        EXPECT_EQ(slider->GetValue(), c.value);
        EXPECT_FLOAT_EQ(KnobX(slider), c.knob_x);
        EXPECT_FLOAT_EQ(FillWidth(slider), c.fill_width);
    }
}

TEST_F(GuiCompositeTest, DraggingASliderWithoutRangeOrWidthGivesItsMinimum) {
    for (const char* name : {"flat", "narrow"}) {
        SCOPED_TRACE(name);
        roots_.clear();
        const Gui::SliderPtr slider = Root<Gui::Slider>(name);
        // "narrow" takes the 3, so its later 0 can only come from the drag; "flat" clamps it to 5
        // at once.
        slider->SetValue(3);
        // The knob's place depends on the width: world x is 300 - 100 = 200 for "flat" and 300 for
        // "narrow".
        const LuaVector knob{slider->GetChild(2)->GetWorldData().x, 300};
        const int frame = NextFrame();
        // Letting the key go first makes the press two frames later a new one, whatever state the
        // previous pass left.
        window_->KeyUp(frame, kLeft);
        window_->MouseMove(frame, knob.x, knob.y);
        window_->KeyDown(frame + 2, kLeft);
        window_->MouseMove(frame + 3, 380, 300);
        window_->KeyUp(frame + 4, kLeft);
        RunFrames(5);
        EXPECT_EQ(slider->GetValue(), name == std::string("flat") ? 5 : 0);
        // A division by the empty range or the zero width would show up here as an infinity or a
        // NaN, even where the integer value looks right.
        EXPECT_TRUE(std::isfinite(KnobX(slider)));
        EXPECT_TRUE(std::isfinite(FillWidth(slider)));
    }
}

TEST_F(GuiCompositeTest, TheListStepsAroundItsCaptionsBothWays) {
    const Gui::ListPtr list = Root<Gui::List>("list");
    const TextNodePtr text = std::static_pointer_cast<TextNode>(list->GetChild(0));
    EXPECT_EQ(Shown(text), "a");
    std::vector<int> changes;
    list->SetOnChange([&](Gui::List*, int index) { changes.push_back(index); });
    // Stepping back from index 0 wraps to the last of the three captions, index 2.
    list->Prev();
    EXPECT_EQ(Shown(text), "ab");
    list->Next();
    // Select wraps as well instead of clamping: -1 becomes 2, and 4 becomes 4 - 3 = 1, caption
    // "b".
    list->Select(-1);
    list->Select(4);
    EXPECT_EQ(Shown(text), "b");
    // The right button at (150, 100) steps forward, the left one at (50, 100) back.
    window_->MouseMove(0, 150, 100);
    Click(1);
    window_->MouseMove(3, 50, 100);
    Click(4);
    Click(6);
    RunFrames(8);
    // The first four entries come from the direct calls, the last three from the clicks, so code
    // and mouse report through the same handler.
    EXPECT_EQ(changes, (std::vector<int>{2, 0, 2, 1, 2, 1, 0}));
}

TEST_F(GuiCompositeTest, AListWithoutCaptionsStaysWhereItIs) {
    const Gui::ListPtr list = Root<Gui::List>("empty_list");
    int changes = 0;
    list->SetOnChange([&](Gui::List*, int) { ++changes; });
    list->Next();
    list->Prev();
    list->Select(3);
    window_->MouseMove(0, 150, 100);
    Click(1);
    RunFrames(3);
    // With no captions there is nothing to step to: the index stays 0, the handler is not called,
    // and the text node keeps the "b" it was defined with.
    EXPECT_EQ(list->GetIndex(), 0);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(Shown(std::static_pointer_cast<TextNode>(list->GetChild(0))), "b");
}

TEST_F(GuiCompositeTest, AClickOnTheShownButtonFlipsTheCheckBox) {
    const Gui::CheckBoxPtr check = Root<Gui::CheckBox>("check");
    const NodePtr checked_button = check->GetChild(0);
    const NodePtr unchecked_button = check->GetChild(1);
    EXPECT_FALSE(checked_button->IsVisible());
    EXPECT_TRUE(unchecked_button->IsVisible());
    std::vector<bool> changes;
    check->SetOnChange([&](Gui::CheckBox*, bool checked) { changes.push_back(checked); });
    window_->MouseMove(0, 100, 100);
    Click(2);
    // The checked button takes input from frame 4 on, its rectangle from frame 5.
    Click(6);
    RunFrames(8);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    EXPECT_FALSE(check->IsChecked());
    // Setting the same state twice reports twice, so a handler cannot take a call as proof that
    // the state changed.
    check->SetChecked(true);
    check->SetChecked(true);
    EXPECT_EQ(changes, (std::vector<bool>{true, false, true, true}));
    EXPECT_TRUE(checked_button->IsVisible());
    EXPECT_FALSE(unchecked_button->IsVisible());
}

// A piece's data places it; a colour there replaces the piece's own, none keeps it.
TEST_F(GuiCompositeTest, APieceKeepsItsOwnColourUnlessItsDataGivesOne) {
    const struct {
        const char* name;
        uint32_t argb;
    } cases[] = {{"inked_check", 0xFF462D14}, {"tinted_check", 0x80FF0000}};
    // The colour tables are in the order alpha, red, green, blue: { 255, 70, 45, 20 } is
    // 0xFF462D14. The position 30, 2 comes from the piece's data in both cases, as the node's own
    // is 0, 0.
    for (const auto& c : cases) {
        const Gui::CheckBoxPtr check = Root<Gui::CheckBox>(c.name);
        const NodeData& label = check->GetChild(2)->GetData();
        const ColorRGBA expected = ColorFromArgb(c.argb);
        EXPECT_EQ(label.x, 30) << c.name;
        EXPECT_EQ(label.y, 2) << c.name;
        EXPECT_FLOAT_EQ(label.r, expected.r) << c.name;
        EXPECT_FLOAT_EQ(label.g, expected.g) << c.name;
        EXPECT_FLOAT_EQ(label.b, expected.b) << c.name;
        EXPECT_FLOAT_EQ(label.a, expected.a) << c.name;
    }
}

TEST_F(GuiCompositeTest, MissingPiecesAreLeftOutWithOneLogLineEach) {
    const Gui::CheckBoxPtr check = Root<Gui::CheckBox>("broken_check");
    const Gui::MenuPtr twins = Root<Gui::Menu>("twins");
    // The check box and the window each name the piece once. The second count matches the bare
    // name, so an additional message of another kind would raise it above 2.
    EXPECT_EQ(LogCount("| Error     | gui element [ghost] not found."), 2);
    EXPECT_EQ(LogCount("[ghost]"), 2);
    // The box: the unchecked button and the text. Checking it leaves nothing to click.
    EXPECT_EQ(check->GetChildCount(), 2);
    window_->MouseMove(0, 100, 100);
    Click(2);
    // The first click checked the box and hid the unchecked button. With no checked button to
    // show, this click hits nothing and the box stays checked.
    Click(5);
    RunFrames(7);
    EXPECT_TRUE(check->IsChecked());
    // A pair left out altogether is read as an empty name: the empty text node stands in.
    const Gui::CheckBoxPtr unlabelled = GetGuiElementOfKind<Gui::CheckBox>("unlabelled_check");
    ASSERT_TRUE(unlabelled);
    EXPECT_EQ(unlabelled->GetChildCount(), 3);
    EXPECT_EQ(LogCount("| Error     | node [] not found."), 1);
    // The window: the two buttons of the same name, of which the later one is found.
    ASSERT_EQ(twins->GetChildCount(), 2);
    // The lookup goes by the buttons' name field, which is "twin" for both, and not by the keys
    // "twin_a" and "twin_b" that the window lists.
    const Gui::ButtonPtr found = twins->GetChildOfKind<Gui::Button>("twin");
    EXPECT_EQ(found, twins->GetChild(1));
    EXPECT_FALSE(twins->GetChild("ghost"));
}

TEST_F(GuiCompositeTest, ATextElementShowsItsTextOrElseTheNodesOwn) {
    const Gui::TextPtr labelled = GetGuiElementOfKind<Gui::Text>("labelled");
    const Gui::TextPtr unlabelled = GetGuiElementOfKind<Gui::Text>("unlabelled");
    // Both elements name the node "caption" but show different texts, so each holds a text node of
    // its own, and setting one leaves the other alone.
    EXPECT_EQ(Shown(labelled->GetTextNode()), "ab");
    EXPECT_EQ(Shown(unlabelled->GetTextNode()), "b");
    unlabelled->SetText("a");
    EXPECT_EQ(Shown(unlabelled->GetTextNode()), "a");
}

}  // namespace
