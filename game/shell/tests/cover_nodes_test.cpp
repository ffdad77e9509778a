/*
 * Loads hover windows from Lua tables and plays the mouse over them frame by frame. Each test
 * fills the Lua tables, loads one or more cover_node objects, then rests the cursor somewhere for
 * a number of frames, updating and rendering the node in each. What the update answered and
 * whether the window was up is recorded per frame, and the checks read those records, the node's
 * fields and its tree. The records grow from call to call, so a test that counts frames from a new
 * start has to empty them first.
 */
#include "cover_nodes.h"

#include "cover_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using vorn_engine::NodePtr;

class CoverNodeTest : public shell_test::CoverFixture {
protected:
    // Frames of 16 ms at (x, y): the update's answer and the shown flag after each.
    void Hover(cover_node& cover, float x, float y, int frames) {
        // The mouse moves once, before the frames, so the cursor rests at (x, y) for all of them.
        MoveMouse(x, y);
        RunFrames(frames, 0.016f, [&] {
            // The answer and the flag are taken in the same update callback, so while neither
            // vector is cleared alone, index i is the same frame in both.
            covered.push_back(cover_node_update(cover));
            shown.push_back(cover.shown);
        }, [&] { cover_node_render(cover); });
    }

    // Index of the first frame recorded as shown, or -1.
    int FirstShown() const {
        // The index counts from the last time shown was cleared, not from the last Hover call.
        for (size_t i = 0; i < shown.size(); ++i)
            if (shown[i]) return static_cast<int>(i);
        return -1;
    }

    std::vector<bool> covered, shown;
};

// Three entries cover the three ways a key can stand: left out, set, and set to a value of the
// wrong type.
TEST_F(CoverNodeTest, EntriesTakeTheGroupDefaultsOnlyWhereTheirKeyIsNil) {
    Load(R"(
        plain = { intersect = 'left', node = 'tip' },
        own = { intersect = 'right', node = 'tip', ttime = 40, intersect_group = 'other', fx_app = 'a2',
                fx_dis = 'd2' },
        odd = { intersect = 'left', node = 'tip', ttime = {}, fx_app = true, fx_dis = 7 },
    )");
    cover_node plain, own, odd;
    ASSERT_TRUE(cover_nodes_load(plain, "tips", "plain"));
    ASSERT_TRUE(cover_nodes_load(own, "tips", "own"));
    ASSERT_TRUE(cover_nodes_load(odd, "tips", "odd"));

    // The group and entry names come from the load call, and the entry itself gives only "left"
    // and "tip"; the other values are the defaults. Both lists must keep the same order.
    EXPECT_EQ(std::vector<std::string>({plain.group, plain.entry, plain.intersect_group, plain.intersect, plain.win,
                                        plain.node, plain.fx_app, plain.fx_dis, plain.sound_app_name,
                                        plain.sound_dis_name}),
              std::vector<std::string>(
                  {"tips", "plain", "covers", "left", "win", "tip", "app", "dis", "snd_up", "snd_down"}));
    EXPECT_EQ(plain.ttime, 500);
    EXPECT_EQ(std::vector<std::string>({own.intersect_group, own.intersect, own.fx_app, own.fx_dis}),
              std::vector<std::string>({"other", "right", "a2", "d2"}));
    EXPECT_EQ(own.ttime, 40);
    // Not nil, so not defaulted: read as they read.
    EXPECT_EQ(odd.ttime, 0);
    // A boolean gives no text, while a number gives its digits, as Lua itself converts numbers to
    // strings.
    EXPECT_EQ(odd.fx_app, "");
    EXPECT_EQ(odd.fx_dis, "7");

    // The frame names stand in the order of the placement values, clockwise from the upper left.
    EXPECT_EQ(plain.frames, (std::array<std::string, placement_count>{"frame_lu", "frame_ru", "frame_rd", "frame_ld"}));
    // The values 10.5 and -40 show that a hotspot keeps its fraction and its sign.
    EXPECT_FLOAT_EQ(plain.hotspots[placement_left_down].x, 10.5f);
    EXPECT_FLOAT_EQ(plain.hotspots[placement_right_down].y, -40.0f);
    EXPECT_TRUE(plain.enabled);
    EXPECT_FALSE(plain.shown || plain.hovered || plain.visible);
    EXPECT_EQ(plain.hover_ms, 0);

    // root -> window -> left_up frame -> (content, holder)
    ASSERT_EQ(plain.root_node->GetChildren(), std::vector<NodePtr>{plain.window_node});
    ASSERT_EQ(plain.window_node->GetChildren(), std::vector<NodePtr>{plain.placement_node});
    EXPECT_EQ(plain.placement_node->GetId(), "frame_lu");
    EXPECT_EQ(plain.placement_node->GetChildren(), (std::vector<NodePtr>{plain.content_node, plain.holder_node}));
    EXPECT_EQ(plain.content_node->GetId(), "tip");
}

// A refused load must still leave content, holder and frame nodes in place, because update and
// render are called on the node all the same.
TEST_F(CoverNodeTest, MissingConfigurationTablesLeaveADisabledNodeWithATree) {
    Load(R"(
        no_window = { intersect = 'left', node = 'tip', win = 'nowhere' },
        half_window = { intersect = 'left', node = 'tip', win = 'half' },
    )");
    // This window has a hotspot for left_up only, so the first table found missing, and the one
    // the log line names, is right_up.
    ASSERT_EQ(cover_node_state.DoLuaString("windows.half = { node = {}, hotspot = { left_up = { 1, 2 } } }"), 0);
    struct missing_case {
        const char* group;
        const char* entry;
        const char* fault;
    };
    const missing_case cases[] = {
        {"nogroup", "plain", "no table covernodes[nogroup]"},
        {"tips", "noentry", "no table covernodes[tips][noentry]"},
        {"tips", "no_window", "no table windows[nowhere]"},
        {"tips", "half_window", "no table windows[half].hotspot.right_up"},
    };
    for (const missing_case& c : cases) {
        cover_node cover;
        EXPECT_FALSE(cover_nodes_load(cover, c.group, c.entry));
        // The group, the entry and the fault are all part of the line, so each case counts its own
        // line and must find exactly one.
        EXPECT_EQ(LogCount(std::string("cover node [") + c.group + "][" + c.entry + "] not loaded: " + c.fault), 1)
            << c.fault;
        EXPECT_FALSE(cover.enabled);
        // An assertion that stops the test, since the next line reads through placement_node.
        ASSERT_TRUE(cover.content_node && cover.holder_node && cover.placement_node);
        EXPECT_EQ(cover.placement_node->GetChildren(), (std::vector<NodePtr>{cover.content_node, cover.holder_node}));
        // 40 frames of 16 ms make 640 ms, more than the default delay of 500 ms, so a node that
        // was still live would have shown its window.
        Hover(cover, 50, 50, 40);
        // The records are not cleared between the cases, so -1 speaks for every case run so far.
        EXPECT_EQ(FirstShown(), -1);
        EXPECT_FALSE(covered.back());
    }
    // The plain nodes of a refused node come without "node not found" lines.
    EXPECT_EQ(LogCount("node [] not found"), 0);
}

TEST_F(CoverNodeTest, TheWindowComesUpOnceTheSummedFrameTimesExceedTheDelay) {
    Load(R"(
        slow = { intersect = 'left', node = 'tip' },
        fast = { intersect = 'left', node = 'tip', ttime = 0 },
        exact = { intersect = 'left', node = 'tip', ttime = 32 },
    )");
    struct delay_case {
        const char* entry;
        int first_shown;
    };
    // 500 ms: 32 frames make 512. 32 ms: not after two frames (32), after three.
    const delay_case cases[] = {{"slow", 31}, {"fast", 0}, {"exact", 2}};
    for (const delay_case& c : cases) {
        cover_node cover;
        ASSERT_TRUE(cover_nodes_load(cover, "tips", c.entry));
        covered.clear();
        shown.clear();
        Hover(cover, 50, 50, 40);
        EXPECT_EQ(FirstShown(), c.first_shown) << c.entry;
        // The update answers true from the first frame in the zone, also while the window is still
        // waiting for its delay.
        EXPECT_EQ(covered, std::vector<bool>(40, true)) << c.entry;
        // The cursor leaves the zone at the end of each case. The frame this records is dropped by
        // the clears of the next one.
        Hover(cover, 500, 500, 1);
    }
}

TEST_F(CoverNodeTest, LeavingDuringTheDelayCancelsItAndComingBackStartsItAgain) {
    Load("slow = { intersect = 'left', node = 'tip' },");
    cover_node cover;
    ASSERT_TRUE(cover_nodes_load(cover, "tips", "slow"));
    // 30 frames make 480 ms, just short of the 500 ms delay.
    Hover(cover, 50, 50, 30);
    Hover(cover, 150, 50, 1);
    EXPECT_FALSE(cover.hovered);
    EXPECT_FALSE(covered.back());
    // Emptied so that the index below counts from the cursor's return.
    shown.clear();
    Hover(cover, 60, 60, 40);
    // A whole new wait. Had the first 480 ms been kept, the second frame back would have reached
    // 512 ms and the index would be 1.
    EXPECT_EQ(FirstShown(), 31);
    // No window came up and went during the first wait.
    EXPECT_EQ(Appeared(), 1);
    EXPECT_EQ(Disappeared(), 0);
}

TEST_F(CoverNodeTest, EachScreenQuarterPicksItsFrameAndHotspot) {
    Load("whole = { intersect = 'screen', node = 'tip', ttime = 0 },");
    struct quarter_case {
        float x, y;
        const char* frame;
        float hx, hy;
    };
    // The quarters meet at x 512 and y 384. The fifth case lies just left of and above that point,
    // the ones after it on the lines themselves.
    const quarter_case cases[] = {
        {100, 100, "frame_lu", 10, 20},
        {600, 100, "frame_ru", -30, 20},
        {600, 500, "frame_rd", -30, -40},
        {100, 500, "frame_ld", 10.5f, -40},
        {511.9f, 383.9f, "frame_lu", 10, 20},
        // The middle column: right above, left below; the middle row counts as below.
        {512, 100, "frame_ru", -30, 20},
        {512, 500, "frame_ld", 10.5f, -40},
        {512, 384, "frame_ld", 10.5f, -40},
        {100, 384, "frame_ld", 10.5f, -40},
        {600, 384, "frame_rd", -30, -40},
    };
    for (const quarter_case& c : cases) {
        cover_node cover;
        ASSERT_TRUE(cover_nodes_load(cover, "tips", "whole"));
        // Kept from before the hover, to show that the chosen frame takes over these same two
        // nodes instead of new ones.
        const NodePtr content = cover.content_node, holder = cover.holder_node;
        Hover(cover, c.x, c.y, 1);
        ASSERT_TRUE(cover.shown) << c.x << "," << c.y;
        EXPECT_EQ(cover.placement_node->GetId(), c.frame) << c.x << "," << c.y;
        EXPECT_FLOAT_EQ(cover.placement_node->GetData().x, c.hx);
        EXPECT_FLOAT_EQ(cover.placement_node->GetData().y, c.hy);
        // Exactly one child: the frame set at loading must not stay beside the chosen one.
        EXPECT_EQ(cover.window_node->GetChildren(), std::vector<NodePtr>{cover.placement_node});
        EXPECT_EQ(cover.placement_node->GetChildren(), (std::vector<NodePtr>{content, holder}));
        // The window is drawn at the cursor.
        EXPECT_FLOAT_EQ(cover.root_node->GetData().x, c.x);
        EXPECT_FLOAT_EQ(cover.root_node->GetData().y, c.y);
    }
}

TEST_F(CoverNodeTest, TheWindowFollowsTheCursorThenDisappearsWhereItWasOnceItsFxHasRun) {
    Load("whole = { intersect = 'left', node = 'tip', ttime = 0 },");
    cover_node cover;
    ASSERT_TRUE(cover_nodes_load(cover, "tips", "whole"));
    Hover(cover, 50, 50, 1);
    const NodePtr first_frame = cover.placement_node;
    // Both places lie in the upper left quarter, so the frame node stays the same and no second
    // appearance is counted.
    Hover(cover, 70, 80, 1);
    EXPECT_TRUE(cover.shown);
    EXPECT_FLOAT_EQ(cover.root_node->GetData().x, 70);
    EXPECT_FLOAT_EQ(cover.root_node->GetData().y, 80);
    EXPECT_EQ(cover.placement_node, first_frame);
    EXPECT_EQ(Appeared(), 1);

    // The disappear fx runs 100 ms: drawn, in place, for 7 frames of 16 ms; gone on the 8th.
    std::vector<bool> visible;
    MoveMouse(300, 300);
    // Runs its own frames instead of Hover, because it records visible, which stays true after
    // shown has dropped.
    RunFrames(9, 0.016f, [&] {
        cover_node_update(cover);
        visible.push_back(cover.visible);
    }, [&] { cover_node_render(cover); });
    EXPECT_EQ(visible, std::vector<bool>({true, true, true, true, true, true, true, false, false}));
    EXPECT_FALSE(cover.shown || cover.hovered);
    // The cursor is at 300 by now; a window that is going away no longer follows it.
    EXPECT_FLOAT_EQ(cover.root_node->GetData().x, 70);
    EXPECT_EQ(Disappeared(), 1);

    // Up again: a fresh frame node, the same content.
    const NodePtr content = cover.content_node;
    Hover(cover, 50, 50, 1);
    EXPECT_TRUE(cover.shown);
    EXPECT_NE(cover.placement_node, first_frame);
    EXPECT_EQ(cover.placement_node->GetChild(0), content);
    EXPECT_EQ(Appeared(), 2);
}

TEST_F(CoverNodeTest, HideAndShowFalseEndTheWindowWithAndWithoutItsFx) {
    Load("fast = { intersect = 'left', node = 'tip', ttime = 0 },");
    cover_node cover;
    ASSERT_TRUE(cover_nodes_load(cover, "tips", "fast"));
    Hover(cover, 50, 50, 1);
    ASSERT_TRUE(cover.shown);

    // Hiding drops shown and visible at once and starts no disappear fx, hence the count of 0
    // below.
    EXPECT_FALSE(cover_node_hide(cover));
    EXPECT_FALSE(cover.shown || cover.visible);
    EXPECT_EQ(Disappeared(), 0);
    // Still in the zone: the wait starts anew and brings it back.
    Hover(cover, 50, 50, 1);
    EXPECT_TRUE(cover.shown);
    EXPECT_EQ(Appeared(), 2);

    // This way shown drops at once, but the window stays visible while its disappear fx runs.
    cover_node_show(cover, false);
    EXPECT_FALSE(cover.shown);
    EXPECT_TRUE(cover.visible);
    EXPECT_EQ(Disappeared(), 1);
    // A second call on a window already going away must not start the fx again.
    cover_node_show(cover, false);
    EXPECT_EQ(Disappeared(), 1);

    // The zone can be changed on a loaded node; the next update already tests the cursor against
    // the new one.
    cover_node_set_intersect(cover, "right");
    EXPECT_EQ(cover.intersect, "right");
    Hover(cover, 250, 50, 1);
    EXPECT_TRUE(covered.back());
}

}  // namespace
