/*
 * Decides whether this process may run as the one instance for a folder, and carries raise
 * requests between instances. Acquire tries a lock file first, then Listen binds a socket named
 * after the lock's path; a process that finds the lock held connects to that socket and returns
 * false. The holder polls TakeRaiseRequest to learn of such connections. Both descriptors stay
 * open until Release, since closing them gives up the lock and the name.
 */
#include "instance_lock.h"

#include "user_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>

namespace platform {

namespace {

// An abstract socket address (Linux): no file to clean up, gone with the process.
socklen_t MakeAddress(const std::string& name, sockaddr_un* addr) {
    std::memset(addr, 0, sizeof(*addr));
    addr->sun_family = AF_UNIX;
    const size_t len = std::min(name.size(), sizeof(addr->sun_path) - 1);
    std::memcpy(addr->sun_path + 1, name.data(), len);
    // The zero byte left at sun_path[0] marks the name as abstract. Every byte within the length
    // counts as part of such a name, so the length stops at its end: 30 characters give 2 + 1 + 30
    // = 33.
    return static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + len);
}

void AskFirstToRaise(const std::string& socket_name) {
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return;
    sockaddr_un addr;
    const socklen_t len = MakeAddress(socket_name, &addr);
    if (connect(fd, reinterpret_cast<sockaddr*>(&addr), len) == 0) {
        const char request = 'R';
        (void)!write(fd, &request, 1);
    }
    close(fd);
}

}  // namespace

bool InstanceLock::Acquire(const std::string& folder, const std::string& name) {
    Release();
    const std::string lock_path = (std::filesystem::path(folder) / (name + ".lock")).string();
    // Hashing the canonical path gives instances that spell one folder differently the same socket
    // name, and keeps it short enough for sun_path.
    socket_name_ = "quorvane-instance-" +
                   std::to_string(std::hash<std::string>()(
                       std::filesystem::weakly_canonical(lock_path).string()));
    const int fd = OpenRegularUserFile(lock_path, O_RDWR);
    if (fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) != 0) {
        close(fd);
        AskFirstToRaise(socket_name_);
        return false;
    }
    lock_fd_ = fd;
    // Only one process can hold the socket's name: where no lock file can be made (a read-only
    // folder), a name already taken means another instance runs there.
    if (!Listen() && lock_fd_ < 0 && errno == EADDRINUSE) {
        AskFirstToRaise(socket_name_);
        return false;
    }
    return true;
}

bool InstanceLock::Listen() {
    listen_fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (listen_fd_ < 0) return false;
    sockaddr_un addr;
    const socklen_t len = MakeAddress(socket_name_, &addr);
    if (bind(listen_fd_, reinterpret_cast<sockaddr*>(&addr), len) == 0 && listen(listen_fd_, 4) == 0)
        return true;
    // close may overwrite errno, which Acquire reads to tell a taken name from other failures.
    const int error = errno;
    close(listen_fd_);
    listen_fd_ = -1;
    errno = error;
    return false;
}

bool InstanceLock::TakeRaiseRequest() {
    if (listen_fd_ < 0) return false;
    bool raised = false;
    // The listener is non-blocking, so accept4 fails once the queue is empty and the loop ends;
    // three waiting requests give a single true.
    for (;;) {
        const int client = accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) break;
        close(client);
        raised = true;
    }
    return raised;
}

void InstanceLock::Release() {
    if (listen_fd_ >= 0) close(listen_fd_);
    if (lock_fd_ >= 0) close(lock_fd_);
    listen_fd_ = lock_fd_ = -1;
}

}  // namespace platform
