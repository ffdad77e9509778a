#include "display_loss.h"

#include <SDL.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <cstring>

namespace platform {
namespace {

// Xlib ends the program itself if this returns, so it never does.
int EndProgram(Display*) {
    static const char message[] = "the connection to the display was lost; the program ends\n";
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, message, sizeof message - 1);
    _exit(1);
}

}  // namespace

void EndOnDisplayLoss() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && std::strcmp(driver, "x11") == 0) XSetIOErrorHandler(&EndProgram);
}

}  // namespace platform
