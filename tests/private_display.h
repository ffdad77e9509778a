// An X server of a test's own, which the test can take away from the programs using it.
#pragma once

#include <sys/types.h>

#include <string>

class PrivateDisplay {
public:
    // Starts Xvfb on a free display number, or on `name` (":N"), and waits until it takes
    // connections.
    explicit PrivateDisplay(const std::string& name = std::string());
    // Stops the server if it still runs.
    ~PrivateDisplay();
    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;

    // ":N", for DISPLAY; empty when the server did not start.
    const std::string& Name() const { return name_; }
    // Ends the server, closing every connection to it.
    void Stop();

private:
    pid_t pid_ = -1;
    std::string name_;
};
