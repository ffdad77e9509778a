#include "vorn_delayed_call.h"

#include "vorn_timer.h"

#include <algorithm>
#include <utility>

namespace vorn_engine {

void DelayedCalls::Add(const boost::function<void()>& function, int delay_ms) {
    Push(DelayedCall{static_cast<float>(delay_ms) * 0.001f, function});
}

void DelayedCalls::Update(float dt) {
    if (dt < 0) dt = GetTimerDelta();
    // Only the entries present now take part: one that re-adds itself with 0 ms would
    // otherwise never let the walk end.
    size_t count = calls_.size();
    for (size_t i = 0; i < count && i < calls_.size(); ++i) {
        DelayedCall& call = calls_[i];
        call.seconds_left -= dt;
        if (call.seconds_left > 0) continue;
        // Taken out first: the call may append and so move the entries.
        boost::function<void()> function;
        function.swap(call.function);
        function();
    }
    count = std::min(count, calls_.size());
    const auto walked_end = calls_.begin() + static_cast<std::ptrdiff_t>(count);
    calls_.erase(std::remove_if(calls_.begin(), walked_end,
                                [](const DelayedCall& call) { return call.seconds_left <= 0; }),
                 walked_end);
}

}  // namespace vorn_engine
