// Giving the heap's free pages back to the system (glibc's malloc_trim).
#include "heap_trim.h"

#include <malloc.h>

namespace platform {

void TrimHeap() { malloc_trim(0); }

}  // namespace platform
