// Holding loaded libraries open until the process ends.
#pragma once

namespace platform {

// Every library loaded now whose path contains `part` stays mapped to the exit, even when its
// last user closes it. Safe beside other threads that load or close libraries at the same time.
void KeepLibrariesLoaded(const char* part);

}  // namespace platform
