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

void TuneHeap() {
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
}

unsigned long HeapTrimCount() { return trims; }

}  // namespace platform
