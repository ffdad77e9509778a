// The centre of a hit zone as the data names it, for tests that click it: its first rectangle
// or circle.
#pragma once

#include "hit_zones.h"

#include <string>

namespace shell_test {

inline void zone_centre(const std::string& group, const std::string& zone, float* x, float* y) {
    const vorn_engine::StackValue z = intersect_zones.GetGlobal(group).GetField(zone);
    const vorn_engine::StackValue rect = z.GetField("rect").GetAt(1);
    if (rect.IsTable()) {
        *x = static_cast<float>(rect.GetAt(1).ToNumber() + rect.GetAt(3).ToNumber() / 2);
        *y = static_cast<float>(rect.GetAt(2).ToNumber() + rect.GetAt(4).ToNumber() / 2);
        return;
    }
    const vorn_engine::StackValue circle = z.GetField("circ").GetAt(1);
    *x = static_cast<float>(circle.GetAt(1).ToNumber());
    *y = static_cast<float>(circle.GetAt(2).ToNumber());
}

}  // namespace shell_test
