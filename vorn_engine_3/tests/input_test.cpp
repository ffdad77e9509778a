/*
 * Plays scripted key, character and mouse events into a headless window and checks what the
 * engine's input queries answer in each frame. A test hands Run a script and an observer; the
 * engine calls RecordFrame once a frame, which appends the observer's text to a list that Run
 * returns. RecordFrame takes no arguments, so observer and list reach it through file-level
 * variables that Run must set before the engine starts.
 */
#include "engine_fixture.h"

#include "vorn_input.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using platform::HeadlessWindow;

// What the game would see in each frame's callback.
std::function<std::string()> observe;
std::vector<std::string> seen;

// Returning false lets the run go on, so it is the window's frame limit that ends it.
bool RecordFrame() {
    seen.push_back(observe());
    return false;
}

// The letters come in a fixed order: a key that has just gone down reads "PD", a held one "D", and
// one that has just gone up "R".
std::string Flags(int code) {
    std::string flags;
    if (vorn_engine::IsKeyPressed(code)) flags += 'P';
    if (vorn_engine::IsKeyDown(code)) flags += 'D';
    if (vorn_engine::IsKeyReleased(code)) flags += 'R';
    return flags;
}

class InputTest : public vorn_test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        vorn_engine::SetFrameCallback(RecordFrame);
        seen.clear();
    }

    // A whole engine run of the given frames on a fresh backend scripted by the caller.
    std::vector<std::string> Run(int frames, const std::function<void(HeadlessWindow&)>& script,
                                 std::function<std::string()> observer) {
        InstallHeadlessBackend();
        // Limit and script are set before InitCore, so that events scripted for frame 0 are
        // already there at the first poll.
        window_->SetFrameLimit(frames);
        script(*window_);
        // The variable keeps the observer after the run, so one that captured a test's locals by
        // reference must not be called once that test has returned.
        observe = std::move(observer);
        seen.clear();
        EXPECT_TRUE(vorn_engine::InitCore());
        vorn_engine::RunCore();
        vorn_engine::ShutdownCore();
        return seen;
    }
};

struct KeyCase {
    const char* name;
    int code;
    std::vector<std::pair<int, bool>> events;  // frame, down
    std::vector<std::string> frames;           // flags seen in each frame
};

TEST_F(InputTest, KeyEdgesAreSeenOnceAndOnlyAtPolls) {
    const KeyCase cases[] = {
        {"held three frames", platform::HGEK_A, {{1, true}, {4, false}}, {"", "PD", "D", "D", "R", ""}},
        // Neither edge is lost: pressed in the frame, released in the next.
        {"down and up between two polls", platform::HGEK_SPACE, {{2, true}, {2, false}},
         {"", "", "PD", "R"}},
        {"mouse button", platform::HGEK_LBUTTON, {{0, true}, {1, false}, {2, true}},
         {"PD", "R", "PD", "D"}},
        {"last of the list", platform::HGEK_F12, {{1, true}}, {"", "PD", "D"}},
        {"a code the engine does not poll", 3, {{1, true}}, {"", "", ""}},
        {"another code outside the list", 200, {{0, true}}, {"", ""}},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto script = [&c](HeadlessWindow& window) {
            for (const auto& [frame, down] : c.events)
                down ? window.KeyDown(frame, c.code) : window.KeyUp(frame, c.code);
        };
        const int code = c.code;
        // The length of the expected list is also the frame limit, so a case needs one entry for
        // each frame it runs.
        EXPECT_THAT(Run(static_cast<int>(c.frames.size()), script, [code] { return Flags(code); }),
                    ElementsAreArray(c.frames));
    }
}

struct LatchCase {
    const char* name;
    int down_at, latch_at, up_at;
    std::vector<std::string> frames;
};

constexpr int kLatchButton = platform::HGEK_LBUTTON;

// The latch needs the key to be still down at the next poll. Held from frame 0, latched in 1 and
// released in 3, the key shows no "R"; latched and released both in frame 1, it still does.
TEST_F(InputTest, LatchSwallowsTheReleaseOfAHeldKey) {
    const LatchCase cases[] = {
        {"held, latched, released", 0, 1, 3, {"PD", "D", "D", "", ""}},
        {"latched in the frame it went down", 1, 1, 2, {"", "PD", "", ""}},
        {"latched while up: no effect", 2, 1, 3, {"", "", "PD", "R", ""}},
        {"latched and released before the next poll", 0, 1, 1, {"PD", "R", ""}},
    };
    for (const LatchCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto script = [&c](HeadlessWindow& window) {
            window.KeyDown(c.down_at, kLatchButton);
            window.At(c.latch_at, [] { vorn_engine::LatchKey(kLatchButton); });
            window.KeyUp(c.up_at, kLatchButton);
        };
        EXPECT_THAT(Run(static_cast<int>(c.frames.size()), script, [] { return Flags(kLatchButton); }),
                    ElementsAreArray(c.frames));
    }
    // A latch ends with the release it swallowed: the next click is seen whole.
    const auto again = [](HeadlessWindow& window) {
        window.KeyDown(0, kLatchButton);
        window.At(1, [] { vorn_engine::LatchKey(kLatchButton); });
        window.KeyUp(2, kLatchButton);
        window.KeyDown(3, kLatchButton);
        window.KeyUp(4, kLatchButton);
    };
    EXPECT_THAT(Run(5, again, [] { return Flags(kLatchButton); }),
                ElementsAre("PD", "D", "", "PD", "R"));
}

TEST_F(InputTest, TypedCharactersComeOneAFrameInOrderNoneLost) {
    const auto script = [](HeadlessWindow& window) {
        // The queue catches up in the frame without typing: the character of frame 4 is read in
        // frame 5, so the one typed in frame 6 is read in that same frame.
        window.TypeChar(1, U'a');
        window.TypeChar(1, U'b');
        window.TypeChar(2, 8);
        window.TypeChar(3, 13);
        window.TypeChar(4, U'\u0436');
        window.TypeChar(6, U'\U0001F600');
    };
    std::vector<char32_t> typed;
    Run(7, script, [&typed] {
        typed.push_back(vorn_engine::GetTypedChar());
        return std::string();
    });
    // Two in frame 1: the second comes a frame later and the rest queue up behind it.
    EXPECT_THAT(typed, ElementsAre(0, U'a', U'b', 8, 13, 0x436, 0x1F600));
}

// One key of a group is enough for each answer. In frame 3 space goes up while enter is still
// held, which gives "DR"; the A key belongs to neither group and shows nowhere.
TEST_F(InputTest, KeyGroupsAnswerForAnyOfTheirKeys) {
    vorn_engine::KeyGroup empty;
    vorn_engine::KeyGroup confirm;
    confirm.Add(platform::HGEK_ENTER);
    confirm.Add(platform::HGEK_SPACE);
    const auto group = [](const vorn_engine::KeyGroup& keys) {
        return std::string(keys.AnyPressed() ? "P" : "") + (keys.AnyDown() ? "D" : "") +
               (keys.AnyReleased() ? "R" : "");
    };
    const auto script = [](HeadlessWindow& window) {
        window.KeyDown(0, platform::HGEK_A);
        window.KeyDown(1, platform::HGEK_SPACE);
        window.KeyDown(2, platform::HGEK_ENTER);
        window.KeyUp(3, platform::HGEK_SPACE);
        window.KeyUp(4, platform::HGEK_ENTER);
    };
    EXPECT_THAT(Run(6, script, [&] { return group(empty) + "|" + group(confirm); }),
                ElementsAre("|", "|PD", "|PD", "|DR", "|R", "|"));
}

TEST_F(InputTest, MousePositionComesFromThePlatform) {
    const auto script = [](HeadlessWindow& window) { window.MouseMove(1, 10.5f, 700.25f); };
    const auto where = [] {
        // Starting from -1 shows that the call really wrote the 0,0 of the first frame.
        float x = -1, y = -1;
        vorn_engine::GetMousePos(&x, &y);
        return std::to_string(x) + "," + std::to_string(y);
    };
    EXPECT_THAT(Run(2, script, where), ElementsAre("0.000000,0.000000", "10.500000,700.250000"));
}

}  // namespace
