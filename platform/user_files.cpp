#include "user_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace platform {

namespace {

bool WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

// Keeps the newer half of the file, from the first line start after its middle. In place, so it
// works on a full disk too; a crash in between costs log lines, never anything else.
void DropOlderHalf(int fd, size_t size) {
    std::string bytes(size, '\0');
    size_t read_total = 0;
    while (read_total < size) {
        const ssize_t got = ::pread(fd, &bytes[read_total], size - read_total, static_cast<off_t>(read_total));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        read_total += static_cast<size_t>(got);
    }
    bytes.resize(read_total);
    const size_t line_end = bytes.find('\n', bytes.size() / 2);
    const size_t cut = line_end == std::string::npos ? bytes.size() : line_end + 1;
    if (::ftruncate(fd, 0) != 0) return;
    WriteAll(fd, bytes.data() + cut, bytes.size() - cut);
}

}  // namespace

int OpenRegularUserFile(const std::string& path, int flags) {
    const int fd = ::open(path.c_str(), flags | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) return -1;
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    // Regular files never block; later reads and writes behave as usual.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

bool AppendToUserFile(const std::string& path, const std::string& text, size_t limit) {
    const int fd = OpenRegularUserFile(path, O_RDWR | O_APPEND);
    if (fd < 0) return false;
    struct stat info;
    if (::fstat(fd, &info) == 0 && static_cast<size_t>(info.st_size) + text.size() > limit)
        DropOlderHalf(fd, static_cast<size_t>(info.st_size));
    const bool written = WriteAll(fd, text.data(), text.size());
    ::close(fd);
    return written;
}

}  // namespace platform
