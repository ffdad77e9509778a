// The GUI button: the order of its events with their sounds and handlers, its looks, and a
// click that frees the button or its window from inside its own handler.
#include "gui_fixture.h"

#include "vorn_gui_button.h"
#include "vorn_gui_window.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace vorn_engine;

class GuiButtonTest : public vorn_test::GuiFixture {
protected:
    void SetUp() override {
        GuiFixture::SetUp();
        StartGui(R"(
            GUI.closer = button(100, 100)
            GUI.closer.name = "closer"
            GUI.win = { type = 6, node_data = nd(0, 0), "closer" }
        )");
    }

    // A button whose four handlers note their events, as a root.
    Gui::ButtonPtr NotingButton(const std::string& name, const std::string& suffix = "") {
        const Gui::ButtonPtr button = AddRoot<Gui::Button>(name);
        button->UpdateTransform();
        button->SetOnCover(Noting("cover" + suffix));
        button->SetOnUncover(Noting("uncover" + suffix));
        button->SetOnPress(Noting("press" + suffix));
        button->SetOnClick(Noting("click" + suffix));
        return button;
    }

    // Alpha of each look drawn in the frame, by its colour: red normal, blue cover, green
    // pressed; -1 when not drawn.
    struct Looks {
        int normal = -1, cover = -1, pressed = -1;
    };
    Looks LooksIn(int frame) const {
        Looks looks;
        for (const platform::RecordedQuad& q : graphics_->Quads()) {
            if (q.frame != frame) continue;
            const uint32_t col = q.quad.v[0].col;
            const int alpha = static_cast<int>(col >> 24);
            switch (col & 0xFFFFFF) {
                case 0xFF0000: looks.normal = alpha; break;
                case 0x0000FF: looks.cover = alpha; break;
                case 0x00FF00: looks.pressed = alpha; break;
                default: break;
            }
        }
        return looks;
    }
};

TEST_F(GuiButtonTest, EventsComeInMouseOrderWithTheirSoundsFirst) {
    enum Action { OVER, AWAY, DOWN, UP };
    struct Case {
        const char* what;
        std::vector<Action> actions;  // one a frame, from frame 1 on
        std::vector<std::string> timeline;
    };
    const Case cases[] = {
        {"press and release over it", {OVER, DOWN, UP},
         {"s_cover", "cover", "s_down", "press", "s_up", "click"}},
        {"press over it, leave, release outside", {OVER, DOWN, AWAY, UP},
         {"s_cover", "cover", "s_down", "press", "s_uncover", "uncover"}},
        {"press outside, come over, release", {DOWN, OVER, UP}, {"s_cover", "cover", "s_up"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        window_->MouseMove(NextFrame(), 0, 0);
        window_->KeyUp(NextFrame(), kLeft);
        RunFrames(1);
        const size_t noted = Timeline().size();
        NotingButton("btn");
        int frame = NextFrame();
        for (const Action action : c.actions) {
            if (action == OVER) window_->MouseMove(frame, 100, 100);
            if (action == AWAY) window_->MouseMove(frame, 0, 0);
            if (action == DOWN) window_->KeyDown(frame, kLeft);
            if (action == UP) window_->KeyUp(frame, kLeft);
            ++frame;
        }
        RunFrames(static_cast<int>(c.actions.size()) + 1);
        const std::vector<std::string> timeline = Timeline();
        EXPECT_EQ(std::vector<std::string>(timeline.begin() + static_cast<long>(noted), timeline.end()),
                  c.timeline);
        roots_.clear();
    }
}

TEST_F(GuiButtonTest, OverlappingButtonsBothSeeTheSameMouse) {
    NotingButton("btn", " a");
    NotingButton("btn", " b");
    window_->MouseMove(1, 100, 100);
    Click(2);
    RunFrames(4);
    EXPECT_EQ(Timeline(), (std::vector<std::string>{"s_cover", "cover a", "s_cover", "cover b",
                                                     "s_down", "press a", "s_down", "press b",
                                                     "s_up", "click a", "s_up", "click b"}));
}

TEST_F(GuiButtonTest, LooksCrossFadeOnCoverAndUncoverAndSwapWhilePressed) {
    NotingButton("btn");
    window_->MouseMove(1, 100, 100);
    Click(3);
    window_->MouseMove(5, 0, 0);
    window_->MouseMove(6, 100, 100);
    RunFrames(8);
    struct Expected {
        int frame;
        int normal, cover, pressed;
    };
    // Fades take two frames; rounding of the halfway frames is not looked at.
    const Expected expected[] = {
        {0, 255, 0, -1},   // at rest: the cover effects stand at their start
        {2, 0, 255, -1},   // covered
        {3, -1, -1, 255},  // pressed
        {4, 0, 255, -1},   // clicked: the normal look is back, still covered
        {7, 0, 255, -1},   // left and back before the uncover effects ended
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.frame);
        const Looks looks = LooksIn(e.frame);
        EXPECT_EQ(looks.normal, e.normal);
        EXPECT_EQ(looks.cover, e.cover);
        EXPECT_EQ(looks.pressed, e.pressed);
    }
    // Frame 5 started the uncover effects; frame 6 started the cover ones again from their
    // start, rather than letting the uncover fade finish at 255.
    EXPECT_LT(LooksIn(6).normal, 255);
    EXPECT_GT(LooksIn(6).normal, 0);
    EXPECT_EQ(Timeline(), (std::vector<std::string>{"s_cover", "cover", "s_down", "press", "s_up", "click",
                                                     "s_uncover", "uncover", "s_cover", "cover"}));
}

TEST_F(GuiButtonTest, ATextGoesIntoAllThreeTextNodes) {
    const Gui::ButtonPtr button = NotingButton("btn");
    window_->MouseMove(0, 0, 0);
    RunFrames(1);
    // One glyph of "a" at rest, in the normal and the cover text layers.
    const auto glyphs = [&](int frame) {
        int count = 0;
        for (const platform::RecordedQuad& q : graphics_->Quads())
            count += q.frame == frame && (q.quad.v[0].col & 0xFFFFFF) == 0xFFFFFF;
        return count;
    };
    EXPECT_EQ(glyphs(0), 2);
    button->SetText("ab");
    window_->MouseMove(1, 100, 100);
    window_->KeyDown(2, kLeft);
    RunFrames(2);
    EXPECT_EQ(glyphs(1), 4);
    EXPECT_EQ(glyphs(2), 2);  // the pressed text alone
}

TEST_F(GuiButtonTest, AClickThatDropsTheLastOwnerOfItsButtonOrWindowEndsCleanly) {
    for (const char* root : {"btn", "win"}) {
        SCOPED_TRACE(root);
        window_->MouseMove(NextFrame(), 0, 0);
        window_->KeyUp(NextFrame(), kLeft);
        RunFrames(1);
        std::weak_ptr<Gui::Element> watch;
        int clicks = 0;
        {
            const Gui::ElementPtr element = AddRoot(root);
            element->UpdateTransform();
            watch = element;
            const auto window = std::dynamic_pointer_cast<Gui::Menu>(element);
            const Gui::ButtonPtr button = window ? window->GetChildOfKind<Gui::Button>("closer")
                                                 : std::dynamic_pointer_cast<Gui::Button>(element);
            ASSERT_TRUE(button);
            // The screen closes: its window and buttons lose their only owner.
            button->SetOnClick([&](Gui::Button*) {
                ++clicks;
                roots_.clear();
            });
        }
        const int frame = NextFrame();
        window_->MouseMove(frame, 100, 100);
        Click(frame + 1);
        RunFrames(3);
        EXPECT_EQ(clicks, 1);
        EXPECT_TRUE(watch.expired());
    }
}

}  // namespace
