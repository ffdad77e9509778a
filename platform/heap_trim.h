// Giving the heap's free pages back to the system.
#pragma once

namespace platform {

// Returns the pages of freed heap blocks to the system. Decoded images leave large free blocks
// between live ones, which the allocator would otherwise keep resident for good.
void TrimHeap();
// How many times TrimHeap ran since start-up: a check that a load gave its pages back.
unsigned long HeapTrimCount();

}  // namespace platform
