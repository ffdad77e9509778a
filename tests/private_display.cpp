/*
 * Forks an Xvfb child and blocks on a pipe until it reports its display number; Stop, which the
 * destructor also calls, ends and reaps that child.
 */
#include "private_display.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

PrivateDisplay::PrivateDisplay(const std::string& name) {
    int ready[2];
    if (pipe(ready) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
        close(ready[0]);
        // Xvfb writes the display number it took to this descriptor once it takes connections.
        const std::string fd = std::to_string(ready[1]);
        if (name.empty())
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
        else
            execlp("Xvfb", "Xvfb", name.c_str(), "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten",
                   "tcp", static_cast<char*>(nullptr));
        _exit(127);
    }
    // While this copy stays open, the read below gets no end of file if Xvfb exits without
    // reporting a number, and the constructor hangs.
    close(ready[1]);
    std::string number;
    char c = 0;
    while (read(ready[0], &c, 1) == 1 && c != '\n') number += c;
    close(ready[0]);
    if (!number.empty()) name_ = ":" + number;
}

PrivateDisplay::~PrivateDisplay() { Stop(); }

void PrivateDisplay::Stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    // Makes a later Stop, such as the destructor's, return early instead of signalling a process
    // id the system may have reused.
    pid_ = -1;
}
