/*
 * Checks the cursor stack and the two ways its top entry can be shown: as an icon of the system
 * cursor or as a node under the cursor root. The fixture loads a NODES and a CURSOR table, and
 * tests push, pop and replace entries by name, then read the icon and mouse state from the
 * headless window and the shown node from the root. The last test restarts the core with its own
 * callbacks and compares the quads drawn in each frame.
 */
#include "cursor_frame_callbacks.h"
#include "resource_fixture.h"

#include "vorn_config.h"
#include "vorn_cursor.h"
#include "vorn_lua.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using vorn_engine::GetCursorRoot;
using vorn_engine::GetCursorStack;

// Cursor nodes are 16x16 pictures with the hot spot at the top-left; "b" sits 5 to the right.
class CursorTest : public vorn_test::ResourceFixture {
protected:
    // "forced" shares its node with "b" but asks for the node display. "ghost" names a node that
    // NODES lacks and an icon name that is not registered, for the fallback checks.
    void SetUp() override {
        ResourceFixture::SetUp();
        Start(Sheet("arrow", 16, 16, 16, 1) + R"(
            local function picture(x)
                return { type = 1, image = "arrow", node_data = { x = x, y = 0, hscale = 1,
                         vscale = 1, color = { 255, 255, 255, 255 } } }
            end
            NODES = { node_a = picture(0), node_b = picture(5) }
            CURSOR = {
                a = { node = "node_a", system_icon = "arrow" },
                b = { node = "node_b", system_icon = "hand" },
                forced = { node = "node_b", system_icon = "cross", force_custom = true },
                ghost = { node = "missing", system_icon = "nonsense" },
            }
        )");
    }

    int SystemIcon() const { return window_->System_GetState(platform::HGE_CURSOR); }
    bool MouseHidden() const { return window_->System_GetState(platform::HGE_HIDEMOUSE); }
    // The node shown under the root: its x tells "a" (0) from "b" (5); -1 for none.
    float ShownNodeX() const {
        const vorn_engine::NodePtr child = GetCursorRoot()->GetChild(0);
        // More than one child also gives -1, so a node left behind by the previous cursor fails
        // the test instead of going unnoticed.
        if (!child || GetCursorRoot()->GetChildCount() != 1) return -1;
        return child->GetPosition().x;
    }
};

TEST_F(CursorTest, IconNamesMapToSystemCursorsAndUnknownOnesToTheArrow) {
    struct Case {
        const char* icon;
        int id;
    };
    // Names are matched with their case: "Hand" is not "hand" and falls back to the arrow.
    const Case cases[] = {
        {"appstarting", platform::IDC_APPSTARTING}, {"arrow", platform::IDC_ARROW},
        {"cross", platform::IDC_CROSS},             {"hand", platform::IDC_HAND},
        {"help", platform::IDC_HELP},               {"ibeam", platform::IDC_IBEAM},
        {"no", platform::IDC_NO},                   {"sizeall", platform::IDC_SIZEALL},
        {"sizenesw", platform::IDC_SIZENESW},       {"sizens", platform::IDC_SIZENS},
        {"sizenwse", platform::IDC_SIZENWSE},       {"sizewe", platform::IDC_SIZEWE},
        {"uparrow", platform::IDC_UPARROW},         {"wait", platform::IDC_WAIT},
        {"Hand", platform::IDC_ARROW},              {"", platform::IDC_ARROW},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.icon);
        vorn_engine::PushCursor("b");  // shows the hand in between
        // The same descriptor is rewritten in each round, so the push below has to read it from
        // Lua again rather than reuse an earlier result.
        ASSERT_EQ(vorn_engine::DoLuaString(std::string("CURSOR.t = { node = 'node_a', system_icon = '") +
                                           c.icon + "' }"),
                  0);
        vorn_engine::PushCursor("t");
        EXPECT_EQ(SystemIcon(), c.id);
        // Refreshing must keep the icon that the push chose.
        vorn_engine::UpdateCursor();
        EXPECT_EQ(SystemIcon(), c.id);
    }
}

TEST_F(CursorTest, AnIconNameIsRegisteredOnce) {
    // The name is taken, so the call is refused and logged, and the id 7 is not stored. The push
    // of "b" at the end confirms it, as "hand" still gives the original cursor.
    EXPECT_FALSE(vorn_engine::RegisterSystemCursorIcon("hand", 7));
    EXPECT_EQ(LogCount("RegisterSystemCursorIcon : cursor [hand] already registerd"), 1);
    EXPECT_TRUE(vorn_engine::RegisterSystemCursorIcon("pointer", platform::IDC_HAND));
    ASSERT_EQ(vorn_engine::DoLuaString("CURSOR.p = { node = 'node_a', system_icon = 'pointer' }"), 0);
    vorn_engine::PushCursor("p");
    EXPECT_EQ(SystemIcon(), platform::IDC_HAND);
    vorn_engine::PushCursor("b");
    EXPECT_EQ(GetCursorStack().back().system_icon, platform::IDC_HAND);
}

TEST_F(CursorTest, PopReturnsToTheEntryBelowButNeverPopsTheLast) {
    vorn_engine::PushCursor("a");
    vorn_engine::PushCursor("b");
    EXPECT_EQ(SystemIcon(), platform::IDC_HAND);
    EXPECT_EQ(ShownNodeX(), 5);
    vorn_engine::PopCursor();
    EXPECT_EQ(SystemIcon(), platform::IDC_ARROW);
    EXPECT_EQ(ShownNodeX(), 0);
    // One entry is left, so this pop does nothing and "a" stays on show.
    vorn_engine::PopCursor();
    EXPECT_EQ(GetCursorStack().size(), 1u);
    EXPECT_EQ(ShownNodeX(), 0);
    EXPECT_EQ(GetCursorRoot()->GetLayer(), vorn_engine::kCursorLayer);
    // The child has to be in the cursor layer as well as the root.
    EXPECT_EQ(GetCursorRoot()->GetChild(0)->GetLayer(), vorn_engine::kCursorLayer);
}

TEST_F(CursorTest, UnknownCursorsChangeNothingAndUnknownNodesShowNothing) {
    vorn_engine::PushCursor("b");
    // Without a descriptor nothing is pushed: the stack and the hand icon from "b" stay as they
    // were.
    vorn_engine::PushCursor("nope");
    EXPECT_EQ(LogCount("cursor descriptor [nope] not found"), 1);
    EXPECT_EQ(GetCursorStack().size(), 1u);
    EXPECT_EQ(SystemIcon(), platform::IDC_HAND);

    vorn_engine::PushCursor("ghost");
    EXPECT_EQ(LogCount("node [missing] not found"), 1);
    // Here the descriptor exists, so the entry is pushed even though its node is missing. The icon
    // falls back to the arrow, and the root gets a child of type 0 in place of a picture.
    EXPECT_EQ(GetCursorStack().size(), 2u);
    EXPECT_EQ(SystemIcon(), platform::IDC_ARROW);
    EXPECT_EQ(GetCursorRoot()->GetChild(0)->TypeId(), 0);
}

TEST_F(CursorTest, ForceCustomShowsTheNodeOverTheSystemCursorUntilPopped) {
    // The checks below need the system cursor as the configured choice; otherwise the node would
    // be visible without being forced.
    ASSERT_FALSE(vorn_engine::GetCoreConfig().custom_cursor);
    vorn_engine::PushCursor("a");
    EXPECT_FALSE(GetCursorRoot()->IsVisible());
    EXPECT_FALSE(MouseHidden());
    EXPECT_TRUE(vorn_engine::UseSystemCursor());

    vorn_engine::PushCursor("forced");
    // Three signs of one state, which must change together: with the node visible but the mouse
    // not hidden, two cursors would show at once.
    EXPECT_TRUE(GetCursorRoot()->IsVisible());
    EXPECT_TRUE(MouseHidden());
    EXPECT_FALSE(vorn_engine::UseSystemCursor());

    vorn_engine::PopCursor();
    EXPECT_FALSE(GetCursorRoot()->IsVisible());
    EXPECT_FALSE(MouseHidden());
    EXPECT_EQ(SystemIcon(), platform::IDC_ARROW);
}

TEST_F(CursorTest, CursorModeSwitchesAtOnceAndIsSavedWhenAsked) {
    vorn_engine::PushCursor("b");
    // The first argument chooses the system cursor, the second stores the choice in the settings,
    // and the third is the system icon. The entry already on the stack switches over without a new
    // push.
    vorn_engine::SetCursorMode(false, true, platform::IDC_ARROW);
    EXPECT_TRUE(GetCursorRoot()->IsVisible());
    EXPECT_TRUE(MouseHidden());
    EXPECT_TRUE(vorn_engine::GetCoreConfig().custom_cursor);
    EXPECT_EQ(GetCursorStack().size(), 1u);

    // Later pushes show node cursors, and the system cursor is left alone.
    vorn_engine::PushCursor("a");
    vorn_engine::UpdateCursor();
    EXPECT_TRUE(GetCursorRoot()->IsVisible());
    EXPECT_TRUE(MouseHidden());
    // Still the hand from the push of "b" before the switch. Neither the arrow passed to
    // SetCursorMode nor the arrow of "a" reached the window while nodes were shown.
    EXPECT_EQ(SystemIcon(), platform::IDC_HAND);

    // Unsaved, the choice shows but the setting stays.
    vorn_engine::SetCursorMode(true, false, platform::IDC_WAIT);
    EXPECT_FALSE(GetCursorRoot()->IsVisible());
    EXPECT_FALSE(MouseHidden());
    EXPECT_EQ(SystemIcon(), platform::IDC_WAIT);
    EXPECT_TRUE(vorn_engine::GetCoreConfig().custom_cursor);

    vorn_engine::ShutdownCore();
    // The file holds the choice that was saved, not the later unsaved switch back to the system
    // cursor.
    EXPECT_NE(ReadUserFile("config.lua").find("custom_cursor = 1;\n"), std::string::npos);
}

TEST_F(CursorTest, ReplaceCursorKeepsOneEntryForItsOwnChanges) {
    vorn_engine::PushCursor("a");
    // The first replacement goes on top of the pushed "a", and the other 49 take that entry's
    // place, so the stack ends at 2. The last index, 49, is odd and leaves "a" showing.
    for (int i = 0; i < 50; ++i) vorn_engine::ReplaceCursor(i % 2 ? "a" : "b");
    EXPECT_EQ(GetCursorStack().size(), 2u) << "the pushed bottom entry is not replaced";
    EXPECT_EQ(ShownNodeX(), 0);
    EXPECT_EQ(SystemIcon(), platform::IDC_ARROW);

    // An entry pushed above it is not replaced; the replacement goes on top of it.
    vorn_engine::PushCursor("forced");
    vorn_engine::ReplaceCursor("b");
    // From the bottom: the pushed "a", the earlier replacement, "forced" and the new "b". Index 2
    // is therefore the forced entry.
    ASSERT_EQ(GetCursorStack().size(), 4u);
    EXPECT_EQ(SystemIcon(), platform::IDC_HAND);
    EXPECT_TRUE(GetCursorStack()[2].force_custom);

    // An unknown name keeps what shows.
    vorn_engine::ReplaceCursor("nope");
    EXPECT_EQ(GetCursorStack().size(), 4u);
    EXPECT_EQ(ShownNodeX(), 5);

    // Removes the replacement "b" alone, which uncovers "forced" with its node display.
    vorn_engine::PopCursor();
    EXPECT_TRUE(GetCursorRoot()->IsVisible()) << "back to the forced entry";
}

TEST_F(CursorTest, NodeCursorFollowsTheMouseInItsLayer) {
    // The fixture has already started the core, so it is shut down before the callbacks are set,
    // and each pass below starts it again on a new backend.
    vorn_engine::ShutdownCore();
    vorn_engine::SetFrameCallback(&vorn_test::SceneStep);
    vorn_engine::SetRenderCallback(&vorn_test::DrawCursorLayer);
    for (const bool custom : {true, false}) {
        SCOPED_TRACE(custom);
        InstallHeadlessBackend();
        ASSERT_TRUE(vorn_engine::InitCore());
        vorn_engine::SetCursorMode(!custom, true, platform::IDC_ARROW);
        vorn_engine::PushCursor("a");
        window_->MouseMove(0, 300, 200);
        window_->MouseMove(3, 40.5f, 60);
        // The cursor changes in the middle of the run without a mouse move. "b" must appear at the
        // last mouse position, 5 to the right: 40.5 + 5 = 45.5.
        window_->At(5, [] { vorn_engine::PushCursor("b"); });
        // Ends the loop after frames 0 to 6, which matches the seven slots that the recorded quads
        // are sorted into.
        window_->SetFrameLimit(7);
        vorn_engine::RunCore();

        std::vector<std::vector<float>> seen(7);
        for (const platform::RecordedQuad& q : graphics_->Quads())
            seen[static_cast<size_t>(q.frame)].insert(seen[static_cast<size_t>(q.frame)].end(),
                                                      {q.quad.v[0].x, q.quad.v[0].y});
        // With node cursors each frame holds one corner, so a cursor drawn twice would give four
        // numbers and fail. With the system cursor all seven frames stay empty, since the hidden
        // root draws nothing.
        const std::vector<std::vector<float>> expected =
            custom ? std::vector<std::vector<float>>{{300, 200}, {300, 200}, {300, 200},
                                                     {40.5f, 60}, {40.5f, 60}, {45.5f, 60},
                                                     {45.5f, 60}}
                   : std::vector<std::vector<float>>(7);
        EXPECT_EQ(seen, expected);
        vorn_engine::ShutdownCore();
    }
    vorn_engine::SetRenderCallback(nullptr);
}

}  // namespace
