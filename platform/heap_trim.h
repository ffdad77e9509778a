// Giving the heap's free pages back to the system.
#pragma once

namespace platform {

// Returns the pages of freed heap blocks to the system. Decoded images leave large free blocks
// between live ones, which the allocator would otherwise keep resident for good.
void TrimHeap();
// Blocks of a quarter megabyte and more (a decoded picture, a file's bytes) are mapped on their
// own and go back to the system when freed. Left alone, glibc raises that bound to the size of
// the first such block freed, and later pictures stay resident in the heap after they are freed.
// The heap's free top is kept, not cut back on every free: a software GL driver frees a few
// hundred kilobytes of vertices per draw, and each cut cost a system call, a TLB flush on every
// core and the pages' faults again on the next frame. TrimHeap gives it back at its own times.
void TuneHeap();
// How many times TrimHeap ran since start-up: a check that a load gave its pages back.
unsigned long HeapTrimCount();

}  // namespace platform
