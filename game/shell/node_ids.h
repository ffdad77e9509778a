// The ids that the effect-node pool and the node instance list hand out.
#pragma once

// Counts on from the last id; after 999,999,998 comes 0, so ids stay below a billion.
inline int next_node_id(int& counter) {
    ++counter;
    if (counter == 999999999) counter = 0;
    return counter;
}
