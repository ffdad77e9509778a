// The GUI factory, the element's input step (hit test, cover cursor) and the capture flag,
// through the whole engine on the headless backend.
#include "gui_fixture.h"

#include "vorn_cursor.h"
#include "vorn_gui_button.h"
#include "vorn_gui_capture.h"
#include "vorn_gui_factory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace vorn_engine;

class GuiElementTest : public vorn_test::GuiFixture {
protected:
    void SetUp() override {
        GuiFixture::SetUp();
        StartGui(R"(
            GUI.slider = { type = 3 }
            GUI.named_type = { type = "button" }
            GUI.unknown = { type = 42 }
            GUI.label = { type = 7, text_node = "txt", node_data = nd(100, 100), width = 40, height = 20,
                          cover_cursor = "hand" }
        )");
    }

    // IsCovered of the element after each frame's input.
    std::vector<bool> CoveredPerFrame(const Gui::ElementPtr& element, int frames) {
        std::vector<bool> covered;
        after_input_ = [&] { covered.push_back(element->IsCovered()); };
        RunFrames(frames);
        after_input_ = nullptr;
        return covered;
    }
};

TEST_F(GuiElementTest, FailedLookupsAreLoggedAndGiveNoElement) {
    struct Case {
        const char* name;
        bool typed;
        const char* log;
    };
    const Case cases[] = {
        {"missing", false, "| Error     | gui element [missing] not found. | at vorn_gui_factory.cpp"},
        {"slider", true, "| Error     | gui element [slider] has type 3, required type 1. | at vorn_gui_factory.cpp"},
        {"named_type", false, "| Critical  | gui element with id 0 not registered in factory. | at vorn_gui_factory.cpp"},
        {"unknown", false, "| Critical  | gui element with id 42 not registered in factory. | at vorn_gui_factory.cpp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Gui::ElementPtr element =
            c.typed ? GetGuiElementByName(c.name, Gui::Button::kGuiType) : GetGuiElementByName(c.name);
        EXPECT_FALSE(element);
        EXPECT_EQ(LogCount(c.log), 1);
    }
    EXPECT_FALSE(GetGuiElement("slider"));
    EXPECT_EQ(LogCount("gui element [slider] has type 3, required type 1"), 2);
}

TEST_F(GuiElementTest, EachLookupMakesANewElementOfTheEntrysKind) {
    const Gui::ButtonPtr first = GetGuiElement("btn");
    const Gui::ElementPtr second = GetGuiElementByName("btn");
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_NE(first.get(), second.get());
    EXPECT_TRUE(std::dynamic_pointer_cast<Gui::Button>(second));
    EXPECT_EQ(first->TypeId(), 0);

    // Only the first runs its input: the state is its own.
    roots_.push_back(first);
    first->UpdateTransform();
    window_->MouseMove(0, 100, 100);
    RunFrames(2);
    EXPECT_TRUE(first->IsCovered());
    EXPECT_FALSE(second->IsCovered());
}

TEST_F(GuiElementTest, TheHitTestUsesTheRectangleOfThePreviousStep) {
    const Gui::ElementPtr button = AddRoot("btn");
    button->UpdateTransform();
    window_->MouseMove(0, 100, 100);
    // Moved with its world data current at once: the old rectangle still counts for a frame.
    window_->At(2, [&] {
        button->SetPosition(300, 100);
        button->UpdateTransform();
    });
    EXPECT_EQ(CoveredPerFrame(button, 4), (std::vector<bool>{false, true, true, false}));
}

TEST_F(GuiElementTest, LeftAndTopEdgesAreInsideRightAndBottomOnesOutside) {
    const Gui::ElementPtr button = AddRoot("btn");
    button->UpdateTransform();
    struct Case {
        float x, y;
        bool inside;
    };
    // The rectangle is 80..120 by 90..110; each case follows one outside the rectangle.
    const Case cases[] = {
        {80, 90, true}, {119.9f, 109.9f, true}, {120, 100, false},
        {100, 110, false}, {79.9f, 100, false}, {100, 89.9f, false},
    };
    std::vector<bool> expected{false};
    int frame = 1;
    for (const Case& c : cases) {
        window_->MouseMove(frame++, 0, 0);
        window_->MouseMove(frame++, c.x, c.y);
        expected.push_back(false);
        expected.push_back(c.inside);
    }
    EXPECT_EQ(CoveredPerFrame(button, frame), expected);
}

TEST_F(GuiElementTest, TheCoverCursorIsPushedOnCoverAndPoppedOnUncover) {
    // The game's own cursor at the bottom, which is never popped.
    PushCursor("hand");
    const Gui::ElementPtr label = AddRoot("label");
    label->UpdateTransform();
    window_->MouseMove(0, 100, 100);
    window_->MouseMove(3, 0, 0);
    std::vector<size_t> stack_sizes;
    after_input_ = [&] { stack_sizes.push_back(GetCursorStack().size()); };
    RunFrames(5);
    EXPECT_EQ(stack_sizes, (std::vector<size_t>{1, 2, 2, 1, 1}));
}

TEST_F(GuiElementTest, OnlyACoveredButtonCapturesTheFramesInput) {
    // The label at (100, 100) has no capture of its own; the button is at (300, 100).
    AddRoot("label")->UpdateTransform();
    ASSERT_EQ(DoLuaString("GUI.far = button(300, 100)"), 0);
    AddRoot("far")->UpdateTransform();
    window_->MouseMove(0, 100, 100);
    window_->MouseMove(3, 300, 100);
    window_->MouseMove(5, 0, 0);
    std::vector<bool> captured;
    after_input_ = [&] { captured.push_back(IsGuiInputCaptured()); };
    RunFrames(7);
    EXPECT_EQ(captured, (std::vector<bool>{false, false, false, true, true, false, false}));
}

}  // namespace
