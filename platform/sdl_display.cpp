/*
 * Starts SDL's video and then looks at which driver SDL really picked, trying again when it is an
 * invisible one nobody asked for. The window's size likewise comes from the X server first, and
 * from SDL when the window is not on X11 or the query fails.
 */
#include "sdl_display.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

// Empty when the video driver in use shows windows; otherwise why the program cannot start.
std::string InvisibleDriverError() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || (std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0))
        return std::string();
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    // The variable may list several drivers separated by commas, so the name is searched for
    // anywhere in it.
    if (asked && std::strstr(asked, driver)) return std::string();
    return "no display to show the game on (set DISPLAY or WAYLAND_DISPLAY to a running one)";
}

}  // namespace

bool OpenVideo(std::string* error) {
    const int tries = 10;
    const bool named = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    for (int attempt = 1;; ++attempt) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            *error = SDL_GetError();
            return false;
        }
        *error = InvisibleDriverError();
        if (error->empty()) return true;
        // SDL would keep the invisible driver while video runs; only a full stop lets the next
        // start choose again.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        // With no display named, waiting cannot help. Ten tries have nine waits between them, 1.8
        // seconds in all, and the last reason stays in error.
        if (!named || attempt == tries) return false;
        SDL_Delay(200);
    }
}

void RealWindowSize(SDL_Window* window, int* width, int* height) {
    SDL_SysWMinfo info;
    // SDL reads this version to know the layout of the struct, so it must be set before the call.
    SDL_VERSION(&info.version);
    XWindowAttributes attributes;
    if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11 &&
        XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes)) {
        *width = attributes.width;
        *height = attributes.height;
        return;
    }
    SDL_GL_GetDrawableSize(window, width, height);
}

}  // namespace platform
