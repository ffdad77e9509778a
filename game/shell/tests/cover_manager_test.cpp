#include "cover_manager.h"

#include "cover_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Slot 0 covers the top-left corner, slot 1 the whole screen, slot 2 a square to the right;
// all come up in the frame the cursor enters.
const char* const tip_entries = R"(
    corner = { intersect = 'left', node = 'tip', ttime = 0 },
    whole = { intersect = 'screen', node = 'tip', ttime = 0 },
    side = { intersect = 'right', node = 'tip', ttime = 0 },
    slow = { intersect = 'left', node = 'tip' },
)";

class CoverManagerTest : public shell_test::CoverFixture {
protected:
    void SetUp() override {
        CoverFixture::SetUp();
        Load(tip_entries, R"({
            three = { { 'tips', 'corner' }, { 'tips', 'whole' }, { 'tips', 'side' } },
            gap = { { 'tips', 'corner' }, { 'tips', 'whole' }, nil, { 'tips', 'side' } },
            skips = { { 'tips', 'corner' }, { 'tips', 'missing' }, { 'tips', 'side' } },
            one_slow = { { 'tips', 'slow' } },
        })");
        ASSERT_EQ(cover_node_state.DoLuaString(
                      "managers.sixty = {} for i = 1, 60 do managers.sixty[i] = { 'tips', 'side' } end"),
                  0);
    }

    void TearDown() override {
        cover_manager_destroy(manager);
        CoverFixture::TearDown();
    }

    // Update and render frames of 16 ms at (x, y); the shown flags of the first three slots
    // after the last frame.
    std::vector<bool> Frames(float x, float y, int frames = 1) {
        MoveMouse(x, y);
        RunFrames(frames, 0.016f, [this] { cover_manager_update(manager); },
                  [this] { cover_manager_render(manager); });
        return {manager.nodes[0].shown, manager.nodes[1].shown, manager.nodes[2].shown};
    }

    int UsedCount() const {
        int count = 0;
        for (bool used : manager.used) count += used;
        return count;
    }

    cover_manager manager;
};

using shown_flags = std::vector<bool>;

TEST_F(CoverManagerTest, ListsFillSlotsUpToTheirFirstGapOrFiftyEntries) {
    struct list_case {
        const char* name;
        int used;
        std::vector<std::string> entries;
    };
    const list_case cases[] = {
        {"three", 3, {"corner", "whole", "side"}},
        {"gap", 2, {"corner", "whole"}},
        // A cover node that cannot be loaded takes no slot; the next one does.
        {"skips", 2, {"corner", "side"}},
        {"sixty", 50, {"side", "side"}},
        {"no_such_list", 0, {}},
    };
    for (const list_case& c : cases) {
        cover_managers_load(manager, c.name);
        EXPECT_EQ(manager.name, c.name);
        EXPECT_EQ(UsedCount(), c.used) << c.name;
        for (size_t i = 0; i < c.entries.size(); ++i) {
            EXPECT_TRUE(manager.used[i]);
            EXPECT_EQ(manager.nodes[i].entry, c.entries[i]) << c.name << " slot " << i;
        }
    }
    EXPECT_EQ(LogCount("cover node [tips][missing] not loaded: no table covernodes[tips][missing]"), 1);
    EXPECT_EQ(LogCount("cover manager [no_such_list] not loaded: no table managers[no_such_list]"), 1);

    // A full manager takes nothing more.
    cover_managers_load(manager, "sixty");
    cover_manager_add(manager, "tips", "corner");
    EXPECT_EQ(UsedCount(), 50);
    EXPECT_EQ(cover_manager_find(manager, "tips", "corner"), -1);
}

TEST_F(CoverManagerTest, FindTakesTheFirstUsedSlotWithTheKey) {
    cover_managers_load(manager, "three");
    cover_manager_add(manager, "tips", "whole");
    EXPECT_EQ(cover_manager_find(manager, "tips", "corner"), 0);
    EXPECT_EQ(cover_manager_find(manager, "tips", "whole"), 1);
    EXPECT_EQ(cover_manager_find(manager, "tips", "side"), 2);
    EXPECT_EQ(cover_manager_find(manager, "other", "side"), -1);
    EXPECT_EQ(cover_manager_find(manager, "tips", "slow"), -1);
    EXPECT_TRUE(manager.used[3]);

    cover_manager_set_intersect(manager, "tips", "whole", "right");
    EXPECT_EQ(manager.nodes[1].intersect, "right");
    EXPECT_EQ(manager.nodes[3].intersect, "screen");
    cover_manager_set_intersect(manager, "tips", "nothing", "left");
}

TEST_F(CoverManagerTest, OnlyOneWindowIsUpAndTheEarlierSlotWins) {
    cover_managers_load(manager, "three");
    EXPECT_EQ(Frames(500, 500), shown_flags({false, true, false}));
    // The corner is also in the whole screen's zone: slot 0 takes over at once and slot 1
    // disappears with its fx and sound.
    EXPECT_EQ(Frames(50, 50), shown_flags({true, false, false}));
    EXPECT_TRUE(manager.nodes[1].visible);
    EXPECT_EQ(Disappeared(), 1);
    EXPECT_EQ(Appeared(), 2);
    // While slot 0 is up, the slots after it are not updated: no wait of theirs starts.
    EXPECT_EQ(Frames(60, 60, 5), shown_flags({true, false, false}));
    EXPECT_FALSE(manager.nodes[1].hovered);

    // The side square lies in slot 1's zone too, and slot 1 comes first. Its disappear fx has
    // run out meanwhile, which ends the wait it starts on that frame; the next one starts anew.
    EXPECT_EQ(Frames(250, 50), shown_flags({false, false, false}));
    EXPECT_EQ(Frames(250, 50), shown_flags({false, false, false}));
    EXPECT_FALSE(manager.nodes[1].visible);
    EXPECT_EQ(Frames(250, 50), shown_flags({false, true, false}));
    EXPECT_EQ(Frames(250, 50, 10), shown_flags({false, true, false}));
    EXPECT_EQ(Appeared(), 3);
}

TEST_F(CoverManagerTest, DisablingRemovesTheWindowAtOnceAndHideAllKeepsTheWaitsRunning) {
    cover_managers_load(manager, "three");
    Frames(50, 50);
    ASSERT_TRUE(manager.nodes[0].shown);
    cover_manager_enable(manager, "tips", "corner", false);
    EXPECT_FALSE(manager.nodes[0].shown || manager.nodes[0].hovered || manager.nodes[0].visible);
    EXPECT_EQ(Disappeared(), 0);
    // A disabled node neither updates nor draws; the whole screen's slot comes up instead.
    EXPECT_EQ(Frames(50, 50), shown_flags({false, true, false}));
    cover_manager_enable(manager, "tips", "corner", true);
    EXPECT_EQ(Frames(50, 50), shown_flags({true, false, false}));
    cover_manager_enable(manager, "tips", "nothing", false);

    cover_manager_enable_all(manager, false);
    EXPECT_EQ(Frames(50, 50, 3), shown_flags({false, false, false}));
    cover_manager_enable_all(manager, true);
    EXPECT_EQ(Frames(50, 50), shown_flags({true, false, false}));

    const int appeared = Appeared(), disappeared = Disappeared();
    cover_manager_hide_all(manager);
    EXPECT_FALSE(manager.nodes[0].shown || manager.nodes[0].visible);
    EXPECT_EQ(Disappeared(), disappeared);
    EXPECT_EQ(Frames(50, 50), shown_flags({true, false, false}));
    EXPECT_EQ(Appeared(), appeared + 1);
}

TEST_F(CoverManagerTest, HideAllLeavesAPendingDelayRunning) {
    cover_managers_load(manager, "one_slow");
    Frames(50, 50, 20);
    cover_manager_hide_all(manager);
    EXPECT_TRUE(manager.nodes[0].hovered);
    // 20 frames before, 12 after: 32 frames of 16 ms exceed 500.
    EXPECT_EQ(Frames(50, 50, 11)[0], false);
    EXPECT_EQ(Frames(50, 50, 1)[0], true);
}

TEST_F(CoverManagerTest, DestroyReleasesEveryNode) {
    cover_managers_load(manager, "three");
    const std::weak_ptr<vorn_engine::Node> content = manager.nodes[0].content_node;
    cover_manager_destroy(manager);
    EXPECT_TRUE(content.expired());
    EXPECT_EQ(UsedCount(), 0);
}

}  // namespace
