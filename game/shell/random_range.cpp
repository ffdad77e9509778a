#include "random_range.h"

#include "vorn_random.h"

int random_range(int a, int b) {
    // Widened so that ranges spanning most of int cannot overflow.
    if (static_cast<long long>(b) - a > 1) return vorn_engine::RandomInt(a, b - 1);
    return a;
}
