// One running instance per user folder: a lock file held for the process's life, and a
// local socket on which a second instance asks the first to raise its window. Where the lock
// file cannot be made, the socket's name, which one process at a time can hold, is the lock.
#pragma once

#include <string>

namespace platform {

class InstanceLock {
public:
    InstanceLock() = default;
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    ~InstanceLock() { Release(); }

    // Takes the lock "<folder>/<name>.lock", or the socket where that file cannot be made.
    // False when another process holds the lock, or without the file the socket; that process
    // is then asked to raise its window.
    bool Acquire(const std::string& folder, const std::string& name);
    // True once for each raise request that reached this instance since the last call.
    bool TakeRaiseRequest();
    void Release();
    bool Held() const { return lock_fd_ >= 0 || listen_fd_ >= 0; }

private:
    // Binds the socket and listens; false (errno set) when it could not.
    bool Listen();

    int lock_fd_ = -1;
    int listen_fd_ = -1;
    std::string socket_name_;
};

}  // namespace platform
