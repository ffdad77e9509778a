/*
 * Exercises a list of delayed calls by binding small recorders to it, stepping it by hand and
 * comparing what was recorded. Delays go in as milliseconds while steps are given in seconds, so
 * 0.06 counts as 60 ms. The recorders keep plain pointers to the vectors they write to, which must
 * therefore outlive the list's last update. One part lets a call add further calls to the list
 * that is running it, and the last part drives the list from the engine's frame callback instead.
 */
#include "engine_fixture.h"

#include "vorn_core.h"
#include "vorn_delayed_call.h"

#include <boost/bind/bind.hpp>

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using vorn_engine::DelayedCalls;

void Record(std::vector<std::string>* calls, const std::string& name) { calls->push_back(name); }

boost::function<void()> Recorder(std::vector<std::string>* calls, const std::string& name) {
    return boost::bind(&Record, calls, name);
}

// In the 101 ms case 0.1 s leaves 1 ms over, and the step of 0 that follows takes nothing off it.
TEST(DelayedCallsTest, ACallHappensInTheFirstUpdateThatUsesUpItsDelay) {
    struct Case {
        int delay_ms;
        std::vector<float> updates;
        int called_in;  // 1-based update; 0: not within these updates
    };
    const Case cases[] = {
        {100, {0.06f, 0.06f}, 2},
        {100, {0.1f}, 1},
        {101, {0.1f, 0}, 0},
        {0, {0}, 1},
        {0, {0.5f}, 1},
        {250, {0.1f, 0.1f, 0.1f}, 3},
        {1000, {0.999f}, 0},
    };
    for (const Case& c : cases) {
        DelayedCalls calls;
        std::vector<std::string> made;
        calls.Add(Recorder(&made, "x"), c.delay_ms);
        int called_in = 0;
        for (size_t i = 0; i < c.updates.size(); ++i) {
            calls.Update(c.updates[i]);
            // Keeps the first update that made the call; the size check below catches a second
            // one.
            if (!made.empty() && called_in == 0) called_in = static_cast<int>(i) + 1;
        }
        EXPECT_EQ(called_in, c.called_in) << c.delay_ms << " ms";
        EXPECT_LE(made.size(), 1u) << c.delay_ms << " ms";
        EXPECT_EQ(calls.IsEmpty(), c.called_in != 0) << c.delay_ms << " ms";
    }
}

TEST(DelayedCallsTest, DueCallsGoInInsertionOrderAndTheRestKeepTheirs) {
    DelayedCalls calls;
    std::vector<std::string> made;
    calls.Add(Recorder(&made, "300"), 300);
    calls.Add(Recorder(&made, "100"), 100);
    // 500 ms uses up both delays at once, so the 300 ms call goes first because it was added
    // first, not because of its delay.
    calls.Update(0.5f);
    EXPECT_THAT(made, ElementsAre("300", "100"));

    made.clear();
    calls.Add(Recorder(&made, "a100"), 100);
    calls.Add(Recorder(&made, "b300"), 300);
    calls.Add(Recorder(&made, "c200"), 200);
    // After 150 ms "b300" has 150 ms left and "c200" has 50. The next 100 ms make "c200" due and
    // leave "b300" 50, which the last 60 ms use up.
    calls.Update(0.15f);
    EXPECT_THAT(made, ElementsAre("a100"));
    EXPECT_EQ(calls.Size(), 2u);
    calls.Update(0.1f);
    EXPECT_THAT(made, ElementsAre("a100", "c200"));
    calls.Update(0.06f);
    EXPECT_THAT(made, ElementsAre("a100", "c200", "b300"));
    EXPECT_TRUE(calls.IsEmpty());
}

TEST(DelayedCallsTest, ClearedCallsAreNeverMade) {
    DelayedCalls calls;
    std::vector<std::string> made;
    calls.Add(Recorder(&made, "a"), 0);
    calls.Add(Recorder(&made, "b"), 50);
    calls.Clear();
    calls.Update(1);
    EXPECT_THAT(made, IsEmpty());
    EXPECT_TRUE(calls.IsEmpty());
}

// The list a call adds to is the one making the call.
struct Chain {
    void Step(const std::string& name, int next_delay_ms) {
        made.push_back(name);
        // The count drops before the test, so left = 3 gives three steps and two added calls: "a",
        // "a+" and "a++".
        if (--left > 0) calls.Add(boost::bind(&Chain::Step, this, name + "+", next_delay_ms), next_delay_ms);
    }
    DelayedCalls calls;
    std::vector<std::string> made;
    int left = 0;
};

TEST(DelayedCallsTest, ACallAddedDuringAnUpdateWaitsForTheNextOne) {
    Chain chain;
    chain.left = 3;
    chain.calls.Add(boost::bind(&Chain::Step, &chain, "a", 0), 0);
    chain.calls.Add(Recorder(&chain.made, "b"), 0);
    chain.calls.Update(0.5f);
    EXPECT_THAT(chain.made, ElementsAre("a", "b"));
    EXPECT_EQ(chain.calls.Size(), 1u);
    // A step of 0 still makes calls whose delay is 0.
    chain.calls.Update(0);
    EXPECT_THAT(chain.made, ElementsAre("a", "b", "a+"));
    chain.calls.Update(0);
    EXPECT_THAT(chain.made, ElementsAre("a", "b", "a+", "a++"));
    EXPECT_TRUE(chain.calls.IsEmpty());
}

TEST(DelayedCallsTest, ACallAddedDuringAnUpdateCountsDownFromTheNextOne) {
    Chain chain;
    chain.left = 2;
    chain.calls.Add(boost::bind(&Chain::Step, &chain, "a", 100), 0);
    chain.calls.Update(0.5f);  // would use up the new 100 ms if it counted here
    EXPECT_THAT(chain.made, ElementsAre("a"));
    chain.calls.Update(0.06f);
    EXPECT_THAT(chain.made, ElementsAre("a"));
    chain.calls.Update(0.05f);
    EXPECT_THAT(chain.made, ElementsAre("a", "a+"));
}

// The frame callback takes no arguments, so it reaches the test's local list through this pointer,
// which must be set before the core runs.
DelayedCalls* frame_calls = nullptr;

bool UpdateCallsEachFrame() {
    frame_calls->Update(-1);
    return false;
}

void RecordFrame(std::vector<int>* frames, const platform::HeadlessWindow* window) {
    frames->push_back(window->FramesRun());
}

class DelayedCallsEngineTest : public vorn_test::EngineFixture {};

TEST_F(DelayedCallsEngineTest, ANegativeTimeCountsDownByTheFrameDelta) {
    DelayedCalls calls;
    frame_calls = &calls;
    std::vector<int> called_in_frame;
    // 120 ms needs three frames of 50 ms, since two reach just 100; the frame count read during
    // that call is 2.
    calls.Add(boost::bind(&RecordFrame, &called_in_frame, window_.get()), 120);
    window_->SetFrameDelta(0.05f);
    window_->SetFrameLimit(5);
    vorn_engine::SetFrameCallback(UpdateCallsEachFrame);
    ASSERT_TRUE(vorn_engine::InitCore());
    vorn_engine::RunCore();
    frame_calls = nullptr;
    EXPECT_THAT(called_in_frame, ElementsAre(2));
}

}  // namespace
