#include "random_range.h"

#include "vorn_random.h"

boost::function<int(int, int)> random_range_script;

int random_range(int a, int b) {
    // Widened so that ranges spanning most of int cannot overflow.
    if (static_cast<long long>(b) - a <= 1) return a;
    return random_range_script ? random_range_script(a, b) : vorn_engine::RandomInt(a, b - 1);
}
