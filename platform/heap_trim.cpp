// Giving the heap's free pages back to the system (glibc's malloc_trim).
#include "heap_trim.h"

#include <malloc.h>

namespace platform {

namespace {

unsigned long trims = 0;

}  // namespace

void TrimHeap() {
    malloc_trim(0);
    ++trims;
}

void MapLargeBlocks() { mallopt(M_MMAP_THRESHOLD, 256 << 10); }

unsigned long HeapTrimCount() { return trims; }

}  // namespace platform
