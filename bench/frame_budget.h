// The budgets the level benchmarks hold, in processor time of the game's thread: a loaded
// machine stretches the wall clock's time of a frame, not this.
#pragma once

#include <benchmark/benchmark.h>

#include <boost/format.hpp>

#include <ctime>
#include <string>

namespace bench {

// Milliseconds of processor time this thread has run.
inline double thread_cpu_ms() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The processor time between one call and the next.
class CpuLap {
public:
    double Lap() {
        const double now = thread_cpu_ms();
        const double spent = now - last_;
        last_ = now;
        return spent;
    }

private:
    double last_ = thread_cpu_ms();
};

// Fails the benchmark (budget_main.cpp makes the run fail) when `what` took more than its
// budget; the measure is kept as a counter either way.
inline void hold_budget(benchmark::State& state, const char* what, double ms, double budget_ms) {
    state.counters[what] = ms;
    if (ms > budget_ms)
        state.SkipWithError((boost::format("%1% %2$.1f ms over its budget of %3$.1f ms") % what % ms % budget_ms).str().c_str());
}

}  // namespace bench
