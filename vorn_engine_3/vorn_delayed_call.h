// Calls made later: a bound function with a delay in milliseconds, counted down on the
// frame clock. Owners keep their own lists and update them once per frame.
#pragma once

#include <boost/function.hpp>

#include <vector>

namespace vorn_engine {

struct DelayedCall {
    float seconds_left = 0;
    boost::function<void()> function;
};

class DelayedCalls {
public:
    // The function must not be empty.
    void Add(const boost::function<void()>& function, int delay_ms);
    void Push(const DelayedCall& call) { calls_.push_back(call); }
    // Counts down by dt seconds (negative: the frame delta) and makes the due calls in
    // insertion order. Entries added by a call wait for the next update.
    void Update(float dt = -1);
    // Drops every entry uncalled.
    void Clear() { calls_.clear(); }

    bool IsEmpty() const { return calls_.empty(); }
    size_t Size() const { return calls_.size(); }

private:
    std::vector<DelayedCall> calls_;
};

}  // namespace vorn_engine
