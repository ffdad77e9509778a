/*
 * Gates a random draw behind the shared 30 Hz tick flag; k is ignored when n is 1 or less.
 */
#include "tick_chance.h"

#include "tick_30hz.h"

#include "vorn_random.h"

bool tick_chance(int n, int k) {
    if (!tick_30hz.ticked) return false;
    if (n <= 1) return true;
    return vorn_engine::RandomInt(0, n - 1) == k;
}
