// Files of the per-user folder that are written in place (logs, the lock file), opened as
// carefully as saved files are read: anyone may have put a FIFO or a symlink at their path.
#pragma once

#include <cstddef>
#include <string>

namespace platform {

// Opens path with flags (O_RDONLY, O_WRONLY or O_RDWR, plus O_APPEND and the like), creating a
// missing file; the descriptor only for a regular file that is no symlink, else -1 with errno
// set. Never waits on a FIFO; a dangling symlink creates nothing.
int OpenRegularUserFile(const std::string& path, int flags);

// Appends text to the file at path, opened as above. When the file would grow past limit bytes,
// its older half is dropped first, cut at a line start. False when nothing was written.
bool AppendToUserFile(const std::string& path, const std::string& text, size_t limit);

}  // namespace platform
